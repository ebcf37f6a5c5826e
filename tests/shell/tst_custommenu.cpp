/*
 * Checks the popup menu and the style that paints it in two ways: real menus are driven with
 * simulated keys and clicks, and single style elements are painted into off-screen images whose
 * pixels are compared. The helpers prepare the style options, render them and test regions for one
 * exact colour. CCustomStyle takes its shadow picture from the current directory, so the frame
 * tests build the style inside a temporary folder, with or without a picture.
 */
#include "shell/ccustommenu.h"

#include "items/constants.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
// A shadow picture whose nine pieces have colours of their own.
QImage makeShadowPicture()
{
    // The bands are uneven on purpose: 10, 9 and 11 columns, and 10, 9 and 5 rows. Pieces swapped
    // or cut at the wrong place then show up as the wrong colour.
    QImage picture(30, 24, QImage::Format_ARGB32);
    const QColor corner(200, 0, 0), edge(0, 160, 0), centre(0, 0, 220);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool midX = x >= 10 && x <= 18;
            const bool midY = y >= 10 && y <= 18;
            // A pixel in both middle bands belongs to the centre, in just one to an edge, in
            // neither to a corner. For example (12, 3) is edge and (25, 20) is corner.
            picture.setPixelColor(x, y, midX && midY ? centre : (midX || midY ? edge : corner));
        }
    }
    return picture;
}

// A style made with the given folder as the current directory, where it
// looks for its shadow picture.
std::unique_ptr<CCustomStyle> styleMadeIn(const QString &folder)
{
    // The current directory belongs to the whole process, so it is restored before returning. The
    // style must have found its picture by then, during construction.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder);
    auto style = std::make_unique<CCustomStyle>();
    QDir::setCurrent(previous);
    return style;
}

QImage renderFrame(const QStyle &style, const QWidget *widget, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Clearing it makes two renderings comparable and leaves
    // unpainted places transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QStyleOptionFrame option;
    option.rect = QRect(QPoint(0, 0), size);
    option.palette = QApplication::palette();
    option.state = QStyle::State_Enabled;
    // The widget is passed along because the style tells its own menus from other widgets by
    // object name.
    style.drawPrimitive(QStyle::PE_FrameMenu, &option, &painter, widget);
    return image;
}

// Builds an option by hand, so items can be painted without a menu. The state is taken as given:
// leaving out State_Enabled makes the item disabled.
QStyleOptionMenuItem menuItem(QStyleOptionMenuItem::MenuItemType type, const QString &text, QStyle::State state)
{
    QStyleOptionMenuItem item;
    item.rect = QRect(0, 0, 200, 30);
    item.palette = QApplication::palette();
    item.menuItemType = type;
    item.text = text;
    item.state = state;
    item.font = QApplication::font();
    // The metrics do not follow the font by themselves, so they are set from it for text to be
    // measured in the font it is drawn with.
    item.fontMetrics = QFontMetrics(item.font);
    item.maxIconWidth = 0;
    return item;
}

QImage renderItem(const QStyle &style, const QStyleOption &option)
{
    // The image is as large as the option's rectangle, which must start at (0, 0) for the painting
    // to land inside it.
    QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    style.drawControl(QStyle::CE_MenuItem, &option, &painter, nullptr);
    return image;
}

// Exact comparison, alpha included, so a single blended pixel makes it fail. An empty region
// counts as one colour.
bool regionIsOneColour(const QImage &image, const QRect &region, const QColor &colour)
{
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence the <=
    // in both loops.
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (image.pixelColor(x, y) != colour)
                return false;
    return true;
}

// The menu owns the three actions, so the pointers handed back are valid only as long as the
// returned menu lives.
std::unique_ptr<CCustomMenu> threeEntryMenu(QAction *&first, QAction *&second, QAction *&third)
{
    auto menu = std::make_unique<CCustomMenu>();
    first = menu->addAction(QStringLiteral("First"));
    second = menu->addAction(QStringLiteral("Second"));
    third = menu->addAction(QStringLiteral("Third"));
    menu->setMenuWidth(200);
    return menu;
}
}

