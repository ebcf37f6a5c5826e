/*
 * Checks the behaviour scene elements share: geometry, rotation, value changes coming from the
 * scene, data columns and the selection drawing. init() makes a fresh document scene for each test
 * row, and cleanup() deletes it and clears the globals. The tests typically place an element on
 * the paper, change it directly or by emitting a scene signal, and read back its properties; the
 * last two render the scene and look at pixels. At zoom 1 the paper is 102 pixels wide with its
 * corner at 969, the base of the coordinates expected here.
 */
#include <QScopedPointer>
#include <QSignalSpy>
#include <QtTest>
#include <cmath>
#include <limits>

#include "items/barcodetypemanager.h"
#include "items/basetextbarcode.h"
#include "items/imageitem.h"
#include "printing/datamanager.h"
#include "properties/itemmanager.h"
#include "support/testelement.h"

namespace {
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

// A data manager holding a small table, the way an import leaves it.
class TableData : public DataManager
{
public:
    // Each column holds two values and the current record is 2, so a lookup in "name" gives "bob"
    // and one in "code" gives "2", the second value of each. databaseColumns_data() relies on
    // these values.
    TableData()
    {
        m_tableData.insert("code", {"1", "2"});
        m_tableData.insert("name", {"ann", "bob"});
        m_colunm_name = m_tableData.keys();
        m_recordCount = 3;
        m_currentRecord = 2;
    }
};

// A content element that draws nothing: the data-column rules without a
// text element's measuring.
class ContentElement : public BaseTextBarcode
{
public:
    explicit ContentElement(QGraphicsItem *parent) : BaseTextBarcode(parent) { setItemtype(BaseItem::Barcode); }
    void paintContent(QPainter *) override {}
    QList<const char *> attributeNames() override { return {}; }
    QSizeF minimumSize() override { return QSizeF(0, 0); }
};

// The scene region as pixels, one scene pixel per image pixel.
QImage renderRegion(QGraphicsScene *scene, const QRect &region)
{
    QImage image(region.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    // Source and target have the same size, so the scale is 1 and a scene point lands on the pixel
    // at its offset from the region's top-left corner.
    scene->render(&painter, QRectF(image.rect()), QRectF(region), Qt::IgnoreAspectRatio);
    painter.end();
    return image;
}

// Only exact matches count; a pixel blended with its surroundings by antialiasing is left out.
int countColour(const QImage &image, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

// The region around the 102-pixel paper of makeDocumentScene().
const QRect kPaperRegion(949, 949, 142, 142);
}

class TestBaseItem : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void construction();
    void settersSignalOnlyOnChange_data();
    void settersSignalOnlyOnChange();
    void sizeRules_data();
    void sizeRules();
    void heightSetsTextFontSize_data();
    void heightSetsTextFontSize();
    void heightRefreshesBarcode();
    void geometryFollowsPaper();
    void boundingRectGrowsByLineWidth();
    void rotationOrigin_data();
    void rotationOrigin();
    void rotatePositionKeepsAngle();
    void rotateVector();
    void moveAndResizeKeepsMirror();
    void handlePoints_data();
    void handlePoints();

    void valueSlotsApplyToSelectedOnly();
    void doubleValues_data();
    void doubleValues();
    void intValues();
    void stringAndListValues();
    void selectItemSignalSelectsAll();

    void databaseColumns_data();
    void databaseColumns();
    void databaseColumnsWithoutContent();

    void selectionFrameAndHandles_data();
    void selectionFrameAndHandles();
    void outsidePaperFrame_data();
    void outsidePaperFrame();

private:
    GraphicsScene *m_scene = nullptr;
};

void TestBaseItem::init()
{
    m_scene = makeDocumentScene();
}

// Runs after a failed check too, which leaves a test early. That matters for databaseColumns(),
// whose table is a local object: without the reset, g_dataManager would still point at it in the
// next row.
void TestBaseItem::cleanup()
{
    delete m_scene;
    m_scene = nullptr;
    g_currentScene = nullptr;
    g_dataManager = nullptr;
}

void TestBaseItem::construction()
{
    TestElement *element = addElement(m_scene, BaseItem::Rectangle, QRectF(0, 0, 10, 10));
    QVERIFY(element->flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(element->flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(element->flags() & QGraphicsItem::ItemIsFocusable);
    QVERIFY(element->acceptHoverEvents());
    QCOMPARE(element->paper(), m_scene->paperItem());
    QVERIFY(element->markOutsidePaper());
    QCOMPARE(element->textSize("anything"), QSizeF(0, 0));
    QVERIFY(!element->widthFollowsText());
    QVERIFY(element->databaseColumns().isEmpty());
    QVERIFY(element->databaseValues().isEmpty());

    TestElement fresh;
    QCOMPARE(fresh.itemtype(), 0);
    QCOMPARE(fresh.w(), 0.0);
    QCOMPARE(fresh.h(), 0.0);
    QVERIFY(!fresh.lock());
    QVERIFY(!fresh.focusitem());
    QCOMPARE(fresh.rotateposition(), 0);
}

void TestBaseItem::settersSignalOnlyOnChange_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("itemtype") << QByteArray("itemtype") << QVariant(7);
    QTest::newRow("w") << QByteArray("w") << QVariant(33.0);
    QTest::newRow("h") << QByteArray("h") << QVariant(22.0);
    QTest::newRow("focusitem") << QByteArray("focusitem") << QVariant(true);
    QTest::newRow("lock") << QByteArray("lock") << QVariant(true);
    QTest::newRow("rotateposition") << QByteArray("rotateposition") << QVariant(4);
    QTest::newRow("markOutsidePaper") << QByteArray("markOutsidePaper") << QVariant(false);
}

void TestBaseItem::settersSignalOnlyOnChange()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariant, value);
    TestElement element;
    // Builds the string the SIGNAL() macro would give, which starts with "2": for w this is
    // "2wChanged(double)". The argument type is read from the property itself, and the isValid()
    // check below fails if no such signal exists.
    const QByteArray signal = QByteArray("2") + name + "Changed("
        + QMetaType::typeName(element.property(name).userType()) + ")";
    QSignalSpy spy(&element, signal.constData());
    QVERIFY(spy.isValid());
    // setProperty() returns false for a name that is not a declared property, so this also proves
    // that the value did not end up in a dynamic one.
    QVERIFY(element.setProperty(name, value));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first(), value);
    QCOMPARE(element.property(name), value);
    element.setProperty(name, value);
    QCOMPARE(spy.count(), 1);
}

