/*
 * Builds the preview text of a serial number from the digits and values that SerialNumber works
 * out, through one shared instance that holds no state of its own.
 */
#include "properties/editors/seriespreview.h"

#include "printing/serialnumber.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
constexpr int kPreviewValues = 15;
}

SeriesPreview *SeriesPreview::instance()
{
    static QMutex mutex;
    static SeriesPreview *preview = nullptr;
    // Two threads could otherwise both find the pointer null and create one each.
    QMutexLocker locker(&mutex);
    if (!preview)
        preview = new SeriesPreview; // lives until the process ends
    return preview;
}

QString SeriesPreview::buildSeriesPreview(const QString &start, int addorsub, int repeat, int interval) const
{
    const QString ellipsis = QStringLiteral("......");
    const QString digits = SerialNumber::lastDigitRun(start);
    if (digits.isEmpty())
        return ellipsis;
    QString text;
    // Labels count from 1, not 0.
    for (int label = 1; label <= kPreviewValues; ++label)
        text += SerialNumber::valueAt(digits, addorsub, interval, repeat, label) + QLatin1Char(',');
    return text + ellipsis;
}
