/*
 * Answers each request by finding a row in a constant table, then returning its path or copying
 * its fields onto the caller's menu, action or button. Table lookups go through entryAt, so an
 * unlisted index gives a null row, which the public methods turn into an empty path, an arrow
 * cursor or no change. A row's position is its public index, so inserting or reordering rows
 * changes what existing callers get. The tables hold source texts; tr() runs at the call, so a
 * text follows the translator installed then. Coded rows leave their action code on the action for
 * a listener to read back.
 */
#include "shell/imagehelper.h"

#include "items/actioncodes.h"

#include <QAbstractButton>
#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMutex>
#include <QMutexLocker>
#include <QPixmap>
#include <QStringList>
#include <QVariant>
#include <cstddef>
#include <initializer_list>

namespace {

// Looks an index up in a fixed table; the index is taken as unsigned so that
// negative values fall outside every table instead of wrapping into it.
template <typename T, std::size_t N>
const T *entryAt(const T (&table)[N], int index)
{
    // An index of -1 becomes 4294967295 here, so the one comparison below covers both ends of the
    // range.
    const auto i = static_cast<unsigned>(index);
    // The pointer leads into a table with static storage, so it stays valid after the call. Null
    // is the only sign of a missing row, and callers must test it before reading a field.
    return i < N ? &table[i] : nullptr;
}

// Adds the conversion to QString on top of entryAt. An index outside the table and a row holding
// "" both come back as an empty string, so a caller cannot tell them apart.
template <std::size_t N>
QString pathAt(const char *const (&table)[N], int index)
{
    const char *const *path = entryAt(table, index);
    return path ? QString::fromLatin1(*path) : QString();
}

// The row number is the icon number that the palette's button table stores; for example its rotate
// button asks for 10 and gets rotate.png. Moving a row here therefore means changing the numbers
// there as well.
const char *const kLeftToolIcons[] = {
    ":/pcicon/lefttoolbtn/left/normal/Text.png",
    ":/pcicon/lefttoolbtn/left/normal/RichText.png",
    ":/pcicon/lefttoolbtn/left/normal/barcode.png",
    ":/pcicon/lefttoolbtn/left/normal/QRcode.png",
    ":/pcicon/toolbaricon/nromal/picture.png",
    ":/pcicon/lefttoolbtn/left/normal/line.png",
    ":/pcicon/lefttoolbtn/left/normal/Blackcounter.png",
    ":/pcicon/lefttoolbtn/left/normal/Graphical.png",
    ":/pcicon/lefttoolbtn/left/normal/FontIcon.png",
    ":/pcicon/lefttoolbtn/left/normal/insert_form.png",
    ":/pcicon/lefttoolbtn/left/normal/rotate.png",
    ":/pcicon/lefttoolbtn/left/normal/Leftalignment.png",
    ":/pcicon/lefttoolbtn/left/normal/layer.png",
    ":/pcicon/toolbaricon/nromal/file_white_arrow.png",
    ":/pcicon/lefttoolbtn/left/normal/left_Smalltriangle.png",
};

// Index 12 has never had a picture; it stays empty so later indexes keep
// their numbers.
const char *const kCursorIcons[] = {
    ":/pcicon/cursor/cursor_text.png",
    ":/pcicon/cursor/cursor_barcode.png",
    ":/pcicon/cursor/cursor_qrcode.png",
    ":/pcicon/cursor/cursor_image.png",
    ":/pcicon/cursor/cursor_line.png",
    ":/pcicon/cursor/cursor_rectangle.png",
    ":/pcicon/cursor/cursor_circular.png",
    ":/pcicon/cursor/cursor_triangle.png",
    ":/pcicon/cursor/cursor_richtext.png",
    ":/pcicon/cursor/cursor_fonticon.png",
    ":/pcicon/cursor/cursorAll.png",
    ":/pcicon/cursor/cursorArrow.png",
    "",
    ":/pcicon/cursor/cursorBDiag.png",
    ":/pcicon/cursor/cursorFDiag.png",
    ":/pcicon/cursor/cursorHor.png",
    ":/pcicon/cursor/cursorVer.png",
    ":/pcicon/cursor/mouse-lock.png",
};

// Indexes 0 and 9 share one picture, yet both rows must stay, since dropping either would shift
// the rows after it. The line styles form a run starting at 17, so lineStyle3.png is found at 17 +
// 3 = 20.
const char *const kPropertyIcons[] = {
    ":/pcicon/proWidget/Erasure.png",
    ":/pcicon/tabbar/tabbar.png",
    ":/pcicon/rigth-key/Locallabel.png",
    ":/pcicon/printericon/printDrive.png",
    ":/pcicon/proWidget/Fixeddata.png",
    ":/pcicon/proWidget/database.png",
    ":/pcicon/proWidget/serialnumber.png",
    ":/pcicon/proWidget/time.png",
    ":/pcicon/proWidget/date.png",
    ":/pcicon/proWidget/Erasure.png",
    ":/pcicon/proWidget/Moveup.png",
    ":/pcicon/proWidget/Movedown.png",
    ":/pcicon/proWidget/downArrowGray.png",
    ":/pcicon/proWidget/downArrowBlack.png",
    ":/pcicon/proWidget/upArrowGray.png",
    ":/pcicon/proWidget/upArrowBlack.png",
    ":/pcicon/lefttoolbtn/left/normal/default.png",
    ":/pcicon/proWidget/lineStyle0.png",
    ":/pcicon/proWidget/lineStyle1.png",
    ":/pcicon/proWidget/lineStyle2.png",
    ":/pcicon/proWidget/lineStyle3.png",
    ":/pcicon/proWidget/lineStyle4.png",
    ":/pcicon/proWidget/lineStyle5.png",
    ":/pcicon/other/leftArrow.png",
    ":/pcicon/other/rightArrow.png",
    ":/pcicon/proWidget/upArrowBlue.png",
    ":/pcicon/proWidget/downArrowBlue.png",
    ":/pcicon/proWidget/attribute_emptystate_morning.png",
    ":/pcicon/proWidget/attribute_emptystate_afternoon.png",
    ":/pcicon/proWidget/attribute_emptystate_night.png",
    ":/pcicon/proWidget/attribute_emptystate_late_at_night.png",
    ":/pcicon/proWidget/attribute_emptystate_lorvex.png",
};

// A row for a whole submenu. It has no action code, because a menu is only opened and its entries
// carry the codes.
struct MenuDecoration
{
    const char *text;
    const char *icon;
    const char *objectName;
};

// The first argument of QT_TRANSLATE_NOOP only marks the text for extraction. It has to equal the
// class name, since ImageHelper's tr() searches that context and would otherwise fall back to the
// source text.
const MenuDecoration kLayerAlignMenus[] = {
    {QT_TRANSLATE_NOOP("ImageHelper", "Align"), ":/pcicon/rigth-key/Leftalignment_25.png", "m_alignmentMenu"},
    {QT_TRANSLATE_NOOP("ImageHelper", "Layer"), ":/pcicon/rigth-key/layer_80.png", "m_levelMenu"},
};

// A row for an action that is recognised by its code when triggered. The code travels on the
// action itself, so a listener needs neither this table nor the row's index.
struct CodedDecoration
{
    const char *text;
    // False for symbology names, which are shown exactly as written in every language. Such a text
    // is also left out of QT_TRANSLATE_NOOP, so the flag and the marking have to change together.
    bool translated;
    const char *icon;
    // Serves twice: as the object name and as the name of the dynamic property that holds the
    // code. It must not match a property QAction already declares, such as "text" or "icon",
    // because setProperty would then write to that one instead.
    const char *objectName;
    int code;
};

// Rows 0 to 5 align, 6 and 7 distribute, and 8 to 11 change the stacking order. Every text here is
// marked for translation, which is why decorateArrangeAction calls tr() without looking at the
// translated flag.
const CodedDecoration kArrangeActions[] = {
    {QT_TRANSLATE_NOOP("ImageHelper", "Top Align"), true, ":/pcicon/rigth-key/Aligntopedge.png", "top", ActionCode::AlignTop},
    {QT_TRANSLATE_NOOP("ImageHelper", "Bottom Align"), true, ":/pcicon/rigth-key/bottomjustify.png", "down", ActionCode::AlignBottom},
    {QT_TRANSLATE_NOOP("ImageHelper", "Left Align"), true, ":/pcicon/rigth-key/Leftalignment_25.png", "left", ActionCode::AlignLeft},
    {QT_TRANSLATE_NOOP("ImageHelper", "Right Align"), true, ":/pcicon/rigth-key/Rightalignment.png", "right", ActionCode::AlignRight},
    {QT_TRANSLATE_NOOP("ImageHelper", "Horizontal Align"), true, ":/pcicon/rigth-key/alignhorizontalcenter.png", "horizon", ActionCode::AlignHorizontalCenter},
    {QT_TRANSLATE_NOOP("ImageHelper", "Vertical Align"), true, ":/pcicon/rigth-key/alignverticalcenter.png", "vertical", ActionCode::AlignVerticalCenter},
    {QT_TRANSLATE_NOOP("ImageHelper", "Horizontal Equal"), true, ":/pcicon/rigth-key/HorizontalCenters.png", "horizonSpace", ActionCode::DistributeHorizontally},
    {QT_TRANSLATE_NOOP("ImageHelper", "Vertical Equal"), true, ":/pcicon/rigth-key/Verticalcenterdistribution.png", "verticalSpace", ActionCode::DistributeVertically},
    {QT_TRANSLATE_NOOP("ImageHelper", "Move To Front"), true, ":/pcicon/rigth-key/BringForward.png", "moveUpAction", ActionCode::MoveUp},
    {QT_TRANSLATE_NOOP("ImageHelper", "Move To Next"), true, ":/pcicon/rigth-key/Sendbackward.png", "moveDownAction", ActionCode::MoveDown},
    {QT_TRANSLATE_NOOP("ImageHelper", "Move To Top"), true, ":/pcicon/rigth-key/Settop.png", "moveTopAction", ActionCode::MoveToTop},
    {QT_TRANSLATE_NOOP("ImageHelper", "Move To Bottom"), true, ":/pcicon/rigth-key/Bottomsetting.png", "moveBottomAction", ActionCode::MoveToBottom},
};

// The symbology entries name a picture that is not delivered: they show text
// only, which keeps the long symbology names readable in the narrow menu.
const CodedDecoration kLeftMenuActions[] = {
    {"CODE_128", false, ":/icon/icon_line.png", "code128", ActionCode::InsertBarcode},
    {"CODE_39", false, ":/icon/icon_line.png", "code39", ActionCode::InsertCode39},
    {"EAN_13", false, ":/icon/icon_line.png", "ean13", ActionCode::InsertEan13},
    {QT_TRANSLATE_NOOP("ImageHelper", "More"), true, ":/icon/icon_line.png", "more", ActionCode::ChooseSymbology},
    {"QR_Code", false, ":/icon/icon_line.png", "qrcode", ActionCode::InsertQrCode},
    {"PDF_417", false, ":/icon/icon_line.png", "pdf417", ActionCode::InsertPdf417},
    {"HANXIN", false, ":/icon/icon_line.png", "hanxin", ActionCode::InsertHanXin},
    {"DATA_MATRIX", false, ":/icon/icon_line.png", "datamatrix", ActionCode::InsertDataMatrix},
    {QT_TRANSLATE_NOOP("ImageHelper", "Rectangle"), true, ":/pcicon/rigth-key/graphical_rectagle.png", "rect", ActionCode::InsertRect},
    {QT_TRANSLATE_NOOP("ImageHelper", "Triangle"), true, ":/pcicon/rigth-key/graphical_triangle.png", "triangle", ActionCode::InsertTriangle},
    {QT_TRANSLATE_NOOP("ImageHelper", "Ellipse"), true, ":/pcicon/rigth-key/graphical_circulr.png", "ellispe", ActionCode::InsertEllipse},
    {QT_TRANSLATE_NOOP("ImageHelper", "Form"), true, ":/pcicon/rigth-key/graphical_circulr.png", "sheet", ActionCode::InsertForm},
    {QT_TRANSLATE_NOOP("ImageHelper", "Line"), true, ":/pcicon/proWidget/lineStyle1.png", "HLine", ActionCode::InsertLine},
    {QT_TRANSLATE_NOOP("ImageHelper", "Rotate Left"), true, ":/pcicon/rigth-key/Leftturn.png", "270", ActionCode::RotateLeft},
    {QT_TRANSLATE_NOOP("ImageHelper", "Rotate 180"), true, ":/pcicon/rigth-key/Rotation180.png", "180", ActionCode::Rotate180},
    {QT_TRANSLATE_NOOP("ImageHelper", "Rotate Right"), true, ":/pcicon/rigth-key/Rightturn.png", "90", ActionCode::RotateRight},
};

// A row for an action without a code or an object name; whoever creates the action has to connect
// it directly.
struct ContextDecoration
{
    const char *text;
    const char *icon;
    const char *shortcut; // empty: the entry has no shortcut
};

// The shortcuts are strings that QKeySequence parses when the action is decorated. Use "" for
// none, not a null pointer, because decorateContextAction reads the first character without a null
// check.
const ContextDecoration kContextActions[] = {
    {QT_TRANSLATE_NOOP("ImageHelper", "Text Editor"), ":/pcicon/proWidget/text-rightkey.png", ""},
    {QT_TRANSLATE_NOOP("ImageHelper", "Lock"), ":/pcicon/rigth-key/lock.png", ""},
    {QT_TRANSLATE_NOOP("ImageHelper", "Unlock"), ":/pcicon/rigth-key/lock_open.png", ""},
    {QT_TRANSLATE_NOOP("ImageHelper", "Group"), ":/pcicon/rigth-key/combination.png", ""},
    {QT_TRANSLATE_NOOP("ImageHelper", "Copy"), ":/pcicon/rigth-key/copy-rightkey.png", "Ctrl+C"},
    {QT_TRANSLATE_NOOP("ImageHelper", "Cut"), ":/pcicon/rigth-key/shear-rightkey.png", "Ctrl+X"},
    {QT_TRANSLATE_NOOP("ImageHelper", "Delete"), ":/pcicon/rigth-key/delete-Rightkey.png", "Del"},
    {QT_TRANSLATE_NOOP("ImageHelper", "Paste"), ":/pcicon/rigth-key/paste-rightkey.png", "Ctrl+V"},
    {QT_TRANSLATE_NOOP("ImageHelper", "Label Setup"), ":/pcicon/proWidget/Labelsetting-small.png", ""},
    {QT_TRANSLATE_NOOP("ImageHelper", "Select All"), ":/pcicon/proWidget/Totalselection.png", "Ctrl+A"},
    {QT_TRANSLATE_NOOP("ImageHelper", "Fit"), ":/pcicon/foot/Adaptivewindow-small.png", "Ctrl+ALT+0"},
};

// Title-bar buttons: %1 is the corner radius, %2 the hover or pressed colour.
struct TitleButtonRule
{
    const char *rule;
    // Tells titleButtonRules which colour goes into %2. A rule marked None must not contain %2,
    // since nothing would replace it and the marker would end up in the style sheet.
    enum Colour { None, Hover, Pressed } colour;
};

const char kHelpNormal[] =
    "QToolButton{border-style:none;padding:10px;border-radius:%1px;color:\"white\";border: 0px solid rgb(54, 128, 233)}";
const char kPlainNormal[] = "QToolButton{border-style:none;border-radius:%1px;color:\"white\";}";
const char kPlainHover[] = "QToolButton:hover{border-style:none;border-radius:%1px;color:\"white\";background:%2;}";
const char kPlainPressed[] = "QToolButton:pressed{border-style:none;border-radius:%1px;color:\"white\";background:%2;}";
const char kCloseNormal[] = "QToolButton{border-style:none;border-top-right-radius:%1px;color:\"white\";}";
const char kCloseHover[] =
    "QToolButton:hover{border-style:none;border-top-right-radius:%1px;color:\"white\";background:%2;}";
const char kClosePressed[] =
    "QToolButton:pressed{border-style:none;border-top-right-radius:%1px;color:\"white\";background:%2;}";

// Builds the style rules for one kind of title-bar button as separate strings, which the caller
// joins. Kinds 0 to 3 take the blue colours and 4 and 5 the red ones; any other kind gives an
// empty list. The type selector in the rules means that they match only a QToolButton or a class
// derived from it.
QStringList titleButtonRules(int kind)
{
    using R = TitleButtonRule;
    // The close buttons turn red under the mouse; the others take the title
    // bar's own blues.
    const bool close = kind >= 4;
    const QString hover = close ? QStringLiteral("rgb(213, 14, 0);") : QStringLiteral("#348CE5");
    const QString pressed = close ? QStringLiteral("rgb(213, 14, 0);") : QStringLiteral("rgb(135,206,250)");
    const int radius = 0;
    const auto sheet = [&](std::initializer_list<R> rules) {
        QStringList texts;
        for (const R &r : rules) {
            // QString::arg fills the lowest-numbered marker left, so the radius has to go in
            // first: "border-radius:%1px;background:%2" becomes "border-radius:0px;background:%2",
            // and the colour's arg call then finds %2. A rule without %1 would take the radius as
            // its colour.
            QString rule = QString::fromLatin1(r.rule).arg(radius);
            if (r.colour == R::Hover)
                rule = rule.arg(hover);
            else if (r.colour == R::Pressed)
                rule = rule.arg(pressed);
            texts << rule;
        }
        return texts;
    };

    switch (kind) {
    case 0:
        // The padding and the border are repeated in the hover and pressed rules, so the button
        // keeps its measurements when its state changes.
        return sheet({{kHelpNormal, R::None},
                      {"QToolButton:hover{border-style:none;padding:10px;border-radius:%1px;color:\"white\";"
                       "background:%2;border: 0px solid rgb(54, 128, 233)}",
                       R::Hover},
                      {"QToolButton:pressed{border-style:none;padding:10px;border-radius:%1px;color:\"white\";"
                       "background:%2;border: 0px solid rgb(54, 128, 233)}",
                       R::Pressed}});
    case 1:
    case 2:
        // The order matters. A button held down under the mouse matches both :hover and :pressed,
        // and between rules of equal weight the later one wins, so the pressed rule has to come
        // last for its colour to show.
        return sheet({{kPlainNormal, R::None}, {kPlainHover, R::Hover}, {kPlainPressed, R::Pressed}});
    case 3:
        // Differs from kind 0 only in the border, which is 1px instead of 0px wide in the hover
        // and pressed states.
        return sheet({{kHelpNormal, R::None},
                      {"QToolButton:hover{border-style:none;padding:10px;border-radius:%1px;color:\"white\";"
                       "background:%2;border: 1px solid rgb(54, 128, 233)}",
                       R::Hover},
                      {"QToolButton:pressed{border-style:none;padding:10px;border-radius:%1px;color:\"white\";"
                       "background:%2;border: 1px solid rgb(54, 128, 233)}",
                       R::Pressed}});
    case 4:
        return sheet({{kCloseNormal, R::None},
                      {kCloseHover, R::Hover},
                      {"QToolButton:!hover{border-style:none;border-top-right-radius:%1px;color:\"white\";"
                       "background:none;}",
                       R::None},
                      {kClosePressed, R::Pressed},
                      {"QToolButton:!pressed{border-style:none;border-top-right-radius:%1px;color:\"white\";"
                       "background:none;}",
                       R::None}});
    case 5:
        return sheet({{kCloseNormal, R::None}, {kCloseHover, R::Hover}, {kClosePressed, R::Pressed}});
    default:
        return {};
    }
}

// Indexed by the same kind as the switch in titleButtonRules. Its six rows decide which kinds
// setTitleButtonStyle accepts, so a new kind needs both a row here and a case there.
const char *const kTitleButtonIcons[] = {
    ":/pcicon/tittleicon/question.png", ":/pcicon/tittleicon/min.png",     ":/pcicon/tittleicon/max.png",
    ":/pcicon/tittleicon/recover.png",  ":/pcicon/tittleicon/close.png",   ":/pcicon/tittleicon/close.png",
};

} // namespace

