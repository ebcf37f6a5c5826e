/*
 * Builds style sheet texts and sets them on the widgets passed in. A builder fills colours, sizes
 * or icon paths into rule templates and hands the list to applyRules(), which ignores a null
 * widget and overwrites the sheet the widget had, so two builders cannot be combined on one
 * widget. The builders keep no state in the shared instance. Many rules select by object name,
 * such as leftBtn, rightBtn or titleWidget, and have no effect on widgets named otherwise.
 */
#include "shell/helper.h"

#include "items/constants.h"
#include "shell/imagehelper.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QWidget>

namespace {

// Rules are joined without separator and replace the whole sheet, so a second
// builder call on the same widget never leaves rules of the first behind.
void applyRules(QWidget *widget, const QStringList &rules)
{
    // With no separator between them, each rule needs its own closing brace; a bare declaration
    // must be the list's only entry. An empty list clears the widget's sheet.
    if (widget)
        widget->setStyleSheet(rules.join(QString()));
}

const char kMenuSeparator[] = "QMenu::separator{height: 1px;background:#e5e5e5; margin-left:5px;margin-right:5px;}";
const char kMenuFrame[] = "QMenu{background-color:#f7f7f7;border:1px solid #e5e5e5;}";
const char kMenuSelected[] = "QMenu::item:selected{background-color: #cce6ff;border-width:1px;border-style:none;}";
// This has the same specificity as the selected rule, so the later one wins: placed after it, this
// keeps a checked item in its own colour while the mouse is over it.
const char kMenuChecked[] = "QMenu::item:checked{background-color: #a6d2ff;border-width:1px;border-style:none;}";
const char kMenuIcon[] = "QMenu::icon{padding-left:20px;}";

QStringList menuRules(const QString &itemRule)
{
    return {QLatin1String(kMenuSeparator), QLatin1String(kMenuFrame), itemRule, QLatin1String(kMenuSelected),
            QLatin1String(kMenuChecked), QLatin1String(kMenuIcon)};
}

// A template shared by both spin box variants; %1 takes the icon path. Its top border is the line
// between the up and down buttons.
const char kSpinDownButton[] = "QSpinBox::down-button{border-top:1px solid #cccccc;border-left:1px solid #cccccc;"
                               "width:23px;height:12px;image:url(%1);}";

} // namespace

Helper::Helper(QObject *parent)
    : QObject(parent)
{
}

Helper *Helper::instance()
{
    // The lock covers both the null check and the creation, so threads calling at once get one
    // object. As a QObject it belongs to the thread of the first call.
    static QMutex mutex;
    static Helper *helper = nullptr;
    QMutexLocker locker(&mutex);
    if (!helper)
        helper = new Helper; // lives until the process ends
    return helper;
}

// The gradient runs left to right, with colour1 at the left edge, colour2 in the middle and
// colour3 at the right. It shows on a widget named titleWidget, be it the given one or a child.
void Helper::setTitleGradientStyle(QWidget *widget, const QString &colour1, const QString &colour2,
                                   const QString &colour3) const
{
    // Multi-argument arg() substitutes in one pass, so a colour text can never
    // be mistaken for a later placeholder.
    applyRules(widget, {QStringLiteral("#titleWidget{background-color:qlineargradient(spread:pad, x1:0, y1:0, x2:1, "
                                       "y2:0, stop:0  %1,stop:0.5  %2, stop:1 %3);}")
                            .arg(colour1, colour2, colour3)});
}

// The closing QWidget rule matches the widget and its children, scroll bars included; the rules
// naming an orientation are more specific and win over it.
void Helper::setScrollBarStyle(QWidget *widget) const
{
    // The colour is copied into the text during the call, so a later change of
    // StyleColors::scrollBar shows only after another call.
    const QString &track = StyleColors::scrollBar;
    applyRules(
        widget,
        {QStringLiteral("QScrollBar:vertical{width:12px;background:%1;margin:0px,0px,0px,0px;border-style:none;}")
             .arg(track),
         QStringLiteral("QScrollBar::handle:vertical{width:12px;background:#ebebeb;border:1px solid #ebebeb;"
                        "border-radius:5px;}"),
         QStringLiteral("QScrollBar::handle:vertical:hover{width:12px;background:#ebebeb;border-style:none;}"),
         QStringLiteral("QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:%1;border-style:none;}")
             .arg(track),
         QStringLiteral("QScrollBar:horizontal{height:12px;background:%1;margin:0px 0px 0xp 0xp;border-style:none;}")
             .arg(track),
         QStringLiteral("QScrollBar::handle:horizontal{background:#ebebeb;min-height:12px;border:1px solid #ebebeb;"
                        "border-radius:5px;}"),
         QStringLiteral("QScrollBar::handle:horizontal:hover{background:#ebebeb;min-height:12px;border-style:none;}"),
         QStringLiteral(
             "QScrollBar::add-page:horizontal,QScrollBar::sub-page:horizontal{background:%1;border-style:none;}")
             .arg(track),
         QStringLiteral("QWidget{background:#d9d9d9;border-style:none;}")});
}

