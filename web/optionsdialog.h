#pragma once
// The "Option" dialog: the language for the next start, and the rows of
// settings that cannot be changed yet, shown disabled.

#include <QDialog>
#include <QMap>
#include <QString>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class TitleWidget;

class OptionsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit OptionsDialog(QWidget *parent = nullptr);
    ~OptionsDialog() override;

    void setLanguageIndex(int index);
    QComboBox *languageBox() const { return LanguageComboBox; }

signals:
    void onSaveBtnSignal(QMap<QString, int> settings);

public slots:
    void on_saveBtn_clicked();
    void onCloseClicked();

private:
    void setupUi();

    QMap<QString, int> m_settings;
    QWidget *backGroundWidget = nullptr;
    QWidget *titleWidget = nullptr;
    QHBoxLayout *titleLayout = nullptr;
    QWidget *contentWidget = nullptr;
    QComboBox *LanguageComboBox = nullptr;
    QComboBox *sizeCombox = nullptr;
    QComboBox *backGroundCombox = nullptr;
    QComboBox *skinCombox = nullptr;
    QComboBox *savePathComboBox = nullptr;
    QPushButton *saveBtn = nullptr;
    TitleWidget *m_titleWidget = nullptr;
};
