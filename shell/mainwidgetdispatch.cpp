// The main window's command dispatch: the tables that turn the codes of the
// title-bar menus and the palette, and the names of the tool-bar buttons, into
// commands, and the editing commands they reach on the current document.

#include "shell/mainwidget.h"

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "items/constants.h"
#include "items/dlgmoretype.h"

#include <QHash>
#include <QUndoStack>

namespace {

using Command = MainWidget::Command;

Command slotCommand(void (MainWidget::*slot)())
{
    Command command;
    command.slot = slot;
    return command;
}

Command reportingCommand(bool (MainWidget::*slot)())
{
    Command command;
    command.reportingSlot = slot;
    return command;
}

Command insertCommand(void (MainWidget::*slot)(int), int symbology)
{
    Command command;
    command.insertSlot = slot;
    command.symbology = symbology;
    return command;
}

// zint's symbology numbers of the insert commands.
constexpr int kCode39 = 8;
constexpr int kEan = 13;
constexpr int kCode128 = 20;
constexpr int kPdf417 = 55;
constexpr int kQrCode = 58;
constexpr int kDataMatrix = 71;
constexpr int kHanXin = 116;

// The arrangement codes, shared by the extension menu and the palette.
const QHash<int, Command> &arrangeCommands()
{
    static const QHash<int, Command> table = {
        {26, slotCommand(&MainWidget::action_alileft_triggered)},
        {27, slotCommand(&MainWidget::action_aliright_triggered)},
        {28, slotCommand(&MainWidget::action_alitop_triggered)},
        {29, slotCommand(&MainWidget::action_alibottom_triggered)},
        {30, slotCommand(&MainWidget::action_vercenter_triggered)},
        {31, slotCommand(&MainWidget::action_horcenter_triggered)},
        {32, slotCommand(&MainWidget::action_versame_triggered)},
        {33, slotCommand(&MainWidget::action_horsame_triggered)},
        {34, slotCommand(&MainWidget::action_rotation90_triggered)},
        {35, slotCommand(&MainWidget::action_rotation180_triggered)},
        {36, slotCommand(&MainWidget::action_rotation270_triggered)},
        {37, slotCommand(&MainWidget::action_movelast_triggered)},
        {38, slotCommand(&MainWidget::action_movenext_triggered)},
        {39, slotCommand(&MainWidget::action_movetop_triggered)},
        {40, slotCommand(&MainWidget::action_movebottom_triggered)},
    };
    return table;
}

// The insert codes that the Tool menu and the palette share.
const QHash<int, Command> &sharedInsertCommands()
{
    static const QHash<int, Command> table = {
        {0x2003, slotCommand(&MainWidget::textAction_triggered)},
        {0x2004, insertCommand(&MainWidget::barCodeAction_triggered, kCode128)},
        {0x2005, insertCommand(&MainWidget::QRCodeAction_triggered, kQrCode)},
        {0x2006, slotCommand(&MainWidget::imageAction_triggered)},
        {0x2007, slotCommand(&MainWidget::lineAction_triggered)},
        {0x2008, slotCommand(&MainWidget::rectAction_triggered)},
        {0x200a, slotCommand(&MainWidget::action_blackground_triggered)},
    };
    return table;
}

QHash<int, Command> united(QHash<int, Command> table, const QHash<int, Command> &more)
{
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        table.insert(it.key(), it.value());
    return table;
}

}

MainWidget::Command MainWidget::fileMenuCommand(int code)
{
    // Recent Open entries (6) arrive as the entries themselves; Share (11, 12)
    // and Help Topics (17) have no command.
    static const QHash<int, Command> table = {
        {2, slotCommand(&MainWidget::action_new_triggered)},
        {3, slotCommand(&MainWidget::action_open_triggered)},
        {4, reportingCommand(&MainWidget::action_save_triggered)},
        {5, slotCommand(&MainWidget::action_saveas_triggered)},
        {7, slotCommand(&MainWidget::action_saveasjpg_triggered)},
        {8, slotCommand(&MainWidget::action_saveaspng_triggered)},
        {9, slotCommand(&MainWidget::action_saveaspdf_triggered)},
        {14, slotCommand(&MainWidget::multiPrint)},
        {15, slotCommand(&MainWidget::action_papersettings_triggered)},
        {16, slotCommand(&MainWidget::action_option_triggered)},
        {18, slotCommand(&MainWidget::action_feedback_triggered)},
        {19, slotCommand(&MainWidget::action_versionUpdate_triggered)},
        {20, slotCommand(&MainWidget::action_aboutLorvex_triggered)},
        {21, slotCommand(&MainWidget::action_exit_triggered)},
    };
    return table.value(code);
}

