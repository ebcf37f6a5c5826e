/*
 * Builds the bar's widgets, forwards the File button's signals and turns mouse input into moves
 * and state changes of the parent window, kept as m_mainWindow. Without a parent, the window
 * buttons and drags change nothing. A press stores the cursor and window positions, and later
 * moves place the window from those values until a release ends the drag. Whether the window
 * counts as maximised is decided by the main window's windowMaximized flag, which setWindowMax and
 * a drag both change through setWindowMaxState, together with the picture on the maximise button.
 */
#include "shell/maintitlewidget.h"

#include "shell/helper.h"
#include "shell/imagehelper.h"
#include "shell/listviewtoolbutton.h"
#include "shell/mainwidget.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSpacerItem>
#include <QToolButton>

namespace {
// Kinds of ImageHelper::setTitleButtonStyle.
const int kMinimiseKind = 1;
const int kMaximiseKind = 2;
const int kRestoreKind = 3;
const int kCloseKind = 5;

// Ids in m_windowButtons, by which the idClicked handler tells the buttons apart; they are
// separate from the style kinds above.
const int kMinimiseId = 0;
const int kMaximiseId = 1;
const int kCloseId = 2;

const int kFileButtonWidth = 100;
const int kRecentMenuWidth = 310;
// A drag that starts on the maximised window restores it to about this width
// and keeps the cursor at the same fraction of it.
const int kRestoredDragWidth = 800;

// The dots are the button's text; a tool button in its default style shows only the icon while it
// has one.
QToolButton *makeWindowButton(QWidget *parent, const char *name, const char *icon)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(32, 32);
    button->setAutoRaise(true);
    button->setText(QStringLiteral("..."));
    button->setIcon(QIcon(QLatin1String(icon)));
    return button;
}
}

MainTitleWidget::MainTitleWidget(QWidget *parent)
    : QWidget(parent)
    , m_form(new Form)
    , m_mainWindow(parent)
{
    // The application style sheet paints the bar's background by its class.
    setAttribute(Qt::WA_StyledBackground);
    // Has to come first: the rest of the constructor uses the layouts and buttons that this stores
    // in m_form.
    setupForm();

    m_fileButton = new ListViewToolButton(tr("File"), this);
    m_fileButton->setFixedWidth(kFileButtonWidth);
    // The layout already sits inside titleWidget's row, so adding the button also makes it a child
    // of titleWidget instead of the bar.
    m_form->toolBtnLayOut->addWidget(m_fileButton);
    m_form->toolBtnLayOut->setContentsMargins(0, 0, 0, 0);

    Helper::instance()->setTitleGradientStyle(m_form->titleWidget, QStringLiteral("#49a3f7"),
                                              QStringLiteral("#4da5f7"), QStringLiteral("#185fa2"));
    ImageHelper *images = ImageHelper::instance();
    images->setTitleButtonStyle(m_form->titleMinBtn, kMinimiseKind);
    images->setTitleButtonStyle(m_form->titleMaxBtn, kMaximiseKind);
    images->setTitleButtonStyle(m_form->titleCloseBtn, kCloseKind);

    m_windowButtons = new QButtonGroup(this);
    m_windowButtons->addButton(m_form->titleMinBtn, kMinimiseId);
    m_windowButtons->addButton(m_form->titleMaxBtn, kMaximiseId);
    m_windowButtons->addButton(m_form->titleCloseBtn, kCloseId);
    connect(m_windowButtons, &QButtonGroup::idClicked, this, [this](int id) {
        if (id == kMinimiseId)
            setWindowMin();
        else if (id == kMaximiseId)
            setWindowMax();
        else if (id == kCloseId)
            setWindowClose();
    });

    // Signal-to-signal connections: the code passes through unchanged, and the main window listens
    // to the bar without knowing the File button.
    connect(m_fileButton, &ListViewToolButton::onTitleLeftTriggeredSignal, this,
            &MainTitleWidget::onFileMenuActionSignals);
    connect(m_fileButton, &ListViewToolButton::onTitleRightTriggeredSignal, this,
            &MainTitleWidget::onFileExtensionMenuSignals);
    connect(m_fileButton, &ListViewToolButton::onRecentOpenSignal, this, &MainTitleWidget::onRecentOpentSlots);

    // A hidden widget takes no room in its layout, so the other three buttons close up.
    m_form->titleQuestionBtn->hide();
}

