// The palette's column of buttons, their codes and their switches by code.

#include "shell/leftmenuwidget.h"

#include "items/actioncodes.h"

#include "shell/imagehelper.h"
#include "shell/listviewtoolbutton.h"

#include <QAction>
#include <QFrame>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <initializer_list>

namespace {
struct PaletteButton {
    const char *text;
    // Used as the object name, as the name of the property holding the code, and as the key in
    // kCodeButtons. Renaming a button means changing that table too, or setActionEnabled silently
    // skips it.
    const char *name;
    int code;
    int icon; // index of ImageHelper::leftToolIconPath
    // True for a button with a drop-down menu, whose entries then send codes of their own beside
    // the button's code.
    bool arrow;
};

// Top to bottom; the divider goes between Reverse and Rotate.
const PaletteButton kButtons[] = {
    {QT_TRANSLATE_NOOP("LeftMenuWidget", "Text"), "text", ActionCode::InsertText, 0, false},
    {QT_TRANSLATE_NOOP("LeftMenuWidget", "Rich Text"), "richtext", ActionCode::InsertRichText, 1, false},
    {QT_TRANSLATE_NOOP("LeftMenuWidget", "BarCode"), "barcode", ActionCode::InsertBarcode, 2, true},
    {QT_TRANSLATE_NOOP("LeftMenuWidget", "QRCode"), "qrcode", ActionCode::InsertQrCode, 3, true},
    {QT_TRANSLATE_NOOP("LeftMenuWidget", "Image"), "image", ActionCode::InsertImage, 4, false},
    {QT_TRANSLATE_NOOP("LeftMenuWidget", "Graph"), "rects", ActionCode::InsertRect, 7, true},
    {QT_TRANSLATE_NOOP("LeftMenuWidget", "Icon"), "fonticon", ActionCode::InsertFontIcon, 8, false},
    {QT_TRANSLATE_NOOP("LeftMenuWidget", "Reverse"), "blackWhite", ActionCode::Reverse, 6, false},
    {QT_TRANSLATE_NOOP("LeftMenuWidget", "Rotate"), "rotate", ActionCode::RotateRight, 10, true},
    {QT_TRANSLATE_NOOP("LeftMenuWidget", "Align"), "alignment", ActionCode::AlignLeft, 11, true},
    {QT_TRANSLATE_NOOP("LeftMenuWidget", "Layer"), "lay", ActionCode::MoveUp, 12, true},
};
// Counts the rows before the divider: Text to Reverse are rows 0 to 7, so it goes in ahead of row
// 8. Adding or removing a row above Rotate means changing this number.
const int kButtonsAboveDivider = 8;

// This has to remain a plain aggregate. Only then do the arrays behind the names live as long as
// the table; with a constructor taking the list, they would be gone once it returned.
struct CodeButtons {
    int code;
    std::initializer_list<const char *> names;
};

// The palette buttons each code switches, in switching order.
const CodeButtons kCodeButtons[] = {
    {ActionCode::InsertGroup, {"text", "richtext", "barcode", "qrcode", "image", "rects", "fonticon", "blackWhite"}},
    {ActionCode::Reverse, {"blackWhite"}},
    {ActionCode::ArrangeGroup, {"rotate", "lay", "alignment"}},
    {ActionCode::AlignMenu, {"alignment"}},
    {ActionCode::RotateMenu, {"rotate"}},
    {ActionCode::LayerMenu, {"lay"}},
};

const QString kPaletteBackground = QStringLiteral("#f7f7f7");

// The code an entry carries: the int property named after its object name.
int codeOf(const QObject *object)
{
    // A null object, or one without a property of that name, gives 0. The temporary byte array
    // lasts until the full expression ends, so the pointer from constData() is valid during the
    // property call.
    return object ? object->property(object->objectName().toLatin1().constData()).toInt() : 0;
}
}

LeftMenuWidget::LeftMenuWidget(QWidget *parent)
    : QWidget(parent)
    , m_form(new Form)
{
    // A QWidget subclass does not paint a style sheet background by itself; this attribute makes
    // it do so.
    setAttribute(Qt::WA_StyledBackground);
    // Has to run before createButtons, which adds the buttons to the item layout made here.
    setupForm();
    createButtons();
}

LeftMenuWidget::~LeftMenuWidget()
{
    delete m_form;
}