ImageHelper::ImageHelper(QObject *parent)
    : QObject(parent)
{
}

// The mutex covers both the test and the creation, so two threads making the first call together
// still get one object. The lock is taken on each call, not just on the first.
ImageHelper *ImageHelper::instance()
{
    static QMutex mutex;
    static ImageHelper *helper = nullptr;
    QMutexLocker locker(&mutex);
    if (!helper)
        helper = new ImageHelper; // lives until the process ends
    return helper;
}

QString ImageHelper::leftToolIconPath(int index) const
{
    return pathAt(kLeftToolIcons, index);
}

QString ImageHelper::cursorIconPath(int index) const
{
    return pathAt(kCursorIcons, index);
}

QString ImageHelper::propertyIconPath(int index) const
{
    return pathAt(kPropertyIcons, index);
}

// An unlisted index, the empty row 12 and a picture that fails to load all end in a null pixmap,
// so a single test covers the three cases. The hot spot uses integer division: a picture 33 pixels
// wide gets x = 16.
QCursor ImageHelper::cursor(int index) const
{
    const QPixmap picture(cursorIconPath(index));
    if (picture.isNull())
        return QCursor(Qt::ArrowCursor);
    return QCursor(picture, picture.width() / 2, picture.height() / 2);
}

// Kind 0 gives the align menu and kind 1 the layer menu. The menu must already exist; it is
// decorated here but not filled with entries. A null menu or another kind leaves everything
// untouched.
void ImageHelper::createLayerAlignMenus(QMenu *menu, int kind) const
{
    const MenuDecoration *d = entryAt(kLayerAlignMenus, kind);
    if (!menu || !d)
        return;
    menu->setTitle(tr(d->text));
    menu->setObjectName(QString::fromLatin1(d->objectName));
    menu->setIcon(QIcon(QString::fromLatin1(d->icon)));
}

