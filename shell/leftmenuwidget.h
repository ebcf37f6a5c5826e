#pragma once
// The element palette at the left of the main window: one big button per
// element type and per selection command, six of them with a drop-down of
// variants. Every command leaves the palette as its ActionCode.

#include <QList>
#include <QWidget>

class QAction;
class QFrame;
class QSpacerItem;
class QVBoxLayout;
class ListViewToolButton;

class LeftMenuWidget : public QWidget
{
    Q_OBJECT

public:
    struct Form {
        QVBoxLayout *verticalLayout_2 = nullptr;
        QWidget *leftWidget = nullptr;
        QVBoxLayout *verticalLayout = nullptr;
        QVBoxLayout *itemLayout = nullptr;
        QSpacerItem *verticalSpacer = nullptr;
    };

    explicit LeftMenuWidget(QWidget *parent = nullptr);
    ~LeftMenuWidget() override;

    // Enables or disables the palette buttons of the code and gives them the
    // matching text colour; a code that no button carries changes nothing.
    void setActionEnabled(int code, bool enabled);

    // The palette buttons, top to bottom.
    QList<ListViewToolButton *> buttons() const { return m_buttons; }
    ListViewToolButton *button(const QString &objectName) const;

signals:
    void onLeftMenuTriggeredsSignals(int code);

public slots:
    // Gives every button the palette background, clearing any hover look.
    void setListViewToolBtn();

private slots:
    void onLeftMenuRightTriggeredSlots(QAction *entry);

private:
    void setupForm();
    void createButtons();

    Form *m_form = nullptr;
    QFrame *m_divider = nullptr;
    QList<ListViewToolButton *> m_buttons;
};
