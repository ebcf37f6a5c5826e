// The main window's option, About, feedback and version-update commands, and
// the update window it keeps hidden from the start.

#include "shell/mainwidget.h"

#include "document/iomanager.h"
#include "items/constants.h"
#include "shell/maintitlewidget.h"
#include "shell/messagewidget.h"
#include "web/aboutwidget.h"
#include "web/feedbackwidget.h"
#include "web/optionsdialog.h"
#include "web/updatewidget.h"

void MainWidget::createUpdateWindow()
{
    updateWindow = new updateWidget();
    connect(updateWindow, &updateWidget::programclose, this, &MainWidget::action_exit_triggered);
    connect(this, &MainWidget::checkupdate, updateWindow, &updateWidget::checkversion);
    connect(form->mainTitleWidget, &MainTitleWidget::windowClose, updateWindow, &updateWidget::closeprogram);
    // The answer has not come yet, so this finds nothing to compare.
    emit checkupdate();
}

void MainWidget::action_option_triggered()
{
    auto *dialog = new OptionsDialog(this);
    dialog->setLanguageIndex(g_language);
    connect(dialog, &OptionsDialog::onSaveBtnSignal, this, &MainWidget::optionDialogSaveSlot);
    dialog->exec();
}

void MainWidget::optionDialogSaveSlot(const QMap<QString, int> &settings)
{
    g_language = settings.value(QStringLiteral("language"), 0);
    IOManager::instance()->writeOptions();
    MessageWidget::instance()->showMessage(tr("Restart the software to take effect!"), 2);
}

void MainWidget::action_aboutLorvex_triggered()
{
    ABoutWidget about;
    about.exec();
}

void MainWidget::action_feedback_triggered()
{
    FeedBackWidget feedback;
    feedback.exec();
}

void MainWidget::action_versionUpdate_triggered()
{
    emit checkupdate();
}
