// Reads the host settings of the web pages from "config.ini".

#include "web/webhosts.h"

#include "document/iomanager.h"
#include "items/constants.h"

#include <QSettings>

namespace {
const char *const kGroup = "WEBHOSTS";
const char *const kDefaultWebHost = "https://www.tessmor.com";
const char *const kDefaultDocumentHost = "https://www.tessmor.com";
const char *const kDefaultApiHost = "https://api.tessmor.com";
// The maker's key is delivered beside the program; without it nothing verifies.
const char *const kDefaultKeyFile = "tessmor-update.pem";

QUrl hostSetting(const char *key, const char *fallback)
{
    const QSettings settings(IOManager::configFilePath(), QSettings::IniFormat);
    const QUrl url(settings.value(QLatin1String(kGroup) + QLatin1Char('/') + QLatin1String(key)).toString());
    // Only a full address names a host; anything else keeps the product's own.
    if (url.isValid() && !url.scheme().isEmpty() && !url.host().isEmpty())
        return url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
    return QUrl(QLatin1String(fallback));
}
}

namespace WebHosts {

QUrl webHost()
{
    return hostSetting("webhost", kDefaultWebHost);
}

QUrl documentHost()
{
    return hostSetting("documenthost", kDefaultDocumentHost);
}

QUrl apiHost()
{
    return hostSetting("apihost", kDefaultApiHost);
}

QString makerKeyFile()
{
    const QSettings settings(IOManager::configFilePath(), QSettings::IniFormat);
    const QString path = settings.value(QLatin1String("UPDATE/publickey")).toString();
    if (!path.isEmpty())
        return path;
    return programDirectory() + QLatin1Char('/') + QLatin1String(kDefaultKeyFile);
}

QUrl pageUrl(const QUrl &host, const QString &path)
{
    QUrl url = host;
    url.setPath(path);
    return url;
}

} // namespace WebHosts
