#pragma once
// A row with a caption and a combo box: a fixed choice (line type, symbology,
// data source, ...) or, for the font size, free text under a validator.

#include "properties/valuestructs.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QRegExpValidator;

class LXComboBox : public QWidget
{
    Q_OBJECT

public:
    explicit LXComboBox(const QString &title, QWidget *parent = nullptr);

signals:
    void valueChanged(const QVariant &value);

public slots:
    void setValue(const QVariant &value);

private slots:
    void textChangedSlot(const QString &text);
    void valueChangedSlot(int index);

private:
    ComboBoxStruct m_record;
    QLabel *m_label = nullptr;
    QComboBox *m_comboBox = nullptr;
    QRegExpValidator *m_validator = nullptr;
    // What the user last chose or typed, so a value coming back from that
    // change does not rebuild the list under the user.
    int m_lastIndex = -1;
    QString m_lastText;
};