// The colours go to both buttons, the minimum width and left padding just to leftBtn: 59 content,
// 25 padding and two 1-pixel borders make it at least 86 wide.
void Helper::setSideButtonStyle(QWidget *widget, const QString &textColour, const QString &backgroundColour,
                                const QString &borderColour) const
{
    applyRules(widget, {QStringLiteral("QToolButton{color:%1}").arg(textColour),
                        QStringLiteral("QToolButton#leftBtn{background-color:%1;border-width:1px;border-style:solid;"
                                       "border-color:%2}")
                            .arg(backgroundColour, borderColour),
                        QStringLiteral("QToolButton#leftBtn{min-width:59px;min-height:35px;padding-left:25px;}"),
                        QStringLiteral("QToolButton#rightBtn{background-color:%1;min-height:35px;border-width:1px;"
                                       "border-style:solid;border-color:%2}")
                            .arg(backgroundColour, borderColour)});
}

void Helper::setMenuStyle(QWidget *widget, int itemHeight, int paddingLeft, int paddingRight) const
{
    // The numbers are turned into text first because arg() with three ints would read them as
    // value, field width and base, and fill one placeholder. Values 24, 20 and 10 give
    // height:24px, padding-left:20px and padding-right:10px.
    applyRules(widget, menuRules(QStringLiteral("QMenu::item {width:0px;height:%1px;background-color:transparent;"
                                                "padding-left:%2px;padding-right:%3px;border-style:none;}")
                                     .arg(QString::number(itemHeight), QString::number(paddingLeft),
                                          QString::number(paddingRight))));
}

void Helper::setCompactMenuStyle(QWidget *widget, const QString &verticalPadding,
                                 const QString &horizontalPadding) const
{
    // The paddings are texts placed before px, so they must be bare numbers: 4 and 20 give
    // padding:4px 20px, which adds 4 above and below the 20-pixel content for a 28-pixel item.
    applyRules(widget, menuRules(QStringLiteral("QMenu::item {width:0px;height:20px;background-color: #f7f7f7;"
                                                "padding:%1px %2px;border-width:1px;border-style:none;}")
                                     .arg(verticalPadding, horizontalPadding)));
}

// The order of the button rules matters: a pressed button is usually hovered too, and among rules
// of equal specificity the last wins, so pressed must follow hover.
void Helper::setListEditButtonStyle(QWidget *widget) const
{
    applyRules(widget, {QStringLiteral("QListWidget{border-style:none; border:1px solid  #cccccc;"
                                       "background-color:#fcfcfc}"),
                        QStringLiteral("QTextEdit{border-style:none; border:1px solid  #cccccc;"
                                       "background-color:#fcfcfc}"),
                        QStringLiteral("QPushButton{color:#333333;border-style:none;border:1px solid #cccccc;"
                                       "border-radius:2px;background-color:#fcfcfc}"),
                        QStringLiteral("QPushButton:hover{color:#333333;border-style:none;border:1px solid #cccccc;"
                                       "border-radius:2px;background-color:#f2f2f2}"),
                        QStringLiteral("QPushButton:pressed{color:#666666;border-style:none;border:1px solid #cccccc;"
                                       "border-radius:2px;background-color:#e6e6e6}"),
                        QStringLiteral("QPushButton:disabled{color:#666666;border-style:none;border:1px solid "
                                       "#cccccc;border-radius:2px;background-color:#e6e6e6}")});
}

// Variants 0 and 1 differ in border colour and icons. Another value clears the sheet, whereas
// setButtonPairStyle() and setBlueButtonPairStyle() leave it as it was.
void Helper::setSpinBoxStyle(QWidget *widget, int variant) const
{
    const ImageHelper *images = ImageHelper::instance();
    const QString downButton = QLatin1String(kSpinDownButton);
    switch (variant) {
    case 0:
        applyRules(widget, {QStringLiteral("QSpinBox{padding-left:5px;background-color:rgb(255,255,255);"
                                           "border:1px solid #e5e5e5;width:50px;height:24px;}"),
                            QStringLiteral("QSpinBox::up-button{border-left:1px solid #cccccc;width:23px;height:12px;"
                                           "image:url(%1);}")
                                .arg(images->propertyIconPath(14)),
                            downButton.arg(images->propertyIconPath(12))});
        break;
    case 1:
        applyRules(widget, {QStringLiteral("QSpinBox{padding-left:5px;background-color:rgb(255,255,255);"
                                           "border:1px solid #cccccc;width:50px;height:24px;}"),
                            QStringLiteral("QSpinBox::up-button{border-left:1px solid #cccccc;width: 23px;"
                                           "height:12px;image:url(%1);}")
                                .arg(images->propertyIconPath(15)),
                            downButton.arg(images->propertyIconPath(13))});
        break;
    default:
        applyRules(widget, {});
        break;
    }
}

