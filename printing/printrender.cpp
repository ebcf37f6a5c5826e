// The print renderer: the print copy, its data, the record steps of the
// preview and the print run. Everything but the sharpening of a drawn label
// runs on the GUI thread.

#include "printing/printrender.h"

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "document/iomanager.h"
#include "items/basedatabase.h"
#include "items/basetextbarcode.h"
#include "items/constants.h"
#include "items/documentbudget.h"
#include "items/unitconversion.h"
#include "items/workahead.h"
#include "platform/printerproperties.h"
#include "printing/datafilereader.h"
#include "printing/datamanager.h"
#include "printing/labeldrawing.h"
#include "printing/printermanager.h"
#include "printing/printscene.h"
#include "printing/printtarget.h"
#include "printing/serialnumber.h"
#include "shell/mainwidget.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGraphicsView>
#include <QPainter>
#include <QPointer>
#include <QTransform>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

namespace {

// Everything darker than this grey prints black.
constexpr int kBlackBelow = 180;
// The window is repainted at most this often while a long run prints.
constexpr int kRepaintIntervalMs = 100;
// How a label is drawn, directly or kept and played.
constexpr QPainter::RenderHints kLabelHints =
    QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform;

bool isContentElement(const BaseItem *element)
{
    const int type = element->itemtype();
    return type >= BaseItem::Text && type <= BaseItem::QRCode;
}

int intProperty(const QObject *object, const char *name)
{
    return object->property(name).toInt();
}

QString lastDotPiece(const QString &path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : path.mid(dot + 1);
}

// The template with the value put in place of its digit run `digits`: the
// text split at every occurrence of the run, the value before the last piece.
QString replaceRun(const QString &templateText, const QString &digits, const QString &value)
{
    QStringList pieces = templateText.split(digits, Qt::KeepEmptyParts, Qt::CaseSensitive);
    pieces.insert(pieces.size() - 1, value);
    return pieces.join(QString());
}

QList<BaseItem *> elementsOf(const QList<QGraphicsItem *> &items)
{
    QList<BaseItem *> elements;
    for (QGraphicsItem *item : items) {
        if (auto *element = item ? qobject_cast<BaseItem *>(item->toGraphicsObject()) : nullptr)
            elements.append(element);
    }
    return elements;
}

// Places a turned print element where its label element is drawn. An element
// turns about the origin it had when its angle was set, and that point stays
// put while its size changes afterwards (a font size, a resize, a text that
// follows a record); the copy, read from the label text, turns about the
// origin of the size it reads. The same position for both would draw the copy
// beside the element by the angle's share of the distance between the two
// origins.
void placeAsShown(BaseItem *copy, const BaseItem *shown)
{
    if (copy->rotation() != shown->rotation() || copy->rotation() == 0.0)
        return;
    const QPointF shownOrigin = shown->transformOriginPoint() - shown->itemRect().topLeft();
    const QPointF copyOrigin = copy->transformOriginPoint() - copy->itemRect().topLeft();
    const QPointF apart = shownOrigin - copyOrigin;
    QTransform turn;
    turn.rotate(shown->rotation());
    copy->setPos(shown->pos() + apart - turn.map(apart));
}

} // namespace

PrintRender *PrintRender::instance()
{
    static PrintRender *renderer = new PrintRender;
    return renderer;
}

// ---- the print copy --------------------------------------------------------