MainWidget::Command MainWidget::extensionMenuCommand(int code)
{
    // The group codes (0x1001, 0x2001, 0x3001, 0x4001 and the sub-menus'
    // own codes) only switch enable states and run nothing.
    static const QHash<int, Command> table = united(united({
        {1, slotCommand(&MainWidget::action_zoomin_triggered)},
        {2, slotCommand(&MainWidget::action_zoomout_triggered)},
        {3, slotCommand(&MainWidget::action_zoomfit_triggered)},
        {4, slotCommand(&MainWidget::action_paperrotate_triggered)},
        {18, slotCommand(&MainWidget::action_feedback_triggered)},
        {19, slotCommand(&MainWidget::action_versionUpdate_triggered)},
        {20, slotCommand(&MainWidget::action_aboutLorvex_triggered)},
        {21, slotCommand(&MainWidget::action_exit_triggered)},
        {22, slotCommand(&MainWidget::action_bold_triggered)},
        {23, slotCommand(&MainWidget::action_italic_triggered)},
        {24, slotCommand(&MainWidget::action_underline_triggered)},
        {25, slotCommand(&MainWidget::action_strickout_triggered)},
        {0x1002, slotCommand(&MainWidget::action_undo_triggered)},
        {0x1003, slotCommand(&MainWidget::action_redo_triggered)},
        {0x1004, slotCommand(&MainWidget::action_cut_triggered)},
        {0x1005, slotCommand(&MainWidget::action_del_triggered)},
        {0x1006, slotCommand(&MainWidget::action_copy_triggered)},
        {0x1007, slotCommand(&MainWidget::action_paste_triggered)},
        {0x1008, slotCommand(&MainWidget::action_allselect_triggered)},
        {0x3003, slotCommand(&MainWidget::action_lock_triggered)},
        {0x4002, slotCommand(&MainWidget::databaseSlot)},
        {0x4004, slotCommand(&MainWidget::databaseUpdate)},
        {0x4005, slotCommand(&MainWidget::previousRecord)},
        {0x4006, slotCommand(&MainWidget::nextRecord)},
        {0x4007, slotCommand(&MainWidget::firstRecord)},
        {0x4008, slotCommand(&MainWidget::lastRecord)},
        {0x4009, slotCommand(&MainWidget::deleteRecord)},
    }, arrangeCommands()), sharedInsertCommands());
    return table.value(code);
}

MainWidget::Command MainWidget::paletteCommand(int code)
{
    static const QHash<int, Command> table = united(united({
        {41, insertCommand(&MainWidget::barCodeAction_triggered, kCode39)},
        {42, insertCommand(&MainWidget::barCodeAction_triggered, kEan)},
        {43, slotCommand(&MainWidget::chooseBarcodeSymbology)},
        {44, insertCommand(&MainWidget::QRCodeAction_triggered, kPdf417)},
        {45, insertCommand(&MainWidget::QRCodeAction_triggered, kHanXin)},
        {46, insertCommand(&MainWidget::QRCodeAction_triggered, kDataMatrix)},
        {47, slotCommand(&MainWidget::ellipseAction_triggered)},
        {48, slotCommand(&MainWidget::triangleAction_triggered)},
        {0x2002, slotCommand(&MainWidget::richTextAction_triggered)},
        {0x2009, slotCommand(&MainWidget::fontIconAction_triggered)},
    }, arrangeCommands()), sharedInsertCommands());
    return table.value(code);
}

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

void MainWidget::runCommand(const Command &command)
{
    if (command.slot)
        (this->*command.slot)();
    else if (command.reportingSlot)
        (this->*command.reportingSlot)();
    else if (command.insertSlot)
        (this->*command.insertSlot)(command.symbology);
}

void MainWidget::onFileMenuActionTriggereds(int code)
{
    runCommand(fileMenuCommand(code));
}

