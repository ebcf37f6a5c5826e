// The print targets: pictures in memory, PDF documents, and the label
// printer's queue, which takes each row as its own PDF job.

#include "printing/printtarget.h"

#include "platform/cupsqueue.h"

#include <QVector>

#include <cstring>

#include <cmath>

PrintTarget::~PrintTarget() = default;

// Converts millimetres to inches and then to dots, rounding to the nearest: 100 mm at 203 dpi is
// 799.2 and gives 799. beginJob sizes its picture through this same method, so a label drawn ahead
// for pageSize fits the page of its job exactly.
QSize PrintTarget::pageSize(const QSizeF &pageMm) const
{
    const int dpi = resolution();
    return QSize(int(std::lround(pageMm.width() / 25.4 * dpi)), int(std::lround(pageMm.height() / 25.4 * dpi)));
}

// ---- pictures --------------------------------------------------------------

ImagePrintTarget::ImagePrintTarget(int dpi, Receiver receiver)
    : m_dpi(dpi)
    , m_receiver(std::move(receiver))
{
}

QPaintDevice *ImagePrintTarget::beginJob(const QSizeF &pageMm)
{
    const QSize size = pageSize(pageMm);
    // The picture is kept from job to job and allocated again just when the page size changes.
    if (m_page.size() != size)
        m_page = QImage(size, QImage::Format_RGB32);
    // QImage comes back null when the allocation fails, and also for a page that rounds to zero
    // width or height.
    if (m_page.isNull()) {
        m_error = QStringLiteral("no memory for a page of %1 x %2").arg(size.width()).arg(size.height());
        return nullptr;
    }
    // QImage stores its resolution in dots per metre, so 203 dpi becomes 7992. A painter takes the
    // scale of point-sized fonts from it.
    const int dpm = int(std::lround(m_dpi / 0.0254));
    m_page.setDotsPerMeterX(dpm);
    m_page.setDotsPerMeterY(dpm);
    // A reused picture still holds the previous row, so it has to be wiped before the next one is
    // painted.
    m_page.fill(Qt::white);
    return &m_page;
}

bool ImagePrintTarget::endJob()
{
    // QImage shares its pixels until one side writes. A receiver that keeps the page holds on to
    // this row, and the next beginJob then paints into a copy of its own.
    if (m_receiver)
        m_receiver(m_page);
    return true;
}

// ---- PDF -------------------------------------------------------------------

namespace {

// PDF's RunLengthDecode form: a length byte 0 to 127 copies that many bytes
// plus one, 129 to 255 repeats the next byte 257 minus it times, 128 ends.
// Label pages are long white runs with bars and modules of a few pixels:
// this packs them well at a small part of a deflate's cost.
QByteArray runLength(const uchar *data, qsizetype size)
{
    // At worst one length byte per 128 bytes, and the end mark.
    QByteArray packed(int(size + size / 128 + 2), Qt::Uninitialized);
    char *out = packed.data();
    qsizetype i = 0;
    while (i < size) {
        qsizetype run = 1;
        while (i + run < size && run < 128 && data[i + run] == data[i])
            ++run;
        // Two equal bytes are enough for a run. The count stops at 128, so the length byte stays
        // between 255 (two bytes) and 129 (128 bytes) and cannot become the end mark 128. Three
        // white bytes are written as 254, 255.
        if (run >= 2) {
            *out++ = char(257 - run);
            *out++ = char(data[i]);
            i += run;
            continue;
        }
        // Gathers bytes that differ from their successor, at most 128 of them, and stops in front
        // of the next pair so that the pair can be packed as a run.
        const qsizetype start = i;
        qsizetype length = 0;
        while (i < size && length < 128 && !(i + 1 < size && data[i + 1] == data[i])) {
            ++i;
            ++length;
        }
        if (length == 0)
            continue; // the byte starts a run, taken next time round
        *out++ = char(length - 1);
        memcpy(out, data + start, size_t(length));
        out += length;
    }
    *out++ = char(128);
    packed.truncate(int(out - packed.data()));
    return packed;
}

} // namespace

// The inner image target does the painting. Its receiver puts the finished page into m_page, where
// endJob picks it up.
PdfPrintTarget::PdfPrintTarget(int dpi, Sender sender)
    : m_dpi(dpi)
    , m_sender(std::move(sender))
    , m_images(dpi, [this](const QImage &page) { m_page = page; })
{
}

