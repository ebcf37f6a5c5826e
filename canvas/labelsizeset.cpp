// The label-setup dialog: its form, presets and "Save Setting".

#include "canvas/labelsizeset.h"

#include "canvas/labelstockform.h"
#include "printing/printermanager.h"
#include "shell/helper.h"
#include "shell/titlewidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <tuple>

// Builds the form, then keeps one member per setting in step with its control. setupForm() has to
// run first, because every later step here reaches into the widgets it creates, and it wires the
// on_ slots by object name only as its last act. The starting values therefore trigger no slot,
// and recordValues() copies them into the members. From then on each edit passes from control to
// slot, which stores the value and emits the matching signal. Saving reads all the controls once
// more before it announces them.
LabelSizeSet::LabelSizeSet(QWidget *parent)
    : QDialog(parent)
    , m_form(new Form)
{
    setupForm();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    // Areas the background widget leaves unpainted stay see-through, which a frameless window
    // needs if its style is to show anything but a plain rectangle.
    setAttribute(Qt::WA_TranslucentBackground);

    m_title = new TitleWidget(this);
    m_title->setTitle(tr("Label Setup"));
    setWindowTitle(tr("Label Setup"));
    // The title bar goes into the layout that setupForm() gave the title widget, so this line
    // would dereference null if that widget had no layout.
    m_form->titleWidget->layout()->addWidget(m_title);
    m_title->setMoveWidget(this);

    // Both combos come from listCombo() with their default view; each gets a list view of its own
    // here, owned by the combo.
    m_form->outPutCombox->setView(new QListView(m_form->outPutCombox));
    m_form->driverCombox->setView(new QListView(m_form->driverCombox));

    connect(m_title, &TitleWidget::onCloseBtnClickedSignal, this, &LabelSizeSet::onCloseClicked);
    connect(m_form->moreSetCheckBox, &QCheckBox::toggled, this, &LabelSizeSet::onMoreSetCheckBoxChecked);
    // The dialog filters its own events. Filters run before the object's own handlers, so
    // eventFilter() sees Return before QDialog reacts to it.
    installEventFilter(this);
    connect(m_form->setToolBtn, &QToolButton::clicked, this, &LabelSizeSet::onSetToolButtonClicked);

    recordValues();
    m_moreSet = m_form->moreSetCheckBox->isChecked();

    // Without a default printer the settings button starts disabled; nothing in this class enables
    // it again later.
    if (PrinterManager::instance()->defaultPrinterName().isEmpty())
        m_form->setToolBtn->setEnabled(false);
}

LabelSizeSet::~LabelSizeSet()
{
    // Frees only the struct of pointers. The widgets themselves are descendants of the dialog and
    // are destroyed by QWidget afterwards.
    delete m_form;
}

