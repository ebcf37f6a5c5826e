// Tells the product's web service about one installation or uninstallation
// on this computer with a single GET request, then ends. Shows no window.

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QSysInfo>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#ifndef REPORT_PATH
#error "REPORT_PATH names the request path of this build"
#endif

namespace {

const QString g_builtInVersion = QStringLiteral("2.0.4");
const char *const kDefaultApiHost = "https://api.tessmor.com";
// The answer is not used; a host that never answers must not keep the
// program running.
const int kReplyLimitMs = 5000;

// The version in "update.ini", which is written with the built-in version
// when the file is missing; an existing file is never changed.
QString loadVersion(const QString &dir)
{
    const QString path = dir + QStringLiteral("/update.ini");
    QSettings settings(path, QSettings::IniFormat);
    if (QFileInfo::exists(path))
        return settings.value(QStringLiteral("VERSION/version")).toString();
    settings.setValue(QStringLiteral("VERSION/version"), g_builtInVersion);
    settings.sync();
    return g_builtInVersion;
}

// The same "config.ini" setting the designer reads for its API host.
QUrl apiHost(const QString &dir)
{
    const QSettings settings(dir + QStringLiteral("/config.ini"), QSettings::IniFormat);
    const QUrl url(settings.value(QStringLiteral("WEBHOSTS/apihost")).toString());
    if (url.isValid() && !url.scheme().isEmpty() && !url.host().isEmpty())
        return url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
    return QUrl(QLatin1String(kDefaultApiHost));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString dir = QCoreApplication::applicationDirPath();
    const QString version = loadVersion(dir);

    QSize resolution;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        resolution = screen->geometry().size();

    QUrl url = apiHost(dir);
    url.setPath(QStringLiteral(REPORT_PATH));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("ver"), QStringLiteral("Lorvex") + version);
    query.addQueryItem(QStringLiteral("os"), QSysInfo::prettyProductName() + QSysInfo::currentCpuArchitecture());
    query.addQueryItem(QStringLiteral("resolution"),
                       QStringLiteral("%1*%2").arg(resolution.width()).arg(resolution.height()));
    url.setQuery(query);

    QNetworkAccessManager network;
    QNetworkReply *reply = network.get(QNetworkRequest(url));
    QObject::connect(reply, &QNetworkReply::finished, &app, &QCoreApplication::quit);
    QTimer::singleShot(kReplyLimitMs, &app, &QCoreApplication::quit);
    const int code = app.exec();
    delete reply;
    return code;
}
