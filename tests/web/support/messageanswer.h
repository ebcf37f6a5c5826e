#pragma once
// Answers the program's message boxes while a test step runs: every box that
// comes up is read and closed with the chosen button.

#include "shell/messagewidget.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <functional>

// Runs the step; each MessageWidget it opens is answered with button (1 to 3)
// and its text collected, in order. With expected, waits after the step until
// that many boxes came (replies open theirs later), for at most 10 s.
inline QStringList answerMessages(const std::function<void()> &step, int button = 1, int expected = 0)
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
    QDeadlineTimer deadline(10000);
    while (texts.size() < expected && !deadline.hasExpired())
        QTest::qWait(10);
    return texts;
}
