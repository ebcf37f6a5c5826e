// Texts on paper as on the canvas: a label's text-bearing elements bound to a
// data column, printed record by record, must put their ink where the canvas
// shows it for the same record, drawn at the print resolution.

#include "canvas/paperitem.h"
#include "items/baseitem.h"
#include "items/constants.h"
#include "printing/datamanager.h"
#include "printing/printrender.h"
#include "printing/printscene.h"
#include "printing/printtarget.h"
#include "support/printlabel.h"

#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// At this resolution a 50 mm label is about 400 pixels wide, and the three pixels of tolerance are
// a little under 0.4 mm.
constexpr int kDpi = 203;
// Antialiased edges at two resolutions round to neighbouring pixels.
constexpr int kTolerancePx = 3;

// A data manager holding the table the canvas shows, on record 1.
class CanvasData : public DataManager
{
public:
    // Replaces the table with a single column named 1 and goes back to the first record. The count
    // is one more than the number of values, so two values give 3.
    void load(const QStringList &values)
    {
        m_tableData = {{QStringLiteral("1"), values}};
        m_colunm_name = m_tableData.keys();
        m_recordCount = values.size() + 1;
        m_currentRecord = 1;
    }
};

// Keeps every printed page.
class KeptPages : public PrintTarget
{
public:
    // Appends a deep copy of each page, so a kept picture stays as it is whatever the target does
    // with its own afterwards. The list belongs to the caller and must outlive this object.
    explicit KeptPages(QList<QImage> *into)
        : m_images(kDpi, [into](const QImage &page) { into->append(page.copy()); })
    {
    }
    bool open() override { return true; }
    int resolution() const override { return kDpi; }
    QPaintDevice *beginJob(const QSizeF &pageMm) override { return m_images.beginJob(pageMm); }
    bool endJob() override { return m_images.endJob(); }

private:
    ImagePrintTarget m_images;
};

// The smallest rectangle holding every pixel darker than mid grey.
QRect inkBounds(const QImage &picture)
{
    // One byte per pixel, so that line[x] below is the grey level of column x.
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    // The bounds start inside out, left and top past the far edge and right and bottom at -1, so
    // the first dark pixel sets all four.
    int left = grey.width(), top = grey.height(), right = -1, bottom = -1;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            if (line[x] >= 128)
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    // Without a dark pixel right is still -1 and the result is a null rectangle, for which
    // isEmpty() holds. Otherwise both corners count as inside: a single pixel gives 1x1.
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QString rectText(const QRect &r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Compares the four edges one by one, so ink that has the right size but lies four pixels off
// fails. Two null rectangles count as near, which blankCellPrintsNothing relies on for its empty
// label.
bool near(const QRect &a, const QRect &b)
{
    return std::abs(a.left() - b.left()) <= kTolerancePx && std::abs(a.right() - b.right()) <= kTolerancePx
           && std::abs(a.top() - b.top()) <= kTolerancePx && std::abs(a.bottom() - b.bottom()) <= kTolerancePx;
}

} // namespace

// The canvas and the printer get the same records by separate ways, and the ink of both is
// compared. m_data feeds the canvas through g_dataManager, and printed pages collect in m_pages,
// which must be cleared before each run because targets only append to it.
class TestPrintedText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void inkWhereTheCanvasShowsIt_data();
    void inkWhereTheCanvasShowsIt();
    void blankCellPrintsNothing();

private:
    // The pages of one label a page printed for the records.
    // canvasRecord: the record the canvas shows when printing starts.
    QList<QImage> printRecords(const QString &element, const QStringList &records, int canvasRecord = 1);

    QTemporaryDir m_dir;
    QList<QImage> m_pages;
    // Owned here; g_dataManager only borrows it between initTestCase and cleanupTestCase.
    CanvasData *m_data = nullptr;
};

// The factory ignores the printer name and hands out targets that write into m_pages, so no
// printer is needed. The prompt set at the end would show up as ink if it were printed for a blank
// cell.
void TestPrintedText::initTestCase()
{
    QVERIFY(m_dir.isValid());
    PrintRender::instance()->setTargetFactory(
        [this](const QString &) { return std::make_unique<KeptPages>(&m_pages); });
    m_data = new CanvasData;
    g_dataManager = m_data;
    // The prompt the program shows in an empty text.
    g_defaultText = QStringLiteral("Please Input Content");
}

void TestPrintedText::cleanupTestCase()
{
    // The global is cleared first, so it never points at a deleted object.
    g_dataManager = nullptr;
    delete m_data;
}

