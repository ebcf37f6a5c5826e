// The main window's command dispatch: every code of the title-bar menus and
// the palette and every tool-bar button name reaches its command, checked by
// what the command does to the current document, or, for the commands whose
// work lies elsewhere, by the slot the tables route it to.

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGraphicsView>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "items/actioncodes.h"
#include "items/constants.h"
#include "items/dlgmoretype.h"
#include "items/rectitem.h"
#include "items/textitem.h"
#include "shell/centertabwidget.h"
#include "shell/centerwidget.h"
#include "shell/maintitlewidget.h"
#include "shell/mainwidget.h"
#include "shell/toolbar.h"

using Slot = void (MainWidget::*)();
using SceneOperation = void (GraphicsScene::*)();
// Both member pointer types travel through test data columns, which store them by meta type;
// without these declarations addColumn and QFETCH would not compile for them.
Q_DECLARE_METATYPE(Slot)
Q_DECLARE_METATYPE(SceneOperation)

namespace {

// Selects the entry point that dispatch() calls. Data rows carry the value as an int and the tests
// cast it back.
enum Dispatcher { Palette, ExtensionMenu };

// Everything about the document's elements that a command can change.
QStringList documentState()
{
    QStringList lines;
    // Children come in stacking order, so a layer move can change the order of the lines as well
    // as the z value in them.
    for (QGraphicsItem *item : g_currentScene->paperItem()->childItems()) {
        auto *e = qobject_cast<BaseItem *>(item->toGraphicsObject());
        // Numbers are written with the six significant digits that arg() uses by default, so tiny
        // rounding differences after an undo do not count as a change. Selection is part of the
        // line, which means an undo must bring that back as well. A property the element doesn't
        // have, such as bold on a rectangle, reads as 0.
        lines << QStringLiteral("%1 %2,%3 %4x%5 r%6 z%7 lock%8 sel%9 bold%10 it%11 un%12 st%13 inv%14")
                     .arg(e->itemtype())
                     .arg(e->x()).arg(e->y()).arg(e->w()).arg(e->h())
                     .arg(e->rotation()).arg(e->zValue()).arg(e->lock()).arg(e->isSelected())
                     .arg(e->property("fontbold").toBool()).arg(e->property("fontitalic").toBool())
                     .arg(e->property("fontunderline").toBool()).arg(e->property("fontstrikeout").toBool())
                     .arg(e->property("blackground").toBool());
    }
    return lines;
}

}

class TestDispatch : public QObject
{
    Q_OBJECT

private:
    // A rotation other than 0 is used by turnedPaperAlignsAlongOtherAxis, which passes 90.
    PaperParams paper(int rotate = 0)
    {
        PaperParams p;
        p.w = 60;
        p.h = 40;
        p.rotate = rotate;
        return p;
    }

    // A new document with a text, a rectangle and a turned rectangle; the
    // first two are selected.
    void openDocument(int rotate = 0)
    {
        // The new tab's scene becomes g_currentScene, so the paper is fetched only after this
        // call.
        m_window->createLabelTab(0, paper(rotate), QString());
        PaperItem *p = g_currentScene->paperItem();
        TextItemParams text;
        text.l = 10;
        text.t = 12;
        text.w = 60;
        text.h = 16;
        text.text = QStringList{QStringLiteral("Lot 4711")};
        // The stacking values 1, 2 and 3 are set explicitly, because layerDownCodes expects exact
        // results from them.
        text.zvalue = 1;
        m_text = new TextItem(p);
        m_text->applyItemParams(text, false);
        RectItemParams rect;
        rect.l = 80;
        rect.t = 50;
        rect.w = 40;
        rect.h = 30;
        rect.zvalue = 2;
        m_rect = new RectItem(p);
        m_rect->applyItemParams(rect);
        // The same parameters are used again: the turned rectangle keeps top 50 and size 40 x 30
        // and differs in left edge, stacking value and angle.
        rect.l = 150;
        rect.zvalue = 3;
        rect.rotate = 30;
        m_turned = new RectItem(p);
        m_turned->applyItemParams(rect);
        // Commands act on the selection, so two of three elements selected lets a test see both
        // what a command changes and what it leaves alone.
        m_text->setSelected(true);
        m_rect->setSelected(true);
    }

    // Covers the palette and the extension menu. The File menu and the tool bar have entry points
    // of their own, which tests call directly.
    void dispatch(Dispatcher dispatcher, int code)
    {
        if (dispatcher == Palette)
            m_window->onLeftMenuTriggered(code);
        else
            m_window->onFileExtensionMenuActionTriggereds(code);
    }