void TestBaseItem::sizeRules_data()
{
    // The element's minimum size is 4 x 3: w only rejects non-positive
    // values, h every value up to and including the minimum.
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::newRow("w negative") << QByteArray("w") << -3.0 << 4.0;
    QTest::newRow("w zero") << QByteArray("w") << 0.0 << 4.0;
    // Every comparison with NaN is false, so a plain test for w <= 0 would let it through; it has
    // to be treated like a non-positive width.
    QTest::newRow("w not a number") << QByteArray("w") << std::numeric_limits<double>::quiet_NaN() << 4.0;
    QTest::newRow("w below minimum but positive") << QByteArray("w") << 1.0 << 1.0;
    QTest::newRow("w ordinary") << QByteArray("w") << 50.0 << 50.0;
    QTest::newRow("h negative") << QByteArray("h") << -1.0 << 3.0;
    QTest::newRow("h equal to minimum") << QByteArray("h") << 3.0 << 3.0;
    QTest::newRow("h below minimum") << QByteArray("h") << 2.5 << 3.0;
    QTest::newRow("h just above minimum") << QByteArray("h") << 3.001 << 3.001;
}

void TestBaseItem::sizeRules()
{
    QFETCH(QByteArray, key);
    QFETCH(double, value);
    QFETCH(double, expected);
    TestElement element(nullptr, QSizeF(4, 3));
    // Starting from 20, which no row uses, makes each row a real change, so exactly one signal is
    // due even where the value is replaced by the minimum.
    element.setProperty(key.constData(), 20.0);
    QSignalSpy spy(&element, key == "w" ? SIGNAL(wChanged(double)) : SIGNAL(hChanged(double)));
    element.setProperty(key.constData(), value);
    QCOMPARE(element.property(key.constData()).toDouble(), expected);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toDouble(), expected);
    // The stored value compares before the minimum rule: the same call again does nothing.
    element.setProperty(key.constData(), expected);
    QCOMPARE(spy.count(), 1);
}

