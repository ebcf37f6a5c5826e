#pragma once
// The one main window of the program: a frameless window holding the title
// bar, the tool bar, the element palette, the centre area with the document
// tabs and the status bar. It creates the long-lived objects of the shell and
// turns commands into work for the current document.

#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

class QAction;
class QGraphicsItem;
class QGraphicsView;
class QHBoxLayout;
class QVBoxLayout;
class CenterWidget;
class FootWidget;
class GraphicsScene;
class LeftMenuWidget;
class LoginWidget;
class MainTitleWidget;
class ToolBar;
class NewFileBuild;
class LabelSizeSet;
class DataBaseManagement;
class updateWidget;
struct PaperParams;

// Reads the file whole as UTF-8 and makes it the application style sheet; a
// file that cannot be opened leaves the application without one.
void loadStyleSheet(const QString &path);

class MainWidget : public QWidget
{
    Q_OBJECT

public:
    // The child widgets built by setupUi; owned by the window.
    struct Form {
        QVBoxLayout *verticalLayout_2 = nullptr;
        MainTitleWidget *mainTitleWidget = nullptr;
        QHBoxLayout *horizontalLayout = nullptr;
        LoginWidget *widget = nullptr;
        ToolBar *mainToolWidget = nullptr;
        QHBoxLayout *horizontalLayout_2 = nullptr;
        LeftMenuWidget *mainLeftMenuWidget = nullptr;
        CenterWidget *mainCenterWidget = nullptr;
        FootWidget *mainFootWidget = nullptr;
    };

    explicit MainWidget(QWidget *parent = nullptr);
    ~MainWidget() override;

    Form *form = nullptr;
    // True while the window is maximised; the title bar reads it to choose
    // between maximise and restore.
    bool windowMaximized = true;
    // True only while a scroll-range change re-centres the view; elements move
    // nothing meanwhile, so the re-centring cannot drag them.
    bool centering = false;
    // Tab name for the next document read from a file when the reader passes none.
    QString currentDocumentName;
    // One name per tab, index equal to the tab index; entry 0 is the start page.
    QStringList tabNames;
    // Tab index to the file of that document ("" while it was never saved).
    QMap<int, QString> openDocuments;
    NewFileBuild *newLabelDialog = nullptr;
    LabelSizeSet *labelSetupDialog = nullptr;
    DataBaseManagement *dataImportDialog = nullptr;
    updateWidget *updateWindow = nullptr;
    bool printing = false;

    CenterWidget *centerWidget() const;

    void setWindowMaxState(bool maximized);
    // Shows the panel of the selected elements, or the empty-selection panel for null.
    void setPropertyWidget(QWidget *widget);

    // Makes a document tab with its view, scene and paper; the new tab is
    // current and g_currentScene is its scene on return. fromFile is 0 for a
    // new label and 1 for a label read from a document; the view of a label
    // read from a document keeps the stored zoom until the reader calls
    // GraphicsView::resumeFitting once the elements exist.
    void createLabelTab(int fromFile, const PaperParams &params, const QString &name);
    // The zoom at which a label of w x h millimetres fits the tab area.
    double calcFitZoom(double w, double h, int rotate);
    void removeDocumentTab(int index);
    // Makes the print scene g_printScene with its view and paper; once per print job.
    void createPrintScene(const PaperParams &params);
    // Opens a label file in a new tab; a file already open, missing or not
    // readable as a label is reported and opens nothing.
    void openDocument(const QString &path);
    // Puts a path at the front of the recent-file list, or removes it.
    void updateRecentFiles(const QString &path, bool remove);
    // The Recent Open entries in list order, text and data the path.
    QList<QAction *> recentFileActions() const { return m_recentFileActions; }

    void updateSelectionActions(const QList<QGraphicsItem *> &items);
    void setActionStates(const QMap<int, QVariant> &states);
    void initActionStates();
    void applyDocumentActionStates(bool modified);
    void setDatabaseActions(bool on);

    // The serial text at a position (from 1) of a run of count labels that
    // starts at the digits start.
    static QString serialValueAt(int addorsub, int interval, int repeat, int count, const QString &start,
                                 int position);

    void applyPaperProperties(const PaperParams &params);
    void setPaperRotation(QObject *paper, int rotate);

    // ---- command dispatch (shell/mainwidgetdispatch.cpp) ----
    // What a command code or tool-bar button runs: a command slot of the
    // window, one that reports success (Save), or an insert slot with the
    // symbology it starts.
    struct Command {
        void (MainWidget::*slot)() = nullptr;
        bool (MainWidget::*reportingSlot)() = nullptr;
        void (MainWidget::*insertSlot)(int) = nullptr;
        int symbology = 0;
        bool isValid() const { return slot || reportingSlot || insertSlot; }
    };
    // The dispatch tables; an invalid command for a code or name they do not list.
    static Command fileMenuCommand(int code);
    static Command extensionMenuCommand(int code);
    static Command paletteCommand(int code);
    static Command toolButtonCommand(const QString &objectName);

signals:
    void cancelItemSelected();
    void checkupdate();
    void windowMaxChangedSignal(bool maximized);
    // The status bar's label text and mouse location text.
    void paperTextChanged(const QString &text);
    void locationTextChanged(const QString &text);

public slots:
    void action_new_triggered();
    void action_papersettings_triggered();
    void newLabelToolButtonClickedSlot();
    void modifyLabelToolButtonClickedSlot();
    // The new-label dialog's values become the paper defaults, also in "config.ini".
    void storeNewLabelDefaults();
    void action_paperrotate_triggered();
    void action_zoomin_triggered();
    void action_zoomout_triggered();
    void printProperty(WId owner);
    void setPrinterDefalt(const QString &name);

