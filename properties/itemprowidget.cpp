// The property panel: builds its rows from the row model, turns editor
// changes into typed value signals plus one undo step, re-reads rows on request.
#include "properties/itemprowidget.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QUndoStack>

#include "canvas/graphicsscene.h"
#include "canvas/undocommands.h"
#include "items/barcodetypemanager.h"
#include "items/basedatabase.h"
#include "items/baseitem.h"
#include "items/constants.h"
#include "items/itemattributes.h"
#include "properties/browser/qtbuttonpropertybrowser.h"
#include "properties/editorfactories.h"
#include "properties/editors/seriespreview.h"
#include "properties/propertymanagers.h"
#include "properties/valuestructs.h"

namespace {

constexpr int kBrowserWidth = 280;
// Must equal the 8px width in the vertical scroll bar rule of the constructor's style sheet, since
// minimumSizeHint() reserves this much for the bar.
constexpr int kScrollBarWidth = 8;
// The 1px border of the scroll area, counted once on the left and once on the right.
constexpr int kAreaFrame = 2;

// The groups, top to bottom in the panel.
enum Group { RichTextGroup, ImageGroup, StyleGroup, ContentGroup, BarCodeGroup, FontStyleGroup,
             PositionSizeGroup, GroupCount };

// The managers in the order they are created, bound and connected.
enum class Manager { RtSlider, RotationCenter, LocationSize, TypeButton, Alignment, PromptName,
                     ComboBox, DoubleSpinBox, LineEdit, CheckBox, Content, Image, RichText };

// Both members serve as list indexes: the group into the names listed in setRows(), the manager
// into the list managers() returns. A new enumerator therefore needs its entry at the same
// position there. For example `linewidth` has group 2, the third name "Style", and manager 7,
// which is m_doubleSpinBoxManager.
struct RowKind
{
    Group group;
    Manager manager;
};

// Decides for each row key which group it appears under and which manager edits it. A key outside
// this table gets no row in the panel. Look keys up with constFind() or contains() first: value()
// on an unknown key gives a zeroed RowKind, which reads as the slider in the rich text group and
// not as "none".
const QMap<QString, RowKind> &rowKinds()
{
    // Built on the first call and shared by all panels afterwards; callers get a reference to it,
    // so the iterators they take from two separate calls belong to the same map and can be
    // compared.
    static const QMap<QString, RowKind> kinds = {
        {QStringLiteral("rotate"), {PositionSizeGroup, Manager::RtSlider}},
        {QStringLiteral("rotateposition"), {PositionSizeGroup, Manager::RotationCenter}},
        {QStringLiteral("rect"), {PositionSizeGroup, Manager::LocationSize}},
        {QStringLiteral("addorsub"), {ContentGroup, Manager::TypeButton}},
        {QStringLiteral("alignment"), {FontStyleGroup, Manager::Alignment}},
        {QStringLiteral("fontbius"), {FontStyleGroup, Manager::Alignment}},
        {QStringLiteral("mirrorblack"), {FontStyleGroup, Manager::Alignment}},
        {QStringLiteral("promptname"), {ContentGroup, Manager::PromptName}},
        {QStringLiteral("linetype"), {StyleGroup, Manager::ComboBox}},
        {QStringLiteral("pattern"), {StyleGroup, Manager::ComboBox}},
        {QStringLiteral("fontfamily"), {FontStyleGroup, Manager::ComboBox}},
        {QStringLiteral("fontsize"), {FontStyleGroup, Manager::ComboBox}},
        {QStringLiteral("datasource"), {ContentGroup, Manager::ComboBox}},
        {QStringLiteral("dateformat"), {ContentGroup, Manager::ComboBox}},
        {QStringLiteral("timeformat"), {ContentGroup, Manager::ComboBox}},
        {QStringLiteral("textposition"), {BarCodeGroup, Manager::ComboBox}},
        {QStringLiteral("barcodetype"), {BarCodeGroup, Manager::ComboBox}},
        {QStringLiteral("qrcodetype"), {BarCodeGroup, Manager::ComboBox}},
        {QStringLiteral("linewidth"), {StyleGroup, Manager::DoubleSpinBox}},
        {QStringLiteral("radius"), {StyleGroup, Manager::DoubleSpinBox}},
        {QStringLiteral("year"), {ContentGroup, Manager::LineEdit}},
        {QStringLiteral("month"), {ContentGroup, Manager::LineEdit}},
        {QStringLiteral("day"), {ContentGroup, Manager::LineEdit}},
        {QStringLiteral("hour"), {ContentGroup, Manager::LineEdit}},
        {QStringLiteral("minute"), {ContentGroup, Manager::LineEdit}},
        {QStringLiteral("second"), {ContentGroup, Manager::LineEdit}},
        {QStringLiteral("repeat"), {ContentGroup, Manager::LineEdit}},
        {QStringLiteral("interval"), {ContentGroup, Manager::LineEdit}},
        {QStringLiteral("preview"), {ContentGroup, Manager::LineEdit}},
        {QStringLiteral("memory"), {ContentGroup, Manager::CheckBox}},
        {QStringLiteral("text"), {ContentGroup, Manager::Content}},
        {QStringLiteral("imagewidget"), {ImageGroup, Manager::Image}},
        {QStringLiteral("richtextbutton"), {RichTextGroup, Manager::RichText}},
    };
    return kinds;
}

// The validator pattern of each text row that takes typed input.
QString lineEditPattern(const QString &key)
{
    // Keys without an entry accept any text. The `preview` row does not come here: buildRecord()
    // gives it its pattern directly, because nobody types into it.
    static const QMap<QString, QString> patterns = {
        {QStringLiteral("year"), ValidatorPatterns::yearOffset},
        {QStringLiteral("month"), ValidatorPatterns::monthOffset},
        {QStringLiteral("day"), ValidatorPatterns::dayOffset},
        {QStringLiteral("hour"), ValidatorPatterns::hourOffset},
        {QStringLiteral("minute"), ValidatorPatterns::minuteOffset},
        // Seconds run 0 to 59 like minutes.
        {QStringLiteral("second"), ValidatorPatterns::minuteOffset},
        {QStringLiteral("repeat"), ValidatorPatterns::repeat},
        {QStringLiteral("interval"), ValidatorPatterns::interval},
    };
    return patterns.value(key, ValidatorPatterns::anyText);
}

// The fixed width of each choice row's combo box.
int comboWidth(const QString &key)
{
    // Each key that rowKinds() assigns to the combo box manager has a width here; -1 is the answer
    // for a key that has none.
    static const QMap<QString, int> widths = {
        {QStringLiteral("linetype"), 165}, {QStringLiteral("pattern"), 165},
        {QStringLiteral("fontfamily"), 190}, {QStringLiteral("fontsize"), 170},
        {QStringLiteral("datasource"), 225}, {QStringLiteral("dateformat"), 170},
        {QStringLiteral("timeformat"), 170}, {QStringLiteral("textposition"), 170},
        {QStringLiteral("barcodetype"), 170}, {QStringLiteral("qrcodetype"), 165},
    };
    return widths.value(key, -1);
}

// The signals and QObject::property() take a `const char *`, so the key becomes bytes. The
// returned array owns them: a pointer from constData() is valid only while the array lives, which
// is why callers that use the name more than once keep the array in a local variable.
QByteArray keyName(const QString &key)
{
    return key.toLatin1();
}

// Reads a property by name. An element without that property gives an invalid QVariant, which the
// conversions in the callers turn into 0, false or an empty string, so the helpers below need no
// check of the element's class.
QVariant valueOf(const QObject *element, const char *name)
{
    return element->property(name);
}

// Building a row, refreshing it and taking an undo snapshot all go through here, so the same size
// has the same text in all three.
QString fontSizeText(double points)
{
    return toTruncatedString(points, 2);
}

// The choice a row shows for the value an element holds.
int choiceIndex(const QString &key, const QVariant &value)
{
    // These three keys hold something other than a choice index on the element: a family name or a
    // type number. The managers of fonts and barcode types look up its position in the offered
    // list.
    if (key == QLatin1String("fontfamily"))
        return ItemManager::instance()->fontFamilyIndex(value.toString());
    if (key == QLatin1String("barcodetype"))
        return BarcodeTypeManager::instance()->oneDimensionalIndex(value.toInt());
    if (key == QLatin1String("qrcodetype"))
        return BarcodeTypeManager::instance()->twoDimensionalIndex(value.toInt());
    // The remaining choice rows store the index itself, so a `linetype` of 2 shows the third
    // choice.
    return value.toInt();
}

// The entries of the text list are joined without a separator before the series is built, so a
// list of "A" and "1" is previewed as "A1".
QString seriesPreview(const QStringList &text, int addorsub, int repeat, int interval)
{
    return SeriesPreview::instance()->buildSeriesPreview(text.join(QString()), addorsub, repeat,
                                                         interval);
}

// Reads all four inputs from the element, so it shows the element's present state. While the rows
// are being built, buildRecord() takes the same inputs from the rows instead, since it is given no
// element.
QString elementSeriesPreview(const QObject *element)
{
    return seriesPreview(valueOf(element, "text").toStringList(), valueOf(element, "addorsub").toInt(),
                         valueOf(element, "repeat").toInt(), valueOf(element, "interval").toInt());
}

// The panel shows four separate element properties as one row of buttons, so they travel as one
// record. emitEdit() takes the record apart again into four signals under the same names.
FontBIUSStruct fontStyleOf(const QObject *element)
{
    FontBIUSStruct style;
    style.fontbold = valueOf(element, "fontbold").toBool();
    style.fontitalic = valueOf(element, "fontitalic").toBool();
    style.fontunderline = valueOf(element, "fontunderline").toBool();
    style.fontstrikeout = valueOf(element, "fontstrikeout").toBool();
    return style;
}

// Packs two independent flags for the `mirrorblack` row, which has no property of that name on the
// element; emitEdit() sends them back separately.
MirrorBlackStruct mirrorOf(const QObject *element)
{
    MirrorBlackStruct mirror;
    mirror.hormirror = valueOf(element, "hormirror").toBool();
    mirror.blackground = valueOf(element, "blackground").toBool();
    return mirror;
}

// The element keeps `keyinput` as a number and the record as a flag: any value but 0 counts as
// set, and emitEdit() sends it back as 1 or 0.
KeyPromptStruct keyPromptOf(const QObject *element)
{
    KeyPromptStruct prompt;
    prompt.keyinput = valueOf(element, "keyinput").toInt() != 0;
    prompt.promptname = valueOf(element, "promptname").toString();
    return prompt;
}

// The `imagewidget` row covers the picture text and the flag for embedding it; both are read here
// so that a refresh and an undo snapshot hold the complete pair.
ImageEmbedStruct pictureOf(const QObject *element)
{
    ImageEmbedStruct picture;
    picture.image = valueOf(element, "image").toString();
    picture.embeddocument = valueOf(element, "embeddocument").toBool();
    return picture;
}

// The columns a column-bound text offers: those of the current scene's first
// selected element, or the one entry that says there is no table.
QStringList offeredColumns()
{
    QStringList columns;
    // Both checks are needed: there may be no current scene, and first() must not be called on an
    // empty list.
    if (g_currentScene && !g_currentScene->selectedItems().isEmpty()) {
        QGraphicsItem *first = g_currentScene->selectedItems().first();
        // A plain graphics item gives a null object here, and the cast passes null through, so
        // such an item ends in the fallback entry just like an element without columns.
        if (auto *element = qobject_cast<BaseItem *>(first->toGraphicsObject()))
            columns = element->databaseColumns();
    }
    return columns.isEmpty() ? QStringList{BaseDatabase::noDatabaseText()} : columns;
}

// The columns are filled in only for a database source; for other sources the list stays empty.
// They come from the current selection and not from the element passed in, while the text, source
// and current column are the element's own.
TextDataStruct textDataOf(const QObject *element)
{
    TextDataStruct data;
    data.text = valueOf(element, "text").toStringList();
    data.datasource = valueOf(element, "datasource").toInt();
    data.currentdata = valueOf(element, "currentdata").toString();
    if (data.datasource == BaseDatabase::Database)
        data.columns = offeredColumns();
    return data;
}

// Unpacking must name exactly the same record type: QVariant::value() with an unrelated type gives
// a default record without any error. Records that hold another record are therefore unpacked in
// two steps in emitEdit().
template <typename Record>
QVariant wrap(const Record &record)
{
    return QVariant::fromValue(record);
}

// Without a current scene the selection counts as empty, so callers can loop over it without
// testing the scene first.
QList<QGraphicsItem *> currentSelection()
{
    return g_currentScene ? g_currentScene->selectedItems() : QList<QGraphicsItem *>();
}

}

