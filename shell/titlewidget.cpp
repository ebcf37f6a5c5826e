#include "shell/titlewidget.h"
#include "ui_titlewidget.h"

#include "shell/helper.h"
#include "shell/imagehelper.h"

#include <QMouseEvent>

namespace {
constexpr int kCloseButtonKind = 4;
}

TitleWidget::TitleWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::TitleWidget)
{
    ui->setupUi(this);
    Helper::instance()->setTitleGradientStyle(ui->titleBackgRoundColor, QStringLiteral("#49a3f7"),
                                              QStringLiteral("#4da5f7"), QStringLiteral("#185fa2"));
    ImageHelper::instance()->setTitleButtonStyle(ui->titleCloseBtn, kCloseButtonKind);
}

TitleWidget::~TitleWidget()
{
    delete ui;
}

void TitleWidget::setTitle(const QString &title)
{
    ui->titleName->setText(title);
}

QString TitleWidget::title() const
{
    return ui->titleName->text();
}

void TitleWidget::setMoveWidget(QWidget *window)
{
    m_moveWidget = window;
}

void TitleWidget::on_titleCloseBtn_clicked()
{
    emit onCloseBtnClickedSignal();
}

void TitleWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_dragOffset = event->pos();
    }
    QWidget::mousePressEvent(event);
}

void TitleWidget::mouseMoveEvent(QMouseEvent *event)
{
    // The offset is where the bar was grabbed, so the window's corner follows
    // the cursor at that distance.
    if (m_dragging && m_moveWidget)
        m_moveWidget->move(event->globalPos() - m_dragOffset);
    QWidget::mouseMoveEvent(event);
}

void TitleWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // The drag ends with its left button; otherwise a later drag with another
    // button would still move the window.
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}
