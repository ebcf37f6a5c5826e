// Cost of refreshing a barcode element (encoding and building its picture)
// against encoding the same content with zint alone, in the same run.
//
//   bench_barcode [iterations]

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <zint.h>

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "items/barcodeitem.h"
#include "items/constants.h"
#include "items/qrcodeitem.h"

namespace {

// Returns the mean time of one encoding in microseconds. Creating and deleting the symbol is part
// of the measured loop, so each pass starts from a fresh symbol and the symbols do not pile up.
double bareZintMicroseconds(int symbology, const QByteArray &content, int iterations)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < iterations; ++i) {
        zint_symbol *symbol = ZBarcode_Create();
        symbol->symbology = symbology;
        // Without the human-readable line zint lays out no caption, so the bare figure covers the
        // bars or modules only.
        symbol->show_hrt = 0;
        // A length of 0 makes zint stop at the terminating zero, which QByteArray keeps behind its
        // data; content with a zero byte inside would be cut there.
        ZBarcode_Encode_and_Buffer(
            symbol, reinterpret_cast<unsigned char *>(const_cast<char *>(content.constData())), 0, 0);
        ZBarcode_Delete(symbol);
    }
    // Nanoseconds to microseconds per pass: 50,000,000 ns over 1,000 iterations gives 50 us. The
    // iterations must be at least 1.
    return timer.nsecsElapsed() / 1000.0 / iterations;
}

double refreshMicroseconds(BaseItem *element, int iterations)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < iterations; ++i)
        element->refreshContent();
    return timer.nsecsElapsed() / 1000.0 / iterations;
}

// Rounds of the two alternate, and each keeps its fastest round: the one
// least disturbed by the rest of the machine, which then disturbs both alike.
constexpr int Rounds = 25;

} // namespace

int main(int argc, char **argv)
{
    // Qt reads the variable while QApplication is constructed, so it has to be set before that; a
    // platform chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // An argument that is not a number parses as 0 and is raised to 1, which keeps the divisions
    // by the iterations valid.
    const int iterations = argc > 1 ? qMax(1, QString(argv[1]).toInt()) : 1000;

    GraphicsScene scene;
    g_currentScene = &scene;
    PaperParams paper;
    scene.setSceneRect(PaperItem::sceneRectFor(paper.w, paper.h));
    scene.createPaper(paper);

    const QString content = QStringLiteral("12345678");
    auto *linear = new BarcodeItem(scene.paperItem());
    BarcodeItemParams linearRecord;
    linearRecord.text = QStringList(content);
    linear->applyItemParams(linearRecord);

    auto *square = new QRCodeItem(scene.paperItem());
    QRCodeItemParams squareRecord;
    squareRecord.text = QStringList(content);
    square->applyItemParams(squareRecord);

    QTextStream out(stdout);
    out << Rounds << " rounds of " << iterations << " iterations each\n";
    // The zint number and the element in one row must stand for the same symbology, or the ratio
    // compares unlike work.
    const struct { const char *name; int symbology; BaseItem *element; } cases[] = {
        {"Code 128", 20, linear},
        {"QR Code", 58, square},
    };
    for (const auto &c : cases) {
        const QByteArray input = content.toUtf8();
        // The first round seeds both minimums, so the loop below starts at 1 and adds the other
        // 24.
        double bare = bareZintMicroseconds(c.symbology, input, iterations);
        double refresh = refreshMicroseconds(c.element, iterations);
        for (int round = 1; round < Rounds; ++round) {
            bare = qMin(bare, bareZintMicroseconds(c.symbology, input, iterations));
            refresh = qMin(refresh, refreshMicroseconds(c.element, iterations));
        }
        // Both figures are minimums over all rounds: 60 us against 40 us prints a ratio of 1.50,
        // which just meets the goal.
        out << c.name << ": element refresh " << QString::number(refresh, 'f', 2) << " us, bare zint "
            << QString::number(bare, 'f', 2) << " us, ratio " << QString::number(refresh / bare, 'f', 2)
            << " (goal <= 1.50)\n";
    }
    // The scene is a local of main, so the global pointer is cleared before the scene is
    // destroyed.
    g_currentScene = nullptr;
    return 0;
}