// Creates the managers, their editor factories and the browser, but no rows. setRows() adds those
// and connects the managers to the panel at its end, so until then a value set on a manager
// reaches the editors only.
ItemProWidget::ItemProWidget(QWidget *parent)
    : QWidget(parent)
{
    // The managers and factories are children of the panel and are deleted with it. Their order
    // follows the Manager enumeration.
    m_rtSliderManager = new RtSliderProperMananger(this);
    m_rotationCenterManager = new RcWidgetPropertyManager(this);
    m_locationSizeManager = new LocationSizeProperMananger(this);
    m_typeButtonManager = new LXTypeButtonProperMananger(this);
    m_alignmentManager = new LXAligmentProperMananger(this);
    m_promptNameManager = new LXPromptNameProperMananger(this);
    m_comboBoxManager = new LXComboboxProperMananger(this);
    m_doubleSpinBoxManager = new LXDoubleSpinBoxProperMananger(this);
    m_lineEditManager = new LXLineEditProperMananger(this);
    m_checkBoxManager = new LXCheckBoxProperMananger(this);
    m_contentManager = new ContentWidgetProperMananger(this);
    m_imageManager = new ImageContenFactoryManager(this);
    m_richTextManager = new RichTextContentFactoryManager(this);

    auto *rtSliderFactory = new RtSliderFactory(this);
    auto *rotationCenterFactory = new RotationCenterFactory(this);
    auto *locationSizeFactory = new LocationSizeFactory(this);
    auto *typeButtonFactory = new LXTypeButtonFactory(this);
    auto *alignmentFactory = new LXAligmentFactory(this);
    auto *promptNameFactory = new LXPromptNameFactory(this);
    auto *comboBoxFactory = new LXComboboxFactory(this);
    auto *doubleSpinBoxFactory = new LXDoubleSpinBoxFactory(this);
    auto *lineEditFactory = new LXLineEditFactory(this);
    auto *checkBoxFactory = new LXCheckBoxFactory(this);
    auto *contentFactory = new ContentWidgetFactory(this);
    auto *imageFactory = new ImageContenFactory(this);
    auto *richTextFactory = new RichTextContentFactory(this);

    // The factories hear of a value before the panel does: the editors show
    // a change first, then the panel sends it to the elements.
    m_browser = new QtButtonPropertyBrowser;
    // Each manager is tied to the one factory that makes its editors. A manager left out of this
    // list would have rows without an editor.
    m_browser->setFactoryForManager(m_rtSliderManager, rtSliderFactory);
    m_browser->setFactoryForManager(m_rotationCenterManager, rotationCenterFactory);
    m_browser->setFactoryForManager(m_locationSizeManager, locationSizeFactory);
    m_browser->setFactoryForManager(m_typeButtonManager, typeButtonFactory);
    m_browser->setFactoryForManager(m_alignmentManager, alignmentFactory);
    m_browser->setFactoryForManager(m_promptNameManager, promptNameFactory);
    m_browser->setFactoryForManager(m_comboBoxManager, comboBoxFactory);
    m_browser->setFactoryForManager(m_doubleSpinBoxManager, doubleSpinBoxFactory);
    m_browser->setFactoryForManager(m_lineEditManager, lineEditFactory);
    m_browser->setFactoryForManager(m_checkBoxManager, checkBoxFactory);
    m_browser->setFactoryForManager(m_contentManager, contentFactory);
    m_browser->setFactoryForManager(m_imageManager, imageFactory);
    m_browser->setFactoryForManager(m_richTextManager, richTextFactory);

    // Created without a parent: setWidget() hands the browser to the area, and the layout makes
    // the area a child of the panel, so neither needs deleting.
    auto *area = new QScrollArea;
    m_browser->setFixedWidth(kBrowserWidth);
    area->setWidgetResizable(true);
    area->setWidget(m_browser);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar is shown even when all rows fit, so the room beside the fixed-width browser does not
    // change as groups are folded and the width in minimumSizeHint() holds throughout.
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto *layout = new QGridLayout(this);
    layout->addWidget(area);
    layout->setContentsMargins(0, 0, 0, 0);

    area->setStyleSheet(QStringLiteral("QScrollArea{border-style:none; border:1px solid  #e5e5e5}")
                        + QStringLiteral("QScrollBar:vertical{width:8px;background:#c8c8c8;margin:0px,0px,0px,0px;}")
                        + QStringLiteral("QScrollBar::handle:vertical{width:8px;background:#c8c8c8;border:1px solid #c8c8c8;border-radius:3px;}")
                        + QStringLiteral("QScrollBar::add-page:vertical{width:7px; background:#ebebeb;}")
                        + QStringLiteral("QScrollBar::sub-page:vertical{width:7px; background:#ebebeb;}"));
    setStyleSheet(QStringLiteral("background-color:#f8f8f8"));
}

