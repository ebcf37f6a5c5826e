#pragma once
// One row of a text element's segment list: the segment's text with delete,
// move-up and move-down buttons that show on the current row only.

#include <QWidget>

class QButtonGroup;
class QLabel;
class QToolButton;

class LXItemWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LXItemWidget(const QString &text, QWidget *parent = nullptr);

    QString getText() const;

signals:
    void onBtnClickedSignal(int id); // 0 delete, 1 move up, 2 move down

public slots:
    void setText(const QString &text);
    void onBtnGroupSlot(int id);
    void setBtnVisible(bool visible);

private:
    QLabel *m_label = nullptr;
    QButtonGroup *m_group = nullptr;
    QToolButton *m_buttons[3] = {};
};
