#pragma once
// The button that opens the rich-text editor dialog for a rich-text element.

#include "properties/valuestructs.h"

#include <QWidget>

class QPushButton;

class RichTextContent : public QWidget
{
    Q_OBJECT

public:
    explicit RichTextContent(const QString &title, QWidget *parent = nullptr);

signals:
    void valueChanged(const QVariant &value);

public slots:
    void setValue(const QVariant &value);

private slots:
    void valueChangedSlot();
    void richTextChangedSlot(const QString &html);

private:
    RichTextButtonStruct m_record;
    QPushButton *m_button = nullptr;
};
