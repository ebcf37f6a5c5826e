/*
 * Answers modal widgets from a queue of steps, each a function that returns true once it has dealt
 * with the widget it was given. poll() runs every 5 ms from a timer, which keeps firing inside the
 * event loop of an open dialog. Texts, titles and filters are collected on the way for the test to
 * compare.
 */
#include "modalscript.h"

#include "shell/messagewidget.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

ModalScript::ModalScript()
{
    connect(&m_timer, &QTimer::timeout, this, &ModalScript::poll);
    m_timer.start(5);
}

void ModalScript::answerMessage(int button)
{
    m_steps.append([this, button](QWidget *modal) {
        auto *box = qobject_cast<MessageWidget *>(modal);
        // False means the widget is of another kind; poll() then treats it as unexpected.
        if (!box)
            return false;
        messages << box->findChild<QLabel *>(QStringLiteral("label"))->text();
        if (button == 0)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->findChild<QPushButton *>(QStringLiteral("pushButton%1").arg(button))->click();
        return true;
    });
}

void ModalScript::allowOverwrite()
{
    // Looks up the active modal widget itself, because this question opens on top of a file dialog
    // whose step has not returned yet.
    connect(&m_questionTimer, &QTimer::timeout, this, [] {
        auto *question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (question && question->isVisible() && question->button(QMessageBox::Yes))
            question->button(QMessageBox::Yes)->click();
    });
    m_questionTimer.start(5);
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

void ModalScript::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    // Nothing to answer yet; the step stays queued for a later tick.
    if (!modal || !modal->isVisible())
        return;
    // The step is removed only after it has accepted the widget, so the answers keep their order.
    if (!m_steps.isEmpty() && m_steps.constFirst()(modal)) {
        m_steps.removeFirst();
        return;
    }
    unexpected << QString::fromLatin1(modal->metaObject()->className());
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->reject();
}