void PrintRender::init()
{
    m_currentIndex = 1;
    m_renderNumber = 1;
    // A job starts from its own label's data only, never from the table of an
    // earlier job with another data file.
    m_columnValues.clear();
    m_tableData.clear();
    m_columnNames.clear();
    m_recordCount = 0;

    QList<QGraphicsItem *> items;
    if (g_currentScene && g_currentScene->paperItem())
        items = g_currentScene->paperItem()->childItems();
    xmlToPrintScene(IOManager::instance()->itemsToXml(items));
    // The label text holds no turning origins; each copy takes its element's
    // place from the element itself. The copies come in the label's order.
    const QList<BaseItem *> shown = elementsOf(items);
    const QList<BaseItem *> copies = printElements();
    const PaperItem *printPaper = g_printScene ? g_printScene->paper() : nullptr;
    if (!shown.isEmpty() && shown.size() == copies.size() && printPaper
        && UnitConversion::usableZoom(printPaper) == UnitConversion::usableZoom(g_currentScene->paperItem())) {
        for (int i = 0; i < copies.size(); ++i) {
            if (copies.at(i)->itemtype() != shown.at(i)->itemtype())
                continue;
            placeAsShown(copies.at(i), shown.at(i));
            // A text the canvas shows empty (a blank cell) still knows the
            // stretch the next record takes; the label text does not hold it.
            auto *copyText = qobject_cast<BaseTextBarcode *>(copies.at(i));
            const auto *shownText = qobject_cast<const BaseTextBarcode *>(shown.at(i));
            if (copyText && shownText)
                copyText->setBlankStretch(shownText->blankStretch());
        }
    }

    if (!m_dataPath.isEmpty())
        loadDataSource();
    emit onlyFixeddata(m_dataPath.isEmpty() ? 0 : 1);
    refreshSeriesItems();
    // The preview opens on the first record, as the page box says.
    if (!m_tableData.isEmpty())
        walkRecordStep(Step::First);
    emit buttonAsh(1);
}

void PrintRender::xmlToPrintScene(const QString &xml)
{
    m_dataPath.clear();
    QDomDocument document;
    document.setContent(xml);
    const QDomElement root = document.firstChildElement(QStringLiteral("Lorvex"));
    const QDomElement paperNode = root.firstChildElement(QStringLiteral("paper"));

    const auto whole = [&](const char *name) {
        bool ok = false;
        const int value = paperNode.attribute(QLatin1String(name)).toInt(&ok);
        return ok ? value : 0;
    };
    const auto decimal = [&](const char *name) {
        bool ok = false;
        const double value = paperNode.attribute(QLatin1String(name)).toDouble(&ok);
        return ok && std::isfinite(value) ? value : 0.0;
    };
    PaperParams params;
    params.w = decimal("w");
    params.h = decimal("h");
    params.colcount = whole("colcount");
    params.colspacing = whole("colspacing");
    params.horoffset = whole("horoffset");
    params.veroffset = whole("veroffset");
    const QString more = paperNode.attribute(QStringLiteral("moreselect"));
    params.moreselect = !(more.isEmpty() || more == QLatin1String("0") || more.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
    params.shapeindex = whole("shapeindex");
    params.zoomfactor = decimal("zoomfactor");
    params.rotate = 0;

    if (g_mainWidget)
        g_mainWidget->createPrintScene(params);
    else
        PrintScene::createForPrint(params);
    PaperItem *paper = g_printScene ? g_printScene->paper() : nullptr;
    if (!paper)
        return;
    paper->setShapeindex(PaperItem::Rectangle);

    // The copy printed from is bounded as the document was when it was
    // opened: a label that was refused pictures on screen is not decoded
    // in full for its print.
    DocumentBudget budget;
    const DocumentBudget::Scope charged(&budget);

    for (QDomNode node = paperNode.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.nodeName() != QLatin1String("labelobjects"))
            continue;
        m_dataPath = node.toElement().attribute(QStringLiteral("datasource"));
        for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
            if (child.nodeName() != QLatin1String("drawobj"))
                continue;
            if (BaseItem *element = IOManager::createItem(child.toElement(), paper))
                element->setMarkOutsidePaper(false);
        }
    }
}

void PrintRender::refreshSeriesItems()
{
    for (BaseItem *element : printElements()) {
        element->setFlags(QGraphicsItem::ItemIsFocusable);
        if (isContentElement(element) && intProperty(element, "datasource") == BaseDatabase::Serial) {
            element->setProperty("seriesdata", element->property("text").toStringList().join(QString()));
            emit onlyFixeddata(1);
            emit buttonAsh(1);
        }
    }
}

QString PrintRender::buildSerialValues(int addorsub, int interval, int repeat, int count, const QString &start,
                                       int index)
{
    // The run's length does not change a label's value; labels past the run
    // count on as if it were longer.
    Q_UNUSED(count)
    return SerialNumber::valueAt(start, addorsub, interval, repeat, qMax(index, 1));
}

