/*
 * Turns a selection of canvas elements into rows for the property panel and keeps the current
 * panel. A selection goes through showItemProperties to rebuildPanel, where propertyRows finds the
 * classes the elements share, picks the rows those classes offer and reads one value per row. A
 * new panel is filled with them and its change signals are passed on to the current scene.
 * Rebuilds asked for during a hold wait for the last release. The manager also keeps the label,
 * choice and icon tables, rebuilt on a language change, and makes the offset date and time texts.
 */
#include "properties/itemmanager.h"

#include "canvas/graphicsscene.h"
#include "document/creationrecords.h"
#include "items/barcodetypemanager.h"
#include "items/basedatabase.h"
#include "items/constants.h"
#include "items/itemattributes.h"
#include "items/unitconversion.h"
#include "printing/dateconversion.h"
#include "properties/itemprowidget.h"
#include "properties/valuestructs.h"
#include "shell/mainwidget.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGraphicsObject>
#include <QMutex>
#include <QMutexLocker>
#include <cmath>

namespace {
// "yyyyMMdd": the first format in digits only, which barcodes can encode too.
constexpr int kFallbackDateFormat = 4;
// Index into timeFormats(), where 0 is "hh:mm:ss"; reordering that list means changing this as
// well.
constexpr int kFallbackTimeFormat = 0;
}

ItemManager *ItemManager::instance()
{
    static QMutex mutex;
    static ItemManager *manager = nullptr;
    // Held while the constructor runs, and the mutex is not recursive: nothing the constructor
    // sets off may call instance() again, or it would wait for itself. As the constructor can
    // create a widget, the first call belongs in the GUI thread.
    QMutexLocker locker(&mutex);
    if (!manager)
        manager = new ItemManager; // lives until the process ends
    return manager;
}

ItemManager::ItemManager()
    : m_fontFamilies(QFontDatabase().families())
{
    // New texts and barcodes ask for the Windows family "微软雅黑", which a
    // font alias provides here without the database listing it; without it in
    // the list every new element would show the first installed family.
    const QString defaultFamily = TextItemParams().fontfamily;
    // Put in front, the default family gets index 0, which is also what fontFamilyIndex returns
    // for a family it does not find.
    if (!m_fontFamilies.contains(defaultFamily))
        m_fontFamilies.prepend(defaultFamily);
    // Both ends are included, so the list index of a size is the size minus g_minFontSize.
    for (int size = g_minFontSize; size <= g_maxFontSize; ++size)
        m_fontSizes.append(QStringLiteral("%1").arg(size));
    // The font lists above have to be complete by now, because buildChoices copies them into the
    // choice table.
    buildLabels();
    buildChoices();
    // The labels are the first translated texts a program makes, before any
    // window: one made before a translator comes would otherwise keep them.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
    // The first panel is never shown; it is there so that a refresh before
    // the first selection has somewhere to go. Widgets need a widget
    // application; a tool without one uses only the date and time texts.
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        adoptPanel(new ItemProWidget);
}

bool ItemManager::eventFilter(QObject *watched, QEvent *event)
{
    // A filter on the application object is also handed the events of other objects, and windows
    // get a LanguageChange of their own. Comparing the watched object rebuilds the tables for the
    // application's event and not again for each window.
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance()) {
        buildLabels();
        buildChoices();
    }
    return QObject::eventFilter(watched, event);
}

