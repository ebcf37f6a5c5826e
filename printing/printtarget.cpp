// The print targets: pictures in memory, PDF documents, and the label
// printer's queue, which takes each row as its own PDF job.

#include "printing/printtarget.h"

#include "platform/cupsqueue.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <cmath>

PrintTarget::~PrintTarget() = default;

// ---- pictures --------------------------------------------------------------

ImagePrintTarget::ImagePrintTarget(int dpi, Receiver receiver)
    : m_dpi(dpi)
    , m_receiver(std::move(receiver))
{
}

QPaintDevice *ImagePrintTarget::beginJob(const QSizeF &pageMm)
{
    const QSize size(int(std::lround(pageMm.width() / 25.4 * m_dpi)), int(std::lround(pageMm.height() / 25.4 * m_dpi)));
    if (m_page.size() != size)
        m_page = QImage(size, QImage::Format_RGB32);
    if (m_page.isNull()) {
        m_error = QStringLiteral("no memory for a page of %1 x %2").arg(size.width()).arg(size.height());
        return nullptr;
    }
    const int dpm = int(std::lround(m_dpi / 0.0254));
    m_page.setDotsPerMeterX(dpm);
    m_page.setDotsPerMeterY(dpm);
    m_page.fill(Qt::white);
    return &m_page;
}

bool ImagePrintTarget::endJob()
{
    if (m_receiver)
        m_receiver(m_page);
    return true;
}

// ---- PDF -------------------------------------------------------------------

PdfPrintTarget::PdfPrintTarget(int dpi, Sender sender)
    : m_dpi(dpi)
    , m_sender(std::move(sender))
{
}

PdfPrintTarget::~PdfPrintTarget() = default;

QPaintDevice *PdfPrintTarget::beginJob(const QSizeF &pageMm)
{
    m_writer.reset();
    m_bytes.clear();
    m_buffer.close();
    m_buffer.setBuffer(&m_bytes);
    m_buffer.open(QIODevice::WriteOnly);
    m_writer.reset(new QPdfWriter(&m_buffer));
    m_writer->setCreator(QStringLiteral("TESSMOR Label"));
    m_writer->setResolution(m_dpi);
    m_writer->setPageLayout(QPageLayout(QPageSize(pageMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                                        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    return m_writer.get();
}

bool PdfPrintTarget::endJob()
{
    m_writer.reset();
    m_buffer.close();
    QString error;
    const bool sent = m_sender ? m_sender(m_bytes, &error) : true;
    if (!sent)
        m_error = error;
    return sent;
}

// ---- the printer's queue ---------------------------------------------------

QueuePrintTarget::QueuePrintTarget(const QString &printer)
    : QueuePrintTarget(std::make_shared<CupsQueue>(printer))
{
}

QueuePrintTarget::QueuePrintTarget(std::shared_ptr<CupsQueue> queue)
    : PdfPrintTarget(queue->defaultResolution(),
                     [queue](const QByteArray &pdf, QString *error) {
                         if (queue->submitPdf(pdf, QStringLiteral("TESSMOR Label")))
                             return true;
                         *error = queue->reason();
                         return false;
                     })
    , m_queue(queue)
{
}

QueuePrintTarget::~QueuePrintTarget() = default;

bool QueuePrintTarget::open()
{
    if (m_queue->canPrint())
        return true;
    m_error = m_queue->reason();
    return false;
}
