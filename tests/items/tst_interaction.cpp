/*
 * Exercises how canvas elements react to the mouse: cursor pictures over handles, resizing,
 * moving, locking, double clicks and the undo steps these leave behind. The canvas tests build
 * their own CanvasView, put elements on its paper with place(), turn a handle name into a scene
 * point through handlePoint() and mapToScene(), and then send hovers, drags or clicks there.
 * Results are read back as geometry, as a cursor image or as an elementState() map, and undo and
 * redo are checked by comparing such maps taken before and after. Rules with many cases are tables
 * in _data slots, where one row is one gesture with its expected outcome. Hovering comes before
 * pressing in the click tests, so the element has seen the mouse arrive.
 */
#include <QApplication>
#include <QDialogButtonBox>
#include <QGraphicsSceneHoverEvent>
#include <QPushButton>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>
#include <functional>

#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "items/barcodeitem.h"
#include "items/baseitem.h"
#include "items/constants.h"
#include "items/ellipseitem.h"
#include "items/fonticonitem.h"
#include "items/imageitem.h"
#include "items/lineitem.h"
#include "items/positionconversion.h"
#include "items/qrcodeitem.h"
#include "items/rectitem.h"
#include "items/richtextitem.h"
#include "items/textitem.h"
#include "items/triangleitem.h"
#include "items/unitconversion.h"
#include "shell/imagehelper.h"
#include "support/canvasview.h"
#include "web/loadrichtextjs.h"
#include "web/richtextdialog.h"

namespace {
// The record is taken by value, so the caller's copy keeps its own geometry. The z value is
// counted before the new item is created with the paper as its argument, so the item cannot count
// itself: with two children on the paper it gets 3 and lies above elements numbered the same way.
template <class Item, class Record>
Item *make(PaperItem *paper, Record record, const QRectF &geometry)
{
    record.l = geometry.x();
    record.t = geometry.y();
    record.w = geometry.width();
    record.h = geometry.height();
    record.zvalue = paper->childItems().size() + 1;
    auto *item = new Item(paper);
    item->applyItemParams(record);
    return item;
}

// A real element of the type at the geometry (l, t, w, h in scene pixels).
// extra may hold "qrcodetype", "hormirror", "rotate" and "lock".
BaseItem *place(CanvasView &canvas, int type, const QRectF &geometry, const QVariantMap &extra = {})
{
    // The type has to be one of the cases below, because the lines after the switch use the item
    // whatever the type was.
    PaperItem *paper = canvas.paper();
    BaseItem *item = nullptr;
    switch (type) {
    case BaseItem::Line: item = make<LineItem>(paper, LineItemParams(), geometry); break;
    case BaseItem::Rectangle: item = make<RectItem>(paper, RectItemParams(), geometry); break;
    case BaseItem::Ellipse: item = make<EllipseItem>(paper, EllipseItemParams(), geometry); break;
    case BaseItem::Triangle: item = make<TriangleItem>(paper, TriangleItemParams(), geometry); break;
    case BaseItem::Image: item = make<ImageItem>(paper, ImageItemParams(), geometry); break;
    case BaseItem::Barcode: item = make<BarcodeItem>(paper, BarcodeItemParams(), geometry); break;
    case BaseItem::RichText: item = make<RichTextItem>(paper, RichTextItemParams(), geometry); break;
    case BaseItem::FontIcon: item = make<FontIconItem>(paper, FontIconItemParams(), geometry); break;
    case BaseItem::QRCode: {
        // Without "qrcodetype" the record gets 58, which is what the rows named for QR codes run
        // with; the PDF417 rows pass 55. The type must be in the record before make() applies it,
        // since the resize and handle rules depend on it.
        QRCodeItemParams record;
        record.barcodetype = extra.value(QStringLiteral("qrcodetype"), 58).toInt();
        item = make<QRCodeItem>(paper, record, geometry);
        break;
    }
    case BaseItem::Text: {
        // Texts cannot go through make(): their applyItemParams() is called with a second
        // argument, and the font size has to be derived from the requested height first. The
        // geometry and z value are therefore filled in here in the same way.
        TextItemParams record;
        record.l = geometry.x();
        record.t = geometry.y();
        record.w = geometry.width();
        record.h = geometry.height();
        record.text = QStringList{QStringLiteral("Label text")};
        // The font size that makes the text exactly as high as the element,
        // so the element keeps the geometry it was given.
        record.fontsize = UnitConversion::pxToPt(geometry.height());
        // A missing key gives an invalid QVariant, which converts to false, so a text is
        // unmirrored unless the caller asks for it.
        record.hormirror = extra.value(QStringLiteral("hormirror")).toBool();
        record.zvalue = paper->childItems().size() + 1;
        auto *text = new TextItem(paper);
        text->applyItemParams(record, false);
        item = text;
        break;
    }
    default: break;
    }
    // Rotation is applied after the record, so the geometry in the record is that of the unturned
    // element. The lock comes last and is set in either case, since a missing "lock" converts to
    // false.
    if (extra.contains(QStringLiteral("rotate")))
        item->setRotationAroundOrigin(extra.value(QStringLiteral("rotate")).toDouble());
    item->setLock(extra.value(QStringLiteral("lock")).toBool());
    return item;
}

// The handle positions by name, in the element's own coordinates.
QPointF handlePoint(const BaseItem *item, const QString &name)
{
    // The points come from itemRect() and are not rotated or mirrored here; callers use
    // mapToScene() for that. So "TL" on a mirrored text names the corner in the item's
    // coordinates, which may appear on the other side on screen.
    const QRectF r = item->itemRect();
    const QMap<QString, QPointF> points{
        {QStringLiteral("TL"), r.topLeft()},
        {QStringLiteral("BR"), r.bottomRight()},
        {QStringLiteral("BL"), r.bottomLeft()},
        {QStringLiteral("TR"), r.topRight()},
        {QStringLiteral("TM"), QPointF(r.center().x(), r.top())},
        {QStringLiteral("BM"), QPointF(r.center().x(), r.bottom())},
        {QStringLiteral("LM"), QPointF(r.left(), r.center().y())},
        {QStringLiteral("RM"), QPointF(r.right(), r.center().y())},
        {QStringLiteral("body"), r.center()},
    };
    // QMap::value() returns a default point, (0, 0), for a name that is not in the map, so a
    // mistyped handle name does not fail here but shows up as a wrong grab point.
    return points.value(name);
}

// Position and size as the element stores them, not a bounding box. For an element turned by 90
// degrees the width still runs along its own horizontal axis, which is how the expected rectangles
// of the turned rows are to be read.
QRectF geometryOf(const BaseItem *item)
{
    return QRectF(item->pos(), QSizeF(item->w(), item->h()));
}

// QImage equality also takes the pixel format into account, so both the cursor's image and the
// expected one are converted to the same format before they are compared.
QImage comparable(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Builds the expected cursor from the icon that ImageHelper names for the entry. The turn is
// applied before the mirroring, and swapping the two would give another picture for angles that
// are not multiples of 180. Fast transformation copies pixels without smoothing, so the result can
// be compared exactly.
QImage cursorPicture(int entry, double degrees = 0, bool mirrored = false)
{
    QImage image = QImage(ImageHelper::instance()->cursorIconPath(entry))
                       .transformed(QTransform().rotate(degrees), Qt::FastTransformation);
    if (mirrored)
        image = image.mirrored(true, false);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Runs the action on the rich-text dialog as soon as it is shown modally;
// returns how many dialogs were shown.
int withRichTextDialog(const std::function<void()> &trigger,
                       const std::function<void(RichTextDialog *)> &action)
{
    // The timer fires only while an event loop runs, so the action is reached from the modal
    // dialog's own loop while trigger() is still waiting. The action has to close the dialog:
    // otherwise trigger() does not return, and each further tick finds the same dialog and counts
    // it again. If no dialog opens, trigger() returns by itself and the count stays 0.
    int shown = 0;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *dialog = qobject_cast<RichTextDialog *>(QApplication::activeModalWidget())) {
            ++shown;
            action(dialog);
        }
    });
    poll.start();
    trigger();
    poll.stop();
    return shown;
}
}

