// The xlsx reader: the zip through QuaZip, each part through QXmlStreamReader
// on a device that counts what the part inflates to.

#include "platform/xlsxdocument.h"

#include "platform/celltext.h"

#include <quazip5/quazip.h>
#include <quazip5/quazipfile.h>
#include <quazip5/quazipfileinfo.h>

#include <QDateTime>
#include <QDebug>
#include <QIODevice>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// One zip entry as a sequential device that stops delivering once the entry
// inflates past its limits, so no part can take more than its share of memory
// or time.
class BoundedEntryDevice : public QIODevice
{
public:
    // The limit is fixed once, from the compressed size that openPart() passes in; the entry
    // itself is opened later by openEntry(), since a constructor could not report that failure.
    BoundedEntryDevice(QuaZip *zip, qint64 compressedSize)
        : m_file(zip)
    {
        m_limit = XlsxDocument::kMaxEntryBytes;
        // A bomb is judged by what it really inflates to, not by the sizes
        // its directory claims.
        const qint64 ratioLimit = std::max<qint64>(compressedSize, 1) * XlsxDocument::kMaxInflateRatio;
        // At least 8 MiB and at most 256 MiB, with 200 times the compressed size in between. An
        // entry of 10 KiB may thus grow to 8 MiB, one of 1 MiB to 200 MiB, and one of 2 MiB is
        // held to 256 MiB instead of 400.
        m_limit = std::min(m_limit, std::max(ratioLimit, XlsxDocument::kRatioFreeBytes));
    }
    bool openEntry()
    {
        // m_file reads whichever entry is current in the zip, so openPart() selects the entry
        // first. The device itself opens last and stays closed when the entry cannot be opened.
        if (!m_file.open(QIODevice::ReadOnly))
            return false;
        return open(QIODevice::ReadOnly);
    }
    // The data comes in one forward pass, without seeking or a known size, so QIODevice must not
    // treat it like a file.
    bool isSequential() const override { return true; }
    bool overLimit() const { return m_overLimit; }
    bool readFailed() const { return m_readFailed; }

protected:
    // Gives -1 for the normal end as well as for a passed limit or a failed read. The XML reader
    // just sees the input stop; the two flags let partFailure() name the cause afterwards.
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (m_overLimit || m_readFailed)
            return -1;
        // QIODevice asks for nothing at times; that is no end of the entry.
        if (maxSize <= 0)
            return 0;
        const qint64 room = m_limit - m_total;
        if (room <= 0) {
            // One more byte tells an entry that ends exactly at the limit
            // from one that goes on.
            char probe;
            if (m_file.read(&probe, 1) > 0)
                m_overLimit = true;
            return -1;
        }
        // Asking for no more than the remaining room keeps m_total from passing m_limit.
        const qint64 got = m_file.read(data, std::min(maxSize, room));
        if (got < 0) {
            m_readFailed = true;
            return -1;
        }
        // No bytes although the entry has not ended means the data cannot be unpacked further.
        // Without this check a damaged part would look like one that ended normally.
        if (got == 0 && !m_file.atEnd()) {
            m_readFailed = true;
            return -1;
        }
        m_total += got;
        // On a sequential device 0 means "nothing at the moment" and -1 means "no more will come",
        // so the end of the entry has to be told as -1.
        return got == 0 ? -1 : got;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QuaZipFile m_file;
    qint64 m_limit = 0;
    qint64 m_total = 0;
    bool m_overLimit = false;
    bool m_readFailed = false;
};

// Opens a part for streaming; null when the zip has no such entry.
std::unique_ptr<BoundedEntryDevice> openPart(QuaZip *zip, const QString &part)
{
    // The zip has a single current entry, which this call moves. The returned device must
    // therefore be done with before the next part is opened.
    if (part.isEmpty() || !zip->setCurrentFile(part))
        return nullptr;
    QuaZipFileInfo64 info;
    if (!zip->getCurrentFileInfo(&info))
        return nullptr;
    auto device = std::make_unique<BoundedEntryDevice>(zip, qint64(info.compressedSize));
    if (!device->openEntry())
        return nullptr;
    return device;
}