// Replaces the whole table, so that texts of the former language do not linger. The keys are the
// row keys of classRows(); a key without an entry, such as "datasource", gets an empty label from
// propertyLabel.
void ItemManager::buildLabels()
{
    m_labels = {
        {QStringLiteral("linetype"), tr("Type")},
        {QStringLiteral("linewidth"), tr("Width")},
        {QStringLiteral("pattern"), tr("Fill")},
        {QStringLiteral("addorsub"), tr("Type")},
        {QStringLiteral("repeat"), tr("Repeat")},
        {QStringLiteral("interval"), tr("Interval")},
        {QStringLiteral("preview"), tr("Preview")},
        {QStringLiteral("keyinput"), tr("Keyboard Input")},
        {QStringLiteral("promptname"), tr("Prompt Name")},
        {QStringLiteral("memory"), tr("Memory")},
        {QStringLiteral("dateformat"), tr("Format")},
        {QStringLiteral("year"), tr("Year Offset")},
        {QStringLiteral("month"), tr("Month Offset")},
        {QStringLiteral("day"), tr("Day Offset")},
        {QStringLiteral("timeformat"), tr("Format")},
        {QStringLiteral("hour"), tr("Hour Offset")},
        {QStringLiteral("minute"), tr("Minute Offset")},
        {QStringLiteral("second"), tr("Second Offset")},
        {QStringLiteral("fontfamily"), tr("Font")},
        {QStringLiteral("imagewidget"), tr("Browse")},
        {QStringLiteral("fontsize"), tr("Font Size")},
        {QStringLiteral("fontbius"), tr("Font Style")},
        {QStringLiteral("barcodetype"), tr("BarCode")},
        {QStringLiteral("qrcodetype"), tr("QRCode")},
        {QStringLiteral("alignment"), tr("Align")},
        {QStringLiteral("maskcontent"), tr("Mark Content")},
        {QStringLiteral("maskcharacter"), tr("Mark Characters")},
        {QStringLiteral("addbarcode"), tr("Additional Code")},
        {QStringLiteral("hidelanding"), tr("Article Landing")},
        {QStringLiteral("addtype"), tr("Additional Type")},
        {QStringLiteral("text"), tr("Text")},
        {QStringLiteral("radius"), tr("Radius")},
        {QStringLiteral("mirrorblack"), tr("Mirror Black")},
        {QStringLiteral("fontletterspacing"), tr("Word Spacing")},
        {QStringLiteral("linespacing"), tr("Line Spacing")},
        {QStringLiteral("textposition"), tr("Position")},
        {QStringLiteral("rotate"), tr("Rotate")},
        {QStringLiteral("rotateposition"), tr("Location")},
        {QStringLiteral("rect"), tr("Position Size")},
        {QStringLiteral("richtextbutton"), tr("Rich Text")},
    };
}

// Fills the choice and icon tables under the same keys. insert() replaces an earlier entry, so
// running this again after a language change leaves no old texts behind. A choice is known by its
// position, which means reordering a list changes what a stored index selects.
void ItemManager::buildChoices()
{
    // Pads the icon list so that icon i belongs to choice i: five line styles come with five
    // icons, while "pattern" comes with none and gets two empty strings.
    const auto setChoices = [this](const QString &key, const QStringList &choices,
                                   QStringList icons = {}) {
        // One icon path per choice, empty where the choice has none.
        while (icons.size() < choices.size())
            icons.append(QString());
        m_choices.insert(key, choices);
        m_icons.insert(key, icons);
    };

    QStringList lineStyles;
    for (int style = 1; style <= 5; ++style)
        lineStyles.append(QStringLiteral(":/pcicon/proWidget/lineStyle%1.png").arg(style));
    setChoices(QStringLiteral("linetype"),
               {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                QStringLiteral("5")},
               lineStyles);
    setChoices(QStringLiteral("pattern"), {tr("No"), tr("Solid")});
    setChoices(QStringLiteral("fontfamily"), m_fontFamilies);
    setChoices(QStringLiteral("fontsize"), m_fontSizes);
    // Index order is the DataSourceKind.
    setChoices(QStringLiteral("datasource"),
               {tr("Constant"), tr("Database"), tr("Serial"), tr("Date"), tr("Time")},
               {QStringLiteral(":/pcicon/proWidget/Fixeddata.png"),
                QStringLiteral(":/pcicon/proWidget/database.png"),
                QStringLiteral(":/pcicon/proWidget/serialnumber.png"),
                QStringLiteral(":/pcicon/proWidget/date.png"),
                QStringLiteral(":/pcicon/proWidget/time.png")});
    setChoices(QStringLiteral("dateformat"), dateFormats());
    setChoices(QStringLiteral("timeformat"), timeFormats());
    setChoices(QStringLiteral("addtype"), {tr("Two Additional Codes")});
    setChoices(QStringLiteral("textposition"),
               {tr("Below The BarCode"), tr("Above The BarCode"), tr("No")});
    setChoices(QStringLiteral("barcodetype"), BarcodeTypeManager::instance()->oneDimensionalNames());
    setChoices(QStringLiteral("qrcodetype"), BarcodeTypeManager::instance()->twoDimensionalNames());
}