// Builds the widget tree from the outside in and fills m_form. Object names matter here:
// connectSlotsByName() finds the controls by them, so renaming a control without its on_ slot cuts
// the connection silently at compile time.
void LabelSizeSet::setupForm()
{
    Form &f = *m_form;
    setObjectName(QStringLiteral("LabelSizeSet"));
    resize(961, 280);
    setMinimumHeight(280);
    // A placeholder only; the constructor sets the translated title right after this method
    // returns.
    setWindowTitle(QStringLiteral("Dialog"));

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    f.backGroundWidget = new QWidget(this);
    f.backGroundWidget->setObjectName(QStringLiteral("backGroundWidget"));
    f.backGroundWidget->setMinimumHeight(280);
    f.backGroundWidget->setAutoFillBackground(false);
    f.backGroundWidget->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(f.backGroundWidget);
    auto *backColumn = new QVBoxLayout(f.backGroundWidget);
    // One pixel on each side keeps the scroll area from covering the edge of the background
    // widget.
    backColumn->setContentsMargins(1, 1, 1, 1);
    backColumn->setSpacing(0);

    f.scrollArea = new QScrollArea(f.backGroundWidget);
    f.scrollArea->setObjectName(QStringLiteral("scrollArea"));
    f.scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    f.scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The contents follow the size of the viewport. With both scroll bars off, contents larger
    // than the viewport could not be reached by a bar.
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
    f.stackedWidget->setMinimumHeight(244);
    contentColumn->addWidget(f.stackedWidget, 1);
    // The contents widget was created without a parent; the scroll area takes ownership here,
    // which also makes everything inside it a descendant of the dialog.
    f.scrollArea->setWidget(contents);

    auto *page = new QWidget();
    page->setObjectName(QStringLiteral("page"));
    auto *pageColumn = new QVBoxLayout(page);
    pageColumn->setContentsMargins(0, 0, 0, 0);
    f.stackedWidget->addWidget(page);
    // The second page stays empty, and the stack is set to show page 0.
    auto *page2 = new QWidget();
    page2->setObjectName(QStringLiteral("page_2"));
    f.stackedWidget->addWidget(page2);
    f.stackedWidget->setCurrentIndex(0);

    f.setWidget = new QWidget(page);
    f.setWidget->setObjectName(QStringLiteral("setWidget"));
    f.setWidget->setMinimumHeight(203);
    f.setWidget->setAttribute(Qt::WA_StyledBackground);
    pageColumn->addWidget(f.setWidget);
    auto *row = new QHBoxLayout(f.setWidget);
    row->setSpacing(10);
    row->setContentsMargins(25, 0, 25, 0);

    // 1. printer column
    // The printer column starts level with the headings of the grid and the
    // offsets, 22 pixels down.
    auto *printerColumn = new QVBoxLayout();
    printerColumn->setContentsMargins(0, 22, 0, 22);
    f.driverCombox = LabelStockForm::listCombo(f.setWidget, "driverCombox");
    f.driverCombox->setFixedHeight(35);
    f.driverCombox->setMaximumWidth(270);
    f.driverCombox->setMinimumWidth(220);
    f.driverCombox->setIconSize(QSize(32, 32));
    printerColumn->addWidget(f.driverCombox);
    f.outPutCombox = LabelStockForm::listCombo(f.setWidget, "outPutCombox");
    f.outPutCombox->setFixedHeight(35);
    f.outPutCombox->setMaximumWidth(270);
    // Adding the first item makes it current. No slot is connected yet, so
    // onCurrentOutPutChangedSignal is not emitted for it.
    f.outPutCombox->addItem(tr("Printer default output mode"));
    f.outPutCombox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    printerColumn->addWidget(f.outPutCombox);
    f.setToolBtn = new QToolButton(f.setWidget);
    f.setToolBtn->setObjectName(QStringLiteral("setToolBtn"));
    f.setToolBtn->setText(tr("Setting"));
    f.setToolBtn->setFixedHeight(35);
    f.setToolBtn->setMaximumWidth(270);
    f.setToolBtn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    printerColumn->addWidget(f.setToolBtn);
    printerColumn->addStretch();
    // The stretch factors share spare width as 2 : 5 : 1 : 2 between printer column, size grid,
    // divider and offsets, within the size limits of the controls.
    row->addLayout(printerColumn, 2);

    // 2. size grid
    auto *grid = new QGridLayout();
    grid->setHorizontalSpacing(40);
    grid->setVerticalSpacing(15);
    grid->setContentsMargins(25, 22, 25, 22);
    // heading() writes the new label through this pointer. The label is not needed afterwards, but
    // the argument must point to valid storage.
    QLabel *heading = nullptr;
    grid->addLayout(
        LabelStockForm::heading(f.setWidget, "sizeRectLabel", &heading, "sizeTitleLabel", tr("Label Size (mm)")), 0,
        0);
    f.moreSetCheckBox = new QCheckBox(tr("Open More Settings"), f.setWidget);
    f.moreSetCheckBox->setObjectName(QStringLiteral("moreSetCheckBox"));
    // The check box takes the heading row above the column fields, two of the four controls it
    // unlocks.
    grid->addWidget(f.moreSetCheckBox, 0, 1);
    f.widthSpinBox = LabelStockForm::spinBox(f.setWidget, "widthSpinBox", 1, 999, 1, true);
    f.heightSpinBox = LabelStockForm::spinBox(f.setWidget, "heightSpinBox", 1, 999, 1, true);
    // Columns and column gap start disabled, in agreement with the unchecked box;
    // onMoreSetCheckBoxChecked() switches them later. A count is at least 1, while a gap may be 0.
    f.colCountSpinBox = LabelStockForm::spinBox(f.setWidget, "colCountSpinBox", 1, 99, 1, false);
    f.colSpacingSpinBox = LabelStockForm::spinBox(f.setWidget, "colSpacingSpinBox", 0, 99, 1, false);
    f.shapeCombox = LabelStockForm::shapeCombo(f.setWidget);
    // The casts give the braced list a single element type; without them the mix of QSpinBox and
    // QComboBox pointers could not be deduced.
    for (QWidget *control : {static_cast<QWidget *>(f.widthSpinBox), static_cast<QWidget *>(f.heightSpinBox),
                             static_cast<QWidget *>(f.colCountSpinBox), static_cast<QWidget *>(f.colSpacingSpinBox),
                             static_cast<QWidget *>(f.shapeCombox)})
        control->setFixedHeight(25);
    LabelStockForm::addCaptioned(grid, 1, 0, tr("Width"), "widthLabel", f.widthSpinBox, f.setWidget);
    LabelStockForm::addCaptioned(grid, 1, 1, tr("Columns"), "colCountLabel", f.colCountSpinBox, f.setWidget);
    LabelStockForm::addCaptioned(grid, 2, 0, tr("Height"), "heightLabel", f.heightSpinBox, f.setWidget);
    LabelStockForm::addCaptioned(grid, 2, 1, tr("Column Offset"), "colSpacingLabel", f.colSpacingSpinBox,
                                 f.setWidget);
    LabelStockForm::addCaptioned(grid, 3, 0, tr("Shape"), "shapeLabel", f.shapeCombox, f.setWidget);
    // Rows keep their spacing at the top rather than spreading over the page.
    auto *gridColumn = new QVBoxLayout();
    gridColumn->addLayout(grid);
    gridColumn->addStretch();
    row->addLayout(gridColumn, 5);

    // 3. divider
    f.line = new QFrame(f.setWidget);
    f.line->setObjectName(QStringLiteral("line"));
    f.line->setFrameShape(QFrame::VLine);
    f.line->setFrameShadow(QFrame::Plain);
    f.line->setLineWidth(1);
    f.line->setMidLineWidth(1);
    row->addWidget(f.line, 1);

    // 4. offsets and the confirm button
    auto *offsetColumn = new QVBoxLayout();
    offsetColumn->setSpacing(7);
    offsetColumn->setContentsMargins(25, 22, 0, 22);
    QLabel *tinySpace = nullptr;
    offsetColumn->addLayout(
        LabelStockForm::heading(f.setWidget, "sapceRectLabel", &tinySpace, "tinySpace", tr("Distance Adjustment")));
    // Unlike the sizes, offsets may be negative: -99 to 99, starting at 0, so a label can be
    // shifted either way on both axes.
    f.upAndDown = LabelStockForm::spinBox(f.setWidget, "upAndDown", -99, 99, 0, false);
    f.leftAndRight = LabelStockForm::spinBox(f.setWidget, "leftAndRight", -99, 99, 0, false);
    f.upAndDown->setFixedHeight(25);
    f.leftAndRight->setFixedHeight(25);
    // make_tuple() turns the name literals into plain char pointers. Both tuples then have the
    // same type although the names differ in length, which the braced list requires.
    for (const auto &[caption, name, control] :
         {std::make_tuple(tr("Up Down"), "upDownLabel", f.upAndDown),
          std::make_tuple(tr("Left Right"), "leftRightLabel", f.leftAndRight)}) {
        auto *cell = new QHBoxLayout();
        cell->setSpacing(12);
        auto *label = new QLabel(caption, f.setWidget);
        label->setObjectName(QLatin1String(name));
        cell->addWidget(label);
        cell->addWidget(control);
        offsetColumn->addLayout(cell);
    }
    offsetColumn->addStretch();
    f.saveSizePushButton = new QPushButton(tr("Save Setting"), f.setWidget);
    f.saveSizePushButton->setObjectName(QStringLiteral("saveSizePushButton"));
    f.saveSizePushButton->setFixedHeight(35);
    QFont font = f.saveSizePushButton->font();
    font.setPointSize(9);
    f.saveSizePushButton->setFont(font);
    f.saveSizePushButton->setAutoDefault(true);
    f.saveSizePushButton->setFlat(false);
    offsetColumn->addWidget(f.saveSizePushButton);
    row->addLayout(offsetColumn, 2);

    // Each call puts its second widget directly after its first, so the calls form a chain and
    // must stay in front-to-back order. The shape combo comes after the printer controls, although
    // it sits in the size grid.
    setTabOrder(f.widthSpinBox, f.heightSpinBox);
    setTabOrder(f.heightSpinBox, f.colCountSpinBox);
    setTabOrder(f.colCountSpinBox, f.colSpacingSpinBox);
    setTabOrder(f.colSpacingSpinBox, f.moreSetCheckBox);
    setTabOrder(f.moreSetCheckBox, f.upAndDown);
    setTabOrder(f.upAndDown, f.leftAndRight);
    setTabOrder(f.leftAndRight, f.saveSizePushButton);
    setTabOrder(f.saveSizePushButton, f.driverCombox);
    setTabOrder(f.driverCombox, f.outPutCombox);
    setTabOrder(f.outPutCombox, f.setToolBtn);
    setTabOrder(f.setToolBtn, f.shapeCombox);
    setTabOrder(f.shapeCombox, f.scrollArea);

    // Must come last. It matches slots named on_<object name>_<signal> against the children
    // existing now, so a control added or named later would not be connected, and connecting
    // earlier would let the initial values above emit change signals.
    QMetaObject::connectSlotsByName(this);
}

