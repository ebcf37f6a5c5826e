// The print preview dialog: its form, its geometry rule and the signals its
// controls send.

#include "printing/printmanagement.h"

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "items/constants.h"
#include "items/unitconversion.h"
#include "printing/printermanager.h"
#include "shell/imagehelper.h"
#include "shell/titlewidget.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRegExpValidator>
#include <QScreen>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Used twice: as the size the form is first built at, and as the fixed size that placement()
// centres on a 1920-pixel-wide screen.
const QSize kDesignedSize(1242, 816);
// The page box takes the record numbers 1 to n without leading zeros.
const QString kPagePattern = QStringLiteral("^?(%1|[1-9][0-9]{0,3})$");

// Makes a button owned by its parent. With an icon path it becomes a flat button with a 24 by 24
// picture above its text; with the default empty path it stays a text button with Qt's normal
// look. A caller only has to put it into a layout and connect it.
QToolButton *toolButton(QWidget *parent, const char *name, const QString &text, const QString &icon = QString())
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    if (!icon.isEmpty()) {
        button->setIcon(QIcon(icon));
        button->setIconSize(QSize(24, 24));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
    }
    return button;
}

// The expanding width makes the line take whatever room the caption beside it leaves in the row,
// while the height stays at the frame's own hint.
QFrame *sunkenLine(QWidget *parent, const char *name)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return line;
}

QLabel *label(QWidget *parent, const char *name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

} // namespace

