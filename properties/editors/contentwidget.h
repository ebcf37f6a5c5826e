#pragma once
// The content editor of text, barcode and 2-D code elements: the text as a
// list of segments (add, delete, reorder, edit the current one), or, for a
// data-bound element, the column it shows.

#include "properties/valuestructs.h"

#include <QStringList>
#include <QWidget>

class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTextEdit;

class ContentWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ContentWidget(const QString &title, QWidget *parent = nullptr);

signals:
    void valueChanged(const QVariant &value);

public slots:
    void setValue(const QVariant &value);

private slots:
    void textChangedSlot();
    void valueChangedSlot(QListWidgetItem *current, QListWidgetItem *previous);
    void addBtnSlot();
    void onBtnClickedSlot(int id);

private:
    void delItem();
    void moveUpItem();
    void moveDownItem();
    void appendRow(const QString &text, bool segment);
    void rebuildSegments(int currentRow);
    void sendShown();
    void connectList(bool on);

    ContentStruct m_record;
    TextDataStruct m_data;
    QStringList m_shown; // the segment texts the rows show now
    bool m_firstValue = true;
    QTextEdit *m_textEdit = nullptr;
    QListWidget *m_list = nullptr;
    QPushButton *m_addButton = nullptr;
};
