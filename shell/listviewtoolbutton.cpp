/*
 * Builds a two-part button, a wide main part and a narrow right part, in two flavours chosen by
 * the constructor. The palette flavour emits its command code from the main part and opens a
 * lazily built drop-down of variants from the right part, with hover colours painted from the
 * enter and leave events. The title flavour builds a file menu and an extension menu up front, and
 * its two parts open one each. Menu entries carry their code in a property named after their
 * object name; the triggered slots read it back and emit it. The title flavour also fills tables
 * from codes to entries, through which the owner enables or disables commands.
 */
#include "shell/listviewtoolbutton.h"

#include "items/actioncodes.h"
#include "shell/ccustommenu.h"
#include "shell/helper.h"
#include "shell/imagehelper.h"

#include "items/constants.h"
#include "web/loadfonticonjs.h"

#include <QAction>
#include <QActionGroup>
#include <QFrame>
#include <QWebView>
#include <QHBoxLayout>
#include <QHash>
#include <QToolButton>
#include <QVBoxLayout>

#include <initializer_list>

namespace {
// One row of a menu table. The name does triple duty: it becomes the object name of the action,
// the name of the property that holds the code, and the key under which the switch tables look the
// action up. A null shortcut means none.
struct Entry {
    const char *text;
    const char *name;
    int code;
    const char *shortcut;
};

using Entries = std::initializer_list<Entry>;

const int kMenuWidth = 180;
const QString kMenuPaddingVertical = QStringLiteral("5");
const QString kMenuPaddingHorizontal = QStringLiteral("20");
const int kRightIconIndex = 13;

// Adds the entries to the group and the menu in order; every entry is also
// recorded under its object name for the switch tables.
void addEntries(QMenu *menu, QActionGroup *group, Entries entries, QHash<QString, QAction *> &byName)
{
    // Rows are handled in table order, and the function can be called several times for the same
    // menu and group, which is how separators and sub-menus get placed between runs of entries.
    // Within one name table a name must be unique, since a later insert under the same name
    // replaces the earlier action there.
    for (const Entry &entry : entries) {
        // The table holds the untranslated text marked with QT_TR_NOOP; translation happens here,
        // in the ListViewToolButton context, which is the class whose methods contain the tables.
        // It is done once, so a translator installed later does not change existing entries. The
        // menu is the parent and owns the action.
        auto *action = new QAction(ListViewToolButton::tr(entry.text), menu);
        if (entry.shortcut) {
            action->setShortcut(QKeySequence(QLatin1String(entry.shortcut)));
            // These menus are pop-ups of their own, which the platform may
            // treat as context menus that hide shortcuts.
            action->setShortcutVisibleInContextMenu(true);
        }
        const QString name = QLatin1String(entry.name);
        action->setObjectName(name);
        // A dynamic property, so the name must not match one that QAction already declares, such
        // as text or enabled; that would set the built-in property and codeOf would not get the
        // code back. For example, the row named newBuild gets a property newBuild holding
        // ActionCode::New.
        action->setProperty(entry.name, entry.code);
        group->addAction(action);
        menu->addAction(action);
        byName.insert(name, action);
    }
}

// The code an entry carries: the int property named after its object name.
int codeOf(const QAction *entry)
{
    // The object name is the key, so renaming an action after addEntries breaks the link to its
    // code. A null entry, a missing property or a value that is not a number all give 0.
    return entry ? entry->property(entry->objectName().toLatin1().constData()).toInt() : 0;
}
}

// ---- palette flavour -------------------------------------------------------

namespace {
const int kArrowIconIndex = 14;
const QString kPaletteColour = QStringLiteral("#f7f7f7");
const QString kHoverColour = QStringLiteral("rgb(185,219,255)");
const QString kHoverSecondColour = QStringLiteral("rgb(159, 202, 248)");
// Background once the mouse has gone, slightly darker than the palette colour: 245 per channel
// against 247 for #f7f7f7.
const QString kLeftColour = QStringLiteral("rgb(245, 245, 245)");

// A drop-down entry: its decoration table and index there.
struct Variant {
    // Selects which of the two ImageHelper tables the index refers to, so the same index means
    // different entries depending on this flag.
    bool arrange; // ImageHelper::decorateArrangeAction, else decorateLeftMenuAction
    int index;
    bool checked;
};

// The variants of each palette command, in menu order.
QList<Variant> variantsOf(int code)
{
    // The list order is the order on screen and need not follow the index. For InsertRect the menu
    // shows indices 12, 8, 10, 9, and the second entry, index 8, starts out checked. Each list
    // marks exactly one variant as checked, to suit the exclusive group that dropDownMenu puts
    // them in. Codes without variants give an empty list, which means no drop-down.
    switch (code) {
    case ActionCode::InsertBarcode:
        return {{false, 0, true}, {false, 1, false}, {false, 2, false}, {false, 3, false}};
    case ActionCode::InsertQrCode:
        return {{false, 4, true}, {false, 5, false}, {false, 6, false}, {false, 7, false}};
    case ActionCode::InsertRect:
        return {{false, 12, false}, {false, 8, true}, {false, 10, false}, {false, 9, false}};
    case ActionCode::RotateRight:
        return {{false, 15, true}, {false, 14, false}, {false, 13, false}};
    case ActionCode::AlignLeft:
        return {{true, 0, false}, {true, 2, true}, {true, 3, false}, {true, 1, false},
                {true, 4, false}, {true, 5, false}, {true, 6, false}, {true, 7, false}};
    case ActionCode::MoveUp:
        return {{true, 8, true}, {true, 9, false}, {true, 10, false}, {true, 11, false}};
    default:
        return {};
    }
}
}

