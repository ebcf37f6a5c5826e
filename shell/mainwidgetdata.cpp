// The main window's data commands: the data import dialog wired to the data
// manager, record navigation, refresh and dropping the data.

#include "shell/mainwidget.h"

#include "items/constants.h"
#include "printing/databasemanagement.h"
#include "printing/datamanager.h"

// Links the data import dialog to the program's data manager and passes the window's record
// commands on to that manager. The dialog reports file choices, page changes and the separator
// through signals, and the manager answers with the path, the model, the pages or a read failure.
// The navigation, refresh and delete slots hold no state of their own and work on g_dataManager.
// createDataImportDialog has to run once the manager exists and before databaseSlot first shows
// the dialog.
void MainWidget::createDataImportDialog()
{
    // The dialog and the manager never call each other: the window wires them.
    dataImportDialog = new DataBaseManagement();
    dataImportDialog->setWindowModality(Qt::ApplicationModal);
    DataBaseManagement *dialog = dataImportDialog;
    // The manager must exist by now, because a connect with a null object makes no connection. The
    // connections follow the object, so they survive its handover to another window.
    DataManager *data = g_dataManager;

    connect(dialog, &DataBaseManagement::onChooseFileClickedSignal, data, &DataManager::opendatapath);
    connect(dialog, &DataBaseManagement::onChooseFileClickedTxtSignal, data, &DataManager::opentxtpath);
    connect(data, &DataManager::datapathChanged, dialog, &DataBaseManagement::setPathLabel);
    connect(data, &DataManager::modelSignal, dialog, &DataBaseManagement::setDatamodel);
    connect(data, &DataManager::excelPages, dialog, &DataBaseManagement::addTabHeaderCombox);
    connect(dialog, &DataBaseManagement::onTabHeaderComboxCurrentIndexChangedSignal, data, &DataManager::pagination);
    connect(dialog, &DataBaseManagement::onSymbolLineEdittextChangedSignal, data, &DataManager::setSpliter);
    connect(dialog, &DataBaseManagement::onSureToolBtnClickedSignal, data, &DataManager::insertPath);
    connect(dialog, &DataBaseManagement::onSearchFileClickedSignal, data, &DataManager::openFile);
    connect(dialog, &DataBaseManagement::onDelDataClickedSignal, data, &DataManager::deleteData);
    connect(data, &DataManager::readFailed, dialog, &DataBaseManagement::showReadFailure);
    connect(data, &DataManager::buttonAsh, this, &MainWidget::databaseButton);
}

void MainWidget::previousRecord()
{
    g_dataManager->previousRecord();
}

void MainWidget::nextRecord()
{
    g_dataManager->nextRecord();
}

void MainWidget::firstRecord()
{
    g_dataManager->firstRecord();
}

void MainWidget::lastRecord()
{
    g_dataManager->lastRecord();
}

void MainWidget::databaseUpdate()
{
    g_dataManager->refreshData();
}

void MainWidget::deleteRecord()
{
    g_dataManager->deleteData();
}

void MainWidget::databaseSlot()
{
    // The one dialog is shown again each time; show does not bring an already visible window
    // forward, hence raise and activateWindow.
    dataImportDialog->show();
    dataImportDialog->raise();
    dataImportDialog->activateWindow();
}
