/*
 * Drives the shared ImageHelper object through its path tables, cursors, menu and action
 * decoration and title button styling, then compares the results with literal expected values and
 * with the pictures in the program's resources. Slots with a matching _data slot run once per row
 * it declares and fetch the columns by name. Most slots decorate a fresh local widget or action
 * and read it back, so no decorated state passes between them. Two file-level helpers do the
 * shared work of comparing an icon's pixels and walking the path tables. The expected texts are
 * the English source strings, so they hold only while no translator is installed.
 */
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QMenu>
#include <QSet>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include "shell/imagehelper.h"

namespace {

// True when the icon draws exactly the picture stored at path (at the
// picture's own size, so no scaling blurs the comparison).
bool iconShows(const QIcon &icon, const QString &path)
{
    // Both sides are brought to ARGB32 so that a difference in storage format alone cannot decide
    // the comparison. A path that cannot be loaded gives a null image, which stays null through
    // the conversion and makes the next check return false.
    const QImage expected = QImage(path).convertToFormat(QImage::Format_ARGB32);
    if (expected.isNull() || icon.isNull())
        return false;
    // QImage equality covers size as well as pixels, so an icon that can only supply a smaller
    // picture than the stored one does not match.
    return icon.pixmap(expected.size()).toImage().convertToFormat(QImage::Format_ARGB32) == expected;
}

// Every index of every path table, with the table's name.
QVector<QPair<QString, QString>> everyTablePath()
{
    // Probes a fixed range of indexes and keeps the non-empty paths, so gaps such as cursor 12
    // drop out without special handling. The bound of 64 lies above the largest count tested here,
    // 32 for the panel; a table that grew past 64 entries would need a higher bound. The label in
    // each pair exists to identify the picture in a failure message.
    const ImageHelper *images = ImageHelper::instance();
    QVector<QPair<QString, QString>> paths;
    for (int i = 0; i < 64; ++i) {
        if (!images->leftToolIconPath(i).isEmpty())
            paths.append({QStringLiteral("palette %1").arg(i), images->leftToolIconPath(i)});
        if (!images->cursorIconPath(i).isEmpty())
            paths.append({QStringLiteral("cursor %1").arg(i), images->cursorIconPath(i)});
        if (!images->propertyIconPath(i).isEmpty())
            paths.append({QStringLiteral("panel %1").arg(i), images->propertyIconPath(i)});
    }
    return paths;
}

} // namespace

// Qt Test finds the test functions through the meta-object, which is why they are private slots
// and why the class needs Q_OBJECT. A slot named like another with _data appended supplies that
// slot's rows and is not run as a test itself.
class TestImageHelper : public QObject
{
    Q_OBJECT
private slots:
    void instanceIsOneObjectWithoutParent();
    void pathTables_data();
    void pathTables();
    void everyPictureLoadsAndIsNotBlank();
    void cursorsHaveTheirHotSpotInTheMiddle();
    void layerAlignMenus_data();
    void layerAlignMenus();
    void arrangeAction_data();
    void arrangeAction();
    void plainArrangeActionKeepsNameAndCode();
    void contextAction_data();
    void contextAction();
    void leftMenuAction_data();
    void leftMenuAction();
    void unlistedIndexesChangeNothing();
    void titleButtonStyle_data();
    void titleButtonStyle();
    void closeButtonRules();
    void textsAreTranslated();
    void menuShadowIsANinePiecePicture();
    void programResources_data();
    void programResources();
    void iconFontAndLabelFont();
};

// Two calls must return the same pointer, since the other slots fetch the object anew and expect
// the same tables. Having no parent means no QObject tree deletes it.
void TestImageHelper::instanceIsOneObjectWithoutParent()
{
    ImageHelper *first = ImageHelper::instance();
    QVERIFY(first);
    QCOMPARE(ImageHelper::instance(), first);
    QCOMPARE(first->parent(), nullptr);
}

void TestImageHelper::pathTables_data()
{
    // The table number is only a selector for the switch in pathTables(). The count is one past
    // the highest index, not the number of pictures: the cursor row says 18 although index 12 is
    // empty, which leaves 17 paths.
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("count");
    QTest::newRow("palette") << 0 << 15;
    QTest::newRow("cursors") << 1 << 18;
    QTest::newRow("panel") << 2 << 32;
}

