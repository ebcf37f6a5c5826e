// Rich-text and font-icon elements: set-up, the placeholder of an empty rich
// text, drawing past the lower edge, and the stretched icon picture.

#include <QtTest>

#include <QPainter>
#include <QTranslator>

#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "items/fonticonitem.h"
#include "items/richtextitem.h"
#include "support/paperfixture.h"

using Names = QList<QByteArray>;

namespace {
// The records place an element at this spot and the pixel checks add it back to their sample
// points, so both sides must use the same numbers.
constexpr int Left = 20, Top = 20;

// attributeNames() gives plain char pointers, and comparing those would compare addresses. Copies
// in QByteArray let QCOMPARE compare the characters, in order.
Names names(const QList<const char *> &list)
{
    Names result;
    for (const char *name : list)
        result << QByteArray(name);
    return result;
}

// The element is built on the fixture's paper, so use the returned pointer only while the fixture
// is alive. Empty html is passed on as it is, which is how the placeholder tests get an element
// without text.
RichTextItem *createRichText(PaperFixture &fixture, const QString &html, double w, double h)
{
    RichTextItemParams record;
    record.l = Left;
    record.t = Top;
    record.w = w;
    record.h = h;
    record.richtext = html;
    auto *item = new RichTextItem(fixture.paper());
    item->applyItemParams(record);
    return item;
}

// The picture goes in as Base64 text and is not checked here, so the unreadable-icon rows can send
// broken data the same way.
FontIconItem *createFontIcon(PaperFixture &fixture, const QByteArray &base64, double w, double h)
{
    FontIconItemParams record;
    record.l = Left;
    record.t = Top;
    record.w = w;
    record.h = h;
    record.fonticon = base64;
    auto *item = new FontIconItem(fixture.paper());
    item->applyItemParams(record);
    return item;
}

// Ink in a rectangle of the picture: the sum of the pixels' darkness.
double inkIn(const QImage &image, const QRect &area)
{
    double ink = 0;
    // Clipping keeps the loops on real pixels. An area outside the picture leaves an empty
    // rectangle whose bottom lies above its top, so the sum stays 0.
    const QRect clipped = area & image.rect();
    // QRect counts bottom() and right() as the last pixels inside, hence the <= in both loops.
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            ink += darkness(image, x, y);
    return ink;
}

// An 8 x 8 PNG, blue on the left half and red on the right, as Base64 text.
QByteArray twoColourIcon()
{
    QImage icon(8, 8, QImage::Format_RGB32);
    // The whole icon turns red first, then blue covers columns 0 to 3, so the colours meet between
    // columns 3 and 4.
    icon.fill(Qt::red);
    QPainter painter(&icon);
    painter.fillRect(0, 0, 4, 8, Qt::blue);
    // The painter has to finish before the image is read for encoding.
    painter.end();
    return pngBase64(icon);
}
}

// Each test builds its own PaperFixture, so no element shows up in another test's picture. Qt Test
// runs a slot once for each row of the slot with the same name plus _data.
class TestRichText : public QObject
{
    Q_OBJECT
private slots:
    void setUpFromRecord();
    void placeholderFollowsZoom_data();
    void placeholderFollowsZoom();
    void placeholderIsTranslated();
    void richtextSignalsOnlyChanges();
    void editedHtmlArrives();
    void emptyElementShowsPlaceholder();
    void tallHtmlRunsPastLowerEdge();
    void iconIsStretched();
    void unreadableIconDrawsNothing_data();
    void unreadableIconDrawsNothing();
};