PdfPrintTarget::~PdfPrintTarget() = default;

QPaintDevice *PdfPrintTarget::beginJob(const QSizeF &pageMm)
{
    // The size in millimetres is kept for endJob, because the picture knows its pixels but the PDF
    // page needs its physical size.
    m_pageMm = pageMm;
    QPaintDevice *device = m_images.beginJob(pageMm);
    if (!device)
        m_error = m_images.errorString();
    return device;
}

bool PdfPrintTarget::endJob()
{
    // This call runs the receiver synchronously, so m_page is filled by the time the PDF is built
    // from it.
    m_images.endJob();
    const QByteArray pdf = greyPagePdf(m_page, m_pageMm);
    // Letting go of the shared pixels here allows the next job to paint into the same buffer
    // without a copy being made first.
    m_page = QImage();
    QString error;
    // Without a sender the document is dropped and the job counts as sent.
    const bool sent = m_sender ? m_sender(pdf, &error) : true;
    if (!sent)
        m_error = error;
    return sent;
}

QByteArray PdfPrintTarget::greyPagePdf(const QImage &page, const QSizeF &pageMm)
{
    const int w = page.width();
    const int h = page.height();
    QByteArray grey;
    // One byte per pixel with no padding between rows, as a PDF image of 8 bits a component
    // expects; the rows of a QImage may be padded, so they are copied one by one.
    grey.resize(qsizetype(w) * h);
    const QImage rgb = page.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *out = reinterpret_cast<uchar *>(grey.data()) + qsizetype(y) * w;
        // The page holds sharpened pictures, grey already, on white: any
        // channel is the grey level.
        for (int x = 0; x < w; ++x)
            out[x] = uchar(line[x] & 0xff);
    }
    const QByteArray image = runLength(reinterpret_cast<const uchar *>(grey.constData()), grey.size());

    // PDF measures in points, 72 to the inch: 100 mm becomes 283.465.
    const double wPt = pageMm.width() / 25.4 * 72.0;
    const double hPt = pageMm.height() / 25.4 * 72.0;
    const QByteArray W = QByteArray::number(wPt, 'f', 3);
    const QByteArray H = QByteArray::number(hPt, 'f', 3);
    // An image is drawn into the unit square, so this matrix stretches it to the whole page
    // whatever its pixel count.
    const QByteArray content = "q " + W + " 0 0 " + H + " 0 0 cm /Im0 Do Q\n";

    QByteArray pdf("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
    QVector<qsizetype> offsets;
    // Notes where the object starts before appending it, and numbers it by its place in the list.
    // The references such as "5 0 R" below are written by hand, so the order of the five calls
    // must match them.
    const auto object = [&](const QByteArray &body) {
        offsets.append(pdf.size());
        pdf += QByteArray::number(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
    };
    object("<< /Type /Catalog /Pages 2 0 R >>");
    object("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + W + " " + H
           + "] /Resources << /XObject << /Im0 5 0 R >> >> /Contents 4 0 R >>");
    object("<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "endstream");
    object("<< /Type /XObject /Subtype /Image /Width " + QByteArray::number(w) + " /Height " + QByteArray::number(h)
           + " /ColorSpace /DeviceGray /BitsPerComponent 8 /Filter /RunLengthDecode /Length "
           + QByteArray::number(image.size()) + " >>\nstream\n" + image + "\nendstream");
    // Each table entry must be exactly 20 bytes, hence the ten-digit offsets and the blank before
    // the line feed. The counts are 6: the five objects and the free entry 0.
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(offsets.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype offset : qAsConst(offsets))
        pdf += QByteArray::number(qlonglong(offset)).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(offsets.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
           + QByteArray::number(qlonglong(xref)) + "\n%%EOF\n";
    return pdf;
}

// ---- the printer's queue ---------------------------------------------------

QueuePrintTarget::QueuePrintTarget(const QString &printer)
    : QueuePrintTarget(std::make_shared<CupsQueue>(printer))
{
}

// The base class is built before m_queue, so both the resolution and the sender use the parameter.
// The sender holds its own reference to the queue.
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

// Replaces the base's unconditional yes with a question to the queue, and keeps its reason for
// errorString().
bool QueuePrintTarget::open()
{
    if (m_queue->canPrint())
        return true;
    m_error = m_queue->reason();
    return false;
}
