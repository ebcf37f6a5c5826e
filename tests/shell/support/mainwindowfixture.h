#pragma once
// The main window the shell tests work on, and the script that answers the
// modal boxes and dialogs a command opens.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

class CenterTabWidget;
class MainWidget;
class QWidget;

// One main window for a test case: its settings files live in a folder of
// the test's own, it is g_mainWidget while it exists, and it is shown.
class MainWindowFixture
{
public:
    MainWindowFixture() = default;
    ~MainWindowFixture();
    MainWindowFixture(const MainWindowFixture &) = delete;
    MainWindowFixture &operator=(const MainWindowFixture &) = delete;

    // Builds, shows and exposes the window; config, when given, is written
    // as its "config.ini" first. False when the window did not come up.
    bool start(const QSize &size = QSize(1200, 800), const QByteArray &config = QByteArray());
    // Frees the window and gives the program's folder back.
    void finish();

    MainWidget *window() const { return m_window; }
    CenterTabWidget *tabs() const;
    QString programDirectory() const { return m_programDir.path(); }
    // Closes every document tab, each marked unmodified first so that no
    // question comes up, and frees what the tabs left for deferred deletion.
    void closeDocuments();

private:
    QTemporaryDir m_programDir;
    MainWidget *m_window = nullptr;
};

// Answers the modal boxes and file dialogs a command opens, in order. Each
// step waits until a modal widget is on screen and then answers it; a modal
// widget that no step expects is recorded and dismissed, so a test fails
// instead of hanging.
class ModalScript : public QObject
{
public:
    ModalScript();

    // 1 to 3 press that button of the message box; 0 closes it with Escape.
    void answerMessage(int button);
    // Chooses the path in the file dialog; an empty path cancels it.
    void answerFileDialog(const QString &path);
    // Lets the file dialog's own "replace it?" question be answered Yes.
    void allowOverwrite();

    bool finished() const { return m_steps.isEmpty() && unexpected.isEmpty(); }

    QStringList messages;
    QStringList dialogTitles;
    QStringList dialogFilters;
    QStringList dialogSuffixes;
    QStringList unexpected;

private:
    void poll();

    QTimer m_timer;
    // The question comes while poll() is running, when m_timer cannot fire.
    QTimer m_questionTimer;
    QList<std::function<bool(QWidget *)>> m_steps;
};