// Elements name a format by its position here, so an entry inserted in the middle would shift the
// later ones, and kFallbackDateFormat with them if it went in before index 4. The list is built at
// the first call and is the same for all languages.
const QStringList &ItemManager::dateFormats()
{
    // Not translated: the labels in parentheses tell how the date is written.
    static const QStringList formats = {
        QStringLiteral("yyyy年MM月dd日(数字)"), QStringLiteral("yyyy年MM月(数字)"),
        QStringLiteral("yyyy年MM月dd日(汉字)"), QStringLiteral("yyyy年MM月(汉字)"),
        QStringLiteral("yyyyMMdd(年-月-日)"), QStringLiteral("yyyy/MM/dd(年-月-日)"),
        QStringLiteral("yyyy-MM-dd(年-月-日)"), QStringLiteral("yyyy.MM.dd(年-月-日)"),
        QStringLiteral("yyMMdd(年-月-日)"), QStringLiteral("yy/MM/dd(年-月-日)"),
        QStringLiteral("yy-MM-dd(年-月-日)"), QStringLiteral("yy.MM.dd(年-月-日)"),
        QStringLiteral("MMddyyyy(月-日-年)"), QStringLiteral("MM/dd/yyyy(月-日-年)"),
        QStringLiteral("MM-dd-yyyy(月-日-年)"), QStringLiteral("MM.dd.yyyy(月-日-年)"),
        QStringLiteral("MMddyy(月-日-年)"), QStringLiteral("MM/dd/yy(月-日-年)"),
        QStringLiteral("MM-dd-yy(月-日-年)"), QStringLiteral("MM.dd.yy(月-日-年)"),
        QStringLiteral("ddMMyyyy(日-月-年)"), QStringLiteral("dd/MM/yyyy(日-月-年)"),
        QStringLiteral("dd-MM-yyyy(日-月-年)"), QStringLiteral("dd.MM.yyyy(日-月-年)"),
        QStringLiteral("ddMMyy(日-月-年)"), QStringLiteral("dd/MM/yy(日-月-年)"),
        QStringLiteral("dd-MM-yy(日-月-年)"), QStringLiteral("dd.MM.yy(日-月-年)"),
        QStringLiteral("dddd(星期)"),
    };
    return formats;
}

// The list has two halves of twelve: entry n + 12 is entry n with the am/pm marker, as 2 is
// "hh:mm" and 14 is "hh:mm ap". As with the dates, the position is what gets stored, so new
// entries belong at the end.
const QStringList &ItemManager::timeFormats()
{
    static const QStringList formats = {
        QStringLiteral("hh:mm:ss"), QStringLiteral("h:m:s"),
        QStringLiteral("hh:mm"), QStringLiteral("h:m"),
        QStringLiteral("hh-mm-ss"), QStringLiteral("h-m-s"),
        QStringLiteral("hh-mm"), QStringLiteral("h-m"),
        QStringLiteral("hh/mm/ss"), QStringLiteral("h/m/s"),
        QStringLiteral("hh/mm"), QStringLiteral("h/m"),
        QStringLiteral("hh:mm:ss ap(上午,下午)"), QStringLiteral("h:m:s ap(上午,下午)"),
        QStringLiteral("hh:mm ap(上午,下午)"), QStringLiteral("h:m ap(上午,下午)"),
        QStringLiteral("hh-mm-ss ap(上午,下午)"), QStringLiteral("h-m-s ap(上午,下午)"),
        QStringLiteral("hh-mm ap(上午,下午)"), QStringLiteral("h-m ap(上午,下午)"),
        QStringLiteral("hh/mm/ss ap(上午,下午)"), QStringLiteral("h/m/s ap(上午,下午)"),
        QStringLiteral("hh/mm ap(上午,下午)"), QStringLiteral("h/m ap(上午,下午)"),
    };
    return formats;
}

QString ItemManager::propertyLabel(const QString &key) const
{
    return m_labels.value(key);
}

QStringList ItemManager::propertyChoices(const QString &key) const
{
    return m_choices.value(key);
}

QStringList ItemManager::propertyIcons(const QString &key) const
{
    return m_icons.value(key);
}

// An index outside the list gives an empty string.
QString ItemManager::fontFamilyAt(int index) const
{
    return m_fontFamilies.value(index);
}

// indexOf gives -1 for an unknown family, which qMax turns into 0, the first family. A caller
// cannot tell this from a real match at 0.
int ItemManager::fontFamilyIndex(const QString &family) const
{
    return qMax(0, m_fontFamilies.indexOf(family));
}

// The list has 29 entries, so -1 or 29 gives the fallback "yyyyMMdd" entry instead of an assertion
// in at().
QString ItemManager::dateFormatAt(int index) const
{
    const QStringList &formats = dateFormats();
    return formats.value(index, formats.at(kFallbackDateFormat));
}

