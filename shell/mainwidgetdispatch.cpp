// The main window's command dispatch: the tables that turn the codes of the
// title-bar menus and the palette, and the names of the tool-bar buttons, into
// commands, and the editing commands they reach on the current document.

#include "shell/mainwidget.h"

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "items/actioncodes.h"
#include "items/constants.h"
#include "items/dlgmoretype.h"

#include <QHash>
#include <QUndoStack>

namespace {

using Command = MainWidget::Command;

// Fills one of the three pointers and leaves the other two null, as their initialisers set them.
// runCommand and isValid rely on this: the pointer that is set tells which kind of command it is.
Command slotCommand(void (MainWidget::*slot)())
{
    Command command;
    command.slot = slot;
    return command;
}

// A member function returning bool has another pointer type than one returning void, and neither
// converts to the other, so Save needs a field and a helper of its own.
Command reportingCommand(bool (MainWidget::*slot)())
{
    Command command;
    command.reportingSlot = slot;
    return command;
}

// The symbology travels with the slot, so one insert slot can serve several menu entries: Code 39
// and Code 128 share barCodeAction_triggered and differ only in the 8 or 20 stored here.
Command insertCommand(void (MainWidget::*slot)(int), int symbology)
{
    Command command;
    command.insertSlot = slot;
    command.symbology = symbology;
    return command;
}

// zint's symbology numbers of the insert commands.
constexpr int kCode39 = 8;
// This 13 is zint's number for the EAN symbology, not a count of digits.
constexpr int kEan = 13;
constexpr int kCode128 = 20;
constexpr int kPdf417 = 55;
constexpr int kQrCode = 58;
constexpr int kDataMatrix = 71;
constexpr int kHanXin = 116;

// The arrangement codes, shared by the extension menu and the palette.
const QHash<int, Command> &arrangeCommands()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. An entry added here reaches both the extension menu and the palette, but not the File
    // menu.
    static const QHash<int, Command> table = {
        {ActionCode::AlignLeft, slotCommand(&MainWidget::action_alileft_triggered)},
        {ActionCode::AlignRight, slotCommand(&MainWidget::action_aliright_triggered)},
        {ActionCode::AlignTop, slotCommand(&MainWidget::action_alitop_triggered)},
        {ActionCode::AlignBottom, slotCommand(&MainWidget::action_alibottom_triggered)},
        {ActionCode::AlignVerticalCenter, slotCommand(&MainWidget::action_vercenter_triggered)},
        {ActionCode::AlignHorizontalCenter, slotCommand(&MainWidget::action_horcenter_triggered)},
        {ActionCode::DistributeVertically, slotCommand(&MainWidget::action_versame_triggered)},
        {ActionCode::DistributeHorizontally, slotCommand(&MainWidget::action_horsame_triggered)},
        {ActionCode::RotateRight, slotCommand(&MainWidget::action_rotation90_triggered)},
        {ActionCode::Rotate180, slotCommand(&MainWidget::action_rotation180_triggered)},
        {ActionCode::RotateLeft, slotCommand(&MainWidget::action_rotation270_triggered)},
        {ActionCode::MoveUp, slotCommand(&MainWidget::action_movelast_triggered)},
        {ActionCode::MoveDown, slotCommand(&MainWidget::action_movenext_triggered)},
        {ActionCode::MoveToTop, slotCommand(&MainWidget::action_movetop_triggered)},
        {ActionCode::MoveToBottom, slotCommand(&MainWidget::action_movebottom_triggered)},
    };
    return table;
}

// The insert codes that the Tool menu and the palette share.
const QHash<int, Command> &sharedInsertCommands()
{
    // The plain barcode and QR entries carry a fixed symbology, Code 128 and QR Code; the palette
    // lists further ones itself. Reverse inserts nothing: it toggles the inverse look, and is kept
    // here because both menus offer it.
    static const QHash<int, Command> table = {
        {ActionCode::InsertText, slotCommand(&MainWidget::textAction_triggered)},
        {ActionCode::InsertBarcode, insertCommand(&MainWidget::barCodeAction_triggered, kCode128)},
        {ActionCode::InsertQrCode, insertCommand(&MainWidget::QRCodeAction_triggered, kQrCode)},
        {ActionCode::InsertImage, slotCommand(&MainWidget::imageAction_triggered)},
        {ActionCode::InsertLine, slotCommand(&MainWidget::lineAction_triggered)},
        {ActionCode::InsertRect, slotCommand(&MainWidget::rectAction_triggered)},
        {ActionCode::Reverse, slotCommand(&MainWidget::action_blackground_triggered)},
    };
    return table;
}