ItemProWidget::~ItemProWidget() = default;

// The width is 280 + 8 + 2 = 290 pixels: browser, scroll bar and frame. With the horizontal bar
// switched off, a narrower panel would cut off the right ends of the editors with no way to scroll
// to them. The height is left to the layout.
QSize ItemProWidget::minimumSizeHint() const
{
    return QSize(kBrowserWidth + kScrollBarWidth + kAreaFrame, QWidget::minimumSizeHint().height());
}

// The position in this list is the numeric value of the matching Manager enumerator, and lookups
// index it with that number. Inserting or moving an entry in only one of the two would send rows
// to the wrong manager.
QList<RecordPropertyManager *> ItemProWidget::managers() const
{
    return {m_rtSliderManager, m_rotationCenterManager, m_locationSizeManager, m_typeButtonManager,
            m_alignmentManager, m_promptNameManager, m_comboBoxManager, m_doubleSpinBoxManager,
            m_lineEditManager, m_checkBoxManager, m_contentManager, m_imageManager,
            m_richTextManager};
}

// Returns null for a key without a row kind, which refreshProperty() takes as nothing to refresh.
// A non-null result says only which manager handles the key, not that this panel has such a row.
RecordPropertyManager *ItemProWidget::managerForKey(const QString &key) const
{
    const auto kind = rowKinds().constFind(key);
    if (kind == rowKinds().constEnd())
        return nullptr;
    return managers().at(int(kind->manager));
}