void TestImageHelper::pathTables()
{
    // Every index a table holds names a picture of the resources that
    // loads; the cursor table leaves index 12 free. Past either end a table
    // gives an empty path.
    QFETCH(int, table);
    QFETCH(int, count);
    const ImageHelper *images = ImageHelper::instance();
    // Gives the three accessors one signature so that the same checks run on each table. Any table
    // number other than 0 or 1 reads the panel table, so a new row in the data needs its own case
    // here.
    const auto pathAt = [images, table](int index) {
        switch (table) {
        case 0: return images->leftToolIconPath(index);
        case 1: return images->cursorIconPath(index);
        default: return images->propertyIconPath(index);
        }
    };
    for (int i = 0; i < count; ++i) {
        const QString path = pathAt(i);
        if (table == 1 && i == 12) {
            QVERIFY(path.isEmpty());
            continue;
        }
        // The message carries the index rather than the path, because the path may be empty when
        // this check fails.
        QVERIFY2(path.startsWith(QLatin1String(":/pcicon/")), qPrintable(QString::number(i)));
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QVERIFY2(!QImage(path).isNull(), qPrintable(path));
    }
    // The first index past the end is the count itself. For the palette that means 14 is the last
    // filled index and 15 must already be empty.
    QVERIFY(pathAt(count).isEmpty());
    QVERIFY(pathAt(-1).isEmpty());
}

// Collects pictures from all sources into one list first and then applies the same pixel checks to
// each. The size checks along the way matter as much as the pixel checks: they stop an entry that
// silently lost its picture from being skipped.
void TestImageHelper::everyPictureLoadsAndIsNotBlank()
{
    const ImageHelper *images = ImageHelper::instance();
    QVector<QPair<QString, QImage>> pictures;
    for (const auto &[what, path] : everyTablePath()) {
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(what + QLatin1Char(' ') + path));
        pictures.append({what + QLatin1Char(' ') + path, image});
    }
    // The middle number is 17 because the cursor table has 18 indexes and one of them is free. The
    // total is 64.
    QCOMPARE(pictures.size(), 15 + 17 + 32);

    // The decoration tables hand out icons only; their pictures are checked
    // through what the icons draw.
    for (int i = 0; i < 16; ++i) {
        // The actions are created anew in each round so that an index outside a table leaves a
        // null icon, which the filter below drops. With a reused action, the icon of an earlier
        // index would be counted again.
        QAction arrange, context, leftMenu;
        images->decorateArrangeAction(&arrange, i, true);
        images->decorateContextAction(&context, i);
        images->decorateLeftMenuAction(&leftMenu, i);
        // The symbology entries (left-menu 0 to 7) name no delivered picture.
        for (QAction *a : {&arrange, &context, i < 8 ? nullptr : &leftMenu})
            if (a && !a->icon().isNull())
                pictures.append({QStringLiteral("menu entry ") + a->text(), a->icon().pixmap(20, 20).toImage()});
    }
    for (int kind = 0; kind < 2; ++kind) {
        QMenu menu;
        images->createLayerAlignMenus(&menu, kind);
        pictures.append({QStringLiteral("sub-menu ") + menu.title(), menu.icon().pixmap(20, 20).toImage()});
    }
    for (int kind = 0; kind < 6; ++kind) {
        QToolButton button;
        images->setTitleButtonStyle(&button, kind);
        pictures.append({QStringLiteral("title button %1").arg(kind), button.icon().pixmap(32, 32).toImage()});
    }
    // The loop to 16 yields 12 arrange icons (0 to 11), 11 context icons (0 to 10) and 8 left-menu
    // icons (8 to 15). With 2 sub-menus, 6 title buttons and the 64 table pictures the list holds
    // 103 entries. Adding an entry to a table means changing its number here.
    QCOMPARE(pictures.size(), 64 + 12 + 11 + 8 + 2 + 6);

    for (const auto &[what, image] : pictures) {
        QVERIFY2(!image.isNull(), qPrintable(what));
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        // The two results catch different failures: a fully transparent picture has no pixel with
        // alpha above 0, while an evenly filled one has such pixels but only one value in the set.
        // Because QRgb includes alpha, a single-colour symbol on a transparent background counts
        // as two values and passes.
        bool drawn = false;
        QSet<QRgb> colours;
        for (int y = 0; y < argb.height(); ++y) {
            for (int x = 0; x < argb.width(); ++x) {
                drawn = drawn || qAlpha(argb.pixel(x, y)) > 0;
                colours.insert(argb.pixel(x, y));
            }
        }
        QVERIFY2(drawn, qPrintable(what + QStringLiteral(" is blank")));
        // A picture of one colour all over would be a placeholder square.
        QVERIFY2(colours.size() > 1, qPrintable(what + QStringLiteral(" is a flat square")));
    }
}

