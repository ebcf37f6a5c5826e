// Who owns the program's one data manager: the main window that made it, and
// after that window another one still open, so the table is freed with the
// last window and never replaced behind the back of the elements using it.

#include "shell/mainwidget.h"

#include "items/constants.h"
#include "printing/datamanager.h"

#include <QList>

namespace {
QList<MainWidget *> &liveWindows()
{
    static QList<MainWidget *> windows;
    return windows;
}
}

void MainWidget::adoptDataManager()
{
    liveWindows().append(this);
    // A second window shares the table: there is one for the whole program.
    if (!g_dataManager)
        g_dataManager = new DataManager(this);
}

void MainWidget::releaseDataManager()
{
    liveWindows().removeAll(this);
    if (!g_dataManager || g_dataManager->parent() != this)
        return;
    if (!liveWindows().isEmpty()) {
        g_dataManager->setParent(liveWindows().constLast());
        return;
    }
    delete g_dataManager;
    g_dataManager = nullptr;
}
