#pragma once
// The program's two-part button: a main part (leftBtn) and an arrow part
// (rightBtn) with a thin separator between them. As a palette button it
// reports its ActionCode, and its arrow opens a drop-down of the command's
// variants. As the title bar's File button it carries every menu of the main
// window: the main part opens the File menu, the arrow part the extension
// menu with the other commands. Each entry carries its ActionCode as the int
// property named after its object name, and a chosen entry is reported by
// that code.

#include <QAction>
#include <QMultiHash>
#include <QWidget>

class QActionGroup;
class QFrame;
class QHBoxLayout;
class QMenu;
class QToolButton;
class QVBoxLayout;
class CCustomMenu;

class ListViewToolButton : public QWidget
{
    Q_OBJECT

public:
    // A palette button with its text and 35-pixel icon; its code and the
    // drop-down of its variants come from the code property the palette sets.
    ListViewToolButton(const QString &text, const QString &iconPath, QWidget *parent);
    // The title bar's File button; text is the main part's text.
    ListViewToolButton(const QString &text, QWidget *parent);
    ~ListViewToolButton() override;

    void setArrowVisible(bool visible);
    void setButtonColor(const QString &colour);
    // The palette look with black text when enabled, grey text when not.
    void setSideStyle(bool enabled);
    // The button's own code: the int property named after its object name.
    int code() const;
    // The palette drop-down of the button's command, built on first use;
    // null for a command without variants and for the File button.
    QMenu *dropDownMenu();
    QToolButton *leftButton() const;
    QToolButton *rightButton() const;

    // The entries stay owned by the caller; they replace the Recent Open entries.
    void setRecentFiles(const QList<QAction *> &entries);
    void setRecentMenuWidth(int width);

    // Enable or disable the entries that carry the command of the code; a
    // code no entry carries changes nothing.
    void setFileActionEnabled(int code, bool enabled);
    void setMenuActionEnabled(int code, bool enabled);
    // Whether the File menu's Save entry is enabled: the current document's
    // modified state.
    bool isSaveEnabled() const;

    QMenu *fileMenu() const;
    QMenu *extensionMenu() const;
    QMenu *recentMenu() const;

signals:
    // Sent when the mouse enters an enabled palette button, so the palette
    // can clear every other button's hover look first.
    void getMouseisLeaveSignal();
    void onTitleLeftTriggeredSignal(int code);
    void onTitleRightTriggeredSignal(int code);
    void onRecentOpenSignal(QAction *entry);
    void onLeftMenuTriggeredSignals(int code);
    void onLeftMenuRightTriggeredSignals(QAction *entry);

private slots:
    void fileMenuTriggered(QAction *entry);
    void fileExtensionMenuTriggered(QAction *entry);
    void leftBtnClicked();
    void rightBtnClicked();
    void toolLeftBtnClicked();
    void toolRightBtnClicked();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    struct Form {
        QHBoxLayout *horizontalLayout_2 = nullptr;
        QHBoxLayout *horizontalLayout = nullptr;
        QToolButton *leftBtn = nullptr;
        QWidget *widget = nullptr;
        QVBoxLayout *verticalLayout = nullptr;
        QFrame *line = nullptr;
        QToolButton *rightBtn = nullptr;
    };
    void setupForm();
    void buildFileMenu();
    void buildExtensionMenu();
    CCustomMenu *createMenu(const QString &title);
    void openMenu(QMenu *menu);

    Form *m_form = nullptr;
    bool m_palette = false;
    // Set when the arrow opened the drop-down; the next leave keeps the
    // pressed colour once and clears it.
    bool m_menuOpened = false;
    CCustomMenu *m_dropDown = nullptr;
    CCustomMenu *m_fileMenu = nullptr;
    CCustomMenu *m_extensionMenu = nullptr;
    CCustomMenu *m_recentMenu = nullptr;
    QActionGroup *m_recentGroup = nullptr;
    QAction *m_saveEntry = nullptr;
    // The entries (or sub-menu entries) each code switches.
    QMultiHash<int, QAction *> m_fileSwitches;
    QMultiHash<int, QAction *> m_menuSwitches;
    // Grouping has no command behind it, so its entry is never enabled.
    QAction *m_groupEntry = nullptr;
};