QString PrintRender::formatSerialNumber(const QString &text)
{
    return SerialNumber::formatted(text);
}

QList<BaseItem *> PrintRender::printElements() const
{
    QList<BaseItem *> elements;
    PaperItem *paper = g_printScene ? g_printScene->paper() : nullptr;
    if (!paper)
        return elements;
    for (QGraphicsItem *child : paper->childItems()) {
        if (auto *element = qobject_cast<BaseItem *>(child->toGraphicsObject()))
            elements.append(element);
    }
    return elements;
}

// ---- data ------------------------------------------------------------------

void PrintRender::loadDataSource()
{
    if (!QFileInfo(m_dataPath).isFile())
        return;
    // The user's file is only copied; the readers work on the copy, which
    // goes when this scope ends.
    TemporaryDataCopy copy(m_dataPath);
    if (!copy.isValid()) {
        qDebug() << "print data: cannot copy" << m_dataPath;
        return;
    }
    if (lastDotPiece(m_dataPath) == QLatin1String("txt")) {
        loadTextFile(copy.path());
        emit buttonAsh(1);
        return;
    }
    DataReadOptions options;
    options.connectionString =
        QStringLiteral("Driver={Microsoft Excel Driver (*.xls)};Readonly=0;DriverId=790;Dbq=%1;");
    auto odbc = DataFileReader::create(DataFileReader::Kind::Sql, options);
    DataTable table;
    if (odbc->open(copy.path()) && odbc->read(0, &table)) {
        takeTable(table);
        giveTableToElements();
        emit buttonAsh(1);
        return;
    }
    loadXlsxFile(copy.path());
}

void PrintRender::loadTextFile(const QString &path)
{
    DataReadOptions options;
    options.separator = g_dataManager ? g_dataManager->spliter() : QStringLiteral(",");
    auto reader = DataFileReader::create(DataFileReader::Kind::Text, options);
    DataTable table;
    if (!reader->open(path) || !reader->read(0, &table))
        qDebug() << "Can't open the file!" << reader->errorString();
    takeTable(table);
    giveTableToElements();
}

void PrintRender::loadXlsxFile(const QString &path)
{
    qDebug() << "path" << path;
    DataReadOptions options;
    options.maxColumns = 0;
    auto reader = DataFileReader::create(DataFileReader::Kind::Workbook, options);
    DataTable table;
    if (!reader->open(path) || !reader->read(0, &table))
        qDebug() << "workbook:" << reader->errorString();
    takeTable(table);
    // The elements get the table too, so the preview's first record and the
    // printed one come from the same table whatever the file's kind.
    giveTableToElements();
}

void PrintRender::takeTable(const DataTable &table)
{
    m_columnValues = table.byPosition();
    m_tableData = table.toMap();
    m_columnNames = m_tableData.keys();
    m_recordCount = table.isEmpty() ? 0 : table.recordCount;
    m_currentIndex = 1;
}

void PrintRender::giveTableToElements()
{
    for (BaseItem *element : printElements()) {
        if (!isContentElement(element))
            continue;
        element->setDatabaseValues(m_tableData);
        element->setDatabaseColumns(m_columnNames);
    }
}

// ---- record steps ----------------------------------------------------------

bool PrintRender::applyRecord(BaseItem *element)
{
    const int source = intProperty(element, "datasource");
    if (source == BaseDatabase::Database) {
        const QStringList values = m_tableData.value(element->property("currentdata").toString());
        if (m_tableData.isEmpty() || m_currentIndex < 1 || values.size() < m_currentIndex)
            return false;
        element->setProperty("text", QStringList{values.at(m_currentIndex - 1)});
    } else if (source == BaseDatabase::Serial && m_renderNumber > 1) {
        const QString series = element->property("seriesdata").toString();
        const QString digits = SerialNumber::lastDigitRun(series);
        if (digits.isEmpty())
            return true;
        const QString value = formatSerialNumber(
            buildSerialValues(intProperty(element, "addorsub"), intProperty(element, "interval"),
                              intProperty(element, "repeat"), m_renderNumber, digits, m_currentIndex));
        element->setProperty("text", QStringList{replaceRun(series, digits, value)});
    }
    return true;
}

