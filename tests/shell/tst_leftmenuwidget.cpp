// The element palette: each button and each drop-down entry reports its
// command code, the drop-downs keep one checked entry each, the Icon button
// shows and hides the icon picker, the hover looks move with the mouse and
// the enable codes grey exactly their buttons.

#include "items/actioncodes.h"
#include "items/constants.h"
#include "shell/leftmenuwidget.h"
#include "shell/listviewtoolbutton.h"
#include "web/loadfonticonjs.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWebView>

namespace {
// The code an entry carries: the int property named after its object name.
int codeOf(const QObject *object)
{
    // The property name is the object's own name, so an entry called "code39" is asked for its
    // property "code39" and gives 41. A name without a matching property yields an invalid
    // variant, which toInt() turns into 0.
    return object->property(object->objectName().toLatin1().constData()).toInt();
}

// Looks through the menu's direct entries and returns null when none has the name. The tests below
// call trigger() or isChecked() on the result straight away, so the names they pass must exist in
// that menu.
QAction *entryNamed(QMenu *menu, const QString &name)
{
    for (QAction *action : menu->actions()) {
        if (action->objectName() == name)
            return action;
    }
    return nullptr;
}

// sendEvent() delivers before it returns, so a test can read the changed style sheet on the next
// line. The real pointer does not move, and no Leave goes to the widget entered before.
void enter(QWidget *widget)
{
    QEvent event(QEvent::Enter);
    QApplication::sendEvent(widget, &event);
}

void leave(QWidget *widget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}
}

// The slots run in the order they are declared and share one palette, so checked entries, enabled
// groups and styles carry over from one test to the next. Tests that pick another entry trigger
// the default one again before they end.
class TestLeftMenuWidget : public QObject
{
    Q_OBJECT

private:
    ListViewToolButton *button(const QString &name) const { return m_palette->button(name); }

    // Created and shown in initTestCase() and deleted in cleanupTestCase(). It has no parent, so
    // nothing else frees it.
    LeftMenuWidget *m_palette = nullptr;

private slots:
    void initTestCase()
    {
        m_palette = new LeftMenuWidget;
        m_palette->resize(120, 700);
        m_palette->show();
        // The palette has to be on the screen: isVisible() on the arrows, the y positions and the
        // global positions compared later mean nothing before it is shown and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(m_palette));
    }

    void cleanupTestCase()
    {
        delete m_palette;
    }

    void buttonsInOrder()
    {
        const QStringList texts{"Text", "Rich Text", "BarCode", "QRCode", "Image", "Graph",
                                "Icon", "Reverse", "Rotate",  "Align",  "Layer"};
        // Runs parallel to the list of texts: index 6 is the button "fonticon" with the text
        // "Icon". The object name is what button() looks up, so the two lists must be changed
        // together.
        const QStringList names{"text",     "richtext",   "barcode", "qrcode",    "image", "rects",
                                "fonticon", "blackWhite", "rotate",  "alignment", "lay"};
        const QList<ListViewToolButton *> buttons = m_palette->buttons();
        // The count is checked before the loop because QCOMPARE leaves the function on a mismatch,
        // which keeps names.at(i) and texts.at(i) within their eleven items.
        QCOMPARE(buttons.size(), 11);
        for (int i = 0; i < buttons.size(); ++i) {
            QCOMPARE(buttons.at(i)->objectName(), names.at(i));
            QCOMPARE(buttons.at(i)->leftButton()->text(), texts.at(i));
            QVERIFY(!buttons.at(i)->leftButton()->icon().isNull());
            QCOMPARE(buttons.at(i)->leftButton()->iconSize(), QSize(35, 35));
            if (i > 0)
                QVERIFY(buttons.at(i)->y() > buttons.at(i - 1)->y());
        }
        // Arrows only on the commands with variants.
        for (const char *name : {"text", "richtext", "image", "fonticon", "blackWhite"})
            QVERIFY(!button(QLatin1String(name))->rightButton()->isVisible());
        for (const char *name : {"barcode", "qrcode", "rects", "rotate", "alignment", "lay"})
            QVERIFY(button(QLatin1String(name))->rightButton()->isVisible());
    }

