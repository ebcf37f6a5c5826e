// The tool bar's widget tree, its button table and the switches by code.

#include "shell/toolbar.h"

#include "items/actioncodes.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QScrollArea>
#include <QSpacerItem>
#include <QToolButton>

#include <initializer_list>

namespace {
// Both folders are resource paths that the file names in kButtons are appended to, so they need
// their closing slash.
const QString kNormalFolder = QStringLiteral(":/pcicon/toolbaricon/nromal/");
const QString kGreyFolder = QStringLiteral(":/pcicon/toolbaricon/gray/");

// Decides a button's icon size, the place of its text and how many grid rows it takes.
enum Kind {
    Large, // spans both rows, text under a 36-pixel icon
    Edit,  // one row, text beside a 25-pixel icon
    Small  // one row, text beside an icon of the default size
};

// Where the grey picture of a button comes from.
enum Disabled {
    Generated, // none: the toolkit greys the normal picture itself
    Grey,      // the picture of its own under gray/
    SameAsNormal
};

// One row of the button table. setupForm() turns each entry into a tool button, so a new button
// needs an entry here, and one in kCodeButtons if it is to be switched by code.
struct Button {
    int column;
    // Read for Edit and Small only; a Large button starts in row 0 and spans both rows.
    int row;
    // Becomes the object name, which is what a click reports and what setActionEnabled() searches
    // for. It must be unique and match the spelling in kCodeButtons.
    const char *name;
    const char *text;
    // Null for a button without a shortcut. The key text is translated like the caption, so a
    // language can have keys of its own.
    const char *shortcut;
    Kind kind;
    const char *normal;
    // Read only when disabled is Grey, so it may be null for the other two and must be set for
    // that one.
    const char *grey;
    Disabled disabled;
};

// Left to right; columns without an entry take no width.
const Button kButtons[] = {
    {4, 0, "newFileBtn", QT_TRANSLATE_NOOP("ToolBar", "New"), QT_TRANSLATE_NOOP("ToolBar", "Ctrl+N"), Large,
     "new.png", nullptr, Generated},
    {5, 0, "openFileBtn", QT_TRANSLATE_NOOP("ToolBar", "Open"), QT_TRANSLATE_NOOP("ToolBar", "Ctrl+O"), Large,
     "open.png", nullptr, Generated},
    {6, 0, "saveBtn", QT_TRANSLATE_NOOP("ToolBar", "Save"), QT_TRANSLATE_NOOP("ToolBar", "Ctrl+S"), Large,
     "save.png", "save-gray.png", Grey},
    {7, 0, "printBtn", QT_TRANSLATE_NOOP("ToolBar", "Print"), QT_TRANSLATE_NOOP("ToolBar", "Ctrl+P"), Large,
     "Printing.png", "Printing-gary.png", Grey},
    {10, 0, "cutBtn", QT_TRANSLATE_NOOP("ToolBar", "Cut"), QT_TRANSLATE_NOOP("ToolBar", "Ctrl+X"), Edit,
     "shear.png", "shear-gray.png", Grey},
    {10, 1, "copyBtn", QT_TRANSLATE_NOOP("ToolBar", "Copy"), QT_TRANSLATE_NOOP("ToolBar", "Ctrl+C"), Edit,
     "copy.png", "copy-gray.png", Grey},
    {13, 0, "delBtn", QT_TRANSLATE_NOOP("ToolBar", "Delete"), QT_TRANSLATE_NOOP("ToolBar", "Del"), Edit,
     "delete.png", "delete-gray.png", Grey},
    {13, 1, "pasteBtn", QT_TRANSLATE_NOOP("ToolBar", "Paste"), QT_TRANSLATE_NOOP("ToolBar", "Ctrl+V"), Edit,
     "paste.png", "paste-gray.png", Grey},
    {15, 0, "undoBtn", QT_TRANSLATE_NOOP("ToolBar", "Undo"), QT_TRANSLATE_NOOP("ToolBar", "Ctrl+Z"), Large,
     "revoke_default.png", "revoke_disable.png", Grey},
    {20, 0, "redoBtn", QT_TRANSLATE_NOOP("ToolBar", "Redo"), QT_TRANSLATE_NOOP("ToolBar", "Ctrl+Y"), Large,
     "redo_default.png", "redo_disable.png", Grey},
    {22, 0, "labelSizeBtn", QT_TRANSLATE_NOOP("ToolBar", "Label Setup"), nullptr, Large, "Labelsetting.png",
     "Labelsetting-gray.png", Grey},
    {23, 0, "labelRotateBtn", QT_TRANSLATE_NOOP("ToolBar", "Label Rotate"), nullptr, Large, "paperrotation.png",
     "paperrotation-gray.png", Grey},
    {24, 0, "zoomInBtn", QT_TRANSLATE_NOOP("ToolBar", "Zoom In"), QT_TRANSLATE_NOOP("ToolBar", "Ctrl++"), Large,
     "enlarge.png", "enlarge-gray.png", Grey},
    {25, 0, "zoomOutBtn", QT_TRANSLATE_NOOP("ToolBar", "Zoom Out"), QT_TRANSLATE_NOOP("ToolBar", "Ctrl+-"), Large,
     "narrow.png", "narrow-gray.png", Grey},
    {26, 0, "fitWindowBtn", QT_TRANSLATE_NOOP("ToolBar", "Fit"), QT_TRANSLATE_NOOP("ToolBar", "Ctrl+Alt+0"), Large,
     "Adaptivewindow.png", "Adaptivewindow-gray.png", Grey},
    {28, 0, "frontBtn", QT_TRANSLATE_NOOP("ToolBar", "Previous"), nullptr, Small, "Upperbardata.png",
     "Upperbardata-gray.png", Grey},
    {28, 1, "nextBtn", QT_TRANSLATE_NOOP("ToolBar", "Next"), nullptr, Small, "Nextbardata.png",
     "Nextbardata-gary.png", Grey},
    {29, 0, "firstBtn", QT_TRANSLATE_NOOP("ToolBar", "First"), nullptr, Small, "Mostforwarddata.png",
     "Mostforwarddata-gray.png", Grey},
    {29, 1, "lastBtn", QT_TRANSLATE_NOOP("ToolBar", "Last"), nullptr, Small, "Finaldata.png", nullptr,
     SameAsNormal},
    {30, 0, "updateBtn", QT_TRANSLATE_NOOP("ToolBar", "Refresh"), nullptr, Small, "Refresh.png",
     "Refresh-gray.png", Grey},
    {30, 1, "dataBaseBtn", QT_TRANSLATE_NOOP("ToolBar", "Database"), nullptr, Small, "Databasemanagement.png",
     nullptr, SameAsNormal},
};

// Ties an action code to the object names of its buttons. A name that matches no button is passed
// over without a message.
struct CodeButtons {
    int code;
    // An initializer_list only refers to its array. Here the array lives as long as the table,
    // because the braces initialize a namespace-scope object directly; an entry assembled from a
    // local list would be left dangling.
    std::initializer_list<const char *> names;
};

// The buttons each code switches, in switching order.
const CodeButtons kCodeButtons[] = {
    {ActionCode::ViewGroup, {"labelRotateBtn", "zoomInBtn", "zoomOutBtn", "fitWindowBtn"}},
    {ActionCode::NewOpenGroup, {"newFileBtn", "openFileBtn"}},
    {ActionCode::Save, {"saveBtn"}},
    {ActionCode::Print, {"printBtn"}},
    {ActionCode::LabelSetup, {"labelSizeBtn"}},
    {ActionCode::EditGroup, {"cutBtn", "copyBtn", "delBtn"}},
    {ActionCode::Undo, {"undoBtn"}},
    {ActionCode::Redo, {"redoBtn"}},
    {ActionCode::Paste, {"pasteBtn"}},
    {ActionCode::RecordGroup, {"updateBtn", "frontBtn", "nextBtn", "firstBtn", "lastBtn"}},
    {ActionCode::Database, {"dataBaseBtn"}},
};

// Builds the icon with its normal picture and, where the entry asks for it, a second one for the
// disabled state, so setEnabled() alone switches the look.
QIcon buttonIcon(const Button &button)
{
    const QString normal = kNormalFolder + QLatin1String(button.normal);
    QIcon icon(normal);
    switch (button.disabled) {
    case Generated:
        break;
    case Grey:
        // The empty size lets the icon take the size from the picture file.
        icon.addFile(kGreyFolder + QLatin1String(button.grey), QSize(), QIcon::Disabled);
        break;
    case SameAsNormal:
        // These two look the same whether usable or not.
        icon.addFile(normal, QSize(), QIcon::Disabled);
        break;
    }
    return icon;
}

// Makes a vertical line for the button grid. The invisible variant draws nothing but still stands
// in its grid column as a gap between groups.
QFrame *separator(QWidget *parent, const char *name, bool visible)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::VLine);
    if (visible) {
        line->setFrameShadow(QFrame::Sunken);
        line->setStyleSheet(QStringLiteral("border-style:none;\nborder-left:1px solid #e5e5e5;"));
        line->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    } else {
        line->setFrameShadow(QFrame::Plain);
        line->setLineWidth(0);
        line->setStyleSheet(QStringLiteral("border-style:none;"));
    }
    return line;
}
}

