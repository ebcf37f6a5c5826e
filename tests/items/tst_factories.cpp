/*
 * Runs Qt Test checks on how the item factories turn a mouse press and release on a label into an
 * element. A test usually builds its own CanvasView, lets insertAt play the whole gesture, and
 * compares the element's position, size, stacking or content with values worked out in the test.
 * Two tests send press and release one at a time, to look at the element while it is still under
 * creation. The palette globals for symbology, icon and default picture are shared by the whole
 * process, so a test that depends on one of them sets it before inserting.
 */
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include "canvas/paperitem.h"
#include "items/barcodeitem.h"
#include "items/barcodetypemanager.h"
#include "items/baseitem.h"
#include "items/constants.h"
#include "items/ellipseitem.h"
#include "items/fonticonitem.h"
#include "items/imageitem.h"
#include "items/itemfactory.h"
#include "items/lineitem.h"
#include "items/qrcodeitem.h"
#include "items/rectitem.h"
#include "items/richtextitem.h"
#include "items/textitem.h"
#include "items/triangleitem.h"
#include "support/canvasview.h"
#include "support/paperfixture.h"

namespace {
// A point well inside the label, away from its edges.
QPointF insideLabel(CanvasView &canvas)
{
    // On the 40 x 30 mm label, about 160.6 x 120.5 pixels, this leaves room for the offsets some
    // tests add: the third ellipse in stackedOnTop is pressed at x = 50.
    return canvas.paperCorner() + QPointF(30, 20);
}

// A small icon picture of one colour, as the icon page delivers it.
QByteArray iconData(const QColor &colour)
{
    // The colour sets one icon's bytes apart from another's. fontIconTakesIconData compares the
    // base64 data itself, so two colours have to give two different arrays.
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(colour);
    return pngBase64(image);
}
}

// Qt Test runs the private slots in the order they are declared and calls a test once for each row
// of its _data slot. The symbology and default picture globals are put back at the end of the
// tests that change them, because later tests run in the same process.
class TestFactories : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void everyTypeHasItsFactory();
    void positionFromLabelCorner_data();
    void positionFromLabelCorner();
    void stackedOnTop();
    void defaultSizes_data();
    void defaultSizes();
    void textTakesItsTextSize();
    void barcodeTakesItsMinimumSize();
    void barcodeFollowsPaletteChoice();
    void qrcodeFollowsPaletteChoice();
    void pictureFromDefaultPicture();
    void fontIconTakesIconData();
    void turnedLabel_data();
    void turnedLabel();
    void textTurnedAtPress();
    void secondPressCompletesFirst();
    void undoRedoRoundTrip_data();
    void undoRedoRoundTrip();
    void releaseWithoutPressDoesNothing();
};

void TestFactories::initTestCase()
{
    // Runs once before the tests. New text elements take their size from this text, so it has to
    // be set before the first canvas inserts one.
    g_defaultText = QStringLiteral("Please Input Content");
}