QString ItemManager::timeFormatAt(int index) const
{
    const QStringList &formats = timeFormats();
    return formats.value(index, formats.at(kFallbackTimeFormat));
}

QString ItemManager::offsetDateText(const QDate &base, int formatIndex, int years, int months,
                                    int days) const
{
    // The order matters, because Qt moves a day the target month lacks back to that month's end.
    // In a common year, 30 January plus one month and one day goes to 28 February and then 1
    // March; adding the day first would give 31 January and then 28 February.
    const QDate date = base.addYears(years).addMonths(months).addDays(days);
    return DateConversion::instance()->formatDate(date, dateFormatAt(formatIndex));
}

QString ItemManager::offsetTimeText(const QTime &base, int formatIndex, int hours, int minutes,
                                    int seconds) const
{
    // Offsets read from a label file may be large: wrap within one day in
    // 64 bits before handing Qt an int.
    const qint64 total = qint64(hours) * 3600 + qint64(minutes) * 60 + seconds;
    // The remainder keeps its sign and addSecs wraps at midnight: 25 hours are 90000 seconds,
    // which leaves 3600, and -1 hour turns 00:30 into 23:30. From 596524 hours on, the seconds
    // would no longer fit an int. Nothing carries over into a date.
    const QTime time = base.addSecs(int(total % 86400));
    return DateConversion::instance()->formatTime(time, timeFormatAt(formatIndex));
}

// Rewrites the text in place from today's date. A list that does not hold exactly one string is
// left as it is, so the caller gets no sign that nothing was done.
void ItemManager::dateText(QStringList &text, int formatIndex, int years, int months, int days) const
{
    if (text.size() != 1)
        return;
    text[0] = offsetDateText(QDate::currentDate(), formatIndex, years, months, days);
}

// Follows the same one-string rule as dateText, with the current time as the base.
void ItemManager::timeText(QStringList &text, int formatIndex, int hours, int minutes, int seconds) const
{
    if (text.size() != 1)
        return;
    text[0] = offsetTimeText(QTime::currentTime(), formatIndex, hours, minutes, seconds);
}

// ---- row rules ----------------------------------------------------------------

namespace {

// Drops null entries and items that are not QGraphicsObjects, since rows are read through Qt
// properties. The order is kept, so first() below is the first usable element of the selection.
// The result can be empty even when the input is not.
QList<QGraphicsObject *> graphicsObjects(const QList<QGraphicsItem *> &items)
{
    QList<QGraphicsObject *> objects;
    for (QGraphicsItem *item : items) {
        if (QGraphicsObject *object = item ? item->toGraphicsObject() : nullptr)
            objects.append(object);
    }
    return objects;
}

// Runs from the object's own class up to QObject, which comes last. Names come from the
// meta-objects, so a class without Q_OBJECT does not appear under its own name.
QStringList classChain(const QObject *object)
{
    QStringList chain;
    for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass())
        chain.append(QString::fromLatin1(meta->className()));
    return chain;
}

// False for an empty list. A property the element does not have reads as 0 and would match a value
// of 0.
bool anyHas(const QList<QGraphicsObject *> &elements, const char *name, int value)
{
    for (const QGraphicsObject *element : elements) {
        if (element->property(name).toInt() == value)
            return true;
    }
    return false;
}

// True for an empty list, unlike anyHas; callers that need at least one element have to check for
// it themselves.
bool allHave(const QList<QGraphicsObject *> &elements, const char *name, int value)
{
    for (const QGraphicsObject *element : elements) {
        if (element->property(name).toInt() != value)
            return false;
    }
    return true;
}

// Used for the on/off values of a mixed selection: one element with the flag is enough to show it
// as set.
bool anySet(const QList<QGraphicsObject *> &elements, const char *name)
{
    for (const QGraphicsObject *element : elements) {
        if (element->property(name).toBool())
            return true;
    }
    return false;
}