    void textAction_triggered();
    void imageAction_triggered();
    void lineAction_triggered();
    void rectAction_triggered();
    void ellipseAction_triggered();
    void triangleAction_triggered();
    void richTextAction_triggered();
    void fontIconAction_triggered();
    void barCodeAction_triggered(int symbology);
    void QRCodeAction_triggered(int symbology);

    void action_alitop_triggered();
    void action_alibottom_triggered();
    void action_alileft_triggered();
    void action_aliright_triggered();
    void action_horcenter_triggered();
    void action_vercenter_triggered();
    void action_horsame_triggered();
    void action_versame_triggered();
    void action_movetop_triggered();
    void action_movelast_triggered();
    void action_movenext_triggered();
    void action_movebottom_triggered();
    void action_rotation90_triggered();
    void action_bold_triggered();
    void action_italic_triggered();
    void action_underline_triggered();
    void action_lock_triggered();
    void action_copy_triggered();
    void action_cut_triggered();
    void action_paste_triggered();
    void action_del_triggered();
    void action_allselect_triggered();
    void action_undo_triggered();
    void action_redo_triggered();
    void action_zoomfit_triggered();
    void action_help_triggered();

    // The four ways a command arrives: File-menu and extension-menu codes of
    // the title bar, palette codes and tool-bar button names.
    void onFileMenuActionTriggereds(int code);
    void onFileExtensionMenuActionTriggereds(int code);
    void onLeftMenuTriggered(int code);
    void onToolButttonTriggered(const QString &objectName);
    void action_rotation180_triggered();
    void action_rotation270_triggered();
    void action_strickout_triggered();
    void action_blackground_triggered();
    void action_group_triggered();

    // The print job, which the dispatch already reaches.
    void multiPrint();

    void action_open_triggered();
    void openRecentFileSlot(QAction *action);
    // True when the document was written.
    bool action_save_triggered();
    void action_saveas_triggered();
    void action_saveasjpg_triggered();
    void action_saveaspng_triggered();
    void action_saveaspdf_triggered();
    void action_exit_triggered();
    void mouseMovePosSlot(QPointF pos);

    // The option, About, feedback and version-update commands (shell/mainwidgetonline.cpp).
    void action_option_triggered();
    void optionDialogSaveSlot(const QMap<QString, int> &settings);
    void action_aboutLorvex_triggered();
    void action_feedback_triggered();
    void action_versionUpdate_triggered();

    void action_close_triggered();
    void tabWidget_currentChanged(int index);
    void horizontalScrollBarValueChangedSlot(int value);
    void verticalScrollBarValueChangedSlot(int value);
    void horizontalScrollBarRangeChangedSlot(int min, int max);
    void verticalScrollBarRangeChangedSlot(int min, int max);

    void canUndoSlot(bool on);
    void canRedoSlot(bool on);
    void clipboardDataChangedSlot();
    void databaseButton(int n);

    // Record navigation and the data commands (shell/mainwidgetdata.cpp).
    void previousRecord();
    void nextRecord();
    void firstRecord();
    void lastRecord();
    void databaseUpdate();
    void deleteRecord();
    void databaseSlot();

    // The print job and the remembered serial numbers (shell/mainwidgetprint.cpp).
    void printRecord(int printed);
    // A print job that could not start or stopped half way.
    void printFailedSlot(const QString &message);

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void setupUi();
    void createShortcuts();
    // Makes the data import dialog and wires it to the data manager.
    void createDataImportDialog();
    // Makes the hidden update window, which asks for the newest version at once.
    void createUpdateWindow();
    // Inserts elements of the given type with the next press on the canvas.
    void startInsertMode(int itemType, int cursorIndex);
    // Runs a command of a dispatch table.
    void runCommand(const Command &command);
    // The symbology chooser of the palette's barcode menu; the choice starts
    // barcode insertion.
    void chooseBarcodeSymbology();
    // The first view of the current scene, or null.
    QGraphicsView *currentView() const;
    // Closes the document tabs from the last one down, stopping at the first
    // one the user keeps open; true when only the start page is left.
    bool closeAllDocuments();
    // The program's one data manager belongs to the first main window that
    // needs it and passes to another one when that window goes.
    void adoptDataManager();
    void releaseDataManager();

    // Asks about unsaved changes of the current document; true when it may close.
    bool confirmCloseCurrentDocument();
    // The tab whose document is the file at the path, however the path is
    // spelt, other than the tab except; -1 when none.
    int documentHolding(const QString &path, int except = -1) const;
    // Writes the current document to the path and makes it that document's file.
    bool writeDocument(int index, const QString &path);
    void exportCurrentLabel(const QString &title, const QString &filter, const QString &suffix);
    void showPaperText(int index);
    // Rescales the current document to the zoom (when it differs) and centres it.
    void applyZoom(double zoom);
    // Rebuilds the Recent Open entries from g_recentFiles.
    void rebuildRecentFileActions();

    // The Recent Open menu lists this many files at the most.
    static constexpr int kRecentFilesLimit = 10;
    QList<QAction *> m_recentFileActions;
};
