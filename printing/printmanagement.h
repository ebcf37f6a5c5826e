#pragma once
// The "Print Preview" dialog: the print copy of the label in a preview view,
// the label printer, the number of labels and copies, the record steps, the
// zoom, the driver settings and "Print". It holds no printing logic: every
// action leaves it as a signal, which the print command wires to the print
// renderer and the print scene.

#include <QDialog>

class QAbstractItemModel;
class QCheckBox;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QRegExpValidator;
class QScrollArea;
class QAbstractScrollArea;
class QSpinBox;
class QTableView;
class QToolButton;
class QVBoxLayout;
class TitleWidget;

class PrintManagement : public QDialog
{
    Q_OBJECT

public:
    // The form's widgets, by their object names.
    struct Form {
        QWidget *backGroundWidget = nullptr;
        QVBoxLayout *titleLayout = nullptr;
        QWidget *widget_2 = nullptr;
        QLabel *printLabel = nullptr;
        QFrame *setLabelLine = nullptr;
        QComboBox *driverCombox = nullptr;
        QLabel *interfaceLabel = nullptr;
        QToolButton *printProToolButton = nullptr;
        QLabel *setLabel = nullptr;
        QFrame *printLabelLine = nullptr;
        QLabel *printNumLabel = nullptr;
        QSpinBox *printNumberSpinBox = nullptr;
        QLabel *labelCopy = nullptr;
        QSpinBox *copySpinBox = nullptr;
        QCheckBox *checkBox = nullptr;
        QToolButton *advancedSetToolButton = nullptr;
        QTableView *tableView = nullptr;
        QToolButton *printToolButton = nullptr;
        QToolButton *helpToolButton = nullptr;
        QToolButton *cancleToolButton = nullptr;
        QWidget *titleNameWidget = nullptr;
        QLabel *fileName = nullptr;
        QLabel *fileSize = nullptr;
        QWidget *widget = nullptr;
        QHBoxLayout *viewHlayout = nullptr;
        QWidget *toolWidget = nullptr;
        QToolButton *newFileBtn = nullptr;
        QToolButton *zoomOutBtn = nullptr;
        QToolButton *zoomInBtn = nullptr;
        QToolButton *fitWindowBtn = nullptr;
        QToolButton *firstBtn = nullptr;
        QToolButton *frontBtn = nullptr;
        QLineEdit *pageLineEdit = nullptr;
        QLabel *pageLabel = nullptr;
        QToolButton *nextBtn = nullptr;
        QToolButton *lastBtn = nullptr;
    };

    explicit PrintManagement(QWidget *parent = nullptr);
    ~PrintManagement() override;

    const Form *form() const { return m_form; }

    // Where the dialog goes on a screen whose available area has the size:
    // its designed size centred on a 1920-pixel-wide screen, three quarters
    // of the screen elsewhere; taken from the screen's origin.
    static QRect placement(const QSize &available);

    // Puts the preview view into the dialog, its viewport the size of the
    // preview area now.
    void setPreviewView(QAbstractScrollArea *view);
    void setFileName(const QString &text);
    void setRecordModel(QAbstractItemModel *model);
    void setPrinterList(const QStringList &names);

    int number = 1;
    int copies = 1;

signals:
    void printerChanged(const QString &name);
    void on_printProToolButton_signal();
    void on_printToolButton_signal();
    void on_printNumberSpinBox_valueChanged_signal(int n);
    void on_copySpinBox_valueChanged_signal(int n);
    void on_lineEdit_textEdited_signal(int n);
    void on_firstBtn_signal();
    void on_frontBtn_signal();
    void on_nextBtn_signal();
    void on_lastBtn_signal();
    void on_zoomOutBtn_signal();
    void on_zoomInBtn_signal();
    void on_fitWindowBtn_signal();
    void on_advancedSetToolButton_signal();
    void on_helpToolButton_signal();
    void on_cancleToolButton_signal();
    void on_pages_signal();
    void on_pageChanged_signal(int page);

public slots:
    void setTabViewVisable(int visible);
    void changeLinEditPage(int page);
    void setLeftRecordValid(bool on);
    void setRightRecordValid(bool on);
    void setDataBaseBtn(int number);
    void on_printNumberSpinBox_valueChanged(int n);
    void setPageLabel(int n);
    void setReg(int n);
    void initPrinter();
    void setCurrentPage(const QString &text);
    void on_lineEdit_textEdited(const QString &text);

private slots:
    void on_printProToolButton_clicked();
    void on_printToolButton_clicked();
    void on_advancedSetToolButton_clicked();
    void on_helpToolButton_clicked();
    void on_cancleToolButton_clicked();
    void on_copySpinBox_valueChanged(int n);
    void on_zoomOutBtn_clicked();
    void on_zoomInBtn_clicked();
    void on_fitWindowBtn_clicked();
    void on_firstBtn_clicked();
    void on_frontBtn_clicked();
    void on_nextBtn_clicked();
    void on_lastBtn_clicked();
    void on_pages_clicked();
    void on_driveboxTextChanged(const QString &text);
    void on_pageLineEdit_textChanged(const QString &text);
    void onCloseClicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setupForm();
    // "Print" and Return: emits the print signal, closes and goes.
    void print();

    Form *m_form;
    TitleWidget *m_title = nullptr;
    QRegExpValidator *m_pageValidator = nullptr;
    bool m_adjustedPrinterBox = false;
};