bool PrintRender::walkRecordStep(Step step)
{
    for (BaseItem *element : printElements()) {
        if (!isContentElement(element))
            continue;
        const int source = intProperty(element, "datasource");
        if (source != BaseDatabase::Database && source != BaseDatabase::Serial)
            continue;
        const bool column = source == BaseDatabase::Database;
        // The record the step shows is bounded by the table for a column
        // element and by the number of labels for a serial one.
        const int bound = column ? m_recordCount : m_renderNumber;
        switch (step) {
        case Step::First:
            break;
        case Step::Last:
            m_currentIndex = bound;
            break;
        case Step::Next:
        case Step::Typed:
            if (column ? bound < m_currentIndex : m_currentIndex >= bound) {
                m_currentIndex = bound;
                emit rightRecord(false);
            } else {
                emit leftRecord(true);
            }
            break;
        case Step::Previous:
            if (m_currentIndex < 1) {
                m_currentIndex = 1;
                emit leftRecord(true);
            } else {
                emit rightRecord(true);
            }
            break;
        }
        if (!applyRecord(element))
            return false;
    }
    return true;
}

void PrintRender::viewFirstrecord()
{
    m_currentIndex = 1;
    if (!walkRecordStep(Step::First))
        return;
    emit currentIndexSignal(m_currentIndex);
    if (g_printScene)
        g_printScene->update();
    emit leftRecord(true);
    emit rightRecord(true);
}

void PrintRender::viewLastrecord()
{
    if (!walkRecordStep(Step::Last))
        return;
    if (g_printScene)
        g_printScene->update();
    emit currentIndexSignal(m_currentIndex);
    emit rightRecord(false);
    emit leftRecord(true);
}

void PrintRender::viewNextrecord()
{
    if (m_renderNumber <= m_currentIndex)
        return;
    ++m_currentIndex;
    if (!walkRecordStep(Step::Next))
        return;
    if (g_printScene)
        g_printScene->update();
    emit currentIndexSignal(m_currentIndex);
}

void PrintRender::viewPreviousrecord()
{
    --m_currentIndex;
    if (!walkRecordStep(Step::Previous))
        return;
    if (g_printScene)
        g_printScene->update();
    emit currentIndexSignal(m_currentIndex);
}

void PrintRender::setCurrentIndex(int n)
{
    m_currentIndex = n;
    if ((m_recordCount < 1 || m_recordCount <= n) && n > m_renderNumber)
        m_currentIndex = m_renderNumber;
    if (n < 1)
        m_currentIndex = 1;
    if (!walkRecordStep(Step::Typed))
        return;
    if (g_printScene)
        g_printScene->update();
}

// ---- printing --------------------------------------------------------------

QImage PrintRender::renderPrintPaper(const QSize &size)
{
    PaperItem *paper = g_printScene ? g_printScene->paper() : nullptr;
    if (!paper || size.isEmpty())
        return QImage();
    // Drawn straight at the size it prints at: the same drawing as a large
    // picture scaled down, without the large picture.
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(kLabelHints);
    g_printScene->render(&painter, QRectF(image.rect()), paper->sceneBoundingRect(), Qt::IgnoreAspectRatio);
    return image;
}

LabelDrawing PrintRender::recordPrintPaper(const QSize &size)
{
    // Without a print paper there is nothing to keep, and the label is left
    // to renderPrintPaper, which says so.
    PaperItem *paper = g_printScene ? g_printScene->paper() : nullptr;
    if (!paper || size.isEmpty())
        return LabelDrawing::incomplete();
    // The picture's own painter draws rounded rectangles with an outline of
    // its own (a dashed pen starts elsewhere on it), which no recording sees.
    if (paper->shapeindex() != PaperItem::Rectangle)
        return LabelDrawing::incomplete();
    for (const BaseItem *element : printElements()) {
        if (element->itemtype() == BaseItem::Rectangle && element->property("radius").toDouble() > 0)
            return LabelDrawing::incomplete();
    }
    // The painter starts as renderPrintPaper's, so playing the drawing on a
    // white picture paints the same pixels.
    LabelRecorder recorder(size);
    QPainter painter(&recorder);
    painter.setRenderHints(kLabelHints);
    g_printScene->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), paper->sceneBoundingRect(),
                         Qt::IgnoreAspectRatio);
    painter.end();
    return recorder.drawing();
}