void TestFactories::everyTypeHasItsFactory()
{
    CanvasView canvas;
    const QMap<int, ItemFactory *> &factories = canvas.scene()->itemFactories();
    // QMap returns its keys in ascending order, so one comparison finds a missing, an extra and a
    // renumbered type.
    QCOMPARE(factories.keys(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // dynamic_cast gives null when a factory is registered under the wrong type. The static_casts
    // to concrete factories in the later tests check nothing at run time and rely on this mapping.
    QVERIFY(dynamic_cast<LineItemFactory *>(factories.value(BaseItem::Line)));
    QVERIFY(dynamic_cast<RectItemFactory *>(factories.value(BaseItem::Rectangle)));
    QVERIFY(dynamic_cast<EllipseItemFactory *>(factories.value(BaseItem::Ellipse)));
    QVERIFY(dynamic_cast<TriangleItemFactory *>(factories.value(BaseItem::Triangle)));
    QVERIFY(dynamic_cast<TextItemFactory *>(factories.value(BaseItem::Text)));
    QVERIFY(dynamic_cast<ImageItemFactory *>(factories.value(BaseItem::Image)));
    QVERIFY(dynamic_cast<BarcodeItemFactory *>(factories.value(BaseItem::Barcode)));
    QVERIFY(dynamic_cast<QRCodeItemFactory *>(factories.value(BaseItem::QRCode)));
    QVERIFY(dynamic_cast<RichTextItemFactory *>(factories.value(BaseItem::RichText)));
    QVERIFY(dynamic_cast<FontIconItemFactory *>(factories.value(BaseItem::FontIcon)));
    // The paper is a member of ElementFactory and not of ItemFactory, hence the cast. Each factory
    // must work on the paper of this very canvas.
    for (ItemFactory *factory : factories)
        QCOMPARE(static_cast<ElementFactory *>(factory)->paper(), canvas.paper());
}

void TestFactories::positionFromLabelCorner_data()
{
    QTest::addColumn<QPointF>("offset"); // from the label's top-left corner, scene pixels
    QTest::newRow("at the corner") << QPointF(0, 0);
    QTest::newRow("inside") << QPointF(37, 21);
    // Negative offsets show that a press beside the label is accepted and that the position is not
    // clamped to the label's edge.
    QTest::newRow("left of the label") << QPointF(-25, 10);
    QTest::newRow("above the label") << QPointF(10, -15);
}

void TestFactories::positionFromLabelCorner()
{
    QFETCH(QPointF, offset);
    // 25.4 mm is 102 pixels: the label's corner lies on whole pixels, so a
    // press can hit it exactly.
    CanvasView canvas(25.4, 25.4);
    const QPointF at = canvas.paperCorner() + offset;
    // A precondition of the test: if the view moved the press to another scene point, the exact
    // comparisons below would blame the factory for it.
    QCOMPARE(canvas.deliveredScenePos(at), at);

    BaseItem *item = canvas.insertAt(BaseItem::Rectangle, at);
    QVERIFY(item);
    // An element's position is relative to its parent, the paper, so the offset from the label's
    // corner is expected here and not the scene point.
    QCOMPARE(item->pos(), offset);
    const auto *factory = static_cast<RectItemFactory *>(canvas.scene()->itemFactory(BaseItem::Rectangle));
    QCOMPARE(factory->record().l, offset.x());
    QCOMPARE(factory->record().t, offset.y());
    // The release ends insert mode.
    QCOMPARE(canvas.scene()->mode(), int(GraphicsScene::SelectMode));
    QCOMPARE(canvas.scene()->insertType(), 0);
}

void TestFactories::stackedOnTop()
{
    CanvasView canvas;
    QList<BaseItem *> made;
    for (int i = 0; i < 3; ++i)
        made << canvas.insertAt(BaseItem::Ellipse, insideLabel(canvas) + QPointF(i * 10, 0));
    // The first element gets 1, not 0, because its value is the number of children with itself
    // included.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(made.at(i)->zValue(), qreal(i + 1));
    // The count of the paper's children decides, not the highest value.
    made.first()->setZValue(40);
    // Three children are on the paper, so the fourth gets 4. One more than the highest value would
    // be 41.
    BaseItem *fourth = canvas.insertAt(BaseItem::Text, insideLabel(canvas));
    QCOMPARE(fourth->zValue(), qreal(4));
}

void TestFactories::defaultSizes_data()
{
    QTest::addColumn<int>("itemType");
    QTest::addColumn<int>("symbology"); // g_qrcodeType for 2-D codes
    QTest::addColumn<QSizeF>("expected");

    // A 40 x 30 mm label at zoom 1.
    const double W = 40 * 102 / 25.4;
    // W is about 160.63 and H about 120.47 pixels, so a fifth is about 32.13 x 24.09.
    const double H = 30 * 102 / 25.4;
    QTest::newRow("line") << int(BaseItem::Line) << 58 << QSizeF(W / 5, 0);
    QTest::newRow("rectangle") << int(BaseItem::Rectangle) << 58 << QSizeF(W / 5, H / 5);
    QTest::newRow("ellipse") << int(BaseItem::Ellipse) << 58 << QSizeF(W / 5, H / 5);
    QTest::newRow("triangle") << int(BaseItem::Triangle) << 58 << QSizeF(W / 5, H / 5);
    QTest::newRow("picture") << int(BaseItem::Image) << 58 << QSizeF(W / 5, H / 5);
    // Both sides come from the label's width. A fifth of the height would make the code 24.09 high
    // instead of 32.13.
    QTest::newRow("QR code, square") << int(BaseItem::QRCode) << 58 << QSizeF(W / 5, W / 5);
    QTest::newRow("Data Matrix, square") << int(BaseItem::QRCode) << 71 << QSizeF(W / 5, W / 5);
    // The height is a fifth of the code's own width: 32.13 / 5 is about 6.43 pixels.
    QTest::newRow("PDF417, five times wider") << int(BaseItem::QRCode) << 55 << QSizeF(W / 5, W / 25);
    QTest::newRow("rich text") << int(BaseItem::RichText) << 58 << QSizeF(W * 2 / 5, H * 3 / 10);
    QTest::newRow("font icon, square on an oblong label") << int(BaseItem::FontIcon) << 58
                                                          << QSizeF(W / 5, W / 5);
}

void TestFactories::defaultSizes()
{
    QFETCH(int, itemType);
    QFETCH(int, symbology);
    QFETCH(QSizeF, expected);
    // Set for every row, but it matters only to the 2-D code rows. It has to be in place before
    // insertAt, which creates the element.
    g_qrcodeType = symbology;
    g_fontIconData = iconData(Qt::darkBlue);

    CanvasView canvas;
    BaseItem *item = canvas.insertAt(itemType, insideLabel(canvas));
    QVERIFY(item);
    QCOMPARE(item->itemtype(), itemType);
    QCOMPARE(item->w(), expected.width());
    // QCOMPARE allows doubles a relative tolerance, which is nothing at zero, so the height of a
    // line must be exactly 0.
    QCOMPARE(item->h(), expected.height());
    // A written-out number, 40 * 102 / 25.4 / 5, so that the check does not rest on the table's
    // own formula alone.
    if (itemType == BaseItem::Line)
        QVERIFY(qAbs(item->w() - 32.126) < 0.001);
    QCOMPARE(item->rotation(), 0.0);
    g_qrcodeType = 58;
}

void TestFactories::textTakesItsTextSize()
{
    CanvasView canvas;
    auto *text = qobject_cast<TextItem *>(canvas.insertAt(BaseItem::Text, insideLabel(canvas)));
    QVERIFY(text);
    // Measured by the element itself, so the expected size follows the fonts of the machine that
    // runs the test.
    const QSizeF size = text->textSize(g_defaultText);
    QVERIFY(size.width() > 0 && size.height() > 0);
    QCOMPARE(text->w(), size.width());
    QCOMPARE(text->h(), size.height());
    // The record's defaults reach the element.
    QCOMPARE(text->fontsize(), TextItemParams().fontsize);
}

void TestFactories::barcodeTakesItsMinimumSize()
{
    g_barcodeType = 20;
    CanvasView canvas;
    auto *barcode = qobject_cast<BarcodeItem *>(canvas.insertAt(BaseItem::Barcode, insideLabel(canvas)));
    QVERIFY(barcode);
    // Asked from the finished element, since the minimum depends on the symbology and text it was
    // given.
    const QSizeF minimum = barcode->minimumSize();
    QCOMPARE(barcode->w(), minimum.width());
    QCOMPARE(barcode->h(), minimum.height());
    QCOMPARE(barcode->fontsize(), 6.0);
}

void TestFactories::barcodeFollowsPaletteChoice()
{
    CanvasView canvas;
    g_barcodeType = 18; // Codabar
    auto *first = qobject_cast<BarcodeItem *>(canvas.insertAt(BaseItem::Barcode, insideLabel(canvas)));
    QVERIFY(first);
    QCOMPARE(first->barcodetype(), 18);
    // Checked against the manager and then against a literal, so that a wrong sample in the
    // manager's table is noticed too.
    QCOMPARE(first->text(), BarcodeTypeManager::instance()->sampleText(18));
    QCOMPARE(first->text(), QStringList{QStringLiteral("A12345678A")});

    // Another choice in the palette changes only the next barcode.
    g_barcodeType = 89; // ITF
    // The first barcode holds its own copy of the type; reading the global again later would turn
    // it into the new choice.
    QCOMPARE(first->barcodetype(), 18);
    auto *second = qobject_cast<BarcodeItem *>(canvas.insertAt(BaseItem::Barcode, insideLabel(canvas)));
    QCOMPARE(second->barcodetype(), 89);
    QCOMPARE(second->text(), BarcodeTypeManager::instance()->sampleText(89));
    QCOMPARE(first->text(), QStringList{QStringLiteral("A12345678A")});
    g_barcodeType = 20;
}

void TestFactories::qrcodeFollowsPaletteChoice()
{
    CanvasView canvas;
    // Changed after the canvas was built, so the factory must read the choice when it inserts and
    // not when it is constructed.
    g_qrcodeType = 71; // Data Matrix
    auto *code = qobject_cast<QRCodeItem *>(canvas.insertAt(BaseItem::QRCode, insideLabel(canvas)));
    QVERIFY(code);
    QCOMPARE(code->qrcodetype(), 71);
    QCOMPARE(code->text(), BarcodeTypeManager::instance()->sampleText(71));
    g_qrcodeType = 58;
}

void TestFactories::pictureFromDefaultPicture()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString first = dir.filePath(QStringLiteral("first.png"));
    const QString second = dir.filePath(QStringLiteral("second.png"));
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(first));
    image.fill(Qt::green);
    QVERIFY(image.save(second));

    // The test's pictures vanish with the temporary directory, so the old path is kept and put
    // back at the end.
    const QString previous = g_defaultImagePath;
    g_defaultImagePath = first;
    // Built while the global still names the first picture. This differs from the symbologies,
    // which are read at insertion.
    CanvasView canvas;
    // The default picture is the one chosen when the document was made.
    g_defaultImagePath = second;
    auto *picture = qobject_cast<ImageItem *>(canvas.insertAt(BaseItem::Image, insideLabel(canvas)));
    QVERIFY(picture);
    QCOMPARE(picture->image(), first);
    QVERIFY(!picture->base64().isEmpty());
    QCOMPARE(picture->base64(), ImageItem::encodeImageFile(first));

    // An unreadable picture still gives an element, without picture data.
    g_defaultImagePath = dir.filePath(QStringLiteral("missing.png"));
    CanvasView other;
    auto *empty = qobject_cast<ImageItem *>(other.insertAt(BaseItem::Image, insideLabel(other)));
    QVERIFY(empty);
    QVERIFY(empty->base64().isEmpty());
    // The failed read must not drop the undo step: the element is on the label and has to be
    // removable like any other.
    QCOMPARE(other.scene()->undoStack()->count(), 1);
    g_defaultImagePath = previous;
}

