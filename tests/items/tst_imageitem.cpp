// The picture element with real picture files: linked and stored pictures,
// the two process-wide caches, missing files and the save question.

#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "items/constants.h"
#include "items/imageitem.h"
#include "support/paperfixture.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {
QImage picture(const QSize &size, const QColor &color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    // A mark in one corner, so a stretched or turned picture shows it.
    QPainter painter(&image);
    // A quarter of each side, in the top-left corner: 100 x 50 pixels of a 400 x 200 picture.
    // Samples further right and down read the plain colour.
    painter.fillRect(QRect(0, 0, size.width() / 4, size.height() / 4), Qt::black);
    return image;
}

// The colour the element paints at the middle of its rectangle, on white.
QColor paintedCentre(ImageItem *item)
{
    // Paints through paintContent alone, so no scene or view takes part. White left over in the
    // result means that the element painted nothing.
    const QRectF rect = item->itemRect();
    QImage image(rect.size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Moves the rectangle's top-left corner to pixel (0, 0), wherever the element's own
    // coordinates start.
    painter.translate(-rect.topLeft());
    item->paintContent(&painter);
    painter.end();
    // Samples at three quarters of both sides, clear of the black mark. For a 100 x 80 element
    // this is pixel (75, 60), while the mark ends at about (25, 20).
    return image.pixelColor(image.width() * 3 / 4, image.height() * 3 / 4);
}

// A label's picture element that embeds its picture.
ImageItemParams embeddedRecord(const QString &path, const QByteArray &base64, double w, double h)
{
    // Path and stored data are passed separately, so a test can pair a path with data from another
    // file, or with a file that is gone.
    ImageItemParams params;
    params.w = w;
    params.h = h;
    params.image = path;
    params.embeddocument = true;
    params.base64 = base64;
    return params;
}

// Answers the file dialogs that open while it lives: saves under a name, or
// cancels when the name is empty.
class FileDialogAnswer : public QObject
{
public:
    explicit FileDialogAnswer(const QString &fileName)
        : m_fileName(fileName)
    {
        // A modal dialog blocks the calling test in an event loop of its own. The timer keeps
        // firing in that loop and can close the dialog from there. Connecting by member pointer
        // works without Q_OBJECT in this class.
        connect(&m_poll, &QTimer::timeout, this, &FileDialogAnswer::answer);
        m_poll.start(5);
    }

    // The number of dialogs answered so far; tests compare it with 0 or 1.
    int asked = 0;

private:
    void answer()
    {
        // Null while no modal widget is open, and the cast also gives null for other kinds of
        // dialog, so those polls do nothing.
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        ++asked;
        QCOMPARE(dialog->windowTitle(), QString("Save As"));
        QCOMPARE(dialog->nameFilters(), QStringList{"pngfile(*.png)"});
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        if (m_fileName.isEmpty()) {
            dialog->reject();
        } else {
            dialog->selectFile(m_fileName);
            // accept is protected in QFileDialog but public in QDialog. It is virtual, so the call
            // still runs the file dialog's own version with its suffix handling.
            static_cast<QDialog *>(dialog)->accept();
        }
    }

    QString m_fileName;
    QTimer m_poll;
};
}

// The picture caches are process-wide and live on from test to test. Each test writes into a
// temporary directory of its own, so its paths are not yet in the path cache.
class TestImageItem : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void linkedFileIsStoredToo();
    void samePathIsReadOnce();
    void missingFile();
    void selectedElementKeepsProportions_data();
    void selectedElementKeepsProportions();
    void storedPictureSurvivesMissingFile();
    void recordDoesNotAskToSave();
    void switchingEmbeddingOffOffersToSave_data();
    void switchingEmbeddingOffOffersToSave();
    void newPathSwitchesEmbeddingOff();
    void downloadedLabelsReadNoLinkedFile();
    void decodeAndEncode();
    void attributeNames();
    void minimumIsATwentiethOfThePaper();

private:
    QString writePicture(const QString &name, const QSize &size, const QColor &color);
    // The element belongs to the paper, its parent item, and goes with it unless a test deletes it
    // first.
    ImageItem *newImage();

    QTemporaryDir *m_dir = nullptr;
    PaperFixture *m_fixture = nullptr;
};

void TestImageItem::init()
{
    // Runs before each test and each data row, so files and elements of one run do not reach the
    // next.
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    m_fixture = new PaperFixture;
}

void TestImageItem::cleanup()
{
    // The switch is static and would stay off for the tests after
    // downloadedLabelsReadNoLinkedFile. Cleanup runs after a failed test too, so it is put back
    // here.
    ImageItem::setLinkedFilesReadable(true);
    delete m_fixture;
    delete m_dir;
}

