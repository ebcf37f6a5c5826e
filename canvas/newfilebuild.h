#pragma once
// The dialog of the New command: the label stock (printer, size, columns,
// gap, offsets, shape) above a page stack with the template gallery, the "My
// Cloud" page and a live preview. It makes no document itself: New records the
// form's values, emits newLabelToolButtonClickedSignal and closes, and the main
// window reads the values while the signal is being emitted.

#include <QDialog>
#include <QMap>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

class AirBubblesButton;
class LabelPreview;
class MySearchBar;
class NewFileTitle;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QStackedWidget;
class QToolButton;

class NewFileBuild : public QDialog
{
    Q_OBJECT
public:
    // The widgets of the form, by the object names the style sheet uses.
    struct Form {
        QWidget *backGroundWidget = nullptr;
        QScrollArea *scrollArea = nullptr;
        QWidget *titleWidget = nullptr;
        QStackedWidget *stackedWidget = nullptr;
        QWidget *newPage = nullptr;
        QWidget *setWidget = nullptr;
        QWidget *backwidget = nullptr;
        QComboBox *driverCombox = nullptr;
        QComboBox *outPutCombox = nullptr;
        QToolButton *setToolBtn = nullptr;
        QSpinBox *widthSpinBox = nullptr;
        QSpinBox *heightSpinBox = nullptr;
        QSpinBox *colCountSpinBox = nullptr;
        QSpinBox *colSpacingSpinBox = nullptr;
        QSpinBox *rowCountSpinBox = nullptr;
        QSpinBox *rowSpacingSpinBox = nullptr;
        QSpinBox *upAndDown = nullptr;
        QSpinBox *leftAndRight = nullptr;
        QComboBox *shapeCombox = nullptr;
        QCheckBox *moreSetCheckBox = nullptr;
        QLabel *sizeTitleLabel = nullptr;
        QLabel *label_11 = nullptr;
        QLabel *rowCountLabel = nullptr;
        QLabel *rowSpacingLabel = nullptr;
        QPushButton *newLabelToolButton = nullptr;
        QPushButton *cancelButton = nullptr;
        QWidget *airButtonWidget = nullptr;
        QStackedWidget *webViewStaticWidget = nullptr;
    };

    explicit NewFileBuild(QWidget *parent = nullptr);
    ~NewFileBuild() override;

    // Where the dialog goes on a primary screen whose available area is this
    // size: the designed size, centred, on a 1920-pixel-wide area; three
    // quarters of the area, centred, on any other. Taken from the screen's
    // origin, as the dialog is placed.
    static QRect placement(const QSize &availableSize);

    // Presets; each sets its control, so the control's slot runs as for a user
    // change and the preview follows.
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
    bool isMoreSetChecked() const;

    // The values New recorded (the main window reads them during its signal).
    int labelWidth() const { return m_labelWidth; }
    int labelHeight() const { return m_labelHeight; }
    int rowCount() const { return m_rowCount; }
    int colCount() const { return m_colCount; }
    int rowSpacing() const { return m_rowSpacing; }
    int colSpacing() const { return m_colSpacing; }
    int shapeIndex() const { return m_shapeIndex; }
    int horOffset() const { return m_horOffset; }
    int verOffset() const { return m_verOffset; }
    bool moreSet() const { return m_moreSet; }

    const Form &form() const { return *m_form; }
    LabelPreview *preview() const { return m_preview; }
    MySearchBar *searchBar() const { return m_searchBar; }
    QList<AirBubblesButton *> bubbleButtons() const { return m_bubbleButtons; }

signals:
    void onCurrentDiverChangedSignal(const QString &name);
    void onCurrentOutPutChangedSignal(const QString &mode);
    void widthValueChangedSignal(int value);
    void heightValueChangedSignal(int value);
    void rowCountValueChangedSignal(int value);
    void colCountValueChangedSignal(int value);
    void rowSpacingValueChangedSignal(int value);
    void colSpacingValueChangedSignal(int value);
    void paperShapeValueChangedSignal(int shape);
    void newLabelToolButtonClickedSignal();
    void onUpAndDownChangedSignal(int value);
    void onLeftAndRightChangedSignal(int value);
    // "Setting": the owner window for the printer driver's settings.
    void onToolBtnClickedSignal(WId owner);
    // One layout value changed; the map holds exactly that entry.
    void labelPropertyChanged(QMap<QString, QVariant> &changes);

public slots:
    void on_widthSpinBox_valueChanged(int value);
    void on_heightSpinBox_valueChanged(int value);
    void on_rowCountSpinBox_valueChanged(int value);
    void on_colCountSpinBox_valueChanged(int value);
    void on_rowSpacingSpinBox_valueChanged(int value);
    void on_colSpacingSpinBox_valueChanged(int value);
    void on_shapeCombox_currentIndexChanged(int index);
    void on_newLabelToolButton_clicked();
    void on_driverCombox_currentIndexChanged(const QString &text);
    void on_outPutCombox_currentIndexChanged(const QString &text);

    void onCloseBtnClicked();
    void onMoreSetCheckBoxChecked(bool checked);
    void onGroupButtonClicked(int id);
    void onUpAndDownChanged(int value);
    void onLeftAndRightChanged(int value);
    void onSetToolButtonClicked();
    void onSetSearchBarVisable(int page);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupForm();
    void sendLayoutValue(const char *key, int value);
    void recordValues();

    Form *m_form;
    NewFileTitle *m_title = nullptr;
    LabelPreview *m_preview = nullptr;
    MySearchBar *m_searchBar = nullptr;
    QButtonGroup *m_bubbleGroup = nullptr;
    QList<AirBubblesButton *> m_bubbleButtons;
    // Borrowed from the gallery bridge; guarded, since the bridge owns it.
    QPointer<QWidget> m_galleryView;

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
