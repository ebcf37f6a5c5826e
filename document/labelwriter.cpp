// The label document writer of IOManager: the one place that turns a paper
// and its elements into document text, for files, the clipboard and printing.

#include "document/iomanager.h"

#include <QDomDocument>
#include <QDomElement>
#include <QGraphicsItem>
#include <QSaveFile>
#include <QVariant>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "items/barcodetypemanager.h"
#include "items/baseitem.h"
#include "items/constants.h"
#include "items/unitconversion.h"

namespace {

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

// The standard text form of a property value: integers in decimal, booleans
// as "true"/"false", doubles in general notation without trailing zeros
// (40.0 as "40"), byte arrays (base64 texts) as their text. Fifteen digits are
// all a double holds for certain; the last bits beyond them are the noise of
// unit conversions (a font size of 12 derived from a zoomed height comes out
// as 12.000000000000002), which a document should not carry.
QString standardText(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', 15);
    case QMetaType::QByteArray:
        return QString::fromUtf8(value.toByteArray());
    default:
        return value.toString();
    }
}

QString millimetres(double px)
{
    return QString::number(UnitConversion::pxToMm(px), 'f', 2);
}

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

bool nameIs(const char *name, const char *expected)
{
    return qstrcmp(name, expected) == 0;
}

void writeTextList(QDomDocument &document, QDomElement &drawobj, const QStringList &texts)
{
    QDomElement list = document.createElement(QStringLiteral("textlist"));
    drawobj.appendChild(list);
    for (const QString &text : texts) {
        QDomElement entry = document.createElement(QStringLiteral("text"));
        entry.setAttribute(QStringLiteral("value"), xmlSafe(text));
        list.appendChild(entry);
    }
}

void writeElement(QDomDocument &document, QDomElement &drawobj, BaseItem *element)
{
    const BarcodeTypeManager *symbologies = BarcodeTypeManager::instance();
    const QList<const char *> names = element->attributeNames();
    for (const char *name : names) {
        const QString attribute = QString::fromLatin1(name);
        if (nameIs(name, "l")) {
            drawobj.setAttribute(attribute, millimetres(element->x()));
        } else if (nameIs(name, "t")) {
            drawobj.setAttribute(attribute, millimetres(element->y()));
        } else if (nameIs(name, "w")) {
            drawobj.setAttribute(attribute, millimetres(element->w()));
        } else if (nameIs(name, "h")) {
            drawobj.setAttribute(attribute, millimetres(element->h()));
        } else if (nameIs(name, "rotate")) {
            drawobj.setAttribute(attribute, QString::number(element->rotation(), 'f', 0));
        } else if (nameIs(name, "zvalue")) {
            drawobj.setAttribute(attribute, QString::number(element->zValue(), 'f', 0));
        } else if (nameIs(name, "barcodetype") || nameIs(name, "qrcodetype")) {
            // Documents name symbologies; the numbers are zint's and the
            // program's own, which a document must not depend on.
            drawobj.setAttribute(QStringLiteral("barcodetype"),
                                 symbologies->typeName(element->property(name).toInt()));
        } else if (nameIs(name, "text")) {
            writeTextList(document, drawobj, element->property(name).toStringList());
        } else {
            drawobj.setAttribute(attribute, xmlSafe(standardText(element->property(name))));
        }
    }
}

} // namespace

QString IOManager::itemsToXml(const QList<QGraphicsItem *> &items)
{
    PaperItem *paper = g_currentScene ? g_currentScene->paperItem() : nullptr;

    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version='1.0' encoding='UTF-8' standalone='yes' ")));

    QDomElement root = document.createElement(QStringLiteral("Lorvex"));
    document.appendChild(root);
    root.setAttribute(QStringLiteral("version"), QStringLiteral("3.0.0"));
    root.setAttribute(QStringLiteral("source"), QStringLiteral("pc"));
    root.setAttribute(QStringLiteral("previewimage"), paper ? paper->previewImageBase64() : QString());

    QDomElement paperElement = document.createElement(QStringLiteral("paper"));
    root.appendChild(paperElement);
    if (paper) {
        for (const char *name : paper->attributeNames())
            paperElement.setAttribute(QString::fromLatin1(name), standardText(paper->property(name)));
    }

    QDomElement objects = document.createElement(QStringLiteral("labelobjects"));
    paperElement.appendChild(objects);
    objects.setAttribute(QStringLiteral("datasource"), xmlSafe(g_databasePath));

    for (QGraphicsItem *item : items) {
        auto *element = item ? qobject_cast<BaseItem *>(item->toGraphicsObject()) : nullptr;
        if (!element)
            continue;
        QDomElement drawobj = document.createElement(QStringLiteral("drawobj"));
        objects.appendChild(drawobj);
        writeElement(document, drawobj, element);
    }

    return document.toString(1);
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