void MainWidget::onFileExtensionMenuActionTriggereds(int code)
{
    runCommand(extensionMenuCommand(code));
}

void MainWidget::onLeftMenuTriggered(int code)
{
    runCommand(paletteCommand(code));
}

void MainWidget::onToolButttonTriggered(const QString &objectName)
{
    runCommand(toolButtonCommand(objectName));
}

void MainWidget::chooseBarcodeSymbology()
{
    DlgMoreType chooser;
    connect(&chooser, &DlgMoreType::currentCode, this, &MainWidget::barCodeAction_triggered);
    chooser.exec();
}

// ---- editing commands ------------------------------------------------------

namespace {

// The paper of the current document is shown a quarter turn clockwise.
bool currentPaperTurned()
{
    return g_currentScene->paperItem() && g_currentScene->paperItem()->rotate() != 0;
}

// Runs the scene operation on the current document, which on a turned paper
// is the one acting along the other axis, so that the command follows the
// screen.
void onCurrentScene(void (GraphicsScene::*straight)(), void (GraphicsScene::*turned)())
{
    if (!g_currentScene)
        return;
    (g_currentScene->*(currentPaperTurned() ? turned : straight))();
}

void onCurrentScene(void (GraphicsScene::*operation)())
{
    onCurrentScene(operation, operation);
}

}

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

void MainWidget::action_horcenter_triggered()
{
    onCurrentScene(&GraphicsScene::alignHorizontalCenter, &GraphicsScene::alignVerticalCenter);
}

void MainWidget::action_vercenter_triggered()
{
    onCurrentScene(&GraphicsScene::alignVerticalCenter, &GraphicsScene::alignHorizontalCenter);
}

void MainWidget::action_horsame_triggered()
{
    onCurrentScene(&GraphicsScene::distributeHorizontally, &GraphicsScene::distributeVertically);
}

void MainWidget::action_versame_triggered()
{
    onCurrentScene(&GraphicsScene::distributeVertically, &GraphicsScene::distributeHorizontally);
}

void MainWidget::action_movetop_triggered() { onCurrentScene(&GraphicsScene::moveItemToTop); }
void MainWidget::action_movelast_triggered() { onCurrentScene(&GraphicsScene::moveItemUp); }
void MainWidget::action_movenext_triggered() { onCurrentScene(&GraphicsScene::moveItemDown); }
void MainWidget::action_movebottom_triggered() { onCurrentScene(&GraphicsScene::moveItemToBottom); }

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

void MainWidget::action_rotation270_triggered()
{
    if (g_currentScene)
        g_currentScene->rotateSelectedItems(270);
}

void MainWidget::action_bold_triggered() { onCurrentScene(&GraphicsScene::toggleBold); }
void MainWidget::action_italic_triggered() { onCurrentScene(&GraphicsScene::toggleItalic); }
void MainWidget::action_underline_triggered() { onCurrentScene(&GraphicsScene::toggleUnderline); }
void MainWidget::action_strickout_triggered() { onCurrentScene(&GraphicsScene::toggleStrikeout); }
void MainWidget::action_blackground_triggered() { onCurrentScene(&GraphicsScene::toggleInverse); }
void MainWidget::action_lock_triggered() { onCurrentScene(&GraphicsScene::toggleLock); }
void MainWidget::action_copy_triggered() { onCurrentScene(&GraphicsScene::copySelectedItems); }
void MainWidget::action_cut_triggered() { onCurrentScene(&GraphicsScene::cutSelectedItems); }
void MainWidget::action_paste_triggered() { onCurrentScene(&GraphicsScene::pasteItems); }
void MainWidget::action_del_triggered() { onCurrentScene(&GraphicsScene::deleteSelectedItems); }

// Elements are not grouped on this canvas.
void MainWidget::action_group_triggered() {}

void MainWidget::action_allselect_triggered()
{
    if (g_currentScene)
        emit g_currentScene->selectItemSignal();
}

void MainWidget::action_undo_triggered()
{
    if (g_currentScene)
        g_currentScene->undoStack()->undo();
}

void MainWidget::action_redo_triggered()
{
    if (g_currentScene)
        g_currentScene->undoStack()->redo();
}
