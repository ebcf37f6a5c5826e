// The data import dialog: its form, the file-type and separator choices, and
// the signals that carry the user's choices to the data manager.

#include "printing/databasemanagement.h"

#include "printing/tablemodel.h"
#include "shell/titlewidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Shows a long path shortened in the middle, so the file name stays in view;
// its text is still the whole path.
class PathLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    // Replaces QLabel's own drawing. The text is shortened anew at each paint to the current
    // width, so it adapts when the label is resized, while text() keeps returning the full string.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QRect area = contentsRect();
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width()));
    }
};

QFrame *horizontalLine(const char *name, QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// The fixed width leaves the rest of the row to the line drawn beside the label.
QLabel *sectionLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    label->setStyleSheet(QStringLiteral("color: rgb(128, 128, 128);"));
    return label;
}

QToolButton *toolButton(const char *name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    // The name is more than a label: connectSlotsByName() in setupUi() joins a button called
    // "searchFile" to on_searchFile_clicked(). Renaming one without the other leaves the button
    // without effect.
    button->setObjectName(QLatin1String(name));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}
}

DataBaseManagement::DataBaseManagement(QWidget *parent)
    : QDialog(parent)
    , ui(new Form)
{
    // A frameless window has no title bar from the system, so the TitleWidget created below
    // supplies the title and the close button.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    // Only the bordered background widget shows; the corners stay see-through.
    setAttribute(Qt::WA_TranslucentBackground);

    // Has to run first: the title widget goes into titleHlayout, which setupUi() creates.
    setupUi();

    m_titleWidget = new TitleWidget(this);
    m_titleWidget->setFixedHeight(36);
    ui->titleHlayout->addWidget(m_titleWidget);
    ui->titleHlayout->setContentsMargins(0, 0, 0, 0);
    m_titleWidget->setTitle(tr("Database"));
    setWindowTitle(tr("Database"));
    m_titleWidget->setMoveWidget(this);
    connect(m_titleWidget, &TitleWidget::onCloseBtnClickedSignal, this, &DataBaseManagement::onCloseClicked);

    // Connected by hand because this slot's name does not follow the on_<object>_<signal> pattern
    // that connectSlotsByName() looks for.
    connect(ui->tabHeaderCombox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DataBaseManagement::onTabHeaderComboxCurrentIndexChanged);

    // Matches the file type that setupUi() selects, index 0 (.xlsx), for which no separator is
    // asked.
    showTextOptions(false);
    ui->checkBox->hide();
    ui->symbolLineEdit->hide();
}

DataBaseManagement::~DataBaseManagement()
{
    // Frees the struct of pointers. The widgets have the dialog as direct or indirect parent and
    // are deleted by Qt with it.
    delete ui;
}

