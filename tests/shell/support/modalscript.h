#pragma once
// Answers the modal boxes and file dialogs a command opens, in order, so the
// shell tests drive real message boxes and file dialogs instead of skipping them.

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

class QWidget;

// Each step waits until a modal widget is on screen and then answers it; a
// modal widget that no step expects is recorded and dismissed, so a test
// fails instead of hanging.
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