void TestImageHelper::cursorsHaveTheirHotSpotInTheMiddle()
{
    const ImageHelper *images = ImageHelper::instance();
    // Runs over the index range of the cursor table and skips the free index, which is checked
    // separately after the loop.
    for (int i = 0; i < 18; ++i) {
        if (images->cursorIconPath(i).isEmpty())
            continue;
        const QCursor c = images->cursor(i);
        QCOMPARE(c.shape(), Qt::BitmapCursor);
        QCOMPARE(c.pixmap().size(), QSize(32, 32));
        // Half of the 32 by 32 picture in each direction. Changing the picture size would move the
        // middle, so the size, the hot spot and the pixel tested below belong together.
        QCOMPARE(c.hotSpot(), QPoint(16, 16));
        // The picture is drawn around the point it acts at: the crossing of
        // the cross hairs, the arrow's tip, the middle of the resize arrows.
        QCOMPARE(qAlpha(c.pixmap().toImage().pixel(16, 16)), 255);
    }
    // An index without a picture falls back to the ordinary arrow instead of an empty bitmap
    // cursor. This is tested for the gap inside the table and for a negative index.
    QCOMPARE(images->cursor(12).shape(), Qt::ArrowCursor);
    QCOMPARE(images->cursor(-1).shape(), Qt::ArrowCursor);
}

void TestImageHelper::layerAlignMenus_data()
{
    // The kind is the number passed to createLayerAlignMenus(), and 0 and 1 are the values tested
    // as valid. Kind 2 is tested as unlisted in unlistedIndexesChangeNothing().
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("icon");
    QTest::newRow("align") << 0 << "Align"
                           << "m_alignmentMenu"
                           << ":/pcicon/rigth-key/Leftalignment_25.png";
    QTest::newRow("layer") << 1 << "Layer"
                           << "m_levelMenu"
                           << ":/pcicon/rigth-key/layer_80.png";
}

void TestImageHelper::layerAlignMenus()
{
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QString, objectName);
    QFETCH(QString, icon);
    QMenu menu;
    ImageHelper::instance()->createLayerAlignMenus(&menu, kind);
    QCOMPARE(menu.title(), title);
    QCOMPARE(menu.objectName(), objectName);
    QVERIFY(iconShows(menu.icon(), icon));
}