// Palette flavour. The button knows nothing of its command yet: the creator must set the object
// name and the property of that name afterwards, because code() reads both. setupForm has to run
// first, since everything below works on the widgets it creates.
ListViewToolButton::ListViewToolButton(const QString &text, const QString &iconPath, QWidget *parent)
    : QWidget(parent)
    , m_form(new Form)
{
    setupForm();
    QToolButton *left = m_form->leftBtn;
    left->setText(text);
    left->setIcon(QIcon(iconPath));
    left->setIconSize(QSize(35, 35));
    left->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_form->widget->hide();

    connect(left, &QToolButton::clicked, this, &ListViewToolButton::toolLeftBtnClicked);
    connect(m_form->rightBtn, &QToolButton::clicked, this, &ListViewToolButton::toolRightBtnClicked);

    m_form->rightBtn->setIcon(QIcon(ImageHelper::instance()->leftToolIconPath(kArrowIconIndex)));
    m_form->rightBtn->setIconSize(QSize(20, 35));
    m_form->rightBtn->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The palette is 120 pixels wide: with the arrow no wider than its
    // picture the English texts fit beside their icons; a slim top margin
    // keeps the column within a 600-pixel screen.
    m_form->horizontalLayout->setContentsMargins(2, 2, 0, 0);
    m_form->rightBtn->setFixedWidth(20);

    // Set this flag for the palette flavour alone: the hover painting and dropDownMenu test it, so
    // a title button keeps its own style under the mouse and has no drop-down of variants.
    m_palette = true;
    setSideStyle(true);
}

// Changes the text colour, black or grey, and resets the background to the palette colour; it does
// not enable or disable the widget, which the caller must do as well. The padding rule is appended
// after the builder's text because, of two equally specific rules in a Qt style sheet, the later
// one wins.
void ListViewToolButton::setSideStyle(bool enabled)
{
    Helper::instance()->setSideButtonStyle(this, enabled ? QStringLiteral("black") : QStringLiteral("#5d5d5d"),
                                           kPaletteColour, kPaletteColour);
    // The builder's 25-pixel indent suits two-character texts; in the
    // 120-pixel palette the English ones need that room beside their icons.
    setStyleSheet(styleSheet() + QStringLiteral("QToolButton#leftBtn{padding-left:3px;}"));
}

void ListViewToolButton::setArrowVisible(bool visible)
{
    m_form->rightBtn->setVisible(visible);
}

// Paints both parts with the same colour so that they look like one button. The empty second
// colour and the final 0 select the plain look; enterEvent passes a second colour and 1 instead.
void ListViewToolButton::setButtonColor(const QString &colour)
{
    Helper::instance()->setButtonPairStyle(m_form->leftBtn, colour, QString(), 0);
    Helper::instance()->setButtonPairStyle(m_form->rightBtn, colour, QString(), 0);
}

int ListViewToolButton::code() const
{
    // Same scheme as for menu entries: the code sits in the property named after the object name.
    // Before the creator has set them the result is 0, which toolLeftBtnClicked would emit as it
    // is.
    return property(objectName().toLatin1().constData()).toInt();
}

QToolButton *ListViewToolButton::leftButton() const
{
    return m_form->leftBtn;
}

QToolButton *ListViewToolButton::rightButton() const
{
    return m_form->rightBtn;
}