// QtTest runs the private slots as tests, and runs a slot once for each row when another slot has
// its name with _data appended. There is no init or cleanup slot, so a new test that needs a
// canvas has to create one itself.
class TestInteraction : public QObject
{
    Q_OBJECT

private slots:
    void rotatePoint();

    void cursorByHandle_data();
    void cursorByHandle();
    void triangleHasNoTopLeftHandle();
    void cursorOnEnterAndLeave();

    void resizeRules_data();
    void resizeRules();

    void moveSkipsLockedElements();
    void lockedElementIgnoresDrags();
    void clickWithoutMoveRecordsNothing();

    void doubleClickEditsRichText();
    void doubleClickConfirmedUnchanged();
    void doubleClickOtherElements();
};

void TestInteraction::rotatePoint()
{
    // The arguments are the point, the angle in radians and the centre. Turning (10, 0) by a
    // quarter about the origin gives (0, 10), and (12, 5) by a half turn about (10, 5) gives (8,
    // 5).
    PositionConversion *conversion = PositionConversion::instance();
    QCOMPARE(conversion, PositionConversion::instance());
    const QPointF quarter = conversion->rotatePoint(10, 0, M_PI / 2, 0, 0);
    // M_PI / 2 is not exact, so x comes out as a tiny non-zero number. QCOMPARE on doubles is
    // relative and would reject that against 0, hence the absolute bound.
    QVERIFY(qAbs(quarter.x()) < 1e-12);
    QCOMPARE(quarter.y(), 10.0);
    // About another centre.
    const QPointF half = conversion->rotatePoint(12, 5, M_PI, 10, 5);
    QCOMPARE(half.x(), 8.0);
    QVERIFY(qAbs(half.y() - 5) < 1e-12);
}