void TestBaseItem::heightSetsTextFontSize_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("height");
    QTest::newRow("zoom 1") << 1.0 << 12.0;
    // The zoom is divided out before the conversion: 24 / 2 = 12 pixels, and 12 * 0.75 = 9, the
    // same font size as at zoom 1. A zoom of 0 cannot be a divisor, so it has to count as 1.
    QTest::newRow("zoom 2") << 2.0 << 24.0;
    QTest::newRow("zoom 0 converts as zoom 1") << 0.0 << 12.0;
}

void TestBaseItem::heightSetsTextFontSize()
{
    QFETCH(double, zoom);
    QFETCH(double, height);
    m_scene->paperItem()->setZoomfactor(zoom);
    TestElement *text = addElement(m_scene, BaseItem::Text, QRectF(0, 0, 30, 5));
    text->setH(height);
    QCOMPARE(text->property("fontsize").toDouble(), 9.0);

    // Other kinds keep their font size to themselves.
    TestElement *rect = addElement(m_scene, BaseItem::Rectangle, QRectF(0, 0, 30, 5));
    rect->setH(height);
    QVERIFY(!rect->property("fontsize").isValid());
}

void TestBaseItem::heightRefreshesBarcode()
{
    TestElement *barcode = addElement(m_scene, BaseItem::Barcode, QRectF(0, 0, 30, 10));
    const int before = barcode->refreshCount;
    barcode->setH(40);
    QCOMPARE(barcode->refreshCount, before + 1);
    // A new width on its own leaves the symbol alone; only the height triggers a refresh.
    barcode->setW(60);
    QCOMPARE(barcode->refreshCount, before + 1);
}

void TestBaseItem::geometryFollowsPaper()
{
    TestElement *element = addElement(m_scene, BaseItem::Rectangle, QRectF(10, 20, 30, 40));
    // itemRect() is in the element's own coordinates and starts at the paper's corner, 969. The
    // position comes on top when mapping to the scene: 969 + 10 = 979 and 969 + 20 = 989.
    QCOMPARE(element->itemRect(), QRectF(969, 969, 30, 40));
    QCOMPARE(element->mapRectToScene(element->itemRect()), QRectF(979, 989, 30, 40));

    // The zoom moves the paper's corner, and the element's rectangle with it.
    m_scene->paperItem()->setZoomfactor(2.0);
    // The paper stays centred on 1020: at zoom 1 half of 102 gives 1020 - 51 = 969, at zoom 2 half
    // of 204 gives 1020 - 102 = 918. The element's width and height are not scaled.
    QCOMPARE(element->itemRect().topLeft(), QPointF(918, 918));
    QCOMPARE(element->boundingRect(), QRectF(913, 913, 40, 50));

    // The corner falls back to 0, 0 when there is no paper to take it from.
    TestElement orphan;
    orphan.setW(5);
    orphan.setH(6);
    QCOMPARE(orphan.itemRect(), QRectF(0, 0, 5, 6));
    QVERIFY(!orphan.paper());
}

void TestBaseItem::boundingRectGrowsByLineWidth()
{
    TestElement *element = addElement(m_scene, BaseItem::Rectangle, QRectF(0, 0, 30, 40));
    // The margin is 5 pixels on each side: 969 - 5 = 964, and the size becomes 30 + 10 = 40 by 40
    // + 10 = 50.
    QCOMPARE(element->boundingRect(), QRectF(964, 964, 40, 50));
    QCOMPARE(element->shape().boundingRect(), element->boundingRect());
    // 0.254 mm is 1.02 pixels at zoom 1.
    element->setProperty("linewidth", 0.254);
    const double p = UnitConversion::mmToPx(0.254);
    // Half of the line width goes to each side, so the corner moves by p / 2 and the size grows by
    // p. A stroke is centred on its outline, and its outer half must lie inside the bounding
    // rectangle or traces of it could stay behind when the element moves.
    QCOMPARE(element->boundingRect(), QRectF(964 - p / 2, 964 - p / 2, 40 + p, 50 + p));
}