    void closeDocuments()
    {
        CenterTabWidget *tabs = m_window->centerWidget()->tabWidget();
        // Tab 0 is the start page and stays. The last tab is made current on each pass, because
        // the close command works on the current one.
        while (tabs->count() > 1) {
            tabs->setCurrentIndex(tabs->count() - 1);
            // Nothing of these documents is kept: mark them unmodified.
            m_window->setActionStates({{ActionCode::Save, false}});
            m_window->action_close_triggered();
        }
        // Objects released with deleteLater() would otherwise wait for an event loop; delivering
        // the deletions here keeps closed documents from reaching into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    MainWidget *m_window = nullptr;
    // openDocument() sets these three anew each time. The elements are children of the paper and
    // go with it, so the pointers must not be used once the document is closed.
    TextItem *m_text = nullptr;
    RectItem *m_rect = nullptr;
    RectItem *m_turned = nullptr;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void insertCommands_data();
    void insertCommands();
    void symbologyChooser();
    void sceneCommands_data();
    void sceneCommands();
    void rotationCodes_data();
    void rotationCodes();
    void layerDownCodes_data();
    void layerDownCodes();
    void turnedPaperAlignsAlongOtherAxis_data();
    void turnedPaperAlignsAlongOtherAxis();
    void clipboardCommands_data();
    void clipboardCommands();
    void undoRedoAndSelectAll_data();
    void undoRedoAndSelectAll();

    void toolButtons_data();
    void toolButtons();
    void fileMenuRoutes_data();
    void fileMenuRoutes();
    void extensionMenuRoutes_data();
    void extensionMenuRoutes();
    void unlistedCodesDoNothing_data();
    void unlistedCodesDoNothing();
    void zoomCommandsKeepMillimetres();
    void noDocumentNoCommand();
    void titleBarMenusAreConnected();
    void toolBarClicksReachCommands();
    void shortcutsWaitForDocument();
};

void TestDispatch::initTestCase()
{
    m_window = new MainWidget;
    g_mainWidget = m_window;
    m_window->resize(1400, 800);
    m_window->show();
    // Waits until the window is really on screen, since later tests look at cursors, enabled
    // buttons and modal windows.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestDispatch::cleanupTestCase()
{
    closeDocuments();
    // Cleared before the window is deleted, so that code running during its destruction finds null
    // and not a half-destroyed window.
    g_mainWidget = nullptr;
    delete m_window;
}

void TestDispatch::cleanup()
{
    // Qt Test calls this after each data row, also after a failed one, so every row begins with
    // just the start page.
    closeDocuments();
}

void TestDispatch::insertCommands_data()
{
    QTest::addColumn<int>("dispatcher");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("itemType");
    QTest::addColumn<int>("symbology"); // 0: not a code element
    const struct {
        int code;
        int type;
        int symbology;
        const char *name;
    } shared[] = {
        {ActionCode::InsertText, BaseItem::Text, 0, "text"},
        {ActionCode::InsertBarcode, BaseItem::Barcode, 20, "Code 128"},
        {ActionCode::InsertQrCode, BaseItem::QRCode, 58, "QR Code"},
        {ActionCode::InsertImage, BaseItem::Image, 0, "picture"},
        {ActionCode::InsertLine, BaseItem::Line, 0, "line"},
        {ActionCode::InsertRect, BaseItem::Rectangle, 0, "rectangle"},
    };
    // Each of the six shared codes gives two rows, one per dispatcher, which must lead to the same
    // insertion.
    for (const auto &row : shared) {
        QTest::addRow("menu %s", row.name) << int(ExtensionMenu) << row.code << row.type << row.symbology;
        QTest::addRow("palette %s", row.name) << int(Palette) << row.code << row.type << row.symbology;
    }
    // These rows go through the palette only. The codes 41, 0x2002 and 0x2009 appear again in
    // unlistedCodesDoNothing, where the extension menu has to ignore them.
    QTest::newRow("palette Code 39") << int(Palette) << 41 << int(BaseItem::Barcode) << 8;
    QTest::newRow("palette EAN") << int(Palette) << 42 << int(BaseItem::Barcode) << 13;
    QTest::newRow("palette PDF417") << int(Palette) << 44 << int(BaseItem::QRCode) << 55;
    QTest::newRow("palette Han Xin") << int(Palette) << 45 << int(BaseItem::QRCode) << 116;
    QTest::newRow("palette Data Matrix") << int(Palette) << 46 << int(BaseItem::QRCode) << 71;
    QTest::newRow("palette ellipse") << int(Palette) << 47 << int(BaseItem::Ellipse) << 0;
    QTest::newRow("palette triangle") << int(Palette) << 48 << int(BaseItem::Triangle) << 0;
    QTest::newRow("palette rich text") << int(Palette) << 0x2002 << int(BaseItem::RichText) << 0;
    QTest::newRow("palette font icon") << int(Palette) << 0x2009 << int(BaseItem::FontIcon) << 0;
}

void TestDispatch::insertCommands()
{
    QFETCH(int, dispatcher);
    QFETCH(int, code);
    QFETCH(int, itemType);
    QFETCH(int, symbology);
    openDocument();
    // Both symbologies are reset, so a value left by an earlier row cannot pass for the result of
    // this one.
    g_barcodeType = 0;
    g_qrcodeType = 0;
    dispatch(Dispatcher(dispatcher), code);

    QCOMPARE(g_currentScene->mode(), int(GraphicsScene::InsertMode));
    // The command only prepares the insertion: the scene remembers the element type and the cursor
    // changes, while the element itself would follow from the mouse.
    QCOMPARE(g_currentScene->insertType(), itemType);
    QVERIFY(g_currentScene->views().first()->viewport()->cursor().shape() != Qt::ArrowCursor);
    // Only the global that fits the element type may change. For Code 39 g_barcodeType becomes 8
    // and g_qrcodeType stays 0; for a rectangle both stay 0.
    QCOMPARE(g_barcodeType, itemType == BaseItem::Barcode ? symbology : 0);
    QCOMPARE(g_qrcodeType, itemType == BaseItem::QRCode ? symbology : 0);
    g_currentScene->setMode(GraphicsScene::SelectMode);
}

void TestDispatch::symbologyChooser()
{
    openDocument();
    g_barcodeType = 0;
    QString chosen;
    // The chooser runs modally: pick the third symbology and confirm it.
    QTimer::singleShot(0, this, [&] {
        auto *chooser = qobject_cast<DlgMoreType *>(QApplication::activeModalWidget());
        // Without a chooser nothing is picked, chosen stays empty and the check after the command
        // reports it.
        if (!chooser)
            return;
        auto *names = chooser->findChild<QListWidget *>(QStringLiteral("nameList"));
        names->setCurrentRow(2);
        // Read before the click, because confirming closes the chooser.
        chosen = names->currentItem()->text();
        chooser->findChild<QPushButton *>(QStringLiteral("confirmButton"))->click();
    });
    m_window->onLeftMenuTriggered(ActionCode::ChooseSymbology);
    QVERIFY(!chosen.isEmpty());
    QCOMPARE(g_currentScene->insertType(), int(BaseItem::Barcode));
    QVERIFY(g_barcodeType != 0);
    QVERIFY(!QApplication::activeModalWidget());
    g_currentScene->setMode(GraphicsScene::SelectMode);
}

void TestDispatch::sceneCommands_data()
{
    QTest::addColumn<int>("dispatcher");
    QTest::addColumn<int>("code");
    QTest::addColumn<SceneOperation>("operation");
    QTest::addColumn<bool>("single"); // the layer moves act on one element
    // A row names the scene operation that the code should amount to. The test runs that operation
    // directly and takes its result as the expected one, so no coordinates have to be written down
    // here.
    const struct {
        int code;
        SceneOperation operation;
        bool single;
        const char *name;
    } arrange[] = {
        {ActionCode::AlignLeft, &GraphicsScene::alignLeft, false, "align left"},
        {ActionCode::AlignRight, &GraphicsScene::alignRight, false, "align right"},
        {ActionCode::AlignTop, &GraphicsScene::alignTop, false, "align top"},
        {ActionCode::AlignBottom, &GraphicsScene::alignBottom, false, "align bottom"},
        {ActionCode::AlignVerticalCenter, &GraphicsScene::alignVerticalCenter, false, "vertical align"},
        {ActionCode::AlignHorizontalCenter, &GraphicsScene::alignHorizontalCenter, false, "horizontal align"},
        {ActionCode::DistributeVertically, &GraphicsScene::distributeVertically, false, "vertical equal"},
        {ActionCode::DistributeHorizontally, &GraphicsScene::distributeHorizontally, false, "horizontal equal"},
        {ActionCode::MoveUp, &GraphicsScene::moveItemUp, true, "move up"},
        {ActionCode::MoveToTop, &GraphicsScene::moveItemToTop, true, "move to top"},
    };
    for (const auto &row : arrange) {
        QTest::addRow("menu %s", row.name) << int(ExtensionMenu) << row.code << row.operation << row.single;
        QTest::addRow("palette %s", row.name) << int(Palette) << row.code << row.operation << row.single;
    }
    // Of the style commands only Reverse has a row for the palette too; the others and Lock are
    // checked through the extension menu.
    QTest::newRow("menu bold") << int(ExtensionMenu) << int(ActionCode::Bold)
                               << &GraphicsScene::toggleBold << false;
    QTest::newRow("menu italic") << int(ExtensionMenu) << int(ActionCode::Italic)
                                 << &GraphicsScene::toggleItalic << false;
    QTest::newRow("menu underline") << int(ExtensionMenu) << int(ActionCode::Underline)
                                    << &GraphicsScene::toggleUnderline << false;
    QTest::newRow("menu strike-out") << int(ExtensionMenu) << int(ActionCode::Strikeout)
                                     << &GraphicsScene::toggleStrikeout << false;
    QTest::newRow("menu reverse") << int(ExtensionMenu) << int(ActionCode::Reverse)
                                  << &GraphicsScene::toggleInverse << false;
    QTest::newRow("palette reverse") << int(Palette) << int(ActionCode::Reverse)
                                     << &GraphicsScene::toggleInverse << false;
    QTest::newRow("menu lock") << int(ExtensionMenu) << int(ActionCode::Lock)
                               << &GraphicsScene::toggleLock << false;
}

void TestDispatch::sceneCommands()
{
    QFETCH(int, dispatcher);
    QFETCH(int, code);
    QFETCH(SceneOperation, operation);
    QFETCH(bool, single);
    openDocument();
    // Leaves the text alone selected. With stacking value 1 it lies below both rectangles, so
    // moving it up or to the top has a visible effect.
    if (single)
        m_rect->setSelected(false);
    // Three selected elements, so that the distributions act too.
    if (!single)
        m_turned->setSelected(true);
    const QStringList before = documentState();

    (g_currentScene->*operation)();
    // The direct call gives the expected state, undo takes it back, and then the dispatched code
    // must arrive at the same state from the same start.
    const QStringList expected = documentState();
    // An operation that changed nothing would let a code without any command pass the last
    // comparison.
    QVERIFY(expected != before);
    g_currentScene->undoStack()->undo();
    // Makes sure that the second run starts where the first did, selection included.
    QCOMPARE(documentState(), before);

    dispatch(Dispatcher(dispatcher), code);
    QCOMPARE(documentState(), expected);
}

void TestDispatch::rotationCodes_data()
{
    QTest::addColumn<int>("dispatcher");
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("text"); // the text's angle afterwards, from 0
    QTest::addColumn<double>("rect"); // the turned rectangle's, from 30
    for (int d : {int(Palette), int(ExtensionMenu)}) {
        const char *where = d == Palette ? "palette" : "menu";
        // Angles stay within a full turn: a right turn takes 30 to 120, while a left turn takes 0
        // to 270 and 30 to 300 instead of going below zero.
        QTest::addRow("%s right", where) << d << int(ActionCode::RotateRight) << 90.0 << 120.0;
        QTest::addRow("%s 180", where) << d << int(ActionCode::Rotate180) << 180.0 << 210.0;
        QTest::addRow("%s left", where) << d << int(ActionCode::RotateLeft) << 270.0 << 300.0;
    }
}

void TestDispatch::rotationCodes()
{
    QFETCH(int, dispatcher);
    QFETCH(int, code);
    QFETCH(double, text);
    QFETCH(double, rect);
    openDocument();
    // The selection becomes the text and the turned rectangle, so one element starts at 0 and one
    // at 30, and the plain rectangle shows that unselected elements keep their angle.
    m_rect->setSelected(false);
    m_turned->setSelected(true);
    dispatch(Dispatcher(dispatcher), code);
    QCOMPARE(m_text->rotation(), text);
    QCOMPARE(m_turned->rotation(), rect);
    QCOMPARE(m_rect->rotation(), 0.0);
    // Turning two elements is one undo step, not one for each.
    QCOMPARE(g_currentScene->undoStack()->count(), 1);
}

// The moves down are checked apart from sceneCommands, whose single selected element is already
// the lowest and has nowhere to go.
void TestDispatch::layerDownCodes_data()
{
    QTest::addColumn<int>("dispatcher");
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("z"); // the top element's stacking value afterwards
    for (int d : {int(Palette), int(ExtensionMenu)}) {
        const char *where = d == Palette ? "palette" : "menu";
        // The element starts at 3: one layer down gives 2, and the bottom of three elements gives
        // 1.
        QTest::addRow("%s down", where) << d << int(ActionCode::MoveDown) << 2.0;
        QTest::addRow("%s to bottom", where) << d << int(ActionCode::MoveToBottom) << 1.0;
    }
}

void TestDispatch::layerDownCodes()
{
    QFETCH(int, dispatcher);
    QFETCH(int, code);
    QFETCH(double, z);
    openDocument();
    // openDocument() has selected the other two elements, and the layer moves are meant for one.
    g_currentScene->clearSelection();
    m_turned->setSelected(true);
    dispatch(Dispatcher(dispatcher), code);
    QCOMPARE(m_turned->zValue(), z);
    QCOMPARE(g_currentScene->undoStack()->count(), 1);
}

void TestDispatch::turnedPaperAlignsAlongOtherAxis_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<SceneOperation>("operation");
    // On paper turned by 90 the directions the user sees differ from those of the scene: left is
    // the scene's bottom, bottom its right, right its top and top its left. Centring and
    // distributing have no direction, so there the two axes simply change places.
    QTest::newRow("left") << int(ActionCode::AlignLeft) << &GraphicsScene::alignBottom;
    QTest::newRow("right") << int(ActionCode::AlignRight) << &GraphicsScene::alignTop;
    QTest::newRow("top") << int(ActionCode::AlignTop) << &GraphicsScene::alignLeft;
    QTest::newRow("bottom") << int(ActionCode::AlignBottom) << &GraphicsScene::alignRight;
    QTest::newRow("horizontal") << int(ActionCode::AlignHorizontalCenter)
                                << &GraphicsScene::alignVerticalCenter;
    QTest::newRow("vertical") << int(ActionCode::AlignVerticalCenter)
                              << &GraphicsScene::alignHorizontalCenter;
    QTest::newRow("horizontal equal") << int(ActionCode::DistributeHorizontally)
                                      << &GraphicsScene::distributeVertically;
    QTest::newRow("vertical equal") << int(ActionCode::DistributeVertically)
                                    << &GraphicsScene::distributeHorizontally;
}

void TestDispatch::turnedPaperAlignsAlongOtherAxis()
{
    QFETCH(int, code);
    QFETCH(SceneOperation, operation);
    // The paper is turned, but the elements are placed with the same coordinates as in the other
    // tests.
    openDocument(90);
    // A third element is needed because the rows include both distributions.
    m_turned->setSelected(true);
    const QStringList before = documentState();
    (g_currentScene->*operation)();
    // As in sceneCommands, the direct operation supplies the expected state. Here it is the
    // operation for the other axis, so a dispatch that ignored the paper's rotation would end in a
    // different state.
    const QStringList expected = documentState();
    QVERIFY(expected != before);
    g_currentScene->undoStack()->undo();
    m_window->onFileExtensionMenuActionTriggereds(code);
    QCOMPARE(documentState(), expected);
}

void TestDispatch::clipboardCommands_data()
{
    // These numbers are not values of Dispatcher, in which 0 stands for the palette.
    QTest::addColumn<int>("dispatcher"); // 0 the menu, 1 the tool bar
    QTest::addColumn<QString>("command"); // "copy", "cut", "delete"
    QTest::newRow("menu copy") << 0 << QStringLiteral("copy");
    QTest::newRow("bar copy") << 1 << QStringLiteral("copy");
    QTest::newRow("menu cut") << 0 << QStringLiteral("cut");
    QTest::newRow("bar cut") << 1 << QStringLiteral("cut");
    QTest::newRow("menu delete") << 0 << QStringLiteral("delete");
    QTest::newRow("bar delete") << 1 << QStringLiteral("delete");
}

void TestDispatch::clipboardCommands()
{
    QFETCH(int, dispatcher);
    QFETCH(QString, command);
    openDocument();
    // Data left by an earlier row would otherwise make a delete look as if it had copied
    // something.
    QApplication::clipboard()->clear();
    // Takes the code and the button name of the same command; the row decides which of the two is
    // sent.
    const auto run = [&](int code, const char *button) {
        if (dispatcher == 0)
            m_window->onFileExtensionMenuActionTriggereds(code);
        else
            m_window->onToolButttonTriggered(QString::fromLatin1(button));
    };
    if (command == QLatin1String("copy"))
        run(ActionCode::Copy, "copyBtn");
    else if (command == QLatin1String("cut"))
        run(ActionCode::Cut, "cutBtn");
    else
        run(ActionCode::Delete, "delBtn");

    const QMimeData *data = QApplication::clipboard()->mimeData();
    const bool onClipboard = data && data->hasFormat(QStringLiteral("application/itemData"));
    // Copy and cut put the elements on the clipboard, delete must leave it without them.
    QCOMPARE(onClipboard, command != QLatin1String("delete"));
    // Two of the three elements are selected, so cut and delete leave only the turned rectangle.
    const int left = command == QLatin1String("copy") ? 3 : 1;
    QCOMPARE(g_currentScene->paperItem()->childItems().size(), left);

    if (command != QLatin1String("delete")) {
        run(ActionCode::Paste, "pasteBtn");
        // Paste adds the two elements again: 3 become 5 after a copy, 1 becomes 3 after a cut.
        QCOMPARE(g_currentScene->paperItem()->childItems().size(), left + 2);
        // After a copy the originals were still selected, so a count of 2 means the selection was
        // replaced and not extended to 4.
        QCOMPARE(g_currentScene->selectedItems().size(), 2);
    }
}

void TestDispatch::undoRedoAndSelectAll_data()
{
    QTest::addColumn<bool>("toolBar");
    QTest::newRow("menu") << false;
    QTest::newRow("tool bar") << true;
}

void TestDispatch::undoRedoAndSelectAll()
{
    QFETCH(bool, toolBar);
    openDocument();
    const QStringList before = documentState();
    // Called on the scene directly, so the undo stack holds just this one step whichever way undo
    // is sent afterwards.
    g_currentScene->rotateSelectedItems(90);
    const QStringList turned = documentState();
    if (toolBar)
        m_window->onToolButttonTriggered(QStringLiteral("undoBtn"));
    else
        m_window->onFileExtensionMenuActionTriggereds(ActionCode::Undo);
    QCOMPARE(documentState(), before);
    if (toolBar)
        m_window->onToolButttonTriggered(QStringLiteral("redoBtn"));
    else
        m_window->onFileExtensionMenuActionTriggereds(ActionCode::Redo);
    QCOMPARE(documentState(), turned);

    // Two elements would still be selected; starting from none shows that the command itself
    // selects all three. It goes through the menu in both rows.
    g_currentScene->clearSelection();
    m_window->onFileExtensionMenuActionTriggereds(ActionCode::SelectAll);
    QCOMPARE(g_currentScene->selectedItems().size(), 3);
}

void TestDispatch::toolButtons_data()
{
    // The plain literals in the rows are turned into QString when they are streamed, which fits
    // the type of this column.
    QTest::addColumn<QString>("name");
    QTest::addColumn<Slot>("slot");
    QTest::newRow("newFileBtn") << "newFileBtn" << Slot(&MainWidget::action_new_triggered);
    QTest::newRow("openFileBtn") << "openFileBtn" << Slot(&MainWidget::action_open_triggered);
    // The save command returns a value and does not fit Slot. The null pointer tells toolButtons()
    // to look at the command's reportingSlot instead.
    QTest::newRow("saveBtn") << "saveBtn" << Slot(nullptr); // reports whether it saved
    QTest::newRow("printBtn") << "printBtn" << Slot(&MainWidget::multiPrint);
    QTest::newRow("cutBtn") << "cutBtn" << Slot(&MainWidget::action_cut_triggered);
    QTest::newRow("copyBtn") << "copyBtn" << Slot(&MainWidget::action_copy_triggered);
    QTest::newRow("pasteBtn") << "pasteBtn" << Slot(&MainWidget::action_paste_triggered);
    QTest::newRow("delBtn") << "delBtn" << Slot(&MainWidget::action_del_triggered);
    QTest::newRow("undoBtn") << "undoBtn" << Slot(&MainWidget::action_undo_triggered);
    QTest::newRow("redoBtn") << "redoBtn" << Slot(&MainWidget::action_redo_triggered);
    QTest::newRow("labelSizeBtn") << "labelSizeBtn" << Slot(&MainWidget::action_papersettings_triggered);
    QTest::newRow("labelRotateBtn") << "labelRotateBtn" << Slot(&MainWidget::action_paperrotate_triggered);
    QTest::newRow("zoomInBtn") << "zoomInBtn" << Slot(&MainWidget::action_zoomin_triggered);
    QTest::newRow("zoomOutBtn") << "zoomOutBtn" << Slot(&MainWidget::action_zoomout_triggered);
    QTest::newRow("fitWindowBtn") << "fitWindowBtn" << Slot(&MainWidget::action_zoomfit_triggered);
    QTest::newRow("frontBtn") << "frontBtn" << Slot(&MainWidget::previousRecord);
    QTest::newRow("firstBtn") << "firstBtn" << Slot(&MainWidget::firstRecord);
    QTest::newRow("updateBtn") << "updateBtn" << Slot(&MainWidget::databaseUpdate);
    QTest::newRow("nextBtn") << "nextBtn" << Slot(&MainWidget::nextRecord);
    QTest::newRow("lastBtn") << "lastBtn" << Slot(&MainWidget::lastRecord);
    QTest::newRow("dataBaseBtn") << "dataBaseBtn" << Slot(&MainWidget::databaseSlot);
}

void TestDispatch::toolButtons()
{
    QFETCH(QString, name);
    QFETCH(Slot, slot);
    QVERIFY(ToolButtonNames.contains(name));
    // Only the lookup is tested and no command runs, so the rows can include those that open a
    // file, print or show a dialog.
    const MainWidget::Command command = MainWidget::toolButtonCommand(name);
    QVERIFY(command.isValid());
    if (slot)
        QVERIFY(command.slot == slot);
    else
        QVERIFY(command.reportingSlot == &MainWidget::action_save_triggered);
    // Names are compared exactly.
    QVERIFY(!MainWidget::toolButtonCommand(name.toUpper()).isValid());
    // A name with a trailing blank is unknown too: the lookup neither trims nor ignores case.
    QVERIFY(!MainWidget::toolButtonCommand(name + QLatin1Char(' ')).isValid());
}

void TestDispatch::fileMenuRoutes_data()
{
    // The File menu has its own table, so its codes are looked up apart from those of the
    // extension menu.
    QTest::addColumn<int>("code");
    QTest::addColumn<Slot>("slot");
    QTest::newRow("new") << int(ActionCode::New) << Slot(&MainWidget::action_new_triggered);
    QTest::newRow("open") << int(ActionCode::Open) << Slot(&MainWidget::action_open_triggered);
    QTest::newRow("save as") << int(ActionCode::SaveAs) << Slot(&MainWidget::action_saveas_triggered);
    QTest::newRow("jpg") << int(ActionCode::SaveAsJpg) << Slot(&MainWidget::action_saveasjpg_triggered);
    QTest::newRow("png") << int(ActionCode::SaveAsPng) << Slot(&MainWidget::action_saveaspng_triggered);
    QTest::newRow("pdf") << int(ActionCode::SaveAsPdf) << Slot(&MainWidget::action_saveaspdf_triggered);
    QTest::newRow("print") << int(ActionCode::Print) << Slot(&MainWidget::multiPrint);
    QTest::newRow("label setup") << int(ActionCode::LabelSetup)
                                 << Slot(&MainWidget::action_papersettings_triggered);
    QTest::newRow("option") << int(ActionCode::Option) << Slot(&MainWidget::action_option_triggered);
    QTest::newRow("feedback") << int(ActionCode::HelpFeedback) << Slot(&MainWidget::action_feedback_triggered);
    QTest::newRow("update") << int(ActionCode::VersionUpdate)
                            << Slot(&MainWidget::action_versionUpdate_triggered);
    QTest::newRow("about") << int(ActionCode::About) << Slot(&MainWidget::action_aboutLorvex_triggered);
    QTest::newRow("exit") << int(ActionCode::Exit) << Slot(&MainWidget::action_exit_triggered);
}

void TestDispatch::fileMenuRoutes()
{
    QFETCH(int, code);
    QFETCH(Slot, slot);
    // Each row carries a real slot, so a code that leads to no slot at all fails here as well.
    QVERIFY(MainWidget::fileMenuCommand(code).slot == slot);
}

void TestDispatch::extensionMenuRoutes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<Slot>("slot");
    QTest::newRow("zoom in") << int(ActionCode::ZoomIn) << Slot(&MainWidget::action_zoomin_triggered);
    QTest::newRow("zoom out") << int(ActionCode::ZoomOut) << Slot(&MainWidget::action_zoomout_triggered);
    QTest::newRow("fit") << int(ActionCode::ZoomFit) << Slot(&MainWidget::action_zoomfit_triggered);
    QTest::newRow("label rotate") << int(ActionCode::LabelRotate)
                                  << Slot(&MainWidget::action_paperrotate_triggered);
    // Feedback, update, about and exit are in the File menu too and have to lead to the same slots
    // from both tables.
    QTest::newRow("feedback") << int(ActionCode::HelpFeedback) << Slot(&MainWidget::action_feedback_triggered);
    QTest::newRow("update") << int(ActionCode::VersionUpdate)
                            << Slot(&MainWidget::action_versionUpdate_triggered);
    QTest::newRow("about") << int(ActionCode::About) << Slot(&MainWidget::action_aboutLorvex_triggered);
    QTest::newRow("exit") << int(ActionCode::Exit) << Slot(&MainWidget::action_exit_triggered);
    QTest::newRow("database") << int(ActionCode::Database) << Slot(&MainWidget::databaseSlot);
    QTest::newRow("refresh") << int(ActionCode::RefreshData) << Slot(&MainWidget::databaseUpdate);
    QTest::newRow("previous") << int(ActionCode::PreviousRecord) << Slot(&MainWidget::previousRecord);
    QTest::newRow("next") << int(ActionCode::NextRecord) << Slot(&MainWidget::nextRecord);
    QTest::newRow("first") << int(ActionCode::FirstRecord) << Slot(&MainWidget::firstRecord);
    QTest::newRow("last") << int(ActionCode::LastRecord) << Slot(&MainWidget::lastRecord);
    QTest::newRow("delete data") << int(ActionCode::DeleteData) << Slot(&MainWidget::deleteRecord);
}