// Builds the form first, because everything after setupForm() reaches widgets through m_form. The
// rest gives the window its frame and place, connects the controls and then fills in the starting
// values. Signals sent while this runs reach no outside receiver, since nobody can have connected
// to the dialog yet; initPrinter() is there to announce the printer again later.
PrintManagement::PrintManagement(QWidget *parent)
    : QDialog(parent)
    , m_form(new Form)
{
    setupForm();
    // Set before the dialog is shown, because changing the flags of a visible window hides it.
    // Without the system frame there is no native title bar, so the TitleWidget added below
    // supplies the title and the close button.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_TranslucentBackground);
    // Any close() also destroys the dialog, once control is back in the event loop. It must
    // therefore be created with new, and a pointer to it must not be used after closing.
    setAttribute(Qt::WA_DeleteOnClose);

    const QScreen *screen = QApplication::primaryScreen();
    // With no screen the designed size stands in for the available area. Its width is not 1920, so
    // the three-quarter rule applies: 1242 by 816 gives a 931 by 612 dialog at (155, 102).
    setGeometry(placement(screen ? screen->availableGeometry().size() : kDesignedSize));

    m_title = new TitleWidget(this);
    m_title->setTitle(tr("Print Preview"));
    m_title->setMoveWidget(this);
    // Replaces the "Dialog" title from setupForm(). The frameless window does not draw this text
    // itself, but the window system can still show it, for example in a task bar.
    setWindowTitle(tr("Print Preview"));
    m_form->titleLayout->addWidget(m_title);
    connect(m_title, &TitleWidget::onCloseBtnClickedSignal, this, &PrintManagement::onCloseClicked);

    m_form->checkBox->hide();
    // The combo box takes ownership of the new view.
    m_form->driverCombox->setView(new QListView(m_form->driverCombox));

    // 9999 is the spin box's upper limit and stays in the pattern until the number first changes
    // and setReg() runs. The validator restrains typing only: setText() bypasses it, and a box
    // emptied by the user is let through as unfinished input.
    m_pageValidator = new QRegExpValidator(QRegExp(kPagePattern.arg(9999), Qt::CaseSensitive), this);
    m_form->pageLineEdit->setValidator(m_pageValidator);

    connect(m_form->driverCombox, &QComboBox::currentTextChanged, this, &PrintManagement::on_driveboxTextChanged);
    // Qt calls slots in the order they were connected, and setupForm() has already connected
    // on_printNumberSpinBox_valueChanged. A change to 5 therefore first stores number and emits
    // the outward signal, and only then updates the page label, the step buttons and the
    // validator. A directly connected receiver that sets the step buttons is overruled by
    // setDataBaseBtn() right afterwards.
    connect(m_form->printNumberSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &PrintManagement::setPageLabel);
    connect(m_form->printNumberSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &PrintManagement::setDataBaseBtn);
    connect(m_form->printNumberSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &PrintManagement::setReg);
    connect(m_form->pageLineEdit, &QLineEdit::textChanged, this, &PrintManagement::on_pageLineEdit_textChanged);

    // The list has to be filled before the name is chosen: the box is not editable, so
    // setCurrentText() selects an existing item and does nothing when the name is not in the list.
    setPrinterList(g_printerList);
    m_form->driverCombox->setCurrentText(g_printerName);

    // Without a scene or a paper item the size is shown as 0*0. Otherwise both sides are rounded
    // to whole numbers, so 39.6 by 30.2 reads 40*30. This replaces the sample text set in
    // setupForm().
    double w = 0;
    double h = 0;
    if (g_currentScene && g_currentScene->paperItem()) {
        w = g_currentScene->paperItem()->w();
        h = g_currentScene->paperItem()->h();
    }
    m_form->fileSize->setText(tr("Label Size: ") + QStringLiteral("%1*%2").arg(std::lround(w)).arg(std::lround(h)));

    m_form->pageLineEdit->setText(QStringLiteral("1"));
    m_form->newFileBtn->hide();
    m_form->interfaceLabel->hide();
    // The dialog opens with a number of 1, so there is no other record to step to.
    // setDataBaseBtn() turns the buttons on when the number rises above 1.
    for (QToolButton *button : {m_form->firstBtn, m_form->frontBtn, m_form->nextBtn, m_form->lastBtn})
        button->setEnabled(false);

    // A size in pixels does not scale with the screen's font resolution. The conversion result is
    // cut to a whole pixel.
    QFont small = font();
    small.setPixelSize(int(UnitConversion::ptToPx(9)));
    for (QWidget *w : std::initializer_list<QWidget *>{m_form->zoomOutBtn, m_form->zoomInBtn, m_form->fitWindowBtn,
                                                       m_form->firstBtn, m_form->frontBtn, m_form->nextBtn,
                                                       m_form->lastBtn, m_form->pageLabel})
        w->setFont(small);

    // The same state as setTabViewVisable(0). Only the frame and the viewport go; the table itself
    // stays in the layout and keeps its space, so the print buttons below do not move up.
    m_form->tableView->setFrameShape(QFrame::NoFrame);
    m_form->tableView->viewport()->hide();

    // The name is empty exactly when no installed printer reports the label printer's make and
    // model. This is asked once, here: initPrinter() refills the list but does not enable these
    // buttons again. The Return key obeys the same state through keyPressEvent().
    if (PrinterManager::instance()->defaultPrinterName().isEmpty()) {
        m_form->printProToolButton->setEnabled(false);
        m_form->printToolButton->setEnabled(false);
    }
}

// Only the width picks the rule. An available area of 1920 by 1040 gives 1242 by 816 at (339,
// 112). An area of 1366 by 728 gives 1024 by 546 at (170, 91), with fractions cut off.
QRect PrintManagement::placement(const QSize &available)
{
    const int W = available.width();
    const int H = available.height();
    if (W == 1920)
        return QRect(W / 2 - kDesignedSize.width() / 2, H / 2 - kDesignedSize.height() / 2, kDesignedSize.width(),
                     kDesignedSize.height());
    return QRect(int(W / 2 - 0.375 * W), int(H / 2 - 0.375 * H), int(0.75 * W), int(0.75 * H));
}

PrintManagement::~PrintManagement()
{
    // Frees just the struct of pointers. The widgets and layouts belong to their Qt parents and
    // are deleted by the base class destructor after this.
    delete m_form;
}