// Builds the drop-down on first use and returns the same menu afterwards. A title button gets
// null, and so does a palette button whose code has no variants. The empty case is not remembered,
// so a call made before the code is set does no harm: the next call looks the variants up again.
QMenu *ListViewToolButton::dropDownMenu()
{
    if (m_dropDown || !m_palette)
        return m_dropDown;
    // The code is set by the palette after construction, so the drop-down is
    // made when it is first needed.
    const QList<Variant> variants = variantsOf(code());
    if (variants.isEmpty())
        return nullptr;
    m_dropDown = new CCustomMenu(this);
    auto *group = new QActionGroup(m_dropDown);
    // Exclusive, so choosing one checkable variant clears the mark on the one before. The menu
    // owns both the group and the entries, and this button owns the menu.
    group->setExclusive(true);
    ImageHelper *images = ImageHelper::instance();
    for (const Variant &variant : variants) {
        auto *entry = new QAction(QStringLiteral("None"), m_dropDown);
        if (variant.arrange)
            images->decorateArrangeAction(entry, variant.index, true);
        else
            images->decorateLeftMenuAction(entry, variant.index);
        entry->setChecked(variant.checked);
        group->addAction(entry);
        m_dropDown->addAction(entry);
    }
    // The action itself is passed on, not a code; the receiver has to read from it which variant
    // was chosen.
    connect(group, &QActionGroup::triggered, this, &ListViewToolButton::onLeftMenuRightTriggeredSignals);
    return m_dropDown;
}

void ListViewToolButton::toolLeftBtnClicked()
{
    const int own = code();
    // All commands but InsertFontIcon are simply emitted. For that one no signal leaves the
    // button, so a listener waiting for its code from here would not hear of the click.
    if (own != ActionCode::InsertFontIcon) {
        emit onLeftMenuTriggeredSignals(own);
        return;
    }
    // The Icon button shows and hides the icon picker page itself.
    QWebView *picker = LoadFontIconJS::instance()->webView;
    if (!picker)
        return;
    // isHidden tells whether the picker itself was hidden, not whether it can be seen, so a hidden
    // or minimised main window does not turn the toggle round.
    if (picker->isHidden()) {
        // Beside the button, wherever the palette is on the screen; the
        // picker lives inside the main window, so the point is taken into
        // its parent's coordinates and kept within it.
        QPoint at = mapToGlobal(QPoint(m_form->leftBtn->x() + width(), m_form->leftBtn->y()));
        // The point becomes relative to the parent, then is limited so that the whole picker fits.
        // With a parent 1000 wide and a picker 400 wide, x stays between 0 and 600. If the picker
        // is larger than its parent, qMax makes the upper bound 0 and the picker starts at the
        // edge. Without a parent the global point is kept, as a top-level window needs it.
        if (QWidget *holder = picker->parentWidget()) {
            at = holder->mapFromGlobal(at);
            at.setX(qBound(0, at.x(), qMax(0, holder->width() - picker->width())));
            at.setY(qBound(0, at.y(), qMax(0, holder->height() - picker->height())));
        }
        picker->move(at);
        picker->show();
        picker->raise();
        // Emptied on each opening, so data from an earlier pick does not carry over into the new
        // round; hiding the picker leaves the data alone.
        g_fontIconData = QByteArray();
    } else {
        picker->hide();
    }
}

void ListViewToolButton::toolRightBtnClicked()
{
    QMenu *menu = dropDownMenu();
    if (!menu)
        return;
    // Must be set before exec, which does not return until the menu closes. The leave event caused
    // by moving into the menu arrives while exec is still running, and leaveEvent reads this flag
    // to keep the button highlighted.
    m_menuOpened = true;
    const bool twoD = code() == ActionCode::InsertQrCode;
    Helper::instance()->setCompactMenuStyle(menu, QStringLiteral("10"),
                                            twoD ? QStringLiteral("30") : QStringLiteral("40"));
    const QPoint corner = m_form->leftBtn->mapToGlobal(QPoint(0, 0));
    // The menu opens level with the main part and one full button width to the right of its left
    // edge. If that edge is at screen x 2 and the button is 120 wide, the menu starts at x 122,
    // beside the palette instead of over it.
    menu->exec(QPoint(corner.x() + width(), corner.y()));
}

void ListViewToolButton::enterEvent(QEvent *event)
{
    if (m_palette) {
        // A disabled button neither lights up nor emits the signal, and the event does not reach
        // the base class either.
        if (!isEnabled())
            return;
        // Emitted before the hover colours are applied: a directly connected slot that resets the
        // background of all buttons then runs first and cannot wipe out the highlight of this one.
        emit getMouseisLeaveSignal();
        m_form->widget->hide();
        Helper::instance()->setButtonPairStyle(m_form->leftBtn, kHoverColour, kHoverSecondColour, 1);
        Helper::instance()->setButtonPairStyle(m_form->rightBtn, kHoverColour, kHoverSecondColour, 1);
    }
    QWidget::enterEvent(event);
}

