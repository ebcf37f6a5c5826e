// Label files made to stall or exhaust the program, or to read the user's
// files: each opens, shows what fits within the limits, and is written back
// with everything it held.

#include <QDir>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "document/iomanager.h"
#include "items/baseitem.h"
#include "items/constants.h"
#include "items/documentbudget.h"
#include "items/fonticonitem.h"
#include "items/imageitem.h"
#include "items/lineitem.h"
#include "items/qrcodeitem.h"
#include "items/picturereader.h"
#include "items/rectitem.h"
#include "items/richtextdocument.h"
#include "items/richtextitem.h"
#include "items/textitem.h"
#include "printing/printrender.h"
#include "printing/printscene.h"
#include "shell/centertabwidget.h"
#include "shell/centerwidget.h"
#include "shell/mainwidget.h"

namespace {

const QString kHostile = QStringLiteral(TESTS_SOURCE_DIR "/document/fixtures/hostile/");

QList<BaseItem *> currentElements()
{
    QList<BaseItem *> elements;
    for (QGraphicsItem *child : g_currentScene->paperItem()->childItems()) {
        if (auto *element = qobject_cast<BaseItem *>(child->toGraphicsObject()))
            elements << element;
    }
    return elements;
}

template <class T>
T *onlyElement()
{
    const QList<BaseItem *> elements = currentElements();
    return elements.size() == 1 ? qobject_cast<T *>(elements.constFirst()) : nullptr;
}

// Dark pixels of the element drawn alone on white.
int inkOf(BaseItem *element)
{
    const QRectF rect = element->itemRect();
    QImage image(rect.size().toSize() + QSize(2, 2), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(-rect.topLeft());
    element->paintContent(&painter);
    painter.end();
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 250;
    return ink;
}

QByteArray pngOf(int w, int h)
{
    QImage picture(w, h, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// Large in pixels, small in bytes: one bit a pixel, all of one colour.
QByteArray monoPngOf(int w, int h)
{
    QImage picture(w, h, QImage::Format_Mono);
    picture.fill(0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

QList<BaseItem *> elementsOf(PaperItem *paper)
{
    QList<BaseItem *> elements;
    for (QGraphicsItem *child : paper->childItems()) {
        if (auto *element = qobject_cast<BaseItem *>(child->toGraphicsObject()))
            elements << element;
    }
    return elements;
}

QByteArray richTextLabel(const QString &html)
{
    return QStringLiteral("<?xml version='1.0' encoding='UTF-8' standalone='yes' ?>\n"
                          "<Lorvex version=\"3.0.0\" source=\"pc\" previewimage=\"\"><paper w=\"50\" h=\"25\" "
                          "colcount=\"1\" colspacing=\"0\" horoffset=\"0\" veroffset=\"0\" moreselect=\"false\" "
                          "shapeindex=\"0\" rotate=\"0\" zoomfactor=\"1\"><labelobjects datasource=\"\">"
                          "<drawobj itemtype=\"9\" l=\"1\" t=\"1\" w=\"40\" h=\"20\" lock=\"false\" "
                          "rotateposition=\"0\" zvalue=\"1\" rotate=\"0\" richtext=\"%1\"/>"
                          "</labelobjects></paper></Lorvex>\n")
        .arg(html.toHtmlEscaped())
        .toUtf8();
}

} // namespace

class TestHostileLabels : public QObject
{
    Q_OBJECT

private:
    bool open(const QString &name)
    {
        m_window->currentDocumentName = name;
        return IOManager::instance()->openLabelFile(kHostile + name);
    }
    QByteArray written() const
    {
        return IOManager::instance()->itemsToXmlData(g_currentScene->paperItem()->childItems());
    }

    // The attribute of the first element as the writer writes it.
    QString writtenAttribute(const char *name) const
    {
        QDomDocument document;
        document.setContent(written());
        return document.documentElement().firstChildElement("paper").firstChildElement("labelobjects")
            .firstChildElement("drawobj").attribute(QLatin1String(name));
    }

    MainWidget *m_window = nullptr;
    QTemporaryDir m_dir;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void pictureHeaders_data();
    void pictureHeaders();
    void picturesFromFilesAreRegularFiles();
    void hugePictureElement();
    void hugeFontIcon();
    void longTextLine();
    void nestedTables();
    void richTextDepthCount_data();
    void richTextDepthCount();
    void richTextReadsNoDevice();
    void richTextPicturesByOrigin_data();
    void richTextPicturesByOrigin();
    void shapeValuesOutOfRange();
    void pictureBudget();
    void picturesPastTheBudget();
    void printedPicturesKeepTheBudget();
    void pastedPicturesPastTheBudget();
    void textsPastTheBudget();
    void codesPastTheBudget();
};

void TestHostileLabels::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_window = new MainWidget;
    g_mainWidget = m_window;
    m_window->resize(1400, 800);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestHostileLabels::cleanupTestCase()
{
    g_mainWidget = nullptr;
    delete m_window;
}

void TestHostileLabels::cleanup()
{
    CenterTabWidget *tabs = m_window->centerWidget()->tabWidget();
    while (tabs->count() > 1) {
        tabs->setCurrentIndex(tabs->count() - 1);
        m_window->setActionStates({{4, false}});
        m_window->action_close_triggered();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestHostileLabels::pictureHeaders_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("read");
    QTest::newRow("small") << 30 << 20 << true;
    QTest::newRow("largest side") << PictureReader::kMaxSide << 4 << true;
    QTest::newRow("side too long") << PictureReader::kMaxSide + 1 << 4 << false;
    QTest::newRow("too many pixels") << 8000 << 8000 << false;
}

void TestHostileLabels::pictureHeaders()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, read);
    const QByteArray png = pngOf(width, height);
    const QImage picture = PictureReader::fromData(png);
    QCOMPARE(!picture.isNull(), read);
    if (read)
        QCOMPARE(picture.size(), QSize(width, height));
    QCOMPARE(!PictureReader::fromBase64(png.toBase64()).isNull(), read);
    QCOMPARE(!ImageItem::decodeImage(png.toBase64()).isNull(), read);
}

void TestHostileLabels::picturesFromFilesAreRegularFiles()
{
    const QString file = m_dir.filePath(QStringLiteral("small.png"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(pngOf(8, 6));
    out.close();
    QCOMPARE(PictureReader::fromFile(file).size(), QSize(8, 6));

    // Through a link too, but never a device, a pipe or a folder: reading
    // them would never end or fill the memory.
    const QString link = m_dir.filePath(QStringLiteral("link.png"));
    QVERIFY(QFile::link(file, link));
    QVERIFY(!PictureReader::fromFile(link).isNull());
    const QString fifo = m_dir.filePath(QStringLiteral("pipe.png"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QVERIFY(PictureReader::fromFile(fifo).isNull());
    QVERIFY(PictureReader::fromFile(QStringLiteral("/dev/zero")).isNull());
    QVERIFY(PictureReader::fromFile(m_dir.path()).isNull());
    QVERIFY(ImageItem::encodeImageFile(QStringLiteral("/dev/zero")).isEmpty());
}

void TestHostileLabels::hugePictureElement()
{
    // 639 bytes whose picture claims 30000 x 30000 pixels (3.6 GB).
    QVERIFY(open(QStringLiteral("picture-huge-header.lvz")));
    auto *picture = onlyElement<ImageItem>();
    QVERIFY(picture);
    QVERIFY(picture->embeddocument());
    QVERIFY(!picture->base64().isEmpty());
    QVERIFY(g_base64ImageCache.value(picture->base64()).isNull());
    QCOMPARE(inkOf(picture), 0);
    // The stored picture is kept as it was.
    QVERIFY(written().contains(picture->base64()));
}

void TestHostileLabels::hugeFontIcon()
{
    QVERIFY(open(QStringLiteral("fonticon-huge-header.lvz")));
    auto *icon = onlyElement<FontIconItem>();
    QVERIFY(icon);
    QVERIFY(!icon->fonticon().isEmpty());
    QCOMPARE(inkOf(icon), 0);
    QVERIFY(written().contains(icon->fonticon()));
}

void TestHostileLabels::longTextLine()
{
    // One line of 100,000 characters: the element shows its beginning and
    // keeps the whole text.
    QVERIFY(open(QStringLiteral("text-long-line.lvz")));
    auto *text = onlyElement<TextItem>();
    QVERIFY(text);
    QCOMPARE(text->text().value(0).size(), 100000);
    QVERIFY(inkOf(text) > 0);
    QVERIFY(written().contains(QByteArray(100000, 'W')));
}

void TestHostileLabels::nestedTables()
{
    // Twenty nested tables would take hours to lay out; shown as plain text.
    QVERIFY(open(QStringLiteral("richtext-nested-tables.lvz")));
    auto *rich = onlyElement<RichTextItem>();
    QVERIFY(rich);
    QVERIFY(inkOf(rich) > 0);
    QVERIFY(rich->layout().shownAsPlainText());
    QVERIFY(rich->layout().toPlainText().contains(QStringLiteral("deep")));
    QCOMPARE(rich->richtext().count(QStringLiteral("<table")), 20);
    QCOMPARE(writtenAttribute("richtext"), rich->richtext());

    // Within the limits, the HTML itself is laid out.
    rich->setRichtext(QStringLiteral("<table><tr><td><table><tr><td>two</td></tr></table></td></tr></table>"));
    QVERIFY(inkOf(rich) > 0);
    QVERIFY(!rich->layout().shownAsPlainText());
}

void TestHostileLabels::richTextDepthCount_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("depth");
    QTest::newRow("none") << QStringLiteral("<p>a</p>") << 0;
    QTest::newRow("side by side") << QStringLiteral("<table></table><TABLE></TABLE>") << 1;
    QTest::newRow("nested") << QStringLiteral("<table><tr><td><Table></table></table>") << 2;
    QTest::newRow("unclosed") << QStringLiteral("<table><table><table>") << 3;
    QTest::newRow("stray closings") << QStringLiteral("</table></table><table>") << 1;
    QTest::newRow("not a table") << QStringLiteral("<tablet><tbody>") << 1;
}

void TestHostileLabels::richTextDepthCount()
{
    QFETCH(QString, html);
    QFETCH(int, depth);
    QCOMPARE(RichTextDocument::tableDepth(html), depth);
}

void TestHostileLabels::richTextReadsNoDevice()
{
    // Reading /dev/zero as a picture or a style sheet never ends.
    QVERIFY(open(QStringLiteral("richtext-device-picture.lvz")));
    auto *rich = onlyElement<RichTextItem>();
    QVERIFY(rich);
    QVERIFY(rich->layout().localFilesReadable());
    QVERIFY(inkOf(rich) > 0);
    QVERIFY(rich->layout().toPlainText().contains(QStringLiteral("Zero")));
}

void TestHostileLabels::richTextPicturesByOrigin_data()
{
    QTest::addColumn<bool>("downloaded");
    QTest::newRow("label file") << false;
    QTest::newRow("downloaded label") << true;
}

void TestHostileLabels::richTextPicturesByOrigin()
{
    QFETCH(bool, downloaded);
    const QString file = m_dir.filePath(QStringLiteral("black.png"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(pngOf(60, 40));
    out.close();

    // A picture of the user's disk shows in the user's own label only; one
    // carried in the label as a data URL shows in both.
    const QByteArray label = richTextLabel(QStringLiteral("<img src=\"%1\" width=\"60\" height=\"40\">").arg(file));
    if (downloaded) {
        QVERIFY(IOManager::instance()->openLabelData(label, QStringLiteral("gallery")));
    } else {
        const QString path = m_dir.filePath(QStringLiteral("own.lvz"));
        QFile labelFile(path);
        QVERIFY(labelFile.open(QIODevice::WriteOnly));
        labelFile.write(label);
        labelFile.close();
        QVERIFY(IOManager::instance()->openLabelFile(path));
    }
    auto *rich = onlyElement<RichTextItem>();
    QVERIFY(rich);
    QCOMPARE(rich->layout().localFilesReadable(), !downloaded);
    QCOMPARE(inkOf(rich) > 1000, !downloaded);

    rich->setRichtext(QStringLiteral("<img src=\"data:image/png;base64,%1\" width=\"60\" height=\"40\">")
                          .arg(QString::fromLatin1(pngOf(60, 40).toBase64())));
    QVERIFY(inkOf(rich) > 1000);
}

void TestHostileLabels::shapeValuesOutOfRange()
{
    // linetype 2147483647 would overflow the pen style (linetype + 1).
    QVERIFY(open(QStringLiteral("shape-values-out-of-range.lvz")));
    const QList<BaseItem *> elements = currentElements();
    QCOMPARE(elements.size(), 2);
    auto *line = qobject_cast<LineItem *>(elements.at(0));
    auto *rect = qobject_cast<RectItem *>(elements.at(1));
    QVERIFY(line && rect);
    QCOMPARE(line->linetype(), 4); // dash-dot-dot, the last outline
    QCOMPARE(rect->linetype(), 0);
    QCOMPARE(rect->pattern(), int(Qt::DiagCrossPattern));
    QVERIFY(inkOf(line) > 0);
    QVERIFY(inkOf(rect) > 0);
    QVERIFY(written().contains("linetype=\"4\""));
}

void TestHostileLabels::pictureBudget()
{
    const QByteArray largest = monoPngOf(PictureReader::kMaxPixels / 4096, 4096); // 128 MB as drawn
    const QByteArray quarter = monoPngOf(4096, 4096);                              // 64 MB
    const QByteArray tiny = pngOf(1, 1);
    QVERIFY(!PictureReader::fromData(tiny).isNull());
    {
        DocumentBudget budget;
        const DocumentBudget::Scope scope(&budget);
        // A header that claims the largest picture and holds no pixels costs
        // what it claims: the decoder was asked for it.
        QVERIFY(PictureReader::fromData(largest.left(largest.size() / 2)).isNull());
        const QImage fits = PictureReader::fromData(quarter);
        QCOMPARE(fits.size(), QSize(4096, 4096));
        QVERIFY(PictureReader::fromData(tiny).isNull());
        QVERIFY(PictureReader::fromBase64(tiny.toBase64()).isNull());
        // One more element showing a picture the document holds costs
        // nothing; a picture decoded elsewhere does.
        QCOMPARE(PictureReader::charged(fits).size(), fits.size());
        QImage elsewhere(2, 2, QImage::Format_RGB32);
        elsewhere.fill(Qt::red);
        QVERIFY(PictureReader::charged(elsewhere).isNull());
        {
            DocumentBudget second;
            const DocumentBudget::Scope afresh(&second);
            QVERIFY(!PictureReader::fromData(tiny).isNull());
            QVERIFY(!PictureReader::charged(elsewhere).isNull());
        }
        QVERIFY(PictureReader::fromData(tiny).isNull());
    }
    // Outside a reading only the limits of one picture hold.
    QVERIFY(!PictureReader::fromData(largest).isNull());
    QVERIFY(!PictureReader::fromData(tiny).isNull());
}

void TestHostileLabels::picturesPastTheBudget()
{
    // 557 KB with eight pictures of 16 M pixels (61 MB each as drawn), in
    // turn a picture element, a font icon and a rich-text picture: the first
    // three fit the document's budget, the others show nothing, as a picture
    // over the limits does.
    const QString name = QStringLiteral("pictures-many.lvz");
    const int fitting = int(DocumentBudget::kPictureBytes / PictureReader::drawnBytes(QSize(4000, 4000)));
    QCOMPARE(fitting, 3);
    for (int document = 0; document < 2; ++document) {
        // The second document starts afresh, and shows the same although its
        // pictures are all decoded already.
        QVERIFY(open(name));
        const QList<BaseItem *> elements = currentElements();
        QCOMPARE(elements.size(), 8);
        for (int i = 0; i < elements.size(); ++i)
            QVERIFY2((inkOf(elements.at(i)) > 0) == (i < fitting), qPrintable(QString::number(i)));
        QCOMPARE(qobject_cast<RichTextItem *>(elements.at(5))->layout().shownAsPlainText(), false);
    }
    // Everything stored is kept.
    const QList<BaseItem *> elements = currentElements();
    auto *refusedPicture = qobject_cast<ImageItem *>(elements.at(3));
    auto *refusedIcon = qobject_cast<FontIconItem *>(elements.at(4));
    auto *refusedRich = qobject_cast<RichTextItem *>(elements.at(5));
    QVERIFY(refusedPicture && refusedIcon && refusedRich);
    const QByteArray label = written();
    QVERIFY(label.contains(refusedPicture->base64()));
    QVERIFY(label.contains(refusedIcon->fonticon()));

    // What the user puts in by hand shows, within the limits of one picture.
    auto *picture = new ImageItem(g_currentScene->paperItem());
    picture->setEmbeddocument(true);
    picture->setBase64(refusedPicture->base64());
    picture->moveAndResize(0, 0, 40, 40);
    QVERIFY(inkOf(picture) > 0);
    auto *icon = new FontIconItem(g_currentScene->paperItem());
    icon->setFonticon(refusedIcon->fonticon());
    icon->moveAndResize(0, 0, 40, 40);
    QVERIFY(inkOf(icon) > 0);
    refusedRich->setRichtext(refusedRich->richtext() + QStringLiteral(" "));
    QCOMPARE(inkOf(refusedRich), inkOf(elements.at(2)));
}

void TestHostileLabels::printedPicturesKeepTheBudget()
{
    // The copy a print is made from shows what the document shows.
    QVERIFY(open(QStringLiteral("pictures-many.lvz")));
    PrintRender::instance()->xmlToPrintScene(
        IOManager::instance()->itemsToXml(g_currentScene->paperItem()->childItems()));
    QVERIFY(g_printScene && g_printScene->paper());
    const QList<BaseItem *> printed = elementsOf(g_printScene->paper());
    QCOMPARE(printed.size(), 8);
    for (int i = 0; i < printed.size(); ++i)
        QVERIFY2((inkOf(printed.at(i)) > 0) == (i < 3), qPrintable(QString::number(i)));
}

void TestHostileLabels::pastedPicturesPastTheBudget()
{
    // Clipboard bytes come from any program; each paste is bounded afresh.
    QFile label(kHostile + QStringLiteral("pictures-many.lvz"));
    QVERIFY(label.open(QIODevice::ReadOnly));
    auto *data = new QMimeData;
    data->setData(QStringLiteral("application/itemData"), label.readAll());
    QApplication::clipboard()->setMimeData(data);
    QVERIFY(open(QStringLiteral("shape-values-out-of-range.lvz")));
    for (int paste = 1; paste <= 2; ++paste) {
        g_currentScene->pasteItems();
        const QList<BaseItem *> elements = currentElements();
        QCOMPARE(elements.size(), 2 + 8 * paste);
        for (int i = 0; i < 8; ++i) {
            BaseItem *pasted = elements.at(elements.size() - 8 + i);
            QVERIFY2((inkOf(pasted) > 0) == (i < 3), qPrintable(QString::number(i)));
        }
    }
}

void TestHostileLabels::textsPastTheBudget()
{
    // 966 KB of 1,400 text elements, each a line of 500 characters: the
    // first of them draw their lines, up to 20,000 characters together; the
    // others draw nothing and keep their text.
    QVERIFY(open(QStringLiteral("texts-many-long.lvz")));
    const QList<BaseItem *> elements = currentElements();
    QCOMPARE(elements.size(), 1400);
    const int drawn = DocumentBudget::kTextCharacters / 500;
    for (int i : {0, drawn - 1, drawn, drawn + 1, 700, 1399})
        QVERIFY2((inkOf(elements.at(i)) > 0) == (i < drawn), qPrintable(QString::number(i)));
    auto *last = qobject_cast<TextItem *>(elements.last());
    QVERIFY(last);
    QCOMPARE(last->text().value(0).size(), 500);
    QVERIFY(written().contains(last->text().value(0).toUtf8()));

    // A text the user gives it draws in full.
    last->setText({QStringLiteral("Best before 2027-01-31")});
    QVERIFY(inkOf(last) > 0);
    last->setText({QString(500, QLatin1Char('W'))});
    QVERIFY(inkOf(last) > 0);
}

void TestHostileLabels::codesPastTheBudget()
{
    // Ten thousand codes fit in 1 MB; those made while a document's
    // pictures have taken its budget show nothing, like its pictures.
    QVERIFY(open(QStringLiteral("shape-values-out-of-range.lvz")));
    QRCodeItemParams record;
    record.barcodetype = QRCodeItem::QrCode;
    record.text = QStringList{QStringLiteral("4711-0815")};
    record.w = 60;
    record.h = 60;
    QRCodeItem *made[2] = {};
    for (QRCodeItem *&code : made) {
        DocumentBudget budget;
        const DocumentBudget::Scope scope(&budget);
        QVERIFY(budget.takePictureBytes(DocumentBudget::kPictureBytes - (code == made[0] ? 1024 * 1024 : 0)));
        code = new QRCodeItem(g_currentScene->paperItem());
        code->applyItemParams(record);
    }
    QVERIFY(inkOf(made[0]) > 0);
    QCOMPARE(inkOf(made[1]), 0);
    // Its text given by hand, it shows.
    made[1]->setText({QStringLiteral("4711-0816")});
    QVERIFY(inkOf(made[1]) > 0);
}

QTEST_MAIN(TestHostileLabels)
#include "tst_hostilelabels.moc"