// Builds the widget tree and stores its pointers in m_form. The background widget fills the dialog
// and holds a column: an empty layout for the title, then a body with the fixed left panel and the
// growing right side. Two layouts are left empty on purpose for later: titleLayout is filled by
// the constructor, viewHlayout by setPreviewView(). To be run once, before anything else touches
// the form.
void PrintManagement::setupForm()
{
    Form &f = *m_form;
    setObjectName(QStringLiteral("PrintManagement"));
    resize(kDesignedSize);
    setWindowTitle(QStringLiteral("Dialog"));

    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    f.backGroundWidget = new QWidget(this);
    f.backGroundWidget->setObjectName(QStringLiteral("backGroundWidget"));
    // The dialog is given a translucent background by the constructor, so this widget is what
    // paints the visible surface. The attribute asks Qt to draw its background through the style.
    f.backGroundWidget->setAttribute(Qt::WA_StyledBackground);
    f.backGroundWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    outer->addWidget(f.backGroundWidget);
    auto *backColumn = new QVBoxLayout(f.backGroundWidget);
    // The one-pixel margin keeps the contents off the background widget's edge, so a border drawn
    // there is not covered.
    backColumn->setContentsMargins(1, 1, 1, 1);
    backColumn->setSpacing(0);
    f.titleLayout = new QVBoxLayout;
    f.titleLayout->setSpacing(0);
    backColumn->addLayout(f.titleLayout);
    auto *body = new QHBoxLayout;
    body->setSpacing(9);
    body->setContentsMargins(0, 0, 0, 12);
    backColumn->addLayout(body);

    // ---- left panel ----
    f.widget_2 = new QWidget(f.backGroundWidget);
    f.widget_2->setObjectName(QStringLiteral("widget_2"));
    // Equal minimum and maximum widths pin the panel at 400 pixels; extra width goes to the
    // preview side.
    f.widget_2->setMinimumWidth(400);
    f.widget_2->setMaximumWidth(400);
    f.widget_2->setAttribute(Qt::WA_StyledBackground);
    body->addWidget(f.widget_2);
    auto *left = new QVBoxLayout(f.widget_2);
    left->setContentsMargins(20, 16, 20, 0);
    left->setSpacing(12);

    auto *printerRow = new QHBoxLayout;
    f.printLabel = label(f.widget_2, "printLabel", tr("Printer"));
    f.printLabel->setStyleSheet(QStringLiteral("color: rgb(128, 128, 128);"));
    f.setLabelLine = sunkenLine(f.widget_2, "setLabelLine");
    printerRow->addWidget(f.printLabel);
    printerRow->addWidget(f.setLabelLine);
    left->addLayout(printerRow);

    auto *driverRow = new QHBoxLayout;
    driverRow->setContentsMargins(20, 0, 20, 0);
    f.driverCombox = new QComboBox(f.widget_2);
    f.driverCombox->setObjectName(QStringLiteral("driverCombox"));
    f.driverCombox->setIconSize(QSize(32, 32));
    // The box measures its contents when first shown, so the printer names should be in place by
    // then. showEvent() adds one explicit adjustment at that moment.
    f.driverCombox->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    f.driverCombox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    driverRow->addWidget(f.driverCombox);
    left->addLayout(driverRow);

    auto *interfaceRow = new QHBoxLayout;
    // A fixed sample text; the constructor hides this label. The stretch after it keeps the
    // "Property" button at the right edge.
    f.interfaceLabel = label(f.widget_2, "interfaceLabel", tr("Interface:USB1"));
    f.printProToolButton = toolButton(f.widget_2, "printProToolButton", tr("Property"));
    interfaceRow->addWidget(f.interfaceLabel);
    interfaceRow->addStretch();
    interfaceRow->addWidget(f.printProToolButton);
    left->addLayout(interfaceRow);

    auto *settings = new QVBoxLayout;
    settings->setSpacing(16);
    auto *setRow = new QHBoxLayout;
    f.setLabel = label(f.widget_2, "setLabel", tr("Setting"));
    f.setLabel->setStyleSheet(QStringLiteral("color: rgb(128, 128, 128);"));
    f.printLabelLine = sunkenLine(f.widget_2, "printLabelLine");
    setRow->addWidget(f.setLabel);
    setRow->addWidget(f.printLabelLine);
    settings->addLayout(setRow);

    auto *numberRow = new QHBoxLayout;
    f.printNumLabel = label(f.widget_2, "printNumLabel", tr("Number"));
    f.printNumberSpinBox = new QSpinBox(f.widget_2);
    f.printNumberSpinBox->setObjectName(QStringLiteral("printNumberSpinBox"));
    // The lower limit of 1 keeps the total from reaching 0, and the upper one matches the four
    // digits the page box accepts.
    f.printNumberSpinBox->setRange(1, 9999);
    f.printNumberSpinBox->setValue(1);
    f.printNumberSpinBox->setAlignment(Qt::AlignCenter);
    f.printNumberSpinBox->setMinimumSize(72, 26);
    f.labelCopy = label(f.widget_2, "labelCopy", tr("Repeat"));
    f.copySpinBox = new QSpinBox(f.widget_2);
    f.copySpinBox->setObjectName(QStringLiteral("copySpinBox"));
    // Set before the slots are connected at the end of this function, so no slot runs for it. The
    // members number and copies get their 1 from their own initializers; a different starting
    // value here has to be changed there as well.
    f.copySpinBox->setValue(1);
    f.copySpinBox->setAlignment(Qt::AlignCenter);
    f.copySpinBox->setMinimumSize(72, 26);
    numberRow->addWidget(f.printNumLabel);
    numberRow->addWidget(f.printNumberSpinBox);
    numberRow->addStretch();
    numberRow->addWidget(f.labelCopy);
    numberRow->addWidget(f.copySpinBox);
    settings->addLayout(numberRow);

    auto *checkRow = new QHBoxLayout;
    f.checkBox = new QCheckBox(tr("Update variable data after printing"), f.widget_2);
    f.checkBox->setObjectName(QStringLiteral("checkBox"));
    f.advancedSetToolButton = toolButton(f.widget_2, "advancedSetToolButton", tr("Advanced Setup"));
    checkRow->addWidget(f.checkBox);
    checkRow->addStretch();
    checkRow->addWidget(f.advancedSetToolButton);
    settings->addLayout(checkRow);
    left->addLayout(settings);
    left->addSpacing(20);

    // A read-only list in which a click selects a whole record. Its rows come from the model given
    // to setRecordModel(). Its expanding height takes the spare room and pushes the print buttons
    // to the bottom.
    f.tableView = new QTableView(f.widget_2);
    f.tableView->setObjectName(QStringLiteral("tableView"));
    f.tableView->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    f.tableView->verticalHeader()->setDefaultSectionSize(24);
    f.tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    f.tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    left->addWidget(f.tableView);

    auto *printColumn = new QVBoxLayout;
    printColumn->setSpacing(18);
    printColumn->setContentsMargins(60, 0, 60, 0);
    f.printToolButton = toolButton(f.widget_2, "printToolButton", tr("Print"));
    f.printToolButton->setMinimumSize(132, 45);
    f.printToolButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    printColumn->addWidget(f.printToolButton);
    auto *closeRow = new QHBoxLayout;
    f.helpToolButton = toolButton(f.widget_2, "helpToolButton", tr("Help"));
    f.cancleToolButton = toolButton(f.widget_2, "cancleToolButton", tr("Close"));
    f.helpToolButton->setMinimumSize(100, 30);
    f.cancleToolButton->setMinimumSize(100, 30);
    closeRow->addWidget(f.helpToolButton);
    closeRow->addStretch();
    closeRow->addWidget(f.cancleToolButton);
    printColumn->addLayout(closeRow);
    left->addLayout(printColumn);

    // ---- right side ----
    auto *right = new QVBoxLayout;
    right->setSpacing(0);
    right->setContentsMargins(0, 0, 9, 0);
    body->addLayout(right);

    f.titleNameWidget = new QWidget(f.backGroundWidget);
    f.titleNameWidget->setObjectName(QStringLiteral("titleNameWidget"));
    f.titleNameWidget->setMinimumHeight(38);
    f.titleNameWidget->setAttribute(Qt::WA_StyledBackground);
    auto *nameRow = new QHBoxLayout(f.titleNameWidget);
    nameRow->setContentsMargins(12, 0, 12, 0);
    f.fileName = label(f.titleNameWidget, "fileName", tr("File Name: Label Preview A1"));
    f.fileSize = label(f.titleNameWidget, "fileSize", tr("Size 40 * 30"));
    nameRow->addWidget(f.fileName);
    nameRow->addSpacing(40);
    nameRow->addWidget(f.fileSize);
    nameRow->addStretch();
    right->addWidget(f.titleNameWidget);

    f.widget = new QWidget(f.backGroundWidget);
    f.widget->setObjectName(QStringLiteral("widget"));
    f.widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *viewColumn = new QVBoxLayout(f.widget);
    viewColumn->setSpacing(0);
    viewColumn->setContentsMargins(0, 0, 0, 0);
    // Stays empty until setPreviewView() puts the preview in. The size of the surrounding widget
    // is what the preview's viewport is then fixed to.
    f.viewHlayout = new QHBoxLayout;
    f.viewHlayout->setContentsMargins(0, 0, 0, 0);
    viewColumn->addLayout(f.viewHlayout);
    right->addWidget(f.widget);

    f.toolWidget = new QWidget(f.backGroundWidget);
    f.toolWidget->setObjectName(QStringLiteral("toolWidget"));
    f.toolWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    f.toolWidget->setAttribute(Qt::WA_StyledBackground);
    auto *tools = new QHBoxLayout(f.toolWidget);
    tools->setSpacing(9);
    tools->addStretch();
    // The spelling is part of the resource path and must match the built-in resources letter by
    // letter; a path that does not resolve just leaves the button without a picture.
    const QString icons = QStringLiteral(":/pcicon/toolbaricon/nromal/");
    f.newFileBtn = toolButton(f.toolWidget, "newFileBtn", tr("More Pages"), QStringLiteral(":/toolbarIcon/file.png"));
    f.newFileBtn->setFont(QFont(QStringLiteral("ADMUI3Lg"), 9));
    // Names and texts run opposite here: zoomOutBtn reads "Zoom In" and shows the enlarging icon,
    // zoomInBtn reads "Zoom Out". The signals follow the object names, so on_zoomOutBtn_signal
    // comes from the button the user knows as "Zoom In".
    f.zoomOutBtn = toolButton(f.toolWidget, "zoomOutBtn", tr("Zoom In"), icons + QStringLiteral("enlarge.png"));
    f.zoomInBtn = toolButton(f.toolWidget, "zoomInBtn", tr("Zoom Out"), icons + QStringLiteral("narrow.png"));
    f.fitWindowBtn = toolButton(f.toolWidget, "fitWindowBtn", tr("Fit"), icons + QStringLiteral("Adaptivewindow.png"));
    f.firstBtn = toolButton(f.toolWidget, "firstBtn", tr("First"), icons + QStringLiteral("Mostforwarddata.png"));
    f.frontBtn = toolButton(f.toolWidget, "frontBtn", tr("Previous"), icons + QStringLiteral("Upperbardata.png"));
    for (QToolButton *b : {f.newFileBtn, f.zoomOutBtn, f.zoomInBtn, f.fitWindowBtn, f.firstBtn, f.frontBtn})
        tools->addWidget(b);
    auto *pageColumn = new QVBoxLayout;
    pageColumn->setSpacing(0);
    pageColumn->setContentsMargins(0, 7, 0, 0);
    f.pageLineEdit = new QLineEdit(f.toolWidget);
    f.pageLineEdit->setObjectName(QStringLiteral("pageLineEdit"));
    f.pageLineEdit->setFixedWidth(61);
    f.pageLineEdit->setAlignment(Qt::AlignCenter);
    f.pageLineEdit->setContextMenuPolicy(Qt::NoContextMenu);
    f.pageLineEdit->setPlaceholderText(QString());
    // Empty until setPageLabel() runs, which inside this class happens only when the number of
    // labels changes.
    f.pageLabel = label(f.toolWidget, "pageLabel", QString());
    f.pageLabel->setAlignment(Qt::AlignCenter);
    pageColumn->addWidget(f.pageLineEdit);
    pageColumn->addWidget(f.pageLabel);
    tools->addLayout(pageColumn);
    f.nextBtn = toolButton(f.toolWidget, "nextBtn", tr("Next"), icons + QStringLiteral("Nextbardata.png"));
    f.lastBtn = toolButton(f.toolWidget, "lastBtn", tr("Last"), icons + QStringLiteral("Finaldata.png"));
    tools->addWidget(f.nextBtn);
    tools->addWidget(f.lastBtn);
    tools->addStretch();
    right->addWidget(f.toolWidget);

    // The form's slots, by object name.
    connect(f.printProToolButton, &QToolButton::clicked, this, &PrintManagement::on_printProToolButton_clicked);
    // The connections are made by hand although the slot names follow Qt's on_object_signal
    // pattern. Calling QMetaObject::connectSlotsByName() on this dialog too would run the matching
    // slots twice per click.
    connect(f.printToolButton, &QToolButton::clicked, this, &PrintManagement::on_printToolButton_clicked);
    connect(f.advancedSetToolButton, &QToolButton::clicked, this,
            &PrintManagement::on_advancedSetToolButton_clicked);
    connect(f.helpToolButton, &QToolButton::clicked, this, &PrintManagement::on_helpToolButton_clicked);
    connect(f.cancleToolButton, &QToolButton::clicked, this, &PrintManagement::on_cancleToolButton_clicked);
    connect(f.copySpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &PrintManagement::on_copySpinBox_valueChanged);
    // This must stay ahead of the constructor's other connections to the same signal, so that
    // number is already current when the label, buttons and validator are updated.
    connect(f.printNumberSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &PrintManagement::on_printNumberSpinBox_valueChanged);
    connect(f.zoomOutBtn, &QToolButton::clicked, this, &PrintManagement::on_zoomOutBtn_clicked);
    connect(f.zoomInBtn, &QToolButton::clicked, this, &PrintManagement::on_zoomInBtn_clicked);
    connect(f.fitWindowBtn, &QToolButton::clicked, this, &PrintManagement::on_fitWindowBtn_clicked);
    connect(f.firstBtn, &QToolButton::clicked, this, &PrintManagement::on_firstBtn_clicked);
    connect(f.frontBtn, &QToolButton::clicked, this, &PrintManagement::on_frontBtn_clicked);
    connect(f.nextBtn, &QToolButton::clicked, this, &PrintManagement::on_nextBtn_clicked);
    connect(f.lastBtn, &QToolButton::clicked, this, &PrintManagement::on_lastBtn_clicked);
}