void TestFactories::fontIconTakesIconData()
{
    CanvasView canvas;
    g_fontIconData = iconData(Qt::darkGreen);
    auto *icon = qobject_cast<FontIconItem *>(canvas.insertAt(BaseItem::FontIcon, insideLabel(canvas)));
    QVERIFY(icon);
    QCOMPARE(icon->fonticon(), g_fontIconData);
    // Kept aside because the global is overwritten next; the last check needs the bytes the first
    // icon was made from.
    const QByteArray first = g_fontIconData;
    g_fontIconData = iconData(Qt::darkRed);
    auto *next = qobject_cast<FontIconItem *>(canvas.insertAt(BaseItem::FontIcon, insideLabel(canvas)));
    QCOMPARE(next->fonticon(), g_fontIconData);
    QCOMPARE(icon->fonticon(), first);
}

void TestFactories::turnedLabel_data()
{
    QTest::addColumn<int>("itemType");
    QTest::addColumn<int>("rotate");
    QTest::addColumn<double>("expectedRotation");
    // The element is turned by 360 - 90 = 270 degrees, which makes up for the label's own turn.
    QTest::newRow("rectangle on a turned label") << int(BaseItem::Rectangle) << 90 << 270.0;
    QTest::newRow("line on a turned label") << int(BaseItem::Line) << 90 << 270.0;
    QTest::newRow("2-D code on a turned label") << int(BaseItem::QRCode) << 90 << 270.0;
    QTest::newRow("rectangle on an upright label") << int(BaseItem::Rectangle) << 0 << 0.0;
}