// The rows each class contributes, in the order the panel lists them.
const QList<QPair<QString, QStringList>> &classRows()
{
    // The names must equal what className() returns, because they are compared as text: a renamed
    // class would lose its rows without any error. A class lists just its own rows; those of its
    // bases come in through their own entries.
    static const QList<QPair<QString, QStringList>> rows = {
        {QStringLiteral("RichTextItem"), {QStringLiteral("richtextbutton")}},
        {QStringLiteral("ImageItem"), {QStringLiteral("imagewidget")}},
        {QStringLiteral("RectItem"), {QStringLiteral("radius")}},
        {QStringLiteral("BaseDatabase"), {QStringLiteral("datasource")}},
        {QStringLiteral("BaseTextBarcode"),
         {QStringLiteral("text"), QStringLiteral("fontfamily"), QStringLiteral("fontsize"),
          QStringLiteral("fontbius"), QStringLiteral("alignment")}},
        {QStringLiteral("TextItem"), {QStringLiteral("mirrorblack")}},
        {QStringLiteral("BarcodeItem"), {QStringLiteral("barcodetype"), QStringLiteral("textposition")}},
        {QStringLiteral("QRCodeItem"), {QStringLiteral("qrcodetype")}},
        {QStringLiteral("BaseSeries"),
         {QStringLiteral("addorsub"), QStringLiteral("repeat"), QStringLiteral("interval"),
          QStringLiteral("preview"), QStringLiteral("memory")}},
        {QStringLiteral("BaseDateTime"),
         {QStringLiteral("dateformat"), QStringLiteral("year"), QStringLiteral("month"),
          QStringLiteral("day"), QStringLiteral("timeformat"), QStringLiteral("hour"),
          QStringLiteral("minute"), QStringLiteral("second")}},
        {QStringLiteral("BaseShape"), {QStringLiteral("pattern")}},
        {QStringLiteral("BaseGraph"), {QStringLiteral("linetype"), QStringLiteral("linewidth")}},
        {QStringLiteral("BaseItem"),
         {QStringLiteral("rect"), QStringLiteral("rotate"), QStringLiteral("rotateposition")}},
    };
    return rows;
}

// Whether a selection gets a row its classes offer: some rows only make
// sense when every element uses the content source they edit.
bool rowApplies(const QString &key, const QList<QGraphicsObject *> &elements)
{
    static const QStringList serialRows = {QStringLiteral("addorsub"), QStringLiteral("repeat"),
                                           QStringLiteral("interval"), QStringLiteral("preview"),
                                           QStringLiteral("memory")};
    static const QStringList dateRows = {QStringLiteral("dateformat"), QStringLiteral("year"),
                                         QStringLiteral("month"), QStringLiteral("day")};
    static const QStringList timeRows = {QStringLiteral("timeformat"), QStringLiteral("hour"),
                                         QStringLiteral("minute"), QStringLiteral("second")};
    static const QStringList fontRows = {QStringLiteral("fontfamily"), QStringLiteral("fontsize"),
                                         QStringLiteral("fontbius"), QStringLiteral("alignment")};
    // One image in the selection takes this row away for all of it.
    if (key == QLatin1String("datasource"))
        return !anyHas(elements, "itemtype", BaseItem::Image);
    // A serial element selected with a date element gets neither the serial nor the date rows, as
    // each group asks for all elements to share its source.
    if (serialRows.contains(key))
        return allHave(elements, "datasource", BaseDatabase::Serial);
    if (dateRows.contains(key))
        return allHave(elements, "datasource", BaseDatabase::Date);
    if (timeRows.contains(key))
        return allHave(elements, "datasource", BaseDatabase::Time);
    // The text row is not among these keys, so it stays when a QR code is selected and the font
    // rows go.
    if (fontRows.contains(key))
        return !anyHas(elements, "itemtype", BaseItem::QRCode);
    return true;
}

// The columns a column-bound text row offers: those of the scene's first
// selected element, which is the one the panel's own refresh reads too.
QStringList offeredColumns(QGraphicsObject *fallback)
{
    BaseItem *source = qobject_cast<BaseItem *>(fallback);
    if (g_currentScene && !g_currentScene->selectedItems().isEmpty()) {
        QGraphicsItem *first = g_currentScene->selectedItems().first();
        if (auto *element = qobject_cast<BaseItem *>(first->toGraphicsObject()))
            source = element;
    }
    const QStringList columns = source ? source->databaseColumns() : QStringList();
    // The row gets at least one entry: without columns, the text that stands for no database.
    return columns.isEmpty() ? QStringList{BaseDatabase::noDatabaseText()} : columns;
}

