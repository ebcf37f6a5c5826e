#pragma once
// The "Database" dialog, where the user picks the data file for variable data
// (a workbook or a delimited text file), its separator or worksheet, and sees
// the table. It reads nothing itself: it emits what the user asks for, and
// the main window wires those signals to the data manager, which sends back
// the path, the preview model and the sheet names.

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QTableView;
class QToolButton;
class QVBoxLayout;
class TableModel;
class TitleWidget;

class DataBaseManagement : public QDialog
{
    Q_OBJECT

public:
    // The form's widgets, named as the style sheet addresses them.
    struct Form {
        QHBoxLayout *horizontalLayout = nullptr;
        QWidget *backGround = nullptr;
        QVBoxLayout *verticalLayout_2 = nullptr;
        QWidget *widget_2 = nullptr;
        QVBoxLayout *titleHlayout = nullptr;
        QWidget *setWidget = nullptr;
        QLabel *label_63 = nullptr;
        QFrame *line_10 = nullptr;
        QComboBox *styleCombox = nullptr;
        QToolButton *chooseFileToolButton = nullptr;
        QLabel *pathLabel = nullptr;
        QToolButton *delDataToolButton = nullptr;
        QToolButton *searchFile = nullptr;
        QLabel *messageLabel = nullptr;
        QLabel *label_64 = nullptr;
        QFrame *line_11 = nullptr;
        QCheckBox *checkBox = nullptr;
        QLabel *symbolLabel = nullptr;
        QComboBox *symbolComboBox = nullptr;
        QLineEdit *symbolLineEdit = nullptr;
        QToolButton *sureToolBtn = nullptr;
        QToolButton *cancleToolBtn = nullptr;
        QToolButton *helpToolBtn = nullptr;
        QComboBox *tabHeaderCombox = nullptr;
        QTableView *tableView = nullptr;
    };

    explicit DataBaseManagement(QWidget *parent = nullptr);
    ~DataBaseManagement() override;

    const Form &form() const { return *ui; }

signals:
    void onChooseFileClickedSignal();
    void onChooseFileClickedTxtSignal();
    void onSymbolLineEdittextChangedSignal(const QString &separator);
    void onTabHeaderComboxCurrentIndexChangedSignal(int index);
    void onSureToolBtnClickedSignal();
    void onSearchFileClickedSignal();
    void onDelDataClickedSignal();
    void onStyleComboxCurrentIndexChangedSignal(int index);
    void onCheckBoxToggledSignal(bool checked);
    void onCancleToolBtnClickedSignal();

public slots:
    void setDatamodel(TableModel *model);
    void setPathLabel(const QString &path);
    void addTabHeaderCombox(const QStringList &pages);
    // A data file that could not be read, shown under the path until the
    // next file is chosen.
    void showReadFailure(const QString &message);

    void on_styleCombox_currentIndexChanged(int index);
    void on_chooseFileToolButton_clicked();
    void on_delDataToolButton_clicked();
    void on_searchFile_clicked();
    void on_symbolComboBox_currentIndexChanged(int index);
    void on_checkBox_toggled(bool checked);
    void on_symbolLineEdit_textChanged(const QString &text);
    void on_sureToolBtn_clicked();
    void on_cancleToolBtn_clicked();
    void on_helpToolBtn_clicked();
    void onCloseClicked();
    void onTabHeaderComboxCurrentIndexChanged(int index);

private:
    void setupUi();
    void retranslateUi();
    void showTextOptions(bool text);

    // A remembered index that no combo passes, so the first change of each
    // combo is always acted on (-1 is what an emptied combo passes).
    static constexpr int kUnset = -2;

    Form *ui = nullptr;
    TitleWidget *m_titleWidget = nullptr;
    int m_styleIndex = kUnset;
    int m_symbolIndex = kUnset;
    bool m_firstLineIsHeader = false;
    int m_sheetIndex = kUnset;
    QString m_userSeparator;
};