// Reads the controls directly instead of relying on the slots, because initial values never passed
// through a slot. The row members have no control and keep their 0 unless their methods are
// called.
void LabelSizeSet::recordValues()
{
    const Form &f = *m_form;
    m_labelWidth = f.widthSpinBox->value();
    m_labelHeight = f.heightSpinBox->value();
    m_colCount = f.colCountSpinBox->value();
    m_colSpacing = f.colSpacingSpinBox->value();
    m_shapeIndex = f.shapeCombox->currentIndex();
    m_horOffset = f.leftAndRight->value();
    m_verOffset = f.upAndDown->value();
}

// ---- presets -------------------------------------------------------------------

void LabelSizeSet::setLabelWidth(int width) { m_form->widthSpinBox->setValue(width); }
// The presets go through the control's range, so the stored value can differ from the one passed:
// a height of 0 becomes 1, and 1200 becomes 999.
void LabelSizeSet::setLabelHeight(int height) { m_form->heightSpinBox->setValue(height); }
void LabelSizeSet::setColCount(int count) { m_form->colCountSpinBox->setValue(count); }
void LabelSizeSet::setColSpacing(int spacing) { m_form->colSpacingSpinBox->setValue(spacing); }
void LabelSizeSet::setLeftRight(int offset) { m_form->leftAndRight->setValue(offset); }
void LabelSizeSet::setUpDown(int offset) { m_form->upAndDown->setValue(offset); }
// Valid indexes are 0 to 2. Another index leaves the combo without a selection, and shapeIndex()
// then returns -1.
void LabelSizeSet::setShapeIndex(int index) { m_form->shapeCombox->setCurrentIndex(index); }