// The first table is taken by value, so the inserts change a copy and leave the caller's table as
// it was. A key present in both ends up with the command from the second table, since insert
// replaces an existing value.
QHash<int, Command> united(QHash<int, Command> table, const QHash<int, Command> &more)
{
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        table.insert(it.key(), it.value());
    return table;
}

}

// Each source of commands has its own table, so a code known elsewhere can be invalid here: Undo,
// for instance, is listed for the extension menu only. Save is the one entry that goes through
// reportingCommand.
MainWidget::Command MainWidget::fileMenuCommand(int code)
{
    // Recent Open entries (6) arrive as the entries themselves; Share (11, 12)
    // and Help Topics (17) have no command.
    static const QHash<int, Command> table = {
        {ActionCode::New, slotCommand(&MainWidget::action_new_triggered)},
        {ActionCode::Open, slotCommand(&MainWidget::action_open_triggered)},
        {ActionCode::Save, reportingCommand(&MainWidget::action_save_triggered)},
        {ActionCode::SaveAs, slotCommand(&MainWidget::action_saveas_triggered)},
        {ActionCode::SaveAsJpg, slotCommand(&MainWidget::action_saveasjpg_triggered)},
        {ActionCode::SaveAsPng, slotCommand(&MainWidget::action_saveaspng_triggered)},
        {ActionCode::SaveAsPdf, slotCommand(&MainWidget::action_saveaspdf_triggered)},
        {ActionCode::Print, slotCommand(&MainWidget::multiPrint)},
        {ActionCode::LabelSetup, slotCommand(&MainWidget::action_papersettings_triggered)},
        {ActionCode::Option, slotCommand(&MainWidget::action_option_triggered)},
        {ActionCode::HelpFeedback, slotCommand(&MainWidget::action_feedback_triggered)},
        {ActionCode::VersionUpdate, slotCommand(&MainWidget::action_versionUpdate_triggered)},
        {ActionCode::About, slotCommand(&MainWidget::action_aboutLorvex_triggered)},
        {ActionCode::Exit, slotCommand(&MainWidget::action_exit_triggered)},
    };
    // For an unlisted code, value returns a default-made Command with all three pointers null, and
    // adds nothing to the table.
    return table.value(code);
}

// The table is the menu's own entries, then the arrangement codes, then the shared insert codes.
// The nested calls merge in that order, so an own entry whose code also stood in a shared table
// would lose to the shared one.
MainWidget::Command MainWidget::extensionMenuCommand(int code)
{
    // The group codes (0x1001, 0x2001, 0x3001, 0x4001 and the sub-menus'
    // own codes) only switch enable states and run nothing.
    static const QHash<int, Command> table = united(united({
        {ActionCode::ZoomIn, slotCommand(&MainWidget::action_zoomin_triggered)},
        {ActionCode::ZoomOut, slotCommand(&MainWidget::action_zoomout_triggered)},
        {ActionCode::ZoomFit, slotCommand(&MainWidget::action_zoomfit_triggered)},
        {ActionCode::LabelRotate, slotCommand(&MainWidget::action_paperrotate_triggered)},
        {ActionCode::HelpFeedback, slotCommand(&MainWidget::action_feedback_triggered)},
        {ActionCode::VersionUpdate, slotCommand(&MainWidget::action_versionUpdate_triggered)},
        {ActionCode::About, slotCommand(&MainWidget::action_aboutLorvex_triggered)},
        {ActionCode::Exit, slotCommand(&MainWidget::action_exit_triggered)},
        {ActionCode::Bold, slotCommand(&MainWidget::action_bold_triggered)},
        {ActionCode::Italic, slotCommand(&MainWidget::action_italic_triggered)},
        {ActionCode::Underline, slotCommand(&MainWidget::action_underline_triggered)},
        {ActionCode::Strikeout, slotCommand(&MainWidget::action_strickout_triggered)},
        {ActionCode::Undo, slotCommand(&MainWidget::action_undo_triggered)},
        {ActionCode::Redo, slotCommand(&MainWidget::action_redo_triggered)},
        {ActionCode::Cut, slotCommand(&MainWidget::action_cut_triggered)},
        {ActionCode::Delete, slotCommand(&MainWidget::action_del_triggered)},
        {ActionCode::Copy, slotCommand(&MainWidget::action_copy_triggered)},
        {ActionCode::Paste, slotCommand(&MainWidget::action_paste_triggered)},
        {ActionCode::SelectAll, slotCommand(&MainWidget::action_allselect_triggered)},
        {ActionCode::Lock, slotCommand(&MainWidget::action_lock_triggered)},
        {ActionCode::Database, slotCommand(&MainWidget::databaseSlot)},
        {ActionCode::RefreshData, slotCommand(&MainWidget::databaseUpdate)},
        {ActionCode::PreviousRecord, slotCommand(&MainWidget::previousRecord)},
        {ActionCode::NextRecord, slotCommand(&MainWidget::nextRecord)},
        {ActionCode::FirstRecord, slotCommand(&MainWidget::firstRecord)},
        {ActionCode::LastRecord, slotCommand(&MainWidget::lastRecord)},
        {ActionCode::DeleteData, slotCommand(&MainWidget::deleteRecord)},
    }, arrangeCommands()), sharedInsertCommands());
    return table.value(code);
}

