#include "properties/editors/editorsupport.h"

#include <QLineEdit>
#include <QRegExpValidator>
#include <QRegularExpression>

namespace {
// Text on its way to being a number: digits with at most one point and a
// leading sign, possibly still empty.
bool partialNumber(const QString &text, double *value)
{
    static const QRegularExpression re(QStringLiteral("^[-+]?\\d*\\.?\\d*$"));
    if (!re.match(text).hasMatch())
        return false;
    bool ok = false;
    const double v = text.toDouble(&ok);
    *value = ok ? v : 0.0;
    return true;
}
}

bool EditorSupport::showsValue(const QString &shown, const QString &incoming)
{
    if (shown == incoming)
        return true;
    bool ok = false;
    const double target = incoming.toDouble(&ok);
    if (!ok)
        return false;
    double current = 0;
    return partialNumber(shown, &current) && current == target;
}

void EditorSupport::showText(QLineEdit *edit, const QString &text)
{
    // Only what the user typed is kept (setText clears the modified flag), so
    // a fresh field still shows a 0 it is given.
    if (edit->text() == text || (edit->isModified() && showsValue(edit->text(), text)))
        return;
    edit->setText(text);
}

QRegExpValidator *EditorSupport::validator(QRegExpValidator *existing, const QString &pattern, QWidget *owner)
{
    const QRegExp re(pattern, Qt::CaseSensitive, QRegExp::RegExp);
    if (existing) {
        if (existing->regExp() != re)
            existing->setRegExp(re);
        return existing;
    }
    return new QRegExpValidator(re, owner);
}
