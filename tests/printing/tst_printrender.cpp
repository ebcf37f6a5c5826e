// The print renderer end to end into pictures: which records each job of a
// run holds, the sharpened print form, serial numbers in the preview and on
// paper, the preview's record steps, the print copy and its data, and runs
// that cannot start or stop half way.

#include "canvas/paperitem.h"
#include "items/baseitem.h"
#include "items/constants.h"
#include "printing/printrender.h"
#include "printing/printscene.h"
#include "printing/printtarget.h"
#include "support/printlabel.h"
#include "support/printserver.h"

#include <QDir>
#include <cmath>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

constexpr int kDpi = 203;

using Jobs = QList<QStringList>;

// A target that keeps every page, and can refuse to start or fail a job.
class KeptPages : public PrintTarget
{
public:
    QList<QImage> *pages;
    bool canOpen = true;
    int failJob = -1;
    // Called once a job went out.
    std::function<void()> afterJob;
    ImagePrintTarget images;

    explicit KeptPages(QList<QImage> *into)
        : pages(into)
        , images(kDpi, [into](const QImage &page) { into->append(page.copy()); })
    {
    }
    bool open() override
    {
        m_error = QStringLiteral("refused");
        return canOpen;
    }
    int resolution() const override { return kDpi; }
    QPaintDevice *beginJob(const QSizeF &pageMm) override { return images.beginJob(pageMm); }
    bool endJob() override
    {
        if (pages->size() == failJob) {
            m_error = QStringLiteral("job lost");
            return false;
        }
        const bool sent = images.endJob();
        if (afterJob)
            afterJob();
        return sent;
    }
};

QString code128(const QString &column) { return PrintLabel::columnCode(7, "CODE_128", column, 4, 4, 40, 18); }

// The codes of each label of a page, read slot by slot as the renderer lays
// them out: gap G = colspacing x 3, label width = page / columns - 3G.
QStringList slotsOf(const QImage &page, int columns, int colspacing, int count)
{
    const int gap = colspacing * 3;
    const int width = page.width() / columns - 3 * gap;
    QStringList values;
    for (int k = 0; k < count; ++k) {
        const QImage label = page.copy(gap + k * (width + 3 * gap), 0, width, page.height());
        const QStringList codes = zbarScan(label);
        values << (codes.isEmpty() ? QStringLiteral("?") : codes.join(QLatin1Char('|')).section(QLatin1Char(':'), 1));
    }
    return values;
}

} // namespace

class TestPrintRender : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QList<QImage> m_pages;
    KeptPages *m_target = nullptr;
    bool m_canOpen = true;
    int m_failJob = -1;
    std::function<void()> m_afterJob;

    QStringList records(int n)
    {
        QStringList lines;
        for (int i = 1; i <= n; ++i)
            lines << QStringLiteral("R%1").arg(i);
        return lines;
    }
    Jobs printedJobs(int columns, int colspacing = 2)
    {
        Jobs jobs;
        for (const QImage &page : qAsConst(m_pages)) {
            // A full row holds `columns` labels; a short one leaves white slots.
            QStringList values = slotsOf(page, columns, colspacing, columns);
            while (!values.isEmpty() && values.last() == QLatin1String("?"))
                values.removeLast();
            jobs << values;
        }
        return jobs;
    }
    QString elementText(int index = 0)
    {
        const QList<QGraphicsItem *> children = g_printScene->paper()->childItems();
        return children.value(index)->toGraphicsObject()->property("text").toStringList().join(QString());
    }

private slots:
    void initTestCase();
    void init();

    void jobLayout_data();
    void jobLayout();
    void noCopiesPrintsNothing();
    void sharpening_data();
    void sharpening();
    void serialsSharedByPreviewAndPrint_data();
    void serialsSharedByPreviewAndPrint();
    void previewSteps_data();
    void previewSteps();
    void previousWithoutVariableData();
    void initSignals_data();
    void initSignals();
    void printCopy();
    void textData();
    void previousJobsTableCleared();
    void dataFileGoneBetweenPreviewAndPrint();
    void runThatCannotStart();
    void jobLostHalfWay();
    void printSceneGoneHalfWay();
    void printedRowsKeepTheirPixels();
};

