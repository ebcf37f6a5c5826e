#include "shell/messagewidget.h"
#include "ui_messagewidget.h"

#include "items/constants.h"
#include "items/unitconversion.h"
#include "shell/mainwidget.h"
#include "shell/titlewidget.h"

#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QShortcut>

MessageWidget::MessageWidget(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::MessageWidget)
{
    ui->setupUi(this);
    m_designedSize = size();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    // Only the bordered background widget shows; the corners stay see-through.
    setAttribute(Qt::WA_TranslucentBackground);

    QFont textFont;
    textFont.setPixelSize(int(UnitConversion::ptToPx(9)));
    m_buttons[0] = ui->pushButton1;
    m_buttons[1] = ui->pushButton2;
    m_buttons[2] = ui->pushButton3;
    ui->label->setFont(textFont);
    for (QPushButton *button : m_buttons)
        button->setFont(textFont);

    m_titleWidget = new TitleWidget(this);
    m_titleWidget->setTitle(tr("Prompt"));
    ui->titleLayout->addWidget(m_titleWidget);
    m_titleWidget->setMoveWidget(this);
    connect(m_titleWidget, &TitleWidget::onCloseBtnClickedSignal, this, &MessageWidget::onCloseClicked);

    // The keys are enabled per call, only for the buttons that call shows, so
    // a key whose button is hidden does nothing.
    const Qt::Key keys[kButtonCount] = {Qt::Key_Y, Qt::Key_N, Qt::Key_C};
    for (int i = 0; i < kButtonCount; ++i) {
        m_shortcuts[i] = new QShortcut(QKeySequence(keys[i]), this, nullptr, nullptr, Qt::WindowShortcut);
        m_shortcuts[i]->setEnabled(false);
        connect(m_shortcuts[i], &QShortcut::activated, m_buttons[i], &QPushButton::click);
    }

    connect(ui->pushButton1, &QPushButton::clicked, this, &MessageWidget::pushButton1Slot);
    connect(ui->pushButton2, &QPushButton::clicked, this, &MessageWidget::pushButton2Slot);
    connect(ui->pushButton3, &QPushButton::clicked, this, &MessageWidget::pushButton3Slot);
}

MessageWidget::~MessageWidget()
{
    delete ui;
}

MessageWidget *MessageWidget::instance()
{
    // A QPointer, so that a box that went with its main window is made anew
    // instead of being returned dangling.
    static QPointer<MessageWidget> shared;
    if (!shared) {
        static QMutex mutex;
        QMutexLocker locker(&mutex);
        if (!shared)
            shared = new MessageWidget(g_mainWidget);
    }
    return shared;
}

int MessageWidget::showMessage(const QString &text, MessageType type)
{
    if (type < 0 || type > 8)
        type = 0;

    const QString titles[] = {tr("Warning"), tr("Error"), tr("Prompt")};
    setWindowTitle(titles[type % 3]);

    QStringList texts;
    switch (type / 3) {
    case 0:
        texts = QStringList{tr("Confirm(Y)")};
        break;
    case 1:
        texts = QStringList{tr("Confirm(Y)"), tr("Cancel(N)")};
        break;
    default:
        texts = QStringList{tr("Yes(Y)"), tr("No(N)"), tr("Cancel(C)")};
        break;
    }
    for (int i = 0; i < kButtonCount; ++i) {
        const bool used = i < texts.size();
        m_buttons[i]->setText(used ? texts.at(i) : QString());
        m_buttons[i]->setVisible(used);
        m_shortcuts[i]->setEnabled(used);
    }

    ui->label->setAlignment(Qt::AlignCenter);
    ui->label->setText(text);
    // The text is never wrapped: a long one widens the box, a short one after
    // it brings the box back to its designed size. The layout is brought up to
    // date first, or the previous text's minimum size would still hold.
    layout()->activate();
    resize(m_designedSize.expandedTo(minimumSizeHint()));
    return exec();
}

void MessageWidget::pushButton1Slot()
{
    done(1);
}

void MessageWidget::pushButton2Slot()
{
    done(2);
}

void MessageWidget::pushButton3Slot()
{
    done(3);
}

void MessageWidget::onCloseClicked()
{
    close();
}
