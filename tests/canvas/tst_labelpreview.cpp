// The label-stock preview: where its cells and dimensions go for a layout, how
// it takes the values its dialog sends, and what each cell shape draws.

#include "canvas/labelpreview.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace {

// Stands in for the dialog: the preview connects itself to its parent's signal.
class LayoutSender : public QWidget
{
    Q_OBJECT
public:
    // The signal takes a non-const reference, so it needs a map of its own to bind to and the
    // caller's stays untouched. The call is direct within one thread, so the preview has already
    // reacted when this returns.
    void send(const QMap<QString, QVariant> &values)
    {
        QMap<QString, QVariant> changes = values;
        emit labelPropertyChanged(changes);
    }

signals:
    void labelPropertyChanged(QMap<QString, QVariant> &changes);
};

// childItems() comes in stacking order, which is insertion order for equal z values, so callers
// may compare by index. The pointers belong to the sheet and are good only until the next change
// rebuilds it.
QList<Privewitem *> cellsOf(const LabelPreview &preview)
{
    QList<Privewitem *> cells;
    for (QGraphicsItem *child : preview.sheet()->childItems()) {
        if (auto *cell = dynamic_cast<Privewitem *>(child))
            cells << cell;
    }
    return cells;
}

// The height mark's class derives from the width mark's, so a dynamic_cast alone would also accept
// the height mark when the width mark is asked for. The typeid check demands the exact class.
// Returns null when there is none.
template<typename T>
T *dimensionOf(const LabelPreview &preview)
{
    for (QGraphicsItem *child : preview.sheet()->childItems()) {
        if (auto *mark = dynamic_cast<T *>(child)) {
            if (typeid(*mark) == typeid(T))
                return mark;
        }
    }
    return nullptr;
}

// The sheet and everything on it drawn as the view draws it.
QImage render(const LabelPreview &preview, const QRectF &area)
{
    // The image is as large as the area, so one scene unit is one pixel. With an area starting at
    // (0, 0), scene coordinates can be used directly as pixel coordinates. A new QImage holds
    // arbitrary data until it is filled.
    QImage image(area.size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    preview.scene()->render(&painter, QRectF(QPointF(0, 0), area.size()), area);
    return image;
}

// Counts whatever is not pure white, including the pale greys of smoothed lines. QRect's right()
// and bottom() are the last pixels inside, hence the <= in both loops. The rectangle must lie
// within the image.
int inkedPixels(const QImage &image, const QRect &inside)
{
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += image.pixel(x, y) != qRgb(255, 255, 255);
    return count;
}

} // namespace

class TestLabelPreview : public QObject
{
    Q_OBJECT

private slots:
    void initialLayout();
    void geometry_data();
    void geometry();
    void dimensionTexts();
    void walkStopsAtUnknownKey_data();
    void walkStopsAtUnknownKey();
    void shapes_data();
    void shapes();
    void wheelDoesNotScroll();
    void largeStockShownWhole_data();
    void largeStockShownWhole();
};

void TestLabelPreview::initialLayout()
{
    // The dialog is the preview's parent and has to be declared first. The preview is then
    // destroyed first and leaves its parent; the other way round the dialog would delete a child
    // that lives on the stack.
    LayoutSender dialog;
    LabelPreview preview(&dialog);
    const QMap<QString, QVariant> expected{{"width", 40},  {"height", 30},     {"column", 1},     {"row", 1},
                                           {"columnspace", 2}, {"rowspace", 2}, {"marginleft", 0}, {"margintop", 0}};
    QCOMPARE(preview.layout(), expected);
    QCOMPARE(preview.rectShape(), 0);
    QCOMPARE(preview.scene()->backgroundBrush().color(), QColor(QStringLiteral("#f8f8f8")));
    // One column of 40 mm: the sheet gives it 1.3 times the cell's width.
    QCOMPARE(preview.sheet()->rect(), QRectF(0, 0, 104, 400));
    QCOMPARE(cellsOf(preview).size(), 1);
}