// Switches the path from the managers to the elements on or off for all managers at once. The
// editors' own connections are untouched, so while it is off a new value still shows in the panel
// but is not sent out as an edit. Qt::UniqueConnection makes a repeated call with true harmless; a
// doubled connection would send each edit twice and push two undo steps.
void ItemProWidget::connectManagers(bool connect)
{
    for (RecordPropertyManager *manager : managers()) {
        if (connect)
            QObject::connect(manager, &RecordPropertyManager::valueChanged, this,
                             &ItemProWidget::variantPropertyValueChangedSlot, Qt::UniqueConnection);
        else
            QObject::disconnect(manager, &RecordPropertyManager::valueChanged, this,
                                &ItemProWidget::variantPropertyValueChangedSlot);
    }
}

// ---- build ----------------------------------------------------------------------

QVariant ItemProWidget::buildRecord(const QString &key, const QVariant &value,
                                    const PanelRows &earlier) const
{
    // Turns the plain value of a row into the record its manager and editor expect, adding the
    // label, limits, patterns and icons. Expects a key that rowKinds() knows, which setRows()
    // checks beforehand; an unknown one would be treated as a slider.
    const QString name = ItemManager::instance()->propertyLabel(key);
    const Manager kind = rowKinds().value(key).manager;
    switch (kind) {
    case Manager::RtSlider: {
        RotateSliderStruct record;
        record.name = name;
        record.value = value.toInt();
        // The slider covers one full turn, ending at 359 because 360 would be the same angle as 0.
        record.minimum = 0;
        record.maximum = 359;
        record.pattern = ValidatorPatterns::rotate;
        return wrap(record);
    }
    case Manager::RotationCenter: {
        RotateCenterStruct record;
        record.name = name;
        record.position = value.toInt();
        return wrap(record);
    }
    case Manager::LocationSize: {
        // The row value is already in millimetres here, whereas refreshedRecord() has to convert
        // the element's own coordinates.
        const QRectF mm = value.toRectF();
        LocationSizeStruct record;
        record.name = name;
        record.l = mm.x();
        record.t = mm.y();
        record.w = mm.width();
        record.h = mm.height();
        // Tells emitEdit() which of the four fields was edited: 0 for l, 1 for t, 2 for w, 3 for
        // h. The starting value sends nothing, as the panel is not connected to the manager while
        // rows are built.
        record.changed = 0;
        record.positionPattern = ValidatorPatterns::position;
        record.sizePattern = ValidatorPatterns::size;
        return wrap(record);
    }
    case Manager::TypeButton: {
        TypeButtonStruct record;
        record.name = name;
        record.value = value.toInt();
        return wrap(record);
    }
    case Manager::Alignment: {
        // One manager serves three button rows, told apart by the kind. The kind also fixes what
        // the nested value holds: an int for 0, a FontBIUSStruct for 1 and a MirrorBlackStruct for
        // 2. emitEdit() unpacks by kind, so the two must stay in step.
        AlignmentStruct record;
        record.name = name;
        if (key == QLatin1String("alignment")) {
            record.kind = 0;
            record.pictures = QStringList{QStringLiteral(":/pcicon/proWidget/pro_left_normal.png"),
                                          QStringLiteral(":/pcicon/proWidget/pro_middle_normal.png"),
                                          QStringLiteral(":/pcicon/proWidget/pro_right_normal.png")};
            record.value = QVariant(value.toInt());
        } else if (key == QLatin1String("fontbius")) {
            record.kind = 1;
            record.pictures = QStringList{QStringLiteral(":/pcicon/proWidget/pro_blod_normal.png"),
                                          QStringLiteral(":/pcicon/proWidget/pro_italic_normal.png"),
                                          QStringLiteral(":/pcicon/proWidget/pro_underLine_normal.png"),
                                          QStringLiteral(":/pcicon/proWidget/pro_del_normal.png")};
            record.value = value;
        } else {
            record.kind = 2;
            record.pictures = QStringList{QStringLiteral(":/pcicon/proWidget/pro_mirror_normal.png"),
                                          QStringLiteral(":/pcicon/proWidget/pro_hf_normal.png")};
            record.value = value;
        }
        return wrap(record);
    }
    case Manager::PromptName: {
        PromptNameStruct record;
        record.name = name;
        record.value = value;
        record.pattern = ValidatorPatterns::anyText;
        return wrap(record);
    }
    case Manager::ComboBox: {
        ComboBoxStruct record;
        record.name = name;
        record.icons = ItemManager::instance()->propertyIcons(key);
        record.items = ItemManager::instance()->propertyChoices(key);
        record.height = 27;
        record.width = comboWidth(key);
        if (key == QLatin1String("fontsize")) {
            // Typed sizes such as 10.5 are kept as text; the choices only help.
            record.editable = true;
            // For an editable box the text is what counts: emitEdit() sends currentText and
            // ignores the index, so a size missing from the choices is still kept.
            record.currentIndex = 0;
            record.currentText = fontSizeText(value.toDouble());
            record.pattern = ValidatorPatterns::fontSize;
        } else {
            record.currentIndex = choiceIndex(key, value);
        }
        return wrap(record);
    }
    case Manager::DoubleSpinBox: {
        SpinBoxStruct record;
        record.name = name;
        record.value = value.toDouble();
        record.maximum = 99;
        record.width = 170;
        record.height = 27;
        // Line widths go from 0.1 to 99 in steps of 0.1, so a line cannot be set to zero width.
        // The other row of this manager, `radius`, takes whole numbers from 0 to 99.
        if (key == QLatin1String("linewidth")) {
            record.minimum = 0.1;
            record.decimals = 1;
            record.singleStep = 0.1;
        } else {
            record.minimum = 0;
            record.decimals = 0;
            record.singleStep = 1;
        }
        return wrap(record);
    }
    case Manager::LineEdit: {
        LineEditStruct record;
        record.name = name;
        if (key == QLatin1String("preview")) {
            // From the rows met so far: a preview listed before its text row
            // starts from an empty text.
            QStringList text;
            // Inputs whose rows have not come yet stay 0. The repeat and interval rows carry text,
            // so they go through toString().toInt(), which gives 0 for text that is not a number.
            int addorsub = 0;
            int repeat = 0;
            int interval = 0;
            for (const PanelRow &row : earlier) {
                if (row.first == QLatin1String("text"))
                    text = row.second.value<TextDataStruct>().text;
                else if (row.first == QLatin1String("addorsub"))
                    addorsub = row.second.toInt();
                else if (row.first == QLatin1String("repeat"))
                    repeat = row.second.toString().toInt();
                else if (row.first == QLatin1String("interval"))
                    interval = row.second.toString().toInt();
            }
            record.text = seriesPreview(text, addorsub, repeat, interval);
            // The preview is calculated and cannot be typed into; the value passed in for this row
            // is not used.
            record.enabled = false;
            record.pattern = ValidatorPatterns::anyText;
        } else {
            record.text = value.toString();
            record.enabled = true;
            record.pattern = lineEditPattern(key);
        }
        return wrap(record);
    }
    case Manager::CheckBox: {
        CheckBoxStruct record;
        record.name = name;
        record.value = value.toBool();
        return wrap(record);
    }
    case Manager::Content: {
        ContentStruct record;
        record.name = name;
        // Holds a TextDataStruct wrapped in a QVariant, so the text list, source, current column
        // and offered columns reach the editor together.
        record.value = value;
        record.pattern = ValidatorPatterns::anyText;
        return wrap(record);
    }
    case Manager::Image: {
        ImageWidgetStruct record;
        record.name = name;
        record.value = value;
        return wrap(record);
    }
    case Manager::RichText: {
        RichTextButtonStruct record;
        record.name = name;
        record.richtext = value.toString();
        return wrap(record);
    }
    }
    return QVariant();
}