void ListViewToolButton::leaveEvent(QEvent *event)
{
    if (m_palette) {
        m_form->widget->hide();
        // The flag lasts for one leave: the first after opening the menu keeps the hover colour,
        // the next one restores the resting colour. There is no isEnabled test as in enterEvent,
        // so a button disabled while under the mouse still loses its highlight.
        if (m_menuOpened) {
            setButtonColor(kHoverColour);
            m_menuOpened = false;
        } else {
            setButtonColor(kLeftColour);
        }
    }
    QWidget::leaveEvent(event);
}

// ---- title flavour -----------------------------------------------------------

ListViewToolButton::ListViewToolButton(const QString &text, QWidget *parent)
    : QWidget(parent)
    , m_form(new Form)
{
    setupForm();
    m_form->leftBtn->setText(text);
    m_form->widget->hide();

    // Both menus must exist before the build methods run, as those add entries through the
    // members. The empty title is fine because these two are popped up by openMenu and do not
    // appear as sub-menus.
    m_fileMenu = createMenu(QString());
    m_fileMenu->setMenuWidth(kMenuWidth);
    m_extensionMenu = createMenu(QString());
    m_extensionMenu->setMenuWidth(kMenuWidth);
    buildFileMenu();
    buildExtensionMenu();

    connect(m_form->leftBtn, &QToolButton::clicked, this, &ListViewToolButton::leftBtnClicked);
    connect(m_form->rightBtn, &QToolButton::clicked, this, &ListViewToolButton::rightBtnClicked);

    m_form->rightBtn->setIcon(QIcon(ImageHelper::instance()->leftToolIconPath(kRightIconIndex)));
    m_form->rightBtn->setIconSize(QSize(16, 32));

    Helper::instance()->setBlueButtonPairStyle(this, 0);
}

ListViewToolButton::~ListViewToolButton()
{
    // The form is a plain struct of pointers, so it has to be deleted by hand. The widgets and
    // layouts it points to are children of this button and are deleted by Qt, not through the
    // form.
    delete m_form;
}