// Variant 0 draws backgrounds and borders in the same colour, so the borders do not stand out
// until a button is pressed. Variant 1 has fixed colours and does not depend on the colour
// argument.
void Helper::setButtonPairStyle(QWidget *widget, const QString &colour, const QString &secondColour,
                                int variant) const
{
    Q_UNUSED(secondColour)
    switch (variant) {
    case 0:
        applyRules(widget, {QStringLiteral("QWidget{background-color:%1}").arg(colour),
                            QStringLiteral("QToolButton{background-color:%1}").arg(colour),
                            QStringLiteral("QToolButton#leftBtn{border-width:1px;border-style:solid;border-color:%1;"
                                           "border-right:none}")
                                .arg(colour),
                            QStringLiteral("QToolButton#leftBtn:pressed{background-color:#277cd3;border:1px;"
                                           "border-top-left-radius:2px;}"),
                            QStringLiteral("QToolButton#rightBtn{border-width:1px;border-style:solid;border-color:%1;"
                                           "border-right:none;border-left:none}")
                                .arg(colour),
                            QStringLiteral("QToolButton#rightBtn:pressed{background-color:#277cd3;border:1px;"
                                           "border-top-left-radius:2px;}")});
        break;
    case 1:
        applyRules(widget, {QStringLiteral("QToolButton{border:1px solid #cce6ff;}"),
                            QStringLiteral("QToolButton:pressed{border:1px solid #78b4f0;}"),
                            QStringLiteral("QToolButton#leftBtn:hover{background-color:#cce6ff;}"),
                            QStringLiteral("QToolButton#leftBtn:pressed{background-color:#78b4f0;}"),
                            QStringLiteral("QToolButton#rightBtn:hover{background-color:#cce6ff;}"),
                            QStringLiteral("QToolButton#rightBtn:pressed{background-color:#78b4f0;}")});
        break;
    default:
        break;
    }
}

// Rounds the outer top corner of each button, so the two side by side look like one block. Pressed
// again follows hover so that it wins.
void Helper::setBlueButtonPairStyle(QWidget *widget, int variant) const
{
    if (variant != 0)
        return;
    applyRules(widget, {QStringLiteral("QToolButton{border-style:none;}"),
                        QStringLiteral("QToolButton#leftBtn{color:white;background-color:#3f95e5;"
                                       "border-top-left-radius:5px;}"),
                        QStringLiteral("QToolButton#leftBtn:hover{color:white;background-color:#47a6ff;"
                                       "border-top-left-radius:5px;}"),
                        QStringLiteral("QToolButton#leftBtn:pressed{color:white;background-color:#3788d4;"
                                       "border-top-left-radius:5px;}"),
                        QStringLiteral("QToolButton#rightBtn{color:white;background-color:#398dda;"
                                       "border-top-right-radius:5px;}"),
                        QStringLiteral("QToolButton#rightBtn:hover{color:white;background-color:#47a6ff;"
                                       "border-top-right-radius:5px;}"),
                        QStringLiteral("QToolButton#rightBtn:pressed{color:white;background-color:#3788d4;"
                                       "border-top-right-radius:5px;}")});
}

void Helper::setBorderImage(QWidget *widget, int arrow) const
{
    // -1 marks an arrow value with no picture; the sheet is then cleared, so a picture from an
    // earlier call goes away.
    int icon = -1;
    if (arrow == 0)
        icon = 24; // right arrow
    else if (arrow == 1)
        icon = 23; // left arrow
    if (icon < 0) {
        applyRules(widget, {});
        return;
    }
    // Without a selector the declaration applies to the widget and to its children as well.
    applyRules(widget, {QStringLiteral("border-image: url(%1);").arg(ImageHelper::instance()->propertyIconPath(icon))});
}

void Helper::setRoundButtonStyle(QWidget *widget, const QString &background, const QString &textColour,
                                 int radius) const
{
    // The radius becomes text so that one arg() call can fill all three placeholders; a radius of
    // 4 ends the rule with border-radius:4. The rule also reaches each QToolButton inside the
    // widget.
    applyRules(widget, {QStringLiteral("QToolButton{border-style:none;background-color:%1;color:%2;border-radius:%3}")
                            .arg(background, textColour, QString::number(radius))});
}

void Helper::setEmptyStateStyle(QWidget *widget, const QString &background, const QString &imagePath) const
{
    // The path goes unquoted into url(), so it must not hold a closing parenthesis. The rules take
    // effect on widgets named background and blueLabel, at or below the given one.
    applyRules(widget, {QStringLiteral("#background{background-color: %1;image:url(%2)}").arg(background, imagePath),
                        QStringLiteral("#blueLabel{margin-top:20px;font:18px, ADMUI3Lg;color: rgb(0, 0, 255);}")});
}
