// Elements of a document that is not the current one (a background tab, the
// print copy) size and draw by their own paper's zoom, whatever zoom the
// current document has.

#include <QtTest>

#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "items/barcodeitem.h"
#include "items/constants.h"
#include "items/imageitem.h"
#include "items/itemattributes.h"
#include "items/rectitem.h"
#include "items/textitem.h"
#include "items/unitconversion.h"

#include "support/paperfixture.h"

namespace {

struct Measures
{
    QSizeF size;
    QSizeF minimum;
    QSizeF textSize;
    QRectF bounds;
    double fontsize = 0;

    static Measures of(BaseItem *element)
    {
        Measures m;
        m.size = QSizeF(element->w(), element->h());
        m.minimum = element->minimumSize();
        m.textSize = element->textSize(QStringLiteral("Lot 42"));
        m.bounds = element->boundingRect();
        m.fontsize = element->property("fontsize").toDouble();
        return m;
    }
};

} // namespace

class TestBackgroundZoom : public QObject
{
    Q_OBJECT

private slots:
    void elementsKeepTheirOwnZoom();
    void panelUnitsFollowTheOwnPaper();
};

void TestBackgroundZoom::elementsKeepTheirOwnZoom()
{
    PaperFixture background(1.0);
    const double mm = UnitConversion::mmToPx(1.0);

    BarcodeItemParams barcodeRecord;
    barcodeRecord.l = 2 * mm;
    barcodeRecord.t = 2 * mm;
    barcodeRecord.w = 30 * mm;
    barcodeRecord.h = 10 * mm;
    auto *barcode = new BarcodeItem(background.paper());
    barcode->applyItemParams(barcodeRecord);

    TextItemParams textRecord;
    textRecord.t = 15 * mm;
    textRecord.w = 25 * mm;
    textRecord.h = 5 * mm;
    textRecord.text = QStringList{QStringLiteral("Net weight")};
    textRecord.fontsize = 12;
    auto *text = new TextItem(background.paper());
    text->applyItemParams(textRecord, false);

    ImageItemParams imageRecord;
    imageRecord.l = 28 * mm;
    imageRecord.t = 18 * mm;
    imageRecord.w = 10 * mm;
    imageRecord.h = 10 * mm;
    auto *image = new ImageItem(background.paper());
    image->applyItemParams(imageRecord);

    RectItemParams rectRecord;
    rectRecord.w = 40 * mm;
    rectRecord.h = 30 * mm;
    rectRecord.linewidth = 0.6;
    auto *frame = new RectItem(background.paper());
    frame->applyItemParams(rectRecord);

    const QList<BaseItem *> elements{barcode, text, image, frame};
    QList<Measures> before;
    for (BaseItem *element : elements)
        before << Measures::of(element);
    const QImage picture = background.render();

    {
        // Another document at zoom 3 becomes the current one.
        PaperFixture current(3.0);
        QCOMPARE(g_currentScene, &current.scene());
        for (int i = 0; i < elements.size(); ++i) {
            const Measures now = Measures::of(elements.at(i));
            const QByteArray which = elements.at(i)->metaObject()->className();
            QVERIFY2(now.size == before.at(i).size, which);
            QVERIFY2(now.minimum == before.at(i).minimum, which);
            QVERIFY2(now.textSize == before.at(i).textSize, which);
            QVERIFY2(now.bounds == before.at(i).bounds, which);
            QVERIFY2(now.fontsize == before.at(i).fontsize, which);
        }
        QCOMPARE(background.render(), picture);

        // A height set on the background text gives its font size by its
        // own zoom: 24 pixels at zoom 1 are 18 points, not 6.
        text->setH(24);
        QCOMPARE(text->property("fontsize").toDouble(), 18.0);
        // The barcode's smallest height is its 6-point text plus 1 mm, both
        // at its own zoom.
        barcode->setH(1);
        QCOMPARE(barcode->h(), UnitConversion::ptToPx(6) + mm);
    }
}

void TestBackgroundZoom::panelUnitsFollowTheOwnPaper()
{
    PaperFixture background(1.0);
    RectItemParams record;
    record.l = UnitConversion::mmToPx(5);
    record.w = UnitConversion::mmToPx(20);
    record.h = UnitConversion::mmToPx(10);
    auto *frame = new RectItem(background.paper());
    frame->applyItemParams(record);

    PaperFixture current(2.5);
    QCOMPARE(ItemAttributes::toPanel(frame, "l").toDouble(), 5.0);
    QCOMPARE(ItemAttributes::toPanel(frame, "w").toDouble(), 20.0);
    QCOMPARE(ItemAttributes::fromPanel(frame, "h", 10.0).toDouble(), record.h);
    // Keys without a unit pass unchanged.
    QCOMPARE(ItemAttributes::fromPanel(frame, "linewidth", 0.5).toDouble(), 0.5);

    // The panel's relay reaches a selected element in millimetres of its
    // own paper.
    frame->setSelected(true);
    frame->doubleValueChangedSlot("t", 4.0);
    QCOMPARE(frame->y(), UnitConversion::mmToPx(4.0, background.paper()));
}

QTEST_MAIN(TestBackgroundZoom)
#include "tst_backgroundzoom.moc"