    // The Icon button has no row here because pressing it reports no code;
    // iconButtonTogglesPicker() covers it.
    void mainPartEmitsItsCode_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::newRow("Text") << "text" << 8195;
        QTest::newRow("Rich Text") << "richtext" << int(ActionCode::InsertRichText);
        QTest::newRow("BarCode") << "barcode" << int(ActionCode::InsertBarcode);
        QTest::newRow("QRCode") << "qrcode" << int(ActionCode::InsertQrCode);
        QTest::newRow("Image") << "image" << int(ActionCode::InsertImage);
        QTest::newRow("Graph") << "rects" << 8200;
        QTest::newRow("Reverse") << "blackWhite" << int(ActionCode::Reverse);
        QTest::newRow("Rotate") << "rotate" << int(ActionCode::RotateRight);
        QTest::newRow("Align") << "alignment" << int(ActionCode::AlignLeft);
        QTest::newRow("Layer") << "lay" << int(ActionCode::MoveUp);
    }

    void mainPartEmitsItsCode()
    {
        QFETCH(QString, name);
        QFETCH(int, code);
        // A disabled button ignores the click, and the groups are shared state, so both are
        // switched on for each row instead of relying on what ran before.
        m_palette->setActionEnabled(ActionCode::InsertGroup, true);
        m_palette->setActionEnabled(ActionCode::ArrangeGroup, true);
        // The spy is made anew for each row, so one click must give a count of exactly one.
        QSignalSpy triggered(m_palette, &LeftMenuWidget::onLeftMenuTriggeredsSignals);
        QTest::mouseClick(button(name)->leftButton(), Qt::LeftButton);
        QCOMPARE(triggered.count(), 1);
        QCOMPARE(triggered.at(0).at(0).toInt(), code);
    }

    void dropDownEntries_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<QString>("checked");
        QTest::newRow("BarCode") << "barcode" << QStringList{"code128", "code39", "ean13", "more"}
                                 << QStringList{"CODE_128", "CODE_39", "EAN_13", "More"}
                                 << QList<int>{8196, 41, 42, 43} << "code128";
        QTest::newRow("QRCode") << "qrcode" << QStringList{"qrcode", "pdf417", "hanxin", "datamatrix"}
                                << QStringList{"QR_Code", "PDF_417", "HANXIN", "DATA_MATRIX"}
                                << QList<int>{8197, 44, 45, 46} << "qrcode";
        // The default here is the second entry, "rect", whose code 8200 is also the one the main
        // part of the Graph button reports.
        QTest::newRow("Graph") << "rects" << QStringList{"HLine", "rect", "ellispe", "triangle"}
                               << QStringList{"Line", "Rectangle", "Ellipse", "Triangle"}
                               << QList<int>{8199, 8200, 47, 48} << "rect";
        QTest::newRow("Rotate") << "rotate" << QStringList{"90", "180", "270"}
                                << QStringList{"Rotate Right", "Rotate 180", "Rotate Left"}
                                << QList<int>{34, 35, 36} << "90";
        // The codes belong to the entries and do not follow their places in the menu: "top" comes
        // first with 28, while "left" comes second with 26 and is the one checked at the start.
        QTest::newRow("Align") << "alignment"
                               << QStringList{"top", "left", "right", "down", "horizon", "vertical", "horizonSpace",
                                              "verticalSpace"}
                               << QStringList{"Top Align", "Left Align", "Right Align", "Bottom Align",
                                              "Horizontal Align", "Vertical Align", "Horizontal Equal",
                                              "Vertical Equal"}
                               << QList<int>{28, 26, 27, 29, 31, 30, 33, 32} << "left";
        QTest::newRow("Layer") << "lay"
                               << QStringList{"moveUpAction", "moveDownAction", "moveTopAction", "moveBottomAction"}
                               << QStringList{"Move To Front", "Move To Next", "Move To Top", "Move To Bottom"}
                               << QList<int>{37, 38, 39, 40} << "moveUpAction";
    }

    void dropDownEntries()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, codes);
        QFETCH(QString, checked);
        // The fetched string "button" hides the member function of the same name, hence the
        // explicit this->.
        QMenu *menu = this->button(button)->dropDownMenu();
        QVERIFY(menu);
        const QList<QAction *> actions = menu->actions();
        // Guards the loops below: with a different number of entries the function ends here,
        // before an index can run past the expected lists.
        QCOMPARE(actions.size(), entries.size());
        for (int i = 0; i < actions.size(); ++i) {
            QCOMPARE(actions.at(i)->objectName(), entries.at(i));
            QCOMPARE(actions.at(i)->text(), texts.at(i));
            QCOMPARE(codeOf(actions.at(i)), codes.at(i));
            QVERIFY(actions.at(i)->isCheckable());
            QVERIFY(!actions.at(i)->icon().isNull());
            // The starting check mark is compared too, so this holds only while tests that ran
            // earlier on the shared palette left the default entry checked.
            QCOMPARE(actions.at(i)->isChecked(), entries.at(i) == checked);
        }

        // Every entry reaches the palette's signal as its code, and becomes
        // the one checked entry of its menu.
        QSignalSpy triggered(m_palette, &LeftMenuWidget::onLeftMenuTriggeredsSignals);
        // The entry that is already checked must report as well. For Rotate the first step
        // triggers "90", checked from the start, and still has to bring the count to 1 with code
        // 34.
        for (int i = 0; i < actions.size(); ++i) {
            actions.at(i)->trigger();
            QCOMPARE(triggered.count(), i + 1);
            QCOMPARE(triggered.last().at(0).toInt(), codes.at(i));
            for (QAction *other : actions)
                QCOMPARE(other->isChecked(), other == actions.at(i));
        }
        // Puts the default check mark back; checkedEntriesAreKeptPerMenu() later expects
        // "moveUpAction" to be checked without having chosen it.
        entryNamed(menu, checked)->trigger();
    }

    void buttonCodeStaysAfterVariant()
    {
        // Pressing the main part repeats the button's own variant, whatever
        // was chosen from the drop-down last.
        entryNamed(button(QStringLiteral("rects"))->dropDownMenu(), QStringLiteral("ellispe"))->trigger();
        // Made after the ellipse was chosen, so that entry's own code 47 is not counted and the
        // one signal recorded comes from the click.
        QSignalSpy triggered(m_palette, &LeftMenuWidget::onLeftMenuTriggeredsSignals);
        QTest::mouseClick(button(QStringLiteral("rects"))->leftButton(), Qt::LeftButton);
        QCOMPARE(triggered.count(), 1);
        QCOMPARE(triggered.at(0).at(0).toInt(), 8200);
        // Returns the shared menu to its default entry.
        entryNamed(button(QStringLiteral("rects"))->dropDownMenu(), QStringLiteral("rect"))->trigger();
    }

    void checkedEntriesAreKeptPerMenu()
    {
        // Each menu keeps its own exclusive choice: checking "vertical" under Align must leave
        // "moveUpAction" checked under Layer, which one group across both menus would not allow.
        QMenu *align = button(QStringLiteral("alignment"))->dropDownMenu();
        QMenu *layer = button(QStringLiteral("lay"))->dropDownMenu();
        entryNamed(align, QStringLiteral("vertical"))->trigger();
        QVERIFY(entryNamed(align, QStringLiteral("vertical"))->isChecked());
        QVERIFY(entryNamed(layer, QStringLiteral("moveUpAction"))->isChecked());
        entryNamed(align, QStringLiteral("left"))->trigger();
        QVERIFY(!entryNamed(align, QStringLiteral("vertical"))->isChecked());
    }

    // These are the same five buttons whose arrow is hidden in buttonsInOrder().
    void noDropDownForPlainButtons()
    {
        for (const char *name : {"text", "richtext", "image", "fonticon", "blackWhite"})
            QVERIFY(!button(QLatin1String(name))->dropDownMenu());
    }

    void arrowOpensDropDownBesideButton_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("padding");
        // The side padding depends on the button: the QRCode menu has 30px where the BarCode and
        // Layer menus have 40px.
        QTest::newRow("QRCode") << "qrcode" << "padding:10px 30px";
        QTest::newRow("BarCode") << "barcode" << "padding:10px 40px";
        QTest::newRow("Layer") << "lay" << "padding:10px 40px";
    }

    void arrowOpensDropDownBesideButton()
    {
        QFETCH(QString, name);
        QFETCH(QString, padding);
        ListViewToolButton *target = button(name);
        QWidget *shown = nullptr;
        QPoint at;
        // Queued before the click because the click is expected to stay inside the menu's own
        // event loop until the menu closes. The timer fires in that loop, notes the popup and
        // closes it, which lets mouseClick() return. The locals captured by reference are still
        // alive at that point.
        QTimer::singleShot(0, this, [&] {
            shown = QApplication::activePopupWidget();
            if (shown) {
                // The position is read while the popup is still open, before close() hides it.
                at = shown->pos();
                shown->close();
            }
        });
        QTest::mouseClick(target->rightButton(), Qt::LeftButton);
        QVERIFY(shown);
        QCOMPARE(shown, target->dropDownMenu());
        QVERIFY(shown->styleSheet().contains(padding));
        // The menu opens level with the top of the left part and one full button width to its
        // right. With that corner at (10, 50) and a button 100 wide, the expected point is (110,
        // 50).
        const QPoint corner = target->leftButton()->mapToGlobal(QPoint(0, 0));
        QCOMPARE(at, QPoint(corner.x() + target->width(), corner.y()));
        // The button whose drop-down was used keeps its light blue once.
        leave(target);
        QVERIFY(target->leftButton()->styleSheet().contains(QLatin1String("rgb(185,219,255)")));
        // The second leave brings the plain look. The two colours are matched as literal text, so
        // the spaces in "rgb(245, 245, 245)" and their absence in "rgb(185,219,255)" both count.
        leave(target);
        QVERIFY(target->leftButton()->styleSheet().contains(QLatin1String("rgb(245, 245, 245)")));
    }

    void iconButtonTogglesPicker()
    {
        // The picker belongs to the LoadFontIconJS instance and not to the palette, so its
        // visibility and parent carry over between tests.
        QWebView *picker = LoadFontIconJS::instance()->webView;
        QVERIFY(picker);
        // The button toggles, so the first click shows the picker only when it starts out hidden.
        picker->hide();
        // Filled beforehand so that the empty value after the click proves that opening the picker
        // cleared the earlier picture.
        g_fontIconData = QByteArrayLiteral("previous picture");
        QSignalSpy triggered(m_palette, &LeftMenuWidget::onLeftMenuTriggeredsSignals);
        ListViewToolButton *icon = button(QStringLiteral("fonticon"));
        QTest::mouseClick(icon->leftButton(), Qt::LeftButton);
        QVERIFY(picker->isVisible());
        QVERIFY(g_fontIconData.isEmpty());
        // It opens beside the button, where the palette is on the screen.
        const QPoint expected = icon->mapToGlobal(QPoint(icon->leftButton()->x() + icon->width(),
                                                         icon->leftButton()->y()));
        // Here pos() is compared with a global point, which fits a picker that is a window of its
        // own. Inside a parent it would be relative to that parent, as the next test shows.
        QCOMPARE(picker->pos(), expected);
        QTest::mouseClick(icon->leftButton(), Qt::LeftButton);
        QVERIFY(!picker->isVisible());
        // Neither showing nor hiding the picker may send a command code.
        QCOMPARE(triggered.count(), 0);
    }

    void pickerInsideTheWindowOpensBesideTheButton()
    {
        // In the program the picker is a hidden child of the main window:
        // it opens beside the Icon button all the same.
        QWidget window;
        window.resize(1000, 800);
        // A second palette, owned by the local window and deleted with it; m_palette is not
        // involved.
        auto *palette = new LeftMenuWidget(&window);
        palette->setGeometry(40, 60, 120, 700);
        QWebView *picker = LoadFontIconJS::instance()->webView;
        picker->setParent(&window);
        // An explicit hide() keeps window.show() from showing the picker along with the other
        // children, so the click is what makes it visible.
        picker->hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ListViewToolButton *icon = palette->button(QStringLiteral("fonticon"));
        QTest::mouseClick(icon->leftButton(), Qt::LeftButton);
        QVERIFY(picker->isVisible());
        // A child's pos() is relative to its parent, so the expected point is mapped to the
        // window. For a button at (5, 10) in the palette, 110 wide with its left part at (0, 0),
        // it is (40 + 5 + 110, 60 + 10) = (155, 70).
        const QPoint beside = icon->mapTo(&window, QPoint(icon->leftButton()->x() + icon->width(),
                                                          icon->leftButton()->y()));
        QCOMPARE(picker->pos(), beside);
        picker->hide();
        // Takes the picker out before the local window is destroyed. A widget deletes its
        // children, so the picker would go with it and the shared instance would keep a dangling
        // pointer.
        picker->setParent(nullptr, Qt::FramelessWindowHint | Qt::Window);
    }

    void hoverLookFollowsTheMouse()
    {
        ListViewToolButton *barcode = button(QStringLiteral("barcode"));
        ListViewToolButton *qrcode = button(QStringLiteral("qrcode"));
        // A disabled button ignores the mouse, so the hover look needs the group switched on.
        m_palette->setActionEnabled(ActionCode::InsertGroup, true);
        enter(barcode);
        QVERIFY(barcode->leftButton()->styleSheet().contains(QLatin1String("#cce6ff")));
        // No Leave is sent to the BarCode button, so the palette itself has to take the hover look
        // off the previous button when another is entered.
        enter(qrcode);
        QVERIFY(qrcode->leftButton()->styleSheet().contains(QLatin1String("#cce6ff")));
        QVERIFY(!barcode->leftButton()->styleSheet().contains(QLatin1String("#cce6ff")));
        QVERIFY(barcode->leftButton()->styleSheet().contains(QLatin1String("#f7f7f7")));
    }

    void switchingByCode()
    {
        m_palette->setActionEnabled(ActionCode::ArrangeGroup, false);
        for (const char *name : {"rotate", "lay", "alignment"}) {
            ListViewToolButton *target = button(QLatin1String(name));
            QVERIFY(!target->isEnabled());
            // The grey text is set on the whole button's style sheet, while the hover looks are on
            // its left part.
            QVERIFY(target->styleSheet().contains(QLatin1String("color:#5d5d5d")));
            // Entering a disabled button changes nothing.
            const QString before = target->leftButton()->styleSheet();
            enter(target);
            QCOMPARE(target->leftButton()->styleSheet(), before);
        }
        QVERIFY(button(QStringLiteral("text"))->isEnabled());

        // The edit group is the tool bar's and the menus', not the palette's.
        m_palette->setActionEnabled(ActionCode::EditGroup, false);
        // Goes through all eleven buttons: the three arrange buttons are still off from the step
        // above and the other eight must be on. That relies on the insert group having been left
        // on by earlier tests.
        for (ListViewToolButton *target : m_palette->buttons())
            QCOMPARE(target->isEnabled(), !QStringList({"rotate", "lay", "alignment"}).contains(target->objectName()));

        // The order a map applies them in: insert group on, then Reverse off.
        m_palette->setActionEnabled(ActionCode::InsertGroup, true);
        // The Reverse code greys one button and leaves the other seven of the insert group on.
        m_palette->setActionEnabled(ActionCode::Reverse, false);
        for (const char *name : {"text", "richtext", "barcode", "qrcode", "image", "rects", "fonticon"})
            QVERIFY(button(QLatin1String(name))->isEnabled());
        QVERIFY(!button(QStringLiteral("blackWhite"))->isEnabled());

        // A single button can be switched on while the rest of its group stays off: Rotate comes
        // back, Layer does not.
        m_palette->setActionEnabled(ActionCode::RotateMenu, true);
        QVERIFY(button(QStringLiteral("rotate"))->isEnabled());
        QVERIFY(!button(QStringLiteral("lay"))->isEnabled());
        m_palette->setActionEnabled(ActionCode::ArrangeGroup, true);
        QVERIFY(button(QStringLiteral("lay"))->styleSheet().contains(QLatin1String("color:black")));
    }
};

// The moc file included below it holds the meta-object for the Q_OBJECT class declared in this
// source, through which the test run finds its private slots.
QTEST_MAIN(TestLeftMenuWidget)
#include "tst_leftmenuwidget.moc"
