// Builds the panel tests' document scene and one real element of each kind.
#include "panelfixture.h"

#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "items/barcodeitem.h"
#include "items/basedatabase.h"
#include "items/constants.h"
#include "items/ellipseitem.h"
#include "items/fonticonitem.h"
#include "items/imageitem.h"
#include "items/lineitem.h"
#include "items/qrcodeitem.h"
#include "items/rectitem.h"
#include "items/richtextitem.h"
#include "items/textitem.h"
#include "items/triangleitem.h"
#include "items/unitconversion.h"

namespace {
// Creation records hold scene pixels at the document's zoom.
template <typename Record>
Record placed(const QRectF &mm)
{
    // Works for record types with the four fields l, t, w and h; the other fields keep the
    // defaults of the record type.
    Record record;
    record.l = UnitConversion::mmToPx(mm.x());
    record.t = UnitConversion::mmToPx(mm.y());
    record.w = UnitConversion::mmToPx(mm.width());
    record.h = UnitConversion::mmToPx(mm.height());
    return record;
}
}

// The initializer list saves the current scene before the body overwrites the global, so the
// destructor can put it back.
PanelFixture::PanelFixture(double zoom)
    : m_scene(new GraphicsScene), m_previousScene(g_currentScene)
{
    g_currentScene = m_scene;
    PaperParams params;
    params.shapeindex = PaperItem::Rectangle;
    params.zoomfactor = zoom;
    // The width and height were not set above, so the label has the default size of PaperParams.
    m_scene->setSceneRect(PaperItem::sceneRectFor(params.w, params.h));
    m_scene->createPaper(params);
}

PanelFixture::~PanelFixture()
{
    // The scene goes while it is still the current one, and the earlier scene is restored
    // afterwards. Nested fixtures must end in reverse order of creation, or the global would be
    // set back to a scene already deleted.
    delete m_scene;
    g_currentScene = m_previousScene;
}

PaperItem *PanelFixture::paper() const
{
    return m_scene->paperItem();
}

// Each branch fills a default record with the rectangle, creates the element on the paper and
// applies the record to it. The five text kinds share one lambda and differ in the content source.
BaseItem *PanelFixture::add(const QString &kind, const QRectF &mm)
{
    PaperItem *on = paper();
    const auto text = [&](int source) {
        auto record = placed<TextItemParams>(mm);
        record.text = QStringList{QStringLiteral("A0098")};
        record.datasource = source;
        // Only an element bound to a column needs a column name, and "name" is the one used here.
        if (source == BaseDatabase::Database)
            record.currentdata = QStringLiteral("name");
        auto *element = new TextItem(on);
        element->applyItemParams(record, false);
        return element;
    };
    if (kind == QLatin1String("text"))
        return text(BaseDatabase::Constant);
    if (kind == QLatin1String("column"))
        return text(BaseDatabase::Database);
    if (kind == QLatin1String("serial"))
        return text(BaseDatabase::Serial);
    if (kind == QLatin1String("date"))
        return text(BaseDatabase::Date);
    if (kind == QLatin1String("time"))
        return text(BaseDatabase::Time);
    if (kind == QLatin1String("barcode")) {
        auto *element = new BarcodeItem(on);
        element->applyItemParams(placed<BarcodeItemParams>(mm));
        return element;
    }
    if (kind == QLatin1String("qrcode")) {
        auto *element = new QRCodeItem(on);
        // The given size is ignored in favour of a 10 x 10 mm square. In addAll, where rows are 7
        // mm apart, a QR code therefore reaches 3 mm into the next row.
        element->applyItemParams(placed<QRCodeItemParams>(QRectF(mm.topLeft(), QSizeF(10, 10))));
        return element;
    }
    if (kind == QLatin1String("picture")) {
        // As the factory makes it: the default picture with its encoding.
        auto record = placed<ImageItemParams>(mm);
        record.base64 = ImageItem::encodeImageFile(record.image);
        auto *element = new ImageItem(on);
        element->applyItemParams(record);
        return element;
    }
    if (kind == QLatin1String("line")) {
        auto *element = new LineItem(on);
        element->applyItemParams(placed<LineItemParams>(mm));
        return element;
    }
    if (kind == QLatin1String("rect")) {
        auto *element = new RectItem(on);
        element->applyItemParams(placed<RectItemParams>(mm));
        return element;
    }
    if (kind == QLatin1String("ellipse")) {
        auto *element = new EllipseItem(on);
        element->applyItemParams(placed<EllipseItemParams>(mm));
        return element;
    }
    if (kind == QLatin1String("triangle")) {
        auto *element = new TriangleItem(on);
        element->applyItemParams(placed<TriangleItemParams>(mm));
        return element;
    }
    if (kind == QLatin1String("richtext")) {
        auto *element = new RichTextItem(on);
        element->applyItemParams(placed<RichTextItemParams>(mm));
        return element;
    }
    if (kind == QLatin1String("fonticon")) {
        auto *element = new FontIconItem(on);
        element->applyItemParams(placed<FontIconItemParams>(mm));
        return element;
    }
    // addAll would put this null into its list, and select() dereferences what it gets, so callers
    // have to spell the kinds correctly.
    return nullptr;
}

QList<BaseItem *> PanelFixture::addAll(const QString &kinds)
{
    QList<BaseItem *> elements;
    // Rows are 6 mm high and start at 1, 8, 15 and 22 mm. The fourth ends at 28 mm; a fifth would
    // start at 29 and run over the lower edge of a 30 mm label.
    double top = 1;
    // Empty parts are skipped, so an empty string gives an empty list instead of a null element.
    for (const QString &kind : kinds.split(QLatin1Char('+'), Qt::SkipEmptyParts)) {
        elements.append(add(kind, QRectF(2, top, 20, 6)));
        top += 7;
    }
    return elements;
}

QList<QGraphicsItem *> PanelFixture::select(const QList<BaseItem *> &elements)
{
    // setSelected() adds to what is selected already, so the old selection has to go first. The
    // scene's own list is returned because an item that is not selectable ignores the call, and
    // its order need not be that of the argument.
    m_scene->clearSelection();
    for (BaseItem *element : elements)
        element->setSelected(true);
    return m_scene->selectedItems();
}