void TestPrintRender::initTestCase()
{
    QVERIFY(m_dir.isValid());
    PrintRender::instance()->setTargetFactory([this](const QString &) {
        auto target = std::make_unique<KeptPages>(&m_pages);
        target->canOpen = m_canOpen;
        target->failJob = m_failJob;
        target->afterJob = m_afterJob;
        return target;
    });
}

void TestPrintRender::init()
{
    m_pages.clear();
    m_canOpen = true;
    m_failJob = -1;
    m_afterJob = nullptr;
}

void TestPrintRender::jobLayout_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("moreselect");
    QTest::addColumn<int>("recordCount");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("copies");
    QTest::addColumn<Jobs>("jobs");
    QTest::addColumn<int>("printed");

    QTest::newRow("N5 c2 K1") << 2 << true << 5 << 5 << 1 << Jobs{{"R1", "R2"}, {"R3", "R4"}, {"R5"}} << 5;
    QTest::newRow("N3 c2 K2") << 2 << true << 3 << 3 << 2 << Jobs{{"R1", "R1"}, {"R2", "R2"}, {"R3", "R3"}} << 3;
    QTest::newRow("N3 c4 K2") << 4 << true << 3 << 3 << 2 << Jobs{{"R1", "R1", "R2", "R2"}, {"R3", "R3"}} << 3;
    QTest::newRow("3 records, N10") << 2 << true << 3 << 10 << 1 << Jobs{{"R1", "R2"}, {"R3"}} << 3;
    QTest::newRow("single column stock") << 3 << false << 2 << 2 << 1 << Jobs{{"R1"}, {"R2"}} << 2;
}

void TestPrintRender::jobLayout()
{
    QFETCH(int, columns);
    QFETCH(bool, moreselect);
    QFETCH(int, recordCount);
    QFETCH(int, number);
    QFETCH(int, copies);
    QFETCH(Jobs, jobs);
    QFETCH(int, printed);

    PrintLabel label(PrintLabel::twoUpPaper(columns, moreselect), code128("1"));
    PrintLabel::writeDataFile(m_dir.filePath("layout.txt"), records(recordCount));
    PrintRender *r = PrintRender::instance();
    r->init();
    r->setCopyNumber(1);
    r->setRenderNumber(number);
    r->setCopyNumber(copies);
    QSignalSpy done(r, &PrintRender::memoryRecord);
    r->renderPrint();

    QCOMPARE(done.count(), 1);
    QCOMPARE(done.first().first().toInt(), printed);
    QCOMPARE(printedJobs(moreselect ? columns : 1), jobs);
    // The page is one row: the labels side by side, or one label wide.
    const double widthMm = moreselect ? (2 + 50) * columns : 50;
    QCOMPARE(m_pages.first().width(), int(std::lround(widthMm / 25.4 * kDpi)));
    // The number was lowered to the records for good; the preview is back on record 1.
    QCOMPARE(r->renderNumber(), qMin(number, recordCount));
    QCOMPARE(r->currentIndex(), 1);
}

void TestPrintRender::noCopiesPrintsNothing()
{
    // A repeat of 0 prints no label, so no blank label goes through the printer either.
    PrintLabel label(PrintLabel::twoUpPaper(), code128("1"));
    PrintLabel::writeDataFile(m_dir.filePath("zero.txt"), records(3));
    PrintRender *r = PrintRender::instance();
    r->init();
    r->setCopyNumber(1);
    r->setRenderNumber(3);
    r->setCopyNumber(0);
    QSignalSpy done(r, &PrintRender::memoryRecord);
    r->renderPrint();
    QVERIFY(m_pages.isEmpty());
    QCOMPARE(done.first().first().toInt(), 0);
    QCOMPARE(r->currentIndex(), 1);
}

