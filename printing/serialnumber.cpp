#include "printing/serialnumber.h"

#include <QRegularExpression>

namespace {
// A counter of more digits than this would not fit the 64-bit arithmetic;
// longer runs count in their tail and carry the rest along unchanged.
constexpr int kCounterDigits = 10;

const QRegularExpression &digitRun()
{
    static const QRegularExpression re(QStringLiteral("(\\d+)"));
    return re;
}

QString padded(quint64 value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

quint64 powerOfTen(int exponent)
{
    quint64 p = 1;
    for (int i = 0; i < exponent; ++i)
        p *= 10;
    return p;
}
}

QString SerialNumber::lastDigitRun(const QString &text)
{
    QString last;
    auto it = digitRun().globalMatch(text);
    while (it.hasNext())
        last = it.next().captured(1);
    return last;
}

QString SerialNumber::valueAt(const QString &digits, int addorsub, int interval, int repeat, qint64 label)
{
    const int length = digits.size();
    const QString head = length >= kCounterDigits ? digits.left(length - kCounterDigits) : QString();
    const QString counter = length >= kCounterDigits ? digits.right(kCounterDigits) : digits;
    const int width = counter.size();

    bool ok = false;
    quint64 value = counter.toULongLong(&ok);
    if (!ok)
        value = 0;

    const qint64 steps = (qMax<qint64>(label, 1) - 1) / qMax(repeat, 1);
    const qint64 delta = addorsub == 0 ? qint64(interval) : -qint64(interval);

    if (delta >= 0) {
        // Counting up is plain 64-bit arithmetic; the width only pads.
        value += quint64(steps) * quint64(delta);
    } else {
        // Counting down stays within the counter's width: below zero the
        // counter wraps to the top of its range instead of growing a digit.
        const quint64 range = powerOfTen(width);
        const unsigned __int128 down =
            (static_cast<unsigned __int128>(quint64(steps) % range) * (quint64(-delta) % range)) % range;
        value = (value % range + range - quint64(down)) % range;
    }
    return head + padded(value, width);
}

QString SerialNumber::formatted(const QString &text)
{
    if (text.isEmpty())
        return text;
    const int length = text.size();
    if (length > kCounterDigits) {
        bool ok = false;
        const quint64 value = text.right(kCounterDigits).toULongLong(&ok);
        return text.left(length - kCounterDigits) + padded(ok ? value : 0, kCounterDigits);
    }
    bool ok = false;
    const quint64 value = text.toULongLong(&ok);
    return padded(ok ? value : 0, length);
}

QString SerialNumber::replaceLastRun(const QString &templateText, const QString &value)
{
    QRegularExpressionMatch last;
    auto it = digitRun().globalMatch(templateText);
    while (it.hasNext())
        last = it.next();
    if (!last.hasMatch())
        return templateText;
    QString result = templateText;
    result.replace(last.capturedStart(1), last.capturedLength(1), value);
    return result;
}

QString SerialNumber::textAt(const QString &templateText, int addorsub, int interval, int repeat, qint64 label)
{
    const QString digits = lastDigitRun(templateText);
    if (digits.isEmpty())
        return templateText;
    return replaceLastRun(templateText, valueAt(digits, addorsub, interval, repeat, label));
}