// The entry column is the number handed to ImageHelper for the cursor picture. In the rows below,
// 14 belongs to the TL and BR corners, 13 to BL and TR, 16 to the top and bottom edges, 15 to the
// side edges, 10 to places that are no handle, and 17 to locked elements.
void TestInteraction::cursorByHandle_data()
{
    QTest::addColumn<int>("itemType");
    QTest::addColumn<QVariantMap>("extra");
    QTest::addColumn<QString>("handle");
    QTest::addColumn<QPointF>("offset"); // of the mouse from the handle, item pixels
    QTest::addColumn<int>("entry");
    QTest::addColumn<double>("turn");
    QTest::addColumn<bool>("mirrored");

    // Values streamed into a row must have exactly the column's type, so the enumerators are
    // turned into int here and by int(...) further down.
    const int rect = BaseItem::Rectangle;
    const QVariantMap none;
    QTest::newRow("rect TL") << rect << none << "TL" << QPointF(0, 0) << 14 << 0.0 << false;
    QTest::newRow("rect TL within 5 pixels") << rect << none << "TL" << QPointF(-4, 4) << 14 << 0.0 << false;
    QTest::newRow("rect BR") << rect << none << "BR" << QPointF(0, 0) << 14 << 0.0 << false;
    QTest::newRow("rect BL") << rect << none << "BL" << QPointF(0, 0) << 13 << 0.0 << false;
    QTest::newRow("rect TR") << rect << none << "TR" << QPointF(0, 0) << 13 << 0.0 << false;
    QTest::newRow("rect TM") << rect << none << "TM" << QPointF(0, 0) << 16 << 0.0 << false;
    QTest::newRow("rect BM") << rect << none << "BM" << QPointF(0, 0) << 16 << 0.0 << false;
    QTest::newRow("rect LM") << rect << none << "LM" << QPointF(0, 0) << 15 << 0.0 << false;
    QTest::newRow("rect RM") << rect << none << "RM" << QPointF(0, 0) << 15 << 0.0 << false;
    // The tested rectangle is 80 pixels wide, so 12 pixels right of the top middle is 28 pixels
    // short of the corner and outside the reach of both handles.
    QTest::newRow("rect edge away from handles") << rect << none << "TM" << QPointF(12, 0) << 10 << 0.0 << false;
    // The entry stays that of the handle in the element's own coordinates, and the picture is
    // turned by the element's rotation.
    QTest::newRow("rect turned 90") << rect << QVariantMap{{"rotate", 90}} << "TL" << QPointF(0, 0) << 14
                                    << 90.0 << false;
    QTest::newRow("rect turned 90, edge") << rect << QVariantMap{{"rotate", 90}} << "LM" << QPointF(0, 0)
                                          << 15 << 90.0 << false;
    QTest::newRow("mirrored text") << int(BaseItem::Text) << QVariantMap{{"hormirror", true}} << "TR"
                                   << QPointF(0, 0) << 13 << 0.0 << true;
    QTest::newRow("QR code edge is no handle") << int(BaseItem::QRCode) << none << "TM" << QPointF(0, 0)
                                               << 10 << 0.0 << false;
    // The same point on the same kind of element gives 16 instead of 10, because type 55 may be
    // resized by its edges while the square codes may not.
    QTest::newRow("PDF417 edge is a handle") << int(BaseItem::QRCode) << QVariantMap{{"qrcodetype", 55}}
                                             << "TM" << QPointF(0, 0) << 16 << 0.0 << false;
    QTest::newRow("line end") << int(BaseItem::Line) << none << "BR" << QPointF(0, 0) << 14 << 0.0 << false;
    // The lock takes precedence over the handle: the corner gives 17 just as a point away from the
    // handles does.
    QTest::newRow("locked") << rect << QVariantMap{{"lock", true}} << "BR" << QPointF(0, 0) << 17 << 0.0
                            << false;
    QTest::newRow("locked, away from handles") << rect << QVariantMap{{"lock", true}} << "TM"
                                               << QPointF(12, 0) << 17 << 0.0 << false;
}

void TestInteraction::cursorByHandle()
{
    QFETCH(int, itemType);
    QFETCH(QVariantMap, extra);
    QFETCH(QString, handle);
    QFETCH(QPointF, offset);
    QFETCH(int, entry);
    QFETCH(double, turn);
    QFETCH(bool, mirrored);

    CanvasView canvas;
    const QRectF geometry = itemType == BaseItem::Line ? QRectF(30, 30, 80, 50) : QRectF(30, 30, 80, 40);
    BaseItem *item = place(canvas, itemType, geometry, extra);
    // The offset is added before mapping, so it is measured in item pixels and turns with a
    // rotated element.
    const QPointF at = item->mapToScene(handlePoint(item, handle) + offset);
    // Arrive from inside the element, then stop at the handle.
    canvas.hover(item->mapToScene(item->itemRect().center()));
    canvas.hover(at);
    // cursor() returns a default arrow for an item that has none set, so this check tells a
    // missing cursor apart from a wrong one.
    QVERIFY(item->hasCursor());
    const QCursor cursor = item->cursor();
    QCOMPARE(comparable(cursor.pixmap()), cursorPicture(entry, turn, mirrored));
    // The hot spot is the middle of the picture, so the centre of the drawn cursor marks the mouse
    // position.
    QCOMPARE(cursor.hotSpot(), QPoint(cursor.pixmap().width() / 2, cursor.pixmap().height() / 2));
}