void TestPrintRender::sharpening_data()
{
    QTest::addColumn<int>("grey");
    QTest::addColumn<int>("inside");
    QTest::addColumn<int>("border");
    QTest::newRow("179 turns black") << 179 << 0 << 255;
    QTest::newRow("180 stays") << 180 << 180 << 255;
    QTest::newRow("200 stays") << 200 << 200 << 255;
    QTest::newRow("white stays") << 255 << 255 << 255;
    QTest::newRow("black stays black inside") << 0 << 0 << 0;
}

void TestPrintRender::sharpening()
{
    QFETCH(int, grey);
    QFETCH(int, inside);
    QFETCH(int, border);
    QImage uniform(5, 4, QImage::Format_RGB32);
    uniform.fill(QColor(grey, grey, grey));
    const QImage out = PrintRender::sharpenForPrint(uniform);
    QCOMPARE(out.size(), uniform.size());
    QVERIFY(!out.hasAlphaChannel());
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            const bool edge = x == 0 || y == 0 || x == out.width() - 1 || y == out.height() - 1;
            const QRgb pixel = out.pixel(x, y);
            QCOMPARE(qRed(pixel), edge ? border : inside);
            QCOMPARE(qGreen(pixel), qRed(pixel));
            QCOMPARE(qBlue(pixel), qRed(pixel));
        }
    }

    // An edge between grey and white is pushed apart: the grey side's
    // darker neighbours of white get lighter, white gets no darker.
    QImage step(6, 3, QImage::Format_RGB32);
    step.fill(Qt::white);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            step.setPixel(x, y, qRgb(150, 150, 150));
    const QImage sharp = PrintRender::sharpenForPrint(step);
    QCOMPARE(qRed(sharp.pixel(4, 1)), 255);
    QCOMPARE(qRed(sharp.pixel(1, 1)), 0);
    // The grey level weighs the channels 11 : 16 : 5.
    QImage coloured(3, 3, QImage::Format_RGB32);
    coloured.fill(qRgb(255, 0, 0));
    QCOMPARE(qRed(PrintRender::sharpenForPrint(coloured).pixel(1, 1)), 0);
}

void TestPrintRender::serialsSharedByPreviewAndPrint_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("addorsub");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("repeat");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("up, repeat 2") << "SN0098" << 0 << 1 << 2 << QStringList{"SN0098", "SN0098", "SN0099", "SN0099"};
    QTest::newRow("up past the width") << "98" << 0 << 1 << 1 << QStringList{"98", "99", "100"};
    // Counting down past zero restarts within the counter's width, so the
    // text keeps its length.
    QTest::newRow("down past zero") << "002" << 1 << 1 << 1 << QStringList{"002", "001", "000", "999", "998"};
    QTest::newRow("down by 2 past zero") << "5" << 1 << 2 << 1 << QStringList{"5", "3", "1", "9", "7"};
    QTest::newRow("twelve digits") << "123456789012" << 0 << 1 << 1
                                   << QStringList{"123456789012", "123456789013", "123456789014"};
}

void TestPrintRender::serialsSharedByPreviewAndPrint()
{
    QFETCH(QString, start);
    QFETCH(int, addorsub);
    QFETCH(int, interval);
    QFETCH(int, repeat);
    QFETCH(QStringList, labels);

    PrintLabel label(PrintLabel::twoUpPaper(1, false),
                     PrintLabel::serialCode("CODE_128", start, addorsub, interval, repeat, 4, 4, 40, 18));
    PrintRender *r = PrintRender::instance();
    r->init();
    r->setCopyNumber(1);
    r->setRenderNumber(labels.size());
    // The preview, label by label.
    QStringList previewed;
    for (int i = 1; i <= labels.size(); ++i) {
        r->setCurrentIndex(i);
        previewed << elementText();
    }
    QCOMPARE(previewed, labels);
    // And on paper.
    r->renderPrint();
    QStringList printed;
    for (const QImage &page : qAsConst(m_pages))
        printed << slotsOf(page, 1, 2, 1);
    QCOMPARE(printed, labels);
}

