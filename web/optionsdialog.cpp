// The options dialog, handing the chosen language to the main window.

#include "web/optionsdialog.h"

#include "shell/titlewidget.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

// setupUi has to come first, because it creates titleLayout and LanguageComboBox, which are used
// below. The window is frameless, so m_titleWidget takes the place of the system's title bar, and
// its close signal leads to onCloseClicked.
OptionsDialog::OptionsDialog(QWidget *parent)
    : QDialog(parent)
{
    setupUi();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_TranslucentBackground);

    m_titleWidget = new TitleWidget(this);
    m_titleWidget->setTitle(tr("Option"));
    // The style sheet's item rules apply to a plain list view only.
    LanguageComboBox->setView(new QListView(LanguageComboBox));
    titleLayout->addWidget(m_titleWidget);
    m_titleWidget->setMoveWidget(this);
    connect(m_titleWidget, &TitleWidget::onCloseBtnClickedSignal, this, &OptionsDialog::onCloseClicked);
}

OptionsDialog::~OptionsDialog() = default;

// Builds the dialog as nested layouts: the background widget holds a 38-pixel title strip above
// the content widget, whose grid has one row per option and the Save button beneath them.
void OptionsDialog::setupUi()
{
    setObjectName(QStringLiteral("OptionsDialog"));
    setFixedSize(435, 340);
    setWindowTitle(tr("Dialog"));

    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    backGroundWidget = new QWidget(this);
    backGroundWidget->setObjectName(QStringLiteral("backGroundWidget"));
    outer->addWidget(backGroundWidget);
    auto *column = new QVBoxLayout(backGroundWidget);
    column->setSpacing(0);
    // Leaves one pixel of the background widget free at the left, right and bottom, so the
    // 435-pixel dialog gives its content 433 pixels.
    column->setContentsMargins(1, 0, 1, 1);

    titleWidget = new QWidget(backGroundWidget);
    titleWidget->setObjectName(QStringLiteral("titleWidget"));
    titleWidget->setFixedHeight(38);
    auto *bar = new QHBoxLayout(titleWidget);
    bar->setSpacing(0);
    bar->setContentsMargins(0, 0, 0, 0);
    titleLayout = new QHBoxLayout();
    titleLayout->setSpacing(0);
    bar->addLayout(titleLayout);
    column->addWidget(titleWidget);

    contentWidget = new QWidget(backGroundWidget);
    contentWidget->setObjectName(QStringLiteral("contentWidget"));
    auto *content = new QVBoxLayout(contentWidget);
    content->setSpacing(0);
    content->setContentsMargins(1, 1, 1, 1);
    auto *grid = new QGridLayout();
    grid->setVerticalSpacing(14);
    grid->setContentsMargins(24, 20, 24, 0);
    content->addLayout(grid);
    content->addStretch(1);
    column->addWidget(contentWidget);

    // One option of the form. The box field points at the member that is to receive the new combo
    // box, so one loop can fill five different members.
    struct Row {
        const char *labelName;
        const char *text;
        const char *boxName;
        QComboBox **box;
    };
    // QT_TR_NOOP only marks the texts for the translation tools, which cannot see through
    // tr(row.text); the translation itself is looked up in the loop.
    const Row rows[] = {
        {"label", QT_TR_NOOP("Language:"), "LanguageComboBox", &LanguageComboBox},
        {"label_2", QT_TR_NOOP("Unit:"), "sizeCombox", &sizeCombox},
        {"label_3", QT_TR_NOOP("Background Color:"), "backGroundCombox", &backGroundCombox},
        {"label_4", QT_TR_NOOP("Skin:"), "skinCombox", &skinCombox},
        {"label_5", QT_TR_NOOP("Default Save Path:"), "savePathComboBox", &savePathComboBox},
    };
    int line = 0;
    for (const Row &row : rows) {
        auto *label = new QLabel(tr(row.text), contentWidget);
        label->setObjectName(QLatin1String(row.labelName));
        label->setMinimumWidth(120);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto *box = new QComboBox(contentWidget);
        box->setObjectName(QLatin1String(row.boxName));
        box->setMaximumHeight(32);
        box->setMinimumHeight(32);
        *row.box = box;
        grid->addWidget(label, line, 0);
        grid->addWidget(box, line, 1);
        ++line;
    }
    LanguageComboBox->clear();
    // The order of the items gives the index its meaning: 0 is Chinese and 1 is English.
    // setLanguageIndex and the saved "language" value both use that index, so reordering the items
    // changes what a given number selects.
    LanguageComboBox->addItem(tr("Chinese"));
    LanguageComboBox->addItem(tr("English"));
    for (QComboBox *box : {sizeCombox, backGroundCombox, skinCombox, savePathComboBox})
        box->setEnabled(false);
    savePathComboBox->setEditable(false);

    auto *buttonRow = new QHBoxLayout();
    buttonRow->addStretch(1);
    saveBtn = new QPushButton(tr("Save"), contentWidget);
    saveBtn->setObjectName(QStringLiteral("saveBtn"));
    saveBtn->setMinimumSize(96, 32);
    saveBtn->setMaximumHeight(32);
    buttonRow->addWidget(saveBtn);
    buttonRow->addStretch(1);
    // After the loop line is 5, the first free grid row. The button row spans both columns, and
    // the stretches on either side centre the button.
    grid->addLayout(buttonRow, line, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    // Connects the button named "saveBtn" to on_saveBtn_clicked by matching the names, so it must
    // come after the button is made and named. Renaming only one of the two leaves Save without
    // effect, and the compiler does not notice.
    QMetaObject::connectSlotsByName(this);
}

// Only moves the selection; nothing is sent to listeners until Save is pressed.
void OptionsDialog::setLanguageIndex(int index)
{
    LanguageComboBox->setCurrentIndex(index);
}

void OptionsDialog::on_saveBtn_clicked()
{
    m_settings.insert(QStringLiteral("language"), LanguageComboBox->currentIndex());
    emit onSaveBtnSignal(m_settings);
    close();
    // Deletion waits for the event loop because this slot runs inside the clicked signal of a
    // child button, which an immediate delete would destroy in the middle of its call. The dialog
    // must therefore be created with new, and pointers to it must not be used after it closes.
    deleteLater();
}

// Leaves without onSaveBtnSignal, so a changed selection is discarded. The dialog is deleted here
// too, and opening it again takes a new object.
void OptionsDialog::onCloseClicked()
{
    close();
    deleteLater();
}