void TestDispatch::extensionMenuRoutes()
{
    QFETCH(int, code);
    QFETCH(Slot, slot);
    // Like the other route tests this compares table entries and runs nothing, which matters for
    // entries such as exit.
    QVERIFY(MainWidget::extensionMenuCommand(code).slot == slot);
    // The palette carries none of these.
    QVERIFY(!MainWidget::paletteCommand(code).isValid());
}

void TestDispatch::unlistedCodesDoNothing_data()
{
    // Numbered apart from Dispatcher, since the File menu is a third case here.
    QTest::addColumn<int>("dispatcher"); // 0 File menu, 1 extension menu, 2 palette
    QTest::addColumn<int>("code");
    // Row names show the code in decimal: 0x1002 appears as "file 4098".
    for (int code : {0, 1, 6, 10, 11, 12, 13, 17, 22, 26, 0x1002})
        QTest::addRow("file %d", code) << 0 << code;
    // An unlisted code is unlisted for one dispatcher only: 41 does nothing from the extension
    // menu but starts a Code 39 from the palette.
    for (int code : {0, 5, 6, 13, 14, 15, 16, 17, 41, 49, 0x1001, 0x2001, 0x2002, 0x2009, 0x3001, 0x3002,
                     0x3004, 0x3005, 0x3006, 0x4001, 0x4003})
        QTest::addRow("menu %d", code) << 1 << code;
    for (int code : {0, 1, 4, 19, 22, 25, 49, 0x1002, 0x1006, 0x2001, 0x3003, 0x4002})
        QTest::addRow("palette %d", code) << 2 << code;
}