// Nests three layouts: the outer one fills this widget with the column, and the column's layout
// holds the item layout above an expanding spacer. The spacer takes up spare height, which keeps
// the buttons together at the top.
void LeftMenuWidget::setupForm()
{
    resize(153, 914);
    setWindowTitle(QStringLiteral("Form"));
    auto *outer = new QVBoxLayout(this);
    m_form->verticalLayout_2 = outer;
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    auto *column = new QWidget(this);
    m_form->leftWidget = column;
    column->setObjectName(QStringLiteral("leftWidget"));
    auto *columnLayout = new QVBoxLayout(column);
    m_form->verticalLayout = columnLayout;
    columnLayout->setObjectName(QStringLiteral("verticalLayout"));
    columnLayout->setSpacing(0);
    columnLayout->setContentsMargins(1, 0, 0, 0);

    auto *items = new QVBoxLayout();
    m_form->itemLayout = items;
    items->setObjectName(QStringLiteral("itemLayout"));
    items->setSpacing(0);
    items->setContentsMargins(0, 0, 0, 0);
    columnLayout->addLayout(items);
    m_form->verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    columnLayout->addItem(m_form->verticalSpacer);
    outer->addWidget(column);
}

// Makes one button per table row, lays them out, then collects them in m_buttons for the methods
// that work by name or on the whole column. The texts are translated once, here, so the translator
// has to be installed before the palette is built.
void LeftMenuWidget::createButtons()
{
    m_divider = new QFrame(this);
    m_divider->setObjectName(QStringLiteral("line"));
    m_divider->setFrameShape(QFrame::HLine);
    m_divider->setFrameShadow(QFrame::Sunken);
    m_divider->setStyleSheet(
        QStringLiteral("margin-left:10px; margin-right:10px; border-style:none;border-bottom:1px solid #e5e5e5;"));

    ImageHelper *images = ImageHelper::instance();
    QList<ListViewToolButton *> created;
    for (const PaletteButton &entry : kButtons) {
        auto *button = new ListViewToolButton(tr(entry.text), images->leftToolIconPath(entry.icon), this);
        button->setObjectName(QLatin1String(entry.name));
        button->setProperty(entry.name, entry.code);
        if (!entry.arrow)
            button->setArrowVisible(false);
        // Signal to signal: the button's own code leaves the palette without passing through a
        // slot.
        connect(button, &ListViewToolButton::onLeftMenuTriggeredSignals, this,
                &LeftMenuWidget::onLeftMenuTriggeredsSignals);
        if (entry.arrow) {
            button->dropDownMenu();
            // A drop-down reports the chosen QAction rather than a code, so it needs the slot that
            // reads the code from the action.
            connect(button, &ListViewToolButton::onLeftMenuRightTriggeredSignals, this,
                    &LeftMenuWidget::onLeftMenuRightTriggeredSlots);
        }
        created << button;
    }

    for (int i = 0; i < created.size(); ++i) {
        if (i == kButtonsAboveDivider)
            m_form->itemLayout->addWidget(m_divider);
        m_form->itemLayout->addWidget(created.at(i));
    }
    m_form->itemLayout->setContentsMargins(0, 0, 0, 0);

    // Adding the buttons to the layout moved them from this widget to the column inside it. The
    // search still finds them because findChildren looks through all levels by default.
    m_buttons = findChildren<ListViewToolButton *>();
    for (ListViewToolButton *button : qAsConst(m_buttons))
        connect(button, &ListViewToolButton::getMouseisLeaveSignal, this, &LeftMenuWidget::setListViewToolBtn);
}

ListViewToolButton *LeftMenuWidget::button(const QString &objectName) const
{
    for (ListViewToolButton *button : m_buttons) {
        if (button->objectName() == objectName)
            return button;
    }
    return nullptr;
}

// Runs when any one button reports that the mouse has left, and recolours them all, so no
// highlight stays behind on a neighbour.
void LeftMenuWidget::setListViewToolBtn()
{
    for (ListViewToolButton *button : qAsConst(m_buttons))
        button->setButtonColor(kPaletteBackground);
}

void LeftMenuWidget::onLeftMenuRightTriggeredSlots(QAction *entry)
{
    emit onLeftMenuTriggeredsSignals(codeOf(entry));
}

// Switches the buttons listed for a code, and does nothing for a code without a row. "blackWhite"
// is listed under both InsertGroup and Reverse, so the later call decides: disabling the group and
// then enabling Reverse leaves that button enabled.
void LeftMenuWidget::setActionEnabled(int code, bool enabled)
{
    for (const CodeButtons &entry : kCodeButtons) {
        if (entry.code != code)
            continue;
        for (const char *name : entry.names) {
            ListViewToolButton *target = button(QLatin1String(name));
            if (!target)
                continue;
            target->setEnabled(enabled);
            // A disabled button shows grey text, so its state reads at a glance.
            target->setSideStyle(enabled);
        }
        return;
    }
}
