/*
 * Gives a pop-up menu its own look through a proxy style that paints the entries and the shadow
 * frame. setUp, run by both constructors, creates one CCustomStyle per menu and installs it.
 * Entries reach the style through drawControl, which passes them to drawMenuItem, and the frame
 * through drawPrimitive, which knows the menu by its object name. Other elements go on to
 * QProxyStyle. The menu owns its style and must detach it before deleting it.
 */
#include "shell/ccustommenu.h"

#include "items/constants.h"
#include "items/unitconversion.h"

#include <QComboBox>
#include <qdrawutil.h>
#include <QFontInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

namespace {
// The shadow picture is cut into nine pieces at these offsets: corners keep
// their size, edges and centre stretch.
constexpr int kShadowCut = 10;
// Width and height of the piece that stretches; what lies beyond it belongs to the right and
// bottom margins.
constexpr int kShadowMiddle = 9;

constexpr int kMinimumMenuWidth = 180;
constexpr int kMaximumMenuWidth = 310;

// Each half is rounded down before adding, so two channels of 255 give 127 + 127 = 254. Alpha is
// not carried over; the result is opaque.
QColor halfWay(const QColor &a, const QColor &b)
{
    return QColor(a.red() * 50 / 100 + b.red() * 50 / 100,
                  a.green() * 50 / 100 + b.green() * 50 / 100,
                  a.blue() * 50 / 100 + b.blue() * 50 / 100);
}
}

// ---- CCustomStyle --------------------------------------------------------

CCustomStyle::CCustomStyle(QStyle *base)
    : QProxyStyle(base)
    , m_shadow(QStringLiteral("box-shadow.png"))
{
}

// drawMenuItem reads the icon size back through proxy(), so changing it here also resizes the
// icons painted there.
int CCustomStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    switch (metric) {
    case PM_SmallIconSize:
        return 20;
    case PM_MenuPanelWidth:
        // Room for the shadow drawn round the menu.
        return 6;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

void CCustomStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    // Without a loaded picture, or for a menu with another name, the base style draws its usual
    // frame.
    if (element == PE_FrameMenu && !m_shadow.isNull() && widget
        && widget->objectName() == QLatin1String("CustomMenu")) {
        // The right margin is what remains after the left corner and the middle: a picture 40
        // pixels wide would give 40 - 10 - 9 = 21.
        const int rightCut = m_shadow.width() - kShadowCut - kShadowMiddle;
        const int bottomCut = m_shadow.height() - kShadowCut - kShadowMiddle;
        const QMargins margins(kShadowCut, kShadowCut, rightCut, bottomCut);
        painter->save();
        qDrawBorderPixmap(painter, option->rect, margins, m_shadow);
        painter->restore();
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void CCustomStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    if (element != CE_MenuItem) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The cast gives null for an option of another type, and then nothing is painted.
    if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
        painter->save();
        drawMenuItem(item, painter, widget);
        painter->restore();
    }
}