void TestDispatch::unlistedCodesDoNothing()
{
    QFETCH(int, dispatcher);
    QFETCH(int, code);
    const MainWidget::Command command = dispatcher == 0 ? MainWidget::fileMenuCommand(code)
        : dispatcher == 1                               ? MainWidget::extensionMenuCommand(code)
                                                        : MainWidget::paletteCommand(code);
    // Checked in the table first and then by sending the code, so a special case handled outside
    // the table would show up too.
    QVERIFY(!command.isValid());

    openDocument();
    const QStringList before = documentState();
    // dispatch() knows only the palette and the extension menu, so the File menu is called
    // directly.
    if (dispatcher == 0)
        m_window->onFileMenuActionTriggereds(code);
    else
        dispatch(dispatcher == 1 ? ExtensionMenu : Palette, code);
    QCOMPARE(documentState(), before);
    QCOMPARE(g_currentScene->undoStack()->count(), 0);
    // Inserting changes neither the elements nor the undo stack at first, so the scene's mode has
    // to be looked at separately.
    QCOMPARE(g_currentScene->mode(), int(GraphicsScene::SelectMode));
}

void TestDispatch::zoomCommandsKeepMillimetres()
{
    openDocument();
    // Uneven factors give sizes that are not round numbers, which makes rounding during zooming
    // easier to notice. This direct change puts nothing on the undo stack, as the count of 0 at
    // the end requires.
    m_text->moveAndResize(0, 0, m_text->w() * 1.2, m_text->h() * 1.37);
    const auto millimetres = [] {
        QStringList lines;
        // Scene units per millimetre at the current zoom, about 4.016 at factor 1. An x of 10 is
        // then 2.490 mm; at factor 2 the x becomes 20, the divisor doubles as well and the result
        // is the same.
        const double f = 102.0 / 25.4 * g_currentScene->paperItem()->zoomfactor();
        for (QGraphicsItem *item : g_currentScene->paperItem()->childItems()) {
            auto *e = qobject_cast<BaseItem *>(item->toGraphicsObject());
            // Nine decimals hide noise in the last bits of a double but not a real drift from one
            // zoom step to the next.
            lines << QStringLiteral("%1 %2 %3 %4 r%5")
                         .arg(e->x() / f, 0, 'f', 9).arg(e->y() / f, 0, 'f', 9)
                         .arg(e->w() / f, 0, 'f', 9).arg(e->h() / f, 0, 'f', 9).arg(e->rotation());
        }
        return lines;
    };
    const QStringList before = millimetres();
    const double fontSize = m_text->fontsize();
    const double zoom = g_currentScene->paperItem()->zoomfactor();
    // Zooms in by the tool bar and out by the menu, so both routes are run and the steps have to
    // cancel out.
    for (int i = 0; i < 3; ++i) {
        m_window->onToolButttonTriggered(QStringLiteral("zoomInBtn"));
        // Compared exactly at each step: zooming must not touch the font size at all, not even by
        // rounding.
        QVERIFY(m_text->fontsize() == fontSize);
    }
    QVERIFY(g_currentScene->paperItem()->zoomfactor() > zoom);
    QCOMPARE(millimetres(), before);
    for (int i = 0; i < 3; ++i) {
        m_window->onFileExtensionMenuActionTriggereds(ActionCode::ZoomOut);
        QVERIFY(m_text->fontsize() == fontSize);
    }
    QCOMPARE(millimetres(), before);
    // The factor goes through several floating-point steps, so a tiny tolerance is allowed where
    // the font size has none.
    QVERIFY(qAbs(g_currentScene->paperItem()->zoomfactor() - zoom) < 1e-12);
    // Zooming is no edit.
    QCOMPARE(g_currentScene->undoStack()->count(), 0);
}