// Rows list only what differs from the initial layout. A millimetre of cell is 2 px, the sheet is
// 1.3 times the cells' total width and 400 high, and the block of cells and gaps is centred on it
// before the offsets are added.
void TestLabelPreview::geometry_data()
{
    QTest::addColumn<QVariantMap>("layout");
    QTest::addColumn<qreal>("sheetWidth");
    QTest::addColumn<QList<QPointF>>("cells"); // column by column
    QTest::addColumn<QSizeF>("cellSize");
    QTest::addColumn<QRectF>("widthMark");
    QTest::addColumn<QRectF>("heightMark");

    // Three cells of 80 px make a sheet of 240 * 1.3 = 312. With two gaps of 2 the block is 244
    // wide, so it starts at (312 - 244) / 2 = 34. The width mark sits below the last column, the
    // height mark to the right of the sheet.
    QTest::newRow("3 x 40 x 30, gap 2") << QVariantMap{{"column", 3}} << 312.0
                                        << QList<QPointF>{{34, 170}, {116, 170}, {198, 170}} << QSizeF(80, 60)
                                        << QRectF(198, 400, 80, 40) << QRectF(312, 170, 40, 60);
    // Gaps and offsets are drawn at half the cells' scale: 1 pixel per unit.
    QTest::newRow("gap 10") << QVariantMap{{"column", 2}, {"columnspace", 10}} << 208.0
                            << QList<QPointF>{{19, 170}, {109, 170}} << QSizeF(80, 60) << QRectF(109, 400, 80, 40)
                            << QRectF(208, 170, 40, 60);
    // Offsets are added after centring: 34 - 20 = 14, and the width mark moves along with its
    // column.
    QTest::newRow("negative left offset") << QVariantMap{{"column", 3}, {"marginleft", -20}} << 312.0
                                          << QList<QPointF>{{14, 170}, {96, 170}, {178, 170}} << QSizeF(80, 60)
                                          << QRectF(178, 400, 80, 40) << QRectF(312, 170, 40, 60);
    QTest::newRow("down offset") << QVariantMap{{"margintop", 15}} << 104.0 << QList<QPointF>{{12, 185}}
                                 << QSizeF(80, 60) << QRectF(12, 400, 80, 40) << QRectF(104, 185, 40, 60);
    // The block is 2 * 40 + 4 = 84 high and starts at (400 - 84) / 2 = 158. Across, (65 - 50) / 2
    // is 7.5 and the cell lands on 7, so the start is cut to a whole pixel. The height mark
    // measures the first row.
    QTest::newRow("two rows") << QVariantMap{{"row", 2}, {"rowspace", 4}, {"width", 25}, {"height", 20}} << 65.0
                              << QList<QPointF>{{7, 158}, {7, 202}} << QSizeF(50, 40) << QRectF(7, 400, 50, 40)
                              << QRectF(65, 158, 40, 40);
}

void TestLabelPreview::geometry()
{
    QFETCH(QVariantMap, layout);
    QFETCH(qreal, sheetWidth);
    QFETCH(QList<QPointF>, cells);
    QFETCH(QSizeF, cellSize);
    QFETCH(QRectF, widthMark);
    QFETCH(QRectF, heightMark);

    LayoutSender dialog;
    LabelPreview preview(&dialog);
    // The dialog sends one value at a time.
    for (auto it = layout.cbegin(); it != layout.cend(); ++it)
        dialog.send({{it.key(), it.value()}});

    QCOMPARE(preview.sheet()->rect(), QRectF(0, 0, sheetWidth, 400));
    // Fetched after the last value was sent, because every change replaces the cells.
    const QList<Privewitem *> drawn = cellsOf(preview);
    QCOMPARE(drawn.size(), cells.size());
    for (int i = 0; i < cells.size(); ++i) {
        QCOMPARE(drawn.at(i)->rect(), QRectF(cells.at(i), cellSize));
        // The bounding rectangle is the cell's rectangle itself, with no margin added for the pen.
        QCOMPARE(drawn.at(i)->boundingRect(), drawn.at(i)->rect());
    }
    auto *width = dimensionOf<Privewpaper>(preview);
    auto *height = dimensionOf<PrivewpaperRight>(preview);
    // Must come before the marks are used, since the lookup may return null.
    QVERIFY(width && height);
    QCOMPARE(width->rect(), widthMark);
    QCOMPARE(height->rect(), heightMark);
}

