#pragma once
// A row with a caption and a line edit under a validator (date and time
// offsets, serial repeat and interval, the read-only serial preview); every
// edit by the user is sent, text set by the program is not.

#include "properties/valuestructs.h"

#include <QWidget>

class LXBaseLineEdit;
class QLabel;
class QRegExpValidator;

class LXLineEdit : public QWidget
{
    Q_OBJECT

public:
    explicit LXLineEdit(const QString &title, QWidget *parent = nullptr);

signals:
    void valueChanged(const QVariant &value);

public slots:
    void setValue(const QVariant &value);

private slots:
    void valueChangedSlot(const QString &text);

private:
    LineEditStruct m_record;
    QLabel *m_label = nullptr;
    LXBaseLineEdit *m_lineEdit = nullptr;
    QRegExpValidator *m_validator = nullptr;
};