void TestImageHelper::arrangeAction_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<int>("code");
    // A pattern for the resource path: k.arg("Settop") becomes ":/pcicon/rigth-key/Settop.png".
    // The folder name has to match the resource path letter for letter.
    const QString k = QStringLiteral(":/pcicon/rigth-key/%1.png");
    // The codes do not follow the index order: index 0 carries 28 while index 2 carries 26. The
    // mapping therefore has to be listed and cannot be computed from the index.
    QTest::newRow("0") << 0 << "Top Align" << k.arg("Aligntopedge") << "top" << 28;
    QTest::newRow("1") << 1 << "Bottom Align" << k.arg("bottomjustify") << "down" << 29;
    QTest::newRow("2") << 2 << "Left Align" << k.arg("Leftalignment_25") << "left" << 26;
    QTest::newRow("3") << 3 << "Right Align" << k.arg("Rightalignment") << "right" << 27;
    QTest::newRow("4") << 4 << "Horizontal Align" << k.arg("alignhorizontalcenter") << "horizon" << 31;
    QTest::newRow("5") << 5 << "Vertical Align" << k.arg("alignverticalcenter") << "vertical" << 30;
    QTest::newRow("6") << 6 << "Horizontal Equal" << k.arg("HorizontalCenters") << "horizonSpace" << 33;
    QTest::newRow("7") << 7 << "Vertical Equal" << k.arg("Verticalcenterdistribution") << "verticalSpace" << 32;
    QTest::newRow("8") << 8 << "Move To Front" << k.arg("BringForward") << "moveUpAction" << 37;
    QTest::newRow("9") << 9 << "Move To Next" << k.arg("Sendbackward") << "moveDownAction" << 38;
    QTest::newRow("10") << 10 << "Move To Top" << k.arg("Settop") << "moveTopAction" << 39;
    QTest::newRow("11") << 11 << "Move To Bottom" << k.arg("Bottomsetting") << "moveBottomAction" << 40;
}

void TestImageHelper::arrangeAction()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QString, icon);
    QFETCH(QString, objectName);
    QFETCH(int, code);
    QAction action;
    // Passing true asks for the full decoration: besides text and icon, the action becomes
    // checkable and receives its object name and code. The variant with false is covered by
    // plainArrangeActionKeepsNameAndCode().
    ImageHelper::instance()->decorateArrangeAction(&action, index, true);
    QCOMPARE(action.text(), text);
    QVERIFY(iconShows(action.icon(), icon));
    QVERIFY(action.isCheckable());
    QCOMPARE(action.objectName(), objectName);
    // The code is read back the way every receiver reads it: by object name.
    QCOMPARE(action.property(action.objectName().toLatin1().constData()), QVariant(code));
}

void TestImageHelper::plainArrangeActionKeepsNameAndCode()
{
    // The action starts with its own name and as checkable, both unlike what a plain decoration
    // should leave. That shows the two effects apart: the name is kept, while the checkable flag
    // is actively cleared.
    QAction action;
    action.setObjectName(QStringLiteral("m_topAction"));
    action.setCheckable(true);
    ImageHelper::instance()->decorateArrangeAction(&action, 0, false);
    QCOMPARE(action.text(), QStringLiteral("Top Align"));
    QVERIFY(iconShows(action.icon(), QStringLiteral(":/pcicon/rigth-key/Aligntopedge.png")));
    QVERIFY(!action.isCheckable());
    QCOMPARE(action.objectName(), QStringLiteral("m_topAction"));
    // With false no code is stored under any key, so receivers cannot look one up on such an
    // action.
    QVERIFY(action.dynamicPropertyNames().isEmpty());
}

void TestImageHelper::contextAction_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QKeySequence>("shortcut");
    const QString k = QStringLiteral(":/pcicon/rigth-key/%1.png");
    const QString pro = QStringLiteral(":/pcicon/proWidget/%1.png");
    // The text comes from the table, the picture from one of two folders, and an empty key
    // sequence states that the entry must have no shortcut.
    QTest::newRow("0") << 0 << "Text Editor" << pro.arg("text-rightkey") << QKeySequence();
    QTest::newRow("1") << 1 << "Lock" << k.arg("lock") << QKeySequence();
    QTest::newRow("2") << 2 << "Unlock" << k.arg("lock_open") << QKeySequence();
    QTest::newRow("3") << 3 << "Group" << k.arg("combination") << QKeySequence();
    QTest::newRow("4") << 4 << "Copy" << k.arg("copy-rightkey") << QKeySequence(Qt::CTRL | Qt::Key_C);
    QTest::newRow("5") << 5 << "Cut" << k.arg("shear-rightkey") << QKeySequence(Qt::CTRL | Qt::Key_X);
    QTest::newRow("6") << 6 << "Delete" << k.arg("delete-Rightkey") << QKeySequence(Qt::Key_Delete);
    QTest::newRow("7") << 7 << "Paste" << k.arg("paste-rightkey") << QKeySequence(Qt::CTRL | Qt::Key_V);
    QTest::newRow("8") << 8 << "Label Setup" << pro.arg("Labelsetting-small") << QKeySequence();
    QTest::newRow("9") << 9 << "Select All" << pro.arg("Totalselection") << QKeySequence(Qt::CTRL | Qt::Key_A);
    QTest::newRow("10") << 10 << "Fit"
                        << ":/pcicon/foot/Adaptivewindow-small.png" << QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_0);
}