void TestInteraction::triangleHasNoTopLeftHandle()
{
    // The corner of a triangle's rectangle lies outside its outline, where
    // the view never delivers it; the rule still says it is no handle.
    CanvasView canvas;
    // The event is sent straight to the item, which skips the scene's search for the item under
    // the mouse. The point is only 2 pixels from the corner on each axis, so getting the plain
    // picture 10 is due to the triangle's rule and not to distance.
    BaseItem *triangle = place(canvas, BaseItem::Triangle, QRectF(30, 30, 80, 40));
    QGraphicsSceneHoverEvent hover(QEvent::GraphicsSceneHoverMove);
    const QPointF corner = triangle->itemRect().topLeft() + QPointF(2, 2);
    hover.setPos(corner);
    hover.setScenePos(triangle->mapToScene(corner));
    canvas.scene()->sendEvent(triangle, &hover);
    QCOMPARE(comparable(triangle->cursor().pixmap()), cursorPicture(10));

    // Its apex is one.
    hover.setPos(handlePoint(triangle, QStringLiteral("TM")));
    canvas.scene()->sendEvent(triangle, &hover);
    QCOMPARE(comparable(triangle->cursor().pixmap()), cursorPicture(16));
}

void TestInteraction::cursorOnEnterAndLeave()
{
    CanvasView canvas;
    BaseItem *picture = place(canvas, BaseItem::Image, QRectF(30, 30, 60, 40));
    BaseItem *locked = place(canvas, BaseItem::Image, QRectF(100, 30, 40, 40), {{"lock", true}});
    const QPointF inside = picture->mapToScene(picture->itemRect().center());
    // The mouse goes from the first picture straight to the locked one, so a single move has to
    // both reset the cursor of the element left and set that of the element entered. The last
    // hover lands well outside the paper's corner, where no element follows.
    canvas.hover(inside);
    QCOMPARE(comparable(picture->cursor().pixmap()), cursorPicture(10));
    canvas.hover(locked->mapToScene(locked->itemRect().center()));
    QCOMPARE(comparable(locked->cursor().pixmap()), cursorPicture(17));
    QCOMPARE(picture->cursor().shape(), Qt::ArrowCursor);
    canvas.hover(canvas.paperCorner() + QPointF(-100, -100));
    QCOMPARE(locked->cursor().shape(), Qt::ArrowCursor);
}

