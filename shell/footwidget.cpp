// The status bar's form and the slots the main window and the dialogs write
// it through.

#include "shell/footwidget.h"

#include "shell/footarrowwidget.h"
#include "shell/mainwidget.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QToolButton>

namespace {
QFrame *divider(QWidget *parent, const char *name)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    line->setFixedHeight(20);
    line->setStyleSheet(QStringLiteral("border-style:none;\nborder-left:1px solid black;"));
    return line;
}

QLabel *statusLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(QStringLiteral("border-style:none;"));
    label->setText(text);
    return label;
}
}

FootWidget::FootWidget(QWidget *parent)
    : QWidget(parent)
    , m_form(new Form)
{
    setAttribute(Qt::WA_StyledBackground);
    // Must come before the lines below: until it has run, the pointers in m_form are null.
    setupForm();
    // The texts grow with file names, paths and mouse positions; they must
    // never widen the window, so in a narrow window they are cut at the
    // right instead.
    setMinimumWidth(1);
    // The grip stays hidden until setArrowWidget(false) is called, normally through the main
    // window's signal. With a parent that is not a MainWidget no connection is made, and showing
    // it is left to the caller.
    m_form->footArrowWdiget->hide();
    if (auto *window = qobject_cast<MainWidget *>(parent))
        connect(window, &MainWidget::windowMaxChangedSignal, this, &FootWidget::setArrowWidget);
    // currentTextChanged also fires for changes made by code, so filling the list and
    // setCurrentDiverBox() reach onDriverBoxChanged just as a user's choice does.
    connect(m_form->comboBox, &QComboBox::currentTextChanged, this, &FootWidget::setPushSlots);
    connect(m_form->footArrowWdiget, &FootArrowWidget::onWidgetRectChangedSignal, this,
            &FootWidget::setArrowSlots);
    m_form->printBtn->setEnabled(false);
}

FootWidget::~FootWidget()
{
    // Frees just the struct of pointers. The widgets and layouts it points to belong to this
    // widget's object tree and go with it.
    delete m_form;
}

