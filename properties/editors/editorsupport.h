#pragma once
// Small rules the panel's editors share.

#include <QString>

class QLineEdit;
class QRegExpValidator;
class QWidget;

namespace EditorSupport {
// Whether a field that shows `shown` already shows `incoming`: the same text,
// or, for a number, the same value while the user is still typing it ("12."
// shows 12, an emptied field shows 0). An editor leaves such a field alone, so
// a value coming back from the elements never rewrites what is being typed.
bool showsValue(const QString &shown, const QString &incoming);

// Sets the text unless the field shows it, or shows it as the user typed it.
void showText(QLineEdit *edit, const QString &text);

// The editor's one validator of a pattern, made on first use and updated
// afterwards, owned by owner.
QRegExpValidator *validator(QRegExpValidator *existing, const QString &pattern, QWidget *owner);
}