// Words the error for a part whose parsing stopped. The device's flags are asked first, because
// the parser itself would just report a document that ended too early.
QString partFailure(const QString &part, const BoundedEntryDevice &device, const QXmlStreamReader &xml)
{
    if (device.overLimit())
        return QStringLiteral("%1 inflates beyond the reader's limits").arg(part);
    if (device.readFailed())
        return QStringLiteral("%1 is damaged").arg(part);
    return QStringLiteral("%1: %2").arg(part, xml.errorString());
}

// Resolves a relationship target against the folder of the part that names it.
QString resolveTarget(const QString &baseFolder, const QString &target)
{
    // baseFolder is empty or ends in a slash. With "xl/", the target "worksheets/sheet1.xml"
    // becomes "xl/worksheets/sheet1.xml", "../a.xml" becomes "a.xml" and "/xl/styles.xml" becomes
    // "xl/styles.xml", since zip entry names have no leading slash. A ".." at the top is dropped.
    QString path = target.startsWith(QLatin1Char('/')) ? target.mid(1) : baseFolder + target;
    QStringList pieces;
    for (const QString &piece : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (piece == QLatin1String(".."))
            pieces.isEmpty() ? void() : pieces.removeLast();
        else if (piece != QLatin1String("."))
            pieces.append(piece);
    }
    return pieces.join(QLatin1Char('/'));
}

struct Relationship {
    QString target;
    QString type;
};

// The relationships file of a part: id -> target (resolved) and type.
QHash<QString, Relationship> readRelationships(QuaZip *zip, const QString &relsPart, const QString &baseFolder)
{
    QHash<QString, Relationship> rels;
    auto device = openPart(zip, relsPart);
    // A missing relationships part gives an empty table, not an error; readWorkbook() then keeps
    // its default path for the workbook.
    if (!device)
        return rels;
    QXmlStreamReader xml(device.get());
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("Relationship")) {
            const QXmlStreamAttributes a = xml.attributes();
            // An external target lies outside the zip, so resolving it to an entry name would make
            // no sense.
            if (a.value(QLatin1String("TargetMode")) == QLatin1String("External"))
                continue;
            rels.insert(a.value(QLatin1String("Id")).toString(),
                        {resolveTarget(baseFolder, a.value(QLatin1String("Target")).toString()),
                         a.value(QLatin1String("Type")).toString()});
        }
    }
    return rels;
}

// The element's name without a namespace prefix: the hot parts are read
// without namespace processing, which costs more than the parse itself, and
// some writers prefix every element ("x:c").
QStringRef localName(const QXmlStreamReader &xml)
{
    const QStringRef name = xml.name();
    const int colon = name.indexOf(QLatin1Char(':'));
    return colon < 0 ? name : name.mid(colon + 1);
}

// The text of a string item (<si> or <is>): its <t> and the <t> of its rich
// runs, without phonetic guides; the reader stands on the item's start.
QString readStringItem(QXmlStreamReader &xml)
{
    QString text;
    // Copied to a QString because the reference localName() returns points into the reader's
    // buffer and does not outlive the next readNext().
    const QString end = localName(xml).toString();
    int depthInPhonetic = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (localName(xml) == QLatin1String("rPh"))
                ++depthInPhonetic;
            else if (localName(xml) == QLatin1String("t") && depthInPhonetic == 0)
                text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (token == QXmlStreamReader::EndElement) {
            if (localName(xml) == QLatin1String("rPh"))
                --depthInPhonetic;
            else if (localName(xml) == end)
                break;
        }
    }
    // Characters XML cannot hold are written as _xHHHH_.
    if (text.contains(QLatin1String("_x"))) {
        QString decoded;
        decoded.reserve(text.size());
        for (int i = 0; i < text.size(); ++i) {
            // The pattern is seven characters long: "_x000D_" has its hex digits at i + 2 to i + 5
            // and becomes one carriage return. i += 6 and the loop's own ++i step over it. Decoded
            // output is not scanned again, so "_x005F_x000D_" gives the literal text "_x000D_".
            if (text.at(i) == QLatin1Char('_') && i + 6 < text.size() && text.at(i + 1) == QLatin1Char('x')
                && text.at(i + 6) == QLatin1Char('_')) {
                bool ok = false;
                const ushort code = text.mid(i + 2, 4).toUShort(&ok, 16);
                if (ok) {
                    decoded += QChar(code);
                    i += 6;
                    continue;
                }
            }
            decoded += text.at(i);
        }
        text = decoded;
    }
    return text;
}