// Fills the panel from the row list. For each row it creates a property under the row's group,
// stores property, record and key in the lookup maps, and gives the record to the manager. Groups
// go into the browser afterwards, and the managers are connected last, so that filling in the
// starting values is not mistaken for edits and leaves no undo steps.
void ItemProWidget::setRows(const PanelRows &rows)
{
    auto *groupManager = new QtGroupPropertyManager(this);
    // The order must follow the Group enumeration, because a row finds its group by that number.
    const QStringList groupNames = {tr("Rich Text"), tr("Image"), tr("Style"), tr("Content"),
                                    tr("BarCode"), tr("Font Style"), tr("Position Size")};
    QList<QtProperty *> groups;
    for (const QString &groupName : groupNames)
        groups.append(groupManager->addProperty(groupName));

    PanelRows earlier;
    for (const PanelRow &row : rows) {
        const QString &key = row.first;
        const auto kind = rowKinds().constFind(key);
        if (kind == rowKinds().constEnd()) {
            // A key without a row kind is not shown, but its value still counts as an earlier row
            // for the ones that follow.
            earlier.append(row);
            continue;
        }
        RecordPropertyManager *manager = managers().at(int(kind->manager));
        QtProperty *property = manager->addProperty(key);
        groups.at(kind->group)->addSubProperty(property);
        const QVariant record = buildRecord(key, row.second, earlier);
        m_rowProperties.insert(key, property);
        // Kept because refreshedRecord() later starts from this record and replaces only the
        // value, so limits, patterns, choices and icons need not be worked out again.
        m_rowRecords.insert(key, record);
        manager->setValue(property, record);
        m_propertyKeys.insert(property, key);
        // Added after the row is built, so a row sees only those before it. That is what makes the
        // order of the list matter for `preview`.
        earlier.append(row);
    }

    for (QtProperty *group : qAsConst(groups)) {
        // Only groups that received a row are shown; an element without a picture, for instance,
        // has no empty image heading.
        if (!group->subProperties().isEmpty())
            m_browser->addProperty(group);
    }
    connectManagers(true);
}