void TestDispatch::noDocumentNoCommand()
{
    openDocument();
    // Kept so that the global can be put back. The document stays open and shows afterwards
    // whether any command got through to it.
    GraphicsScene *scene = g_currentScene;
    g_currentScene = nullptr;
    // A marker value: a code that tried to start an insertion without a document would replace the
    // 3.
    g_barcodeType = 3;
    for (int code : {26, 34, 37, 39, 41, 0x1004, 0x1005, 0x1006, 0x1007, 0x1008, 0x2003, 0x200a, 0x3003})
        m_window->onLeftMenuTriggered(code), m_window->onFileExtensionMenuActionTriggereds(code);
    for (const QString &name : {QStringLiteral("cutBtn"), QStringLiteral("pasteBtn"), QStringLiteral("undoBtn"),
                                QStringLiteral("fitWindowBtn")})
        m_window->onToolButttonTriggered(name);
    // Put back before the first check, since a failing QCOMPARE leaves the function at once and
    // the global would stay null for the tests that follow.
    g_currentScene = scene;
    QCOMPARE(scene->undoStack()->count(), 0);
    QCOMPARE(scene->mode(), int(GraphicsScene::SelectMode));
    QCOMPARE(g_barcodeType, 3);
    QCOMPARE(scene->paperItem()->childItems().size(), 3);
}

