// The label document writer of IOManager: the one place that turns a paper
// and its elements into document text, for files, the clipboard and printing.

#include "document/iomanager.h"

#include <QGraphicsItem>
#include <QPair>
#include <QSaveFile>
#include <QVariant>
#include <QVector>
#include <QXmlStreamWriter>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "items/baseitem.h"
#include "items/constants.h"
#include "items/itemattributes.h"

namespace {

// Whether the system holds every byte of the text in the file: synced to the
// device where the system can sync, and of the size the text must give.
bool reachedDisk(QSaveFile &file, const QByteArray &text)
{
    qint64 expected = text.size();
#ifdef Q_OS_WIN
    expected += text.count('\n'); // text mode writes CR LF
#endif
#ifdef Q_OS_UNIX
    // A file system that only finds out at write-back that it is full
    // reports it here.
    if (::fsync(file.handle()) != 0 && errno != EINVAL)
        return false;
    struct stat written;
    if (::fstat(file.handle(), &written) != 0)
        return false;
    return qint64(written.st_size) == expected;
#else
    return file.size() == expected;
#endif
}

// Characters XML 1.0 cannot carry, not even as references. A text pasted from
// elsewhere may hold control characters; written as they are, they would make
// the whole file unreadable, so they are left out instead.
bool isXmlCharacter(uint c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF)
        || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

QString xmlSafe(const QString &text)
{
    // The common case, text without anything to remove, costs one scan.
    bool clean = true;
    for (const QChar c : text) {
        if (c.isSurrogate() || !isXmlCharacter(c.unicode())) {
            clean = false;
            break;
        }
    }
    if (clean)
        return text;

    QString safe;
    safe.reserve(text.size());
    const QVector<uint> codePoints = text.toUcs4();
    for (const uint c : codePoints) {
        // toUcs4 turns a lone surrogate into U+FFFD, which is kept: the
        // text's length and the place of the damage stay visible.
        if (isXmlCharacter(c))
            safe.append(QString::fromUcs4(&c, 1));
    }
    return safe;
}

// The attributes of one element, set in its list's order. A 2-D code's
// symbology goes under "barcodetype"; the text list becomes a child.
struct DrawobjText
{
    QVector<QPair<QString, QString>> attributes;
    QStringList texts;
    bool hasTextList = false;
};

DrawobjText elementText(BaseItem *element, const PaperItem *paper)
{
    DrawobjText out;
    const QList<const char *> names = element->attributeNames();
    for (const char *name : names) {
        const QVariant held = ItemAttributes::heldValue(element, name);
        const ItemAttribute *attribute = ItemAttributes::find(element->itemtype(), name);
        if (attribute && attribute->kind == ItemAttribute::Kind::TextList) {
            out.hasTextList = true;
            out.texts = held.toStringList();
            continue;
        }
        const QString text = attribute ? ItemAttributes::fileText(*attribute, held, paper)
                                       : ItemAttributes::standardText(held);
        out.attributes.append({QString::fromLatin1(attribute ? attribute->fileName() : name), xmlSafe(text)});
    }
    return out;
}

} // namespace

QString IOManager::itemsToXml(const QList<QGraphicsItem *> &items)
{
    PaperItem *paper = g_currentScene ? g_currentScene->paperItem() : nullptr;

    // A stream writer keeps the attributes in the order they are written, so
    // the same label gives the same bytes in every run (a DOM element keeps
    // them in hash order). The layout is the DOM serializer's: one blank of
    // indentation per level and the declaration in single quotes.
    QString text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeProcessingInstruction(QStringLiteral("xml"),
                                   QStringLiteral("version='1.0' encoding='UTF-8' standalone='yes' "));

    xml.writeStartElement(QStringLiteral("Lorvex"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("3.0.0"));
    xml.writeAttribute(QStringLiteral("source"), QStringLiteral("pc"));
    xml.writeAttribute(QStringLiteral("previewimage"), paper ? paper->previewImageBase64() : QString());

    xml.writeStartElement(QStringLiteral("paper"));
    if (paper) {
        for (const char *name : paper->attributeNames())
            xml.writeAttribute(QString::fromLatin1(name), ItemAttributes::standardText(paper->property(name)));
    }

    xml.writeStartElement(QStringLiteral("labelobjects"));
    xml.writeAttribute(QStringLiteral("datasource"), xmlSafe(g_databasePath));

    for (QGraphicsItem *item : items) {
        auto *element = item ? qobject_cast<BaseItem *>(item->toGraphicsObject()) : nullptr;
        if (!element)
            continue;
        const DrawobjText drawobj = elementText(element, paper);
        if (drawobj.hasTextList)
            xml.writeStartElement(QStringLiteral("drawobj"));
        else
            xml.writeEmptyElement(QStringLiteral("drawobj"));
        for (const auto &attribute : drawobj.attributes)
            xml.writeAttribute(attribute.first, attribute.second);
        if (!drawobj.hasTextList)
            continue;
        if (drawobj.texts.isEmpty()) {
            xml.writeEmptyElement(QStringLiteral("textlist"));
        } else {
            xml.writeStartElement(QStringLiteral("textlist"));
            for (const QString &entry : drawobj.texts) {
                xml.writeEmptyElement(QStringLiteral("text"));
                xml.writeAttribute(QStringLiteral("value"), xmlSafe(entry));
            }
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }

    xml.writeEndElement(); // labelobjects
    xml.writeEndElement(); // paper
    xml.writeEndElement(); // Lorvex
    xml.writeEndDocument();
    // The formatter starts every node on a new line, the first one too.
    if (text.startsWith(QLatin1Char('\n')))
        text.remove(0, 1);
    return text;
}

QByteArray IOManager::itemsToXmlData(const QList<QGraphicsItem *> &items)
{
    return itemsToXml(items).toUtf8();
}

bool IOManager::saveLabelFile(const QString &path)
{
    if (!g_currentScene || !g_currentScene->paperItem())
        return false;
    // childItems() comes in stacking order: lowest first, equal values in
    // the order the elements were added.
    const QList<QGraphicsItem *> elements = g_currentScene->paperItem()->childItems();
    const QByteArray text = itemsToXmlData(elements);

    // Written beside the old file and renamed over it at the end, so a full
    // disk or a lost folder never leaves a half-written label behind.
    // QSaveFile alone is not enough: a text shorter than its write buffer is
    // only handed to the system when commit() closes the file, and commit()
    // then renames even though that last write failed (an empty label file
    // on a full disk). Every byte is therefore pushed out and counted here
    // first, and the rename happens only after the system holds them all.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    if (file.write(text) != text.size() || !file.flush() || !reachedDisk(file, text)) {
        file.cancelWriting();
        return false; // the temporary file goes with `file`
    }
    return file.commit();
}