// ---- refresh --------------------------------------------------------------------

QVariant ItemProWidget::refreshedRecord(const QString &key, QObject *element) const
{
    const QVariant stored = m_rowRecords.value(key);
    const QByteArray name = keyName(key);
    const Manager kind = rowKinds().value(key).manager;
    switch (kind) {
    case Manager::RtSlider: {
        auto record = stored.value<RotateSliderStruct>();
        // The rotation is a real number on the element but a whole number in the record; the
        // fraction is cut off, so 45.7 shows as 45.
        if (auto *object = qobject_cast<QGraphicsObject *>(element))
            record.value = int(object->rotation());
        return wrap(record);
    }
    case Manager::RotationCenter: {
        auto record = stored.value<RotateCenterStruct>();
        record.position = valueOf(element, "rotateposition").toInt();
        return wrap(record);
    }
    case Manager::LocationSize: {
        auto record = stored.value<LocationSizeStruct>();
        // Only a BaseItem can be converted to millimetres; for other elements the stored numbers
        // stay.
        if (auto *item = qobject_cast<BaseItem *>(element)) {
            // Millimetres at the zoom of the element's own document.
            record.l = ItemAttributes::toMillimetres(item, item->x());
            record.t = ItemAttributes::toMillimetres(item, item->y());
            record.w = ItemAttributes::toMillimetres(item, item->w());
            record.h = ItemAttributes::toMillimetres(item, item->h());
        }
        return wrap(record);
    }
    case Manager::TypeButton: {
        auto record = stored.value<TypeButtonStruct>();
        record.value = valueOf(element, "addorsub").toInt();
        return wrap(record);
    }
    case Manager::Alignment: {
        auto record = stored.value<AlignmentStruct>();
        // The row key picks the source of the value, and the kind set by buildRecord() is carried
        // over, so both still describe the same type of nested value.
        if (key == QLatin1String("alignment"))
            record.value = QVariant(valueOf(element, "alignment").toInt());
        else if (key == QLatin1String("fontbius"))
            record.value = wrap(fontStyleOf(element));
        else
            record.value = wrap(mirrorOf(element));
        return wrap(record);
    }
    case Manager::PromptName: {
        auto record = stored.value<PromptNameStruct>();
        record.value = wrap(keyPromptOf(element));
        return wrap(record);
    }
    case Manager::ComboBox: {
        auto record = stored.value<ComboBoxStruct>();
        if (key == QLatin1String("fontsize")) {
            record.currentIndex = 0;
            record.currentText = fontSizeText(valueOf(element, "fontsize").toDouble());
        } else {
            // Goes through the same conversion as at build time, so a family name or type number
            // read from the element becomes a position in the list again.
            record.currentIndex = choiceIndex(key, valueOf(element, name.constData()));
        }
        return wrap(record);
    }
    case Manager::DoubleSpinBox: {
        auto record = stored.value<SpinBoxStruct>();
        record.value = valueOf(element, name.constData()).toDouble();
        return wrap(record);
    }
    case Manager::LineEdit: {
        auto record = stored.value<LineEditStruct>();
        if (key == QLatin1String("preview"))
            record.text = elementSeriesPreview(element);
        else
            record.text = valueOf(element, name.constData()).toString();
        return wrap(record);
    }
    case Manager::CheckBox: {
        auto record = stored.value<CheckBoxStruct>();
        record.value = valueOf(element, "memory").toBool();
        return wrap(record);
    }
    case Manager::Content: {
        auto record = stored.value<ContentStruct>();
        // Also reads the offered columns again for a database source, so a changed table shows up
        // in the row on refresh.
        record.value = wrap(textDataOf(element));
        return wrap(record);
    }
    case Manager::Image: {
        auto record = stored.value<ImageWidgetStruct>();
        record.value = wrap(pictureOf(element));
        return wrap(record);
    }
    case Manager::RichText: {
        auto record = stored.value<RichTextButtonStruct>();
        // The row key is `richtextbutton`, but the element's property is `richtext`, so the key
        // cannot be used as the property name here.
        record.richtext = valueOf(element, "richtext").toString();
        return wrap(record);
    }
    }
    return stored;
}