void TestDispatch::titleBarMenusAreConnected()
{
    openDocument();
    MainTitleWidget *title = m_window->findChild<MainTitleWidget *>();
    QVERIFY(title);
    const double angle = m_text->rotation();
    // Emits the title bar's own signal instead of calling the window, so that the connection
    // between the two is what gets tested.
    emit title->onFileExtensionMenuSignals(ActionCode::RotateRight);
    QCOMPARE(m_text->rotation(), angle + 90);
    emit title->onFileExtensionMenuSignals(ActionCode::RotateLeft);
    QCOMPARE(m_text->rotation(), angle);

    // Each code runs its command once.
    QSignalSpy update(m_window, &MainWidget::checkupdate);
    emit title->onFileMenuActionSignals(ActionCode::VersionUpdate);
    QCOMPARE(update.count(), 1);
    emit title->onFileExtensionMenuSignals(ActionCode::VersionUpdate);
    QCOMPARE(update.count(), 2);
}

void TestDispatch::toolBarClicksReachCommands()
{
    openDocument();
    ToolBar *bar = m_window->findChild<ToolBar *>();
    QVERIFY(bar);
    // The buttons are found by object name, the same names that toolButtons() looks up as
    // commands.
    auto *del = bar->findChild<QAbstractButton *>(QStringLiteral("delBtn"));
    auto *undo = bar->findChild<QAbstractButton *>(QStringLiteral("undoBtn"));
    QVERIFY(del && undo);
    // A selection enables the edit buttons.
    g_currentScene->selectionChangedSlot();
    // click() does nothing on a disabled button, so this check separates a wrong button state from
    // a missing connection.
    QVERIFY(del->isEnabled());
    del->click();
    QCOMPARE(g_currentScene->paperItem()->childItems().size(), 1);
    // The deletion has to enable the undo button on its own; nothing in this test does it by hand.
    QVERIFY(undo->isEnabled());
    undo->click();
    QCOMPARE(g_currentScene->paperItem()->childItems().size(), 3);
}

