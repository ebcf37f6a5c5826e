#include "items/richtextdocument.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextFragment>
#include <QUrl>

#include "items/picturereader.h"

namespace {
// A style sheet of a label is a few lines.
constexpr qint64 kMaxStyleSheetBytes = 256 * 1024;

// The bytes of a "data:" URL (RFC 2397); empty when it is none.
QByteArray dataUrlBytes(const QUrl &url)
{
    const QByteArray text = url.toString(QUrl::FullyEncoded).toLatin1();
    const int comma = text.indexOf(',');
    if (!text.startsWith("data:") || comma < 0)
        return QByteArray();
    const QByteArray header = text.mid(5, comma - 5);
    const QByteArray payload = QByteArray::fromPercentEncoding(text.mid(comma + 1));
    return header.endsWith(";base64") ? QByteArray::fromBase64(payload) : payload;
}

QString styleSheetFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxStyleSheetBytes)
        return QString();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.read(kMaxStyleSheetBytes)) : QString();
}
} // namespace

RichTextDocument::RichTextDocument(QObject *parent)
    : QTextDocument(parent)
{
}

int RichTextDocument::tableDepth(const QString &html)
{
    // Counted on the text, before the parser builds anything: an unclosed
    // table nests the next one as well.
    int depth = 0;
    int deepest = 0;
    for (int at = html.indexOf(QLatin1Char('<')); at >= 0; at = html.indexOf(QLatin1Char('<'), at + 1)) {
        const bool closing = html.midRef(at + 1, 1) == QLatin1String("/");
        const QStringRef name = html.midRef(at + (closing ? 2 : 1), 5);
        if (name.compare(QLatin1String("table"), Qt::CaseInsensitive) != 0)
            continue;
        if (closing)
            depth = qMax(0, depth - 1);
        else
            deepest = qMax(deepest, ++depth);
    }
    return deepest;
}

void RichTextDocument::setLabelHtml(const QString &html)
{
    // Pictures of the previous text are read again: a refused one may fit now.
    clear();
    m_plain = html.size() > kMaxHtmlLength || tableDepth(html) > kMaxTableDepth;
    if (!m_plain) {
        setHtml(html);
        m_plain = characterCount() > kMaxPlainLength;
        if (!m_plain) {
            loadPictures();
            return;
        }
    }
    // What fits: the text without its structure, as much of it as a label holds.
    QString text = QTextDocumentFragment::fromHtml(html.left(kMaxHtmlLength)).toPlainText();
    text.truncate(kMaxPlainLength);
    setPlainText(text);
}

void RichTextDocument::loadPictures()
{
    // Read now rather than when first drawn: a label's budget holds while
    // its elements are built, and a picture given a width and a height is
    // otherwise read only by the first paint.
    for (QTextBlock block = begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            // Named as the layout names it when it draws the picture.
            QString name = format.toImageFormat().name();
            if (name.startsWith(QLatin1String(":/")))
                name.prepend(QLatin1String("qrc"));
            resource(ImageResource, QUrl(name));
        }
    }
}

QVariant RichTextDocument::loadResource(int type, const QUrl &name)
{
    // Remembered, also when nothing could be read, so a refused name is not
    // tried again at every repaint. A refused picture is an empty one of one
    // pixel: given a null picture, the layout would load the name itself.
    QVariant value = readResource(type, name);
    if (type == ImageResource && value.value<QImage>().isNull()) {
        QImage nothing(1, 1, QImage::Format_ARGB32);
        nothing.fill(Qt::transparent);
        value = nothing;
    } else if (!value.isValid()) {
        value = QString();
    }
    addResource(type, name, value);
    return value;
}

QVariant RichTextDocument::readResource(int type, const QUrl &name) const
{
    if (type != ImageResource && type != StyleSheetResource)
        return QVariant();

    QString path;
    if (name.scheme() == QLatin1String("data")) {
        const QByteArray bytes = dataUrlBytes(name);
        if (type == ImageResource)
            return PictureReader::fromData(bytes);
        return QString::fromUtf8(bytes.left(kMaxStyleSheetBytes));
    }
    if (name.scheme() == QLatin1String("qrc")) {
        path = QLatin1Char(':') + name.path();
    } else if (name.scheme().isEmpty() && name.path().startsWith(QLatin1String(":/"))) {
        path = name.path();
    } else if (name.isLocalFile() || name.scheme().isEmpty()) {
        if (!m_localFilesReadable)
            return QVariant();
        path = name.isLocalFile() ? name.toLocalFile() : name.path();
    } else {
        return QVariant(); // nothing is fetched from the network
    }
    if (type == ImageResource)
        return PictureReader::fromFile(path);
    return styleSheetFile(path);
}