// Builds the form in three steps whose order matters: create the widgets with their starting
// values, set their texts, then connect the slots by name. Since the slots come last, filling the
// boxes here does not send signals to the data manager.
void DataBaseManagement::setupUi()
{
    setObjectName(QStringLiteral("DataBaseManagement"));
    resize(881, 444);

    ui->horizontalLayout = new QHBoxLayout(this);
    ui->horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    ui->horizontalLayout->setSpacing(0);
    ui->horizontalLayout->setContentsMargins(0, 0, 0, 0);

    ui->backGround = new QWidget(this);
    ui->backGround->setObjectName(QStringLiteral("backGround"));
    // Lets a style sheet paint the background of this plain widget. The dialog around it is
    // translucent, so this widget supplies the visible surface.
    ui->backGround->setAttribute(Qt::WA_StyledBackground);
    ui->horizontalLayout->addWidget(ui->backGround);

    ui->verticalLayout_2 = new QVBoxLayout(ui->backGround);
    ui->verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    ui->verticalLayout_2->setSpacing(0);
    ui->verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    ui->widget_2 = new QWidget(ui->backGround);
    ui->widget_2->setObjectName(QStringLiteral("widget_2"));
    ui->widget_2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    ui->widget_2->setMinimumHeight(37);
    auto *titleRow = new QHBoxLayout(ui->widget_2);
    titleRow->setObjectName(QStringLiteral("horizontalLayout_16"));
    titleRow->setSpacing(0);
    titleRow->setContentsMargins(0, 0, 0, 0);
    // Left empty here; the constructor puts the title widget into it. That widget is 36 pixels
    // high and fits the minimum of 37 set above.
    ui->titleHlayout = new QVBoxLayout();
    ui->titleHlayout->setObjectName(QStringLiteral("titleHlayout"));
    ui->titleHlayout->setSpacing(0);
    titleRow->addLayout(ui->titleHlayout);
    ui->verticalLayout_2->addWidget(ui->widget_2);

    auto *body = new QHBoxLayout();
    body->setObjectName(QStringLiteral("horizontalLayout_3"));
    body->setSpacing(0);
    // A nested layout has no margins of its own: the style's stand for the
    // defaults of a top-level one.
    const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    body->setContentsMargins(margin, margin, margin, 30);
    ui->verticalLayout_2->addLayout(body);

    // ---- settings panel --------------------------------------------------
    auto *settingsColumn = new QVBoxLayout();
    settingsColumn->setObjectName(QStringLiteral("verticalLayout_10"));
    body->addLayout(settingsColumn);
    ui->setWidget = new QWidget(ui->backGround);
    ui->setWidget->setObjectName(QStringLiteral("setWidget"));
    // The panel keeps its width when the dialog grows; the extra space goes to the preview, which
    // is added with a stretch of 1.
    ui->setWidget->setFixedWidth(372);
    settingsColumn->addWidget(ui->setWidget);

    auto *settingsOuter = new QVBoxLayout(ui->setWidget);
    settingsOuter->setObjectName(QStringLiteral("verticalLayout_11"));
    settingsOuter->setContentsMargins(15, 9, 15, margin);
    auto *settings = new QVBoxLayout();
    settings->setObjectName(QStringLiteral("verticalLayout_12"));
    settingsOuter->addLayout(settings);

    auto *importRow = new QHBoxLayout();
    importRow->setObjectName(QStringLiteral("horizontalLayout_83"));
    ui->label_63 = sectionLabel("label_63", ui->setWidget);
    ui->line_10 = horizontalLine("line_10", ui->setWidget);
    importRow->addWidget(ui->label_63);
    importRow->addWidget(ui->line_10);
    settings->addLayout(importRow);
    settings->addSpacing(10);

    auto *fileBlock = new QVBoxLayout();
    fileBlock->setObjectName(QStringLiteral("verticalLayout_13"));
    settings->addLayout(fileBlock);

    auto *typeRow = new QHBoxLayout();
    typeRow->setObjectName(QStringLiteral("horizontalLayout_12"));
    typeRow->addSpacing(5);
    ui->styleCombox = new QComboBox(ui->setWidget);
    ui->styleCombox->setObjectName(QStringLiteral("styleCombox"));
    // The order is part of the logic: on_styleCombox_currentIndexChanged() and
    // on_chooseFileToolButton_clicked() test for index 1 as the text file. A new type belongs at
    // the end, or those tests must change too.
    ui->styleCombox->addItems({QStringLiteral(".xlsx"), QStringLiteral(".txt")});
    ui->styleCombox->setCurrentIndex(0);
    typeRow->addWidget(ui->styleCombox);
    typeRow->addSpacing(10);
    ui->chooseFileToolButton = toolButton("chooseFileToolButton", ui->setWidget);
    typeRow->addWidget(ui->chooseFileToolButton);
    typeRow->addSpacing(20);
    fileBlock->addLayout(typeRow);
    fileBlock->addSpacing(10);

    auto *pathRow = new QHBoxLayout();
    pathRow->setObjectName(QStringLiteral("horizontalLayout_13"));
    pathRow->addSpacing(5);
    ui->pathLabel = new PathLabel(ui->setWidget);
    ui->pathLabel->setObjectName(QStringLiteral("pathLabel"));
    // A long path must not widen the panel; the whole path is the tool tip.
    ui->pathLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ui->pathLabel->setMinimumWidth(60);
    pathRow->addWidget(ui->pathLabel, 1);
    QFont linkFont(QStringLiteral("ADMUI3Lg"));
    linkFont.setUnderline(true);
    ui->delDataToolButton = toolButton("delDataToolButton", ui->setWidget);
    ui->delDataToolButton->setFont(linkFont);
    ui->searchFile = toolButton("searchFile", ui->setWidget);
    ui->searchFile->setFont(linkFont);
    pathRow->addWidget(ui->delDataToolButton);
    pathRow->addWidget(ui->searchFile);
    fileBlock->addLayout(pathRow);

    ui->messageLabel = new QLabel(ui->setWidget);
    ui->messageLabel->setObjectName(QStringLiteral("messageLabel"));
    ui->messageLabel->setWordWrap(true);
    ui->messageLabel->setContentsMargins(5, 4, 0, 0);
    // Takes no space until showReadFailure() has a message to show.
    ui->messageLabel->hide();
    fileBlock->addWidget(ui->messageLabel);
    fileBlock->addSpacing(10);

    auto *settingRow = new QHBoxLayout();
    settingRow->setObjectName(QStringLiteral("horizontalLayout_84"));
    ui->label_64 = sectionLabel("label_64", ui->setWidget);
    ui->line_11 = horizontalLine("line_11", ui->setWidget);
    settingRow->addWidget(ui->label_64);
    settingRow->addWidget(ui->line_11);
    fileBlock->addLayout(settingRow);
    fileBlock->addSpacing(10);

    ui->checkBox = new QCheckBox(ui->setWidget);
    ui->checkBox->setObjectName(QStringLiteral("checkBox"));
    fileBlock->addWidget(ui->checkBox);
    fileBlock->addSpacing(10);

    auto *separatorRow = new QHBoxLayout();
    separatorRow->setObjectName(QStringLiteral("horizontalLayout_14"));
    separatorRow->addSpacing(5);
    ui->symbolLabel = new QLabel(ui->setWidget);
    ui->symbolLabel->setObjectName(QStringLiteral("symbolLabel"));
    separatorRow->addWidget(ui->symbolLabel);
    separatorRow->addSpacing(10);
    ui->symbolComboBox = new QComboBox(ui->setWidget);
    ui->symbolComboBox->setObjectName(QStringLiteral("symbolComboBox"));
    ui->symbolComboBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    ui->symbolComboBox->setMaximumWidth(137);
    // Three placeholders, because setItemText() in retranslateUi() can rename existing entries but
    // not add any. Their positions are the cases of on_symbolComboBox_currentIndexChanged(), and
    // showTextOptions() relies on index 2 as well.
    ui->symbolComboBox->addItems({QString(), QString(), QString()});
    separatorRow->addWidget(ui->symbolComboBox);
    separatorRow->addSpacing(10);
    ui->symbolLineEdit = new QLineEdit(ui->setWidget);
    ui->symbolLineEdit->setObjectName(QStringLiteral("symbolLineEdit"));
    ui->symbolLineEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    ui->symbolLineEdit->setMaximumWidth(32);
    // A separator is a single character. The comma set next is just the starting value; it sends
    // no signal, as the slots are not connected yet.
    ui->symbolLineEdit->setMaxLength(1);
    ui->symbolLineEdit->setText(QStringLiteral(","));
    ui->symbolLineEdit->setAlignment(Qt::AlignCenter);
    separatorRow->addWidget(ui->symbolLineEdit);
    separatorRow->addStretch(1);
    fileBlock->addLayout(separatorRow);
    fileBlock->addStretch(1);

    auto *buttonRow = new QHBoxLayout();
    buttonRow->setObjectName(QStringLiteral("horizontalLayout_15"));
    buttonRow->setSpacing(8);
    ui->sureToolBtn = toolButton("sureToolBtn", ui->setWidget);
    ui->cancleToolBtn = toolButton("cancleToolBtn", ui->setWidget);
    ui->helpToolBtn = toolButton("helpToolBtn", ui->setWidget);
    buttonRow->addWidget(ui->sureToolBtn);
    buttonRow->addWidget(ui->cancleToolBtn);
    buttonRow->addWidget(ui->helpToolBtn);
    fileBlock->addLayout(buttonRow);

    // ---- preview -----------------------------------------------------------
    auto *preview = new QVBoxLayout();
    preview->setObjectName(QStringLiteral("verticalLayout"));
    preview->setSpacing(10);
    preview->setContentsMargins(margin, 9, 15, 9);
    // The stretch hands the preview all width that the fixed settings panel does not use.
    body->addLayout(preview, 1);

    auto *sheetRow = new QHBoxLayout();
    sheetRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    ui->tabHeaderCombox = new QComboBox(ui->backGround);
    ui->tabHeaderCombox->setObjectName(QStringLiteral("tabHeaderCombox"));
    ui->tabHeaderCombox->setMinimumWidth(160);
    ui->tabHeaderCombox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    sheetRow->addWidget(ui->tabHeaderCombox);
    sheetRow->addStretch(1);
    preview->addLayout(sheetRow);

    ui->tableView = new QTableView(ui->backGround);
    ui->tableView->setObjectName(QStringLiteral("tableView"));
    // The table is a preview, so its cells cannot be edited.
    ui->tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tableView->setAlternatingRowColors(true);
    ui->tableView->setWordWrap(false);
    // Fixed row heights and no measuring of contents keep a table of a
    // hundred thousand records as quick to show and scroll as a small one.
    ui->tableView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ui->tableView->verticalHeader()->setDefaultSectionSize(24);
    ui->tableView->horizontalHeader()->setDefaultSectionSize(110);
    ui->tableView->horizontalHeader()->setHighlightSections(false);
    preview->addWidget(ui->tableView);

    // The texts come before the connections, so that naming the entries cannot set off a slot.
    // connectSlotsByName() then searches the dialog's children by object name, which is why it
    // needs the finished form.
    retranslateUi();
    QMetaObject::connectSlotsByName(this);
}