// True for a number written as its General format shows it: an optional
// minus, an integer part without leading zeros, an optional fraction that
// does not end in 0, 15 digits at most and no exponent.
bool isShownAsStored(const QString &value)
{
    // Lets cellText() pass most values through untouched: "12.5" and "-0.5" qualify, while
    // "12.50", "007", "1E5" and "0.30000000000000004" (18 digits) do not and are converted
    // instead.
    int i = value.startsWith(QLatin1Char('-')) ? 1 : 0;
    const int start = i;
    int digits = 0;
    while (i < value.size() && value.at(i).unicode() >= '0' && value.at(i).unicode() <= '9') {
        ++i;
        ++digits;
    }
    // At this point digits counts the integer part alone, so "0.5" passes with its single zero
    // while "05" is refused.
    if (digits == 0 || (digits > 1 && value.at(start) == QLatin1Char('0')))
        return false;
    if (i < value.size()) {
        if (value.at(i) != QLatin1Char('.'))
            return false;
        ++i;
        const int fractionStart = i;
        while (i < value.size() && value.at(i).unicode() >= '0' && value.at(i).unicode() <= '9') {
            ++i;
            ++digits;
        }
        if (i != value.size() || i == fractionStart || value.at(i - 1) == QLatin1Char('0'))
            return false;
    }
    // "-0" is shown as 0.
    if (start == 1 && digits == 1 && value.at(1) == QLatin1Char('0'))
        return false;
    return digits <= 15;
}

// "AB12" -> column 28, row 12; false for anything else or beyond a sheet.
bool parseReference(QStringView ref, int *row, int *column)
{
    int i = 0;
    qint64 col = 0;
    while (i < ref.size() && ref.at(i).isLetter() && ref.at(i).unicode() < 128) {
        // Letters are digits of base 26 that run from 1 to 26: for "AB", A gives 1 and B gives 1 *
        // 26 + 2 = 28. Checking the limit inside the loop stops a long run of letters before the
        // number can overflow; the row below is handled the same way.
        col = col * 26 + (ref.at(i).toUpper().unicode() - 'A' + 1);
        if (col > kMaxSheetColumns)
            return false;
        ++i;
    }
    qint64 r = 0;
    const int digitsStart = i;
    while (i < ref.size() && ref.at(i).isDigit() && ref.at(i).unicode() < 128) {
        r = r * 10 + (ref.at(i).unicode() - '0');
        if (r > kMaxSheetRows)
            return false;
        ++i;
    }
    // Trailing characters, a missing letter or digit part and row 0 are all refused. The outputs
    // are written after this check, so a failed call leaves the caller's values alone.
    if (i != ref.size() || col == 0 || i == digitsStart || r == 0)
        return false;
    *row = int(r);
    *column = int(col);
    return true;
}

}

// Defined here and not in the header, where QuaZip is just declared: the unique_ptr member needs
// the complete type to delete it.
XlsxDocument::XlsxDocument() = default;
XlsxDocument::~XlsxDocument() = default;

bool XlsxDocument::load(const QString &path)
{
    m_error.clear();
    m_sheets.clear();
    m_sharedStrings.clear();
    m_styleKinds.clear();
    // Clearing these flags along with the lists makes the next readSheet() fill both lists from
    // the newly opened file.
    m_stylesRead = m_stringsRead = false;
    m_date1904 = false;

    m_zip = std::make_unique<QuaZip>(path);
    if (!m_zip->open(QuaZip::mdUnzip)) {
        m_error = QStringLiteral("not a zip file (error %1)").arg(m_zip->getZipError());
        // A null m_zip marks the document as not open; readSheet() checks for it and returns
        // false.
        m_zip.reset();
        return false;
    }
    if (!readWorkbook()) {
        m_zip.reset();
        return false;
    }
    return true;
}

