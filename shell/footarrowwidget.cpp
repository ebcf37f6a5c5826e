// The status bar's size grip.

#include "shell/footarrowwidget.h"

#include "items/constants.h"
#include "shell/imagehelper.h"
#include "shell/mainwidget.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace {
const int kGripCursor = 14;
}

FootArrowWidget::FootArrowWidget(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FootArrowWidget"));
    resize(26, 23);
    setWindowTitle(QStringLiteral("Form"));
    m_layout = new QVBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("verticalLayout"));
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_picture = new QWidget(this);
    m_picture->setObjectName(QStringLiteral("widget"));
    m_picture->setStyleSheet(QStringLiteral("border-image: url(:/pcicon/other/sign.png);"));
    m_layout->addWidget(m_picture);
}

// Looked up on every move instead of stored, so a grip built before g_mainWidget is set still ends
// up resizing the main window.
QWidget *FootArrowWidget::targetWindow() const
{
    if (g_mainWidget)
        return g_mainWidget;
    return window();
}

void FootArrowWidget::enterEvent(QEvent *event)
{
    setCursor(ImageHelper::instance()->cursor(kGripCursor));
    QWidget::enterEvent(event);
}

void FootArrowWidget::mousePressEvent(QMouseEvent *event)
{
    // A press of another button during a drag clears the flag and so ends the resizing.
    m_resizing = event->button() == Qt::LeftButton;
    if (m_resizing) {
        // Global positions are needed because the grip moves along with the window edge; local
        // ones would shift under the pointer.
        m_lastX = event->globalPos().x();
        m_lastY = event->globalPos().y();
    }
}

void FootArrowWidget::mouseMoveEvent(QMouseEvent *event)
{
    QWidget *target = targetWindow();
    if (m_resizing && target) {
        const QPoint now = event->globalPos();
        QRect rect = target->geometry();
        // Only the step since the last move is added: from 1000 to 1012 the right edge moves 12
        // pixels, and 1012 becomes the next reference.
        rect.setRight(rect.right() + now.x() - m_lastX);
        rect.setBottom(rect.bottom() + now.y() - m_lastY);
        setCursor(Qt::SizeFDiagCursor);
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect available = screen->availableGeometry();
            // One dimension too large is enough to replace the whole rectangle, position included:
            // 1925 by 700 on an area of 1920 by 1040 becomes the full area.
            if (rect.width() > available.width() || rect.height() > available.height())
                rect = available;
        }
        target->setGeometry(rect);
        m_lastX = now.x();
        m_lastY = now.y();
    }
    emit onWidgetRectChangedSignal();
}

void FootArrowWidget::mouseReleaseEvent(QMouseEvent *)
{
    m_resizing = false;
    setCursor(Qt::ArrowCursor);
}