// Shared by both constructors, which adjust the result afterwards: the palette flavour replaces
// the row margins, the button style and the width of the right part. It must run once, before any
// other use of m_form members.
void ListViewToolButton::setupForm()
{
    resize(615, 57);
    auto *outer = new QHBoxLayout(this);
    m_form->horizontalLayout_2 = outer;
    outer->setObjectName(QStringLiteral("horizontalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    auto *row = new QHBoxLayout();
    m_form->horizontalLayout = row;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(0);
    // A nested layout's default margins are 0: the main part hangs from the
    // top like a tab, flush with the bottom edge.
    row->setContentsMargins(0, 6, 0, 0);

    auto *left = new QToolButton(this);
    m_form->leftBtn = left;
    left->setObjectName(QStringLiteral("leftBtn"));
    left->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    left->setAutoFillBackground(true);
    left->setCheckable(true);
    left->setChecked(false);
    // With no icon and no arrow set, QToolButton falls back to showing its text, which is how the
    // title flavour gets its caption in spite of this style. The palette flavour sets an icon and
    // switches to text beside it.
    left->setToolButtonStyle(Qt::ToolButtonIconOnly);
    left->setAutoRaise(true);
    left->setArrowType(Qt::NoArrow);
    row->addWidget(left);

    auto *separator = new QWidget(this);
    m_form->widget = separator;
    separator->setObjectName(QStringLiteral("widget"));
    separator->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    separator->setMinimumSize(2, 0);
    auto *separatorLayout = new QVBoxLayout(separator);
    m_form->verticalLayout = separatorLayout;
    separatorLayout->setObjectName(QStringLiteral("verticalLayout"));
    separatorLayout->setContentsMargins(0, 0, 0, 0);
    auto *line = new QFrame(separator);
    m_form->line = line;
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    separatorLayout->addWidget(line);
    row->addWidget(separator);

    auto *right = new QToolButton(this);
    m_form->rightBtn = right;
    right->setObjectName(QStringLiteral("rightBtn"));
    right->setCheckable(true);
    right->setAutoRaise(true);
    // Shown while the button has no icon; both constructors set one from ImageHelper, so the dots
    // are a fallback for an empty icon.
    right->setText(QStringLiteral("..."));
    row->addWidget(right);

    // Stretch goes by position in the row: 0 is the main part, 1 the separator, 2 the right part.
    // The main part gets nine shares of spare width to the right part's one. Adding a widget to
    // the row earlier than these means renumbering.
    row->setStretch(0, 9);
    row->setStretch(2, 1);
    outer->addLayout(row);
}

CCustomMenu *ListViewToolButton::createMenu(const QString &title)
{
    auto *menu = title.isEmpty() ? new CCustomMenu(this) : new CCustomMenu(title, this);
    Helper::instance()->setCompactMenuStyle(menu, kMenuPaddingVertical, kMenuPaddingHorizontal);
    return menu;
}

// Fills the file menu in display order and then the table of switches. The order of the calls is
// the order on screen, so a new entry has to be added at its place. Entries in the main level
// share fileGroup even though sub-menus and separators come between them, while each sub-menu has
// a group of its own.
void ListViewToolButton::buildFileMenu()
{
    QHash<QString, QAction *> byName;
    QActionGroup *fileGroup = new QActionGroup(this);
    addEntries(m_fileMenu, fileGroup,
               {{QT_TR_NOOP("New"), "newBuild", ActionCode::New, "Ctrl+N"},
                {QT_TR_NOOP("Open"), "open", ActionCode::Open, "Ctrl+O"},
                {QT_TR_NOOP("Save"), "save", ActionCode::Save, "Ctrl+S"}},
               byName);

    CCustomMenu *saveAs = createMenu(tr("Save As"));
    QActionGroup *saveAsGroup = new QActionGroup(this);
    addEntries(saveAs, saveAsGroup,
               {{QT_TR_NOOP("Label File(*dll)"), "savelorvex", ActionCode::SaveAs, nullptr},
                {QT_TR_NOOP("Save As Image(*jpg)"), "savejpg", ActionCode::SaveAsJpg, nullptr},
                {QT_TR_NOOP("Save As Image(*png)"), "savepng", ActionCode::SaveAsPng, nullptr},
                {QT_TR_NOOP("Save As PDF(*pdf)"), "savepdf", ActionCode::SaveAsPdf, nullptr}},
               byName);
    QAction *saveAsEntry = m_fileMenu->addSubMenu(saveAs);

    CCustomMenu *share = createMenu(tr("Share"));
    QActionGroup *shareGroup = new QActionGroup(this);
    addEntries(share, shareGroup,
               {{QT_TR_NOOP("Share"), "qq", ActionCode::ShareQq, nullptr}, {QT_TR_NOOP("WeChat"), "wechat", ActionCode::ShareWeChat, nullptr}}, byName);
    QAction *shareEntry = m_fileMenu->addSubMenu(share);

    // Starts empty and is filled later by setRecentFiles. Its group is kept as a member so that
    // the entries can be swapped without connecting anything again.
    m_recentMenu = createMenu(tr("Recent Open"));
    m_recentGroup = new QActionGroup(this);
    QAction *recentEntry = m_fileMenu->addSubMenu(m_recentMenu);

    m_fileMenu->addSeparator();
    addEntries(m_fileMenu, fileGroup, {{QT_TR_NOOP("Print"), "print", ActionCode::Print, "Ctrl+P"}}, byName);
    m_fileMenu->addSeparator();
    addEntries(m_fileMenu, fileGroup,
               {{QT_TR_NOOP("Label Setup"), "setlabelSize", ActionCode::LabelSetup, nullptr},
                {QT_TR_NOOP("Option"), "option", ActionCode::Option, nullptr}},
               byName);

    CCustomMenu *help = createMenu(tr("Help"));
    QActionGroup *helpGroup = new QActionGroup(this);
    addEntries(help, helpGroup,
               {{QT_TR_NOOP("Help Topics"), "helptopic", ActionCode::HelpTopics, nullptr},
                {QT_TR_NOOP("Help Feedback"), "feedback", ActionCode::HelpFeedback, nullptr},
                {QT_TR_NOOP("Version Update"), "versionUpdate", ActionCode::VersionUpdate, nullptr},
                {QT_TR_NOOP("About TESSMOR Label"), "aboutLorvex", ActionCode::About, nullptr}},
               byName);
    QAction *helpEntry = m_fileMenu->addSubMenu(help);

    m_fileMenu->addSeparator();
    addEntries(m_fileMenu, fileGroup, {{QT_TR_NOOP("Exit"), "exit", ActionCode::Exit, nullptr}}, byName);

    for (QActionGroup *group : {fileGroup, saveAsGroup, shareGroup, helpGroup})
        connect(group, &QActionGroup::triggered, this, &ListViewToolButton::fileMenuTriggered);
    // Recent entries belong to the caller and are not made by addEntries, so they bypass codeOf:
    // the action itself is passed on through a separate signal.
    connect(m_recentGroup, &QActionGroup::triggered, this, &ListViewToolButton::onRecentOpenSignal);

    m_saveEntry = byName.value(QStringLiteral("save"));
    // These entries are enabled and disabled together under one code. The last two are the menu
    // actions of the Help and Share sub-menus, so switching them off greys out the whole sub-menu.
    const QList<QAction *> newOpen{byName.value(QStringLiteral("newBuild")), byName.value(QStringLiteral("open")),
                                   byName.value(QStringLiteral("exit")), helpEntry, shareEntry};
    for (QAction *entry : newOpen)
        m_fileSwitches.insert(ActionCode::NewOpenGroup, entry);
    m_fileSwitches.insert(ActionCode::Save, m_saveEntry);
    // The four codes all lead to the action of the Save As sub-menu, not to single formats.
    // Switching SaveAsPdf, for instance, affects the whole sub-menu, and with differing calls the
    // last one decides.
    for (int code : {ActionCode::SaveAs, ActionCode::SaveAsJpg, ActionCode::SaveAsPng, ActionCode::SaveAsPdf})
        m_fileSwitches.insert(code, saveAsEntry);
    m_fileSwitches.insert(ActionCode::RecentFiles, recentEntry);
    m_fileSwitches.insert(ActionCode::Print, byName.value(QStringLiteral("print")));
    m_fileSwitches.insert(ActionCode::LabelSetup, byName.value(QStringLiteral("setlabelSize")));
    m_fileSwitches.insert(ActionCode::Option, byName.value(QStringLiteral("option")));
}

// Builds the sub-menus first and the switch table last, since the table finds its actions by the
// names collected on the way. Many codes are the same as those of the palette and the file menu,
// so a listener can treat a command alike wherever it came from.
void ListViewToolButton::buildExtensionMenu()
{
    QHash<QString, QAction *> byName;
    QList<QActionGroup *> groups;
    // A sub-menu of the extension menu (or of one of its sub-menus) with its
    // own group of entries.
    auto subMenu = [&](CCustomMenu *into, const QString &title, Entries entries) {
        // The group is collected in a list so that all of them can be connected in one loop
        // afterwards. The menu is returned so that further sub-menus can be hung into it, as Font
        // Style is into Tool.
        CCustomMenu *menu = createMenu(title);
        QActionGroup *group = new QActionGroup(this);
        groups.append(group);
        addEntries(menu, group, entries, byName);
        into->addSubMenu(menu);
        return menu;
    };

    subMenu(m_extensionMenu, tr("Edit"),
            {{QT_TR_NOOP("Undo"), "unDo", ActionCode::Undo, nullptr},
             {QT_TR_NOOP("Redo"), "reDo", ActionCode::Redo, nullptr},
             {QT_TR_NOOP("Cut"), "cut", ActionCode::Cut, nullptr},
             {QT_TR_NOOP("Copy"), "copy", ActionCode::Copy, nullptr},
             {QT_TR_NOOP("Paste"), "paste", ActionCode::Paste, nullptr},
             {QT_TR_NOOP("Delete"), "del", ActionCode::Delete, nullptr}});

    CCustomMenu *tool = subMenu(m_extensionMenu, tr("Tool"),
                                {{QT_TR_NOOP("Text"), "mtext", ActionCode::InsertText, nullptr},
                                 {QT_TR_NOOP("BarCode"), "barCode", ActionCode::InsertBarcode, nullptr},
                                 {QT_TR_NOOP("QRCode"), "qrcode", ActionCode::InsertQrCode, nullptr},
                                 {QT_TR_NOOP("Image"), "picture", ActionCode::InsertImage, nullptr},
                                 {QT_TR_NOOP("Line"), "line", ActionCode::InsertLine, nullptr},
                                 {QT_TR_NOOP("Graph"), "rect", ActionCode::InsertRect, nullptr},
                                 {QT_TR_NOOP("Reverse"), "blackWhite", ActionCode::Reverse, nullptr}});
    subMenu(tool, tr("Font Style"),
            {{QT_TR_NOOP("Bold"), "blod", ActionCode::Bold, nullptr},
             {QT_TR_NOOP("Italic"), "italics", ActionCode::Italic, nullptr},
             {QT_TR_NOOP("Underline"), "underline", ActionCode::Underline, nullptr},
             {QT_TR_NOOP("Strikeout"), "delline", ActionCode::Strikeout, nullptr}});

    CCustomMenu *arrange = subMenu(m_extensionMenu, tr("Arrange"),
                                   {{QT_TR_NOOP("Group/Ungroup"), "group", ActionCode::Group, nullptr},
                                    {QT_TR_NOOP("Lock/Unlock"), "lock", ActionCode::Lock, nullptr}});
    // The three arrange sub-menus carry a name and a code only for switching;
    // they are not entries of the Arrange group.
    auto arrangeSubMenu = [&](const QString &title, const char *name, int code, Entries entries) {
        CCustomMenu *menu = subMenu(arrange, title, entries);
        menu->setObjectName(QLatin1String(name));
        menu->setProperty(name, code);
        // The action that stands for the sub-menu in its parent; disabling it greys out the whole
        // sub-menu without touching the entries inside.
        return menu->menuAction();
    };
    QAction *align = arrangeSubMenu(tr("Align"), "aligment", ActionCode::AlignMenu,
                                    {{QT_TR_NOOP("Left Align"), "leftAligment", ActionCode::AlignLeft, nullptr},
                                     {QT_TR_NOOP("Right Align"), "rightAligment", ActionCode::AlignRight, nullptr},
                                     {QT_TR_NOOP("Top Align"), "upAligment", ActionCode::AlignTop, nullptr},
                                     {QT_TR_NOOP("Bottom Align"), "downAligment", ActionCode::AlignBottom, nullptr},
                                     {QT_TR_NOOP("Horizontal Align"), "hAligment", ActionCode::AlignHorizontalCenter, nullptr},
                                     {QT_TR_NOOP("Vertical Align"), "vAligment", ActionCode::AlignVerticalCenter, nullptr},
                                     {QT_TR_NOOP("Horizontal Equal"), "hSpace", ActionCode::DistributeHorizontally, nullptr},
                                     {QT_TR_NOOP("Vertical Equal"), "vSpace", ActionCode::DistributeVertically, nullptr}});
    QAction *rotate = arrangeSubMenu(tr("Rotate"), "rotation", ActionCode::RotateMenu,
                                     {{QT_TR_NOOP("Rotate Left"), "left90", ActionCode::RotateLeft, nullptr},
                                      {QT_TR_NOOP("Rotate 180"), "right180", ActionCode::Rotate180, nullptr},
                                      {QT_TR_NOOP("Rotate Right"), "right90", ActionCode::RotateRight, nullptr}});
    QAction *layer = arrangeSubMenu(tr("Layer"), "layer", ActionCode::LayerMenu,
                                    {{QT_TR_NOOP("Move To Front"), "moveUp", ActionCode::MoveUp, nullptr},
                                     {QT_TR_NOOP("Move To Next"), "moveDown", ActionCode::MoveDown, nullptr},
                                     {QT_TR_NOOP("Move To Top"), "moveTop", ActionCode::MoveToTop, nullptr},
                                     {QT_TR_NOOP("Move To Bottom"), "moveBottom", ActionCode::MoveToBottom, nullptr}});

    subMenu(m_extensionMenu, tr("Database"),
            {{QT_TR_NOOP("Setting Database"), "setDataBase", ActionCode::Database, nullptr},
             {QT_TR_NOOP("Refresh"), "updateRecord", ActionCode::RefreshData, nullptr},
             {QT_TR_NOOP("Previous"), "frontRecord", ActionCode::PreviousRecord, nullptr},
             {QT_TR_NOOP("Next"), "nextRecord", ActionCode::NextRecord, nullptr},
             {QT_TR_NOOP("First"), "firstRecord", ActionCode::FirstRecord, nullptr},
             {QT_TR_NOOP("Last"), "lastRecord", ActionCode::LastRecord, nullptr}});
    subMenu(m_extensionMenu, tr("View"),
            {{QT_TR_NOOP("Zoom In"), "zoomIn", ActionCode::ZoomIn, nullptr},
             {QT_TR_NOOP("Zoom Out"), "zoomOut", ActionCode::ZoomOut, nullptr},
             {QT_TR_NOOP("Fit"), "fitwindow", ActionCode::ZoomFit, nullptr},
             {QT_TR_NOOP("Label Rotate"), "rotationLabelSize", ActionCode::LabelRotate, nullptr}});
    CCustomMenu *help = subMenu(m_extensionMenu, tr("Help"),
                                {{QT_TR_NOOP("Help Topics"), "hlepTheme", ActionCode::HelpTopics, nullptr},
                                 {QT_TR_NOOP("Use Feedback"), "feedBack", ActionCode::HelpFeedback, nullptr},
                                 {QT_TR_NOOP("Version Update"), "updateVersion", ActionCode::VersionUpdate, nullptr},
                                 {QT_TR_NOOP("About TESSMOR Label"), "aboutLorvex", ActionCode::About, nullptr}});

    // Each sub-menu's group needs this connection, since an entry reports through the group it is
    // in; a sub-menu made without the helper above would stay silent.
    for (QActionGroup *group : qAsConst(groups))
        connect(group, &QActionGroup::triggered, this, &ListViewToolButton::fileExtensionMenuTriggered);

    // Maps each switching code to the entries it governs. The strings must match the object names
    // given above letter for letter, odd spellings such as blod and unDo included: an unknown name
    // yields a null action, and setMenuActionEnabled uses the actions without a check.
    const struct {
        int code;
        std::initializer_list<const char *> names;
    } switches[] = {
        {ActionCode::ViewGroup, {"zoomIn", "zoomOut", "fitwindow", "rotationLabelSize"}},
        {ActionCode::EditGroup, {"copy", "cut", "del"}},
        {ActionCode::Undo, {"unDo"}},
        {ActionCode::Redo, {"reDo"}},
        {ActionCode::Paste, {"paste"}},
        {ActionCode::InsertGroup, {"mtext", "barCode", "qrcode", "picture", "line", "rect"}},
        {ActionCode::Reverse, {"blackWhite", "blod", "italics", "underline", "delline"}},
        {ActionCode::ArrangeGroup, {"lock"}},
        {ActionCode::RecordGroup, {"updateRecord", "frontRecord", "nextRecord", "firstRecord", "lastRecord"}},
        {ActionCode::Database, {"setDataBase"}},
    };
    for (const auto &entry : switches) {
        for (const char *name : entry.names)
            m_menuSwitches.insert(entry.code, byName.value(QLatin1String(name)));
    }
    m_menuSwitches.insert(ActionCode::NewOpenGroup, help->menuAction());
    for (QAction *menu : {align, rotate, layer})
        m_menuSwitches.insert(ActionCode::ArrangeGroup, menu);
    // Rotate is reachable under two codes, its own and ArrangeGroup, and the last call wins.
    // Disabling ArrangeGroup and then enabling RotateMenu leaves Rotate usable while Align and
    // Layer stay grey.
    m_menuSwitches.insert(ActionCode::RotateMenu, rotate);
    m_groupEntry = byName.value(QStringLiteral("group"));
}

// Replaces the whole list, and the menu shows the entries in the order given. Both loops run over
// the list returned by actions(), which is a copy, so removing while iterating is fine. Group and
// menu must be kept in step: an entry in the menu alone would appear but not emit the recent-open
// signal. An empty list leaves the sub-menu empty.
void ListViewToolButton::setRecentFiles(const QList<QAction *> &entries)
{
    // The entries belong to the main window: they are taken out, never deleted.
    for (QAction *entry : m_recentGroup->actions())
        m_recentGroup->removeAction(entry);
    for (QAction *entry : m_recentMenu->actions())
        m_recentMenu->removeAction(entry);
    for (QAction *entry : entries) {
        m_recentGroup->addAction(entry);
        m_recentMenu->addAction(entry);
    }
}

void ListViewToolButton::setRecentMenuWidth(int width)
{
    m_recentMenu->setFixedWidth(width);
}

// Applies to every entry filed under the code; a code that is not in the table changes nothing.
// Meant for the title flavour, since the table is filled by buildFileMenu.
void ListViewToolButton::setFileActionEnabled(int code, bool enabled)
{
    for (QAction *entry : m_fileSwitches.values(code))
        entry->setEnabled(enabled);
}

void ListViewToolButton::setMenuActionEnabled(int code, bool enabled)
{
    for (QAction *entry : m_menuSwitches.values(code))
        entry->setEnabled(enabled);
    if (code == ActionCode::ArrangeGroup)
        m_groupEntry->setEnabled(false);
}

// The action holds the state, so this reflects the last setFileActionEnabled call for Save. It
// needs the title flavour: a palette button does not build the file menu that provides the entry.
bool ListViewToolButton::isSaveEnabled() const
{
    return m_saveEntry->isEnabled();
}

QMenu *ListViewToolButton::fileMenu() const
{
    return m_fileMenu;
}

QMenu *ListViewToolButton::extensionMenu() const
{
    return m_extensionMenu;
}

QMenu *ListViewToolButton::recentMenu() const
{
    return m_recentMenu;
}

void ListViewToolButton::fileMenuTriggered(QAction *entry)
{
    // Turns the action into its plain code, so listeners need not know the menu entries. The file
    // menu and its sub-menus end here, apart from the recent files.
    emit onTitleLeftTriggeredSignal(codeOf(entry));
}

void ListViewToolButton::fileExtensionMenuTriggered(QAction *entry)
{
    emit onTitleRightTriggeredSignal(codeOf(entry));
}

void ListViewToolButton::openMenu(QMenu *menu)
{
    // Both menus drop down from the bottom edge of the main part, whichever
    // part was clicked.
    const QPoint corner = m_form->leftBtn->mapToGlobal(QPoint(0, 0));
    // Measured from the main part, one pixel in from its left edge. With its corner at screen
    // position 100, 50 and a height of 40 the menu opens at 101, 90. The call returns once the
    // menu is closed; by then the chosen entry has already been reported through its group.
    menu->exec(corner + QPoint(1, m_form->leftBtn->height()));
}

void ListViewToolButton::leftBtnClicked()
{
    openMenu(m_fileMenu);
}

void ListViewToolButton::rightBtnClicked()
{
    openMenu(m_extensionMenu);
}