QString TestImageItem::writePicture(const QString &name, const QSize &size, const QColor &color)
{
    const QString path = m_dir->filePath(name);
    // QVERIFY returns without a value and cannot stand in a function that returns a path, so a
    // failed write ends the whole run.
    if (!picture(size, color).save(path))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

ImageItem *TestImageItem::newImage()
{
    auto *item = new ImageItem(m_fixture->paper());
    // The sides 100 x 80 match the proportions of none of the test pictures, so a height fitted to
    // the picture can be told from an untouched one.
    item->setW(100);
    item->setH(80);
    return item;
}

void TestImageItem::linkedFileIsStoredToo()
{
    // Saved as JPEG under a PNG name: the contents decide the format.
    const QString path = m_dir->filePath("photo.png");
    QVERIFY(picture(QSize(40, 20), Qt::green).save(path, "JPG"));
    ImageItem *item = newImage();
    // Attached before the path is set, to catch the one change in which the linked file is also
    // stored.
    QSignalSpy base64Spy(item, SIGNAL(base64Changed(QByteArray)));
    item->setImage(path);

    QCOMPARE(item->image(), path);
    QCOMPARE(item->embeddocument(), false);
    QCOMPARE(base64Spy.count(), 1);
    const QImage stored = ImageItem::decodeImage(item->base64());
    QCOMPARE(stored.size(), QSize(40, 20));
    // The stored copy is encoded as PNG again, although the file holds JPEG data.
    QVERIFY(QByteArray::fromBase64(item->base64()).startsWith("\x89PNG"));
    QVERIFY(g_pathImageCache.contains(path));
    QVERIFY(g_base64ImageCache.contains(item->base64()));
    // JPEG loses a little colour, hence the tolerance of 40 instead of an exact comparison.
    QVERIFY(qAbs(paintedCentre(item).green() - 255) < 40);
    QVERIFY(paintedCentre(item).red() < 40);

    // Embedded, the stored copy shows the same picture.
    item->setEmbeddocument(true);
    QVERIFY(qAbs(paintedCentre(item).green() - 255) < 40);
}

void TestImageItem::samePathIsReadOnce()
{
    const QString path = writePicture("shared.png", QSize(30, 30), Qt::red);
    ImageItem *first = newImage();
    first->setImage(path);
    // Kept as the reference: later elements with the same path must hold exactly these bytes.
    const QByteArray stored = first->base64();
    QSignalSpy imageSpy(first, SIGNAL(imageChanged(QString)));
    first->setImage(path);
    // Setting the current path again is no change and emits nothing.
    QCOMPARE(imageSpy.count(), 0);

    // The file changes on disk: every element keeps the picture the path had
    // when it was first read, linked and stored alike.
    writePicture("shared.png", QSize(30, 30), Qt::blue);
    ImageItem *second = newImage();
    second->setImage(path);
    QCOMPARE(second->base64(), stored);
    QVERIFY(paintedCentre(second).red() > 200);
    // Painting now uses the stored data instead of the path, and this must show the old red
    // picture as well.
    second->setEmbeddocument(true);
    QVERIFY(paintedCentre(second).red() > 200);
    // Pixel (20, 20) lies outside the mark, which covers the first 7 pixels of each side.
    QCOMPARE(g_pathImageCache.value(path).pixelColor(20, 20), QColor(Qt::red));

    // The caches outlive the elements and serve every document.
    delete first;
    delete second;
    QVERIFY(g_pathImageCache.contains(path));
    QVERIFY(g_base64ImageCache.contains(stored));
    // A second paper in the same process; its element is served from the caches although the file
    // on disk is blue by now.
    PaperFixture otherDocument;
    ImageItem *third = new ImageItem(otherDocument.paper());
    third->setW(100);
    third->setH(80);
    third->setImage(path);
    QCOMPARE(third->base64(), stored);
    QVERIFY(paintedCentre(third).red() > 200);
}

void TestImageItem::missingFile()
{
    const QString known = writePicture("known.png", QSize(10, 10), Qt::red);
    ImageItem *item = newImage();
    item->setImage(known);
    const double height = item->h();
    // Selected only after the first picture was set, so the height is still 80. From here on, a
    // readable picture changes it.
    item->setSelected(true);

    const QString missing = m_dir->filePath("missing.png");
    item->setImage(missing);
    QCOMPARE(item->image(), missing);
    QVERIFY(item->base64().isEmpty());
    // Without a picture there are no proportions to follow, so the height stays even though the
    // element is selected.
    QCOMPARE(item->h(), height);
    QCOMPARE(paintedCentre(item), QColor(Qt::white));

    // A file that appears later is read when its path is set again.
    item->setImage(known);
    writePicture("missing.png", QSize(20, 10), Qt::blue);
    item->setImage(missing);
    QVERIFY(!item->base64().isEmpty());
    // The failed read was not remembered. The new 20 x 10 picture fits the width of 100 with a
    // height of 100 * 10 / 20 = 50.
    QCOMPARE(item->h(), 50.0);
    QVERIFY(paintedCentre(item).blue() > 200);
}

void TestImageItem::selectedElementKeepsProportions_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<double>("height");
    // The picture is 400 x 200, so a width of 100 asks for a height of 100 * 200 / 400 = 50.
    // Unselected, the element keeps its 80.
    QTest::newRow("selected") << true << 50.0;
    QTest::newRow("not selected") << false << 80.0;
}

