// Writes a label holding 1,000 elements of every kind to a file and reads it
// back into a new document tab, as Save and Open do, and reports the median
// time of each over several runs. Goal: both below 200 ms.
//
// Run: QT_QPA_PLATFORM=offscreen bench_labelfile [runs]

#include <QApplication>
#include <QBuffer>
#include <QDomDocument>
#include <QDomElement>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "document/iomanager.h"
#include "items/barcodeitem.h"
#include "items/constants.h"
#include "items/ellipseitem.h"
#include "items/fonticonitem.h"
#include "items/imageitem.h"
#include "items/lineitem.h"
#include "items/qrcodeitem.h"
#include "items/rectitem.h"
#include "items/richtextitem.h"
#include "items/textitem.h"
#include "items/triangleitem.h"
#include "items/unitconversion.h"
#include "shell/centertabwidget.h"
#include "shell/centerwidget.h"
#include "shell/mainwidget.h"

namespace {
constexpr int ElementCount = 1000;

QByteArray pictureBase64(int size)
{
    QImage picture(size, size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setBrush(Qt::black);
    painter.drawEllipse(picture.rect().adjusted(2, 2, -2, -2));
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png.toBase64();
}

template <class Record>
Record placed(Record record, QRandomGenerator &random, int z)
{
    record.l = UnitConversion::mmToPx(random.bounded(50.0));
    record.t = UnitConversion::mmToPx(random.bounded(30.0));
    record.w = UnitConversion::mmToPx(4 + random.bounded(10.0));
    record.h = UnitConversion::mmToPx(3 + random.bounded(6.0));
    record.zvalue = z;
    record.rotate = random.bounded(4) == 0 ? 90 * random.bounded(4) : 0;
    return record;
}

// Every tenth element of each kind; barcodes of the symbologies zint draws,
// since the barcode page is not part of reading and writing.
void fillLabel(PaperItem *paper)
{
    QRandomGenerator random(20240602);
    const QByteArray picture = pictureBase64(48);
    const int linear[] = {20, 8, 25, 3};
    const int twoDimensional[] = {QRCodeItem::QrCode, QRCodeItem::Pdf417, QRCodeItem::DataMatrix};
    for (int i = 0; i < ElementCount; ++i) {
        const int z = i + 1;
        const QString number = QString::number(100000 + i);
        switch (i % 10) {
        case 0:
            (new LineItem(paper))->applyItemParams(placed(LineItemParams(), random, z));
            break;
        case 1: {
            RectItemParams record = placed(RectItemParams(), random, z);
            record.radius = random.bounded(2.0);
            (new RectItem(paper))->applyItemParams(record);
            break;
        }
        case 2:
            (new EllipseItem(paper))->applyItemParams(placed(EllipseItemParams(), random, z));
            break;
        case 3:
            (new TriangleItem(paper))->applyItemParams(placed(TriangleItemParams(), random, z));
            break;
        case 4: {
            TextItemParams record = placed(TextItemParams(), random, z);
            record.text = QStringList{QStringLiteral("Item ") + number, QStringLiteral("batch")};
            record.fontsize = 6 + random.bounded(8);
            (new TextItem(paper))->applyItemParams(record, false);
            break;
        }
        case 5: {
            ImageItemParams record = placed(ImageItemParams(), random, z);
            record.image.clear();
            record.embeddocument = true;
            record.base64 = picture;
            (new ImageItem(paper))->applyItemParams(record);
            break;
        }
        case 6: {
            BarcodeItemParams record = placed(BarcodeItemParams(), random, z);
            record.barcodetype = linear[random.bounded(4)];
            record.text = QStringList{number};
            (new BarcodeItem(paper))->applyItemParams(record);
            break;
        }
        case 7: {
            QRCodeItemParams record = placed(QRCodeItemParams(), random, z);
            record.barcodetype = twoDimensional[random.bounded(3)];
            record.text = QStringList{QStringLiteral("https://example.com/item/") + number};
            (new QRCodeItem(paper))->applyItemParams(record);
            break;
        }
        case 8: {
            RichTextItemParams record = placed(RichTextItemParams(), random, z);
            record.richtext = QStringLiteral("<p>Lot <b>%1</b></p>").arg(number);
            (new RichTextItem(paper))->applyItemParams(record);
            break;
        }
        default: {
            FontIconItemParams record = placed(FontIconItemParams(), random, z);
            record.fonticon = picture;
            (new FontIconItem(paper))->applyItemParams(record);
            break;
        }
        }
    }
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The document at path with only the elements of one kind.
bool writeKindOnly(const QString &path, int kind, const QString &target)
{
    QFile in(path);
    QDomDocument document;
    if (!in.open(QIODevice::ReadOnly) || !document.setContent(in.readAll()))
        return false;
    QDomElement objects = document.documentElement().firstChildElement(QStringLiteral("paper"))
                              .firstChildElement(QStringLiteral("labelobjects"));
    for (QDomElement node = objects.firstChildElement(); !node.isNull();) {
        const QDomElement next = node.nextSiblingElement();
        if (node.attribute(QStringLiteral("itemtype")).toInt() != kind)
            objects.removeChild(node);
        node = next;
    }
    QFile out(target);
    return out.open(QIODevice::WriteOnly) && out.write(document.toByteArray(1)) > 0;
}

void closeDocument(MainWidget &window)
{
    CenterTabWidget *tabs = window.centerWidget()->tabWidget();
    tabs->setCurrentIndex(tabs->count() - 1);
    window.action_close_triggered();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 9;

    MainWidget window;
    g_mainWidget = &window;
    window.resize(1400, 800);
    window.show();
    QCoreApplication::processEvents();

    PaperParams params;
    params.w = 60;
    params.h = 40;
    params.zoomfactor = window.calcFitZoom(params.w, params.h, params.rotate);
    window.createLabelTab(1, params, QStringLiteral("bench"));
    GraphicsScene *source = g_currentScene;
    fillLabel(source->paperItem());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.lvz"));
    IOManager *io = IOManager::instance();
    // Warm-up: fonts, glyph caches, the symbology table.
    io->saveLabelFile(path);
    io->openLabelFile(path);
    closeDocument(window);

    std::vector<double> writes;
    std::vector<double> reads;
    int readElements = 0;
    for (int i = 0; i < runs; ++i) {
        g_currentScene = source;
        QElapsedTimer timer;
        timer.start();
        if (!io->saveLabelFile(path)) {
            QTextStream(stderr) << "bench_labelfile: the label could not be written\n";
            return 1;
        }
        writes.push_back(timer.nsecsElapsed() / 1e6);

        timer.restart();
        if (!io->openLabelFile(path)) {
            QTextStream(stderr) << "bench_labelfile: the label could not be read\n";
            return 1;
        }
        reads.push_back(timer.nsecsElapsed() / 1e6);
        readElements = g_currentScene->paperItem()->childItems().size();
        closeDocument(window);
    }

    QTextStream out(stdout);
    out << "bench_labelfile: " << ElementCount << " elements of all ten kinds on a " << params.w
        << " x " << params.h << " mm label, file " << QFileInfo(path).size() / 1024 << " KiB, "
        << readElements << " elements read back\n"
        << "runs: " << runs << "\n"
        << "write (saveLabelFile): median " << QString::number(median(writes), 'f', 1) << " ms, fastest "
        << QString::number(*std::min_element(writes.begin(), writes.end()), 'f', 1) << " ms\n"
        << "read (openLabelFile, new tab): median " << QString::number(median(reads), 'f', 1)
        << " ms, fastest " << QString::number(*std::min_element(reads.begin(), reads.end()), 'f', 1)
        << " ms\n"
        << "goal: both below 200 ms\n";

    // Where reading spends its time: the same elements, one kind at a time.
    const char *kinds[] = {"line", "rectangle", "ellipse", "triangle", "text", "picture",
                           "barcode", "2-D code", "rich text", "font icon"};
    const QString part = dir.filePath(QStringLiteral("kind.lvz"));
    out << "read by kind (" << ElementCount / 10 << " elements each), median:";
    for (int kind = 1; kind <= 10; ++kind) {
        if (!writeKindOnly(path, kind, part))
            return 1;
        std::vector<double> times;
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer timer;
            timer.start();
            io->openLabelFile(part);
            times.push_back(timer.nsecsElapsed() / 1e6);
            closeDocument(window);
        }
        out << (kind == 1 ? " " : ", ") << kinds[kind - 1] << " "
            << QString::number(median(times), 'f', 1) << " ms";
    }
    out << "\n";
    g_mainWidget = nullptr;
    return 0;
}
