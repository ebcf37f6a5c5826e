#pragma once
// Where the program's web pages come from: the web host (icon picker, template
// gallery, version query) and the product's web site (document gallery). Both
// are settings of "config.ini" with the product's addresses as defaults, read
// here and nowhere else.

#include <QUrl>

namespace WebHosts {

// Scheme, host and port of the web host.
QUrl webHost();
// Scheme, host and port of the site that serves the document gallery.
QUrl documentHost();

// The address of a path on a host ("/static/..." on the web host).
QUrl pageUrl(const QUrl &host, const QString &path);

} // namespace WebHosts
