// The new-label dialog: its form, its presets, the live preview wiring and New.

#include "canvas/newfilebuild.h"

#include "canvas/labelpreview.h"
#include "canvas/labelstockform.h"
#include "canvas/mycloudwidget.h"
#include "canvas/mysearchbar.h"
#include "canvas/newfiletitle.h"
#include "items/unitconversion.h"
#include "printing/printermanager.h"
#include "shell/airbubblesbutton.h"
#include "shell/helper.h"
#include "web/loadtemplatejs.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebView>

namespace {
// The form starts at this size in setupForm, and placement uses it again for a 1920-pixel-wide
// area. If there is no primary screen, the dialog simply keeps it.
const QSize kDesignedSize(1229, 854);
// Index of the preview in webViewStaticWidget, and also the id of its bubble button. setupForm
// adds that page first, at 0; the constructor then inserts the gallery at 0 and the cloud page at
// 1, which pushes it to 2. Adding or reordering pages means changing this, the bubble texts and
// the inserts together.
constexpr int kPreviewPage = 2;
constexpr int kBubbleSpacing = 50;

// The dialog's own scroll bars and scroll area; everything else comes from
// the application style sheet.
const char *const kDialogStyle =
    "QScrollBar:vertical{width:12px;background:transparent;margin:9px 0px 9px 0px;}"
    "QScrollBar::handle:vertical{background:#4578b8;min-height:20px;border-radius:4px;}"
    "QScrollBar::sub-line:vertical,QScrollBar::add-line:vertical{height:8px;background:#538eda;"
    "subcontrol-origin:margin;}"
    "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:#eeeeee;}"
    "#scrollArea{border:none;background-color:rgb(225, 225, 225);}"
    "#scrollAreaWidgetContents{background-color:rgb(225, 225, 225);}";
}