// The checkable flag also decides whether the action gets its code. With index 2 and true, the
// action is named "left" and its property "left" holds ActionCode::AlignLeft; with false it gets
// only the text, icon and check state, and keeps the object name it had.
void ImageHelper::decorateArrangeAction(QAction *action, int index, bool checkable) const
{
    const CodedDecoration *d = entryAt(kArrangeActions, index);
    if (!action || !d)
        return;
    action->setText(tr(d->text));
    action->setIcon(QIcon(QString::fromLatin1(d->icon)));
    action->setCheckable(checkable);
    // The canvas's context menu reuses these looks for actions that it
    // connects itself; only the palette's drop-downs dispatch by code.
    if (!checkable)
        return;
    action->setObjectName(QString::fromLatin1(d->objectName));
    // The property name must equal the object name set just above, because the palette finds the
    // code by reading the property named after the entry's object name.
    action->setProperty(d->objectName, d->code);
}

void ImageHelper::decorateContextAction(QAction *action, int index) const
{
    const ContextDecoration *d = entryAt(kContextActions, index);
    if (!action || !d)
        return;
    action->setText(tr(d->text));
    action->setIcon(QIcon(QString::fromLatin1(d->icon)));
    // An empty entry skips the call, so an action that already has a shortcut keeps it; decorating
    // it again with such an index does not clear the old one.
    if (*d->shortcut)
        action->setShortcut(QKeySequence(QString::fromLatin1(d->shortcut), QKeySequence::NativeText));
}

