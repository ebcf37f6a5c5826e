/*
 * Checks the style sheet texts that Helper writes onto widgets, mainly by comparing them character
 * for character, so even a changed space or rule order in Helper needs the same change here. The
 * tests put a known sheet on a widget where it matters whether the old one is replaced, cleared or
 * kept, call one Helper method and read styleSheet() back. Two tests go through tables of lambdas
 * to treat methods with different arguments alike. The last one lets Qt parse the sheets, since a
 * text comparison would accept a broken rule as long as both sides have it; it shares two globals
 * with a message handler.
 */
#include <QMenu>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>

#include "shell/helper.h"

namespace {

// A sheet that no Helper method writes. Put on a widget beforehand, it tells three outcomes apart:
// a new text means replaced, an empty one cleared, and this one left alone.
const QString kPrevious = QStringLiteral("QWidget{color:red}");

// setMenuStyle and setCompactMenuStyle write the same rules before and after their QMenu::item
// rule, so an expected menu sheet is this head, the item rule, then kMenuTail.
const QString kMenuHead = QStringLiteral(
    "QMenu::separator{height: 1px;background:#e5e5e5; margin-left:5px;margin-right:5px;}"
    "QMenu{background-color:#f7f7f7;border:1px solid #e5e5e5;}");
const QString kMenuTail =
    QStringLiteral("QMenu::item:selected{background-color: #cce6ff;border-width:1px;border-style:none;}"
                   "QMenu::item:checked{background-color: #a6d2ff;border-width:1px;border-style:none;}"
                   "QMenu::icon{padding-left:20px;}");

// Global because qInstallMessageHandler takes a plain function, which has no object to keep the
// collected texts in.
QStringList g_styleWarnings;
// The handler that was active before sheetsParse installed its own. Other messages are passed on
// to it, and it is put back at the end.
QtMessageHandler g_previousHandler = nullptr;

// Keeps parse warnings for the check in sheetsParse and passes everything else on, so unrelated
// messages still reach the test log.
void collectStyleWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Depends on Qt's wording. If that changed, parse warnings would go to the previous handler
    // and sheetsParse would pass without noticing them.
    if (type == QtWarningMsg && message.contains(QLatin1String("Could not parse")))
        g_styleWarnings << message;
    else if (g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

// There is no init() or cleanup(): each test builds the widgets it needs, and they all share the
// one Helper, which is only asked to write sheets onto them.
class TestHelper : public QObject
{
    Q_OBJECT
private slots:
    void instanceIsOneObjectWithoutParent();
    void menuStyle();
    void compactMenuStyle();
    void spinBoxStyle_data();
    void spinBoxStyle();
    void spinBoxArrowPicturesExist();
    void buttonPairStyle();
    void variantsWithoutRulesLeaveTheSheet();
    void borderImage_data();
    void borderImage();
    void titleGradientWithEmptyColours();
    void roundButtonStyle();
    void emptyStateStyle();
    void fixedSheets_data();
    void fixedSheets();
    void everyBuilderReplacesTheWholeSheet();
    void sheetsParse();
};

void TestHelper::instanceIsOneObjectWithoutParent()
{
    Helper *first = Helper::instance();
    QVERIFY(first);
    QCOMPARE(Helper::instance(), first);
    // Without a parent, no other object's destruction takes the shared instance with it.
    QCOMPARE(first->parent(), nullptr);
}

void TestHelper::menuStyle()
{
    QMenu menu;
    // The arguments are item height, left padding and right padding. 30, 5, 5 tells the height
    // from the paddings but not the paddings from each other; 30, 30, 10 below does that.
    Helper::instance()->setMenuStyle(&menu, 30, 5, 5);
    QCOMPARE(menu.styleSheet(),
             kMenuHead
                 + QStringLiteral("QMenu::item {width:0px;height:30px;background-color:transparent;padding-left:5px;"
                                  "padding-right:5px;border-style:none;}")
                 + kMenuTail);
    // The three numbers go to their own places.
    Helper::instance()->setMenuStyle(&menu, 30, 30, 10);
    QVERIFY(menu.styleSheet().contains(QStringLiteral("height:30px;background-color:transparent;padding-left:30px;"
                                                      "padding-right:10px;")));
}

void TestHelper::compactMenuStyle()
{
    QMenu menu;
    // The paddings are passed as texts without a unit and Helper adds px: "10" above and below and
    // "40" at the sides become padding:10px 40px. The item height is not an argument here; it
    // stays 20px.
    Helper::instance()->setCompactMenuStyle(&menu, QStringLiteral("10"), QStringLiteral("40"));
    QCOMPARE(menu.styleSheet(),
             kMenuHead
                 + QStringLiteral("QMenu::item {width:0px;height:20px;background-color: #f7f7f7;padding:10px 40px;"
                                  "border-width:1px;border-style:none;}")
                 + kMenuTail);
}

void TestHelper::spinBoxStyle_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("sheet");
    // The two buttons of 12px each fill the 24px height of the box.
    QTest::newRow("greyed") << 0
                            << QStringLiteral(
                                   "QSpinBox{padding-left:5px;background-color:rgb(255,255,255);border:1px solid "
                                   "#e5e5e5;width:50px;height:24px;}"
                                   "QSpinBox::up-button{border-left:1px solid #cccccc;width:23px;height:12px;"
                                   "image:url(:/pcicon/proWidget/upArrowGray.png);}"
                                   "QSpinBox::down-button{border-top:1px solid #cccccc;border-left:1px solid #cccccc;"
                                   "width:23px;height:12px;image:url(:/pcicon/proWidget/downArrowGray.png);}");
    // Differs from the greyed sheet in the border colour of the box and in the arrow pictures. The
    // space in "width: 23px" of the up button is part of the expected text too and must stay.
    QTest::newRow("normal") << 1
                            << QStringLiteral(
                                   "QSpinBox{padding-left:5px;background-color:rgb(255,255,255);border:1px solid "
                                   "#cccccc;width:50px;height:24px;}"
                                   "QSpinBox::up-button{border-left:1px solid #cccccc;width: 23px;height:12px;"
                                   "image:url(:/pcicon/proWidget/upArrowBlack.png);}"
                                   "QSpinBox::down-button{border-top:1px solid #cccccc;border-left:1px solid #cccccc;"
                                   "width:23px;height:12px;image:url(:/pcicon/proWidget/downArrowBlack.png);}");
    // Any variant without rules of its own is expected to empty the sheet, unlike the button pair
    // methods, which then keep the old one.
    QTest::newRow("other variant clears") << 2 << QString();
}

void TestHelper::spinBoxStyle()
{
    QFETCH(int, variant);
    QFETCH(QString, sheet);
    QSpinBox spin;
    // A new spin box has an empty sheet anyway, so without this the clearing row would pass even
    // if the method did nothing.
    spin.setStyleSheet(kPrevious);
    Helper::instance()->setSpinBoxStyle(&spin, variant);
    QCOMPARE(spin.styleSheet(), sheet);
}

void TestHelper::spinBoxArrowPicturesExist()
{
    // The arrows are named only inside the sheet, where a wrong path would
    // silently draw nothing.
    QSpinBox spin;
    // Only these two variants name pictures; variant 2 gives an empty sheet.
    for (int variant : {0, 1}) {
        Helper::instance()->setSpinBoxStyle(&spin, variant);
        const QString sheet = spin.styleSheet();
        int at = 0;
        int found = 0;
        while ((at = sheet.indexOf(QLatin1String("url("), at)) >= 0) {
            // Steps over the four characters of "url(", which also keeps the next search from
            // finding the same place again. In "url(:/a.png)" this moves from 0 to 4, the bracket
            // is at 11, and the 7 characters between are the path.
            at += 4;
            const QString path = sheet.mid(at, sheet.indexOf(QLatin1Char(')'), at) - at);
            // A path starting with ":/" is read from the resources built into the program, so this
            // fails if the picture is not there or cannot be decoded.
            QVERIFY2(!QImage(path).isNull(), qPrintable(path));
            ++found;
        }
        // One picture for each arrow button. Without the count, a sheet naming no picture would
        // skip the loop and pass.
        QCOMPARE(found, 2);
    }
}

void TestHelper::buttonPairStyle()
{
    QToolButton button;
    // In variant 0 the first colour goes to four places: both backgrounds and the border colours
    // of leftBtn and rightBtn. The second colour is not used, so the word passed for it must not
    // turn up in the sheet.
    Helper::instance()->setButtonPairStyle(&button, QStringLiteral("#f7f7f7"), QStringLiteral("unused"), 0);
    QCOMPARE(button.styleSheet(),
             QStringLiteral("QWidget{background-color:#f7f7f7}"
                            "QToolButton{background-color:#f7f7f7}"
                            "QToolButton#leftBtn{border-width:1px;border-style:solid;border-color:#f7f7f7;"
                            "border-right:none}"
                            "QToolButton#leftBtn:pressed{background-color:#277cd3;border:1px;"
                            "border-top-left-radius:2px;}"
                            "QToolButton#rightBtn{border-width:1px;border-style:solid;border-color:#f7f7f7;"
                            "border-right:none;border-left:none}"
                            "QToolButton#rightBtn:pressed{background-color:#277cd3;border:1px;"
                            "border-top-left-radius:2px;}"));
    // The hover look ignores both colours.
    Helper::instance()->setButtonPairStyle(&button, QStringLiteral("rgb(185,219,255)"),
                                           QStringLiteral("rgb(159, 202, 248)"), 1);
    QVERIFY(button.styleSheet().startsWith(QStringLiteral("QToolButton{border:1px solid #cce6ff;}")));
    // Both arguments are written as rgb(...), so this one search would find either of them.
    QVERIFY(!button.styleSheet().contains(QStringLiteral("rgb(")));
}

// For these two methods an unknown variant keeps the widget's sheet, where setSpinBoxStyle and
// setBorderImage clear it. A caller switching variants must not count on the old look going away.
void TestHelper::variantsWithoutRulesLeaveTheSheet()
{
    QToolButton button;
    button.setStyleSheet(kPrevious);
    Helper::instance()->setButtonPairStyle(&button, QStringLiteral("#f7f7f7"), QString(), 2);
    QCOMPARE(button.styleSheet(), kPrevious);
    Helper::instance()->setBlueButtonPairStyle(&button, 2);
    QCOMPARE(button.styleSheet(), kPrevious);
    Helper::instance()->setBlueButtonPairStyle(&button, 0);
    QVERIFY(button.styleSheet().startsWith(QStringLiteral("QToolButton{border-style:none;}")));
    // Two buttons with a normal, a hover and a pressed rule each make six. The full text is
    // compared in the "blue button pair" row of fixedSheets.
    QCOMPARE(button.styleSheet().count(QStringLiteral("color:white;")), 6);
}

void TestHelper::borderImage_data()
{
    QTest::addColumn<int>("arrow");
    QTest::addColumn<QString>("sheet");
    // This sheet is a bare declaration without a selector, so it does not depend on the type or
    // the object name of the widget it is set on.
    QTest::newRow("right") << 0 << "border-image: url(:/pcicon/other/rightArrow.png);";
    QTest::newRow("left") << 1 << "border-image: url(:/pcicon/other/leftArrow.png);";
    QTest::newRow("other clears") << 2 << "";
    // Together with the row above this covers values on both sides of the valid 0 and 1.
    QTest::newRow("negative clears") << -1 << "";
}

void TestHelper::borderImage()
{
    QFETCH(int, arrow);
    QFETCH(QString, sheet);
    QToolButton button;
    button.setStyleSheet(kPrevious);
    Helper::instance()->setBorderImage(&button, arrow);
    QCOMPARE(button.styleSheet(), sheet);
}

void TestHelper::titleGradientWithEmptyColours()
{
    QWidget bar;
    Helper::instance()->setTitleGradientStyle(&bar, QString(), QString(), QString());
    // An empty colour is not replaced by a default: its place stays blank between the fixed
    // spaces, as in "stop:0  ,".
    QCOMPARE(bar.styleSheet(), QStringLiteral("#titleWidget{background-color:qlineargradient(spread:pad, x1:0, y1:0, "
                                              "x2:1, y2:0, stop:0  ,stop:0.5  , stop:1 );}"));
    // A colour text is put in as it is, never read as a further placeholder.
    Helper::instance()->setTitleGradientStyle(&bar, QStringLiteral("%2"), QStringLiteral("#4da5f7"),
                                              QStringLiteral("#185fa2"));
    // If the colours were filled in one after the other, the %2 put in first would itself be
    // replaced by the second colour and stop 0 would read #4da5f7.
    QVERIFY(bar.styleSheet().contains(QStringLiteral("stop:0  %2,stop:0.5  #4da5f7, stop:1 #185fa2);")));
}

void TestHelper::roundButtonStyle()
{
    QToolButton button;
    // The arguments are background, text colour and corner radius. An empty text colour leaves
    // "color:;" in the sheet; sheetsParse passes the same values and expects no warning from Qt.
    Helper::instance()->setRoundButtonStyle(&button, QStringLiteral("rgba(0,0,0,0)"), QString(), 0);
    QCOMPARE(button.styleSheet(),
             QStringLiteral("QToolButton{border-style:none;background-color:rgba(0,0,0,0);color:;border-radius:0}"));
}

void TestHelper::emptyStateStyle()
{
    QWidget panel;
    // Only the colour and the picture are put in; the #blueLabel rule is fixed text. Both rules
    // select by object name, so they take effect only on widgets that carry those names.
    Helper::instance()->setEmptyStateStyle(&panel, QStringLiteral("#f7f7f7"),
                                           QStringLiteral(":/pcicon/proWidget/attribute_emptystate_morning.png"));
    QCOMPARE(panel.styleSheet(),
             QStringLiteral("#background{background-color: #f7f7f7;"
                            "image:url(:/pcicon/proWidget/attribute_emptystate_morning.png)}"
                            "#blueLabel{margin-top:20px;font:18px, ADMUI3Lg;color: rgb(0, 0, 255);}"));
}

// The builder column holds a key into the map in fixedSheets and must match one exactly, so a new
// row with a new method needs an entry there as well.
void TestHelper::fixedSheets_data()
{
    QTest::addColumn<QString>("builder");
    QTest::addColumn<QString>("sheet");
    // The closing QWidget rule reaches beyond the bars, to the widget itself and the widgets
    // inside it.
    QTest::newRow("scroll bar")
        << "scrollBar"
        << QStringLiteral(
               "QScrollBar:vertical{width:12px;background:#c8c8c8;margin:0px,0px,0px,0px;border-style:none;}"
               "QScrollBar::handle:vertical{width:12px;background:#ebebeb;border:1px solid #ebebeb;border-radius:5px;}"
               "QScrollBar::handle:vertical:hover{width:12px;background:#ebebeb;border-style:none;}"
               "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:#c8c8c8;border-style:none;}"
               "QScrollBar:horizontal{height:12px;background:#c8c8c8;margin:0px 0px 0xp 0xp;border-style:none;}"
               "QScrollBar::handle:horizontal{background:#ebebeb;min-height:12px;border:1px solid #ebebeb;"
               "border-radius:5px;}"
               "QScrollBar::handle:horizontal:hover{background:#ebebeb;min-height:12px;border-style:none;}"
               "QScrollBar::add-page:horizontal,QScrollBar::sub-page:horizontal{background:#c8c8c8;"
               "border-style:none;}"
               "QWidget{background:#d9d9d9;border-style:none;}");
    // Text, background and border colours each go to their own places.
    QTest::newRow("side buttons")
        << "sideButtons"
        << QStringLiteral("QToolButton{color:black}"
                          "QToolButton#leftBtn{background-color:#f7f7f7;border-width:1px;border-style:solid;"
                          "border-color:#e5e5e5}"
                          "QToolButton#leftBtn{min-width:59px;min-height:35px;padding-left:25px;}"
                          "QToolButton#rightBtn{background-color:#f7f7f7;min-height:35px;border-width:1px;"
                          "border-style:solid;border-color:#e5e5e5}");
    // Pressed and disabled buttons share one look, #666666 on #e6e6e6; only hover keeps the darker
    // text.
    QTest::newRow("list, text box and buttons")
        << "listEdit"
        << QStringLiteral("QListWidget{border-style:none; border:1px solid  #cccccc;background-color:#fcfcfc}"
                          "QTextEdit{border-style:none; border:1px solid  #cccccc;background-color:#fcfcfc}"
                          "QPushButton{color:#333333;border-style:none;border:1px solid #cccccc;border-radius:2px;"
                          "background-color:#fcfcfc}"
                          "QPushButton:hover{color:#333333;border-style:none;border:1px solid #cccccc;"
                          "border-radius:2px;background-color:#f2f2f2}"
                          "QPushButton:pressed{color:#666666;border-style:none;border:1px solid #cccccc;"
                          "border-radius:2px;background-color:#e6e6e6}"
                          "QPushButton:disabled{color:#666666;border-style:none;border:1px solid #cccccc;"
                          "border-radius:2px;background-color:#e6e6e6}");
    // The left button rounds only its top-left corner and the right one only its top-right, so
    // side by side they form one rounded strip.
    QTest::newRow("blue button pair")
        << "bluePair"
        << QStringLiteral("QToolButton{border-style:none;}"
                          "QToolButton#leftBtn{color:white;background-color:#3f95e5;border-top-left-radius:5px;}"
                          "QToolButton#leftBtn:hover{color:white;background-color:#47a6ff;border-top-left-radius:5px;}"
                          "QToolButton#leftBtn:pressed{color:white;background-color:#3788d4;"
                          "border-top-left-radius:5px;}"
                          "QToolButton#rightBtn{color:white;background-color:#398dda;border-top-right-radius:5px;}"
                          "QToolButton#rightBtn:hover{color:white;background-color:#47a6ff;"
                          "border-top-right-radius:5px;}"
                          "QToolButton#rightBtn:pressed{color:white;background-color:#3788d4;"
                          "border-top-right-radius:5px;}");
}

void TestHelper::fixedSheets()
{
    QFETCH(QString, builder);
    QFETCH(QString, sheet);
    const Helper *h = Helper::instance();
    // The lambdas fill in each method's own arguments, so that all of them can be called with just
    // a widget.
    const QMap<QString, std::function<void(QWidget *)>> builders = {
        {"scrollBar", [h](QWidget *w) { h->setScrollBarStyle(w); }},
        {"sideButtons", [h](QWidget *w) { h->setSideButtonStyle(w, "black", "#f7f7f7", "#e5e5e5"); }},
        {"listEdit", [h](QWidget *w) { h->setListEditButtonStyle(w); }},
        {"bluePair", [h](QWidget *w) { h->setBlueButtonPairStyle(w, 0); }},
    };
    QWidget widget;
    widget.setStyleSheet(kPrevious);
    // For an unknown key value() returns an empty function, and calling that throws instead of
    // failing a comparison.
    builders.value(builder)(&widget);
    QCOMPARE(widget.styleSheet(), sheet);
}

void TestHelper::everyBuilderReplacesTheWholeSheet()
{
    const Helper *h = Helper::instance();
    // The variants chosen here all write rules; with variant 2 the button pair methods would keep
    // the old sheet and the comparison below would fail. A new Helper method is covered only once
    // it is added to this list.
    const QVector<std::function<void(QWidget *)>> builders = {
        [h](QWidget *w) { h->setTitleGradientStyle(w, "#49a3f7", "#4da5f7", "#185fa2"); },
        [h](QWidget *w) { h->setScrollBarStyle(w); },
        [h](QWidget *w) { h->setSideButtonStyle(w, "black", "#f7f7f7", "#f7f7f7"); },
        [h](QWidget *w) { h->setMenuStyle(w, 30, 30, 10); },
        [h](QWidget *w) { h->setCompactMenuStyle(w, "5", "20"); },
        [h](QWidget *w) { h->setListEditButtonStyle(w); },
        [h](QWidget *w) { h->setSpinBoxStyle(w, 1); },
        [h](QWidget *w) { h->setButtonPairStyle(w, "#f7f7f7", "", 0); },
        [h](QWidget *w) { h->setBlueButtonPairStyle(w, 0); },
        [h](QWidget *w) { h->setBorderImage(w, 1); },
        [h](QWidget *w) { h->setRoundButtonStyle(w, "rgba(0,0,0,0)", "", 0); },
        [h](QWidget *w) {
            h->setEmptyStateStyle(w, "#f7f7f7", ":/pcicon/proWidget/attribute_emptystate_night.png");
        },
    };
    for (int i = 0; i < builders.size(); ++i) {
        // "once" gets the sheet on a clean widget, "twice" gets it over an old sheet and then over
        // itself. Equal texts show that nothing was appended and nothing of the old sheet
        // survived.
        QWidget once, twice;
        builders[i](&once);
        twice.setStyleSheet(kPrevious);
        builders[i](&twice);
        builders[i](&twice);
        // Two empty sheets would compare equal, so an empty one is refused first. The number in
        // the message is the position in the list above.
        QVERIFY2(!once.styleSheet().isEmpty(), qPrintable(QString::number(i)));
        QCOMPARE(twice.styleSheet(), once.styleSheet());
        // None of the arguments contains a percent sign, so one in the result is a placeholder
        // that was not filled in.
        QVERIFY(!once.styleSheet().contains(QLatin1Char('%')));
    }
    // Null targets are ignored rather than dereferenced.
    for (const auto &build : builders)
        build(nullptr);
}

void TestHelper::sheetsParse()
{
    // Qt reports a sheet it cannot parse only as a warning when the widget is
    // polished; catch that so a broken rule cannot slip through.
    const Helper *h = Helper::instance();
    // Declared on the stack and made the parent of the widgets below when they are added to its
    // layout, so they are deleted with it.
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *scroll = new QScrollArea;
    auto *spin = new QSpinBox;
    auto *pair = new QToolButton;
    auto *blue = new QToolButton;
    auto *border = new QToolButton;
    auto *round = new QToolButton;
    auto *side = new QToolButton;
    auto *panel = new QWidget;
    auto *list = new QWidget;
    auto *title = new QWidget;
    for (QWidget *w : QList<QWidget *>{scroll, spin, pair, blue, border, round, side, panel, list, title})
        layout->addWidget(w);
    // Menus are windows of their own and do not belong in the layout, so they are not polished
    // along with the window.
    QMenu menu, compact;
    menu.addAction(QStringLiteral("entry"));
    compact.addAction(QStringLiteral("entry"));

    g_styleWarnings.clear();
    // Installed before the first sheet is set, so that a warning is caught whether Qt parses at
    // once or only when polishing.
    g_previousHandler = qInstallMessageHandler(collectStyleWarnings);
    h->setScrollBarStyle(scroll);
    h->setMenuStyle(&menu, 30, 30, 10);
    h->setCompactMenuStyle(&compact, QStringLiteral("10"), QStringLiteral("40"));
    h->setSpinBoxStyle(spin, 0);
    // The object names leftBtn and rightBtn are not set on these buttons. The rules for them are
    // still parsed, which is all this test needs.
    h->setButtonPairStyle(pair, QStringLiteral("#f7f7f7"), QString(), 0);
    h->setBlueButtonPairStyle(blue, 0);
    h->setBorderImage(border, 0);
    h->setRoundButtonStyle(round, QStringLiteral("rgba(0,0,0,0)"), QString(), 0);
    h->setEmptyStateStyle(panel, QStringLiteral("#f7f7f7"),
                          QStringLiteral(":/pcicon/proWidget/attribute_emptystate_lorvex.png"));
    h->setSideButtonStyle(side, QStringLiteral("black"), QStringLiteral("#f7f7f7"), QStringLiteral("#f7f7f7"));
    h->setListEditButtonStyle(list);
    h->setTitleGradientStyle(title, QStringLiteral("#49a3f7"), QStringLiteral("#4da5f7"), QStringLiteral("#185fa2"));
    // Showing the window polishes the widgets in it, and that makes Qt parse their sheets.
    window.show();
    // The menus are never opened, so they have to be polished by hand.
    menu.ensurePolished();
    compact.ensurePolished();
    // Draws the window into a picture, so the sheets are also used for painting before the
    // warnings are counted.
    QVERIFY(window.grab().width() > 0);
    qInstallMessageHandler(g_previousHandler);
    // On failure the message lists every collected warning, one to a line.
    QVERIFY2(g_styleWarnings.isEmpty(), qPrintable(g_styleWarnings.join(QLatin1Char('\n'))));
}

// The .moc file included after this is needed because the Q_OBJECT class is declared in a source
// file, not in a header.
QTEST_MAIN(TestHelper)
#include "tst_helper.moc"