void TestBaseItem::rotationOrigin_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QPointF>("offset");
    QTest::newRow("centre") << 0 << QPointF(20, 10);
    QTest::newRow("top") << 1 << QPointF(20, 0);
    QTest::newRow("bottom") << 2 << QPointF(20, 20);
    QTest::newRow("left") << 3 << QPointF(0, 10);
    QTest::newRow("right") << 4 << QPointF(40, 10);
    QTest::newRow("top-left") << 5 << QPointF(0, 0);
    QTest::newRow("top-right") << 6 << QPointF(40, 0);
    QTest::newRow("bottom-left") << 7 << QPointF(0, 20);
    QTest::newRow("bottom-right") << 8 << QPointF(40, 20);
    // Positions outside 0 to 8 use the top-left corner, the same offset as 5.
    QTest::newRow("other") << 9 << QPointF(0, 0);
    QTest::newRow("negative") << -1 << QPointF(0, 0);
}

void TestBaseItem::rotationOrigin()
{
    QFETCH(int, position);
    QFETCH(QPointF, offset);
    TestElement *element = addElement(m_scene, BaseItem::Rectangle, QRectF(5, 5, 40, 20));
    element->setRotateposition(position);
    QCOMPARE(element->rotationOrigin(), offset);
    element->setRotationAroundOrigin(45);
    QCOMPARE(element->rotation(), 45.0);
    // The transform origin is in item coordinates, so the paper's corner 969 is added but the
    // position 5, 5 is not: "right" gives 969 + 40 = 1009 and 969 + 10 = 979.
    QCOMPARE(element->transformOriginPoint(), QPointF(969, 969) + offset);
}

void TestBaseItem::rotatePositionKeepsAngle()
{
    TestElement *element = addElement(m_scene, BaseItem::Rectangle, QRectF(10, 10, 40, 20));
    element->setRotationAroundOrigin(30);
    const QPointF cornerBefore = element->mapToScene(element->itemRect().topLeft());
    // Changing the rotation point keeps the angle and does not move the element to compensate, so
    // a turned element shifts on the paper. The comparison of the two corners proves that shift.
    element->setRotateposition(BaseItem::BottomRight);
    QCOMPARE(element->rotation(), 30.0);
    QCOMPARE(element->transformOriginPoint(), element->itemRect().bottomRight());
    const QPointF cornerAfter = element->mapToScene(element->itemRect().topLeft());
    QVERIFY((cornerAfter - cornerBefore).manhattanLength() > 1.0);
}

void TestBaseItem::rotateVector()
{
    TestElement element;
    QCOMPARE(element.rotateVector(3, 4), QPointF(3, 4));
    element.setRotation(90);
    // The vector is turned against the element's rotation: at 90 degrees, where the element turns
    // clockwise, (10, 0) becomes (0, -10). This expresses a scene movement along the element's own
    // axes. The 180-degree case below comes out the same in both directions, so only this one
    // fixes the sign.
    const QPointF turned = element.rotateVector(10, 0);
    QVERIFY(qAbs(turned.x()) < 1e-12);
    QVERIFY(qAbs(turned.y() + 10) < 1e-12);
    element.setRotation(180);
    const QPointF back = element.rotateVector(2, 5);
    QVERIFY(qAbs(back.x() + 2) < 1e-12 && qAbs(back.y() + 5) < 1e-12);
}

void TestBaseItem::moveAndResizeKeepsMirror()
{
    TestElement *element = addElement(m_scene, BaseItem::Text, QRectF(10, 20, 30, 40));
    element->setProperty("hormirror", true);
    QList<bool> mirrorDuringResize;
    // wChanged is emitted in the middle of moveAndResize(), so the lambda sees the mirror flag as
    // it stands during the resize: off, although it is on before and after.
    connect(element, &BaseItem::wChanged, this,
            [&] { mirrorDuringResize << element->property("hormirror").toBool(); });
    element->moveAndResize(5, -5, 60, 2);
    QCOMPARE(element->pos(), QPointF(15, 15));
    QCOMPARE(element->w(), 60.0);
    QCOMPARE(element->h(), 3.0); // raised to the minimum height
    QCOMPARE(mirrorDuringResize, QList<bool>{false});
    QCOMPARE(element->property("hormirror").toBool(), true);

    // An element without the property does not gain it.
    TestElement *rect = addElement(m_scene, BaseItem::Rectangle, QRectF(0, 0, 10, 10));
    rect->moveAndResize(1, 1, 20, 20);
    QVERIFY(!rect->property("hormirror").isValid());
}

