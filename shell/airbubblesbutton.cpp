#include "shell/airbubblesbutton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

namespace {
const QColor kBubbleColor(0x3f, 0x95, 0xe5);
// The bubble keeps its size whatever the text: longer texts are cut at its edges.
const QRect kBubbleRect(0, 0, 100, 29);
}

AirBubblesButton::AirBubblesButton(QWidget *parent)
    : QToolButton(parent)
{
    setCheckable(true);
}

void AirBubblesButton::setBubbleText(const QString &text)
{
    m_bubbleText = text;
}

void AirBubblesButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // A checked choice is already the current one: pressing it again must
        // neither uncheck it nor emit another click.
        if (isChecked())
            return;
        // Checking on the press gives immediate feedback before the release.
        setChecked(true);
        m_checkedOnPress = true;
    }
    QToolButton::mousePressEvent(event);
}

void AirBubblesButton::mouseReleaseEvent(QMouseEvent *event)
{
    QToolButton::mouseReleaseEvent(event);
    m_checkedOnPress = false;
}

void AirBubblesButton::nextCheckState()
{
    // The click whose press already checked the button must not toggle it
    // straight back on its release when the button is not in an exclusive
    // group. Any other change of state (an exclusive group unchecking this
    // button for another one) goes on as usual.
    if (m_checkedOnPress)
        return;
    QToolButton::nextCheckState();
}

void AirBubblesButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (isChecked()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::transparent));
        painter.setBrush(kBubbleColor);
        painter.drawRoundedRect(kBubbleRect, 10, 10);

        const QPolygon pointer({QPoint(45, 29), QPoint(55, 29), QPoint(50, 35)});
        painter.setPen(kBubbleColor);
        painter.drawPolygon(pointer);

        painter.setPen(Qt::white);
    } else {
        painter.setPen(kBubbleColor);
    }
    painter.drawText(kBubbleRect, Qt::AlignCenter, m_bubbleText);
}