void TestImageHelper::contextAction()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QString, icon);
    QFETCH(QKeySequence, shortcut);
    QAction action;
    // Set beforehand because the context decoration must leave this flag alone, unlike the plain
    // arrange decoration, which clears it. A new QAction is not checkable, so without this line a
    // call that cleared the flag would go unnoticed.
    action.setCheckable(true);
    ImageHelper::instance()->decorateContextAction(&action, index);
    QCOMPARE(action.text(), text);
    QVERIFY(iconShows(action.icon(), icon));
    QCOMPARE(action.shortcut(), shortcut);
    QVERIFY(action.isCheckable());
    // Context entries get neither a name nor a code property, so the lookup by object name used
    // for the arrange and left-menu entries does not apply to them.
    QVERIFY(action.objectName().isEmpty());
    QVERIFY(action.dynamicPropertyNames().isEmpty());
}

void TestImageHelper::leftMenuAction_data()
{
    // The symbology entries share one marker picture.
    const QString line = QStringLiteral(":/icon/icon_line.png");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon"); // empty: the entry shows no picture
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<int>("code");
    const QString k = QStringLiteral(":/pcicon/rigth-key/%1.png");
    // Decimal and hexadecimal codes share one int column; 0x2004 is compared as 8196. As in the
    // arrange table, the code cannot be derived from the index.
    QTest::newRow("0") << 0 << "CODE_128" << line << "code128" << 0x2004;
    QTest::newRow("1") << 1 << "CODE_39" << line << "code39" << 41;
    QTest::newRow("2") << 2 << "EAN_13" << line << "ean13" << 42;
    QTest::newRow("3") << 3 << "More" << line << "more" << 43;
    QTest::newRow("4") << 4 << "QR_Code" << line << "qrcode" << 0x2005;
    QTest::newRow("5") << 5 << "PDF_417" << line << "pdf417" << 44;
    QTest::newRow("6") << 6 << "HANXIN" << line << "hanxin" << 45;
    QTest::newRow("7") << 7 << "DATA_MATRIX" << line << "datamatrix" << 46;
    QTest::newRow("8") << 8 << "Rectangle" << k.arg("graphical_rectagle") << "rect" << 0x2008;
    QTest::newRow("9") << 9 << "Triangle" << k.arg("graphical_triangle") << "triangle" << 48;
    QTest::newRow("10") << 10 << "Ellipse" << k.arg("graphical_circulr") << "ellispe" << 47;
    QTest::newRow("11") << 11 << "Form" << k.arg("graphical_circulr") << "sheet" << 49;
    QTest::newRow("12") << 12 << "Line"
                        << ":/pcicon/proWidget/lineStyle1.png"
                        << "HLine" << 0x2007;
    // The object name may consist of digits, because a dynamic property key can be any string:
    // property("270") must return 36. The name is text and is not used as a number here.
    QTest::newRow("13") << 13 << "Rotate Left" << k.arg("Leftturn") << "270" << 36;
    QTest::newRow("14") << 14 << "Rotate 180" << k.arg("Rotation180") << "180" << 35;
    QTest::newRow("15") << 15 << "Rotate Right" << k.arg("Rightturn") << "90" << 34;
}

void TestImageHelper::leftMenuAction()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QString, icon);
    QFETCH(QString, objectName);
    QFETCH(int, code);
    QAction action;
    ImageHelper::instance()->decorateLeftMenuAction(&action, index);
    QCOMPARE(action.text(), text);
    if (icon.isEmpty())
        QVERIFY(action.icon().pixmap(20, 20).isNull());
    else
        QVERIFY(iconShows(action.icon(), icon));
    QCOMPARE(action.objectName(), objectName);
    QCOMPARE(action.property(action.objectName().toLatin1().constData()), QVariant(code));
    QVERIFY(action.isCheckable());
}

