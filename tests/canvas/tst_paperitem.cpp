/*
 * Checks the label paper in two ways: alone, for its defaults, properties and change signals, and
 * inside a document scene, for its place, shapes and pictures. The scenes come from
 * makeDocumentScene, which takes a size in millimetres, a zoom and optionally a shape and a
 * rotation; addElement then puts elements on them at positions counted from the paper's corner.
 * The expected numbers hang together: an inch is 102 scene units at zoom 1, the full picture has
 * seven pixels per unit, and the thumbnail a tenth of that.
 */
#include <QScopedPointer>
#include <QSignalSpy>
#include <QtTest>

#include "../items/support/testelement.h"

namespace {
// The grey of the scene around the paper, which also shows where a shape leaves a corner free.
const QColor kBackground(0xd8, 0xd8, 0xd8);
const QColor kWhite(255, 255, 255);

// Looks for an exact match, so a blended edge pixel does not count. An image without pixels gives
// false.
bool hasColour(const QImage &image, const QColor &colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

// Bad input yields a null image, which then fails the size comparison in the calling test.
QImage decodePreview(const QString &base64)
{
    QImage image;
    image.loadFromData(QByteArray::fromBase64(base64.toLatin1()), "PNG");
    return image;
}
}

class TestPaperItem : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void construction();
    void setPaperProperties();
    void settersSignalOnlyOnChange_data();
    void settersSignalOnlyOnChange();
    void boundingRect_data();
    void boundingRect();
    void shapes_data();
    void shapes();
    void renderSize_data();
    void renderSize();
    void renderDeselectsAndShowsBackground();
    void renderHalvesWithZoom();
    void preview_data();
    void preview();
    void previewOfLabelTooLargeForFullPicture();
    void zoomChangeKeepsSceneIndexCurrent();
};

void TestPaperItem::cleanup()
{
    // Qt Test calls this after every test and every data row. The scenes are deleted when a test
    // ends, so the global must not go on pointing at one of them.
    g_currentScene = nullptr;
}

// Fixes the defaults that other tests build on: a value given to a setter there has to differ from
// the one here to cause a signal.
void TestPaperItem::construction()
{
    PaperItem paper;
    QCOMPARE(paper.w(), 0.0);
    QCOMPARE(paper.h(), 0.0);
    QCOMPARE(paper.colcount(), 1);
    QCOMPARE(paper.colspacing(), 2);
    QCOMPARE(paper.horoffset(), 0);
    QCOMPARE(paper.veroffset(), 0);
    QCOMPARE(paper.moreselect(), false);
    // Index 1 is the round rectangle, as the rows of shapes_data show.
    QCOMPARE(paper.shapeindex(), 1);
    QCOMPARE(paper.rotate(), 0);
    QCOMPARE(paper.zoomfactor(), 1.0);
    QCOMPARE(paper.boundingRect(), QRectF(0, 0, 0, 0));
    // A new paper lists no attributes although its properties have defaults; names appear once
    // values are set.
    QVERIFY(paper.attributeNames().isEmpty());
    // Without a scene there is nothing to render from.
    QVERIFY(paper.renderToImage().isNull());
}