void TestImageItem::selectedElementKeepsProportions()
{
    QFETCH(bool, selected);
    QFETCH(double, height);
    const QString path = writePicture("wide.png", QSize(400, 200), Qt::yellow);
    ImageItem *item = newImage();
    // The selection has to be set before the path, because setImage decides about the height.
    item->setSelected(selected);
    item->setImage(path);
    QCOMPARE(item->w(), 100.0);
    QCOMPARE(item->h(), height);
}

void TestImageItem::storedPictureSurvivesMissingFile()
{
    const QString path = writePicture("gone.png", QSize(16, 16), Qt::magenta);
    // Encoded while the file still exists; after the removal, the record's data is the one source
    // of the picture.
    const QByteArray stored = ImageItem::encodeImageFile(path);
    QVERIFY(!stored.isEmpty());
    QFile::remove(path);

    // Built on the stack, so it leaves its parent when the test ends, before cleanup deletes the
    // paper.
    ImageItem item(m_fixture->paper());
    item.applyItemParams(embeddedRecord(path, stored, 60, 60));
    QCOMPARE(item.image(), path);
    QCOMPARE(item.embeddocument(), true);
    QCOMPARE(item.base64(), stored);
    // PNG keeps colours exactly, so no tolerance is needed here.
    QCOMPARE(paintedCentre(&item), QColor(Qt::magenta));
}

void TestImageItem::recordDoesNotAskToSave()
{
    // A record that links its picture while the path would store another:
    // applying it switches embedding off without asking anything.
    const QString path = writePicture("linked.png", QSize(16, 16), Qt::cyan);
    ImageItemParams params;
    params.w = 40;
    params.h = 40;
    params.image = path;
    params.embeddocument = false;
    params.datasource = 1;
    params.currentdata = "photo";
    // An unexpected dialog would be cancelled and counted, instead of holding up the test.
    FileDialogAnswer answer{QString()};
    ImageItem item(m_fixture->paper());
    item.applyItemParams(params);
    QCOMPARE(answer.asked, 0);
    QCOMPARE(item.itemtype(), 6);
    QCOMPARE(item.datasource(), 1);
    QCOMPARE(item.currentdata(), QString("photo"));
    QCOMPARE(paintedCentre(&item), QColor(Qt::cyan));
}

void TestImageItem::switchingEmbeddingOffOffersToSave_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("written");
    QTest::newRow("saved") << "copy.png" << "copy.png";
    // The typed name has no suffix, and the file is still expected as copy.png.
    QTest::newRow("saved, suffix added") << "copy" << "copy.png";
    // An empty answer cancels the dialog, and no file may appear.
    QTest::newRow("cancelled") << "" << "";
}

void TestImageItem::switchingEmbeddingOffOffersToSave()
{
    QFETCH(QString, answer);
    QFETCH(QString, written);
    const QString path = writePicture("embedded.png", QSize(24, 12), Qt::darkGreen);
    ImageItem item(m_fixture->paper());
    item.applyItemParams(embeddedRecord(path, ImageItem::encodeImageFile(path), 40, 20));

    // filePath of an empty name gives the directory itself, which is not empty, so the cancelled
    // row has to pass an empty string explicitly.
    FileDialogAnswer dialogs(answer.isEmpty() ? QString() : m_dir->filePath(answer));
    // Returns only after the dialog has been closed, so the results can be checked right away.
    item.setEmbeddocument(false);
    QCOMPARE(dialogs.asked, 1);
    QCOMPARE(item.embeddocument(), false);
    // Embedding goes off even when the dialog is cancelled, and the path stays the original one
    // instead of naming the saved copy.
    QCOMPARE(item.image(), path);

    // The filter leaves out embedded.png, which the test wrote itself.
    const QStringList files = QDir(m_dir->path()).entryList({"copy*"}, QDir::Files);
    if (written.isEmpty()) {
        QVERIFY(files.isEmpty());
    } else {
        QCOMPARE(files, QStringList{written});
        const QImage saved(m_dir->filePath(written));
        QCOMPARE(saved.size(), QSize(24, 12));
        QCOMPARE(saved.pixelColor(20, 10), QColor(Qt::darkGreen));
    }

    // Switching it on asks nothing.
    item.setEmbeddocument(true);
    QCOMPARE(dialogs.asked, 1);
}

