/*
 * Brings up a real main window in a temporary program folder and answers the modal dialogs that
 * its commands open. start() sets the folder and the globals up around the window, and finish()
 * takes them down again. A ModalScript queues its answers as steps, and a timer offers the active
 * modal widget to the first of them. Steps must be queued before the command is triggered, because
 * a modal dialog blocks the caller until it is closed.
 */
#include "mainwindowfixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "items/actioncodes.h"
#include "items/constants.h"
#include "shell/centertabwidget.h"
#include "shell/centerwidget.h"
#include "shell/mainwidget.h"
#include "shell/messagewidget.h"

MainWindowFixture::~MainWindowFixture()
{
    finish();
}

bool MainWindowFixture::start(const QSize &size, const QByteArray &config)
{
    if (!m_programDir.isValid())
        return false;
    // Set before the window is built, so that its constructor already runs with the test's folder.
    setProgramDirectory(m_programDir.path());
    if (!config.isEmpty()) {
        QFile file(QDir(m_programDir.path()).filePath(QStringLiteral("config.ini")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(config) != config.size())
            return false;
    }
    // The list is global and would otherwise carry entries over from an earlier window in the same
    // process.
    g_recentFiles.clear();
    m_window = new MainWidget;
    g_mainWidget = m_window;
    m_window->resize(size);
    m_window->show();
    return QTest::qWaitForWindowExposed(m_window);
}

void MainWindowFixture::finish()
{
    // Makes a second call harmless, as when a test calls finish() and the destructor follows.
    if (!m_window)
        return;
    // Cleared first, so that code running during the deletion does not reach a half-destroyed
    // window through the global.
    g_mainWidget = nullptr;
    delete m_window;
    m_window = nullptr;
    setProgramDirectory(QString());
}

CenterTabWidget *MainWindowFixture::tabs() const
{
    return m_window ? m_window->centerWidget()->tabWidget() : nullptr;
}

void MainWindowFixture::closeDocuments()
{
    CenterTabWidget *documents = tabs();
    // Stops at one remaining tab, which is not a document to close.
    while (documents && documents->count() > 1) {
        documents->setCurrentIndex(documents->count() - 1);
        m_window->setActionStates({{ActionCode::Save, false}});
        m_window->action_close_triggered();
    }
    // Deferred deletions normally wait for the event loop, so they are delivered here by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

ModalScript::ModalScript()
{
    connect(&m_timer, &QTimer::timeout, this, &ModalScript::poll);
    m_timer.start(5);
}

void ModalScript::answerMessage(int button)
{
    m_steps.append([this, button](QWidget *modal) {
        auto *box = qobject_cast<MessageWidget *>(modal);
        if (!box)
            return false;
        // Recorded before the click, since answering may close the box.
        messages << box->findChild<QLabel *>(QStringLiteral("label"))->text();
        if (button == 0)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->findChild<QPushButton *>(QStringLiteral("pushButton%1").arg(button))->click();
        return true;
    });
}

void ModalScript::answerFileDialog(const QString &path)
{
    m_steps.append([this, path](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog)
            return false;
        dialogTitles << dialog->windowTitle();
        dialogFilters << dialog->nameFilters().join(QStringLiteral(";;"));
        dialogSuffixes << dialog->defaultSuffix();
        if (path.isEmpty()) {
            dialog->reject();
        } else {
            dialog->selectFile(path);
            // The dialog's own accept, which takes the typed name.
            static_cast<QDialog *>(dialog)->accept();
        }
        return true;
    });
}

void ModalScript::allowOverwrite()
{
    connect(&m_questionTimer, &QTimer::timeout, this, [] {
        auto *question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (question && question->isVisible() && question->button(QMessageBox::Yes))
            question->button(QMessageBox::Yes)->click();
    });
    m_questionTimer.start(5);
}

void ModalScript::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    if (!m_steps.isEmpty() && m_steps.constFirst()(modal)) {
        m_steps.removeFirst();
        return;
    }
    // The refused step stays queued, so finished() is false both for the leftover step and for
    // this entry.
    unexpected << QString::fromLatin1(modal->metaObject()->className());
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->reject();
}