void TestFactories::turnedLabel()
{
    QFETCH(int, itemType);
    QFETCH(int, rotate);
    QFETCH(double, expectedRotation);
    CanvasView canvas(40, 30, rotate);
    const QPointF at = insideLabel(canvas);
    // The press travels in whole view pixels, so it can arrive slightly off the wanted point. The
    // expected position starts from where it really arrives.
    const QPointF pressed = canvas.deliveredScenePos(at) - canvas.paperCorner();
    BaseItem *item = canvas.insertAt(itemType, at);
    QVERIFY(item);
    QCOMPARE(item->rotation(), expectedRotation);
    const double w = item->w();
    const double h = item->h();
    // Turning about the centre moves the corners, and this shift makes up for it. For an element
    // whose rectangle starts at its own origin, the top-left corner lands on the pressed point
    // again after the turn by 270 degrees. The 32.13 x 24.09 rectangle is moved by about (-4.02,
    // -28.11).
    const QPointF shift = rotate ? QPointF((h - w) / 2, -(w + h) / 2) : QPointF();
    QCOMPARE(item->pos(), pressed + shift);
    // Turned about its centre, the element's default rotation origin.
    if (rotate)
        QCOMPARE(item->transformOriginPoint(), item->itemRect().center());
}

void TestFactories::textTurnedAtPress()
{
    CanvasView canvas(40, 30, 90);
    // The gesture is played by hand instead of through insertAt, because the factory holds the
    // element under creation only between press and release.
    canvas.scene()->setMode(GraphicsScene::InsertMode);
    canvas.scene()->setInsertType(BaseItem::Text);
    const QPointF at = insideLabel(canvas);
    canvas.hover(at);
    canvas.press(at);
    auto *factory = static_cast<TextItemFactory *>(canvas.scene()->itemFactory(BaseItem::Text));
    BaseItem *text = factory->itemUnderCreation();
    QVERIFY(text);
    // A text has its size from the press on and is turned at once.
    QCOMPARE(text->rotation(), 270.0);
    QVERIFY(text->w() > 0 && text->h() > 0);
    // Taken after the turn, so it already contains the shift; release must leave it as it is.
    const QPointF afterPress = text->pos();
    canvas.release(at);
    QVERIFY(!factory->itemUnderCreation());
    QCOMPARE(text->rotation(), 270.0);
    QCOMPARE(text->pos(), afterPress); // not shifted a second time
    QCOMPARE(canvas.scene()->undoStack()->count(), 1);
}