// Builds the form first, because every later step reaches its widgets through m_form. The gallery
// and cloud pages go in next, then the bubble buttons with ids equal to their page indexes, and
// the preview is placed inside the page found at kPreviewPage. The signals that are not matched by
// name are connected near the end, so the initial page choice does not run the dialog's own slots.
NewFileBuild::NewFileBuild(QWidget *parent)
    : QDialog(parent)
    , m_form(new Form)
{
    setupForm();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_TranslucentBackground);

    // The gallery view belongs to its bridge; this dialog only borrows it.
    QWebView *gallery = LoadTemplateJS::instance()->templateView;
    // A QPointer turns null if the view is destroyed elsewhere, and the destructor relies on that
    // to skip the hand-back.
    m_galleryView = gallery;
    // Inserting reparents the view to the stack, which would then delete it along with the dialog.
    // The destructor undoes this.
    m_form->webViewStaticWidget->insertWidget(0, gallery);
    m_form->webViewStaticWidget->insertWidget(1, new MyCloudWidget(m_form->webViewStaticWidget));
    connect(LoadTemplateJS::instance(), &LoadTemplateJS::closeSignal, this, &QWidget::close);

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect place = placement(screen->availableGeometry().size());
        resize(place.size());
        move(place.topLeft());
    }

    m_title = new NewFileTitle(this);
    m_form->titleWidget->layout()->addWidget(m_title);
    m_title->setMoveWidget(this);

    m_form->outPutCombox->setView(new QListView(m_form->outPutCombox));
    m_form->driverCombox->setView(new QListView(m_form->driverCombox));

    // Works only while setupForm gives airButtonWidget a QHBoxLayout; with another layout type the
    // cast yields null and the next line dereferences it.
    auto *bubbles = qobject_cast<QHBoxLayout *>(m_form->airButtonWidget->layout());
    bubbles->addSpacing(kBubbleSpacing);
    // The order of these texts fixes the button order, the group ids and so the page each button
    // opens: Template 0, My Cloud 1, Label Preview 2.
    for (const QString &text : {tr("Template"), tr("My Cloud"), tr("Label Preview")}) {
        auto *button = new AirBubblesButton();
        button->setBubbleText(text);
        button->setFixedSize(100, 35);
        bubbles->addWidget(button);
        bubbles->addSpacing(kBubbleSpacing);
        m_bubbleButtons.append(button);
    }
    bubbles->addStretch();
    // Made without a parent; adding it to the layout hands it to airButtonWidget, which then frees
    // it. The bubble buttons above are owned the same way.
    m_searchBar = new MySearchBar();
    bubbles->addWidget(m_searchBar);
    connect(m_searchBar, &MySearchBar::onSearchBarClickedSignal, LoadTemplateJS::instance(),
            &LoadTemplateJS::searchTemplateSlot);
    bubbles->addSpacing(kBubbleSpacing);
    bubbles->setContentsMargins(0, 0, 0, 0);

    m_bubbleGroup = new QButtonGroup(this);
    m_bubbleGroup->setExclusive(true);
    // The list position becomes the group id, which onGroupButtonClicked passes on as the page
    // index.
    for (int id = 0; id < m_bubbleButtons.size(); ++id)
        m_bubbleGroup->addButton(m_bubbleButtons.at(id), id);
    m_bubbleButtons.constFirst()->setChecked(true);
    // Needed although the gallery sits at index 0: a stack keeps its current widget when pages are
    // inserted before it, so the preview page would otherwise still be showing. Checking the first
    // button does not switch pages either, as idClicked reports clicks and not setChecked.
    m_form->webViewStaticWidget->setCurrentIndex(0);

    connect(m_title, &NewFileTitle::onCloseBtnClickedSignal, this, &NewFileBuild::onCloseBtnClicked);

    m_preview = new LabelPreview(this);
    // The shape index reaches the preview through this connection. Sizes, counts and offsets leave
    // the dialog by their own signals and by labelPropertyChanged.
    connect(this, &NewFileBuild::paperShapeValueChangedSignal, m_preview, &LabelPreview::setRectshape);
    // Must follow the two inserts above, since index 2 does not exist before them. The lookup goes
    // by object name, so renaming labelWidget in setupForm would make findChild return null here.
    // Adding the preview to that layout also moves it from the dialog to labelWidget.
    m_form->webViewStaticWidget->widget(kPreviewPage)->findChild<QWidget *>(QStringLiteral("labelWidget"))
        ->layout()->addWidget(m_preview);

    // These slots are connected by hand because their names do not follow the on_object_signal
    // pattern that connectSlotsByName matches. Do not add such a connection for a slot that does
    // follow it, or the slot runs twice per change.
    connect(m_form->moreSetCheckBox, &QCheckBox::toggled, this, &NewFileBuild::onMoreSetCheckBoxChecked);
    connect(m_form->leftAndRight, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &NewFileBuild::onLeftAndRightChanged);
    connect(m_form->upAndDown, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &NewFileBuild::onUpAndDownChanged);
    connect(m_bubbleGroup, &QButtonGroup::idClicked, this, &NewFileBuild::onGroupButtonClicked);
    connect(m_form->setToolBtn, &QToolButton::clicked, this, &NewFileBuild::onSetToolButtonClicked);
    connect(m_form->cancelButton, &QPushButton::clicked, this, &NewFileBuild::onCloseBtnClicked);

    // The controls got their starting values before any slot was connected, so without this call
    // the getters would still return the members' zeros rather than what the form shows.
    recordValues();

    QFont buttonFont = m_form->newLabelToolButton->font();
    buttonFont.setPixelSize(int(UnitConversion::ptToPx(12)));
    m_form->newLabelToolButton->setFont(buttonFont);
    // The row controls are hidden but not removed: recordValues still reads both boxes, so
    // rowCount() and rowSpacing() return their values as usual.
    m_form->rowCountSpinBox->hide();
    m_form->rowSpacingSpinBox->hide();
    m_form->rowCountLabel->hide();
    m_form->rowSpacingLabel->hide();

    // The dialog filters its own events, so eventFilter sees a key press before QDialog's own key
    // handling does. That includes presses a focused child left unhandled and Qt passed up to the
    // dialog.
    installEventFilter(this);
    // Connected after the first page was chosen, so the search bar starts in its default visible
    // state, which is right for page 0.
    connect(m_form->webViewStaticWidget, &QStackedWidget::currentChanged, this,
            &NewFileBuild::onSetSearchBarVisable);

    // With no default printer the Setting button stays disabled, and this dialog does not enable
    // it again later, even when setPrinterList fills the combo.
    if (PrinterManager::instance()->defaultPrinterName().isEmpty())
        m_form->setToolBtn->setEnabled(false);
}

