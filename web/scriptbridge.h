#pragma once
// What every script bridge shares: turning a text into a script literal that
// no text can break out of, deciding which pages may reach the program
// through the bridge object, and reading the answers to the bridges' downloads.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QObject;
class QWebFrame;

namespace ScriptBridge {

// The text as a single-quoted JavaScript string literal, quotes included.
// Backslashes, quotes, line breaks, U+2028/U+2029 and other control
// characters are escaped, so the literal always evaluates to the text itself.
QString stringLiteral(const QString &text);

// The script text that calls a page function with one text argument:
// format holds %1 where the literal goes, e.g. "setHtml(%1)".
QString callText(const QString &format, const QString &argument);

// Whether a page at this address may get the bridge object. The program's own
// resource pages always may; a page from the web only when it comes from the
// configured web host (scheme, host and port), which an empty address leaves
// unset so that nothing from the web qualifies.
bool isTrustedPage(const QUrl &page, const QUrl &webHost = QUrl());
// The same against several hosts.
bool isTrustedPage(const QUrl &page, const QList<QUrl> &hosts);
// Whether a page is the program's: from the resources, the configured web
// host or the configured document gallery's host.
bool isProgramPage(const QUrl &page);

// Publishes bridge as "JsIntrS" in the frame's script world when the frame's
// page may have it (the program's pages; with resourcesOnly, only resource
// pages). Returns whether it did.
bool publish(QWebFrame *frame, QObject *bridge, bool resourcesOnly);

// Whether a bridge fetches from this address at all: only the web's own
// schemes, never local files.
bool isDownloadable(const QUrl &url);

// How a finished download of a bridge ended.
enum class Outcome { Body, Redirected, Failed };

// Reads a finished reply: a 301 or 302 sends a new GET for the redirect
// target through the same manager (at most kMaxRedirects in a row) and gives
// Redirected; a 200 without error gives Body with the bytes; anything else
// Failed. The reply is released later in every case.
Outcome readReply(QNetworkAccessManager *manager, QNetworkReply *reply, QByteArray *body,
                  int *status = nullptr);
constexpr int kMaxRedirects = 5;

} // namespace ScriptBridge