void TestPrintRender::previewSteps_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<int>>("indexes");
    QTest::addColumn<QStringList>("texts");
    // Three records, five labels: the column holds the record within the table.
    QTest::newRow("next") << QStringList{"next", "next"} << QList<int>{2, 3} << QStringList{"R2", "R3"};
    QTest::newRow("next past the records") << QStringList{"last", "next"} << QList<int>{3, 3}
                                           << QStringList{"R3", "R3"};
    QTest::newRow("previous at the start") << QStringList{"previous"} << QList<int>{1} << QStringList{"R1"};
    QTest::newRow("last then back") << QStringList{"last", "previous", "first"} << QList<int>{3, 2, 1}
                                    << QStringList{"R3", "R2", "R1"};
    QTest::newRow("typed") << QStringList{"type 2", "type 0", "type 9"} << QList<int>{2, 1, 3}
                           << QStringList{"R2", "R1", "R3"};
}

void TestPrintRender::previewSteps()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, indexes);
    QFETCH(QStringList, texts);

    PrintLabel label(PrintLabel::twoUpPaper(), PrintLabel::columnCode(5, "", "1", 2, 2, 30, 6));
    PrintLabel::writeDataFile(m_dir.filePath("steps.txt"), records(3));
    PrintRender *r = PrintRender::instance();
    r->init();
    r->setCopyNumber(1);
    // The preview opens on record 1.
    QCOMPARE(elementText(), QStringLiteral("R1"));
    r->setRenderNumber(5);
    QSignalSpy right(r, &PrintRender::rightRecord);
    for (int i = 0; i < steps.size(); ++i) {
        const QString step = steps.at(i);
        if (step == QLatin1String("next"))
            r->viewNextrecord();
        else if (step == QLatin1String("previous"))
            r->viewPreviousrecord();
        else if (step == QLatin1String("first"))
            r->viewFirstrecord();
        else if (step == QLatin1String("last"))
            r->viewLastrecord();
        else
            r->setCurrentIndex(step.section(QLatin1Char(' '), 1).toInt());
        QCOMPARE(r->currentIndex(), indexes.at(i));
        QCOMPARE(elementText(), texts.at(i));
    }
    if (steps == QStringList{"last", "next"}) {
        // Next past the records turns "Next" and "Last" off again.
        QCOMPARE(right.last().first().toBool(), false);
    }
}

void TestPrintRender::previousWithoutVariableData()
{
    // No column or serial element: the index is not held at 1.
    PrintLabel label(PrintLabel::twoUpPaper(), QString());
    PrintRender *r = PrintRender::instance();
    r->init();
    r->setCopyNumber(1);
    QSignalSpy index(r, &PrintRender::currentIndexSignal);
    r->viewPreviousrecord();
    r->viewPreviousrecord();
    QCOMPARE(index.count(), 2);
    QCOMPARE(index.at(0).first().toInt(), 0);
    QCOMPARE(index.at(1).first().toInt(), -1);
    // Next at the last label does nothing at all.
    r->setCurrentIndex(1);
    index.clear();
    r->viewNextrecord();
    QCOMPARE(index.count(), 0);
}

void TestPrintRender::initSignals_data()
{
    QTest::addColumn<QString>("elements");
    QTest::addColumn<QList<int>>("variable");
    QTest::addColumn<int>("ash");
    const QString serial = PrintLabel::serialCode("CODE_128", "A1", 0, 1, 1, 2, 2, 20, 10);
    QTest::newRow("fixed only") << QString() << QList<int>{0} << 1;
    QTest::newRow("two serial elements") << serial + serial << QList<int>{0, 1, 1} << 3;
}

void TestPrintRender::initSignals()
{
    QFETCH(QString, elements);
    QFETCH(QList<int>, variable);
    QFETCH(int, ash);
    PrintLabel label(PrintLabel::twoUpPaper(), elements);
    PrintRender *r = PrintRender::instance();
    QSignalSpy fixed(r, &PrintRender::onlyFixeddata);
    QSignalSpy ashes(r, &PrintRender::buttonAsh);
    r->init();
    r->setCopyNumber(1);
    QList<int> seen;
    for (const QList<QVariant> &args : qAsConst(fixed))
        seen << args.first().toInt();
    QCOMPARE(seen, variable);
    QCOMPARE(ashes.count(), ash);
}

