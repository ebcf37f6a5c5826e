#pragma once
// Where the rows of a print run go: one job of one page per row, painted at
// the target's resolution. The label printer's queue is one target; a PDF
// and an in-memory target serve export checks, tests and benchmarks.

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>

class QPaintDevice;
class CupsQueue;

class PrintTarget
{
public:
    virtual ~PrintTarget();

    // Checks that the target can print now; false, with errorString(), when
    // it cannot, and then nothing is drawn.
    virtual bool open() = 0;
    // Dots per inch of the pages.
    virtual int resolution() const = 0;
    // The size in device pixels of a page of the size in millimetres, known
    // before its job begins, so labels can be drawn ahead of their rows.
    QSize pageSize(const QSizeF &pageMm) const;
    // Starts one job of one page of the size in millimetres; the device to
    // paint the page on, owned by the target, or null when it cannot start.
    virtual QPaintDevice *beginJob(const QSizeF &pageMm) = 0;
    // Ends the job once its painter has ended: true when the job went out.
    virtual bool endJob() = 0;

    QString errorString() const { return m_error; }

protected:
    QString m_error;
};

// The pages as pictures in memory, handed one by one to a receiver (or
// dropped), so a run's memory does not grow with its length.
class ImagePrintTarget : public PrintTarget
{
public:
    using Receiver = std::function<void(const QImage &page)>;
    explicit ImagePrintTarget(int dpi, Receiver receiver = Receiver());
    bool open() override { return true; }
    int resolution() const override { return m_dpi; }
    QPaintDevice *beginJob(const QSizeF &pageMm) override;
    bool endJob() override;

private:
    int m_dpi;
    Receiver m_receiver;
    QImage m_page;
};

// Each job as a PDF document of one page, handed to a sender: the print
// queue's own way in, a file, or memory. The page is painted as a picture
// at the target's resolution and written as one grey image filling the
// page, which is what a label printer prints: written directly, it costs a
// fraction of a general PDF writer's time per job.
class PdfPrintTarget : public PrintTarget
{
public:
    using Sender = std::function<bool(const QByteArray &pdf, QString *error)>;
    PdfPrintTarget(int dpi, Sender sender);
    ~PdfPrintTarget() override;
    bool open() override { return true; }
    int resolution() const override { return m_dpi; }
    QPaintDevice *beginJob(const QSizeF &pageMm) override;
    bool endJob() override;

    // A one-page PDF of the given size whose page is the picture, in grey.
    static QByteArray greyPagePdf(const QImage &page, const QSizeF &pageMm);

private:
    int m_dpi;
    Sender m_sender;
    QSizeF m_pageMm;
    ImagePrintTarget m_images;
    QImage m_page;
};

// A label printer's queue: checked before the first row, printing at the
// queue's own resolution, each row sent as its own PDF job.
class QueuePrintTarget : public PdfPrintTarget
{
public:
    explicit QueuePrintTarget(const QString &printer);
    ~QueuePrintTarget() override;
    bool open() override;

private:
    QueuePrintTarget(std::shared_ptr<CupsQueue> queue);
    std::shared_ptr<CupsQueue> m_queue;
};
