#include "web/scriptbridge.h"

namespace ScriptBridge {

QString stringLiteral(const QString &text)
{
    QString literal;
    literal.reserve(text.size() + 8);
    literal += QLatin1Char('\'');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': literal += QLatin1String("\\\\"); break;
        case '\'': literal += QLatin1String("\\'"); break;
        case '"': literal += QLatin1String("\\\""); break;
        case '\n': literal += QLatin1String("\\n"); break;
        case '\r': literal += QLatin1String("\\r"); break;
        case '\t': literal += QLatin1String("\\t"); break;
        default:
            // Line terminators inside a literal are a syntax error in the
            // engine the pages run on, and control characters are invisible in
            // a script text: both travel as \u escapes.
            if (c.category() == QChar::Other_Control || c.unicode() == 0x2028
                || c.unicode() == 0x2029) {
                literal += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            } else {
                literal += c;
            }
        }
    }
    literal += QLatin1Char('\'');
    return literal;
}

bool isTrustedPage(const QUrl &page, const QUrl &webHost)
{
    if (page.scheme() == QLatin1String("qrc"))
        return true;
    if (!webHost.isValid() || webHost.host().isEmpty())
        return false;
    // An address that names its scheme's own port is the same origin as one
    // that leaves the port out.
    const int defaultPort = webHost.scheme() == QLatin1String("https") ? 443 : 80;
    return page.scheme() == webHost.scheme()
        && page.host().compare(webHost.host(), Qt::CaseInsensitive) == 0
        && page.port(defaultPort) == webHost.port(defaultPort);
}

} // namespace ScriptBridge
