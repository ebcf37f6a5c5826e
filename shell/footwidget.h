#pragma once
// The main window's status bar: the printer choice, the current label's name
// and size, the data file in use, the mouse position on the canvas and, while
// the window is not maximised, a size grip. It keeps no state of its own: the
// main window, the data manager and the dialogs write its texts, and a change
// of the printer choice goes back to the main window.

#include <QStringList>
#include <QWidget>

class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QToolButton;
class FootArrowWidget;

class FootWidget : public QWidget
{
    Q_OBJECT

public:
    struct Form {
        QHBoxLayout *horizontalLayout = nullptr;
        QWidget *backGround = nullptr;
        QHBoxLayout *horizontalLayout_4 = nullptr;
        QHBoxLayout *horizontalLayout_3 = nullptr;
        QHBoxLayout *horizontalLayout_2 = nullptr;
        QToolButton *printBtn = nullptr;
        QComboBox *comboBox = nullptr;
        QLabel *paperLabel = nullptr;
        QFrame *frame = nullptr;
        QLabel *sqlLabel = nullptr;
        QFrame *frame_2 = nullptr;
        QLabel *locationLabel = nullptr;
        FootArrowWidget *footArrowWdiget = nullptr;
    };

    // The parent is the main window, whose maximised state shows and hides
    // the size grip.
    explicit FootWidget(QWidget *parent = nullptr);
    ~FootWidget() override;

    // The names in list order; an empty list leaves one entry saying that no
    // printer driver is loaded.
    void setPrinterList(const QStringList &names);
    void setPaperText(const QString &text);
    void setLocationText(const QString &text);
    void setPrinterComboEnabled(bool enabled);

    const Form *form() const { return m_form; }

public slots:
    // Selects the entry with that text; an unlisted name changes nothing.
    void setCurrentDiverBox(const QString &name);
    void setPushSlots(const QString &text);
    void setSqlstate(const QString &path);
    void setArrowWidget(bool maximised);
    void setArrowSlots();

signals:
    void onDriverBoxChanged(const QString &name);
    void onArrowWidgetChangedSignal();

private:
    void setupForm();

    Form *m_form = nullptr;
};
