/*
 * Declares an editor that takes its value through setValue and hands it back through valueChanged,
 * both times as a RotateSliderStruct in a QVariant.
 */
#pragma once
// The rotation angle of the selected elements: a slider and a typed value.

#include "properties/valuestructs.h"

#include <QWidget>

class LXBaseLineEdit;
class QLabel;
class QRegExpValidator;
class QSlider;

class RotationSlider : public QWidget
{
    Q_OBJECT

public:
    explicit RotationSlider(QWidget *parent = nullptr);

signals:
    void valueChanged(const QVariant &value);

public slots:
    void setValue(const QVariant &value);

private slots:
    void valueChangedSlot(int angle);
    void textChangedSlot(const QString &text);

private:
    // The record last set, with the angle of the latest edit written into it.
    RotateSliderStruct m_record;
    QLabel *m_nameLabel = nullptr;
    QSlider *m_slider = nullptr;
    QLabel *m_valueLabel = nullptr;
    LXBaseLineEdit *m_lineEdit = nullptr;
    QRegExpValidator *m_validator = nullptr;
};