class TestCustomMenu : public QObject
{
    Q_OBJECT

private slots:
    void setMenuWidthClamps_data()
    {
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("width");
        // Widths are held between 180 and 310: 100 and -5 are raised to 180, 400 is cut to 310,
        // and the limits themselves pass unchanged.
        QTest::newRow("100") << 100 << 180;
        QTest::newRow("180") << 180 << 180;
        QTest::newRow("250") << 250 << 250;
        QTest::newRow("310") << 310 << 310;
        QTest::newRow("400") << 400 << 310;
        QTest::newRow("negative") << -5 << 180;
    }

    void setMenuWidthClamps()
    {
        QFETCH(int, requested);
        QFETCH(int, width);
        CCustomMenu menu;
        menu.setMenuWidth(requested);
        // Equal minimum and maximum mean the width is fixed, so long entries cannot widen the
        // menu.
        QCOMPARE(menu.minimumWidth(), width);
        QCOMPARE(menu.maximumWidth(), width);
    }

    void setUpOfBothConstructors()
    {
        CCustomMenu plain;
        CCustomMenu titled(QStringLiteral("Recent Open"));
        for (CCustomMenu *menu : {&plain, &titled}) {
            QCOMPARE(menu->objectName(), QStringLiteral("CustomMenu"));
            QVERIFY(menu->windowFlags() & Qt::FramelessWindowHint);
            // Adding the frameless hint must not replace the window type, or the menu would no
            // longer behave as a popup.
            QCOMPARE(menu->windowType(), Qt::Popup);
            QVERIFY(menu->testAttribute(Qt::WA_TranslucentBackground));
            // The starting width is below the 180 that setMenuWidth allows, so it lasts only until
            // that method is called.
            QCOMPARE(menu->width(), 141);
            QCOMPARE(menu->font().pixelSize(), 12);
            // With an application style sheet in force, Qt wraps a widget's style in its own style
            // sheet style, so either class is accepted.
            QVERIFY(qobject_cast<CCustomStyle *>(menu->style()) || menu->style()->inherits("QStyleSheetStyle"));
        }
        QCOMPARE(titled.title(), QStringLiteral("Recent Open"));
    }

    void addSubMenuAddsItsEntry()
    {
        CCustomMenu menu;
        // The parent menu owns the submenu and deletes it when it goes out of scope.
        CCustomMenu *sub = new CCustomMenu(QStringLiteral("Align"), &menu);
        QAction *entry = menu.addSubMenu(sub);
        QVERIFY(entry);
        QCOMPARE(entry->menu(), sub);
        QCOMPARE(menu.actions(), QList<QAction *>{entry});
    }