void TestPaperItem::setPaperProperties()
{
    PaperItem paper;
    // Each value differs from its default, so all ten signals must come.
    PaperParams params;
    params.w = 50;
    params.h = 20;
    params.colcount = 3;
    params.colspacing = 4;
    params.horoffset = 5;
    params.veroffset = 6;
    params.moreselect = true;
    params.shapeindex = 2;
    params.rotate = 90;
    params.zoomfactor = 1.5;

    QStringList changed;
    // The signals carry different argument types, so the helper takes them as auto. The connected
    // lambda ignores the argument and notes the name.
    const auto record = [&](auto signal, const char *name) {
        connect(&paper, signal, &paper, [&changed, name] { changed << QString::fromLatin1(name); });
    };
    record(&PaperItem::wChanged, "w");
    record(&PaperItem::hChanged, "h");
    record(&PaperItem::colcountChanged, "colcount");
    record(&PaperItem::colspacingChanged, "colspacing");
    record(&PaperItem::horoffsetChanged, "horoffset");
    record(&PaperItem::veroffsetChanged, "veroffset");
    record(&PaperItem::moreselectChanged, "moreselect");
    record(&PaperItem::shapeindexChanged, "shapeindex");
    record(&PaperItem::rotateChanged, "rotate");
    record(&PaperItem::zoomfactorChanged, "zoomfactor");
    paper.setPaperProperties(params);
    // The order is part of the check: the properties must be set in this sequence.
    QCOMPARE(changed.join(","), QStringLiteral("w,h,colcount,colspacing,horoffset,veroffset,"
                                               "moreselect,shapeindex,rotate,zoomfactor"));
    QStringList attributes;
    for (const char *name : paper.attributeNames())
        attributes << QString::fromLatin1(name);
    // The attribute list must hold the same names in the same order as the signals, each once.
    QCOMPARE(attributes.join(","), changed.join(","));
    QCOMPARE(paper.w(), 50.0);
    QCOMPARE(paper.h(), 20.0);
    QCOMPARE(paper.colcount(), 3);
    QCOMPARE(paper.colspacing(), 4);
    QCOMPARE(paper.horoffset(), 5);
    QCOMPARE(paper.veroffset(), 6);
    QCOMPARE(paper.moreselect(), true);
    QCOMPARE(paper.shapeindex(), 2);
    QCOMPARE(paper.rotate(), 90);
    QCOMPARE(paper.zoomfactor(), 1.5);
}

// No value equals the default, which is why shapeindex uses 0 and not 1.
void TestPaperItem::settersSignalOnlyOnChange_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("w") << QByteArray("w") << QVariant(12.5);
    QTest::newRow("h") << QByteArray("h") << QVariant(7.0);
    QTest::newRow("colcount") << QByteArray("colcount") << QVariant(2);
    QTest::newRow("colspacing") << QByteArray("colspacing") << QVariant(3);
    QTest::newRow("horoffset") << QByteArray("horoffset") << QVariant(-1);
    QTest::newRow("veroffset") << QByteArray("veroffset") << QVariant(9);
    QTest::newRow("moreselect") << QByteArray("moreselect") << QVariant(true);
    QTest::newRow("shapeindex") << QByteArray("shapeindex") << QVariant(0);
    QTest::newRow("rotate") << QByteArray("rotate") << QVariant(90);
    QTest::newRow("zoomfactor") << QByteArray("zoomfactor") << QVariant(2.5);
}

void TestPaperItem::settersSignalOnlyOnChange()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariant, value);
    PaperItem paper;
    // The signal is looked up from the property itself, so the test also proves that each property
    // names a notify signal.
    const QMetaProperty property = paper.metaObject()->property(paper.metaObject()->indexOfProperty(name));
    // The leading 2 is what the SIGNAL macro puts before a signature, and the spy needs it when
    // given a string.
    QSignalSpy spy(&paper, QByteArray("2" + property.notifySignal().methodSignature()).constData());
    QVERIFY(spy.isValid());
    QVERIFY(paper.setProperty(name, value));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first(), value);
    // The same value a second time must not be reported, so the count stays at 1.
    paper.setProperty(name, value);
    QCOMPARE(spy.count(), 1);
}

void TestPaperItem::boundingRect_data()
{
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QRectF>("expected");
    // 25.4 mm is one inch, or 102 units. The centre is at 969 + 51 = 1020, ten times the paper's
    // size at zoom 1.
    QTest::newRow("one inch square") << 25.4 << 25.4 << 1.0 << QRectF(969, 969, 102, 102);
    // The size doubles while the centre stays: 918 + 102 = 1020.
    QTest::newRow("zoomed in") << 25.4 << 25.4 << 2.0 << QRectF(918, 918, 204, 204);
    // Two inches at half zoom are 204 * 0.5 = 102 units wide. The centre still follows the size at
    // zoom 1: 1989 + 51 = 2040 across and 994.5 + 25.5 = 1020 down.
    QTest::newRow("zoomed out") << 50.8 << 25.4 << 0.5 << QRectF(1989, 994.5, 102, 51);
}

void TestPaperItem::boundingRect()
{
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(double, zoom);
    QFETCH(QRectF, expected);
    QScopedPointer<GraphicsScene> scene(makeDocumentScene(w, h, zoom));
    QCOMPARE(scene->paperItem()->boundingRect(), expected);
    // The paper keeps the centre of the scene at any zoom.
    QCOMPARE(scene->paperItem()->boundingRect().center(), scene->sceneRect().center());
}