// Runs while the child widgets still exist; Qt frees those only after this body ends. Taking out
// the gallery while it is the current page makes the stack emit currentChanged, so
// onSetSearchBarVisable may run here and needs m_searchBar alive.
NewFileBuild::~NewFileBuild()
{
    // Hand the gallery back before the page stack frees its pages.
    if (m_galleryView) {
        m_form->webViewStaticWidget->removeWidget(m_galleryView);
        m_galleryView->hide();
        // removeWidget leaves the stack as the view's parent, so only this line keeps the view
        // from being deleted with the dialog.
        m_galleryView->setParent(nullptr);
    }
    // Frees only the struct of pointers. The widgets it names belong to their Qt parents and must
    // not be deleted here.
    delete m_form;
}

// Only the width selects the case. An area of 1920 x 1040 gives x = 960 - 614 = 346 and y = 520 -
// 427 = 93 at 1229 x 854. An area of 2560 x 1400 gives 1920 x 1050 at (320, 175). Fractions are
// cut off, so a width of 1366 yields 1024 and not 1024.5.
QRect NewFileBuild::placement(const QSize &availableSize)
{
    const int aw = availableSize.width();
    const int ah = availableSize.height();
    if (aw == 1920) {
        return QRect(aw / 2 - kDesignedSize.width() / 2, ah / 2 - kDesignedSize.height() / 2,
                     kDesignedSize.width(), kDesignedSize.height());
    }
    return QRect(int((aw - aw * 0.75) * 0.5), int((ah - ah * 0.75) * 0.5), int(aw * 0.75), int(ah * 0.75));
}

