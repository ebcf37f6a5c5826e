// The label document reader of IOManager: checks a document, builds its tab
// through the main window and its elements on the new paper. Documents of the
// versions "2.0" to "2.0.3" differ only in how a few attributes are read, so
// one reader serves both formats.

#include "document/iomanager.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <cmath>

#include "canvas/graphicsscene.h"
#include "canvas/graphicsview.h"
#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "items/barcodeitem.h"
#include "items/barcodetypemanager.h"
#include "items/constants.h"
#include "items/documentbudget.h"
#include "items/ellipseitem.h"
#include "items/fonticonitem.h"
#include "items/imageitem.h"
#include "items/itemattributes.h"
#include "items/lineitem.h"
#include "items/qrcodeitem.h"
#include "items/rectitem.h"
#include "items/richtextitem.h"
#include "items/textitem.h"
#include "items/triangleitem.h"
#include "items/unitconversion.h"
#include "printing/datamanager.h"
#include "shell/mainwidget.h"

namespace {

// A label document nests six levels (Lorvex, paper, labelobjects, drawobj,
// textlist, text); anything far deeper is no label and only costs stack.
constexpr int kMaxDepth = 32;
// No length, size, angle or font size of a label comes near this; larger
// numbers would only overflow the conversions and the drawing that follow.
constexpr double kMaxMagnitude = 1e6;
// Ten metres a side is far beyond any label stock; a larger paper would make
// scenes and pictures too large to allocate.
constexpr double kMaxPaperMm = 10000.0;
// Fitting a 1 mm label into a large window needs a few hundred; a stored zoom
// beyond this, or not above 0, is no zoom a view has shown.
constexpr double kMaxZoom = 1000.0;

const QStringList kLegacyVersions = {
    QStringLiteral("2.0"), QStringLiteral("2.0.0"), QStringLiteral("2.0.1"),
    QStringLiteral("2.0.2"), QStringLiteral("2.0.3"),
};

int integerValue(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

double decimalValue(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) && std::fabs(value) <= kMaxMagnitude ? value : 0.0;
}

bool booleanValue(const QString &text)
{
    return !(text.isEmpty() || text == QLatin1String("0")
             || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

// The attributes of one "drawobj", read by the rules of its format.
class DrawobjFields
{
public:
    // paperCorner: the top-left corner of the paper's rectangle, from which
    // legacy positions are measured.
    DrawobjFields(const QDomElement &node, bool legacy, const QPointF &paperCorner = QPointF())
        : m_node(node), m_legacy(legacy), m_corner(paperCorner)
    {
    }

    QString text(const char *name) const { return m_node.attribute(QLatin1String(name)); }
    QByteArray bytes(const char *name) const { return text(name).toUtf8(); }
    int integer(const char *name) const { return integerValue(text(name)); }
    double decimal(const char *name) const { return decimalValue(text(name)); }
    bool boolean(const char *name) const { return booleanValue(text(name)); }

    QStringList textList() const { return UnitConversion::readTextList(m_node); }

    // One record field from the attribute the table stores it under; a field
    // the table does not name (focusitem) keeps its default.
    void read(const ItemAttribute &a, int &field) const
    {
        if (a.kind == ItemAttribute::Kind::Symbology)
            field = symbology(a.fileName());
        else if (a.unit == ItemAttribute::Unit::Degree)
            field = rotation(a.fileName());
        else
            field = integer(a.fileName());
    }
    void read(const ItemAttribute &a, double &field) const
    {
        if (a.unit != ItemAttribute::Unit::Millimetre)
            field = decimal(a.fileName());
        else if (a.is("l"))
            field = position("l", m_corner.x());
        else if (a.is("t"))
            field = position("t", m_corner.y());
        else
            field = length(a.fileName());
    }
    void read(const ItemAttribute &a, bool &field) const
    {
        // The old format spelled one flag in camel case.
        field = boolean(m_legacy && a.is("hidelanding") ? "hideLanding" : a.fileName());
    }
    void read(const ItemAttribute &a, QString &field) const { field = text(a.fileName()); }
    void read(const ItemAttribute &a, QByteArray &field) const { field = bytes(a.fileName()); }
    void read(const ItemAttribute &, QStringList &field) const { field = textList(); }

private:
    // Millimetres now, scene pixels at the document's zoom before.
    double length(const char *name) const
    {
        return m_legacy ? decimal(name) : UnitConversion::mmToPx(decimal(name));
    }
    int rotation(const char *name) const
    {
        // The current format writes a rounded number but accepts any
        // decimal, cut toward zero; the old one wrote whole degrees.
        return m_legacy ? integer(name) : int(std::trunc(decimal(name)));
    }
    int symbology(const char *name) const
    {
        if (m_legacy)
            return integer(name);
        return BarcodeTypeManager::instance()->typeId(text(name));
    }
    double position(const char *name, double cornerOffset) const
    {
        return m_legacy ? decimal(name) - cornerOffset : UnitConversion::mmToPx(decimal(name));
    }

    const QDomElement &m_node;
    bool m_legacy;
    QPointF m_corner;
};

// Fills a record of the given type from its "drawobj": every field the
// type's attribute table stores, by the table's kind and unit.
template <class Record>
Record readRecord(const DrawobjFields &f)
{
    Record record;
    const int itemtype = record.itemtype;
    forEachField(record, [&](const char *field, auto &value) {
        if (const ItemAttribute *attribute = ItemAttributes::findInFile(itemtype, field))
            f.read(*attribute, value);
    });
    return record;
}

template <class Element, class Record>
BaseItem *built(PaperItem *paper, const Record &record)
{
    auto *element = new Element(paper);
    element->applyItemParams(record);
    return element;
}

BaseItem *buildItem(const DrawobjFields &f, PaperItem *paper)
{
    switch (f.integer("itemtype")) {
    case BaseItem::Line: return built<LineItem>(paper, readRecord<LineItemParams>(f));
    case BaseItem::Rectangle: return built<RectItem>(paper, readRecord<RectItemParams>(f));
    case BaseItem::Ellipse: return built<EllipseItem>(paper, readRecord<EllipseItemParams>(f));
    case BaseItem::Triangle: return built<TriangleItem>(paper, readRecord<TriangleItemParams>(f));
    case BaseItem::Text: {
        // A stored text keeps its stored width whatever it shows.
        const TextItemParams record = readRecord<TextItemParams>(f);
        auto *element = new TextItem(paper);
        element->applyItemParams(record, false);
        // Applying the font size rescales the width by the stored aspect
        // ratio, whose height was rounded to 0.01 mm when it was written; the
        // stored width itself is the exact one.
        if (record.w > 0 && element->w() != record.w)
            element->moveAndResize(0, 0, record.w, element->h());
        return element;
    }
    case BaseItem::Image: return built<ImageItem>(paper, readRecord<ImageItemParams>(f));
    case BaseItem::Barcode: return built<BarcodeItem>(paper, readRecord<BarcodeItemParams>(f));
    case BaseItem::QRCode: return built<QRCodeItem>(paper, readRecord<QRCodeItemParams>(f));
    case BaseItem::RichText: return built<RichTextItem>(paper, readRecord<RichTextItemParams>(f));
    case BaseItem::FontIcon: return built<FontIconItem>(paper, readRecord<FontIconItemParams>(f));
    default: return nullptr; // a type of a later release, or damage: skipped
    }
}

PaperParams paperParams(const QDomElement &paper)
{
    PaperParams p;
    p.w = decimalValue(paper.attribute(QStringLiteral("w")));
    p.h = decimalValue(paper.attribute(QStringLiteral("h")));
    p.colcount = integerValue(paper.attribute(QStringLiteral("colcount")));
    p.colspacing = integerValue(paper.attribute(QStringLiteral("colspacing")));
    p.horoffset = integerValue(paper.attribute(QStringLiteral("horoffset")));
    p.veroffset = integerValue(paper.attribute(QStringLiteral("veroffset")));
    p.moreselect = booleanValue(paper.attribute(QStringLiteral("moreselect")));
    p.shapeindex = integerValue(paper.attribute(QStringLiteral("shapeindex")));
    p.rotate = integerValue(paper.attribute(QStringLiteral("rotate")));
    p.zoomfactor = decimalValue(paper.attribute(QStringLiteral("zoomfactor")));
    return p;
}

bool usablePaperSide(double mm)
{
    return mm > 0.0 && mm <= kMaxPaperMm;
}

// Whether the picture elements built during its lifetime may read the files
// their paths name; the earlier setting comes back at its end.
class LinkedFilesScope
{
public:
    explicit LinkedFilesScope(bool readable)
        : m_previous(ImageItem::linkedFilesReadable())
    {
        ImageItem::setLinkedFilesReadable(readable);
    }
    ~LinkedFilesScope() { ImageItem::setLinkedFilesReadable(m_previous); }
    Q_DISABLE_COPY(LinkedFilesScope)

private:
    bool m_previous;
};

// The root of a document this program can open, or a null element.
QDomElement labelRoot(const QDomDocument &document, bool *legacy)
{
    const QDomElement root = document.firstChildElement(QStringLiteral("Lorvex"));
    QString version = root.attribute(QStringLiteral("Version"));
    if (version.isEmpty())
        version = root.attribute(QStringLiteral("version"));
    // Documents of the first release are not read at all.
    if (version == QLatin1String("1.0"))
        return QDomElement();
    if (legacy)
        *legacy = kLegacyVersions.contains(version);
    return root;
}

} // namespace

bool IOManager::parseLabelDocument(const QByteArray &data, QDomDocument *document)
{
    // A scan first: the DOM parser builds the whole tree before anything can
    // be checked, and tears a deep one down recursively.
    QXmlStreamReader scan(data);
    int depth = 0;
    while (!scan.atEnd()) {
        switch (scan.readNext()) {
        case QXmlStreamReader::DTD:
            return false;
        case QXmlStreamReader::StartElement:
            if (++depth > kMaxDepth)
                return false;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    if (scan.hasError())
        return false;

    QDomDocument parsed;
    if (!parsed.setContent(data))
        return false;
    if (document)
        *document = parsed;
    return true;
}

bool IOManager::openLabelFile(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    QDomDocument document;
    if (!parseLabelDocument(file.readAll(), &document))
        return false;
    return xmlToLabelScene(document, QString(), LabelOrigin::LocalFile);
}

bool IOManager::openLabelData(const QByteArray &data, const QString &title)
{
    QDomDocument document;
    if (!parseLabelDocument(data, &document))
        return false;
    return xmlToLabelScene(document, title, LabelOrigin::Downloaded);
}

bool IOManager::readLabelPaper(const QDomDocument &document, PaperParams *paper, bool *legacy)
{
    bool old = false;
    const QDomElement root = labelRoot(document, &old);
    const QDomElement paperElement = root.firstChildElement(QStringLiteral("paper"));
    if (paperElement.isNull())
        return false;
    PaperParams params = paperParams(paperElement);
    if (!usablePaperSide(params.w) || !usablePaperSide(params.h))
        return false;

    // A document made elsewhere (the web editor) is shown fitted to the tab
    // area; so is one whose stored zoom no view can have had. Old documents
    // hold pixel geometry at their stored zoom, whatever their source.
    const bool fromElsewhere = !old && root.attribute(QStringLiteral("source")) != QLatin1String("pc");
    if (fromElsewhere || !(params.zoomfactor > 0.0 && params.zoomfactor <= kMaxZoom))
        params.zoomfactor = g_mainWidget ? g_mainWidget->calcFitZoom(params.w, params.h, params.rotate) : 1.0;

    if (paper)
        *paper = params;
    if (legacy)
        *legacy = old;
    return true;
}

bool IOManager::xmlToLabelScene(const QDomDocument &document, const QString &title, LabelOrigin origin)
{
    PaperParams params;
    bool legacy = false;
    if (!g_mainWidget || !readLabelPaper(document, &params, &legacy))
        return false;
    const QDomElement paperElement =
        document.firstChildElement(QStringLiteral("Lorvex")).firstChildElement(QStringLiteral("paper"));

    const bool trusted = origin == LabelOrigin::LocalFile;
    if (legacy && trusted)
        g_databasePath = paperElement.firstChildElement(QStringLiteral("datasource"))
                             .attribute(QStringLiteral("path"));

    const LinkedFilesScope pictures(trusted);
    // Each document starts afresh; an element added to it later by hand is
    // no part of what the file asks for.
    DocumentBudget budget;
    const DocumentBudget::Scope charged(&budget);
    // The new view keeps the stored zoom until the elements exist.
    g_mainWidget->createLabelTab(1, params, title);
    GraphicsScene *scene = g_currentScene;
    PaperItem *paper = scene ? scene->paperItem() : nullptr;
    if (!paper)
        return false;
    // Taken after the paper exists: legacy positions count from its corner
    // at the document's zoom.
    const QPointF corner = paper->boundingRect().topLeft();

    for (QDomElement child = paperElement.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (!legacy && trusted && child.tagName() == QLatin1String("labelobjects")) {
            g_databasePath = child.attribute(QStringLiteral("datasource"));
            if (g_dataManager)
                g_dataManager->refreshData();
        }
        for (QDomElement node = child.firstChildElement(QStringLiteral("drawobj")); !node.isNull();
             node = node.nextSiblingElement(QStringLiteral("drawobj")))
            buildItem(DrawobjFields(node, legacy, corner), paper);
    }

    // Now the view may fit the label to the tab area, elements and all.
    if (!scene->views().isEmpty()) {
        if (auto *view = qobject_cast<GraphicsView *>(scene->views().constFirst()))
            view->resumeFitting();
    }
    return true;
}

BaseItem *IOManager::createItem(const QDomElement &node, PaperItem *paper)
{
    return paper ? buildItem(DrawobjFields(node, false), paper) : nullptr;
}

LineItemParams IOManager::readLineItemParams(const QDomElement &node)
{
    return readRecord<LineItemParams>(DrawobjFields(node, false));
}

RectItemParams IOManager::readRectItemParams(const QDomElement &node)
{
    return readRecord<RectItemParams>(DrawobjFields(node, false));
}

EllipseItemParams IOManager::readEllipseItemParams(const QDomElement &node)
{
    return readRecord<EllipseItemParams>(DrawobjFields(node, false));
}

TriangleItemParams IOManager::readTriangleItemParams(const QDomElement &node)
{
    return readRecord<TriangleItemParams>(DrawobjFields(node, false));
}

TextItemParams IOManager::readTextItemParams(const QDomElement &node)
{
    return readRecord<TextItemParams>(DrawobjFields(node, false));
}

ImageItemParams IOManager::readImageItemParams(const QDomElement &node)
{
    return readRecord<ImageItemParams>(DrawobjFields(node, false));
}

BarcodeItemParams IOManager::readBarcodeItemParams(const QDomElement &node)
{
    return readRecord<BarcodeItemParams>(DrawobjFields(node, false));
}

QRCodeItemParams IOManager::readQRCodeItemParams(const QDomElement &node)
{
    return readRecord<QRCodeItemParams>(DrawobjFields(node, false));
}

RichTextItemParams IOManager::readRichTextItemParams(const QDomElement &node)
{
    return readRecord<RichTextItemParams>(DrawobjFields(node, false));
}

FontIconItemParams IOManager::readFontIconItemParams(const QDomElement &node)
{
    return readRecord<FontIconItemParams>(DrawobjFields(node, false));
}
