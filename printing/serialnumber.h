#pragma once
// The arithmetic of serial numbers: the counter text that label n of a run
// shows. The panel's preview, the print copy and the remembered serials all
// count through here, so the preview shows what the printer will print.

#include <QString>

class SerialNumber
{
public:
    // The last run of decimal digits in text (the counter of a serial
    // template), or an empty string when the text holds no digit.
    static QString lastDigitRun(const QString &text);

    // The counter text of label `label` (counting from 1) of a run that starts
    // at the digit run `digits`. addorsub 0 counts up by interval, any other
    // value counts down; `repeat` consecutive labels share one value (below 1
    // counts as 1). Runs of ten digits or more count in their last ten digits
    // and keep the digits before them. A counter that passes below zero wraps
    // within its width (002, 001, 000, 999), so the text keeps its length; one
    // that outgrows its width is written in full (99, 100).
    static QString valueAt(const QString &digits, int addorsub, int interval, int repeat, qint64 label);

    // The text read as a number and padded back to its own length; above ten
    // characters only the last ten are read and the head is kept. Text that is
    // no number reads as 0 ("ab" gives "00").
    static QString formatted(const QString &text);

    // The template with its last digit run replaced by value; a template
    // without digits comes back unchanged. Only that run changes, so earlier
    // numbers of the same digits ("12-12") stay as they are.
    static QString replaceLastRun(const QString &templateText, const QString &value);

    // The template as label `label` shows it: its last digit run counted
    // on by valueAt. A template without digits comes back unchanged.
    static QString textAt(const QString &templateText, int addorsub, int interval, int repeat, qint64 label);
};