void DataBaseManagement::retranslateUi()
{
    ui->label_63->setText(tr("Import"));
    ui->chooseFileToolButton->setText(tr("Select File"));
    // A call while a file is chosen would put this caption in place of the path that
    // setPathLabel() has set.
    ui->pathLabel->setText(tr("Path："));
    ui->delDataToolButton->setText(tr("Delete Data"));
    ui->searchFile->setText(tr("Check File"));
    ui->label_64->setText(tr("Setting"));
    ui->checkBox->setText(tr("The first line contains the field name"));
    ui->symbolLabel->setText(tr("Character Segmentation"));
    ui->symbolComboBox->setItemText(0, tr("Comma"));
    ui->symbolComboBox->setItemText(1, tr("Tab"));
    ui->symbolComboBox->setItemText(2, tr("User Defined"));
    ui->sureToolBtn->setText(tr("Confirm"));
    ui->cancleToolBtn->setText(tr("Cancel"));
    ui->helpToolBtn->setText(tr("Help"));
}

// Switches the form between workbook and text files. A text file has a separator but no sheets, so
// the sheet box is disabled while the separator choice shows, and the other way round for a
// workbook.
void DataBaseManagement::showTextOptions(bool text)
{
    ui->symbolLabel->setVisible(text);
    ui->symbolComboBox->setVisible(text);
    ui->tabHeaderCombox->setEnabled(!text);
    // Visible as the dialog shows it, also while the dialog itself is hidden.
    const bool userDefined = ui->symbolComboBox->isVisibleTo(this) && ui->symbolComboBox->currentIndex() == 2;
    ui->symbolLineEdit->setVisible(userDefined);
}