// setChecked() emits toggled only when the state changes, so on a new dialog setMoreSet(false)
// would not style the boxes by itself. The direct call covers that case; after a real change the
// handler runs twice with the same result.
void LabelSizeSet::setMoreSet(bool on)
{
    m_moreSet = on;
    m_form->moreSetCheckBox->setChecked(on);
    onMoreSetCheckBoxChecked(on);
}

// Refilling makes the first entry current, which emits onCurrentDiverChangedSignal, even with the
// placeholder text when the list is empty. Call setCurrentPrinter() after this, as a refill
// discards the earlier choice.
void LabelSizeSet::setPrinterList(const QStringList &names)
{
    LabelStockForm::fillPrinterCombo(m_form->driverCombox, names);
}

void LabelSizeSet::setCurrentPrinter(const QString &name)
{
    LabelStockForm::selectPrinter(m_form->driverCombox, name);
}

// ---- value slots ---------------------------------------------------------------

void LabelSizeSet::on_widthSpinBox_valueChanged(int value)
{
    m_labelWidth = value;
    emit widthValueChangedSignal(value);
}

void LabelSizeSet::on_heightSpinBox_valueChanged(int value)
{
    m_labelHeight = value;
    emit heightValueChangedSignal(value);
}

// Declared outside the slots section, so connectSlotsByName() does not look for a control of this
// name. It runs only when called directly.
void LabelSizeSet::on_rowCountSpinBox_valueChanged(int value)
{
    m_rowCount = value;
    emit rowCountValueChangedSignal(value);
}