// Fits the printer box to its contents on the first show only; the flag keeps later shows from
// undoing a size it has been given since.
void PrintManagement::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_adjustedPrinterBox) {
        m_adjustedPrinterBox = true;
        m_form->driverCombox->adjustSize();
    }
}

// Adding the view to the layout also makes it a child of the preview area. The viewport gets a
// fixed size taken once, so it does not follow a later resize of the dialog. A null view is
// ignored.
void PrintManagement::setPreviewView(QAbstractScrollArea *view)
{
    if (!view)
        return;
    m_form->viewHlayout->addWidget(view);
    // Carries out pending layout work now; otherwise the size read on the next line could be one
    // from before the layout was applied.
    layout()->activate();
    view->viewport()->setFixedSize(m_form->widget->size());
}

void PrintManagement::setFileName(const QString &text)
{
    m_form->fileName->setText(text);
}

void PrintManagement::setRecordModel(QAbstractItemModel *model)
{
    // The view does not take ownership, so the caller must keep the model alive or give it a
    // parent.
    m_form->tableView->setModel(model);
}

// Replaces the whole list. Clearing the box and adding the first item both change the current
// text, so once the constructor has connected the box, a refill sends printerChanged with an empty
// name and then with the first entry. An empty list yields one placeholder item, whose text is
// sent the same way.
void PrintManagement::setPrinterList(const QStringList &names)
{
    QComboBox *box = m_form->driverCombox;
    box->clear();
    if (!names.isEmpty())
        box->addItems(names);
    else
        box->addItem(tr("Printer driver not loaded"));
    box->setIconSize(QSize(32, 32));
    const QIcon icon(ImageHelper::instance()->propertyIconPath(3));
    for (int i = 0; i < box->count(); ++i)
        box->setItemIcon(i, icon);
}