MainTitleWidget::~MainTitleWidget()
{
    // Frees only the struct of pointers; the widgets in it go with their Qt parents.
    delete m_form;
}

void MainTitleWidget::setupForm()
{
    resize(584, 49);
    auto *outer = new QHBoxLayout(this);
    m_form->horizontalLayout_2 = outer;
    outer->setObjectName(QStringLiteral("horizontalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    auto *strip = new QWidget(this);
    m_form->titleWidget = strip;
    strip->setObjectName(QStringLiteral("titleWidget"));
    outer->addWidget(strip);

    auto *row = new QHBoxLayout(strip);
    m_form->horizontalLayout_3 = row;
    row->setObjectName(QStringLiteral("horizontalLayout_3"));
    row->setSpacing(0);
    row->setContentsMargins(1, 1, 1, 1);

    // Keeps the File button clear of the left end: with the row's margin of 1 it starts 121 pixels
    // into the bar.
    row->addItem(new QSpacerItem(120, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto *fileButtonRow = new QHBoxLayout();
    m_form->toolBtnLayOut = fileButtonRow;
    fileButtonRow->setObjectName(QStringLiteral("toolBtnLayOut"));
    fileButtonRow->setSpacing(0);
    fileButtonRow->setContentsMargins(-1, 0, 0, 0);
    row->addLayout(fileButtonRow);
    // This spacer and the expanding one after the title share the spare width, so the title keeps
    // its place between them as the window is resized.
    row->addItem(new QSpacerItem(80, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    auto *title = new QLabel(strip);
    m_form->titleLabel = title;
    title->setObjectName(QStringLiteral("titleLabel"));
    title->setContextMenuPolicy(Qt::NoContextMenu);
    title->setAutoFillBackground(false);
    title->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);\nborder-style:none;"));
    title->setFrameShape(QFrame::NoFrame);
    title->setLineWidth(0);
    row->addWidget(title);

    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addItem(new QSpacerItem(92, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));

    auto *buttons = new QHBoxLayout();
    m_form->horizontalLayout = buttons;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(0);
    m_form->titleQuestionBtn = makeWindowButton(strip, "titleQuestionBtn", ":/pcicon/tittleicon/question.png");
    m_form->titleMinBtn = makeWindowButton(strip, "titleMinBtn", ":/pcicon/tittleicon/min.png");
    m_form->titleMaxBtn = makeWindowButton(strip, "titleMaxBtn", ":/pcicon/tittleicon/recover.png");
    m_form->titleCloseBtn = makeWindowButton(strip, "titleCloseBtn", ":/pcicon/tittleicon/close.png");
    m_form->titleCloseBtn->setIconSize(QSize(16, 16));
    // The layout has no parent until addLayout below, so it cannot give the buttons one yet; they
    // were created as children of the strip for that reason.
    for (QToolButton *button : {m_form->titleQuestionBtn, m_form->titleMinBtn, m_form->titleMaxBtn,
                                m_form->titleCloseBtn})
        buttons->addWidget(button);
    row->addLayout(buttons);
}

// The label stays empty until the first call. The version is appended as given, with no check, so
// an empty one leaves just the product name.
void MainTitleWidget::setTitleVersion(const QString &version)
{
    m_form->titleLabel->setText(QStringLiteral("TESSMOR Label ") + version);
}

void MainTitleWidget::setRecentFiles(const QList<QAction *> &entries)
{
    m_fileButton->setRecentFiles(entries);
    m_fileButton->setRecentMenuWidth(kRecentMenuWidth);
}

// File menu entries and extension menu entries are switched through separate tables in the File
// button, so a code has to go through the method for the menu that holds it.
void MainTitleWidget::setFileActionEnabled(int code, bool enabled)
{
    m_fileButton->setFileActionEnabled(code, enabled);
}

void MainTitleWidget::setMenuActionEnabled(int code, bool enabled)
{
    m_fileButton->setMenuActionEnabled(code, enabled);
}

// Read back from the menu entry; the bar keeps no copy of the state that could drift from it.
bool MainTitleWidget::isSaveEnabled() const
{
    return m_fileButton->isSaveEnabled();
}

void MainTitleWidget::onRecentOpentSlots(QAction *entry)
{
    emit recentOpenSignal(entry);
}

// close() runs the main window's closeEvent, which refuses when a document stays open, so the
// window may still be there afterwards.
void MainTitleWidget::setWindowClose()
{
    if (m_mainWindow)
        m_mainWindow->close();
}

void MainTitleWidget::setWindowMin()
{
    if (m_mainWindow)
        m_mainWindow->showMinimized();
}

void MainTitleWidget::setWindowMax()
{
    // The flag and setWindowMaxState belong to MainWidget, so with another kind of parent this
    // does nothing, while closing and minimising work on any widget.
    auto *window = qobject_cast<MainWidget *>(m_mainWindow);
    if (!window)
        return;
    ImageHelper *images = ImageHelper::instance();
    // The flag, not Qt's own window state, picks the branch. Each branch must update the window,
    // the flag and the button picture together, or the next click takes the wrong branch.
    if (window->windowMaximized) {
        window->showMaximized();
        window->showNormal();
        window->setWindowMaxState(false);
        images->setTitleButtonStyle(m_form->titleMaxBtn, kMaximiseKind);
    } else {
        window->showMaximized();
        window->setWindowMaxState(true);
        images->setTitleButtonStyle(m_form->titleMaxBtn, kRestoreKind);
    }
}

void MainTitleWidget::mousePressEvent(QMouseEvent *event)
{
    if (m_mainWindow) {
        if (event->button() == Qt::LeftButton) {
            m_dragging = true;
            // Screen coordinates, because positions relative to the bar would shift as the window
            // moves under the cursor.
            m_pressX = event->globalPos().x();
            m_pressY = event->globalPos().y();
            m_windowX = m_mainWindow->pos().x();
            m_windowY = m_mainWindow->pos().y();
        }
        // The cursor's distance from the left edge once restored. A press at x 1440 on a window
        // 1920 wide that starts at screen x 0 gives 1440 / 1920 * 800 = 600. The division must be
        // done in double, as integers would give 0.
        m_pressOffset = int(m_pressX / double(m_mainWindow->width()) * kRestoredDragWidth);
    }
    QWidget::mousePressEvent(event);
}

void MainTitleWidget::mouseMoveEvent(QMouseEvent *event)
{
    auto *window = qobject_cast<MainWidget *>(m_mainWindow);
    if (m_dragging && window) {
        if (window->windowMaximized) {
            // The restored window takes its place from the next movement on,
            // so it does not jump under the cursor while being restored.
            window->showNormal();
            window->setWindowMaxState(false);
            // Replaces the stored origin with one for the restored window. With the press at 1440
            // and an offset of 600 the left edge becomes 840; the top edge goes 2 pixels above the
            // press, so the cursor stays on the bar.
            m_windowX = m_pressX - m_pressOffset;
            m_windowY = m_pressY - 2;
            ImageHelper::instance()->setTitleButtonStyle(m_form->titleMaxBtn, kMaximiseKind);
        } else {
            // Stored origin plus the whole distance since the press, not since the last event, so
            // skipped events add no error. With origin 840 and press 1440, a cursor at 1450 puts
            // the window at 850.
            window->move(m_windowX + event->globalPos().x() - m_pressX,
                         m_windowY + event->globalPos().y() - m_pressY);
        }
    }
    QWidget::mouseMoveEvent(event);
}

void MainTitleWidget::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

void MainTitleWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Switches before the base call, because Qt 5's default double-click handler calls
    // mousePressEvent, which then stores the window's position after the switch.
    setWindowMax();
    QWidget::mouseDoubleClickEvent(event);
}