void TestPaperItem::shapes_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QColor>("corner");
    QTest::addColumn<QColor>("edgeMiddle");
    QTest::addColumn<QColor>("centre");
    QTest::newRow("rectangle") << 0 << kWhite << kWhite << kWhite;
    QTest::newRow("round rectangle") << 1 << kBackground << kWhite << kWhite;
    QTest::newRow("ellipse") << 2 << kBackground << kWhite << kWhite;
    // An index beyond the three shapes paints no paper at all, so the grey shows at every sampled
    // point.
    QTest::newRow("no shape") << 3 << kBackground << kBackground << kBackground;
}

void TestPaperItem::shapes()
{
    QFETCH(int, shape);
    QFETCH(QColor, corner);
    QFETCH(QColor, edgeMiddle);
    QFETCH(QColor, centre);
    QScopedPointer<GraphicsScene> scene(makeDocumentScene(25.4, 25.4, 1.0, shape));
    // An element still draws on a paper without a shape.
    TestElement *element = addElement(scene.data(), BaseItem::Rectangle, QRectF(80, 80, 10, 10));
    element->fill = Qt::green;

    // The image is as large as the paper and the source rectangle is the paper's own, so one pixel
    // stands for one scene unit.
    QImage image(102, 102, QImage::Format_RGB32);
    QPainter painter(&image);
    scene->render(&painter, QRectF(image.rect()), QRectF(969, 969, 102, 102));
    // Ends the drawing before the pixels are read.
    painter.end();
    QCOMPARE(image.pixelColor(0, 0), corner);
    QCOMPARE(image.pixelColor(101, 101), corner);
    QCOMPARE(image.pixelColor(1, 51), edgeMiddle);
    QCOMPARE(image.pixelColor(51, 51), centre);
    // The element covers 80 to 90 both ways, so this is its middle, clear of the other sampled
    // points.
    QCOMPARE(image.pixelColor(85, 85), QColor(Qt::green));
}

void TestPaperItem::renderSize_data()
{
    QTest::addColumn<int>("rotate");
    QTest::addColumn<QSize>("size");
    // 40 mm are 40 / 25.4 * 102 = 160.6 units, and seven pixels for each give 1124; 30 mm give 843
    // the same way.
    QTest::newRow("upright") << 0 << QSize(1124, 843);
    // A quarter turn swaps width and height, while the half turn below leaves them as they were.
    QTest::newRow("turned") << 90 << QSize(843, 1124);
    QTest::newRow("upside down") << 180 << QSize(1124, 843);
}

void TestPaperItem::renderSize()
{
    QFETCH(int, rotate);
    QFETCH(QSize, size);
    QScopedPointer<GraphicsScene> scene(makeDocumentScene(40, 30, 1.0, PaperItem::RoundRectangle, rotate));
    const QImage image = scene->paperItem()->renderToImage();
    QCOMPARE(image.size(), size);
    QCOMPARE(image.format(), QImage::Format_RGB32);
}

void TestPaperItem::renderDeselectsAndShowsBackground()
{
    QScopedPointer<GraphicsScene> scene(makeDocumentScene(40, 30, 1.0, PaperItem::RoundRectangle));
    TestElement *a = addElement(scene.data(), BaseItem::Rectangle, QRectF(10, 10, 40, 20));
    TestElement *b = addElement(scene.data(), BaseItem::Rectangle, QRectF(60, 50, 40, 20));
    a->setSelected(true);
    b->setSelected(true);
    const QImage image = scene->paperItem()->renderToImage();
    // Rendering clears the selection in the scene itself, not just in the picture, so a caller
    // that wants it back must remember it.
    QVERIFY(scene->selectedItems().isEmpty());
    QVERIFY(!hasColour(image, QColor(0, 0, 255)));
    // The round corners show the document's grey, not the fill black.
    QCOMPARE(image.pixelColor(0, 0), kBackground);
    // The middle, about 80 by 60 in paper units, lies inside b. It is given no fill here, so the
    // white paper is expected there.
    QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), kWhite);
}