void DataBaseManagement::setDatamodel(TableModel *model)
{
    // The view does not take ownership, so whoever passes the model has to keep it alive while it
    // is shown. A null model empties the view.
    ui->tableView->setModel(model);
    // An earlier failure no longer applies to the new data. A message about this model therefore
    // has to be set after this call, or it is hidden again.
    ui->messageLabel->hide();
}

void DataBaseManagement::setPathLabel(const QString &path)
{
    // The label draws the path shortened, so the tool tip offers it in full.
    ui->pathLabel->setText(path);
    ui->pathLabel->setToolTip(path);
}

void DataBaseManagement::addTabHeaderCombox(const QStringList &pages)
{
    // Clearing a filled box moves its index to -1, which the slot stores in m_sheetIndex. The
    // first name added then makes index 0 current, so the signal for sheet 0 goes out again even
    // if sheet 0 was shown before. Callers should expect that signal during this call.
    ui->tabHeaderCombox->clear();
    ui->tabHeaderCombox->addItems(pages);
    if (!pages.isEmpty())
        ui->tabHeaderCombox->setCurrentIndex(0);
}

void DataBaseManagement::showReadFailure(const QString &message)
{
    ui->messageLabel->setText(message);
    // An empty message hides the label, so the same call also takes an old message away.
    ui->messageLabel->setVisible(!message.isEmpty());
}