// Linear codes start through barCodeAction_triggered and PDF417, Han Xin and Data Matrix through
// QRCodeAction_triggered. InsertPdf417, for example, gives that slot with symbology 55, and
// runCommand then calls QRCodeAction_triggered(55). ChooseSymbology carries no number, as the user
// picks it in a dialog first.
MainWidget::Command MainWidget::paletteCommand(int code)
{
    static const QHash<int, Command> table = united(united({
        {ActionCode::InsertCode39, insertCommand(&MainWidget::barCodeAction_triggered, kCode39)},
        {ActionCode::InsertEan13, insertCommand(&MainWidget::barCodeAction_triggered, kEan)},
        {ActionCode::ChooseSymbology, slotCommand(&MainWidget::chooseBarcodeSymbology)},
        {ActionCode::InsertPdf417, insertCommand(&MainWidget::QRCodeAction_triggered, kPdf417)},
        {ActionCode::InsertHanXin, insertCommand(&MainWidget::QRCodeAction_triggered, kHanXin)},
        {ActionCode::InsertDataMatrix, insertCommand(&MainWidget::QRCodeAction_triggered, kDataMatrix)},
        {ActionCode::InsertEllipse, slotCommand(&MainWidget::ellipseAction_triggered)},
        {ActionCode::InsertTriangle, slotCommand(&MainWidget::triangleAction_triggered)},
        {ActionCode::InsertRichText, slotCommand(&MainWidget::richTextAction_triggered)},
        {ActionCode::InsertFontIcon, slotCommand(&MainWidget::fontIconAction_triggered)},
    }, arrangeCommands()), sharedInsertCommands());
    return table.value(code);
}

// The keys are the object names of the buttons, compared with regard to case. Renaming a button
// without changing its key here leaves it without a command, and neither the compiler nor a
// message tells of it.
MainWidget::Command MainWidget::toolButtonCommand(const QString &objectName)
{
    static const QHash<QString, Command> table = {
        {QStringLiteral("newFileBtn"), slotCommand(&MainWidget::action_new_triggered)},
        {QStringLiteral("openFileBtn"), slotCommand(&MainWidget::action_open_triggered)},
        {QStringLiteral("saveBtn"), reportingCommand(&MainWidget::action_save_triggered)},
        {QStringLiteral("printBtn"), slotCommand(&MainWidget::multiPrint)},
        {QStringLiteral("cutBtn"), slotCommand(&MainWidget::action_cut_triggered)},
        {QStringLiteral("copyBtn"), slotCommand(&MainWidget::action_copy_triggered)},
        {QStringLiteral("pasteBtn"), slotCommand(&MainWidget::action_paste_triggered)},
        {QStringLiteral("delBtn"), slotCommand(&MainWidget::action_del_triggered)},
        {QStringLiteral("undoBtn"), slotCommand(&MainWidget::action_undo_triggered)},
        {QStringLiteral("redoBtn"), slotCommand(&MainWidget::action_redo_triggered)},
        {QStringLiteral("labelSizeBtn"), slotCommand(&MainWidget::action_papersettings_triggered)},
        {QStringLiteral("labelRotateBtn"), slotCommand(&MainWidget::action_paperrotate_triggered)},
        {QStringLiteral("zoomInBtn"), slotCommand(&MainWidget::action_zoomin_triggered)},
        {QStringLiteral("zoomOutBtn"), slotCommand(&MainWidget::action_zoomout_triggered)},
        {QStringLiteral("fitWindowBtn"), slotCommand(&MainWidget::action_zoomfit_triggered)},
        {QStringLiteral("frontBtn"), slotCommand(&MainWidget::previousRecord)},
        {QStringLiteral("firstBtn"), slotCommand(&MainWidget::firstRecord)},
        {QStringLiteral("updateBtn"), slotCommand(&MainWidget::databaseUpdate)},
        {QStringLiteral("nextBtn"), slotCommand(&MainWidget::nextRecord)},
        {QStringLiteral("lastBtn"), slotCommand(&MainWidget::lastRecord)},
        {QStringLiteral("dataBaseBtn"), slotCommand(&MainWidget::databaseSlot)},
    };
    return table.value(objectName);
}