QStringList XlsxDocument::sheetNames() const
{
    QStringList names;
    names.reserve(m_sheets.size());
    // Chartsheets keep their place, so a position in this list is the index that readSheet()
    // takes.
    for (const Sheet &sheet : m_sheets)
        names.append(sheet.name);
    return names;
}

bool XlsxDocument::readWorkbook()
{
    // The package's own relationships name the workbook part.
    QString workbookPart = QStringLiteral("xl/workbook.xml");
    const QHash<QString, Relationship> packageRels =
        readRelationships(m_zip.get(), QStringLiteral("_rels/.rels"), QString());
    // Types are compared by their ending because the strict and the transitional form of the
    // format use different prefixes. Without a match the usual path set above stays in use.
    for (const Relationship &rel : packageRels) {
        if (rel.type.endsWith(QLatin1String("/officeDocument"))) {
            workbookPart = rel.target;
            break;
        }
    }
    // For "xl/workbook.xml" the folder is "xl/" and the relationships part
    // "xl/_rels/workbook.xml.rels". Without a slash, lastIndexOf() gives -1, so the folder is
    // empty and mid(0) keeps the whole name.
    const int slash = workbookPart.lastIndexOf(QLatin1Char('/'));
    const QString folder = workbookPart.left(slash + 1);
    const QString relsPart = folder + QStringLiteral("_rels/") + workbookPart.mid(slash + 1) + QStringLiteral(".rels");
    const QHash<QString, Relationship> rels = readRelationships(m_zip.get(), relsPart, folder);

    // Just the paths are kept here. The parts themselves are read by the first readSheet() that
    // needs them, so listing the sheet names stays quick.
    for (const Relationship &rel : rels) {
        if (rel.type.endsWith(QLatin1String("/sharedStrings")))
            m_sharedStringsPart = rel.target;
        else if (rel.type.endsWith(QLatin1String("/styles")))
            m_stylesPart = rel.target;
    }

    auto device = openPart(m_zip.get(), workbookPart);
    if (!device) {
        m_error = QStringLiteral("no workbook part in the file");
        return false;
    }
    QXmlStreamReader xml(device.get());
    bool sawWorkbook = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("workbook")) {
            sawWorkbook = true;
        } else if (xml.name() == QLatin1String("workbookPr")) {
            const QStringRef value = xml.attributes().value(QLatin1String("date1904"));
            m_date1904 = value == QLatin1String("1") || value == QLatin1String("true");
        } else if (xml.name() == QLatin1String("sheet")) {
            const QXmlStreamAttributes a = xml.attributes();
            Sheet sheet;
            sheet.name = a.value(QLatin1String("name")).toString();
            QString id;
            // The relationship id carries a namespace prefix that the writer of the file chooses,
            // so it is found by its local name. The sheetId attribute has a different local name
            // and does not match.
            for (const QXmlStreamAttribute &attribute : a) {
                if (attribute.name() == QLatin1String("id"))
                    id = attribute.value().toString();
            }
            const Relationship rel = rels.value(id);
            sheet.part = rel.target;
            // Whatever is not typed as a worksheet counts as a chart, including a sheet whose id
            // has no relationship; readSheet() gives these no cells.
            sheet.chart = !rel.type.endsWith(QLatin1String("/worksheet"));
            m_sheets.append(sheet);
        }
    }
    // A parse error after the workbook element was seen is accepted, and the sheets listed up to
    // that point stay usable.
    if (xml.hasError() && !sawWorkbook) {
        m_error = partFailure(workbookPart, *device, xml);
        return false;
    }
    if (!sawWorkbook) {
        m_error = QStringLiteral("no workbook part in the file");
        return false;
    }
    return true;
}