    void keyboardNavigation()
    {
        QAction *first, *second, *third;
        auto menu = threeEntryMenu(first, second, third);
        second->setEnabled(false);
        QSignalSpy triggered(menu.get(), &QMenu::triggered);

        // popup() returns at once, unlike exec(), so the test can go on to send keys to the open
        // menu.
        menu->popup(QPoint(20, 20));
        QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
        QTest::keyClick(menu.get(), Qt::Key_Down);
        QCOMPARE(menu->activeAction(), first);
        // The disabled entry is skipped.
        QTest::keyClick(menu.get(), Qt::Key_Down);
        QCOMPARE(menu->activeAction(), third);
        // Going up skips the disabled entry as well, from the third straight to the first.
        QTest::keyClick(menu.get(), Qt::Key_Up);
        QCOMPARE(menu->activeAction(), first);
        QTest::keyClick(menu.get(), Qt::Key_Return);
        QCOMPARE(triggered.count(), 1);
        QCOMPARE(triggered.first().first().value<QAction *>(), first);
        // Hiding is polled for, since it need not be finished when the key click returns.
        QTRY_VERIFY(!menu->isVisible());

        // Escape closes without triggering anything.
        menu->popup(QPoint(20, 20));
        QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
        QTest::keyClick(menu.get(), Qt::Key_Down);
        QTest::keyClick(menu.get(), Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        // The one trigger counted is the earlier Return; Escape added none.
        QCOMPARE(triggered.count(), 1);
    }

    void rightClickTriggersNothing()
    {
        QAction *first, *second, *third;
        auto menu = threeEntryMenu(first, second, third);
        QSignalSpy triggered(menu.get(), &QMenu::triggered);

        menu->popup(QPoint(20, 20));
        QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
        // The entry's rectangle is in the menu's own coordinates, which is what mouseClick
        // expects.
        const QPoint onSecond = menu->actionGeometry(second).center();
        QTest::mouseClick(menu.get(), Qt::RightButton, Qt::NoModifier, onSecond);
        QCOMPARE(triggered.count(), 0);
        QVERIFY(menu->isVisible());

        // The same point with the left button does trigger, which proves that the right click
        // really landed on an entry.
        QTest::mouseClick(menu.get(), Qt::LeftButton, Qt::NoModifier, onSecond);
        QCOMPARE(triggered.count(), 1);
        QCOMPARE(triggered.first().first().value<QAction *>(), second);
    }

    void pixelMetrics()
    {
        CCustomStyle style;
        QCOMPARE(style.pixelMetric(QStyle::PM_SmallIconSize), 20);
        QCOMPARE(style.pixelMetric(QStyle::PM_MenuPanelWidth), 6);
        // Metrics the style has no value of its own for come from the application's style.
        QCOMPARE(style.pixelMetric(QStyle::PM_ScrollBarExtent),
                 QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    }

    void shadowFrameIsNinePieces()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(makeShadowPicture().save(folder.filePath(QStringLiteral("box-shadow.png"))));
        const std::unique_ptr<CCustomStyle> style = styleMadeIn(folder.path());

        // A plain widget with the menu's object name is enough to get the shadow frame; no
        // CCustomMenu is needed.
        QWidget menuWidget;
        menuWidget.setObjectName(QStringLiteral("CustomMenu"));
        const QImage frame = renderFrame(*style, &menuWidget, QSize(100, 60));
        const QColor corner(200, 0, 0), edge(0, 160, 0), centre(0, 0, 220);
        // Corners keep their size at every corner...
        QVERIFY(regionIsOneColour(frame, QRect(0, 0, 9, 9), corner));
        QVERIFY(regionIsOneColour(frame, QRect(90, 0, 9, 9), corner));
        // The picture has only 5 rows below its middle band, so the bottom corners are checked
        // over the last 4 rows of the frame.
        QVERIFY(regionIsOneColour(frame, QRect(0, 56, 9, 4), corner));
        QVERIFY(regionIsOneColour(frame, QRect(90, 56, 10, 4), corner));
        // ... while edges and the centre stretch between them.
        QVERIFY(regionIsOneColour(frame, QRect(12, 0, 76, 9), edge));
        // The regions begin at 12 and not at 10, which keeps them clear of the seams, where
        // stretching may blend neighbouring colours.
        QVERIFY(regionIsOneColour(frame, QRect(0, 12, 9, 40), edge));
        QVERIFY(regionIsOneColour(frame, QRect(91, 12, 9, 40), edge));
        QVERIFY(regionIsOneColour(frame, QRect(12, 12, 76, 40), centre));

        // Another widget keeps the base style's frame.
        QWidget other;
        // This widget has no object name, so its frame must match the application style's pixel
        // for pixel.
        QCOMPARE(renderFrame(*style, &other, QSize(100, 60)),
                 renderFrame(*QApplication::style(), &other, QSize(100, 60)));
    }

    void withoutShadowPictureTheBaseFrameDraws()
    {
        QTemporaryDir emptyFolder;
        QVERIFY(emptyFolder.isValid());
        const std::unique_ptr<CCustomStyle> style = styleMadeIn(emptyFolder.path());

        QWidget menuWidget;
        menuWidget.setObjectName(QStringLiteral("CustomMenu"));
        // The object name alone does not bring the shadow: with no picture in the folder, the
        // menu's frame is the ordinary one.
        QCOMPARE(renderFrame(*style, &menuWidget, QSize(100, 60)),
                 renderFrame(*QApplication::style(), &menuWidget, QSize(100, 60)));
    }

    void itemBackgrounds_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QColor>("colour");
        // The states travel as int and are turned back into QStyle::State in the test. The
        // selection colour needs both flags, so a selected but disabled entry looks like a normal
        // one.
        QTest::newRow("normal") << int(QStyle::State_Enabled) << MenuColors::background;
        QTest::newRow("selected") << int(QStyle::State_Enabled | QStyle::State_Selected) << MenuColors::selection;
        QTest::newRow("selected but disabled") << int(QStyle::State_Selected) << MenuColors::background;
    }

    void itemBackgrounds()
    {
        QFETCH(int, state);
        QFETCH(QColor, colour);
        CCustomStyle style;
        const QStyleOptionMenuItem item
            = menuItem(QStyleOptionMenuItem::Normal, QStringLiteral("Entry"), QStyle::State(state));
        const QImage image = renderItem(style, item);
        // Left of the text column and along the edges only the background shows.
        QVERIFY(regionIsOneColour(image, QRect(0, 0, 30, 30), colour));
        QVERIFY(regionIsOneColour(image, QRect(0, 0, 200, 5), colour));
    }