// Shows the present value of one row after an element was changed outside the panel. The value is
// that of the first element in the list. The panel is disconnected meanwhile: otherwise setValue()
// would come back through variantPropertyValueChangedSlot() as a user edit, be sent to the whole
// selection and add an undo step.
void ItemProWidget::refreshProperty(const QString &key, const QList<QGraphicsItem *> &elements)
{
    connectManagers(false);
    QGraphicsObject *first = elements.isEmpty() || !elements.first() ? nullptr
                                                                     : elements.first()->toGraphicsObject();
    RecordPropertyManager *manager = managerForKey(key);
    if (first && manager) {
        const QVariant record = refreshedRecord(key, first);
        // The key may be valid while this panel has no such row, in which case nothing is stored
        // or set.
        if (QtProperty *property = m_rowProperties.value(key)) {
            m_rowRecords.insert(key, record);
            manager->setValue(property, record);
        }
    }
    // Runs on every path, including an empty list or an unknown key; leaving it out on one of them
    // would make the panel stop passing on edits.
    connectManagers(true);
}

// ---- edit -----------------------------------------------------------------------

QVariant ItemProWidget::snapshotValue(const QString &key, QObject *element) const
{
    // Keys whose element property has the same name and can be stored as it is. A new row needs an
    // entry here or a branch below, or its undo step would hold invalid values.
    static const QStringList plainKeys = {
        QStringLiteral("rotateposition"), QStringLiteral("linetype"), QStringLiteral("linewidth"),
        QStringLiteral("pattern"), QStringLiteral("datasource"), QStringLiteral("addorsub"),
        QStringLiteral("repeat"), QStringLiteral("interval"), QStringLiteral("memory"),
        QStringLiteral("dateformat"), QStringLiteral("year"), QStringLiteral("month"),
        QStringLiteral("day"), QStringLiteral("timeformat"), QStringLiteral("hour"),
        QStringLiteral("minute"), QStringLiteral("second"), QStringLiteral("alignment"),
        QStringLiteral("radius"), QStringLiteral("textposition"), QStringLiteral("fontfamily"),
        QStringLiteral("barcodetype"), QStringLiteral("qrcodetype")};
    auto *object = qobject_cast<QGraphicsObject *>(element);
    if (key == QLatin1String("rect")) {
        // Raw position and size as the element holds them, without the conversion to millimetres
        // that the row shows, so putting them back involves no rounding from a conversion.
        const QPointF at = object ? object->pos() : QPointF();
        return QRectF(at.x(), at.y(), valueOf(element, "w").toDouble(),
                      valueOf(element, "h").toDouble());
    }
    if (key == QLatin1String("rotate"))
        return object ? object->rotation() : 0.0;
    if (key == QLatin1String("preview"))
        return elementSeriesPreview(element);
    if (key == QLatin1String("promptname"))
        return wrap(keyPromptOf(element));
    if (key == QLatin1String("fontsize"))
        return fontSizeText(valueOf(element, "fontsize").toDouble());
    if (key == QLatin1String("fontbius"))
        return wrap(fontStyleOf(element));
    if (key == QLatin1String("mirrorblack"))
        return wrap(mirrorOf(element));
    if (key == QLatin1String("text"))
        return wrap(textDataOf(element));
    if (key == QLatin1String("imagewidget"))
        return wrap(pictureOf(element));
    if (key == QLatin1String("richtextbutton"))
        return valueOf(element, "richtext").toString();
    if (plainKeys.contains(key))
        return valueOf(element, keyName(key).constData());
    return QVariant();
}

// Gives one snapshot for each selected graphics object, in the order of the selection. The slot
// calls it once before and once after an edit, which yields the two value lists of the undo step.
QList<QVariant> ItemProWidget::currentValues(QtProperty *property) const
{
    const QString key = m_propertyKeys.value(property);
    QList<QVariant> values;
    for (QGraphicsItem *item : currentSelection()) {
        QGraphicsObject *element = item->toGraphicsObject();
        if (!element)
            continue;
        // A key the panel has no row for adds nothing.
        if (rowKinds().contains(key))
            values.append(snapshotValue(key, element));
    }
    return values;
}