// The compared column says how many records are checked: two for texts from the data column, one
// for the serial, date and time rows. Both records are printed in either case.
void TestPrintedText::inkWhereTheCanvasShowsIt_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("compared");
    // Whether the element is made larger on the canvas before printing.
    QTest::addColumn<bool>("grown");

    // A bold 12 pt text; %1 alignment, %2 angle, %3 the text the label holds,
    // %4 the data source, %5 the remaining attributes.
    const QString text = QStringLiteral(
        "<drawobj itemtype=\"5\" l=\"2\" t=\"1.5\" w=\"30\" h=\"6\" zvalue=\"1\" currentdata=\"1\""
        " datasource=\"%4\" alignment=\"%1\" rotate=\"%2\" rotateposition=\"0\" fontletterspacing=\"0\""
        " linespacing=\"1\" fontfamily=\"DejaVu Sans\" fontsize=\"12\" fontbold=\"true\" fontitalic=\"false\""
        " fontunderline=\"false\" fontstrikeout=\"false\" lock=\"false\" addorsub=\"0\" repeat=\"1\""
        " interval=\"1\" memory=\"false\" dateformat=\"0\" timeformat=\"0\"%5>"
        "<textlist><text value=\"%3\"/></textlist></drawobj>");
    // Each arg call fills the lowest marker still left, so the order of the calls is the order of
    // the numbers, and a shown text must not contain a marker itself. A row that passes its own
    // attributes replaces the default, so the mirrored rows carry no blackground attribute.
    const auto textRow = [&](int alignment, int angle, const QString &shown, int source = 1,
                             const QString &more = QStringLiteral(" blackground=\"false\"")) {
        return text.arg(alignment).arg(angle).arg(shown).arg(source).arg(more);
    };
    // A Code 128 with its text below; %1 angle.
    const QString code = QStringLiteral(
        "<drawobj itemtype=\"7\" l=\"3\" t=\"9\" w=\"40\" h=\"14\" zvalue=\"2\" currentdata=\"1\""
        " datasource=\"1\" barcodetype=\"CODE_128\" textposition=\"0\" alignment=\"1\" rotate=\"%1\""
        " rotateposition=\"0\" fontfamily=\"DejaVu Sans\" fontsize=\"8\" fontbold=\"false\""
        " fontitalic=\"false\" fontunderline=\"false\" fontstrikeout=\"false\" lock=\"false\" addorsub=\"0\""
        " repeat=\"1\" interval=\"1\" memory=\"false\"><textlist><text value=\"Item 1\"/></textlist></drawobj>");

    // Each case runs at two canvas zooms. The printed label must not depend on how large the
    // canvas was showing it.
    for (double zoom : {1.0, 3.5}) {
        const QByteArray z = "zoom " + QByteArray::number(zoom) + ", ";
        QTest::newRow(z + "left") << zoom << textRow(0, 0, "Item 1") << 2 << false;
        QTest::newRow(z + "centre") << zoom << textRow(1, 0, "Item 1") << 2 << false;
        QTest::newRow(z + "right") << zoom << textRow(2, 0, "Item 1") << 2 << false;
        // The label holds x while record 1 holds Item 1, so the canvas and the print both have to
        // replace a much narrower text.
        QTest::newRow(z + "one-letter text stretched") << zoom << textRow(0, 0, "x") << 2 << false;
        QTest::newRow(z + "turned 90") << zoom << textRow(0, 90, "Item 1") << 2 << false;
        QTest::newRow(z + "turned 180") << zoom << textRow(1, 180, "Item 1") << 2 << false;
        QTest::newRow(z + "turned 270") << zoom << textRow(2, 270, "Item 1") << 2 << false;
        QTest::newRow(z + "turned 45") << zoom << textRow(0, 45, "Item 1") << 2 << false;
        // Grown after the turn: the element still turns about its old origin.
        QTest::newRow(z + "turned 90, grown") << zoom << textRow(0, 90, "Item 1") << 2 << true;
        QTest::newRow(z + "mirrored, grown") << zoom << textRow(0, 0, "Item 1", 1, " hormirror=\"true\"") << 2
                                             << true;
        QTest::newRow(z + "white on black") << zoom << textRow(0, 0, "Item 1", 1, " blackground=\"true\"") << 2 << false;
        QTest::newRow(z + "mirrored") << zoom << textRow(0, 0, "Item 1", 1, " hormirror=\"true\"") << 2 << false;
        QTest::newRow(z + "serial") << zoom << textRow(0, 0, "SN0009", 2) << 1 << false;
        QTest::newRow(z + "date") << zoom << textRow(0, 0, "2026-12-26", 3) << 1 << false;
        QTest::newRow(z + "time") << zoom << textRow(2, 0, "12:00:00", 4) << 1 << false;
        QTest::newRow(z + "barcode text") << zoom << code.arg(0) << 2 << false;
        QTest::newRow(z + "barcode turned 90") << zoom << code.arg(90) << 2 << false;
        // Grown in the test after loading, with the turn already applied, as when an element is
        // resized on the canvas.
        QTest::newRow(z + "barcode turned 90, grown") << zoom << code.arg(90) << 2 << true;
    }
}