    void separatorLine()
    {
        CCustomStyle style;
        const QStyleOptionMenuItem item = menuItem(QStyleOptionMenuItem::Separator, QString(), QStyle::State_Enabled);
        const QImage image = renderItem(style, item);
        // For the 30 pixel item the middle row is 14, as (0 + 29) / 2 rounds down. The line covers
        // x 5 to 194, leaving 5 pixels of background at either end, and rows 0 to 13 stay plain.
        const int middle = item.rect.center().y();
        QVERIFY(regionIsOneColour(image, QRect(5, middle, 190, 1), MenuColors::separator));
        QVERIFY(regionIsOneColour(image, QRect(0, middle, 5, 1), MenuColors::background));
        QVERIFY(regionIsOneColour(image, QRect(0, 0, 200, middle), MenuColors::background));
    }

    void checkMarkOnlyForNonExclusiveItems_data()
    {
        QTest::addColumn<int>("checkType");
        QTest::addColumn<bool>("marked");
        QTest::newRow("non-exclusive") << int(QStyleOptionMenuItem::NonExclusive) << true;
        QTest::newRow("exclusive") << int(QStyleOptionMenuItem::Exclusive) << false;
        QTest::newRow("not checkable") << int(QStyleOptionMenuItem::NotCheckable) << false;
    }

    void checkMarkOnlyForNonExclusiveItems()
    {
        QFETCH(int, checkType);
        QFETCH(bool, marked);
        CCustomStyle style;
        QStyleOptionMenuItem item = menuItem(QStyleOptionMenuItem::Normal, QStringLiteral("Bold"), QStyle::State_Enabled);
        item.checkType = QStyleOptionMenuItem::CheckType(checkType);
        // The item is checked in all three rows, so only its check type decides whether a mark
        // appears.
        item.checked = true;
        const QImage image = renderItem(style, item);
        // The square covers x 7 to 20 and y 9 to 22. Text has to start to the right of it, or the
        // unmarked rows would find foreign pixels there.
        const QRect markSquare(7, item.rect.height() / 2 - 6, 14, 14);
        // Any pixel that differs from the background counts as a mark; its shape is not examined.
        QCOMPARE(!regionIsOneColour(image, markSquare, MenuColors::background), marked);
    }

    void subMenuArrowStaysGreyWhenSelected()
    {
        CCustomStyle style;
        const QStyleOptionMenuItem item = menuItem(QStyleOptionMenuItem::SubMenu, QStringLiteral("Align"),
                                                   QStyle::State_Enabled | QStyle::State_Selected);
        const QImage image = renderItem(style, item);
        // For a 200 by 30 item dim is 13, which puts the square at x 184 to 196 and y 9 to 21, 3
        // pixels short of the right edge.
        const int dim = (item.rect.height() - 4) / 2;
        const QRect arrowSquare(item.rect.width() - 3 - dim, item.rect.height() / 2 - dim / 2, dim, dim);
        int greyPixels = 0;
        for (int y = arrowSquare.top(); y <= arrowSquare.bottom(); ++y) {
            for (int x = arrowSquare.left(); x <= arrowSquare.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Grey means red and blue lie close together; the margin of 40 lets in smoothed
                // edge pixels tinted by the selection colour. Red below 200 rules out very light
                // pixels.
                if (c != MenuColors::selection && qAbs(c.red() - c.blue()) <= 40 && c.red() < 200)
                    ++greyPixels;
            }
        }
        QVERIFY(greyPixels > 0);
    }

    void otherOptionsPaintNothing()
    {
        CCustomStyle style;
        // A bare QStyleOption is not a menu item option, so the style has no entry to paint and
        // must leave the image fully transparent.
        QStyleOption plain;
        plain.rect = QRect(0, 0, 50, 20);
        const QImage image = renderItem(style, plain);
        QVERIFY(regionIsOneColour(image, image.rect(), QColor(0, 0, 0, 0)));
    }
};

// The application object made here also supplies the palette, font and base style that the helpers
// read.
QTEST_MAIN(TestCustomMenu)
#include "tst_custommenu.moc"