// Runs the one pointer that is set and does nothing for an invalid command, which is how group
// codes and unlisted names pass without effect. The result of a reporting slot is dropped here;
// code that needs to know whether Save succeeded has to call action_save_triggered itself.
void MainWidget::runCommand(const Command &command)
{
    // The inner parentheses are needed, because a call binds tighter than the ->* operator.
    if (command.slot)
        (this->*command.slot)();
    else if (command.reportingSlot)
        (this->*command.reportingSlot)();
    else if (command.insertSlot)
        (this->*command.insertSlot)(command.symbology);
}

// Receives plain codes only; a recent file comes in through openRecentFileSlot with its QAction
// instead.
void MainWidget::onFileMenuActionTriggereds(int code)
{
    runCommand(fileMenuCommand(code));
}

// The codes that only switch enable states also arrive here and find no entry.
void MainWidget::onFileExtensionMenuActionTriggereds(int code)
{
    runCommand(extensionMenuCommand(code));
}

void MainWidget::onLeftMenuTriggered(int code)
{
    runCommand(paletteCommand(code));
}

// Looks the button up by name on each press, so no button needs a connection to its own command.
void MainWidget::onToolButttonTriggered(const QString &objectName)
{
    runCommand(toolButtonCommand(objectName));
}

// The chosen number goes straight to barCodeAction_triggered, whichever symbology it is, and not
// to QRCodeAction_triggered.
void MainWidget::chooseBarcodeSymbology()
{
    DlgMoreType chooser;
    // Has to stand before exec, which returns only once the dialog is closed. The connection ends
    // with the chooser, a local object.
    connect(&chooser, &DlgMoreType::currentCode, this, &MainWidget::barCodeAction_triggered);
    chooser.exec();
}

// ---- editing commands ------------------------------------------------------

namespace {

// The paper of the current document is shown a quarter turn clockwise.
bool currentPaperTurned()
{
    // The scene must not be null here; onCurrentScene checks it first. A scene without a paper
    // counts as not turned, and any rotation other than 0 counts as turned.
    return g_currentScene->paperItem() && g_currentScene->paperItem()->rotate() != 0;
}

// Runs the scene operation on the current document, which on a turned paper
// is the one acting along the other axis, so that the command follows the
// screen.
void onCurrentScene(void (GraphicsScene::*straight)(), void (GraphicsScene::*turned)())
{
    // With no document open there is no current scene, and the command quietly does nothing. The
    // test must come before currentPaperTurned, which reads the scene.
    if (!g_currentScene)
        return;
    (g_currentScene->*(currentPaperTurned() ? turned : straight))();
}

// For operations with no direction on the paper: the same one is passed for both cases, so the
// turn makes no difference.
void onCurrentScene(void (GraphicsScene::*operation)())
{
    onCurrentScene(operation, operation);
}

}

// A clockwise quarter turn carries the paper's bottom edge to the left of the screen, its top to
// the right, its left to the top and its right to the bottom. The second argument in each of the
// four edge commands follows from this, so left on the screen is alignBottom on the paper.
void MainWidget::action_alileft_triggered()
{
    onCurrentScene(&GraphicsScene::alignLeft, &GraphicsScene::alignBottom);
}

void MainWidget::action_aliright_triggered()
{
    onCurrentScene(&GraphicsScene::alignRight, &GraphicsScene::alignTop);
}

void MainWidget::action_alitop_triggered()
{
    onCurrentScene(&GraphicsScene::alignTop, &GraphicsScene::alignLeft);
}

void MainWidget::action_alibottom_triggered()
{
    onCurrentScene(&GraphicsScene::alignBottom, &GraphicsScene::alignRight);
}