void TestFactories::secondPressCompletesFirst()
{
    CanvasView canvas;
    GraphicsScene *scene = canvas.scene();
    scene->setMode(GraphicsScene::InsertMode);
    scene->setInsertType(BaseItem::Rectangle);
    const QPointF at = insideLabel(canvas);
    canvas.hover(at);
    canvas.press(at);
    auto *factory = static_cast<RectItemFactory *>(scene->itemFactory(BaseItem::Rectangle));
    BaseItem *first = factory->itemUnderCreation();
    QVERIFY(first);
    // Another button pressed before the release (not the right one, which
    // opens the context menu).
    canvas.press(at + QPointF(20, 10), Qt::NoModifier, Qt::MiddleButton);
    // The factory has one slot for an element under creation. The second press has to finish the
    // first element before it fills the slot again.
    BaseItem *second = factory->itemUnderCreation();
    QVERIFY(second && second != first);
    QCOMPARE(first->w(), canvas.paper()->boundingRect().width() / 5);
    // The first element already has its default size and its undo step, although its own button is
    // still down.
    QCOMPARE(scene->undoStack()->count(), 1);
    canvas.release(at, Qt::NoModifier, Qt::MiddleButton);
    QCOMPARE(second->w(), canvas.paper()->boundingRect().width() / 5);
    QCOMPARE(scene->undoStack()->count(), 2);
    QCOMPARE(second->zValue(), qreal(2));
    // The first button's release comes last and finds nothing under creation, so the paper keeps
    // two children.
    canvas.release(at);
    QCOMPARE(canvas.paper()->childItems().size(), 2);
}