void TestImageHelper::unlistedIndexesChangeNothing()
{
    const ImageHelper *images = ImageHelper::instance();
    // The starting text and name occur in none of the tables, so any write by the calls below
    // shows up. One action can serve all four calls because each is expected to leave it
    // untouched.
    QAction action(QStringLiteral("None"));
    action.setObjectName(QStringLiteral("keep"));
    // The indexes sit just past each table: left-menu entries end at 15, context entries at 10 and
    // arrange entries at 11. The arrange call passes true, so even the request for a name and code
    // must have no effect.
    images->decorateLeftMenuAction(&action, 16);
    images->decorateLeftMenuAction(&action, -1);
    images->decorateContextAction(&action, 11);
    images->decorateArrangeAction(&action, 12, true);
    QCOMPARE(action.text(), QStringLiteral("None"));
    QCOMPARE(action.objectName(), QStringLiteral("keep"));
    QVERIFY(action.icon().isNull());
    QVERIFY(!action.isCheckable());
    QVERIFY(action.shortcut().isEmpty());
    QVERIFY(action.dynamicPropertyNames().isEmpty());

    QMenu menu(QStringLiteral("keep"));
    // Kinds 0 and 1 exist, so 2 is the first unlisted one.
    images->createLayerAlignMenus(&menu, 2);
    QCOMPARE(menu.title(), QStringLiteral("keep"));
    QVERIFY(menu.objectName().isEmpty());

    QToolButton button;
    // A style sheet set beforehand must survive here, whereas a listed kind replaces it, as
    // titleButtonStyle() checks with the same text.
    button.setStyleSheet(QStringLiteral("QToolButton{color:red}"));
    images->setTitleButtonStyle(&button, 6);
    images->setTitleButtonStyle(&button, -1);
    QCOMPARE(button.styleSheet(), QStringLiteral("QToolButton{color:red}"));
    QVERIFY(button.icon().isNull());

    // Null targets are ignored rather than dereferenced.
    images->decorateContextAction(nullptr, 0);
    images->createLayerAlignMenus(nullptr, 0);
    images->setTitleButtonStyle(nullptr, 4);
}

void TestImageHelper::titleButtonStyle_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("icon");
    // The hover and pressed columns hold fragments that must appear inside the matching rule, not
    // whole rules. They are compared as literal text, so spaces and the doubled semicolon count.
    QTest::addColumn<QString>("hover");
    QTest::addColumn<QString>("pressed");
    const QString t = QStringLiteral(":/pcicon/tittleicon/%1.png");
    QTest::newRow("help") << 0 << t.arg("question") << "background:#348CE5;"
                          << "background:rgb(135,206,250);";
    QTest::newRow("minimise") << 1 << t.arg("min") << "background:#348CE5;"
                              << "background:rgb(135,206,250);";
    QTest::newRow("maximise") << 2 << t.arg("max") << "background:#348CE5;"
                              << "background:rgb(135,206,250);";
    QTest::newRow("restore") << 3 << t.arg("recover") << "background:#348CE5;"
                             << "background:rgb(135,206,250);";
    QTest::newRow("close") << 4 << t.arg("close") << "background:rgb(213, 14, 0);;"
                           << "background:rgb(213, 14, 0);;";
    QTest::newRow("close, plain") << 5 << t.arg("close") << "background:rgb(213, 14, 0);;"
                                  << "background:rgb(213, 14, 0);;";
}