void TestImageItem::newPathSwitchesEmbeddingOff()
{
    const QString first = writePicture("first.png", QSize(8, 8), Qt::red);
    const QString second = writePicture("second.png", QSize(8, 8), Qt::blue);
    ImageItem item(m_fixture->paper());
    item.applyItemParams(embeddedRecord(first, ImageItem::encodeImageFile(first), 20, 20));

    FileDialogAnswer dialogs{QString()};
    QSignalSpy embedSpy(&item, SIGNAL(embeddocumentChanged(bool)));
    item.setImage(second);
    // The new path replaces the stored picture, so the old one is offered for saving once.
    // Cancelling does not stop the change.
    QCOMPARE(dialogs.asked, 1);
    QCOMPARE(embedSpy.count(), 1);
    QCOMPARE(item.embeddocument(), false);
    QCOMPARE(item.base64(), ImageItem::encodeImageFile(second));
    QVERIFY(paintedCentre(&item).blue() > 200);
}

void TestImageItem::downloadedLabelsReadNoLinkedFile()
{
    const QString path = writePicture("private.png", QSize(8, 8), Qt::red);
    // The linked file is red and the stored picture blue, so the painted colour tells which of the
    // two was used.
    const QByteArray embedded = ImageItem::encodeImageFile(writePicture("own.png", QSize(8, 8), Qt::blue));

    // Must be switched off before the record is applied, since setting the path is what reads the
    // file.
    ImageItem::setLinkedFilesReadable(false);
    ImageItem item(m_fixture->paper());
    item.applyItemParams(embeddedRecord(path, embedded, 20, 20));

    QCOMPARE(item.image(), path);
    // A path enters this cache when its file is read, so its absence shows that the file was left
    // alone.
    QVERIFY(!g_pathImageCache.contains(path));
    QCOMPARE(item.base64(), embedded);
    QVERIFY(paintedCentre(&item).blue() > 200);

    // Linked, it shows nothing rather than the named file.
    ImageItem linked(m_fixture->paper());
    linked.setW(20);
    linked.setH(20);
    linked.setImage(path);
    QVERIFY(linked.base64().isEmpty());
    QCOMPARE(paintedCentre(&linked), QColor(Qt::white));
    QVERIFY(!g_pathImageCache.contains(path));
}

void TestImageItem::decodeAndEncode()
{
    // Data that is no picture gives a null image, and a file that cannot be read as one gives an
    // empty array. Callers test for these values.
    QVERIFY(ImageItem::decodeImage("not a picture at all").isNull());
    QVERIFY(ImageItem::decodeImage(QByteArray()).isNull());
    QVERIFY(ImageItem::encodeImageFile(m_dir->filePath("none.png")).isEmpty());
    QFile text(m_dir->filePath("text.png"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("plain text");
    // Closing writes the buffered text to disk before the encoder opens the file. The PNG name
    // alone must not make it a picture.
    text.close();
    QVERIFY(ImageItem::encodeImageFile(text.fileName()).isEmpty());

    const QString path = writePicture("round.png", QSize(13, 7), Qt::darkRed);
    // The unequal sides 13 x 7 would reveal swapped dimensions after the round trip.
    const QImage back = ImageItem::decodeImage(ImageItem::encodeImageFile(path));
    QCOMPARE(back.size(), QSize(13, 7));
    QCOMPARE(back.pixelColor(10, 5), QColor(Qt::darkRed));
}

void TestImageItem::attributeNames()
{
    ImageItem item(m_fixture->paper());
    item.applyItemParams(ImageItemParams());
    QStringList got;
    for (const char *name : item.attributeNames())
        got << QString::fromLatin1(name);
    // The order counts as well as the names. The space at the end of the first literal keeps
    // embeddocument and base64 apart once the two literals are joined.
    QCOMPARE(got, QString("itemtype l t w h lock rotateposition zvalue rotate image embeddocument "
                          "base64 datasource currentdata").split(' '));
}

void TestImageItem::minimumIsATwentiethOfThePaper()
{
    ImageItem *item = newImage();
    const QRectF paper = m_fixture->paperRect();
    QCOMPARE(item->minimumSize(), QSizeF(paper.width() / 20, paper.height() / 20));
    item->setW(0);
    // A width of 0 is raised to the minimum instead of being stored: on a paper 160 pixels wide,
    // the element would become 8 wide.
    QCOMPARE(item->w(), paper.width() / 20);
}

// The application object is a QApplication, which the file dialogs and the search for the active
// modal widget need.
QTEST_MAIN(TestImageItem)
#include "tst_imageitem.moc"