bool XlsxDocument::readStyles()
{
    // Set before anything can fail, so a missing or damaged part is tried once and not again for
    // each sheet. Cells whose style was not read are then shown as plain numbers.
    m_stylesRead = true;
    auto device = openPart(m_zip.get(), m_stylesPart);
    if (!device)
        return false;
    QHash<int, QString> customFormats;
    QXmlStreamReader xml(device.get());
    // <xf> also occurs in other lists of this part, but a cell's style number counts the entries
    // of cellXfs alone. Taking others in would shift each index.
    bool inCellXfs = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (xml.name() == QLatin1String("numFmt")) {
                const QXmlStreamAttributes a = xml.attributes();
                customFormats.insert(a.value(QLatin1String("numFmtId")).toInt(),
                                     a.value(QLatin1String("formatCode")).toString());
            } else if (xml.name() == QLatin1String("cellXfs")) {
                inCellXfs = true;
            } else if (inCellXfs && xml.name() == QLatin1String("xf")) {
                const int id = xml.attributes().value(QLatin1String("numFmtId")).toInt();
                // Built-in formats have no entry in customFormats and pass an empty code along
                // with their id. The number formats come before cellXfs in the part, so the custom
                // ones are known by now.
                m_styleKinds.append(int(CellText::kindOfFormat(id, customFormats.value(id))));
            }
        } else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("cellXfs")) {
            inCellXfs = false;
        }
    }
    return !xml.hasError();
}

bool XlsxDocument::readSharedStrings()
{
    // As with the styles, one attempt is made. After a failure the strings read so far stay, and
    // cells that point past them come out empty.
    m_stringsRead = true;
    auto device = openPart(m_zip.get(), m_sharedStringsPart);
    if (!device)
        return false;
    QXmlStreamReader xml(device.get());
    xml.setNamespaceProcessing(false);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && localName(xml) == QLatin1String("si")) {
            // No sheet can use more strings than it has cells.
            if (m_sharedStrings.size() >= kMaxCells) {
                m_error = QStringLiteral("%1 holds more than %2 strings; the rest is not read")
                              .arg(m_sharedStringsPart).arg(kMaxCells);
                return false;
            }
            // Cells refer to strings by position, so an empty string is appended too; leaving it
            // out would shift the ones after it.
            m_sharedStrings.append(readStringItem(xml));
        }
    }
    if (xml.hasError()) {
        m_error = partFailure(m_sharedStringsPart, *device, xml);
        return false;
    }
    return true;
}

QString XlsxDocument::cellText(const QString &type, int style, const QString &value, const QString &inlineText) const
{
    if (type == QLatin1String("s")) {
        bool ok = false;
        const qint64 index = value.trimmed().toLongLong(&ok);
        // Covers a damaged index and one past a string table that was cut short. The empty text
        // makes readSheet() leave the cell out.
        if (!ok || index < 0 || index >= m_sharedStrings.size())
            return QString();
        return m_sharedStrings.at(int(index));
    }
    if (type == QLatin1String("inlineStr"))
        return inlineText;
    if (type == QLatin1String("str") || type == QLatin1String("e"))
        return value;
    if (type == QLatin1String("b"))
        return value.trimmed() == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    if (type == QLatin1String("d")) {
        // An ISO date written as such (strict files).
        const QDateTime when = QDateTime::fromString(value.trimmed(), Qt::ISODate);
        if (!when.isValid())
            return value;
        // A date without a time part is returned as the date alone, so that no midnight is added
        // that the file does not state.
        if (when.time() == QTime(0, 0) && !value.contains(QLatin1Char('T')))
            return when.date().toString(Qt::ISODate);
        return when.toString(Qt::ISODate);
    }
    if (value.isEmpty())
        return QString();
    // A missing style arrives as -1 and, like an index past the list, counts as plain.
    const auto kind = style >= 0 && style < m_styleKinds.size() ? CellText::NumberKind(m_styleKinds.at(style))
                                                                 : CellText::NumberKind::Plain;
    // Most numbers are stored as they are shown: short decimals need no
    // round trip through a double.
    if (kind == CellText::NumberKind::Plain && isShownAsStored(value))
        return value;
    bool ok = false;
    // Reached by dates, times and plain numbers not stored as shown, such as "1E5". What does not
    // parse as a number is returned as it stands.
    const double number = value.trimmed().toDouble(&ok);
    if (!ok)
        return value;
    return CellText::serialDate(number, m_date1904, kind);
}