void TestPaperItem::renderHalvesWithZoom()
{
    QScopedPointer<GraphicsScene> scene(makeDocumentScene(40, 30, 1.0));
    const QSize full = scene->paperItem()->renderToImage().size();
    scene->paperItem()->setZoomfactor(0.5);
    const QSize half = scene->paperItem()->renderToImage().size();
    // One pixel of play is left for rounding: 843 / 2 gives 421 in whole numbers, while the
    // picture is rounded from its own size.
    QVERIFY(qAbs(half.width() - full.width() / 2) <= 1);
    QVERIFY(qAbs(half.height() - full.height() / 2) <= 1);
}

void TestPaperItem::preview_data()
{
    QTest::addColumn<int>("rotate");
    QTest::addColumn<QSize>("size");
    // A tenth of the full picture: 1124 becomes 112 and 843 becomes 84.
    QTest::newRow("upright") << 0 << QSize(112, 84);
    QTest::newRow("turned") << 90 << QSize(84, 112);
}

void TestPaperItem::preview()
{
    QFETCH(int, rotate);
    QFETCH(QSize, size);
    QScopedPointer<GraphicsScene> scene(makeDocumentScene(40, 30, 1.0, PaperItem::Rectangle, rotate));
    // The paper is about 160 by 120 units, so the element fills its middle half and covers the
    // centre at either rotation while the corners stay white.
    TestElement *element = addElement(scene.data(), BaseItem::Rectangle, QRectF(40, 30, 80, 60));
    element->fill = Qt::green;
    element->setSelected(true);
    const QImage preview = decodePreview(scene->paperItem()->previewImageBase64());
    QCOMPARE(preview.size(), size);
    QVERIFY(scene->selectedItems().isEmpty());
    // The thumbnail shows the label: paper white at a corner, the element in the middle.
    QCOMPARE(preview.pixelColor(2, 2), kWhite);
    QCOMPARE(preview.pixelColor(size.width() / 2, size.height() / 2), QColor(Qt::green));
}

void TestPaperItem::previewOfLabelTooLargeForFullPicture()
{
    // At zoom 25 the full picture would be 28110 x 21082 pixels, more than a
    // QImage can hold; the thumbnail is drawn at its own size all the same.
    QScopedPointer<GraphicsScene> scene(makeDocumentScene(40, 30, 25.0));
    // The element is sized from the zoomed paper, a quarter in from each side, so it covers the
    // centre at this zoom too.
    const QRectF paper = scene->paperItem()->boundingRect();
    TestElement *element = addElement(scene.data(), BaseItem::Rectangle,
                                      QRectF(paper.width() / 4, paper.height() / 4, paper.width() / 2, paper.height() / 2));
    element->fill = Qt::green;
    const QImage preview = decodePreview(scene->paperItem()->previewImageBase64());
    // A tenth of the full size. The full picture at four bytes a pixel would need about 2.37
    // thousand million bytes, more than a signed 32-bit number can count.
    QCOMPARE(preview.size(), QSize(2811, 2108));
    QCOMPARE(preview.pixelColor(2, 2), kWhite);
    QCOMPARE(preview.pixelColor(preview.width() / 2, preview.height() / 2), QColor(Qt::green));
}

void TestPaperItem::zoomChangeKeepsSceneIndexCurrent()
{
    QScopedPointer<GraphicsScene> scene(makeDocumentScene(25.4, 25.4, 1.0));
    TestElement *element = addElement(scene.data(), BaseItem::Rectangle, QRectF(10, 10, 20, 20));
    // Ask the index once so it is built for the old geometry.
    QVERIFY(scene->items(QPointF(969 + 15, 969 + 15)).contains(element));
    scene->paperItem()->setZoomfactor(3.0);
    // The paper's corner moved to 867: the element is found where it now lies.
    const QPointF now = element->mapToScene(element->itemRect().center());
    // At zoom 3 the paper is 306 units wide, so its corner is at 1020 - 153 = 867. The element's
    // offset of 10 and its half width of 10 are not multiplied by the zoom here.
    QCOMPARE(now, QPointF(867 + 10 + 10, 867 + 10 + 10));
    // The element used to cover 979 to 999, so an index still holding the old geometry would not
    // find it at 887.
    QVERIFY(scene->items(now).contains(element));
}

QTEST_MAIN(TestPaperItem)
#include "tst_paperitem.moc"