// Reloads the printers from the shared globals, for use once receivers are connected. The explicit
// signal at the end is needed because setCurrentText() stays silent when the name is already
// selected or not in the list. Receivers may thus hear several names, the last being
// g_printerName.
void PrintManagement::initPrinter()
{
    setPrinterList(g_printerList);
    m_form->driverCombox->setCurrentText(g_printerName);
    emit printerChanged(g_printerName);
}

// Exactly 1 shows the table's contents; any other value, 2 included, hides them. Frame and
// viewport are switched together so that no empty frame is left behind.
void PrintManagement::setTabViewVisable(int visible)
{
    if (visible == 1) {
        m_form->tableView->setFrameShape(QFrame::StyledPanel);
        m_form->tableView->viewport()->show();
    } else {
        m_form->tableView->setFrameShape(QFrame::NoFrame);
        m_form->tableView->viewport()->hide();
    }
}

// Writing the box also reports the page: changing 2 to 3 emits on_lineEdit_textEdited_signal(3).
// Setting the text it already has emits nothing, which ends the loop when a receiver answers that
// signal by setting the same page.
void PrintManagement::changeLinEditPage(int page)
{
    m_form->pageLineEdit->setText(QString::number(page));
}

// Takes the text as it is, without the validator's check. Text that is not a whole number is
// reported as page 0.
void PrintManagement::setCurrentPage(const QString &text)
{
    m_form->pageLineEdit->setText(text);
}

