#pragma once
// Where the program's web pages and services come from: the web host (icon
// picker, template gallery, version query), the product's web site (document
// gallery) and the API host (feedback, installation reports). Each is a
// setting of "config.ini" with the product's address as default, read here
// and nowhere else.

#include <QUrl>

namespace WebHosts {

// Scheme, host and port of the web host.
QUrl webHost();
// Scheme, host and port of the site that serves the document gallery.
QUrl documentHost();

// Scheme, host and port of the web service's API host.
QUrl apiHost();
// The PEM file of the maker's public key that signs the installers.
QString makerKeyFile();

// The address of a path on a host ("/static/..." on the web host).
QUrl pageUrl(const QUrl &host, const QString &path);

} // namespace WebHosts