void TestImageHelper::titleButtonStyle()
{
    QFETCH(int, kind);
    QFETCH(QString, icon);
    QFETCH(QString, hover);
    QFETCH(QString, pressed);
    QToolButton button;
    button.setStyleSheet(QStringLiteral("QToolButton{color:red}"));
    ImageHelper::instance()->setTitleButtonStyle(&button, kind);
    QVERIFY(iconShows(button.icon(), icon));
    QCOMPARE(button.iconSize(), QSize(32, 32));

    const QString sheet = button.styleSheet();
    QVERIFY(!sheet.contains(QStringLiteral("color:red")));
    // A percent sign left in the sheet would mean that a placeholder of the template was not
    // filled in.
    QVERIFY(!sheet.contains(QLatin1Char('%')));
    QVERIFY(sheet.contains(QStringLiteral("radius:0px")));
    const int hoverAt = sheet.indexOf(QStringLiteral("QToolButton:hover{"));
    const int pressedAt = sheet.indexOf(QStringLiteral("QToolButton:pressed{"));
    // A missing rule gives -1 and fails. Requiring more than 0 also means that another rule must
    // come before the hover rule; for kinds 4 and 5 the plain rule is 73 characters long, so
    // hoverAt is 73.
    QVERIFY(hoverAt > 0 && pressedAt > hoverAt);
    // Cuts out the text from the selector up to its closing brace before searching. Otherwise a
    // background belonging to another rule could satisfy the check.
    QVERIFY(sheet.mid(hoverAt, sheet.indexOf(QLatin1Char('}'), hoverAt) - hoverAt).contains(hover));
    QVERIFY(sheet.mid(pressedAt, sheet.indexOf(QLatin1Char('}'), pressedAt) - pressedAt).contains(pressed));
}

// Compares whole sheets, so the order of the rules and each character count, where
// titleButtonStyle() looks only for fragments. Kind 4 carries two extra rules, for the not hovered
// and not pressed states, that kind 5 lacks; the other three rules are shared.
void TestImageHelper::closeButtonRules()
{
    QToolButton close, plain, minimise, maximise;
    ImageHelper::instance()->setTitleButtonStyle(&close, 4);
    ImageHelper::instance()->setTitleButtonStyle(&plain, 5);
    ImageHelper::instance()->setTitleButtonStyle(&minimise, 1);
    ImageHelper::instance()->setTitleButtonStyle(&maximise, 2);
    const QString normal = QStringLiteral("QToolButton{border-style:none;border-top-right-radius:0px;color:\"white\";}");
    const QString hover = QStringLiteral(
        "QToolButton:hover{border-style:none;border-top-right-radius:0px;color:\"white\";background:rgb(213, 14, 0);;}");
    const QString pressed = QStringLiteral("QToolButton:pressed{border-style:none;border-top-right-radius:0px;"
                                           "color:\"white\";background:rgb(213, 14, 0);;}");
    QCOMPARE(close.styleSheet(),
             normal + hover
                 + QStringLiteral("QToolButton:!hover{border-style:none;border-top-right-radius:0px;color:\"white\";"
                                  "background:none;}")
                 + pressed
                 + QStringLiteral("QToolButton:!pressed{border-style:none;border-top-right-radius:0px;"
                                  "color:\"white\";background:none;}"));
    QCOMPARE(plain.styleSheet(), normal + hover + pressed);
    // Kinds 1 and 2 differ in their icon alone, so the sheet must not depend on which of them is
    // asked for.
    QCOMPARE(maximise.styleSheet(), minimise.styleSheet());
}