// Switches "First" and "Previous" as a pair, separately from the right-hand pair. The setting
// holds until the next call or until a change of the number makes setDataBaseBtn() set all four.
void PrintManagement::setLeftRecordValid(bool on)
{
    m_form->firstBtn->setEnabled(on);
    m_form->frontBtn->setEnabled(on);
}

void PrintManagement::setRightRecordValid(bool on)
{
    m_form->nextBtn->setEnabled(on);
    m_form->lastBtn->setEnabled(on);
}

// Works from the total alone, not from the page shown: 1 disables all four buttons, 2 or more
// enables all four, even on the first record. The parameter hides the member of the same name.
void PrintManagement::setDataBaseBtn(int number)
{
    const bool on = number > 1;
    for (QToolButton *button : {m_form->firstBtn, m_form->frontBtn, m_form->nextBtn, m_form->lastBtn})
        button->setEnabled(on);
}

void PrintManagement::on_printNumberSpinBox_valueChanged(int n)
{
    // Stored before the signal goes out, so a receiver that reads number sees the new value.
    number = n;
    emit on_printNumberSpinBox_valueChanged_signal(n);
}

void PrintManagement::setPageLabel(int n)
{
    // The parts are translated separately and joined without spaces: 12 gives "Total12Page" when
    // untranslated.
    m_form->pageLabel->setText(tr("Total") + QString::number(n) + tr("Page"));
}

