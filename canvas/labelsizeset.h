#pragma once
// The "Label Setup" dialog: changes the label stock of the current document
// (size, columns, column gap, offsets, shape, printer). "Save Setting", Return
// or Enter records the values, emits newLabelToolButtonClickedSignal and
// closes; the main window applies them to the paper as one undoable step. The
// dialog itself changes nothing in the document.

#include <QDialog>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QFrame;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QStackedWidget;
class QToolButton;
class TitleWidget;

class LabelSizeSet : public QDialog
{
    Q_OBJECT
public:
    struct Form {
        QWidget *backGroundWidget = nullptr;
        QScrollArea *scrollArea = nullptr;
        QWidget *titleWidget = nullptr;
        QStackedWidget *stackedWidget = nullptr;
        QWidget *setWidget = nullptr;
        QComboBox *driverCombox = nullptr;
        QComboBox *outPutCombox = nullptr;
        QToolButton *setToolBtn = nullptr;
        QSpinBox *widthSpinBox = nullptr;
        QSpinBox *heightSpinBox = nullptr;
        QSpinBox *colCountSpinBox = nullptr;
        QSpinBox *colSpacingSpinBox = nullptr;
        QSpinBox *upAndDown = nullptr;
        QSpinBox *leftAndRight = nullptr;
        QComboBox *shapeCombox = nullptr;
        QCheckBox *moreSetCheckBox = nullptr;
        QFrame *line = nullptr;
        QPushButton *saveSizePushButton = nullptr;
    };

    explicit LabelSizeSet(QWidget *parent = nullptr);
    ~LabelSizeSet() override;

    // Presets; each sets its control, so a changed value also runs its slot.
    void setLabelWidth(int width);
    void setLabelHeight(int height);
    void setColCount(int count);
    void setColSpacing(int spacing);
    void setLeftRight(int offset);
    void setUpDown(int offset);
    void setMoreSet(bool on);
    void setShapeIndex(int index);
    void setPrinterList(const QStringList &names);
    void setCurrentPrinter(const QString &name);

    // The values "Save Setting" recorded.
    int labelWidth() const { return m_labelWidth; }
    int labelHeight() const { return m_labelHeight; }
    int colCount() const { return m_colCount; }
    int colSpacing() const { return m_colSpacing; }
    int shapeIndex() const { return m_shapeIndex; }
    int horOffset() const { return m_horOffset; }
    int verOffset() const { return m_verOffset; }
    bool moreSet() const { return m_moreSet; }

    const Form &form() const { return *m_form; }
    TitleWidget *titleBar() const { return m_title; }

    // The row values have no controls here; nothing calls these but code
    // that shares the new-label dialog's interface.
    void on_rowCountSpinBox_valueChanged(int value);
    void on_rowSpacingSpinBox_valueChanged(int value);

signals:
    void onCurrentDiverChangedSignal(const QString &name);
    void onCurrentOutPutChangedSignal(const QString &mode);
    void widthValueChangedSignal(int value);
    void heightValueChangedSignal(int value);
    void colCountValueChangedSignal(int value);
    void colSpacingValueChangedSignal(int value);
    // Declared beside the others; this dialog has no row controls.
    void rowCountValueChangedSignal(int value);
    void rowSpacingValueChangedSignal(int value);
    void paperShapeValueChangedSignal(int shape);
    void newLabelToolButtonClickedSignal();
    void onUpAndDownChangedSignal(int value);
    void onLeftAndRightChangedSignal(int value);
    // "Setting": the owner window for the printer driver's settings.
    void onSetToolButtonClickedSignal(WId owner);

public slots:
    void on_widthSpinBox_valueChanged(int value);
    void on_heightSpinBox_valueChanged(int value);
    void on_colCountSpinBox_valueChanged(int value);
    void on_colSpacingSpinBox_valueChanged(int value);
    void on_shapeCombox_currentIndexChanged(int index);
    void on_saveSizePushButton_clicked();
    void on_driverCombox_currentIndexChanged(const QString &text);
    void on_outPutCombox_currentIndexChanged(const QString &text);
    void on_leftAndRight_valueChanged(int value);
    void on_upAndDown_valueChanged(int value);

    void onCloseClicked();
    void onMoreSetCheckBoxChecked(bool checked);
    void onSetToolButtonClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupForm();
    void recordValues();

    Form *m_form;
    TitleWidget *m_title = nullptr;

    int m_labelWidth = 0;
    int m_labelHeight = 0;
    int m_rowCount = 0;
    int m_colCount = 0;
    int m_rowSpacing = 0;
    int m_colSpacing = 0;
    int m_shapeIndex = 0;
    int m_horOffset = 0;
    int m_verOffset = 0;
    bool m_moreSet = false;
};