bool XlsxDocument::readSheet(int index, SheetCells *cells)
{
    *cells = SheetCells();
    if (!m_zip || index < 0 || index >= m_sheets.size())
        return false;
    const Sheet &sheet = m_sheets.at(index);
    if (sheet.chart)
        return true;

    // Both must be finished before the sheet's own part is opened, because opening another part
    // moves the zip's current entry. Their failures do not stop the sheet: missing styles give
    // plain numbers and missing strings leave cells out.
    if (!m_stylesRead)
        readStyles();
    if (!m_stringsRead)
        readSharedStrings();

    auto device = openPart(m_zip.get(), sheet.part);
    if (!device) {
        m_error = QStringLiteral("sheet \"%1\" has no part in the file").arg(sheet.name);
        return false;
    }

    QXmlStreamReader xml(device.get());
    xml.setNamespaceProcessing(false);
    // The position of the last cell, counted from 1. It places rows and cells that carry no
    // reference of their own; 0 means none has been seen yet.
    int row = 0;
    int column = 0;
    bool inSheetData = false;
    bool full = false;
    while (!xml.atEnd() && !full) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && localName(xml) == QLatin1String("sheetData"))
            break;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (localName(xml) == QLatin1String("sheetData")) {
            inSheetData = true;
            continue;
        }
        if (!inSheetData)
            continue;
        if (localName(xml) == QLatin1String("row")) {
            bool ok = false;
            const int r = xml.attributes().value(QLatin1String("r")).toInt(&ok);
            // A row without a usable number follows the one before it.
            row = ok && r >= 1 && r <= kMaxSheetRows ? r : row + 1;
            column = 0;
            continue;
        }
        if (localName(xml) != QLatin1String("c"))
            continue;

        const QXmlStreamAttributes a = xml.attributes();
        int r = 0;
        int c = 0;
        if (parseReference(a.value(QLatin1String("r")), &r, &c)) {
            // Taking over the parsed position lets later cells count on from it: after "B3", a
            // cell without a reference lands in row 3, column 3.
            row = r;
            column = c;
        } else {
            if (row == 0)
                row = 1;
            ++column;
        }
        const QString type = a.value(QLatin1String("t")).toString();
        bool styleOk = false;
        const int style = a.value(QLatin1String("s")).toInt(&styleOk);

        QString value;
        QString inlineText;
        bool hasValue = false;
        // Reads up to the end of the cell. Other children, such as the formula in <f>, are skipped
        // whole, so a formula cell contributes its stored result from <v>.
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType inner = xml.readNext();
            if (inner == QXmlStreamReader::StartElement) {
                if (localName(xml) == QLatin1String("v")) {
                    value = xml.readElementText(QXmlStreamReader::SkipChildElements);
                    hasValue = true;
                } else if (localName(xml) == QLatin1String("is")) {
                    inlineText = readStringItem(xml);
                    hasValue = true;
                } else {
                    xml.skipCurrentElement();
                }
            } else if (inner == QXmlStreamReader::EndElement && localName(xml) == QLatin1String("c")) {
                break;
            }
        }
        // Cells that carry just a style have no value. The range check is needed here because
        // positions that were counted on, unlike parsed ones, have not been checked yet.
        if (!hasValue || row > kMaxSheetRows || column > kMaxSheetColumns)
            continue;
        QString text = cellText(type, styleOk ? style : -1, value, inlineText);
        // Cells without text are not stored and do not use up the allowance of kMaxCells.
        if (text.isEmpty())
            continue;
        cells->cells.append({row, column, std::move(text)});
        if (cells->cells.size() >= kMaxCells) {
            m_error = QStringLiteral("sheet \"%1\" holds more than %2 cells; the rest is not read")
                          .arg(sheet.name).arg(kMaxCells);
            full = true;
        }
    }
    // After the break at the end of sheetData there is no error to report. If the input stopped
    // earlier, the message is set, yet the cells read so far are kept and the call still returns
    // true.
    if (xml.hasError())
        m_error = partFailure(sheet.part, *device, xml);
    cells->finish();
    return true;
}