// Plays a kept label on a picture made white, as renderPrintPaper starts.
static void playOnWhite(QImage &picture, const LabelDrawing &drawing)
{
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHints(kLabelHints);
    drawing.play(&painter);
}

QImage PrintRender::paintLabel(const LabelDrawing &drawing, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    if (!image.isNull())
        playOnWhite(image, drawing);
    return image;
}

QImage PrintRender::paintForPrint(const LabelDrawing &drawing, const QSize &size)
{
    // Each print thread paints on one picture of its own, which only the
    // sharpening reads: a new one for every label would be new pages of
    // memory to map and fault in, ten thousand times a run.
    thread_local QImage canvas;
    if (canvas.size() != size)
        canvas = QImage(size, QImage::Format_RGB32);
    if (canvas.isNull())
        return canvas;
    playOnWhite(canvas, drawing);
    return sharpenForPrint(canvas);
}

// A print run sharpens every label, so this loop is worth the vectoriser.
#pragma GCC push_options
#pragma GCC optimize("O3")
QImage PrintRender::sharpenForPrint(const QImage &picture)
{
    const int width = picture.width();
    const int height = picture.height();
    // 8 bits a channel, opaque: RGB32 rather than packed RGB888, so neither
    // the page nor a PDF writer has to convert the picture again.
    QImage out(width, height, QImage::Format_RGB32);
    if (picture.isNull() || out.isNull())
        return out;
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);

    // Grey levels with a border of zeros: a missing neighbour adds nothing,
    // so border pixels come out lighter, and the inner loop needs no checks.
    // The kernel is 9 times the centre less the 3 x 3 sum, and that sum is
    // taken as three row sums of three, each row's computed once. All values
    // fit 16 bits (9 x 255).
    const int stride = width + 2;
    // Kept by each thread from label to label, as the picture is.
    thread_local std::vector<qint16> grey;
    thread_local std::vector<qint16> rowSums;
    thread_local std::vector<char> whiteRow;
    grey.assign(size_t(stride) * size_t(height + 2), 0);
    rowSums.assign(size_t(width) * size_t(height + 2), 0);
    // Most of a label is white, and a pixel whose neighbourhood is all white
    // stays white (at the border too, where the kernel only adds): such rows
    // are filled instead of computed.
    whiteRow.assign(size_t(height + 2), 1);
    for (int y = 0; y < height; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        qint16 *row = grey.data() + size_t(y + 1) * size_t(stride) + 1;
        qint16 *sums = rowSums.data() + size_t(y + 1) * size_t(width);
        quint32 coloured = 0;
        for (int x = 0; x < width; ++x)
            coloured |= ~line[x] & 0x00ffffffu;
        if (!coloured) {
            std::fill(row, row + width, qint16(255));
            std::fill(sums, sums + width, qint16(3 * 255));
            sums[0] = qint16(width > 1 ? 2 * 255 : 255);
            sums[width - 1] = sums[0];
            continue;
        }
        whiteRow[size_t(y + 1)] = 0;
        for (int x = 0; x < width; ++x)
            row[x] = qint16((11 * qRed(line[x]) + 16 * qGreen(line[x]) + 5 * qBlue(line[x])) >> 5);
        for (int x = 0; x < width; ++x)
            sums[x] = qint16(row[x - 1] + row[x] + row[x + 1]);
    }
    for (int y = 0; y < height; ++y) {
        quint32 *target = reinterpret_cast<quint32 *>(out.scanLine(y));
        if (whiteRow[size_t(y)] && whiteRow[size_t(y + 1)] && whiteRow[size_t(y + 2)]) {
            std::fill(target, target + width, 0xffffffffu);
            continue;
        }
        const qint16 *row = grey.data() + size_t(y + 1) * size_t(stride) + 1;
        const qint16 *above = rowSums.data() + size_t(y) * size_t(width);
        const qint16 *middle = above + width;
        const qint16 *below = middle + width;
        for (int x = 0; x < width; ++x) {
            const int g = row[x];
            const int c = 9 * g - (above[x] + middle[x] + below[x]);
            int v = g + (c > 0 ? c : 0);
            v = v > 255 ? 255 : v;
            v = v < kBlackBelow ? 0 : v;
            target[x] = 0xff000000u | (quint32(v) * 0x010101u);
        }
    }
    return out;
}
#pragma GCC pop_options