void PrintManagement::setReg(int n)
{
    // One validator, its pattern following the number.
    m_pageValidator->setRegExp(QRegExp(kPagePattern.arg(n), Qt::CaseSensitive));
}

// Declared for the form, connected by nothing: the page box reports through
// on_pageLineEdit_textChanged instead.
void PrintManagement::on_lineEdit_textEdited(const QString &) {}

void PrintManagement::on_printProToolButton_clicked() { emit on_printProToolButton_signal(); }
// Shares print() with the Return key, so both end the dialog in the same way.
void PrintManagement::on_printToolButton_clicked() { print(); }
void PrintManagement::on_advancedSetToolButton_clicked() { emit on_advancedSetToolButton_signal(); }
// The print dialog has no help page to show.
void PrintManagement::on_helpToolButton_clicked() {}
// Closing also deletes the dialog, through the attribute set in the constructor; no print signal
// is sent.
void PrintManagement::on_cancleToolButton_clicked() { close(); }
// Sent by the button labelled "Zoom In"; see where the buttons are made.
void PrintManagement::on_zoomOutBtn_clicked() { emit on_zoomOutBtn_signal(); }
void PrintManagement::on_zoomInBtn_clicked() { emit on_zoomInBtn_signal(); }
void PrintManagement::on_fitWindowBtn_clicked() { emit on_fitWindowBtn_signal(); }
void PrintManagement::on_firstBtn_clicked() { emit on_firstBtn_signal(); }
void PrintManagement::on_nextBtn_clicked() { emit on_nextBtn_signal(); }
void PrintManagement::on_lastBtn_clicked() { emit on_lastBtn_signal(); }
void PrintManagement::on_pages_clicked() { emit on_pages_signal(); }

