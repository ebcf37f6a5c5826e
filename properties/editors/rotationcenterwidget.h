#pragma once
// The rotation origin of the selected elements, picked among nine points
// (centre, edge middles, corners) drawn by RotationCenter.

#include "properties/valuestructs.h"

#include <QList>
#include <QRectF>
#include <QWidget>

class QLabel;

class RotationCenter : public QWidget
{
    Q_OBJECT

public:
    explicit RotationCenter(QWidget *parent = nullptr);

    int position() const { return m_position; }

signals:
    void valueChanged(int position);

public slots:
    void setValue(int position);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_position = 0; // BaseItem::RotatePosition
    int m_diameter = 20;
    int m_inset = 3;
    QList<QRectF> m_circles; // of the last paint, in position order
};

class RotationCenterWidget : public QWidget
{
    Q_OBJECT

public:
    explicit RotationCenterWidget(QWidget *parent = nullptr);

signals:
    void valueChanged(const QVariant &value);

public slots:
    void setValue(const QVariant &value);

private slots:
    void valueChangedSlot(int position);

private:
    RotateCenterStruct m_record;
    QLabel *m_label = nullptr;
    RotationCenter *m_center = nullptr;
};