// Nests the form from the outside in: background, scroll area, contents, then the title strip
// above a stack whose one page holds the settings row and the bubble area. Nothing here reads
// settings or emits to the dialog's slots, because those are connected by name on the last line,
// after every starting value is in place.
void NewFileBuild::setupForm()
{
    Form &f = *m_form;
    setObjectName(QStringLiteral("NewFileBuild"));
    resize(kDesignedSize);
    setWindowTitle(QStringLiteral("Dialog"));
    setStyleSheet(QLatin1String(kDialogStyle));

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    f.backGroundWidget = new QWidget(this);
    f.backGroundWidget->setObjectName(QStringLiteral("backGroundWidget"));
    // The window itself is translucent, so this widget has to paint the style sheet background
    // that the user sees behind the form.
    f.backGroundWidget->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(f.backGroundWidget);
    auto *backColumn = new QVBoxLayout(f.backGroundWidget);
    // The one-pixel margin leaves a rim of backGroundWidget visible around the scroll area, which
    // serves as the frameless window's border.
    backColumn->setContentsMargins(1, 1, 1, 1);
    backColumn->setSpacing(0);

    f.scrollArea = new QScrollArea(f.backGroundWidget);
    f.scrollArea->setObjectName(QStringLiteral("scrollArea"));
    f.scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    f.scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The contents stretch to fill the viewport; both scroll bars are switched off, so the layout
    // is meant to fit the window.
    f.scrollArea->setWidgetResizable(true);
    backColumn->addWidget(f.scrollArea);

    auto *contents = new QWidget();
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    auto *contentColumn = new QVBoxLayout(contents);
    contentColumn->setContentsMargins(0, 0, 0, 0);
    contentColumn->setSpacing(0);
    f.titleWidget = new QWidget(contents);
    f.titleWidget->setObjectName(QStringLiteral("titleWidget"));
    f.titleWidget->setMinimumHeight(36);
    auto *titleLayout = new QHBoxLayout(f.titleWidget);
    titleLayout->setObjectName(QStringLiteral("titleLayout"));
    titleLayout->setContentsMargins(0, 0, 0, 0);
    contentColumn->addWidget(f.titleWidget);
    f.stackedWidget = new QStackedWidget(contents);
    f.stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    contentColumn->addWidget(f.stackedWidget, 1);
    // QScrollArea expects the widget's layout to exist before this call, and it takes ownership of
    // the widget, which was created without a parent.
    f.scrollArea->setWidget(contents);

    f.newPage = new QWidget();
    f.newPage->setObjectName(QStringLiteral("newPage"));
    f.stackedWidget->addWidget(f.newPage);
    auto *pageColumn = new QVBoxLayout(f.newPage);
    pageColumn->setContentsMargins(0, 0, 0, 0);
    pageColumn->setSpacing(0);

    f.setWidget = new QWidget(f.newPage);
    f.setWidget->setObjectName(QStringLiteral("setWidget"));
    f.setWidget->setMinimumHeight(182);
    f.setWidget->setAttribute(Qt::WA_StyledBackground);
    pageColumn->addWidget(f.setWidget);
    f.backwidget = new QWidget(f.newPage);
    f.backwidget->setObjectName(QStringLiteral("backwidget"));
    f.backwidget->setMinimumHeight(30);
    pageColumn->addWidget(f.backwidget, 1);

    // The printer, size and button columns added to this row share its width 3:6:2, as far as the
    // maximum widths set on their controls allow.
    auto *setRow = new QHBoxLayout(f.setWidget);
    setRow->setSpacing(35);
    setRow->setContentsMargins(30, 18, 40, 18);

    // printer column
    auto *printerColumn = new QVBoxLayout();
    printerColumn->setSpacing(16);
    f.driverCombox = LabelStockForm::listCombo(f.setWidget, "driverCombox");
    f.driverCombox->setMinimumHeight(35);
    f.driverCombox->setMaximumWidth(269);
    f.driverCombox->setIconSize(QSize(32, 32));
    printerColumn->addWidget(f.driverCombox);
    f.outPutCombox = LabelStockForm::listCombo(f.setWidget, "outPutCombox");
    f.outPutCombox->setMinimumHeight(35);
    f.outPutCombox->setMaximumWidth(269);
    f.outPutCombox->setEditable(false);
    // Adding the first item makes it current, but on_outPutCombox_currentIndexChanged is not
    // connected yet, so no output mode is announced while the form is being built.
    f.outPutCombox->addItem(tr("Printer default output mode"));
    f.outPutCombox->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    printerColumn->addWidget(f.outPutCombox);
    f.setToolBtn = new QToolButton(f.setWidget);
    f.setToolBtn->setObjectName(QStringLiteral("setToolBtn"));
    f.setToolBtn->setText(tr("Setting"));
    f.setToolBtn->setFixedHeight(35);
    f.setToolBtn->setMaximumWidth(269);
    f.setToolBtn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    f.setToolBtn->setFocusPolicy(Qt::StrongFocus);
    printerColumn->addWidget(f.setToolBtn);
    setRow->addLayout(printerColumn, 3);

    // size grid
    auto *grid = new QGridLayout();
    grid->setHorizontalSpacing(30);
    grid->setVerticalSpacing(18);
    grid->setContentsMargins(0, 6, 0, 6);
    grid->addLayout(LabelStockForm::heading(f.setWidget, "sizeRectLabel", &f.sizeTitleLabel, "sizeTitleLabel",
                                            tr("Label size (mm)")),
                    0, 0);
    f.moreSetCheckBox = new QCheckBox(tr("Open More Settings"), f.setWidget);
    f.moreSetCheckBox->setObjectName(QStringLiteral("moreSetCheckBox"));
    grid->addWidget(f.moreSetCheckBox, 0, 1);
    grid->addLayout(LabelStockForm::heading(f.setWidget, "sapceRectLabel", &f.label_11, "label_11",
                                            tr("Distance Adjustment")),
                    0, 2);

    f.widthSpinBox = LabelStockForm::spinBox(f.setWidget, "widthSpinBox", 1, 999, 1, true);
    f.heightSpinBox = LabelStockForm::spinBox(f.setWidget, "heightSpinBox", 1, 400, 1, true);
    f.colCountSpinBox = LabelStockForm::spinBox(f.setWidget, "colCountSpinBox", 1, 99, 1, false);
    f.colSpacingSpinBox = LabelStockForm::spinBox(f.setWidget, "colSpacingSpinBox", 0, 99, 1, false);
    f.upAndDown = LabelStockForm::spinBox(f.setWidget, "upAndDown", -99, 99, 0, false);
    f.leftAndRight = LabelStockForm::spinBox(f.setWidget, "leftAndRight", -99, 99, 0, false);
    f.rowSpacingSpinBox = LabelStockForm::spinBox(f.setWidget, "rowSpacingSpinBox", 0, 99, 2, false);
    f.rowCountSpinBox = LabelStockForm::spinBox(f.setWidget, "rowCountSpinBox", 1, 99, 1, false);
    f.shapeCombox = LabelStockForm::shapeCombo(f.setWidget);

    LabelStockForm::addCaptioned(grid, 1, 0, tr("Width"), "widthLabel", f.widthSpinBox, f.setWidget);
    LabelStockForm::addCaptioned(grid, 1, 1, tr("Columns"), "colCountLabel", f.colCountSpinBox, f.setWidget);
    LabelStockForm::addCaptioned(grid, 1, 2, tr("Up Down"), "upDownLabel", f.upAndDown, f.setWidget);
    LabelStockForm::addCaptioned(grid, 2, 0, tr("Height"), "heightLabel", f.heightSpinBox, f.setWidget);
    LabelStockForm::addCaptioned(grid, 2, 1, tr("Column Offset"), "colSpacingLabel", f.colSpacingSpinBox,
                                 f.setWidget);
    LabelStockForm::addCaptioned(grid, 2, 2, tr("Left Right"), "leftRightLabel", f.leftAndRight, f.setWidget);
    LabelStockForm::addCaptioned(grid, 3, 0, tr("Shape"), "shapeLabel", f.shapeCombox, f.setWidget);
    f.rowSpacingLabel = LabelStockForm::addCaptioned(grid, 3, 1, tr("Row Offset"), "rowSpacingLabel",
                                                     f.rowSpacingSpinBox, f.setWidget);
    f.rowCountLabel =
        LabelStockForm::addCaptioned(grid, 3, 2, tr("Rows"), "rowCountLabel", f.rowCountSpinBox, f.setWidget);
    setRow->addLayout(grid, 6);

    // button column
    auto *buttonColumn = new QVBoxLayout();
    buttonColumn->setContentsMargins(0, 0, 0, 35);
    buttonColumn->addStretch();
    f.newLabelToolButton = new QPushButton(tr("New"), f.setWidget);
    f.newLabelToolButton->setObjectName(QStringLiteral("newLabelToolButton"));
    f.newLabelToolButton->setMinimumHeight(55);
    f.newLabelToolButton->setMaximumWidth(182);
    f.newLabelToolButton->setFocusPolicy(Qt::TabFocus);
    f.newLabelToolButton->setIconSize(QSize(32, 24));
    f.newLabelToolButton->setAutoDefault(true);
    f.newLabelToolButton->setFlat(false);
    buttonColumn->addWidget(f.newLabelToolButton);
    buttonColumn->addSpacing(16);
    f.cancelButton = new QPushButton(tr("Cancel"), f.setWidget);
    f.cancelButton->setObjectName(QStringLiteral("cancelButton"));
    f.cancelButton->setFixedHeight(35);
    f.cancelButton->setMaximumWidth(182);
    buttonColumn->addWidget(f.cancelButton);
    setRow->addLayout(buttonColumn, 2);

    // bubble row and the inner page stack
    auto *backColumnInner = new QVBoxLayout(f.backwidget);
    backColumnInner->setContentsMargins(0, 0, 0, 0);
    backColumnInner->setSpacing(0);
    f.airButtonWidget = new QWidget(f.backwidget);
    f.airButtonWidget->setObjectName(QStringLiteral("airButtonWidget"));
    f.airButtonWidget->setMinimumHeight(55);
    f.airButtonWidget->setAttribute(Qt::WA_StyledBackground);
    f.airButtonWidget->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    auto *airButtonLayout = new QHBoxLayout(f.airButtonWidget);
    airButtonLayout->setObjectName(QStringLiteral("airButtonLayout"));
    airButtonLayout->setContentsMargins(0, 6, 0, 0);
    backColumnInner->addWidget(f.airButtonWidget);
    f.webViewStaticWidget = new QStackedWidget(f.backwidget);
    f.webViewStaticWidget->setObjectName(QStringLiteral("webViewStaticWidget"));
    backColumnInner->addWidget(f.webViewStaticWidget, 1);

    auto *page = new QWidget();
    page->setObjectName(QStringLiteral("page"));
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    // An empty holder for the preview; the constructor finds it by this object name and needs the
    // layout created on the next line.
    auto *labelWidget = new QWidget(page);
    labelWidget->setObjectName(QStringLiteral("labelWidget"));
    auto *horizontalLayout = new QHBoxLayout(labelWidget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(labelWidget);
    f.webViewStaticWidget->addWidget(page);

    // Each call places the second widget right after the first, so the calls form one chain and a
    // new control has to be linked in on both sides. Both widgets must already be in the same
    // window, hence the position after all the parenting. Hidden row boxes are passed over when
    // tabbing.
    setTabOrder(f.widthSpinBox, f.heightSpinBox);
    setTabOrder(f.heightSpinBox, f.colCountSpinBox);
    setTabOrder(f.colCountSpinBox, f.colSpacingSpinBox);
    setTabOrder(f.colSpacingSpinBox, f.upAndDown);
    setTabOrder(f.upAndDown, f.leftAndRight);
    setTabOrder(f.leftAndRight, f.moreSetCheckBox);
    setTabOrder(f.moreSetCheckBox, f.newLabelToolButton);
    setTabOrder(f.newLabelToolButton, f.outPutCombox);
    setTabOrder(f.outPutCombox, f.driverCombox);
    setTabOrder(f.driverCombox, f.rowCountSpinBox);
    setTabOrder(f.rowCountSpinBox, f.scrollArea);
    setTabOrder(f.scrollArea, f.rowSpacingSpinBox);
    setTabOrder(f.rowSpacingSpinBox, f.setToolBtn);
    setTabOrder(f.setToolBtn, f.shapeCombox);

    // Connects slots named on_object_signal to child widgets by object name, so it must come after
    // the widgets are created and named. Renaming a widget or slot on one side alone still
    // compiles but drops the connection. The slot's parameter also picks the overload: shapeCombox
    // reports an index, the two printer combos report text.
    QMetaObject::connectSlotsByName(this);
}

// Reads the controls directly, so the result does not depend on which change slots have run.
// m_moreSet is left out; only New stores it.
void NewFileBuild::recordValues()
{
    const Form &f = *m_form;
    m_labelWidth = f.widthSpinBox->value();
    m_labelHeight = f.heightSpinBox->value();
    m_rowCount = f.rowCountSpinBox->value();
    m_colCount = f.colCountSpinBox->value();
    m_rowSpacing = f.rowSpacingSpinBox->value();
    m_colSpacing = f.colSpacingSpinBox->value();
    m_shapeIndex = f.shapeCombox->currentIndex();
    m_horOffset = f.leftAndRight->value();
    m_verOffset = f.upAndDown->value();
}

// ---- presets -------------------------------------------------------------------

void NewFileBuild::setLabelWidth(int width) { m_form->widthSpinBox->setValue(width); }
// QSpinBox clamps a value outside its range and emits nothing when the value is unchanged. A
// preset equal to the current value therefore sends no signal, here and in the other spin box
// presets.
void NewFileBuild::setLabelHeight(int height) { m_form->heightSpinBox->setValue(height); }
void NewFileBuild::setColCount(int count) { m_form->colCountSpinBox->setValue(count); }
void NewFileBuild::setColSpacing(int spacing) { m_form->colSpacingSpinBox->setValue(spacing); }
void NewFileBuild::setLeftRight(int offset) { m_form->leftAndRight->setValue(offset); }
void NewFileBuild::setUpDown(int offset) { m_form->upAndDown->setValue(offset); }
// An index of -1 clears the choice, and the slot then stores -1 and sends it to the preview.
void NewFileBuild::setShapeIndex(int index) { m_form->shapeCombox->setCurrentIndex(index); }

// toggled is not emitted when the box already has this state, so the slot is called directly to
// make sure the spin boxes are enabled and styled to match. When the state does change the slot
// runs twice, which does no harm as it sets the same things again.
void NewFileBuild::setMoreSet(bool on)
{
    m_form->moreSetCheckBox->setChecked(on);
    onMoreSetCheckBoxChecked(on);
}

void NewFileBuild::setPrinterList(const QStringList &names)
{
    LabelStockForm::fillPrinterCombo(m_form->driverCombox, names);
}

void NewFileBuild::setCurrentPrinter(const QString &name)
{
    LabelStockForm::selectPrinter(m_form->driverCombox, name);
}

// The live state of the check box, whereas moreSet() holds the state stored at the last New.
bool NewFileBuild::isMoreSetChecked() const
{
    return m_form->moreSetCheckBox->isChecked();
}

// ---- value slots ---------------------------------------------------------------

void NewFileBuild::sendLayoutValue(const char *key, int value)
{
    // A named map is needed because the signal takes a non-const reference. It lives only until
    // the emit returns, so receivers must be connected directly and must copy whatever they want
    // to keep.
    QMap<QString, QVariant> change{{QLatin1String(key), value}};
    emit labelPropertyChanged(change);
}

// Shows the pattern of the value slots below: store first, so a receiver that calls the getter
// sees the new number, then emit the specific signal, then the keyed one. Setting 60 stores 60,
// emits widthValueChangedSignal(60) and then sends a map holding width = 60.
void NewFileBuild::on_widthSpinBox_valueChanged(int value)
{
    m_labelWidth = value;
    emit widthValueChangedSignal(value);
    sendLayoutValue("width", value);
}

void NewFileBuild::on_heightSpinBox_valueChanged(int value)
{
    m_labelHeight = value;
    emit heightValueChangedSignal(value);
    sendLayoutValue("height", value);
}

// The row box is hidden, so this runs when code sets the value, for example through form(), and
// not from typing.
void NewFileBuild::on_rowCountSpinBox_valueChanged(int value)
{
    m_rowCount = value;
    emit rowCountValueChangedSignal(value);
    sendLayoutValue("row", value);
}

void NewFileBuild::on_colCountSpinBox_valueChanged(int value)
{
    m_colCount = value;
    emit colCountValueChangedSignal(value);
    sendLayoutValue("column", value);
}

void NewFileBuild::on_rowSpacingSpinBox_valueChanged(int value)
{
    m_rowSpacing = value;
    emit rowSpacingValueChangedSignal(value);
    sendLayoutValue("rowspace", value);
}

void NewFileBuild::on_colSpacingSpinBox_valueChanged(int value)
{
    m_colSpacing = value;
    emit colSpacingValueChangedSignal(value);
    sendLayoutValue("columnspace", value);
}

// The offset travels under the key marginleft, and the vertical one under margintop. Receivers
// look values up by these strings, so they have to change on both sides together.
void NewFileBuild::onLeftAndRightChanged(int value)
{
    m_horOffset = value;
    emit onLeftAndRightChangedSignal(value);
    sendLayoutValue("marginleft", value);
}

void NewFileBuild::onUpAndDownChanged(int value)
{
    m_verOffset = value;
    emit onUpAndDownChangedSignal(value);
    sendLayoutValue("margintop", value);
}

// Unlike the spin box slots, this sends no keyed map; paperShapeValueChangedSignal is the only
// notice of a new shape.
void NewFileBuild::on_shapeCombox_currentIndexChanged(int index)
{
    m_shapeIndex = index;
    emit paperShapeValueChangedSignal(index);
}

void NewFileBuild::on_driverCombox_currentIndexChanged(const QString &text)
{
    emit onCurrentDiverChangedSignal(text);
}

void NewFileBuild::on_outPutCombox_currentIndexChanged(const QString &text)
{
    emit onCurrentOutPutChangedSignal(text);
}

// Rows stay disabled in both states, and width and height stay enabled in both; the check box
// governs columns, column gap and the two offsets. Values are not reset: with 3 columns entered
// and the box then cleared, colCount() still returns 3, and a reader has to consult moreSet() to
// tell the cases apart.
void NewFileBuild::onMoreSetCheckBoxChecked(bool checked)
{
    const Helper *helper = Helper::instance();
    const auto enable = [helper](QSpinBox *box, bool on) {
        box->setEnabled(on);
        helper->setSpinBoxStyle(box, on ? 1 : 0);
    };
    enable(m_form->rowCountSpinBox, false);
    enable(m_form->colCountSpinBox, checked);
    enable(m_form->rowSpacingSpinBox, false);
    enable(m_form->colSpacingSpinBox, checked);
    enable(m_form->leftAndRight, checked);
    enable(m_form->upAndDown, checked);
    enable(m_form->widthSpinBox, true);
    enable(m_form->heightSpinBox, true);
}

// ---- commands ------------------------------------------------------------------

void NewFileBuild::on_newLabelToolButton_clicked()
{
    // The order matters: values are stored before the signal, because receivers read the getters
    // while it is being emitted, and the dialog closes only after they return.
    recordValues();
    m_moreSet = m_form->moreSetCheckBox->isChecked();
    emit newLabelToolButtonClickedSignal();
    close();
}

// Edits are not rolled back, since the value slots have already stored them in the members. That
// New was not chosen shows only in newLabelToolButtonClickedSignal not being emitted.
void NewFileBuild::onCloseBtnClicked()
{
    close();
}

// Only switches the page; the stack's currentChanged then updates the search bar, so both stay in
// step however the page is changed.
void NewFileBuild::onGroupButtonClicked(int id)
{
    if (id >= 0 && id <= kPreviewPage)
        m_form->webViewStaticWidget->setCurrentIndex(id);
}

// The search bar stays visible on the cloud page as well as the gallery, though its text goes to
// the gallery bridge in both cases.
void NewFileBuild::onSetSearchBarVisable(int page)
{
    m_searchBar->setVisible(page != kPreviewPage);
}

void NewFileBuild::onSetToolButtonClicked()
{
    // winId() creates the native window if there is none yet, so the receiver gets a handle it can
    // use as owner.
    emit onToolBtnClickedSignal(winId());
}

// Return and Enter start New wherever the press reaches the dialog itself. The event then
// continues to QDialog, which would click a visible default button; because New has already closed
// the dialog, that does not create a second label.
bool NewFileBuild::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            on_newLabelToolButton_clicked();
    }
    // Not consumed: a closed dialog's default button is hidden and ignores it.
    return QDialog::eventFilter(watched, event);
}
