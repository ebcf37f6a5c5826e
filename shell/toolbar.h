#pragma once
// The strip of command buttons under the main window's title bar. It does not
// know the commands: a click reports the button's object name, and the main
// window dispatches by that name. The enable states switch its buttons by
// ActionCode.

#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QScrollArea;
class QToolButton;

class ToolBar : public QWidget
{
    Q_OBJECT

public:
    // The widget tree of the bar, outside in.
    struct Form {
        QHBoxLayout *horizontalLayout_2 = nullptr;
        QScrollArea *toolBarScrollArea = nullptr;
        QWidget *scrollAreaWidgetContents = nullptr;
        QGridLayout *gridLayout_3 = nullptr;
        QGroupBox *backGroupBox = nullptr;
        QHBoxLayout *horizontalLayout_4 = nullptr;
        QWidget *toolbarWidget = nullptr;
        QGridLayout *gridLayout_2 = nullptr;
        QFrame *line_2 = nullptr;
        QFrame *line = nullptr;
        QFrame *line_3 = nullptr;
    };

    explicit ToolBar(QWidget *parent = nullptr);
    ~ToolBar() override;

    // Enables or disables the buttons that carry the command of the code;
    // a code that no button carries changes nothing.
    void setActionEnabled(int code, bool enabled);

    QButtonGroup *buttonGroup() const { return m_group; }

signals:
    void onToolButtonTriggeredSignal(const QString &objectName);

private slots:
    void onToolbarClicked(QAbstractButton *button);

private:
    void setupForm();

    Form *m_form = nullptr;
    QButtonGroup *m_group = nullptr;
};