void TestBaseItem::handlePoints_data()
{
    QTest::addColumn<int>("itemtype");
    QTest::addColumn<int>("qrcodetype");
    QTest::addColumn<QPolygonF>("expected");
    // In item coordinates a 40 by 20 element spans 969 to 1009 across and 969 to 989 down, with
    // its middles at 989 and 979.
    const QPointF tl(969, 969), br(1009, 989), bl(969, 989), tr(1009, 969);
    const QPointF tm(989, 969), bm(989, 989), lm(969, 979), rm(1009, 979);
    const QPolygonF all(QVector<QPointF>{tl, br, bl, tr, tm, bm, lm, rm});
    QTest::newRow("line") << 1 << 0 << QPolygonF(QVector<QPointF>{tl, br});
    QTest::newRow("rectangle") << 2 << 0 << all;
    QTest::newRow("triangle") << 4 << 0 << QPolygonF(QVector<QPointF>{br, bl, tm, bm});
    QTest::newRow("text") << 5 << 0 << all;
    QTest::newRow("PDF417") << 8 << 55 << all;
    // Element type 8 alone does not decide the handles: with code type 58 only the four corners
    // remain, while 55 keeps the edge middles as well.
    QTest::newRow("QR code") << 8 << 58 << QPolygonF(QVector<QPointF>{tl, br, bl, tr});
}

void TestBaseItem::handlePoints()
{
    QFETCH(int, itemtype);
    QFETCH(int, qrcodetype);
    QFETCH(QPolygonF, expected);
    TestElement *element = addElement(m_scene, itemtype, QRectF(0, 0, 40, 20));
    if (qrcodetype)
        element->setProperty("qrcodetype", qrcodetype);
    // Polygons compare point by point, so the order of the handles is checked as well as their
    // places.
    QCOMPARE(element->handlePoints(), expected);
}

void TestBaseItem::valueSlotsApplyToSelectedOnly()
{
    TestElement *selected = addElement(m_scene, BaseItem::Rectangle, QRectF(0, 0, 10, 10));
    TestElement *other = addElement(m_scene, BaseItem::Rectangle, QRectF(0, 0, 10, 10));
    selected->setSelected(true);

    // The signals carry a key and a value but no target: the selection alone decides which element
    // takes them.
    emit m_scene->doubleValueChanged("l", 25.4);
    emit m_scene->boolValueChanged("lock", true);
    emit m_scene->intValueChanged("rotate", 90);
    // The string form sets w to 33 as it stands, whereas a double for the same key is taken as
    // millimetres and converted.
    emit m_scene->stringValueChanged("w", QStringLiteral("33"));
    emit m_scene->stringListValueChanged("text", QStringList{"a"});

    QCOMPARE(selected->x(), 102.0);
    QVERIFY(selected->lock());
    QCOMPARE(selected->rotation(), 90.0);
    QCOMPARE(selected->w(), 33.0);
    QCOMPARE(selected->property("text").toStringList(), QStringList{"a"});

    QCOMPARE(other->x(), 0.0);
    QVERIFY(!other->lock());
    QCOMPARE(other->rotation(), 0.0);
    QCOMPARE(other->w(), 10.0);
    QVERIFY(!other->property("text").isValid());
}

void TestBaseItem::doubleValues_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<double>("value");
    QTest::addColumn<QRectF>("geometry"); // x, y, w, h in scene pixels afterwards
    QTest::newRow("l") << 1.0 << QByteArray("l") << 25.4 << QRectF(102, 7, 10, 10);
    // Millimetres become pixels at 102 per 25.4 mm, times the zoom: 12.7 mm is 51 pixels, doubled
    // to 102. The other three parts of the rectangle must keep their values.
    QTest::newRow("t at zoom 2") << 2.0 << QByteArray("t") << 12.7 << QRectF(5, 102, 10, 10);
    QTest::newRow("w") << 1.0 << QByteArray("w") << 50.8 << QRectF(5, 7, 204, 10);
    QTest::newRow("h at zoom 0.5") << 0.5 << QByteArray("h") << 50.8 << QRectF(5, 7, 10, 102);
}

