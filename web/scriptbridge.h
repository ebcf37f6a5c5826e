#pragma once
// What every script bridge shares: turning a text into a script literal that
// no text can break out of, and deciding which pages may reach the program
// through the bridge object.

#include <QString>
#include <QUrl>

namespace ScriptBridge {

// The text as a single-quoted JavaScript string literal, quotes included.
// Backslashes, quotes, line breaks, U+2028/U+2029 and other control
// characters are escaped, so the literal always evaluates to the text itself.
QString stringLiteral(const QString &text);

// Whether a page at this address may get the bridge object. The program's own
// resource pages always may; a page from the web only when it comes from the
// configured web host (scheme, host and port), which an empty address leaves
// unset so that nothing from the web qualifies.
bool isTrustedPage(const QUrl &page, const QUrl &webHost = QUrl());

} // namespace ScriptBridge