// Paints in layers: background, highlight, check mark or icon, shortcut, text, submenu arrow. Most
// positions are worked out for left to right and mirrored by visualRect, so new parts should go
// through it as well.
void CCustomStyle::drawMenuItem(const QStyleOptionMenuItem *item, QPainter *painter, const QWidget *widget) const
{
    const QRect rect = item->rect;
    const int x = rect.x();
    const int y = rect.y();
    const int w = rect.width();
    const int h = rect.height();
    const Qt::LayoutDirection direction = item->direction;
    const bool rightToLeft = direction == Qt::RightToLeft;
    const bool enabled = item->state & State_Enabled;
    const bool selected = item->state & State_Selected;
    const bool checkable = item->checkType != QStyleOptionMenuItem::NotCheckable;
    const bool checked = item->checked;

    painter->fillRect(rect, MenuColors::background);

    if (item->menuItemType == QStyleOptionMenuItem::Separator) {
        // Stays 0 without a caption; otherwise it includes a gap of 5, so a caption 40 wide makes
        // the line start at x + 50. In right-to-left menus the line is shortened at its right end
        // instead.
        int textWidth = 0;
        if (!item->text.isEmpty()) {
            painter->setFont(item->font);
            proxy()->drawItemText(painter, rect.adjusted(5, 0, -5, 0), Qt::AlignLeft | Qt::AlignVCenter,
                                  item->palette, enabled, item->text, QPalette::Text);
            textWidth = QFontMetrics(item->font).horizontalAdvance(item->text) + 5;
        }
        const int middle = rect.center().y();
        painter->setPen(MenuColors::separator);
        painter->drawLine(x + 5 + (rightToLeft ? 0 : textWidth), middle,
                          rect.right() - 5 - (rightToLeft ? textWidth : 0), middle);
        return;
    }

    if (selected && enabled)
        painter->fillRect(rect, MenuColors::selection);

    // The column left of the text holds the check mark or the icon.
    const auto *combo = qobject_cast<const QComboBox *>(widget);
    // The text starts 12 pixels after this column, so a menu without wide icons has it at x + 32,
    // and a combo box entry without an icon at x + 12.
    int checkColumn = qMax(item->maxIconWidth, 20);
    if (combo) {
        // A combo box's pop-up marks the current entry by selection, not by a check.
        checkColumn = item->icon.isNull() ? 0 : item->maxIconWidth;
    } else if (checkable && item->checkType == QStyleOptionMenuItem::NonExclusive && item->icon.isNull()) {
        QStyleOptionButton box;
        // Takes over only the fields common to all options, such as palette and direction;
        // rectangle and state are then set for the box.
        box.QStyleOption::operator=(*item);
        box.rect = visualRect(direction, rect, QRect(x + 7, y + h / 2 - 6, 14, 14));
        box.state = (item->state & State_Enabled) | (checked ? State_On : State_Off);
        proxy()->drawPrimitive(PE_IndicatorCheckBox, &box, painter, widget);
    }

    const QRect iconRect = visualRect(direction, rect, QRect(x + 4, y, checkColumn, h));
    if (!item->icon.isNull()) {
        // A checked entry with an icon gets a sunken panel behind the icon in place of a check
        // box.
        if (checkable && checked) {
            QBrush fill = item->palette.brush(QPalette::Button);
            if (selected)
                fill = halfWay(MenuColors::selection, MenuColors::background);
            qDrawShadePanel(painter, iconRect, item->palette, true, 1, &fill);
        }
        QIcon::Mode mode = QIcon::Normal;
        if (!enabled)
            mode = QIcon::Disabled;
        else if (selected)
            mode = QIcon::Active;
        const QSize iconSize = combo ? combo->iconSize()
                                     : QSize(proxy()->pixelMetric(PM_SmallIconSize, item, widget),
                                             proxy()->pixelMetric(PM_SmallIconSize, item, widget));
        const QPixmap pixmap = item->icon.pixmap(iconSize, mode, checked ? QIcon::On : QIcon::Off);
        // Pixmap sizes are device pixels. At a ratio of 2 a 40 pixel pixmap covers 20 logical
        // ones, and without the division it would be centred wrongly.
        QRect pixmapRect(QPoint(0, 0), pixmap.size() / pixmap.devicePixelRatio());
        pixmapRect.moveCenter(iconRect.center());
        painter->drawPixmap(pixmapRect.topLeft(), pixmap);
    }

    const QColor textColor = enabled ? MenuColors::text : MenuColors::disabledText;
    painter->setPen(textColor);

    // A QRect built from two points includes both, so with h 30 the text spans y + 8 to y + 21,
    // leaving 8 rows free above and below. tabWidth keeps the shortcut column clear.
    const QRect textRect(QPoint(x + checkColumn + 12, y + 8), QPoint(x + w - item->tabWidth - 15, y + h - 9));
    const QRect visualTextRect = visualRect(direction, rect, textRect);
    int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
    if (!proxy()->styleHint(SH_UnderlineShortcut, item, widget))
        flags |= Qt::TextHideMnemonic;
    // Etched text is drawn twice, first one pixel lower and to the right, then in the normal
    // colour on top.
    const bool etched = !enabled && !selected && proxy()->styleHint(SH_EtchDisabledText, item, widget);

    QString text = item->text;
    painter->setFont(item->font);
    // The shortcut follows a tab in the entry's text: "Save\tCtrl+S" splits into "Save" and
    // "Ctrl+S", and the shortcut begins where the text rectangle ends.
    const int tab = text.indexOf(QLatin1Char('\t'));
    if (tab >= 0) {
        const QRect shortcutRect = visualRect(direction, rect,
                                              QRect(textRect.topRight(), QPoint(rect.right(), textRect.bottom())));
        const QString shortcut = text.mid(tab + 1);
        if (etched) {
            painter->setPen(MenuColors::text);
            painter->drawText(shortcutRect.translated(1, 1), flags, shortcut);
            painter->setPen(textColor);
        }
        painter->drawText(shortcutRect, flags, shortcut);
        text = text.left(tab);
    }

    QFont font = item->font;
    // Resolved to an explicit point size so that making the default item bold
    // keeps it at the size the other items are drawn in.
    font.setPointSizeF(QFontInfo(item->font).pointSizeF());
    if (item->menuItemType == QStyleOptionMenuItem::DefaultItem)
        font.setWeight(QFont::Bold);
    painter->setFont(font);
    if (etched) {
        painter->setPen(item->palette.light().color());
        painter->drawText(visualTextRect.translated(1, 1), flags, text);
        painter->setPen(textColor);
    }
    painter->drawText(visualTextRect, flags, text);

    if (item->menuItemType == QStyleOptionMenuItem::SubMenu) {
        const int dim = (h - 4) / 2;
        // Works on a copy because the option belongs to the caller and is const. With h 30 the
        // arrow is 13 pixels square.
        QStyleOptionMenuItem arrow = *item;
        arrow.rect = visualRect(direction, rect, QRect(x + w - 3 - dim, y + h / 2 - dim / 2, dim, dim));
        arrow.state = enabled ? State_Enabled : State_None;
        // The arrow keeps its grey on the highlight too.
        for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
            arrow.palette.setColor(role, MenuColors::subMenuArrow);
        proxy()->drawPrimitive(rightToLeft ? PE_IndicatorArrowLeft : PE_IndicatorArrowRight, &arrow, painter, widget);
    }
}