std::unique_ptr<PrintTarget> PrintRender::makeTarget(const QString &printer) const
{
    if (m_targetFactory)
        return m_targetFactory(printer);
    return std::make_unique<QueuePrintTarget>(printer);
}

void PrintRender::renderPrint()
{
    PaperItem *paper = g_printScene ? g_printScene->paper() : nullptr;
    if (!paper) {
        emit memoryRecord(0);
        return;
    }
    const int w = int(std::lround(paper->w()));
    const int h = int(std::lround(paper->h()));

    if (m_recordCount > 0 && m_recordCount < m_renderNumber)
        m_renderNumber = m_recordCount;
    const int labels = m_renderNumber;

    std::unique_ptr<PrintTarget> target = makeTarget(g_printerName);
    if (!target->open()) {
        emit printFailed(target->errorString());
        emit memoryRecord(0);
        return;
    }

    const int colspacing = paper->colspacing();
    int columns = paper->colcount();
    const auto offset = [](int value) {
        const double mm = UnitConversion::pxToMmUnzoomed(value) * 20;
        return (mm > 99 || mm < -99) ? 0.0 : mm;
    };
    double horizontal = offset(paper->horoffset());
    double vertical = offset(paper->veroffset());
    if (paper->property("moreselect").toString() == QLatin1String("false")) {
        horizontal = 0;
        vertical = 0;
        columns = 1;
    }
    // A stock of no columns would divide by zero; it prints one label a row.
    columns = qMax(columns, 1);
    const QSizeF pageMm(columns > 1 ? double((colspacing + w) * columns) : double(w), double(h));
    const int gap = colspacing * 3;

    const int copies = qMax(m_copyNumber, 0);
    const qint64 total = qint64(labels) * copies;
    const qint64 rows = total / columns + (total % columns > 0 ? 1 : 0);
    const QSize page = target->pageSize(pageMm);
    const QSize labelSize(page.width() / columns - 3 * gap, page.height());

    viewFirstrecord();

    // Labels under way on the pool at most: enough to keep its threads busy.
    const int labelsUnderWay = 2 * workAheadPool()->maxThreadCount();

    // The elements bound to columns are told their next records' texts, so
    // what those take to prepare (encoding a code, composing a text) runs
    // ahead on the pool. The elements keep a few hundred prepared texts of a
    // kind: a label of many elements looks fewer records ahead.
    // Held weakly: the print copy may go while the window repaints.
    std::vector<std::pair<QPointer<BaseTextBarcode>, QStringList>> columnElements;
    for (BaseItem *element : printElements()) {
        auto *content = qobject_cast<BaseTextBarcode *>(element);
        if (content && isContentElement(element) && intProperty(element, "datasource") == BaseDatabase::Database)
            columnElements.emplace_back(content, m_tableData.value(element->property("currentdata").toString()));
    }
    const int recordsAhead = qMin(labelsUnderWay, 64 / qMax(1, int(columnElements.size())));
    const auto prepareRecord = [&](int index) {
        for (const auto &element : columnElements) {
            if (element.first && index >= 1 && index <= element.second.size())
                element.first->prepareText(QStringList{element.second.at(index - 1)});
        }
    };
    for (int ahead = 1; ahead <= recordsAhead; ++ahead)
        prepareRecord(m_currentIndex + ahead);
    const auto nextRecord = [&] {
        viewNextrecord();
        prepareRecord(m_currentIndex + recordsAhead);
    };

    // Only the scene's drawing has to wait for the record steps: each label
    // is kept as the scene's painter commands and painted and sharpened on a
    // pool thread, while the scene goes on to the next labels. A row goes to
    // the target once its labels are back, in order; the rows under way are
    // bounded, so memory does not grow with the run.
    struct PendingRow {
        std::vector<QFuture<QImage>> labels;
        int printedAfter = 0;
    };
    std::deque<PendingRow> pending;
    const size_t rowsUnderWay = size_t(qMax(2, labelsUnderWay / columns));

    QElapsedTimer sinceRepaint;
    sinceRepaint.start();
    int printed = 0;           // labels whose every copy went out
    bool failed = false;       // the target refused a job
    bool stopped = false;      // no memory for a label's picture
    QPainter painter;
    const auto sendRow = [&](PendingRow &row) {
        for (QFuture<QImage> &label : row.labels) {
            if (label.result().isNull()) {
                stopped = true;
                return;
            }
        }
        QPaintDevice *device = target->beginJob(pageMm);
        if (!device || !painter.begin(device)) {
            emit printFailed(target->errorString());
            failed = true;
            return;
        }
        painter.setRenderHint(QPainter::Qt4CompatiblePainting);
        painter.setRenderHint(QPainter::LosslessImageRendering);
        QRect viewport = painter.viewport();
        viewport.moveTo(int(2 * horizontal), int(2 * vertical));
        painter.setViewport(viewport);
        for (int k = 0; k < int(row.labels.size()); ++k)
            painter.drawImage(QPoint(gap + k * (labelSize.width() + 3 * gap), 0), row.labels[size_t(k)].result());
        painter.end();
        if (!target->endJob()) {
            emit printFailed(target->errorString());
            failed = true;
            return;
        }
        printed = row.printedAfter;
        if (sinceRepaint.elapsed() >= kRepaintIntervalMs) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            sinceRepaint.restart();
        }
    };

    qint64 drawn = 0;          // labels drawn, copies counted
    int copy = 1;
    bool recordDrawings = true;
    for (qint64 row = 0; row < rows && !failed && !stopped; ++row) {
        PendingRow next;
        const qint64 inRow = (row == rows - 1 && total % columns > 0) ? total % columns : columns;
        for (qint64 k = 0; k < inRow; ++k) {
            if (copies > 1 && copy > copies) {
                nextRecord();
                copy = 1;
            }
            const LabelDrawing drawing = recordDrawings ? recordPrintPaper(labelSize) : LabelDrawing();
            if (recordDrawings && drawing.isComplete()) {
                next.labels.push_back(
                    QtConcurrent::run(workAheadPool(), &PrintRender::paintForPrint, drawing, labelSize));
            } else {
                // A label with something the drawing does not keep is
                // painted here, and so are the run's labels after it.
                recordDrawings = false;
                next.labels.push_back(
                    QtConcurrent::run(workAheadPool(), &PrintRender::sharpenForPrint, renderPrintPaper(labelSize)));
            }
            ++drawn;
            if (copies > 1)
                ++copy;
            else
                nextRecord();
        }
        next.printedAfter = int(copies > 0 ? drawn / copies : 0);
        pending.push_back(std::move(next));
        while (!failed && !stopped && (pending.size() > rowsUnderWay || row == rows - 1) && !pending.empty()) {
            sendRow(pending.front());
            pending.pop_front();
        }
    }
    // Labels still under way after a failure are not sent, but they finish
    // before the run returns.
    for (PendingRow &row : pending) {
        for (QFuture<QImage> &label : row.labels)
            label.waitForFinished();
    }
    if (stopped) {
        emit memoryRecord(printed);
        return;
    }
    viewFirstrecord();
    emit memoryRecord(printed);
}

void PrintRender::printProperty()
{
    QWidget *owner = nullptr;
    if (g_printScene && !g_printScene->views().isEmpty())
        owner = g_printScene->views().constFirst()->window();
    const QString printer = g_printerName.isEmpty() ? PrinterManager::instance()->defaultPrinterName() : g_printerName;
    PrinterProperties::edit(printer, owner);
}