void TestBaseItem::doubleValues()
{
    QFETCH(double, zoom);
    QFETCH(QByteArray, key);
    QFETCH(double, value);
    QFETCH(QRectF, geometry);
    m_scene->paperItem()->setZoomfactor(zoom);
    TestElement *element = addElement(m_scene, BaseItem::Rectangle, QRectF(5, 7, 10, 10));
    element->setSelected(true);
    emit m_scene->doubleValueChanged(key.constData(), value);
    QCOMPARE(QRectF(element->pos(), QSizeF(element->w(), element->h())), geometry);

    // Any other key is set unchanged.
    emit m_scene->doubleValueChanged("linewidth", 0.3);
    // The line width stays in millimetres; it turns into pixels only where it is used, as in
    // boundingRect().
    QCOMPARE(element->property("linewidth").toDouble(), 0.3);
}

void TestBaseItem::intValues()
{
    TestElement *element = addElement(m_scene, BaseItem::Barcode, QRectF(0, 0, 40, 20));
    element->setSelected(true);

    // The signal carries a row of the choice list, and the element stores the type id behind it:
    // row 0 becomes the id from oneDimensionalTypeAt(0), not 0.
    emit m_scene->intValueChanged("barcodetype", 0);
    const int firstLinear = BarcodeTypeManager::instance()->oneDimensionalTypeAt(0);
    // Guards the comparison below: oneDimensionalTypeAt() answers 0 for a missing row, and an
    // unset property also reads as 0, so two zeros would match without proving anything.
    QVERIFY(firstLinear != 0);
    QCOMPARE(element->property("barcodetype").toInt(), firstLinear);

    emit m_scene->intValueChanged("qrcodetype", 1);
    QCOMPARE(element->property("qrcodetype").toInt(),
             BarcodeTypeManager::instance()->twoDimensionalTypeAt(1));

    emit m_scene->intValueChanged("fontfamily", 0);
    QCOMPARE(element->property("fontfamily").toString(), ItemManager::instance()->fontFamilyAt(0));

    emit m_scene->intValueChanged("rotateposition", BaseItem::TopLeft);
    QCOMPARE(element->rotateposition(), int(BaseItem::TopLeft));
    // The rotation position was set just before, so the turn happens about the top-left corner and
    // not the default centre.
    emit m_scene->intValueChanged("rotate", 30);
    QCOMPARE(element->rotation(), 30.0);
    QCOMPARE(element->transformOriginPoint(), element->itemRect().topLeft());

    emit m_scene->intValueChanged("datasource", 2);
    QCOMPARE(element->property("datasource").toInt(), 2);
}

void TestBaseItem::stringAndListValues()
{
    TestElement *element = addElement(m_scene, BaseItem::Text, QRectF(0, 0, 40, 20));
    element->setSelected(true);
    // Qt converts the text where the property is numeric.
    emit m_scene->stringValueChanged("h", QStringLiteral("12.5"));
    QCOMPARE(element->h(), 12.5);
    emit m_scene->stringValueChanged("fontsize", QStringLiteral("14"));
    QCOMPARE(element->property("fontsize").toString(), QStringLiteral("14"));
    emit m_scene->stringListValueChanged("text", QStringList{"x", "y"});
    QCOMPARE(element->property("text").toStringList(), (QStringList{"x", "y"}));
}

void TestBaseItem::selectItemSignalSelectsAll()
{
    TestElement *a = addElement(m_scene, BaseItem::Rectangle, QRectF(0, 0, 10, 10));
    TestElement *b = addElement(m_scene, BaseItem::Line, QRectF(20, 0, 10, 10));
    emit m_scene->selectItemSignal();
    QVERIFY(a->isSelected() && b->isSelected());

    // An element follows the scene that was current when it was built.
    QScopedPointer<GraphicsScene> other(makeDocumentScene());
    TestElement *foreign = addElement(other.data(), BaseItem::Rectangle, QRectF(0, 0, 10, 10));
    emit m_scene->selectItemSignal();
    QVERIFY(!foreign->isSelected());
    emit other->selectItemSignal();
    QVERIFY(foreign->isSelected());
}