void TestFactories::undoRedoRoundTrip_data()
{
    QTest::addColumn<int>("itemType");
    // The loop needs type numbers without gaps, which the key list 1 to 10 in
    // everyTypeHasItsFactory confirms.
    for (int type = BaseItem::Line; type <= BaseItem::FontIcon; ++type)
        QTest::newRow(qPrintable(QStringLiteral("type %1").arg(type))) << type;
}

void TestFactories::undoRedoRoundTrip()
{
    QFETCH(int, itemType);
    g_fontIconData = iconData(Qt::black);
    CanvasView canvas;
    // A neighbour that undo and redo of the second element must leave untouched.
    BaseItem *below = canvas.insertAt(BaseItem::Rectangle, insideLabel(canvas));
    BaseItem *item = canvas.insertAt(itemType, insideLabel(canvas) + QPointF(15, 5));
    QVERIFY(item);
    QUndoStack *stack = canvas.scene()->undoStack();
    QCOMPARE(stack->count(), 2);
    // Both states are recorded before the undo, as the reference for what redo has to bring back.
    const QVariantMap created = elementState(item);
    const QVariantMap belowState = elementState(below);

    stack->undo();
    // Undo takes the element off the scene and the paper but does not delete it: the pointer is
    // still read here, and redo must restore this same object.
    QVERIFY(!item->scene());
    QVERIFY(!item->parentItem());
    QVERIFY(!item->isVisible());
    QCOMPARE(canvas.paper()->childItems(), QList<QGraphicsItem *>{below});
    QCOMPARE(below->zValue(), qreal(1));

    stack->redo();
    // The result names what differs, so an empty string means equal and a failure prints the
    // attributes concerned.
    QString difference = stateDifference(created, elementState(item));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    difference = stateDifference(belowState, elementState(below));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestFactories::releaseWithoutPressDoesNothing()
{
    CanvasView canvas;
    ItemFactory *factory = canvas.scene()->itemFactory(BaseItem::Ellipse);
    QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
    // Handed straight to the factory, so the scene's mode cannot filter the event out. With no
    // element under creation, nothing may be added or recorded.
    factory->finishItem(&release);
    QVERIFY(canvas.paper()->childItems().isEmpty());
    QCOMPARE(canvas.scene()->undoStack()->count(), 0);
}

// Supplies main with the application object that scenes and fonts need. The moc file is included
// below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestFactories)
#include "tst_factories.moc"