void LabelSizeSet::on_colCountSpinBox_valueChanged(int value)
{
    m_colCount = value;
    emit colCountValueChangedSignal(value);
}

void LabelSizeSet::on_rowSpacingSpinBox_valueChanged(int value)
{
    m_rowSpacing = value;
    emit rowSpacingValueChangedSignal(value);
}

void LabelSizeSet::on_colSpacingSpinBox_valueChanged(int value)
{
    m_colSpacing = value;
    emit colSpacingValueChangedSignal(value);
}

// The index is passed on unchanged as the shape number, so the item order in shapeCombo() defines
// what receivers get.
void LabelSizeSet::on_shapeCombox_currentIndexChanged(int index)
{
    m_shapeIndex = index;
    emit paperShapeValueChangedSignal(index);
}

void LabelSizeSet::on_leftAndRight_valueChanged(int value)
{
    m_horOffset = value;
    emit onLeftAndRightChangedSignal(value);
}

void LabelSizeSet::on_upAndDown_valueChanged(int value)
{
    m_verOffset = value;
    emit onUpAndDownChangedSignal(value);
}

// The QString parameter selects the overload of currentIndexChanged that carries the item text;
// the name must match the signal's signature exactly for the automatic connection.
void LabelSizeSet::on_driverCombox_currentIndexChanged(const QString &text)
{
    emit onCurrentDiverChangedSignal(text);
}

void LabelSizeSet::on_outPutCombox_currentIndexChanged(const QString &text)
{
    emit onCurrentOutPutChangedSignal(text);
}

// Enables or disables the four extra fields without touching their values. With 3 columns entered
// and the box then cleared, saving still records 3 columns, together with moreSet() false. The box
// state itself reaches m_moreSet only through setMoreSet() or a save.
void LabelSizeSet::onMoreSetCheckBoxChecked(bool checked)
{
    const Helper *helper = Helper::instance();
    const auto enable = [helper](QSpinBox *box, bool on) {
        box->setEnabled(on);
        // The style number follows the enabled state, 1 for enabled and 0 for disabled, so both
        // must be changed together.
        helper->setSpinBoxStyle(box, on ? 1 : 0);
    };
    enable(m_form->colCountSpinBox, checked);
    enable(m_form->colSpacingSpinBox, checked);
    enable(m_form->leftAndRight, checked);
    enable(m_form->upAndDown, checked);
    // Width and height stay editable in either state; they pass through the same helper to get the
    // enabled style.
    enable(m_form->widthSpinBox, true);
    enable(m_form->heightSpinBox, true);
}

// ---- commands ------------------------------------------------------------------

void LabelSizeSet::on_saveSizePushButton_clicked()
{
    recordValues();
    m_moreSet = m_form->moreSetCheckBox->isChecked();
    emit newLabelToolButtonClickedSignal();
    close();
}

// Leaves without newLabelToolButtonClickedSignal, which is how a receiver can tell dismissal from
// saving.
void LabelSizeSet::onCloseClicked()
{
    close();
}

void LabelSizeSet::onSetToolButtonClicked()
{
    // winId() creates the native window handle if there is none yet.
    emit onSetToolButtonClickedSignal(winId());
}

// Sees key presses sent to the dialog itself, including those a focused child ignored and Qt
// passed up, as a spin box does with Return.
bool LabelSizeSet::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            on_saveSizePushButton_clicked();
            // Consuming the key stops QDialog from also clicking its default button, which could
            // run a second action for one key press.
            return true;
        }
    }
    // Everything else keeps its normal handling; Escape, for instance, still rejects the dialog
    // without saving.
    return QDialog::eventFilter(watched, event);
}