// Each row starts from a fresh element at the geometry, takes the handle at the grab offset and
// drags it. The grab is in item pixels, the drag in scene pixels and the expected rectangle is
// what geometryOf() returns.
void TestInteraction::resizeRules_data()
{
    QTest::addColumn<int>("itemType");
    QTest::addColumn<QVariantMap>("extra");
    QTest::addColumn<QRectF>("geometry");
    QTest::addColumn<QString>("handle");
    QTest::addColumn<QPointF>("grab");  // where the mouse takes the handle, item pixels off it
    QTest::addColumn<QPointF>("drag");  // scene pixels
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QRectF>("expected"); // position and (w, h) afterwards

    const int rect = BaseItem::Rectangle;
    const QVariantMap none;
    const QRectF g(20, 20, 60, 40);
    const QPointF on(0, 0);
    // Comes to about 8.03 pixels. The row past the minimum would leave 60 - 70 = -10, so the width
    // stops here while position and height stay.
    const double minimumWidth = 40 * 102 / 25.4 / 20; // a twentieth of the label
    // The height of an equilateral triangle is its side times this, so a side of 70 gives about
    // 60.62.
    const double cos30 = std::cos(M_PI / 6);

    // Free rules: each handle moves its own edges.
    QTest::newRow("rect BR") << rect << none << g << "BR" << on << QPointF(40, 10) << false << QRectF(20, 20, 100, 50);
    // The opposite corner at (80, 60) stays: the left edge moves to 30 and leaves a width of 50,
    // the top moves to 25 and leaves a height of 35.
    QTest::newRow("rect TL") << rect << none << g << "TL" << on << QPointF(10, 5) << false << QRectF(30, 25, 50, 35);
    QTest::newRow("rect BL") << rect << none << g << "BL" << on << QPointF(-10, 10) << false << QRectF(10, 20, 70, 50);
    QTest::newRow("rect TR") << rect << none << g << "TR" << on << QPointF(10, -10) << false << QRectF(20, 10, 70, 50);
    // An edge handle uses one axis only, so the sideways 5 pixels of this drag have no effect.
    QTest::newRow("rect TM") << rect << none << g << "TM" << on << QPointF(5, -10) << false << QRectF(20, 10, 60, 50);
    QTest::newRow("rect BM") << rect << none << g << "BM" << on << QPointF(7, 10) << false << QRectF(20, 20, 60, 50);
    QTest::newRow("rect LM") << rect << none << g << "LM" << on << QPointF(-10, 7) << false << QRectF(10, 20, 70, 40);
    QTest::newRow("rect RM") << rect << none << g << "RM" << on << QPointF(10, 7) << false << QRectF(20, 20, 70, 40);
    QTest::newRow("rect RM, Shift changes nothing") << rect << none << g << "RM" << on << QPointF(10, 7) << true
                                                    << QRectF(20, 20, 70, 40);
    QTest::newRow("rect past its minimum") << rect << none << g << "BR" << on << QPointF(-70, 0) << false
                                           << QRectF(20, 20, minimumWidth, 40);
    // Square with Shift: the side follows the width.
    QTest::newRow("rect BR, Shift") << rect << none << g << "BR" << on << QPointF(40, 10) << true << QRectF(20, 20, 100, 100);
    // The width becomes 60 - 10 = 50 and so does the height. The bottom edge stays at 60, which
    // puts the top at 10, although the mouse went down by 5.
    QTest::newRow("rect TL, Shift") << rect << none << g << "TL" << on << QPointF(10, 5) << true << QRectF(30, 10, 50, 50);
    QTest::newRow("rect BL, Shift") << rect << none << g << "BL" << on << QPointF(-10, 10) << true << QRectF(10, 20, 70, 70);
    // With a side of 70 above a bottom edge at 60 the top lands at -10; a negative position is a
    // valid result.
    QTest::newRow("rect TR, Shift") << rect << none << g << "TR" << on << QPointF(10, 0) << true << QRectF(20, -10, 70, 70);
    QTest::newRow("ellipse BR, Shift") << int(BaseItem::Ellipse) << none << g << "BR" << on << QPointF(20, 0) << true
                                       << QRectF(20, 20, 80, 80);
    QTest::newRow("rich text TR, Shift") << int(BaseItem::RichText) << none << g << "TR" << on << QPointF(10, 0) << true
                                         << QRectF(20, -10, 70, 70);
    // Triangles: free, or equilateral with Shift.
    const int triangle = BaseItem::Triangle;
    QTest::newRow("triangle BR") << triangle << none << g << "BR" << on << QPointF(10, 10) << false << QRectF(20, 20, 70, 50);
    // Only the width of 70 counts; the mouse's vertical movement would have given a height of 50.
    QTest::newRow("triangle BR, Shift") << triangle << none << g << "BR" << on << QPointF(10, 10) << true
                                        << QRectF(20, 20, 70, 70 * cos30);
    QTest::newRow("triangle BL, Shift") << triangle << none << g << "BL" << on << QPointF(-10, 0) << true
                                        << QRectF(10, 20, 70, 70 * cos30);
    QTest::newRow("triangle apex") << triangle << none << g << "TM" << on << QPointF(0, -10) << false << QRectF(20, 10, 60, 50);
    // Proportional: pictures and font icons always, the corner opposite the
    // dragged one stays.
    const int image = BaseItem::Image;
    // The width becomes 50 and the height 50 * 40 / 60, about 33.33, so the top is 60 - 33.33 =
    // 26.67.
    QTest::newRow("picture TL") << image << none << g << "TL" << on << QPointF(10, 0) << false
                                << QRectF(30, 20 + 40 - 50 * 40 / 60.0, 50, 50 * 40 / 60.0);
    // The height follows the width even against the mouse: 90 * 40 / 60 is 60, although the mouse
    // went up by 25.
    QTest::newRow("picture BR, height follows width") << image << none << g << "BR" << on << QPointF(30, -25) << false
                                                      << QRectF(20, 20, 90, 60);
    QTest::newRow("picture TR") << image << none << g << "TR" << on << QPointF(-15, 0) << false << QRectF(20, 30, 45, 30);
    // The side handles change the width alone, so a picture can lose its proportions this way.
    QTest::newRow("picture RM is free") << image << none << g << "RM" << on << QPointF(10, 5) << false
                                        << QRectF(20, 20, 70, 40);
    QTest::newRow("font icon BL") << int(BaseItem::FontIcon) << none << g << "BL" << on << QPointF(-12, 0) << false
                                  << QRectF(8, 20, 72, 48);
    // Barcodes: free, proportional with Shift.
    const int barcode = BaseItem::Barcode;
    const QRectF wide(20, 20, 100, 50);
    QTest::newRow("barcode BR") << barcode << none << wide << "BR" << on << QPointF(20, 30) << false << QRectF(20, 20, 120, 80);
    // The same drag as in the row above gives 120 * 50 / 100 = 60 for the height instead of 80.
    QTest::newRow("barcode BR, Shift") << barcode << none << wide << "BR" << on << QPointF(20, 30) << true
                                       << QRectF(20, 20, 120, 60);
    // 2-D codes: square, a PDF417 proportional.
    const int code = BaseItem::QRCode;
    const QRectF square(20, 20, 60, 60);
    QTest::newRow("QR code TL") << code << none << square << "TL" << on << QPointF(10, 3) << false << QRectF(30, 30, 50, 50);
    QTest::newRow("QR code BR") << code << none << square << "BR" << on << QPointF(10, 30) << false << QRectF(20, 20, 70, 70);
    const QVariantMap pdf417{{"qrcodetype", 55}};
    const QRectF strip(20, 20, 100, 20);
    // At the corner the ratio is kept, 120 * 20 / 100 = 24, while the bottom edge in the next row
    // changes the height alone.
    QTest::newRow("PDF417 BR") << code << pdf417 << strip << "BR" << on << QPointF(20, 0) << false << QRectF(20, 20, 120, 24);
    QTest::newRow("PDF417 BM") << code << pdf417 << strip << "BM" << on << QPointF(0, 10) << false << QRectF(20, 20, 100, 30);
    // Texts: proportional; a mirrored one with the corners and the side
    // edges swapped, so the edge under the mouse follows it.
    const int text = BaseItem::Text;
    const QRectF line(20, 20, 120, 24);
    const QVariantMap mirror{{"hormirror", true}};
    // The width shrinks to 108 and the height to 24 * 108 / 120 = 21.6, so with the bottom at 44
    // the top is 22.4.
    QTest::newRow("text TL") << text << none << line << "TL" << on << QPointF(12, 0) << false << QRectF(32, 22.4, 108, 21.6);
    // The same drag widens a mirrored text to 132, because the item's TL corner is seen on the
    // right. The left edge therefore stays at 20, and the height of 26.4 puts the top at 17.6.
    QTest::newRow("mirrored text TL") << text << mirror << line << "TL" << on << QPointF(12, 0) << false
                                      << QRectF(20, 17.6, 132, 26.4);
    QTest::newRow("mirrored text LM") << text << mirror << line << "LM" << on << QPointF(10, 0) << false
                                      << QRectF(20, 20, 130, 24);
    // Lines: the dragged end follows the mouse; within 5 degrees of an axis,
    // or with Shift, the line lies on the axis.
    const int lineType = BaseItem::Line;
    const QRectF flat(20, 40, 100, 0);
    const QPointF nearEnd(0, 4); // a flat line is grabbed just beside its end
    // The angle is that of the drag alone: 5 over 100 is about 2.9 degrees and snaps. The 4 pixels
    // of the grab are not added, which the next row shows by ending at a height of 18 and not 22.
    QTest::newRow("line end at 3 degrees snaps") << lineType << none << flat << "BR" << nearEnd << QPointF(0, 5) << false
                                                 << QRectF(20, 40, 100, 0);
    QTest::newRow("line end at 10 degrees keeps its slope") << lineType << none << flat << "BR" << nearEnd
                                                            << QPointF(0, 18) << false << QRectF(20, 40, 100, 18);
    QTest::newRow("line end with Shift under 45 degrees") << lineType << none << flat << "BR" << nearEnd
                                                          << QPointF(0, 40) << true << QRectF(20, 40, 100, 0);
    // The end would be at 70 by 100, about 55 degrees, so the vertical axis wins and the width
    // becomes 0.
    QTest::newRow("line end with Shift over 45 degrees") << lineType << none << QRectF(20, 20, 60, 100) << "BR" << on
                                                         << QPointF(10, 0) << true << QRectF(20, 20, 0, 100);
    // The drag's first step makes width and height equal.
    QTest::newRow("line end with Shift, a tie is vertical") << lineType << none << QRectF(20, 20, 50, 60) << "BR" << on
                                                            << QPointF(20, 0) << true << QRectF(20, 20, 0, 60);
    const QRectF slope(20, 20, 100, 60);
    QTest::newRow("line start free") << lineType << none << slope << "TL" << on << QPointF(10, 10) << false
                                     << QRectF(30, 30, 90, 50);
    // Moving the start by 97 leaves 3 by 60, about 2.9 degrees off the vertical. The far end at
    // (120, 80) stays, so the start jumps onto x = 120.
    QTest::newRow("line start snaps vertical") << lineType << none << slope << "TL" << on << QPointF(97, 0) << false
                                               << QRectF(120, 20, 0, 60);
    QTest::newRow("line start snaps horizontal") << lineType << none << slope << "TL" << on << QPointF(0, 57) << false
                                                 << QRectF(20, 80, 100, 0);
    // A turned element resizes along its own axes.
    const QVariantMap turned{{"rotate", 90}};
    // At 90 degrees the element's width axis points down in the scene and its height axis points
    // left. A drag of (-10, 30) thus adds 30 to the width and 10 to the height.
    QTest::newRow("turned rect BR") << rect << turned << g << "BR" << on << QPointF(-10, 30) << false
                                    << QRectF(20, 20, 90, 50);
    // Here the drag is 10 along the width and -5 along the height, giving 50 by 45, while the
    // position moves by the scene drag itself.
    QTest::newRow("turned rect TL") << rect << turned << g << "TL" << on << QPointF(5, 10) << false
                                    << QRectF(25, 30, 50, 45);
}