// Works like decorateArrangeAction, but always stores the code and always makes the action
// checkable. Index 13, for example, gives an action named "270" whose property "270" holds
// ActionCode::RotateLeft; the name is a key and not the value that gets sent.
void ImageHelper::decorateLeftMenuAction(QAction *action, int index) const
{
    const CodedDecoration *d = entryAt(kLeftMenuActions, index);
    if (!action || !d)
        return;
    action->setText(d->translated ? tr(d->text) : QString::fromLatin1(d->text));
    action->setIcon(QIcon(QString::fromLatin1(d->icon)));
    action->setObjectName(QString::fromLatin1(d->objectName));
    action->setProperty(d->objectName, d->code);
    action->setCheckable(true);
}

// Takes the icon and the rules by the same kind. The lookup comes first, so an unlisted kind
// returns before anything is set and the button keeps its old look.
void ImageHelper::setTitleButtonStyle(QAbstractButton *button, int kind) const
{
    const char *const *icon = entryAt(kTitleButtonIcons, kind);
    if (!button || !icon)
        return;
    button->setIcon(QIcon(QString::fromLatin1(*icon)));
    button->setIconSize(QSize(32, 32));
    // Each rule closes its own brace, so joining them without a separator gives a valid sheet. The
    // call replaces the button's whole style sheet, including rules set on it earlier.
    button->setStyleSheet(titleButtonRules(kind).join(QString()));
}