// Packs x, y, width and height into a QRectF, used here as four separate numbers. Each is compared
// on its own, so elements of equal width at different places still show their width.
QVariant rectRow(const QList<QGraphicsObject *> &elements)
{
    const QGraphicsObject *first = elements.first();
    double x = first->x();
    double y = first->y();
    double w = first->property("w").toDouble();
    double h = first->property("h").toDouble();
    // A measure the elements do not share shows as 0.
    const auto keepCommon = [](double &current, double value) {
        // The tolerance is in scene units, before the conversion. For x values 10, 10.0005 and 12,
        // the second passes and the third sets 0. After that 0 stays, since a further value either
        // matches it or sets it again.
        if (std::fabs(value - current) > 0.001)
            current = 0;
    };
    for (const QGraphicsObject *element : elements) {
        keepCommon(x, element->x());
        keepCommon(y, element->y());
        keepCommon(w, element->property("w").toDouble());
        keepCommon(h, element->property("h").toDouble());
    }
    // Millimetres at the zoom of the elements' own document.
    const auto *element = qobject_cast<const BaseItem *>(first);
    // The first element does the conversion for all four numbers; if it is not a BaseItem, the
    // plain conversion is used.
    const auto mm = [element](double px) {
        return element ? ItemAttributes::toMillimetres(element, px) : UnitConversion::pxToMm(px);
    };
    return QRectF(mm(x), mm(y), mm(w), mm(h));
}

// Compares exactly, without the tolerance of rectRow. A mixed selection gives 0.0, written as a
// double so that the variant has the same type as a real angle.
QVariant rotateRow(const QList<QGraphicsObject *> &elements)
{
    const double rotation = elements.first()->rotation();
    for (const QGraphicsObject *element : elements) {
        if (element->rotation() != rotation)
            return 0.0;
    }
    return rotation;
}

// Starts from the first element's text, source and current data and takes back whatever a later
// element does not share. The columns are filled just for a selection with a database element.
QVariant textRow(const QList<QGraphicsObject *> &elements)
{
    const QGraphicsObject *first = elements.first();
    TextDataStruct data;
    data.text = first->property("text").toStringList();
    data.datasource = first->property("datasource").toInt();
    data.currentdata = first->property("currentdata").toString();
    // One empty string, not an empty list, stands for text the elements do not share.
    const QStringList blank{QString()};
    for (const QGraphicsObject *element : elements) {
        // A mixed source falls back to Constant and loses its text at once, because equal strings
        // from different sources do not mean the same content.
        if (element->property("datasource").toInt() != data.datasource) {
            data.datasource = BaseDatabase::Constant;
            data.text = blank;
        }
        if (element->property("text").toStringList() != data.text)
            data.text = blank;
        if (element->property("currentdata").toString() != data.currentdata)
            data.currentdata.clear();
    }
    // Runs after the loop because it overrides the loop's result. A serial and a database element
    // first come out as Constant with blank text; this makes the source Database and adds the
    // columns, while the text stays blank.
    if (anyHas(elements, "datasource", BaseDatabase::Database)) {
        data.datasource = BaseDatabase::Database;
        data.columns = offeredColumns(elements.first());
    }
    return QVariant::fromValue(data);
}

// Each flag is gathered separately, so a bold and an italic element together show both as set,
// although neither has both.
QVariant fontStyleRow(const QList<QGraphicsObject *> &elements)
{
    FontBIUSStruct style;
    style.fontbold = anySet(elements, "fontbold");
    style.fontitalic = anySet(elements, "fontitalic");
    style.fontunderline = anySet(elements, "fontunderline");
    style.fontstrikeout = anySet(elements, "fontstrikeout");
    return QVariant::fromValue(style);
}

QVariant mirrorRow(const QList<QGraphicsObject *> &elements)
{
    MirrorBlackStruct mirror;
    mirror.hormirror = anySet(elements, "hormirror");
    mirror.blackground = anySet(elements, "blackground");
    return QVariant::fromValue(mirror);
}

// Different pictures show as an empty path, whereas the embed flag follows anySet and is on as
// soon as one element has it.
QVariant imageRow(const QList<QGraphicsObject *> &elements)
{
    ImageEmbedStruct picture;
    picture.image = elements.first()->property("image").toString();
    for (const QGraphicsObject *element : elements) {
        if (element->property("image").toString() != picture.image)
            picture.image.clear();
    }
    picture.embeddocument = anySet(elements, "embeddocument");
    return QVariant::fromValue(picture);
}