// Centring has no side, so the turn only swaps the two axes, whichever way the paper is turned.
void MainWidget::action_horcenter_triggered()
{
    onCurrentScene(&GraphicsScene::alignHorizontalCenter, &GraphicsScene::alignVerticalCenter);
}

void MainWidget::action_vercenter_triggered()
{
    onCurrentScene(&GraphicsScene::alignVerticalCenter, &GraphicsScene::alignHorizontalCenter);
}

// Spacing along the screen's horizontal runs along the paper's vertical once it is turned, so the
// pair swaps as for centring.
void MainWidget::action_horsame_triggered()
{
    onCurrentScene(&GraphicsScene::distributeHorizontally, &GraphicsScene::distributeVertically);
}

void MainWidget::action_versame_triggered()
{
    onCurrentScene(&GraphicsScene::distributeVertically, &GraphicsScene::distributeHorizontally);
}

// The four stacking commands change which element lies above which, and turning the paper does not
// affect that.
void MainWidget::action_movetop_triggered() { onCurrentScene(&GraphicsScene::moveItemToTop); }
// Despite the slot names, movelast goes one way with moveItemUp and movenext the other with
// moveItemDown; the table ties them to MoveUp and MoveDown accordingly.
void MainWidget::action_movelast_triggered() { onCurrentScene(&GraphicsScene::moveItemUp); }
void MainWidget::action_movenext_triggered() { onCurrentScene(&GraphicsScene::moveItemDown); }
void MainWidget::action_movebottom_triggered() { onCurrentScene(&GraphicsScene::moveItemToBottom); }

// The three rotations test the scene themselves, because onCurrentScene accepts only operations
// without an argument. The angle needs no change on a turned paper, as a turn by 90 degrees looks
// the same there.
void MainWidget::action_rotation90_triggered()
{
    if (g_currentScene)
        g_currentScene->rotateSelectedItems(90);
}

void MainWidget::action_rotation180_triggered()
{
    if (g_currentScene)
        g_currentScene->rotateSelectedItems(180);
}

// Reached by the RotateLeft code: 270 degrees one way ends where 90 degrees the other way does,
// since 270 - 360 = -90.
void MainWidget::action_rotation270_triggered()
{
    if (g_currentScene)
        g_currentScene->rotateSelectedItems(270);
}

// The text styles, inverse, lock and clipboard commands below act on the scene's selection and
// have no axis, so each uses the form with one operation.
void MainWidget::action_bold_triggered() { onCurrentScene(&GraphicsScene::toggleBold); }
void MainWidget::action_italic_triggered() { onCurrentScene(&GraphicsScene::toggleItalic); }
void MainWidget::action_underline_triggered() { onCurrentScene(&GraphicsScene::toggleUnderline); }
void MainWidget::action_strickout_triggered() { onCurrentScene(&GraphicsScene::toggleStrikeout); }
// This is the slot behind the Reverse code of the extension menu and the palette.
void MainWidget::action_blackground_triggered() { onCurrentScene(&GraphicsScene::toggleInverse); }
void MainWidget::action_lock_triggered() { onCurrentScene(&GraphicsScene::toggleLock); }
void MainWidget::action_copy_triggered() { onCurrentScene(&GraphicsScene::copySelectedItems); }
void MainWidget::action_cut_triggered() { onCurrentScene(&GraphicsScene::cutSelectedItems); }
void MainWidget::action_paste_triggered() { onCurrentScene(&GraphicsScene::pasteItems); }
void MainWidget::action_del_triggered() { onCurrentScene(&GraphicsScene::deleteSelectedItems); }

// Elements are not grouped on this canvas: the command exists for its menu
// entry and does nothing.
void MainWidget::action_group_triggered() {}

// The lambda keeps the scene tested here rather than reading g_currentScene again, so the signal
// goes out from the very scene whose selection is being changed.
void MainWidget::action_allselect_triggered()
{
    // Every element selects itself on the signal; the panel follows once.
    if (GraphicsScene *scene = g_currentScene)
        scene->changeSelectionAtOnce([scene] { emit scene->selectItemSignal(); });
}

// The stack is the one the current scene hands out, so switching tabs changes what Undo acts on.
// QUndoStack ignores the call when there is nothing left to undo.
void MainWidget::action_undo_triggered()
{
    if (g_currentScene)
        g_currentScene->undoStack()->undo();
}

// Steps forward over what undo took back. A new command pushed after an undo discards those steps,
// and redo then does nothing.
void MainWidget::action_redo_triggered()
{
    if (g_currentScene)
        g_currentScene->undoStack()->redo();
}