void TestDispatch::shortcutsWaitForDocument()
{
    openDocument();
    // Only the text stays selected, and it is the element whose font and angle are checked below.
    m_rect->setSelected(false);
    CenterTabWidget *tabs = m_window->centerWidget()->tabWidget();
    // Emits activated() on each shortcut of the window with these keys, past Qt's own checks of
    // focus and enabled state. The handlers themselves therefore have to refuse when no document
    // is shown. Keys that match no shortcut do nothing.
    const auto press = [this](const char *keys) {
        for (QShortcut *shortcut : m_window->findChildren<QShortcut *>()) {
            if (shortcut->key() == QKeySequence(QLatin1String(keys)))
                emit shortcut->activated();
        }
    };
    // The start page is no document, although the last one stays current.
    tabs->setCurrentIndex(0);
    press("Ctrl+B");
    press("Ctrl+T");
    // Taken alone this would also pass if the shortcuts did not exist; the second half, with the
    // same keys on the document's tab, rules that out.
    QVERIFY(!m_text->fontbold());
    QCOMPARE(m_text->rotation(), 0.0);

    // The document opened above is the only one, so it is tab 1, right after the start page.
    tabs->setCurrentIndex(1);
    // Selected again, so the test does not depend on what changing tabs does to the selection.
    m_text->setSelected(true);
    press("Ctrl+B");
    press("Ctrl+I");
    press("Ctrl+U");
    press("Ctrl+T");
    QVERIFY(m_text->fontbold());
    QVERIFY(m_text->fontitalic());
    QVERIFY(m_text->fontunderline());
    // Exactly one turn from 0: had the Ctrl+T on the start page also counted, the angle would be
    // 180.
    QCOMPARE(m_text->rotation(), 90.0);
}

// QTEST_MAIN supplies main() with the application object that the widgets and the clipboard need.
QTEST_MAIN(TestDispatch)
#include "tst_dispatch.moc"