void TestBaseItem::databaseColumns_data()
{
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QString>("bound");
    QTest::addColumn<QStringList>("text");
    QTest::addColumn<QString>("boundAfter");
    const QStringList columns{"code", "name"};
    QTest::newRow("bound column present") << columns << "name" << QStringList{"bob"} << "name";
    // With "missing" not among the columns, the binding moves to the first one, "code", whose
    // value in record 2 is "2".
    QTest::newRow("bound column missing") << columns << "missing" << QStringList{"2"} << "code";
    // Column names are matched case-sensitively; the table lacks "Code".
    QTest::newRow("case-sensitive") << QStringList{"Code", "name"} << "code" << QStringList{""} << "Code";
    // With no columns there is nothing to move to, so the binding stays and only the text changes.
    QTest::newRow("no columns") << QStringList() << "name" << QStringList{"no database!"} << "name";
}

void TestBaseItem::databaseColumns()
{
    QFETCH(QStringList, columns);
    QFETCH(QString, bound);
    QFETCH(QStringList, text);
    QFETCH(QString, boundAfter);
    TableData data;
    g_dataManager = &data;

    auto *element = new ContentElement(m_scene->paperItem());
    element->setText({"fixed"});
    // Not bound to a column: the names only.
    element->setDatabaseColumns({"code", "name"});
    QCOMPARE(element->databaseColumns(), (QStringList{"code", "name"}));
    QCOMPARE(element->text(), QStringList{"fixed"});

    element->setCurrentdata(bound);
    element->setDatasource(1);
    // The text is put back after binding, so that the change seen below can only come from
    // setDatabaseColumns().
    element->setText({"fixed"});
    element->setDatabaseColumns(columns);
    QCOMPARE(element->databaseColumns(), columns);
    QCOMPARE(element->text(), text);
    QCOMPARE(element->currentdata(), boundAfter);

    // A picture bound to a column keeps its binding rules but has no text.
    auto *picture = new ImageItem(m_scene->paperItem());
    picture->setItemtype(BaseItem::Image);
    picture->setCurrentdata(bound);
    picture->setDatasource(1);
    picture->setDatabaseColumns(columns);
    QCOMPARE(picture->currentdata(), boundAfter);
    QVERIFY(!picture->dynamicPropertyNames().contains("text"));
    QVERIFY(!picture->property("text").isValid());
    g_dataManager = nullptr;
}

void TestBaseItem::databaseColumnsWithoutContent()
{
    // An element without a data source only keeps the names.
    TestElement *element = addElement(m_scene, BaseItem::Rectangle, QRectF(0, 0, 40, 20));
    element->setDatabaseColumns({"name"});
    QCOMPARE(element->databaseColumns(), QStringList{"name"});
    QVERIFY(element->dynamicPropertyNames().isEmpty());
    QMap<QString, QStringList> table{{"name", {"ann"}}};
    element->setDatabaseValues(table);
    QCOMPARE(element->databaseValues(), table);

    // Without a data manager a bound element shows what an empty table gives.
    auto *content = new ContentElement(m_scene->paperItem());
    // cleanup() leaves g_dataManager null, so there is no table here; the binding still moves to
    // the only column offered, and the text is the notice for a missing database.
    content->setDatasource(1);
    content->setDatabaseColumns({"name"});
    QCOMPARE(content->text(), QStringList{DataManager::noDatabaseText()});
    QCOMPARE(content->currentdata(), QStringLiteral("name"));
}

void TestBaseItem::selectionFrameAndHandles_data()
{
    QTest::addColumn<int>("itemtype");
    QTest::addColumn<bool>("dashedFrame");
    QTest::newRow("rectangle") << 2 << true;
    QTest::newRow("line") << 1 << false;
    QTest::newRow("triangle") << 4 << false;
    QTest::newRow("2-D code") << 8 << true;
}