void TestRichText::setUpFromRecord()
{
    PaperFixture fixture;
    RichTextItemParams richRecord;
    richRecord.l = 12;
    richRecord.t = 8;
    richRecord.w = 70;
    richRecord.h = 40;
    richRecord.lock = true;
    // A corner other than the top left shows that the record's choice reaches the transform
    // origin, which is compared with that corner of itemRect() below.
    richRecord.rotateposition = BaseItem::BottomRight;
    richRecord.zvalue = 2;
    richRecord.rotate = 90;
    richRecord.richtext = QStringLiteral("<b>Hello</b>");
    auto *rich = new RichTextItem(fixture.paper());
    rich->applyItemParams(richRecord);
    QCOMPARE(rich->itemtype(), int(BaseItem::RichText));
    QCOMPARE(rich->pos(), QPointF(12, 8));
    QCOMPARE(rich->h(), 40.0);
    QVERIFY(rich->lock());
    QCOMPARE(rich->zValue(), 2.0);
    QCOMPARE(rich->rotation(), 90.0);
    QCOMPARE(rich->transformOriginPoint(), rich->itemRect().bottomRight());
    QCOMPARE(rich->richtext(), richRecord.richtext);
    // The order counts as well as the names: the shared attributes come first and the element's
    // own one stands last.
    QCOMPARE(names(rich->attributeNames()),
             (Names{"itemtype", "l", "t", "w", "h", "lock", "rotateposition", "zvalue", "rotate", "richtext"}));
    QCOMPARE(rich->minimumSize(), fixture.paperRect().size() / 20);

    FontIconItem *icon = createFontIcon(fixture, twoColourIcon(), 30, 30);
    QCOMPARE(icon->itemtype(), int(BaseItem::FontIcon));
    QCOMPARE(icon->fonticon(), twoColourIcon());
    QCOMPARE(names(icon->attributeNames()),
             (Names{"itemtype", "l", "t", "w", "h", "lock", "rotateposition", "zvalue", "rotate", "fonticon"}));
    QCOMPARE(icon->minimumSize(), fixture.paperRect().size() / 20);
}

// The expected size is 8 pixels times the zoom: 2.5 gives 20 and 3 gives 24. At 0.9 the product is
// 7.2 and the whole number 7 is expected.
void TestRichText::placeholderFollowsZoom_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("pixels");
    QTest::newRow("zoom 1") << 1.0 << 8;
    QTest::newRow("zoom 2.5") << 2.5 << 20;
    QTest::newRow("zoom 3") << 3.0 << 24;
    QTest::newRow("zoom 0.9") << 0.9 << 7;
}

void TestRichText::placeholderFollowsZoom()
{
    QFETCH(double, zoom);
    QFETCH(int, pixels);
    PaperFixture fixture(zoom);
    RichTextItem *item = createRichText(fixture, QString(), 150, 80);
    const QString html = item->displayedHtml();
    // The size has to appear exactly three times in the displayed HTML, so a change to the
    // placeholder's markup that adds or drops a sized part fails here.
    QCOMPARE(html.count(QStringLiteral("font-size: %1px;").arg(pixels)), 3);
    QVERIFY(html.contains(QLatin1String("Double Click Input")));
    // The placeholder is only shown, never stored or saved.
    QVERIFY(item->richtext().isEmpty());
    // Reading through Qt's property system must give the same empty text as the getter.
    QVERIFY(item->property("richtext").toString().isEmpty());
}

void TestRichText::placeholderIsTranslated()
{
    QTranslator translator;
    // Without this check a missing translation file would only show up later, as a puzzling
    // mismatch in the text.
    QVERIFY(translator.load(QStringLiteral(DESIGNER_BIN_DIR "/zh_cn.qm")));
    // The translator goes in before the element exists, so whichever moment the placeholder is
    // looked up, it is found in Chinese.
    QCoreApplication::installTranslator(&translator);
    PaperFixture fixture;
    const QString html = createRichText(fixture, QString(), 150, 80)->displayedHtml();
    // A failing check returns from the test at once. The HTML is already copied, so the translator
    // can come out before the checks run.
    QCoreApplication::removeTranslator(&translator);
    QVERIFY2(html.contains(QStringLiteral("双击输入")), qPrintable(html));
    QCOMPARE(html.count(QStringLiteral("font-size: 8px;")), 3);
}

