/*
 * Lets the user pick one of nine points, drawn as circles in a three-by-three grid. RotationCenter
 * draws the grid, finds the clicked circle and emits its index. RotationCenterWidget adds a
 * caption and translates between that index and the record. Painting also stores the circles'
 * rectangles, which the next mouse press is tested against.
 */
#include "properties/editors/rotationcenterwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

RotationCenter::RotationCenter(QWidget *parent) : QWidget(parent)
{
    // A picked point is shown as the current one at once.
    connect(this, SIGNAL(valueChanged(int)), this, SLOT(setValue(int)));
}

void RotationCenter::setValue(int position)
{
    // A position outside 0 to 8 is ignored and the former one stays current.
    if (position >= 0 && position <= 8)
        m_position = position;
    update();
}

void RotationCenter::mousePressEvent(QMouseEvent *event)
{
    // A press outside the circles, or before the first paint has filled m_circles, keeps the
    // current point, which is still emitted. The test uses the square around a circle, so its
    // corners count as hits.
    int picked = m_position;
    for (int i = 0; i < m_circles.size(); ++i) {
        if (m_circles.at(i).contains(event->pos()))
            picked = i;
    }
    m_position = picked;
    emit valueChanged(m_position);
    update();
}

void RotationCenter::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_circles.clear();

    const int W = width();
    const int H = height();
    const int c = m_diameter;
    // Top-left corners of the circles' squares; the index in this table is the position number.
    // With W = 100, H = 80 and c = 20, the centre circle starts at (40, 30) and the right one at
    // (80, 30).
    const QPoint corners[9] = {
        {W / 2 - c / 2, H / 2 - c / 2}, // centre
        {W / 2 - c / 2, 0},             // top
        {W / 2 - c / 2, H - c},         // bottom
        {0, H / 2 - c / 2},             // left
        {W - c, H / 2 - c / 2},         // right
        {0, 0},                         // top-left
        {W - c, 0},                     // top-right
        {0, H - c},                     // bottom-left
        {W - c, H - c},                 // bottom-right
    };

    const QColor ring(QStringLiteral("#c9c9c9"));
    const QColor current(QStringLiteral("#7d7d7d"));
    painter.setPen(Qt::NoPen);
    auto drawCircle = [&](const QPoint &at, bool isCurrent) {
        const QRectF outer(at.x(), at.y(), c, c);
        painter.setBrush(isCurrent ? current : ring);
        painter.drawEllipse(outer);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRectF(at.x() + m_inset, at.y() + m_inset, c - 2 * m_inset, c - 2 * m_inset));
        if (isCurrent) {
            painter.setBrush(current);
            painter.drawEllipse(QRectF(at.x() + 5, at.y() + 5, c - 10, c - 10));
        }
    };
    for (const QPoint &at : corners) {
        drawCircle(at, false);
        // Appended in table order, so that the index found by mousePressEvent() is the position.
        m_circles.append(QRectF(at.x(), at.y(), c, c));
    }
    // Drawn over its plain circle, in the darker colour and with a dot in the middle.
    if (m_position >= 0 && m_position <= 8)
        drawCircle(corners[m_position], true);

    painter.setPen(QPen(ring, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    const int h = c / 2;
    // Eight lines join the outer circles edge to edge. With W = 100 and c = 20, this one runs from
    // x = 20 to x = 40, where the top circle begins.
    painter.drawLine(c, h, W / 2 - h, h);
    painter.drawLine(W / 2 + h, h, W - c, h);
    painter.drawLine(h, c, h, H / 2 - h);
    painter.drawLine(h, H / 2 + h, h, H - c);
    painter.drawLine(W - h, c, W - h, H / 2 - h);
    painter.drawLine(W - h, H / 2 + h, W - h, H - c);
    painter.drawLine(c, H - h, W / 2 - h, H - h);
    painter.drawLine(W / 2 + h, H - h, W - c, H - h);
}

RotationCenterWidget::RotationCenterWidget(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 0, 5, 0);
    auto *labelColumn = new QVBoxLayout;
    labelColumn->setContentsMargins(0, 3, 0, 0);
    m_label = new QLabel(this);
    labelColumn->addWidget(m_label);
    labelColumn->addStretch();
    m_center = new RotationCenter(this);
    layout->addLayout(labelColumn, 2);
    layout->addWidget(m_center, 8);
    setFixedSize(240, 130);
    connect(m_center, SIGNAL(valueChanged(int)), this, SLOT(valueChangedSlot(int)));
}

void RotationCenterWidget::setValue(const QVariant &value)
{
    m_record = value.value<RotateCenterStruct>();
    m_label->setText(m_record.name);
    // RotationCenter::setValue() emits nothing, so showing a record does not send it back.
    m_center->setValue(m_record.position);
}

void RotationCenterWidget::valueChangedSlot(int position)
{
    m_record.position = position;
    emit valueChanged(QVariant::fromValue(m_record));
}
