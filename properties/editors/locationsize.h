#pragma once
// Position and size of the selected elements in millimetres: X, Y, width and
// height, each sent as the user types it.

#include "properties/valuestructs.h"

#include <QWidget>

class LXBaseLineEdit;
class QRegExpValidator;

class LocationSize : public QWidget
{
    Q_OBJECT

public:
    explicit LocationSize(QWidget *parent = nullptr);

signals:
    void valueChanged(const QVariant &value);

public slots:
    void setValue(const QVariant &value);

private slots:
    void valueChangedSlotX(const QString &text);
    void valueChangedSlotY(const QString &text);
    void valueChangedSlotW(const QString &text);
    void valueChangedSlotH(const QString &text);

private:
    void send(double LocationSizeStruct::*field, int changed, const QString &text);

    LocationSizeStruct m_record;
    LXBaseLineEdit *m_x = nullptr;
    LXBaseLineEdit *m_y = nullptr;
    LXBaseLineEdit *m_w = nullptr;
    LXBaseLineEdit *m_h = nullptr;
    QRegExpValidator *m_positionValidator = nullptr;
    QRegExpValidator *m_sizeValidator = nullptr;
};