// Translates the edited record into signals that carry a property name and a plain value. The
// manager decides which record type to unpack, so it must be the one the value came from. A null
// manager matches no branch and sends nothing.
void ItemProWidget::emitEdit(RecordPropertyManager *manager, const QString &key, const QVariant &value)
{
    const QByteArray name = keyName(key);
    // Points into `name`, which lives until the function returns. A receiver that wants the name
    // for longer has to copy it.
    const char *k = name.constData();
    if (manager == m_rtSliderManager) {
        emit intValueChanged(k, value.value<RotateSliderStruct>().value);
    } else if (manager == m_rotationCenterManager) {
        emit intValueChanged(k, value.value<RotateCenterStruct>().position);
    } else if (manager == m_locationSizeManager) {
        const auto record = value.value<LocationSizeStruct>();
        // The record carries all four numbers, but only the edited one is sent. With several
        // elements selected, sending all of them would give every element the same position and
        // size when just the width was changed.
        switch (record.changed) {
        case 0: emit doubleValueChanged("l", record.l); break;
        case 1: emit doubleValueChanged("t", record.t); break;
        case 2: emit doubleValueChanged("w", record.w); break;
        case 3: emit doubleValueChanged("h", record.h); break;
        default: break;
        }
    } else if (manager == m_typeButtonManager) {
        emit intValueChanged(k, value.value<TypeButtonStruct>().value);
    } else if (manager == m_alignmentManager) {
        const auto record = value.value<AlignmentStruct>();
        if (record.kind == 0) {
            emit intValueChanged("alignment", record.value.toInt());
        } else if (record.kind == 1) {
            const auto style = record.value.value<FontBIUSStruct>();
            // All four flags are sent, including those that did not change, since the record does
            // not say which button was pressed.
            emit boolValueChanged("fontbold", style.fontbold);
            emit boolValueChanged("fontitalic", style.fontitalic);
            emit boolValueChanged("fontunderline", style.fontunderline);
            emit boolValueChanged("fontstrikeout", style.fontstrikeout);
        } else if (record.kind == 2) {
            const auto mirror = record.value.value<MirrorBlackStruct>();
            emit boolValueChanged("hormirror", mirror.hormirror);
            emit boolValueChanged("blackground", mirror.blackground);
        }
    } else if (manager == m_promptNameManager) {
        const auto prompt = value.value<PromptNameStruct>().value.value<KeyPromptStruct>();
        emit intValueChanged("keyinput", prompt.keyinput ? 1 : 0);
        emit stringValueChanged("promptname", prompt.promptname);
    } else if (manager == m_comboBoxManager) {
        const auto record = value.value<ComboBoxStruct>();
        // The elements turn a choice index into a family name or symbology.
        if (record.editable)
            emit stringValueChanged(k, record.currentText);
        else
            emit intValueChanged(k, record.currentIndex);
    } else if (manager == m_doubleSpinBoxManager) {
        emit doubleValueChanged(k, value.value<SpinBoxStruct>().value);
    } else if (manager == m_lineEditManager) {
        emit stringValueChanged(k, value.value<LineEditStruct>().text);
    } else if (manager == m_checkBoxManager) {
        // A check box goes out through the double signal, as 1.0 or 0.0, so a receiver must handle
        // the key there and not among the bool values.
        emit doubleValueChanged(k, value.value<CheckBoxStruct>().value ? 1.0 : 0.0);
    } else if (manager == m_contentManager) {
        const auto data = value.value<ContentStruct>().value.value<TextDataStruct>();
        emit stringListValueChanged(k, data.text);
        // The column name has a meaning only for a database source, so for other sources the
        // element's `currentdata` is left alone.
        if (data.datasource == BaseDatabase::Database)
            emit stringValueChanged("currentdata", data.currentdata);
    } else if (manager == m_imageManager) {
        const auto picture = value.value<ImageWidgetStruct>().value.value<ImageEmbedStruct>();
        emit stringValueChanged("image", picture.image);
        emit boolValueChanged("embeddocument", picture.embeddocument);
    } else if (manager == m_richTextManager) {
        emit stringValueChanged("richtext", value.value<RichTextButtonStruct>().richtext);
    }
}

// Handles one user edit from start to end: snapshot the selection, send the new value to the
// elements, snapshot again, and push both as one undo step. An edit that emits several signals,
// such as the font style with its four, is still undone in one go.
void ItemProWidget::variantPropertyValueChangedSlot(QtProperty *property, QVariant value)
{
    const QString key = m_propertyKeys.value(property);
    // Must be read before emitEdit(), as the elements still hold their old values only until then.
    const QList<QVariant> before = currentValues(property);
    // Some values resize their elements as well (a longer barcode text, a
    // picture keeping its proportions); undo puts the geometry back too.
    const QList<QRectF> geometries = ItemsPropertyValueUndoCommand::geometriesOf(currentSelection());

    auto *manager = qobject_cast<RecordPropertyManager *>(sender());
    // sender() is null when the slot is called directly and not through a signal; the row key then
    // finds the manager.
    if (!manager || !managers().contains(manager))
        manager = managerForKey(key);
    // A content-source edit makes every selected element ask for a new
    // panel; one is built, for all of them, once they have all changed.
    ItemManager::instance()->holdPanelRebuilds();
    emitEdit(manager, key, value);
    ItemManager::instance()->releasePanelRebuilds();

    // Read back from the elements and not taken from the edited value, because an element may
    // store something else than it was sent, such as a family name for a choice index.
    const QList<QVariant> after = currentValues(property);
    // Without a scene there is no undo stack and no selection to record. The stack takes ownership
    // of the command, and push() calls its redo() at once, so the command runs on elements that
    // already have the new values.
    if (g_currentScene)
        g_currentScene->undoStack()->push(
            new ItemsPropertyValueUndoCommand(currentSelection(), key, before, after, geometries));
}