void TestLabelPreview::dimensionTexts()
{
    LayoutSender dialog;
    LabelPreview preview(&dialog);
    dialog.send({{"width", 62}});
    dialog.send({{"height", 7}});
    // The text shows the millimetres from the layout, not the 124 px the cell is drawn with. The
    // width also has to survive the later change of the height.
    QCOMPARE(dimensionOf<Privewpaper>(preview)->text(), QStringLiteral("62mm"));
    QCOMPARE(dimensionOf<PrivewpaperRight>(preview)->text(), QStringLiteral("7mm"));
    // Every change rebuilds: one width mark and one height mark, never more.
    int marks = 0;
    for (QGraphicsItem *child : preview.sheet()->childItems())
        marks += dynamic_cast<Privewpaper *>(child) != nullptr;
    // The cast to the base class matches the height mark too, so one of each makes 2.
    QCOMPARE(marks, 2);
}

void TestLabelPreview::walkStopsAtUnknownKey_data()
{
    QTest::addColumn<QVariantMap>("changes");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("rowspace");

    // Walked in key order: "height" < "shape" < "width".
    QTest::newRow("valid keys") << QVariantMap{{"height", 20}, {"width", 50}} << 50 << 20 << 2;
    // The height is taken before the walk meets the unknown key, so it becomes 20. The width comes
    // after it and keeps its initial 40.
    QTest::newRow("stops at the unknown key") << QVariantMap{{"height", 20}, {"shape", 1}, {"width", 50}} << 40
                                              << 20 << 2;
    QTest::newRow("unknown first key changes nothing") << QVariantMap{{"aaa", 1}, {"width", 50}} << 40 << 30 << 2;
    QTest::newRow("one valid key") << QVariantMap{{"rowspace", 9}} << 40 << 30 << 9;
}

void TestLabelPreview::walkStopsAtUnknownKey()
{
    QFETCH(QVariantMap, changes);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, rowspace);

    LayoutSender dialog;
    LabelPreview preview(&dialog);
    // Kept only to compare the address; the cell it points to is gone after the change is sent.
    Privewitem *before = cellsOf(preview).value(0);
    dialog.send(changes);
    QCOMPARE(preview.layout().value("width").toInt(), width);
    QCOMPARE(preview.layout().value("height").toInt(), height);
    QCOMPARE(preview.layout().value("rowspace").toInt(), rowspace);
    // Still the eight initial keys: an unknown key is not added to the layout.
    QCOMPARE(preview.layout().size(), 8);
    // Rebuilt in every case: the old cell is gone, a new one stands in its place.
    QVERIFY(!cellsOf(preview).contains(before));
    QCOMPARE(cellsOf(preview).value(0)->rect().size(), QSizeF(2 * width, 2 * height));
}

void TestLabelPreview::shapes_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<bool>("cornerInked");
    QTest::addColumn<bool>("edgeInked");

    // The corner pixel of the cell rectangle and the middle of its top edge.
    QTest::newRow("rectangle") << 0 << true << true;
    // A rounded outline leaves the corner of its rectangle blank but still touches the middle of
    // the top edge, which tells it apart from a plain rectangle.
    QTest::newRow("round rectangle") << 1 << false << true;
    QTest::newRow("ellipse") << 2 << false << true;
    // A shape number without a drawing is kept as it is, and the cell then stays empty.
    QTest::newRow("no such shape") << 7 << false << false;
}