// ---- CCustomMenu ---------------------------------------------------------

CCustomMenu::CCustomMenu(QWidget *parent)
    : QMenu(parent)
{
    setUp();
}

CCustomMenu::CCustomMenu(const QString &title, QWidget *parent)
    : QMenu(title, parent)
{
    setUp();
}

CCustomMenu::~CCustomMenu()
{
    // Hand the menu back to the application style before its own style goes,
    // so nothing in the base destructors reaches a deleted style.
    setStyle(nullptr);
    delete m_style;
}

void CCustomMenu::setUp()
{
    // X11 and Wayland pop-ups carry no class-wide system shadow, so unlike on
    // Windows there is nothing to strip when the native window appears: the
    // shadow picture drawn by CCustomStyle is the only one.
    setWindowFlags(windowFlags() | Qt::Popup | Qt::FramelessWindowHint);
    // Lets whatever is behind the menu show through where nothing opaque is painted.
    setAttribute(Qt::WA_TranslucentBackground);
    // CCustomStyle recognises the menu frame by this name.
    setObjectName(QStringLiteral("CustomMenu"));
    setStyleSheet(QStringLiteral("QMenu{border:1px solid #cccccc;padding-right:10px;}"));
    // A null base makes QProxyStyle fall back on the application's style. setStyle does not take
    // ownership, which is why the destructor deletes the style.
    m_style = new CCustomStyle(nullptr);
    setStyle(m_style);
    setContentsMargins(0, 0, 0, 0);
    // Only a starting width; setMenuWidth replaces it and applies its own limits.
    setFixedWidth(141);

    QFont menuFont;
    menuFont.setPointSize(9);
    // A QFont holds either a point or a pixel size, and the later call wins. The 9 points are read
    // here before the pixel size replaces them.
    menuFont.setPixelSize(int(UnitConversion::ptToPx(menuFont.pointSize())));
    setFont(menuFont);
    setCursor(Qt::ArrowCursor);
}

QAction *CCustomMenu::addSubMenu(QMenu *menu)
{
    // The returned action is the submenu's own menuAction, which can be used to enable or hide the
    // entry.
    return addMenu(menu);
}

void CCustomMenu::setMenuWidth(int width)
{
    // Values outside the range are moved to its nearer end: 100 becomes 180, 250 stays, 400
    // becomes 310.
    setFixedWidth(qBound(kMinimumMenuWidth, width, kMaximumMenuWidth));
}

void CCustomMenu::mouseReleaseEvent(QMouseEvent *event)
{
    // A right click must never trigger an entry.
    if (event->button() == Qt::RightButton)
        return;
    QMenu::mouseReleaseEvent(event);
}