void DataBaseManagement::on_styleCombox_currentIndexChanged(int index)
{
    // Ignores a repeat of the index already handled, so the data manager is not told twice about
    // the same type.
    if (index == m_styleIndex)
        return;
    m_styleIndex = index;
    if (index == 0)
        showTextOptions(false);
    else if (index == 1)
        showTextOptions(true);
    // Sent last, so receivers find the form already switched to the new type.
    emit onStyleComboxCurrentIndexChangedSignal(index);
}

void DataBaseManagement::on_chooseFileToolButton_clicked()
{
    // The old message belongs to the previous attempt and would mislead while a new file is being
    // chosen.
    ui->messageLabel->hide();
    // The two file types have separate signals, so the receiver knows which kind of file to ask
    // for without reading the form.
    if (ui->styleCombox->currentIndex() == 1)
        emit onChooseFileClickedTxtSignal();
    else
        emit onChooseFileClickedSignal();
}

void DataBaseManagement::on_delDataToolButton_clicked()
{
    // The view lets go of the model before the signal is sent, so a receiver may clear or delete
    // its data without the table still pointing at it.
    ui->tableView->setModel(nullptr);
    ui->pathLabel->clear();
    ui->pathLabel->setToolTip(QString());
    ui->messageLabel->hide();
    emit onDelDataClickedSignal();
}

void DataBaseManagement::on_searchFile_clicked()
{
    emit onSearchFileClickedSignal();
}

void DataBaseManagement::on_symbolComboBox_currentIndexChanged(int index)
{
    // As with the file type, an index that was already handled is not reported again.
    if (index == m_symbolIndex)
        return;
    m_symbolIndex = index;
    // One signal carries each kind of choice: "0" stands for the comma and "1" for the tab, while
    // a separator of the user's own is sent as the typed character by
    // on_symbolLineEdit_textChanged().
    switch (index) {
    case 0:
        emit onSymbolLineEdittextChangedSignal(QStringLiteral("0"));
        break;
    case 1:
        ui->symbolLineEdit->hide();
        emit onSymbolLineEdittextChangedSignal(QStringLiteral("1"));
        break;
    case 2:
        // Nothing is sent until the user types the separator.
        ui->symbolLineEdit->show();
        break;
    default:
        break;
    }
}

void DataBaseManagement::on_checkBox_toggled(bool checked)
{
    // The choice is both remembered here and sent on, so it is at hand after the signal has
    // passed.
    m_firstLineIsHeader = checked;
    emit onCheckBoxToggledSignal(checked);
}

void DataBaseManagement::on_symbolLineEdit_textChanged(const QString &text)
{
    // Runs on each edit, also when the field is emptied, so receivers must be ready for an empty
    // separator.
    m_userSeparator = text;
    emit onSymbolLineEdittextChangedSignal(text);
}

void DataBaseManagement::on_sureToolBtn_clicked()
{
    // Sent before closing, so directly connected receivers run while the dialog is still open.
    // Confirm and Cancel both end in close(); the signal, not the dialog's result, tells them
    // apart.
    emit onSureToolBtnClickedSignal();
    close();
}

void DataBaseManagement::on_cancleToolBtn_clicked()
{
    emit onCancleToolBtnClickedSignal();
    close();
}

void DataBaseManagement::on_helpToolBtn_clicked()
{
}

void DataBaseManagement::onCloseClicked()
{
    // Reached from the close button of the title widget. It sends neither the confirm nor the
    // cancel signal.
    close();
}

void DataBaseManagement::onTabHeaderComboxCurrentIndexChanged(int index)
{
    // Stops repeats, for example when a sheet list is filled and index 0 is then set once more.
    if (index == m_sheetIndex)
        return;
    // Stored even when it is -1, the value an emptied box reports. That is what lets a following
    // index 0 pass the check above, while -1 itself is not sent on as a sheet number.
    m_sheetIndex = index;
    if (index >= 0)
        emit onTabHeaderComboxCurrentIndexChangedSignal(index);
}