void TestImageHelper::textsAreTranslated()
{
    QTranslator translator;
    // The directory is a string literal macro joined to the file name at compile time. The
    // translation file must exist there before the test runs, otherwise load() returns false and
    // the slot stops.
    QVERIFY(translator.load(QStringLiteral(DESIGNER_BIN_DIR "/zh_cn.qm")));
    // Texts are looked up while the helper decorates, so the translator has to be in place before
    // those calls.
    QCoreApplication::installTranslator(&translator);
    QAction copy, rotate, code128;
    QMenu align;
    ImageHelper::instance()->decorateContextAction(&copy, 4);
    ImageHelper::instance()->decorateLeftMenuAction(&rotate, 14);
    ImageHelper::instance()->decorateLeftMenuAction(&code128, 0);
    ImageHelper::instance()->createLayerAlignMenus(&align, 0);
    // Removed before the comparisons, since the other slots expect the English texts. The
    // decorated objects keep the strings they were given, so the checks below still see the
    // translated ones.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(copy.text(), QStringLiteral("复制"));
    QCOMPARE(rotate.text(), QStringLiteral("旋转180°"));
    QCOMPARE(align.title(), QStringLiteral("对齐"));
    // Symbology names are the same in every language.
    QCOMPARE(code128.text(), QStringLiteral("CODE_128"));
    // The shortcut text is not translated.
    QCOMPARE(copy.shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
}

void TestImageHelper::menuShadowIsANinePiecePicture()
{
    // The menu style reads the picture beside the program and cuts it at
    // columns and rows 10 and 19, stretching the middle pieces.
    const QImage shadow =
        QImage(QStringLiteral(DESIGNER_BIN_DIR "/box-shadow.png")).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!shadow.isNull());
    // A cut at column 19 needs pixel index 19 to exist, hence at least 20 columns, and the same
    // holds for the rows.
    QVERIFY(shadow.width() >= 20 && shadow.height() >= 20);
    QCOMPARE(shadow.hasAlphaChannel(), true);
    // Soft outside, opaque face in the stretched middle.
    QVERIFY(qAlpha(shadow.pixel(0, 0)) < 16);
    QVERIFY(qAlpha(shadow.pixel(shadow.width() - 1, shadow.height() - 1)) < 16);
    // Column and row 14 lie between the cuts at 10 and 19, so this pixel belongs to the piece that
    // is stretched.
    QCOMPARE(qAlpha(shadow.pixel(14, 14)), 255);
    // Each edge darkens towards the face, the same on all four sides.
    for (int d = 0; d < 4; ++d) {
        // Alpha must rise strictly from column 0 to column 4 along row 14. The right side follows
        // from the mirror check: in a picture 30 pixels wide, d = 2 compares column 2 with column
        // 27.
        QVERIFY(qAlpha(shadow.pixel(d, 14)) < qAlpha(shadow.pixel(d + 1, 14)));
        QCOMPARE(shadow.pixel(d, 14), shadow.pixel(shadow.width() - 1 - d, 14));
        QCOMPARE(shadow.pixel(14, d), shadow.pixel(14, shadow.height() - 1 - d));
    }
}

void TestImageHelper::programResources_data()
{
    QTest::addColumn<QString>("path");
    // A text that the file must contain, to show that the path leads to the intended content and
    // not merely to some file.
    QTest::addColumn<QByteArray>("contains");
    QTest::newRow("style sheet") << ":/qss/default.qss" << QByteArray("QMenu");
    QTest::newRow("barcode drawing") << ":/barcode/JsBarcode.all.min.js" << QByteArray("JsBarcode");
    QTest::newRow("jquery") << ":/js/jquery.min.js" << QByteArray("jQuery");
    QTest::newRow("icon font") << ":/font/fontawesome-webfont.ttf" << QByteArray();
}

void TestImageHelper::programResources()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, contains);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QByteArray data = file.readAll();
    // A floor well below the size of a real style sheet, script or font, which catches an empty or
    // stub resource that would still open.
    QVERIFY(data.size() > 1000);
    QVERIFY(data.contains(contains));
}

// The first half loads the icon font from the resources and checks the family name under which it
// registers, because a QFont is requested by family and not by file. The second half depends on
// the machine: QFontInfo reports the font actually matched, not the one asked for, so the alias
// and its target font must be installed for it to pass.
void TestImageHelper::iconFontAndLabelFont()
{
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/font/fontawesome-webfont.ttf"));
    // addApplicationFont() returns -1 when the font cannot be loaded. The id is needed again to
    // list the families and to unload the font.
    QVERIFY(id >= 0);
    QCOMPARE(QFontDatabase::applicationFontFamilies(id), QStringList(QStringLiteral("FontAwesome")));
    QFontDatabase::removeApplicationFont(id);
    // Labels name the Windows font; the installed alias draws it with the
    // CJK font the install brings.
    QCOMPARE(QFontInfo(QFont(QStringLiteral("微软雅黑"))).family(), QStringLiteral("Noto Sans CJK SC"));
}

// Supplies main() with a QApplication created before the slots run, which the menus, tool buttons
// and pixmaps need. The .moc include after it is required because the Q_OBJECT class is defined in
// a source file rather than a header.
QTEST_MAIN(TestImageHelper)
#include "tst_imagehelper.moc"