// Differing texts give an empty string and not an invalid value, so the row still carries a
// string.
QVariant richTextRow(const QList<QGraphicsObject *> &elements)
{
    const QString richtext = elements.first()->property("richtext").toString();
    for (const QGraphicsObject *element : elements) {
        if (element->property("richtext").toString() != richtext)
            return QString();
    }
    return richtext;
}

// Any other row: the first element's property, or an invalid value when the
// elements do not agree.
QVariant commonProperty(const QList<QGraphicsObject *> &elements, const QString &key)
{
    // The row key doubles as the Qt property name, so a new row without a branch in propertyRows
    // needs a property of exactly that name. The byte array is kept in a variable because
    // constData() points into it.
    const QByteArray name = key.toLatin1();
    const QVariant value = elements.first()->property(name.constData());
    for (const QGraphicsObject *element : elements) {
        if (element->property(name.constData()) != value)
            return QVariant();
    }
    return value;
}

}

// Finds the classes that all usable elements have in common, ordered from the most derived to
// QObject. A single element yields its whole chain; a selection without usable elements yields an
// empty list.
QStringList ItemManager::commonClassNames(const QList<QGraphicsItem *> &elements) const
{
    const QList<QGraphicsObject *> objects = graphicsObjects(elements);
    if (objects.isEmpty())
        return {};
    QList<QStringList> chains;
    int shortest = INT_MAX;
    for (const QGraphicsObject *object : objects) {
        chains.append(classChain(object));
        shortest = qMin(shortest, chains.last().size());
    }
    // Compare the names at the same depth counted from QObject.
    QStringList common;
    // Chains end in QObject, so they are lined up at their ends. With lengths 7 and 5, shortest is
    // 5 and d = 0 compares index 2 of the long chain with index 0 of the short one; d = 4 compares
    // index 6 with index 4, QObject in both.
    for (int d = 0; d < shortest; ++d) {
        const QStringList &firstChain = chains.first();
        const QString name = firstChain.at(firstChain.size() - shortest + d);
        bool shared = true;
        for (const QStringList &chain : qAsConst(chains)) {
            if (chain.at(chain.size() - shortest + d) != name) {
                shared = false;
                break;
            }
        }
        if (shared)
            common.append(name);
    }
    return common;
}

// The order of the keys comes from classRows(), not from classNames. Names without an entry there,
// such as QObject, add nothing. With no usable elements, every row of the named classes comes
// back, because allHave is true and anyHas false for an empty list.
QStringList ItemManager::propertyKeysForClasses(const QStringList &classNames,
                                                const QList<QGraphicsItem *> &elements) const
{
    const QList<QGraphicsObject *> objects = graphicsObjects(elements);
    QStringList keys;
    for (const auto &contribution : classRows()) {
        if (!classNames.contains(contribution.first))
            continue;
        for (const QString &key : contribution.second) {
            if (rowApplies(key, objects))
                keys.append(key);
        }
    }
    return keys;
}

PanelRows ItemManager::propertyRows(const QList<QGraphicsItem *> &elements) const
{
    const QList<QGraphicsObject *> objects = graphicsObjects(elements);
    if (objects.isEmpty())
        return {};
    QGraphicsObject *first = objects.first();
    // Has to stay ahead of the loop below, where textRow reads the first element's text. Although
    // this method is const, it can therefore change that element; the others are left alone.
    const int firstType = first->property("itemtype").toInt();
    if (firstType == BaseItem::Text || firstType == BaseItem::Barcode
        || firstType == BaseItem::QRCode) {
        // The text row shows what the element shows now, kept for its source.
        if (auto *content = qobject_cast<BaseDatabase *>(first))
            content->saveSourceText();
    }

    PanelRows rows;
    // Rows with a branch of their own merge differing values in their own way; the rest go through
    // commonProperty, which gives an invalid value as soon as two elements differ.
    for (const QString &key : propertyKeysForClasses(commonClassNames(elements), elements)) {
        QVariant value;
        if (key == QLatin1String("rect"))
            value = rectRow(objects);
        else if (key == QLatin1String("rotate"))
            value = rotateRow(objects);
        else if (key == QLatin1String("text"))
            value = textRow(objects);
        else if (key == QLatin1String("fontbius"))
            value = fontStyleRow(objects);
        else if (key == QLatin1String("mirrorblack"))
            value = mirrorRow(objects);
        else if (key == QLatin1String("imagewidget"))
            value = imageRow(objects);
        else if (key == QLatin1String("richtextbutton"))
            value = richTextRow(objects);
        else
            value = commonProperty(objects, key);
        rows.append(qMakePair(key, value));
    }
    return rows;
}