void TestBaseItem::selectionFrameAndHandles()
{
    QFETCH(int, itemtype);
    QFETCH(bool, dashedFrame);
    TestElement *element = addElement(m_scene, itemtype, QRectF(20, 30, 40, 20));
    element->fill = Qt::green;
    const QPoint origin = kPaperRegion.topLeft();
    const auto pixel = [&](const QImage &image, double sceneX, double sceneY) {
        return image.pixelColor(int(sceneX) - origin.x(), int(sceneY) - origin.y());
    };

    const QImage unselected = renderRegion(m_scene, kPaperRegion);
    // No blue before selecting, so any blue found later belongs to the selection drawing.
    QCOMPARE(countColour(unselected, kBlue), 0);
    // The element at 20, 30 starts at 969 + 20 = 989 and 969 + 30 = 999 in the scene; adding half
    // its size gives the centre.
    QCOMPARE(pixel(unselected, 989 + 20, 999 + 10), QColor(Qt::green));

    element->setSelected(true);
    const QImage image = renderRegion(m_scene, kPaperRegion);
    // Each handle is an outlined square whose corner lies 4 pixels up and
    // left of the handle point; its inside shows the element.
    const QPolygonF handles = element->handlePoints();
    for (const QPointF &handle : handles) {
        // Handle points are in item coordinates, so they are mapped to the scene before the offset
        // is taken. The square is 8 pixels wide, from the corner to the corner + 7, and 3 pixels
        // in is clear of its outline.
        const QPointF corner = element->mapToScene(handle) - QPointF(4, 4);
        QCOMPARE(pixel(image, corner.x(), corner.y()), kBlue);
        QCOMPARE(pixel(image, corner.x() + 7, corner.y()), kBlue);
        QCOMPARE(pixel(image, corner.x(), corner.y() + 7), kBlue);
        QVERIFY(pixel(image, corner.x() + 3, corner.y() + 3) != kBlue);
    }
    // Away from the handles, only the dashed frame can be blue: the middle of
    // the left and top edges between handles.
    const int frameBlue = countColour(image.copy(989 - origin.x(), 999 + 5 - origin.y(), 1, 4), kBlue)
        + countColour(image.copy(989 + 5 - origin.x(), 999 - origin.y(), 10, 1), kBlue);
    // The top strip covers x 994 to 1003, which lies between the top-left handle's square (985 to
    // 992) and the top-middle one's (1005 to 1012), so blue found there comes from the frame.
    QCOMPARE(frameBlue > 0, dashedFrame);
    QCOMPARE(pixel(image, 989 + 20, 999 + 10), QColor(Qt::green));
}

void TestBaseItem::outsidePaperFrame_data()
{
    QTest::addColumn<QRectF>("geometry");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<bool>("mark");
    QTest::addColumn<bool>("red");
    QTest::newRow("inside") << QRectF(10, 10, 40, 20) << 0.0 << true << false;
    QTest::newRow("touching the edge") << QRectF(0, 0, 102, 102) << 0.0 << true << false;
    QTest::newRow("one pixel over is tolerated") << QRectF(-1, 0, 103, 102) << 0.0 << true << false;
    QTest::newRow("partly off the right") << QRectF(80, 10, 40, 20) << 0.0 << true << true;
    QTest::newRow("partly off the top") << QRectF(10, -5, 40, 20) << 0.0 << true << true;
    // Unrotated it spans 11 to 91 and fits. Turned by 45 degrees about its centre at 51, its
    // corners reach 40 * 1.414 = 56.6 pixels out, more than the 51 to the edge.
    QTest::newRow("turned past the edge") << QRectF(11, 11, 80, 80) << 45.0 << true << true;
    QTest::newRow("print copy") << QRectF(80, 10, 40, 20) << 0.0 << false << false;
}

void TestBaseItem::outsidePaperFrame()
{
    QFETCH(QRectF, geometry);
    QFETCH(double, rotation);
    QFETCH(bool, mark);
    QFETCH(bool, red);
    TestElement *element = addElement(m_scene, BaseItem::Rectangle, geometry);
    element->setRotationAroundOrigin(rotation);
    element->setMarkOutsidePaper(mark);
    element->setSelected(true);
    // The region leaves 20 pixels around the paper (969 - 949 = 20), so a part that sticks out by
    // 80 + 40 - 102 = 18 is still in the picture.
    const QImage image = renderRegion(m_scene, kPaperRegion);
    QCOMPARE(countColour(image, kRed) > 0, red);
    if (red)
        QVERIFY(countColour(image, kRed) > int(geometry.width())); // a frame, not a speck
}

QTEST_MAIN(TestBaseItem)
#include "tst_baseitem.moc"