// Pictures the canvas on each record, then prints, then compares page by page. The canvas pictures
// come first, so that nothing printing does can influence them.
void TestPrintedText::inkWhereTheCanvasShowsIt()
{
    QFETCH(double, zoom);
    QFETCH(QString, element);
    QFETCH(int, compared);
    QFETCH(bool, grown);
    const QStringList records{QStringLiteral("Item 1"), QStringLiteral("Wide item 22")};

    const QString paper = QStringLiteral("w=\"50\" h=\"30\" colcount=\"1\" colspacing=\"0\" horoffset=\"0\""
                                         " veroffset=\"0\" moreselect=\"false\" shapeindex=\"0\" rotate=\"0\""
                                         " zoomfactor=\"%1\"")
                              .arg(zoom);
    PrintLabel label(paper, element);
    // The records go to two places: the file that printing reads and the table the canvas steps
    // through. They must be the same, or the comparison means nothing.
    PrintLabel::writeDataFile(m_dir.filePath("records.txt"), records);
    m_data->load(records);

    // The canvas on each record in turn, drawn as the label's picture is and
    // scaled to the printed label's size.
    QList<QImage> canvas;
    QList<QRectF> boxes; // the element's bounds in parts of the label
    PaperItem *canvasPaper = label.scene().paperItem();
    const QRectF paperRect = canvasPaper->sceneBoundingRect();
    // Puts record 1 into the element before it is grown or pictured; until then it shows the text
    // stored in the label.
    m_data->insertItemData();
    if (grown) {
        // The label holds a single element, so the paper's first child is the one under test. The
        // cast goes through QGraphicsObject because childItems() gives plain QGraphicsItem
        // pointers.
        auto *shown = static_cast<BaseItem *>(canvasPaper->childItems().constFirst()->toGraphicsObject());
        shown->moveAndResize(0, 0, shown->w() * 1.25, shown->h() * 1.25);
    }
    for (int i = 0; i < compared; ++i) {
        // The canvas already shows the first record, so it steps on only from the second round.
        if (i > 0)
            m_data->nextRecord();
        canvas << canvasPaper->renderToImage();
        const QRectF box = canvasPaper->childItems().constFirst()->sceneBoundingRect();
        // Stored as fractions of the paper, so the canvas zoom drops out: a box that starts 2 mm
        // into a 50 mm label has x 0.04 at either zoom, which is pixel 16 of 400.
        boxes << QRectF((box.x() - paperRect.x()) / paperRect.width(), (box.y() - paperRect.y()) / paperRect.height(),
                        box.width() / paperRect.width(), box.height() / paperRect.height());
    }
    // Printing starts with the canvas back on the first record, wherever the loop left it.
    m_data->firstRecord();

    m_pages.clear();
    PrintRender *r = PrintRender::instance();
    r->init();
    r->setCopyNumber(1);
    r->setRenderNumber(records.size());
    r->renderPrint();
    // Has to hold before the loop, which takes pages by index.
    QCOMPARE(m_pages.size(), records.size());

    for (int i = 0; i < compared; ++i) {
        const QImage printed = m_pages.at(i);
        // The canvas picture is brought to the page's exact size and passed through PrintRender's
        // sharpening, so the dark limit in inkBounds treats both alike.
        const QImage shown = PrintRender::sharpenForPrint(
            canvas.at(i).scaled(printed.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        const QRect want = inkBounds(shown);
        const QRect got = inkBounds(printed);
        // Setting this variable keeps the pictures for a look and prints their folder. The names
        // carry only the record's index, so each row overwrites the last one's; run a single row
        // to see its pictures.
        if (qEnvironmentVariableIsSet("TST_KEEP_PRINTED_TEXT")) {
            printed.save(m_dir.filePath(QStringLiteral("printed_%1.png").arg(i)));
            shown.save(m_dir.filePath(QStringLiteral("canvas_%1.png").arg(i)));
            m_dir.setAutoRemove(false);
            qInfo() << m_dir.path();
        }
        // Two empty pictures would count as near, so a canvas without ink must fail here.
        QVERIFY2(!want.isEmpty(), "the canvas shows no text");
        const QRectF unit = boxes.at(i);
        // Turns the fractions back into pixels of the printed page, rounded outwards and widened
        // by the tolerance. This check stands apart from the next one: if canvas and print both
        // ran out of the element in the same way, only this one would notice.
        const QRect box = QRectF(unit.x() * printed.width(), unit.y() * printed.height(),
                                 unit.width() * printed.width(), unit.height() * printed.height())
                              .toAlignedRect()
                              .adjusted(-kTolerancePx, -kTolerancePx, kTolerancePx, kTolerancePx);
        QVERIFY2(box.contains(got), qPrintable(QStringLiteral("record %1: printed ink %2 outside the element %3")
                                                  .arg(i + 1)
                                                  .arg(rectText(got), rectText(box))));
        QVERIFY2(near(got, want), qPrintable(QStringLiteral("record %1 (%2): printed ink %3, canvas ink %4")
                                                 .arg(i + 1)
                                                 .arg(records.at(i), rectText(got), rectText(want))));
    }
}

// Returns a copy of the page list, so a later call, which clears m_pages, leaves earlier results
// as they were. The paper and its zoom are fixed, and only the element, the records and the
// canvas's starting record vary.
QList<QImage> TestPrintedText::printRecords(const QString &element, const QStringList &records, int canvasRecord)
{
    PrintLabel label(QStringLiteral("w=\"50\" h=\"30\" colcount=\"1\" colspacing=\"0\" horoffset=\"0\" veroffset=\"0\""
                                    " moreselect=\"false\" shapeindex=\"0\" rotate=\"0\" zoomfactor=\"1\""),
                     element);
    PrintLabel::writeDataFile(m_dir.filePath("blank.txt"), records);
    m_data->load(records);
    m_data->insertItemData();
    // Come to it from the last record, so the canvas's texts have changed
    // both ways.
    if (canvasRecord > 1) {
        // Goes to the end and steps back until the wanted record is shown; canvasRecord must
        // therefore be one that stepping back can reach.
        m_data->lastRecord();
        while (m_data->currentRecord() > canvasRecord)
            m_data->previousRecord();
    }
    m_pages.clear();
    PrintRender *r = PrintRender::instance();
    r->init();
    r->setCopyNumber(1);
    r->setRenderNumber(records.size());
    r->renderPrint();
    return m_pages;
}

void TestPrintedText::blankCellPrintsNothing()
{
    // A blank cell prints no prompt, and the records after it keep the
    // text's stretch instead of being squeezed into its smallest width.
    const QString element = QStringLiteral(
        "<drawobj itemtype=\"5\" l=\"2\" t=\"1.5\" w=\"15\" h=\"3.98\" zvalue=\"1\" currentdata=\"1\""
        " datasource=\"1\" alignment=\"0\" rotate=\"0\" rotateposition=\"0\" fontletterspacing=\"0\""
        " linespacing=\"1\" blackground=\"false\" fontfamily=\"DejaVu Sans\" fontsize=\"12\" fontbold=\"true\""
        " fontitalic=\"false\" fontunderline=\"false\" fontstrikeout=\"false\" lock=\"false\" addorsub=\"0\""
        " repeat=\"1\" interval=\"1\" memory=\"false\"><textlist><text value=\"Item 1\"/></textlist></drawobj>");
    // The same texts with and without a blank between them: the third label of this run must match
    // the second of the next one.
    const QList<QImage> withBlank = printRecords(element, {"Item 1", "", "Wide item 22"});
    const QList<QImage> without = printRecords(element, {"Item 1", "Wide item 22"});
    QCOMPARE(withBlank.size(), 3);
    QCOMPARE(without.size(), 2);
    // Any ink here would be the prompt or the text of a neighbouring record.
    QVERIFY2(inkBounds(withBlank.at(1)).isEmpty(), qPrintable(rectText(inkBounds(withBlank.at(1)))));
    const QRect after = inkBounds(withBlank.at(2));
    const QRect want = inkBounds(without.at(1));
    QVERIFY2(near(after, want), qPrintable(rectText(after) + " " + rectText(want)));
    // Printing while the canvas shows the blank cell changes nothing.
    const QList<QImage> fromBlank = printRecords(element, {"Item 1", "", "Wide item 22"}, 2);
    QCOMPARE(fromBlank.size(), 3);
    // The second label is blank in both runs, and near() accepts two empty bounds as equal.
    for (int i = 0; i < 3; ++i)
        QVERIFY2(near(inkBounds(fromBlank.at(i)), inkBounds(withBlank.at(i))),
                 qPrintable(QStringLiteral("label %1: %2, %3").arg(i + 1)
                                .arg(rectText(inkBounds(fromBlank.at(i))), rectText(inkBounds(withBlank.at(i))))));
}

QTEST_MAIN(TestPrintedText)
#include "tst_printedtext.moc"