void TestInteraction::resizeRules()
{
    QFETCH(int, itemType);
    QFETCH(QVariantMap, extra);
    QFETCH(QRectF, geometry);
    QFETCH(QString, handle);
    QFETCH(QPointF, grab);
    QFETCH(QPointF, drag);
    QFETCH(bool, shift);
    QFETCH(QRectF, expected);

    CanvasView canvas;
    BaseItem *item = place(canvas, itemType, geometry, extra);
    // The expected values are worked out from this geometry, so an element that changed it on
    // creation would make the row meaningless.
    QCOMPARE(geometryOf(item), geometry);
    const QVariantMap before = elementState(item);

    canvas.drag(item->mapToScene(handlePoint(item, handle) + grab), drag, shift ? Qt::ShiftModifier : Qt::NoModifier);
    const QRectF after = geometryOf(item);
    // An absolute tolerance, because several line rows expect a width or height of 0, where the
    // relative comparison of QCOMPARE is of no use.
    const auto near = [](double a, double b) { return qAbs(a - b) < 1e-6; };
    QVERIFY2(near(after.x(), expected.x()) && near(after.y(), expected.y()) && near(after.width(), expected.width())
                 && near(after.height(), expected.height()),
             qPrintable(QStringLiteral("got (%1, %2, %3, %4)")
                            .arg(after.x()).arg(after.y()).arg(after.width()).arg(after.height())));

    // One undo step for the drag, which restores the element as it was.
    QUndoStack *stack = canvas.scene()->undoStack();
    QCOMPARE(stack->count(), 1);
    // Taken before undo, since redo has to bring back exactly this state and not merely the same
    // rectangle.
    const QVariantMap resized = elementState(item);
    stack->undo();
    QString difference = stateDifference(before, elementState(item));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    stack->redo();
    difference = stateDifference(resized, elementState(item));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestInteraction::moveSkipsLockedElements()
{
    CanvasView canvas;
    BaseItem *first = place(canvas, BaseItem::Rectangle, QRectF(20, 20, 40, 30));
    BaseItem *locked = place(canvas, BaseItem::Ellipse, QRectF(70, 20, 40, 30), {{"lock", true}});
    BaseItem *third = place(canvas, BaseItem::Image, QRectF(20, 60, 40, 30));
    QList<BaseItem *> all{first, locked, third};
    QList<QVariantMap> before;
    for (BaseItem *item : all) {
        item->setSelected(true);
        before << elementState(item);
    }

    // Taken by its top edge, away from the handles.
    const QPointF edge = first->mapToScene(first->itemRect().topLeft() + QPointF(10, 0));
    canvas.drag(edge, QPointF(25, 15));
    QCOMPARE(first->pos(), QPointF(45, 35));
    QCOMPARE(third->pos(), QPointF(45, 75));
    QCOMPARE(locked->pos(), QPointF(70, 20));
    QCOMPARE(first->w(), 40.0); // moved, not resized
    // The drag must leave the selection alone, including the locked element that stayed behind.
    QCOMPARE(canvas.scene()->selectedItems().size(), 3);

    QUndoStack *stack = canvas.scene()->undoStack();
    // Moving several elements together is one step, so a single undo below has to put both of them
    // back.
    QCOMPARE(stack->count(), 1);
    QList<QVariantMap> moved;
    for (BaseItem *item : all)
        moved << elementState(item);
    stack->undo();
    for (int i = 0; i < all.size(); ++i) {
        const QString difference = stateDifference(before.at(i), elementState(all.at(i)));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
    stack->redo();
    for (int i = 0; i < all.size(); ++i) {
        const QString difference = stateDifference(moved.at(i), elementState(all.at(i)));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
}

void TestInteraction::lockedElementIgnoresDrags()
{
    CanvasView canvas;
    BaseItem *locked = place(canvas, BaseItem::Image, QRectF(20, 20, 60, 40), {{"lock", true}});
    BaseItem *other = place(canvas, BaseItem::Image, QRectF(90, 20, 40, 40));
    // Both are selected, so dragging the locked element would take the other one along if the lock
    // stopped only the element itself.
    other->setSelected(true);
    locked->setSelected(true);
    const QVariantMap lockedBefore = elementState(locked);
    const QVariantMap otherBefore = elementState(other);
    // By a corner and by the body: neither resizes nor moves anything.
    canvas.drag(locked->mapToScene(handlePoint(locked, QStringLiteral("BR"))), QPointF(30, 20));
    canvas.drag(locked->mapToScene(handlePoint(locked, QStringLiteral("body"))), QPointF(30, 20));
    QVERIFY(stateDifference(lockedBefore, elementState(locked)).isEmpty());
    QVERIFY(stateDifference(otherBefore, elementState(other)).isEmpty());
    QCOMPARE(canvas.scene()->undoStack()->count(), 0);
}

void TestInteraction::clickWithoutMoveRecordsNothing()
{
    CanvasView canvas;
    BaseItem *picture = place(canvas, BaseItem::Image, QRectF(20, 20, 60, 40));
    const QVariantMap before = elementState(picture);
    const QPointF body = picture->mapToScene(handlePoint(picture, QStringLiteral("body")));
    canvas.hover(body);
    canvas.press(body);
    canvas.release(body);
    // A click still selects the element; it is only the undo stack and the state that must stay as
    // they were.
    QVERIFY(picture->isSelected());
    QVERIFY(stateDifference(before, elementState(picture)).isEmpty());
    QCOMPARE(canvas.scene()->undoStack()->count(), 0);
    // A later drag records its own geometries, not those of an earlier one.
    canvas.drag(body, QPointF(10, 0));
    // The grab point moves along with the picture, which is now 10 pixels further right.
    canvas.drag(body + QPointF(10, 0), QPointF(0, 10));
    QCOMPARE(canvas.scene()->undoStack()->count(), 2);
    canvas.scene()->undoStack()->undo();
    // The drags went from (20, 20) to (30, 20) to (30, 30). A second step that kept the first
    // one's starting geometry would return to (20, 20) here.
    QCOMPARE(picture->pos(), QPointF(30, 20));
    canvas.scene()->undoStack()->undo();
    QVERIFY(stateDifference(before, elementState(picture)).isEmpty());
}

void TestInteraction::doubleClickEditsRichText()
{
    CanvasView canvas;
    BaseItem *rich = place(canvas, BaseItem::RichText, QRectF(20, 20, 80, 40));
    // Set before the state is taken, so undo has to bring this text back. Setting the property
    // directly adds no undo step, as the count of 1 further down requires.
    rich->setProperty("richtext", QStringLiteral("<p>old</p>"));
    const QVariantMap before = elementState(rich);
    const QString edited = QStringLiteral("<p><b>new</b></p>");

    const QPointF body = rich->mapToScene(handlePoint(rich, QStringLiteral("body")));
    canvas.hover(body);
    QString given;
    bool orphan = false;
    // The double click does not return until the dialog is closed, so the action runs inside it.
    // The new HTML is signalled before accept(), while the dialog is still open.
    const int shown = withRichTextDialog([&] { canvas.doubleClick(body); }, [&](RichTextDialog *dialog) {
        given = dialog->savedHtml();
        orphan = !dialog->parentWidget();
        // The editor page confirms its edited HTML.
        emit dialog->richTextChanged(edited);
        dialog->accept();
    });
    // These checks stand outside the action because a failing QCOMPARE returns only from the
    // function it is written in.
    QCOMPARE(shown, 1);
    QCOMPARE(given, QStringLiteral("<p>old</p>"));
    QVERIFY(orphan);
    QCOMPARE(rich->property("richtext").toString(), edited);

    QUndoStack *stack = canvas.scene()->undoStack();
    QCOMPARE(stack->count(), 1);
    const QVariantMap after = elementState(rich);
    stack->undo();
    QString difference = stateDifference(before, elementState(rich));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    stack->redo();
    difference = stateDifference(after, elementState(rich));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestInteraction::doubleClickConfirmedUnchanged()
{
    CanvasView canvas;
    BaseItem *rich = place(canvas, BaseItem::RichText, QRectF(20, 20, 80, 40));
    // A text as the editor page writes it, at this canvas's zoom: Confirm
    // hands back the page's form of what it was given.
    LoadRichTextJS *editor = LoadRichTextJS::instance();
    // The editor page loads asynchronously and has to be ready before it is written to or read,
    // hence the wait of up to 15 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(editor->isPageLoaded(), 15000);
    // The ratio goes in before the text, so that what is read back is the page's form at the zoom
    // the dialog will work with. Otherwise Confirm could return different HTML and the edit would
    // count as a change.
    editor->setEditorRatio(canvas.scene()->paperItem()->zoomfactor());
    editor->writeEditorHtml(QStringLiteral("<p>same</p>"));
    const QString same = editor->readEditorHtml().toString();
    // The page may add attributes to the opening tag, so only the end of the paragraph is
    // compared. This also rules out an empty answer, which would make the later comparison pass
    // for nothing.
    QVERIFY(same.contains(QLatin1String(">same</p>")));
    rich->setProperty("richtext", same);
    const QPointF body = rich->mapToScene(handlePoint(rich, QStringLiteral("body")));
    canvas.hover(body);
    QString reported;
    QString title;
    const int shown = withRichTextDialog([&] { canvas.doubleClick(body); }, [&](RichTextDialog *dialog) {
        title = dialog->windowTitle();
        connect(dialog, &RichTextDialog::richTextChanged, [&](const QString &html) { reported = html; });
        auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QVERIFY(buttons);
        QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("Confirm"));
        // Clicking the real button runs the dialog's own confirm path, whereas the previous test
        // emits the signal itself.
        buttons->button(QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(shown, 1);
    QCOMPARE(title, QStringLiteral("Rich Text Editor"));
    // Confirm reports the text also when it did not change; nothing to undo.
    QCOMPARE(reported, same);
    QCOMPARE(rich->property("richtext").toString(), same);
    QCOMPARE(canvas.scene()->undoStack()->count(), 0);
}

void TestInteraction::doubleClickOtherElements()
{
    CanvasView canvas;
    BaseItem *picture = place(canvas, BaseItem::Image, QRectF(20, 20, 60, 40));
    const QPointF body = picture->mapToScene(handlePoint(picture, QStringLiteral("body")));
    canvas.hover(body);
    // No dialog is expected. The action rejects one that opens all the same, so the test then
    // fails on the count and does not hang in the modal loop.
    const int shown = withRichTextDialog([&] { canvas.doubleClick(body); },
                                         [](RichTextDialog *dialog) { dialog->reject(); });
    QCOMPARE(shown, 0);
    QVERIFY(picture->isSelected());
    QCOMPARE(canvas.scene()->undoStack()->count(), 0);
}

// QTEST_MAIN creates the QApplication that the widgets and activeModalWidget() depend on. The moc
// output is included after it because the Q_OBJECT class is defined in this source file and not in
// a header.
QTEST_MAIN(TestInteraction)
#include "tst_interaction.moc"