void TestPrintRender::printCopy()
{
    // Rotated, round-cornered stock with a fractional gap: the copy is an
    // unrotated rectangle and the gap reads as a whole number, 0.
    PrintLabel label(QStringLiteral("w=\"40\" h=\"30\" colcount=\"2\" colspacing=\"2.5\" horoffset=\"0\" "
                                    "veroffset=\"0\" moreselect=\"true\" shapeindex=\"1\" rotate=\"90\" "
                                    "zoomfactor=\"1\""),
                     code128("1"));
    label.scene().paperItem()->setRotate(90);
    label.scene().paperItem()->setColspacing(0);
    PrintRender *r = PrintRender::instance();
    r->xmlToPrintScene(QStringLiteral("<Lorvex><paper w=\"40\" h=\"30\" colcount=\"2\" colspacing=\"2.5\" "
                                      "moreselect=\"TRUE\" shapeindex=\"2\" rotate=\"90\" zoomfactor=\"1\">"
                                      "<labelobjects datasource=\"d.txt\">%1<drawobj itemtype=\"42\"/>"
                                      "</labelobjects></paper></Lorvex>")
                           .arg(code128("1")));
    PaperItem *paper = g_printScene->paper();
    QCOMPARE(paper->rotate(), 0);
    QCOMPARE(paper->shapeindex(), int(PaperItem::Rectangle));
    QCOMPARE(paper->colspacing(), 0);
    QCOMPARE(paper->moreselect(), true);
    QCOMPARE(r->dataPath(), QStringLiteral("d.txt"));
    // One element; the unknown type is skipped, and print elements draw no
    // out-of-paper frame and cannot be selected or moved.
    QCOMPARE(paper->childItems().size(), 1);
    r->refreshSeriesItems();
    auto *element = static_cast<BaseItem *>(paper->childItems().first()->toGraphicsObject());
    QVERIFY(!element->markOutsidePaper());
    QCOMPARE(element->flags(), QGraphicsItem::ItemIsFocusable);

    // Text that does not parse: a paper of nothing, no element.
    r->xmlToPrintScene(QStringLiteral("<Lorvex><paper"));
    QCOMPARE(g_printScene->paper()->w(), 0.0);
    QVERIFY(g_printScene->paper()->childItems().isEmpty());
}

void TestPrintRender::textData()
{
    const QString path = m_dir.filePath("list.txt");
    PrintLabel label(PrintLabel::twoUpPaper(), code128("1"));
    PrintLabel::writeDataFile(path, {"a,b", "1,2", "3"});
    PrintRender *r = PrintRender::instance();
    r->init();
    r->setCopyNumber(1);
    QCOMPARE(r->recordCount(), 3);
    QCOMPARE(r->columnNames(), (QStringList{"1", "2"}));
    QCOMPARE(r->tableData().value("1"), (QStringList{"a", "1", "3"}));
    QCOMPARE(r->tableData().value("2"), (QStringList{"b", "2", ""}));
    // The user's file stays; no copy is left beside it.
    QVERIFY(QFile::exists(path));
    QCOMPARE(QDir(m_dir.path()).entryList({"list*"}), QStringList{"list.txt"});

    // Twelve columns sort as text.
    PrintLabel::writeDataFile(path, {"1,2,3,4,5,6,7,8,9,10,11,12"});
    r->init();
    r->setCopyNumber(1);
    QCOMPARE(r->columnNames(),
             (QStringList{"1", "10", "11", "12", "2", "3", "4", "5", "6", "7", "8", "9"}));
}

void TestPrintRender::previousJobsTableCleared()
{
    PrintRender *r = PrintRender::instance();
    {
        PrintLabel label(PrintLabel::twoUpPaper(), code128("1"));
        PrintLabel::writeDataFile(m_dir.filePath("first.txt"), records(4));
        r->init();
        r->setCopyNumber(1);
    r->setCopyNumber(1);
        QCOMPARE(r->recordCount(), 4);
    }
    // The next label names no data file: it prints from no table, not from
    // the last job's.
    PrintLabel label(PrintLabel::twoUpPaper(), code128("1"));
    r->init();
    r->setCopyNumber(1);
    QCOMPARE(r->recordCount(), 0);
    QVERIFY(r->tableData().isEmpty());
}