// Builds the tree from the outside in and records the pointers in m_form. The row reads left to
// right in the order items are added to it: printer choice, label text, database text, location,
// stretch, grip.
void FootWidget::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FootWidget"));
    resize(726, 38);
    setWindowTitle(QStringLiteral("Form"));
    setAttribute(Qt::WA_TranslucentBackground);

    auto *outer = new QHBoxLayout(this);
    m_form->horizontalLayout = outer;
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    auto *back = new QWidget(this);
    m_form->backGround = back;
    back->setObjectName(QStringLiteral("backGround"));
    // Style sheet widths cover the content alone: 186 plus 4 padding and two 1-pixel borders make
    // the box 192 wide, and 21 plus the borders makes it 23 high.
    back->setStyleSheet(QStringLiteral(
        "QComboBox{border:1px solid #cccccc;min-width:186px;max-width:186px;min-height:21px;max-height:21px;"
        "padding-left:4px;background-color:#fcfcfc;}"
        "QComboBox::drop-down{subcontrol-origin:padding;subcontrol-position:top right;border:none;"
        "padding-right:5px;}"
        "QComboBox::down-arrow{image:url(:/pcicon/proWidget/arrow_up_normal.png);}"));
    auto *backRow = new QHBoxLayout(back);
    m_form->horizontalLayout_4 = backRow;
    backRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    backRow->setSpacing(0);
    backRow->setContentsMargins(0, 0, 0, 0);

    auto *row = new QHBoxLayout();
    m_form->horizontalLayout_3 = row;
    row->setObjectName(QStringLiteral("horizontalLayout_3"));
    row->setSpacing(26);
    row->setContentsMargins(1, 1, 1, 1);

    auto *printerRow = new QHBoxLayout();
    m_form->horizontalLayout_2 = printerRow;
    printerRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    printerRow->setSpacing(6);
    // The -1 leaves the right margin at the layout's default, which is 0 for a nested layout; the
    // gap to the next item comes from the row's spacing of 26.
    printerRow->setContentsMargins(20, 2, -1, 2);
    auto *printer = new QToolButton(back);
    m_form->printBtn = printer;
    printer->setObjectName(QStringLiteral("printBtn"));
    printer->setStyleSheet(
        QStringLiteral("border-style:none;\nimage: url(:/pcicon/foot/Printer-lowerleftcorner.png);"));
    printer->setAutoRaise(true);
    printer->setText(QStringLiteral("..."));
    printerRow->addWidget(printer);
    auto *combo = new QComboBox(back);
    m_form->comboBox = combo;
    combo->setObjectName(QStringLiteral("comboBox"));
    printerRow->addWidget(combo);
    row->addLayout(printerRow);

    m_form->paperLabel = statusLabel(back, "paperLabel", tr("Label:No New Label"));
    row->addWidget(m_form->paperLabel);
    m_form->frame = divider(back, "frame");
    m_form->frame->setLineWidth(0);
    m_form->frame->setMidLineWidth(1);
    row->addWidget(m_form->frame);
    m_form->sqlLabel = statusLabel(back, "sqlLabel", tr("Database:No"));
    row->addWidget(m_form->sqlLabel);
    m_form->frame_2 = divider(back, "frame_2");
    row->addWidget(m_form->frame_2);
    m_form->locationLabel = statusLabel(back, "locationLabel", tr("Location:0mm 0mm"));
    // Fixed horizontally: the width follows the text, so the texts left of
    // it do not shift while the mouse moves.
    m_form->locationLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_form->locationLabel->setMinimumWidth(10);
    row->addWidget(m_form->locationLabel);
    // The one expanding item in the row: it soaks up spare width, keeping the texts together on
    // the left and the grip at the right edge.
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    auto *grip = new FootArrowWidget(back);
    m_form->footArrowWdiget = grip;
    grip->setObjectName(QStringLiteral("footArrowWdiget"));
    grip->setFixedSize(26, 26);
    row->addWidget(grip);

    backRow->addLayout(row);
    outer->addWidget(back);
}

void FootWidget::setPrinterList(const QStringList &names)
{
    // On a list that already has entries, clear() first reports an empty text, then addItems()
    // makes the first name current and reports it. Refilling with A and B thus sends an empty text
    // and then A.
    m_form->comboBox->clear();
    m_form->comboBox->addItems(names);
    // The placeholder is an ordinary entry: it becomes current, and its text goes out as a driver
    // name.
    if (names.isEmpty())
        m_form->comboBox->addItem(tr("Printer driver not loaded"));
}

void FootWidget::setCurrentDiverBox(const QString &name)
{
    // findText() by default compares the whole text, case included. It returns -1 for no match,
    // which would deselect the current entry if passed on.
    const int index = m_form->comboBox->findText(name);
    if (index >= 0)
        m_form->comboBox->setCurrentIndex(index);
}

void FootWidget::setPushSlots(const QString &text)
{
    emit onDriverBoxChanged(text);
}

void FootWidget::setSqlstate(const QString &path)
{
    m_form->sqlLabel->setText(tr("Database:") + path);
}

void FootWidget::setPaperText(const QString &text)
{
    m_form->paperLabel->setText(text);
}

void FootWidget::setLocationText(const QString &text)
{
    m_form->locationLabel->setText(text);
}

void FootWidget::setPrinterComboEnabled(bool enabled)
{
    m_form->comboBox->setEnabled(enabled);
}

void FootWidget::setArrowWidget(bool maximised)
{
    m_form->footArrowWdiget->setVisible(!maximised);
}

// Passes the grip's signal on, so listeners need to know just this widget.
void FootWidget::setArrowSlots()
{
    emit onArrowWidgetChangedSignal();
}