ToolBar::ToolBar(QWidget *parent)
    : QWidget(parent)
    , m_form(new Form)
{
    // A QWidget subclass does not paint a style sheet background unless this attribute is set.
    setAttribute(Qt::WA_StyledBackground);
    // Has to come before the loop below, which finds the buttons by searching the finished widget
    // tree.
    setupForm();

    m_group = new QButtonGroup(this);
    // Buttons are not checkable, so the group's exclusivity has no effect;
    // it only gathers their clicks.
    for (QToolButton *button : findChildren<QToolButton *>())
        m_group->addButton(button);
    // buttonClicked is overloaded in QButtonGroup, so the variant that passes the button has to be
    // named.
    connect(m_group, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), this,
            &ToolBar::onToolbarClicked);
}

ToolBar::~ToolBar()
{
    // The widgets themselves belong to the widget tree and are deleted with it by the base class.
    delete m_form;
}

// Builds the tree from the outside in: scroll area, contents, group box, then the bar whose grid
// holds the buttons. Each part is also stored in m_form.
void ToolBar::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ToolBar"));
    resize(1170, 71);
    setWindowTitle(QStringLiteral("Form"));

    auto *outer = new QHBoxLayout(this);
    m_form->horizontalLayout_2 = outer;
    outer->setObjectName(QStringLiteral("horizontalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    auto *scroll = new QScrollArea(this);
    m_form->toolBarScrollArea = scroll;
    scroll->setObjectName(QStringLiteral("toolBarScrollArea"));
    // With both scroll bars off and the contents resizable, the contents follow the viewport's
    // size; in a window too narrow for the buttons, the right-hand ones are cut off.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);

    auto *contents = new QWidget();
    m_form->scrollAreaWidgetContents = contents;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    contents->setGeometry(QRect(0, 0, 1168, 69));
    auto *contentsGrid = new QGridLayout(contents);
    m_form->gridLayout_3 = contentsGrid;
    contentsGrid->setObjectName(QStringLiteral("gridLayout_3"));
    contentsGrid->setSpacing(0);
    contentsGrid->setContentsMargins(0, 0, 0, 0);

    auto *group = new QGroupBox(contents);
    m_form->backGroupBox = group;
    group->setObjectName(QStringLiteral("backGroupBox"));
    group->setTitle(QString());
    auto *groupRow = new QHBoxLayout(group);
    m_form->horizontalLayout_4 = groupRow;
    groupRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    groupRow->setSpacing(0);
    groupRow->setContentsMargins(0, 0, 0, 0);

    auto *bar = new QWidget(group);
    m_form->toolbarWidget = bar;
    bar->setObjectName(QStringLiteral("toolbarWidget"));
    auto *grid = new QGridLayout(bar);
    m_form->gridLayout_2 = grid;
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);

    for (const Button &entry : kButtons) {
        auto *button = new QToolButton(bar);
        button->setObjectName(QLatin1String(entry.name));
        // tr() looks up the "ToolBar" context, the same one the table's texts are marked with; a
        // different context there would leave the text untranslated.
        button->setText(tr(entry.text));
        if (entry.shortcut)
            button->setShortcut(QKeySequence(tr(entry.shortcut)));
        button->setAutoRaise(true);
        button->setIcon(buttonIcon(entry));
        // The names are compared by content, since equal literals need not share an address. These
        // two buttons may grow in height, while the others keep the height of their size hint.
        const bool bothWays = qstrcmp(entry.name, "frontBtn") == 0 || qstrcmp(entry.name, "firstBtn") == 0;
        button->setSizePolicy(QSizePolicy::Preferred, bothWays ? QSizePolicy::Preferred : QSizePolicy::Fixed);
        switch (entry.kind) {
        case Large:
            button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            button->setIconSize(QSize(36, 36));
            // The last two arguments are the row and column span, so the button fills both rows of
            // its column.
            grid->addWidget(button, 0, entry.column, 2, 1);
            break;
        case Edit:
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            button->setIconSize(QSize(25, 25));
            grid->addWidget(button, entry.row, entry.column);
            break;
        case Small:
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            grid->addWidget(button, entry.row, entry.column);
            break;
        }
    }

    // The separators stand in columns 14, 21 and 27, which kButtons leaves free: the first falls
    // between Delete and Paste in 13 and Undo in 15. A button moved into one of these columns
    // would overlap the line.
    m_form->line_2 = separator(bar, "line_2", true);
    grid->addWidget(m_form->line_2, 0, 14, 2, 1);
    m_form->line = separator(bar, "line", true);
    grid->addWidget(m_form->line, 0, 21, 2, 1);
    m_form->line_3 = separator(bar, "line_3", false);
    grid->addWidget(m_form->line_3, 0, 27, 2, 1);
    // Column 31 lies to the right of the last buttons in column 30 and takes the spare width,
    // which keeps the buttons together on the left.
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 31, 2, 1);

    groupRow->addWidget(bar);
    contentsGrid->addWidget(group, 0, 0);
    // The contents were created without a parent, and the scroll area takes ownership of them
    // here. Their layout must already be set at this point, or they would not show.
    scroll->setWidget(contents);
    outer->addWidget(scroll);
}

// Reports a click by object name, so Save arrives as "saveBtn". Receivers depend on these strings,
// and renaming an entry in kButtons changes what they get.
void ToolBar::onToolbarClicked(QAbstractButton *button)
{
    emit onToolButtonTriggeredSignal(button->objectName());
}

// Switches all the buttons of one code together. ActionCode::EditGroup, for instance, covers Cut,
// Copy and Delete, while Paste has a code of its own. A code without an entry changes nothing. A
// disabled button's shortcut stops working as well.
void ToolBar::setActionEnabled(int code, bool enabled)
{
    for (const CodeButtons &entry : kCodeButtons) {
        if (entry.code != code)
            continue;
        for (const char *name : entry.names) {
            // The search goes through all levels, which it needs to, as the buttons sit several
            // widgets below the tool bar.
            if (auto *button = findChild<QAbstractButton *>(QLatin1String(name)))
                button->setEnabled(enabled);
        }
        // Each code has a single entry, so the search ends with the first match; a second entry
        // for the same code would never be reached.
        return;
    }
}