void TestPrintRender::dataFileGoneBetweenPreviewAndPrint()
{
    const QString path = m_dir.filePath("gone.txt");
    PrintLabel label(PrintLabel::twoUpPaper(), code128("1"));
    PrintLabel::writeDataFile(path, records(3));
    PrintRender *r = PrintRender::instance();
    r->init();
    r->setCopyNumber(1);
    QVERIFY(QFile::remove(path));
    r->setRenderNumber(3);
    QSignalSpy done(r, &PrintRender::memoryRecord);
    r->renderPrint();
    // The preview's table prints.
    QCOMPARE(printedJobs(2), (Jobs{{"R1", "R2"}, {"R3"}}));
    QCOMPARE(done.first().first().toInt(), 3);
}

void TestPrintRender::runThatCannotStart()
{
    PrintLabel label(PrintLabel::twoUpPaper(), code128("1"));
    PrintLabel::writeDataFile(m_dir.filePath("refused.txt"), records(3));
    PrintRender *r = PrintRender::instance();
    r->init();
    r->setCopyNumber(1);
    r->setRenderNumber(3);
    m_canOpen = false;
    QSignalSpy failed(r, &PrintRender::printFailed);
    QSignalSpy done(r, &PrintRender::memoryRecord);
    r->renderPrint();
    QVERIFY(m_pages.isEmpty());
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().toString(), QStringLiteral("refused"));
    QCOMPARE(done.first().first().toInt(), 0);
}

void TestPrintRender::jobLostHalfWay()
{
    PrintLabel label(PrintLabel::twoUpPaper(), code128("1"));
    PrintLabel::writeDataFile(m_dir.filePath("half.txt"), records(5));
    PrintRender *r = PrintRender::instance();
    r->init();
    r->setCopyNumber(1);
    r->setRenderNumber(5);
    m_failJob = 1; // the second job is lost
    QSignalSpy failed(r, &PrintRender::printFailed);
    QSignalSpy done(r, &PrintRender::memoryRecord);
    r->renderPrint();
    QCOMPARE(m_pages.size(), 1);
    QCOMPARE(failed.count(), 1);
    // Only the labels that went out count.
    QCOMPARE(done.first().first().toInt(), 2);
}

void TestPrintRender::printSceneGoneHalfWay()
{
    // The window is repainted while a run prints, and the print copy may go
    // then: the labels drawn before go out as drawn, and none after it, not
    // even a blank one.
    PrintLabel label(PrintLabel::twoUpPaper(), code128("1"));
    PrintLabel::writeDataFile(m_dir.filePath("gone.txt"), records(80));
    PrintRender *r = PrintRender::instance();
    r->init();
    r->setCopyNumber(1);
    r->setRenderNumber(80);
    m_afterJob = [] { delete g_printScene; };
    QSignalSpy done(r, &PrintRender::memoryRecord);
    r->renderPrint();
    QVERIFY(!g_printScene);
    QVERIFY(!m_pages.isEmpty());
    QVERIFY(m_pages.size() < 40);
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.first().first().toInt(), 2 * m_pages.size());
    Jobs expected;
    for (int i = 0; i < m_pages.size(); ++i)
        expected.append({QStringLiteral("R%1").arg(2 * i + 1), QStringLiteral("R%1").arg(2 * i + 2)});
    QCOMPARE(printedJobs(2), expected);
}