// ---- the current panel ------------------------------------------------------

void ItemManager::adoptPanel(ItemProWidget *panel)
{
    // Each panel that becomes current has to pass through here, or its destruction would leave
    // currentPanel dangling.
    currentPanel = panel;
    connect(panel, &QObject::destroyed, this, &ItemManager::panelDestroyed);
}

// destroyed is emitted from the QObject destructor, when the ItemProWidget part is already gone.
// The pointer is therefore good for comparing but not for calling panel methods.
void ItemManager::panelDestroyed(QObject *panel)
{
    // A panel shown in the main window is a child of its panel area and goes
    // with the window; refreshes must still find a panel afterwards.
    if (panel != currentPanel)
        return;
    currentPanel = nullptr;
    // A replacement needs a widget application that is not shutting down. Otherwise currentPanel
    // stays null, which rebuildPanel copes with.
    if (qobject_cast<QApplication *>(QCoreApplication::instance())
        && !QCoreApplication::closingDown())
        adoptPanel(new ItemProWidget);
}

// During a hold just the request is noted, not its elements, so several requests end in one
// rebuild at most.
void ItemManager::showItemProperties(const QList<QGraphicsItem *> &elements)
{
    if (m_holds > 0) {
        m_rebuildPending = true;
        return;
    }
    rebuildPanel(elements);
}

// Holds nest, and each needs its own releasePanelRebuilds.
void ItemManager::holdPanelRebuilds()
{
    ++m_holds;
}

void ItemManager::releasePanelRebuilds()
{
    // The order of the tests matters: at 0 the count is not lowered, so a surplus release cannot
    // make it negative. After two holds the first release leaves 1 and returns; the second reaches
    // 0 and goes on if a rebuild was asked for.
    if (m_holds == 0 || --m_holds > 0 || !m_rebuildPending)
        return;
    // Cleared ahead of the returns below, so a request dropped there does not come back at a
    // later, unrelated release.
    m_rebuildPending = false;
    // The selection as it is now: elements named while held may be gone. An
    // empty selection shows the empty panel by itself, and a held mouse
    // button rebuilds at its release.
    if (!g_currentScene || g_currentScene->isMouseHeld())
        return;
    const QList<QGraphicsItem *> selected = g_currentScene->selectedItems();
    if (!selected.isEmpty())
        rebuildPanel(selected);
}

// Replaces the panel instead of refilling it. For a moment both exist: the new one is current at
// once, the old one goes when the event loop gets to its deletion.
void ItemManager::rebuildPanel(const QList<QGraphicsItem *> &elements)
{
    if (ItemProWidget *old = currentPanel) {
        // Later, not now: the old panel's own edit slot may have led here and
        // must finish its edit (snapshot and undo command) first.
        disconnect(old, &QObject::destroyed, this, &ItemManager::panelDestroyed);
        old->deleteLater();
        currentPanel = nullptr;
    }
    auto *panel = new ItemProWidget;
    adoptPanel(panel);
    // Filled before the signals are connected, so that whatever the panel emits while taking its
    // rows does not reach the scene as an edit.
    panel->setRows(propertyRows(elements));

    // Signals are joined to signals of the same signature, so the scene sends the edit on. These
    // connections are matched as text at run time: a changed signature still compiles and then
    // fails with a warning. The old panel keeps its own connections until it is deleted, so an
    // edit it is finishing still arrives.
    if (g_currentScene) {
        connect(panel, SIGNAL(boolValueChanged(const char *, bool)),
                g_currentScene, SIGNAL(boolValueChanged(const char *, bool)));
        connect(panel, SIGNAL(intValueChanged(const char *, int)),
                g_currentScene, SIGNAL(intValueChanged(const char *, int)));
        connect(panel, SIGNAL(doubleValueChanged(const char *, double)),
                g_currentScene, SIGNAL(doubleValueChanged(const char *, double)));
        connect(panel, SIGNAL(stringValueChanged(const char *, const QString &)),
                g_currentScene, SIGNAL(stringValueChanged(const char *, const QString &)));
        connect(panel, SIGNAL(stringListValueChanged(const char *, QStringList)),
                g_currentScene, SIGNAL(stringListValueChanged(const char *, QStringList)));
    }
    // Without a main window the new panel has no parent and is reached through currentPanel alone.
    if (g_mainWidget)
        g_mainWidget->setPropertyWidget(panel);
}
