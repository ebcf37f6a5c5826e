#pragma once
// The main window's title bar: the File button with every menu of the
// program at the left, the title with the version in the middle and the
// window buttons at the right. Dragging the bar moves the window and a
// double click maximises or restores it. The bar relays the menu commands to
// the main window as ActionCodes and hands the enable switches and the
// recent-file list on to the File button.

#include <QAction>
#include <QList>
#include <QWidget>

class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QToolButton;
class ListViewToolButton;
class MainWidget;

class MainTitleWidget : public QWidget
{
    Q_OBJECT

public:
    struct Form {
        QHBoxLayout *horizontalLayout_2 = nullptr;
        QWidget *titleWidget = nullptr;
        QHBoxLayout *horizontalLayout_3 = nullptr;
        QHBoxLayout *toolBtnLayOut = nullptr;
        QLabel *titleLabel = nullptr;
        QHBoxLayout *horizontalLayout = nullptr;
        QToolButton *titleQuestionBtn = nullptr;
        QToolButton *titleMinBtn = nullptr;
        QToolButton *titleMaxBtn = nullptr;
        QToolButton *titleCloseBtn = nullptr;
    };

    // The parent is the main window, which the bar moves, maximises and closes.
    explicit MainTitleWidget(QWidget *parent = nullptr);
    ~MainTitleWidget() override;

    void setTitleVersion(const QString &version);
    // The entries stay the main window's; their data is the file path.
    void setRecentFiles(const QList<QAction *> &entries);
    void setFileActionEnabled(int code, bool enabled);
    void setMenuActionEnabled(int code, bool enabled);
    // The File menu's Save entry is enabled exactly while the current
    // document has unsaved changes.
    bool isSaveEnabled() const;

    const Form *form() const { return m_form; }
    ListViewToolButton *fileButton() const { return m_fileButton; }

signals:
    void onFileMenuActionSignals(int code);
    void recentOpenSignal(QAction *entry);
    void onFileExtensionMenuSignals(int code);
    // Declared for the update window; the bar itself closes the main window
    // directly.
    void windowClose();

public slots:
    void setWindowMax();

private slots:
    void setWindowClose();
    void setWindowMin();
    void onRecentOpentSlots(QAction *entry);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void setupForm();

    Form *m_form = nullptr;
    QWidget *m_mainWindow = nullptr;
    ListViewToolButton *m_fileButton = nullptr;
    QButtonGroup *m_windowButtons = nullptr;

    bool m_dragging = false;
    int m_pressX = 0;
    int m_pressY = 0;
    int m_windowX = 0;
    int m_windowY = 0;
    int m_pressOffset = 0;
};