void TestPrintRender::printedRowsKeepTheirPixels()
{
    // A text, a Code 128 and a QR code bound to columns, two up; the last
    // record repeats the first, so a picture kept from an earlier label must
    // print as the one drawn for it. Every row must match, pixel for pixel,
    // the rows kept in the fixtures (written with TST_WRITE_PRINT_ROWS=1).
    // The text is stored as the canvas stores it, showing record 1 at about
    // its own width: a text keeps its stretch when the record changes, so a
    // stored one-letter text in a wide box would print every record that
    // many times wider, on the canvas as on paper.
    const QString font = QStringLiteral(
        " fontfamily=\"DejaVu Sans\" fontsize=\"%1\" fontbold=\"%2\" fontitalic=\"false\" fontunderline=\"false\""
        " fontstrikeout=\"false\"");
    const QString tail = QStringLiteral(" lock=\"false\" rotateposition=\"0\" rotate=\"0\" datasource=\"1\""
                                        " addorsub=\"0\" repeat=\"1\" interval=\"1\" memory=\"false\"");
    const QString elements =
        QStringLiteral("<drawobj itemtype=\"5\" l=\"2\" t=\"1.5\" w=\"15\" h=\"3.98\" zvalue=\"1\" currentdata=\"1\""
                       " alignment=\"0\" blackground=\"false\" fontletterspacing=\"0\" linespacing=\"1\"%1%2>"
                       "<textlist><text value=\"Item 1\"/></textlist></drawobj>")
            .arg(font.arg(12).arg(QStringLiteral("true")), tail)
        + QStringLiteral("<drawobj itemtype=\"7\" l=\"2\" t=\"9\" w=\"28\" h=\"14\" zvalue=\"2\" currentdata=\"2\""
                         " barcodetype=\"CODE_128\" textposition=\"0\" alignment=\"1\"%1%2>"
                         "<textlist><text value=\"x\"/></textlist></drawobj>")
              .arg(font.arg(7).arg(QStringLiteral("false")), tail)
        + QStringLiteral("<drawobj itemtype=\"8\" l=\"33\" t=\"9\" w=\"15\" h=\"15\" zvalue=\"3\" currentdata=\"3\""
                         " barcodetype=\"QR_CODE\"%1><textlist><text value=\"x\"/></textlist></drawobj>")
              .arg(tail);
    PrintLabel label(PrintLabel::twoUpPaper(), elements);
    PrintLabel::writeDataFile(m_dir.filePath("rows.txt"),
                              {"Item 1,CODE100001,https://example.com/item/1",
                               "Wide item 22,CODE100022,https://example.com/item/22?colour=blue",
                               "Item 3,CODE100003,https://example.com/item/3",
                               "Item 1,CODE100001,https://example.com/item/1",
                               "Last,CODE100005,https://example.com/item/5"});
    PrintRender *r = PrintRender::instance();
    // Twice: the second run starts with what the first left behind.
    for (int run = 0; run < 2; ++run) {
        m_pages.clear();
        r->init();
        r->setCopyNumber(1);
        r->setRenderNumber(5);
        r->renderPrint();
        QCOMPARE(m_pages.size(), 3);
        for (int i = 0; i < m_pages.size(); ++i) {
            const QString fixture = QStringLiteral(TESTS_SOURCE_DIR "/printing/fixtures/printed_row_%1.png").arg(i + 1);
            const QImage page = m_pages.at(i).convertToFormat(QImage::Format_RGB32);
            if (qEnvironmentVariableIsSet("TST_WRITE_PRINT_ROWS")) {
                QVERIFY(page.save(fixture));
                continue;
            }
            const QImage kept = QImage(fixture).convertToFormat(QImage::Format_RGB32);
            QVERIFY2(!kept.isNull(), qPrintable(fixture));
            QCOMPARE(page.size(), kept.size());
            for (int y = 0; y < page.height(); ++y) {
                const QRgb *got = reinterpret_cast<const QRgb *>(page.constScanLine(y));
                const QRgb *want = reinterpret_cast<const QRgb *>(kept.constScanLine(y));
                for (int x = 0; x < page.width(); ++x) {
                    if (got[x] != want[x])
                        QFAIL(qPrintable(QStringLiteral("run %1 row %2: pixel %3,%4 is %5, was %6")
                                             .arg(run + 1).arg(i + 1).arg(x).arg(y)
                                             .arg(got[x], 0, 16).arg(want[x], 0, 16)));
                }
            }
        }
    }
}

QTEST_MAIN(TestPrintRender)
#include "tst_printrender.moc"