void TestLabelPreview::shapes()
{
    QFETCH(int, shape);
    QFETCH(bool, cornerInked);
    QFETCH(bool, edgeInked);

    LayoutSender dialog;
    LabelPreview preview(&dialog);
    preview.setRectshape(shape);
    // The cells are looked up after the shape is set, and each carries the number it was given,
    // even one that draws nothing.
    QCOMPARE(cellsOf(preview).value(0)->cellShape(), shape);

    // 40 x 30 mm, one column: the cell is (12, 170, 80, 60) on a 104-wide sheet.
    const QImage image = render(preview, QRectF(0, 0, 160, 460));
    // Three pixels each way around the corner at (12, 170), so the outline is found even if its
    // pen falls one pixel to either side.
    QCOMPARE(inkedPixels(image, QRect(11, 169, 3, 3)) > 0, cornerInked);
    // The top edge runs from 12 to 92, so its middle at 52 lies within the pixels 50 to 53.
    QCOMPARE(inkedPixels(image, QRect(50, 169, 4, 3)) > 0, edgeInked);
    // The dimensions show whatever the cells do.
    QVERIFY(inkedPixels(image, QRect(12, 400, 81, 20)) > 0);
    QVERIFY(inkedPixels(image, QRect(104, 170, 40, 61)) > 0);
}

void TestLabelPreview::wheelDoesNotScroll()
{
    LayoutSender dialog;
    dialog.resize(200, 150);
    LabelPreview preview(&dialog);
    preview.resize(200, 150);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QScrollBar *bar = preview.verticalScrollBar();
    const int before = bar->value();
    // An angle delta of -240 is two notches of 120 towards the user. The event goes to the
    // viewport, which is where a scroll area receives its wheel events.
    QWheelEvent wheel(QPointF(50, 50), preview.viewport()->mapToGlobal(QPoint(50, 50)), QPoint(), QPoint(0, -240),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(preview.viewport(), &wheel);
    QCOMPARE(bar->value(), before);
}

void TestLabelPreview::largeStockShownWhole_data()
{
    QTest::addColumn<QVariantMap>("layout");
    QTest::addColumn<bool>("scaled");
    QTest::newRow("one 40 mm label") << QVariantMap{{"width", 40}} << false;
    QTest::newRow("three 40 mm labels") << QVariantMap{{"column", 3}} << false;
    // Five cells of 200 px need a sheet of 1000 * 1.3 = 1300 px, wider than the 900 px view. Three
    // 40 mm labels need only 312 px plus the 40 px mark.
    QTest::newRow("five 100 mm labels") << QVariantMap{{"column", 5}, {"width", 100}} << true;
    // Here the height is the limit: 300 mm is drawn 600 px tall and the view has 520.
    QTest::newRow("a 300 mm label") << QVariantMap{{"height", 300}} << true;
}

void TestLabelPreview::largeStockShownWhole()
{
    QFETCH(QVariantMap, layout);
    QFETCH(bool, scaled);

    LayoutSender dialog;
    dialog.resize(900, 520);
    // Created on the heap and left to the dialog, which deletes its children. No layout manager is
    // involved, so the size is set by hand.
    auto *preview = new LabelPreview(&dialog);
    preview->setGeometry(0, 0, 900, 520);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (auto it = layout.cbegin(); it != layout.cend(); ++it)
        dialog.send({{it.key(), it.value()}});
    // repaint() paints at once instead of queueing, so the transform is read after the view has
    // been drawn with the new layout.
    preview->viewport()->repaint();

    // Drawn at its own scale while it fits; scaled down, whole, when it does not.
    QCOMPARE(preview->transform().m11() < 1.0, scaled);
    // Both directions share one scale, otherwise the labels would look distorted.
    QCOMPARE(preview->transform().m11(), preview->transform().m22());
    // The marks lie outside the sheet, to its right and below it, so the sheet's own rectangle is
    // not enough to tell whether everything is visible.
    const QRectF all = preview->sheet()->mapRectToScene(preview->sheet()->childrenBoundingRect()
                                                        | preview->sheet()->rect());
    const QRect shown = preview->mapFromScene(all).boundingRect();
    QVERIFY2(preview->viewport()->rect().contains(shown), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
}

QTEST_MAIN(TestLabelPreview)
#include "tst_labelpreview.moc"