void TestRichText::richtextSignalsOnlyChanges()
{
    PaperFixture fixture;
    RichTextItem *item = createRichText(fixture, QStringLiteral("<p>a</p>"), 100, 40);
    QSignalSpy spy(item, &RichTextItem::richtextChanged);
    // Setting the text it already has must stay silent; the next call, with new text, must signal
    // once and carry that text.
    item->setRichtext(QStringLiteral("<p>a</p>"));
    QCOMPARE(spy.count(), 0);
    item->setRichtext(QStringLiteral("<p>b</p>"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("<p>b</p>"));
}

void TestRichText::editedHtmlArrives()
{
    PaperFixture fixture;
    RichTextItem *item = createRichText(fixture, QString(), 100, 40);
    QSignalSpy spy(item, &RichTextItem::richtextChanged);
    // The slot is called by name, so renaming it breaks this test at run time, not at compile
    // time: invokeMethod returns false if it finds no match. In the same thread the call is
    // direct, so the result can be checked on the next line.
    QVERIFY(QMetaObject::invokeMethod(item, "richTextChangedSlot",
                                      Q_ARG(QString, QStringLiteral("<i>edited</i>"))));
    QCOMPARE(item->richtext(), QStringLiteral("<i>edited</i>"));
    QCOMPARE(spy.count(), 1);
}

void TestRichText::emptyElementShowsPlaceholder()
{
    PaperFixture fixture;
    createRichText(fixture, QString(), 140, 90);
    const QImage image = fixture.render();
    // The limit is a sum of darkness, about what twenty fully black pixels give, so a few faint
    // specks do not pass for text.
    QVERIFY(inkIn(image, QRect(Left, Top, 140, 90)) > 20);
}

void TestRichText::tallHtmlRunsPastLowerEdge()
{
    PaperFixture fixture;
    QString html;
    for (int i = 0; i < 8; ++i)
        html += QStringLiteral("<p style=\"font-size: 12px;\">Line %1 of the text</p>").arg(i);
    // Eight paragraphs of 12 pixel text need at least 96 pixels, far more than this height, so
    // most lines must fall below the element.
    const int height = 20;
    createRichText(fixture, html, 120, height);
    const QImage image = fixture.render();
    // Well below the element and its selection margin, still inside the label.
    const QRect below(Left, Top + height + 15, 120, image.height() - (Top + height + 15));
    // The area starts at 20 + 20 + 15 = 55 and reaches to the lower end of the picture.
    QVERIFY(inkIn(image, below) > 20);
}

void TestRichText::iconIsStretched()
{
    PaperFixture fixture;
    const int w = 80, h = 20;
    createFontIcon(fixture, twoColourIcon(), w, h);
    const QImage image = fixture.render();
    // The picture fills the whole non-square rectangle: its halves are 40
    // pixels wide and the full 20 pixels high. The samples keep clear of the
    // seam, where smooth scaling blends the two colours.
    const QList<QPoint> blue{{3, 2}, {20, 10}, {32, 17}};
    // Eight icon columns become 80 pixels, so the seam falls at x = 40. The nearest samples, at 32
    // and 48, stay 8 pixels away from it.
    const QList<QPoint> red{{48, 2}, {60, 10}, {w - 3, h - 3}};
    for (const QPoint &p : blue)
        QCOMPARE(image.pixelColor(Left + p.x(), Top + p.y()), QColor(Qt::blue));
    for (const QPoint &p : red)
        QCOMPARE(image.pixelColor(Left + p.x(), Top + p.y()), QColor(Qt::red));
    // Three pixels past the right and the lower edge the label must still be white: the picture
    // fills the element but does not spill over.
    QCOMPARE(image.pixelColor(Left + w + 3, Top + 10), QColor(Qt::white));
    QCOMPARE(image.pixelColor(Left + 20, Top + h + 3), QColor(Qt::white));
}

// The rows fail at different stages: no data, text that is not Base64, and Base64 that decodes to
// something other than a picture. In the last row 40 characters decode to 30 bytes, less than the
// 33 that a PNG's signature and header chunk take.
void TestRichText::unreadableIconDrawsNothing_data()
{
    QTest::addColumn<QByteArray>("fonticon");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not base64") << QByteArray("%%% not base64 at all! %%%");
    QTest::newRow("base64 of text") << QByteArray("plain words, no picture").toBase64();
    QTest::newRow("cut-off picture") << twoColourIcon().left(40);
}

void TestRichText::unreadableIconDrawsNothing()
{
    QFETCH(QByteArray, fonticon);
    PaperFixture fixture;
    createFontIcon(fixture, fonticon, 60, 40);
    const QImage image = fixture.render();
    // The whole label is summed, not just the element, so a frame or a substitute picture anywhere
    // would fail the test.
    QCOMPARE(inkIn(image, QRect(0, 0, image.width(), image.height())), 0.0);
}

// QTEST_MAIN also creates the application object that painting needs. The moc include after it is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestRichText)
#include "tst_richtext.moc"
