#pragma once
// The header of one document tab: a state picture, the document name with
// " *" while the document is modified, and a close button. The tab bar shows
// it as its tab's right-side button.

#include <QString>
#include <QWidget>

class QLabel;
class QToolButton;

class TabButtonWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TabButtonWidget(QWidget *parent = nullptr);

    void setIndex(int index);
    int index() const { return m_index; }

    void setDocumentName(const QString &name);
    QString documentName() const { return m_name; }

    void setModified(bool modified);
    bool isModified() const { return m_modified; }

    // 0 and 1: a label of its own; 2: a label read without a name of its own.
    void setTabState(int state);

    QString displayedName() const;

signals:
    void closeBtnClickedSignal(int index);

protected:
    bool event(QEvent *event) override;

private slots:
    void closeBtnClicked();

private:
    void showName(const QString &text);

    QLabel *m_iconLabel = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_stratLabel = nullptr;
    QToolButton *m_closeBtn = nullptr;
    QString m_name;
    bool m_modified = false;
    int m_index = 0;
};
