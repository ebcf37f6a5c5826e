/*
 * Declares a captioned pair of radio buttons that edits one record: setValue() shows it, and a
 * click sends it back through valueChanged().
 */
#pragma once
// Whether a serial number counts up ("Incremental") or down ("Reduction").

#include "properties/valuestructs.h"

#include <QWidget>

class QButtonGroup;
class QLabel;
class QRadioButton;

class LXTypeButton : public QWidget
{
    Q_OBJECT

public:
    explicit LXTypeButton(const QString &title, QWidget *parent = nullptr);

signals:
    void valueChanged(const QVariant &value);

public slots:
    void setValue(const QVariant &value);

private slots:
    void valueChangedSlot(int id);

private:
    // The last record received; a click replaces its value and leaves the rest.
    TypeButtonStruct m_record;
    QLabel *m_label = nullptr;
    QRadioButton *m_up = nullptr;
    QRadioButton *m_down = nullptr;
    QButtonGroup *m_group = nullptr;
};
