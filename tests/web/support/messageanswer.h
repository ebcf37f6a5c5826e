#pragma once
// Answers the program's message boxes while a test step runs: every box that
// comes up is read and closed with the chosen button.

#include "shell/messagewidget.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <functional>

// Runs the step; each MessageWidget it opens is answered with button (1 to 3)
// and its text collected, in order.
inline QStringList answerMessages(const std::function<void()> &step, int button = 1)
{
    QStringList texts;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<MessageWidget *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        texts << box->findChild<QLabel *>(QStringLiteral("label"))->text();
        box->findChild<QPushButton *>(QStringLiteral("pushButton%1").arg(button))->click();
    });
    timer.start();
    step();
    return texts;
}