void PrintManagement::on_copySpinBox_valueChanged(int n)
{
    // Kept up to date before the signal, as with number, so receivers can read either the argument
    // or the member.
    copies = n;
    emit on_copySpinBox_valueChanged_signal(n);
}

// The signal goes first so that a directly connected receiver can set the new page. Afterwards
// anything below 1 is put back to "1": "0" and an empty box, which converts to 0, are both
// corrected, while "3" stays. The correction itself is reported as page 1.
void PrintManagement::on_frontBtn_clicked()
{
    emit on_frontBtn_signal();
    if (m_form->pageLineEdit->text().toInt() < 1)
        m_form->pageLineEdit->setText(QStringLiteral("1"));
}

// Runs for a choice by the user and for changes made by setPrinterList() or initPrinter() alike.
void PrintManagement::on_driveboxTextChanged(const QString &text)
{
    emit printerChanged(text);
}

// Despite the signal's name this reports every change of the text, including those made by the
// program. An empty box converts to 0, so receivers have to cope with a page of 0 while the user
// is retyping.
void PrintManagement::on_pageLineEdit_textChanged(const QString &text)
{
    emit on_lineEdit_textEdited_signal(text.toInt());
}

void PrintManagement::onCloseClicked()
{
    close();
}

// The signal is sent before closing, so directly connected receivers still find the dialog, its
// number and its copies. Deletion waits for the event loop, which lets this function and its
// caller finish first; asking for it again after close() has no further effect.
void PrintManagement::print()
{
    emit on_printToolButton_signal();
    close();
    deleteLater();
}

// Takes Return, Enter and Escape away from QDialog and passes other keys on.
void PrintManagement::keyPressEvent(QKeyEvent *event)
{
    // Line edits and spin boxes pass these keys on to their parent, so pressing Return after
    // typing a page or a number prints as well.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Return prints only what "Print" would: nothing while it is disabled.
        if (m_form->printToolButton->isEnabled())
            print();
        return;
    }
    // QDialog would reject and close the dialog on Escape; returning here keeps it open.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}
