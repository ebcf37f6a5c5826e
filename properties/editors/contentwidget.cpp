/*
 * Edits an element's text as list rows, with one text edit for the current row, and sends the
 * whole record on each change. Selecting a row puts its text into the text edit, whose textChanged
 * rebuilds m_shown from the rows and emits the record; adding, deleting and moving segments use
 * the same chain by changing the current row. For a bound element the rows are column names, and
 * the text shown comes from the data manager.
 */
#include "properties/editors/contentwidget.h"

#include "items/constants.h"
#include "printing/datamanager.h"
#include "properties/editors/lxitemwidget.h"
#include "shell/helper.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
constexpr int kDataColumn = 1; // DataSourceKind: bound to a data column

LXItemWidget *rowWidget(QListWidget *list, QListWidgetItem *item)
{
    return item ? qobject_cast<LXItemWidget *>(list->itemWidget(item)) : nullptr;
}
}

ContentWidget::ContentWidget(const QString &, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    m_textEdit = new QTextEdit(this);
    m_textEdit->setFixedHeight(136);
    m_textEdit->setContextMenuPolicy(Qt::NoContextMenu);
    m_textEdit->setAcceptRichText(false);
    m_list = new QListWidget(this);
    m_list->setFixedHeight(136);
    // The current segment in the light blue of the program's menus.
    m_list->setStyleSheet(QStringLiteral("QListWidget::item:selected{background-color:#cce6ff;color:#333333;}"));
    m_addButton = new QPushButton(tr("Add Field"), this);
    m_addButton->setFixedSize(70, 26);
    layout->addWidget(m_textEdit);
    layout->addWidget(m_list);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(156, 0, 0, 0);
    buttonRow->addWidget(m_addButton);
    layout->addLayout(buttonRow);
    Helper::instance()->setListEditButtonStyle(this);

    connect(m_addButton, SIGNAL(clicked()), this, SLOT(addBtnSlot()));
    connectList(true);
    connect(m_textEdit, SIGNAL(textChanged()), this, SLOT(textChangedSlot()));
}

void ContentWidget::connectList(bool on)
{
    // UniqueConnection keeps a repeated connectList(true) from running the slot twice per change.
    if (on)
        connect(m_list, SIGNAL(currentItemChanged(QListWidgetItem*,QListWidgetItem*)), this,
                SLOT(valueChangedSlot(QListWidgetItem*,QListWidgetItem*)), Qt::UniqueConnection);
    else
        disconnect(m_list, SIGNAL(currentItemChanged(QListWidgetItem*,QListWidgetItem*)), this,
                   SLOT(valueChangedSlot(QListWidgetItem*,QListWidgetItem*)));
}

void ContentWidget::appendRow(const QString &text, bool segment)
{
    auto *item = new QListWidgetItem(m_list);
    auto *row = new LXItemWidget(text);
    // Rows as tall as a line edit, so the small buttons have room.
    item->setSizeHint(QSize(row->sizeHint().width(), qMax(24, row->sizeHint().height())));
    m_list->setItemWidget(item, row);
    if (segment)
        // Queued: a delete or move rebuilds the rows, the clicked one included.
        connect(row, SIGNAL(onBtnClickedSignal(int)), this, SLOT(onBtnClickedSlot(int)), Qt::QueuedConnection);
}

void ContentWidget::setValue(const QVariant &value)
{
    // Stored before the early returns, so later edits go out in the newest record even when the
    // rows are left alone.
    m_record = value.value<ContentStruct>();
    m_data = m_record.value.value<TextDataStruct>();
    const bool bound = m_data.datasource == kDataColumn;

    // A bound element's text comes from its column; every other source is
    // typed here, so both controls take input again.
    m_textEdit->setEnabled(!bound);
    m_addButton->setEnabled(!bound);

    if (bound) {
        // m_firstValue matters for a fresh widget: its empty text edit equals an empty text, and
        // the column rows would not be filled.
        if (!m_firstValue && m_textEdit->toPlainText() == m_data.text.join(QString()))
            return;
    } else if (!m_shown.isEmpty() && m_shown == m_data.text) {
        // The value coming back from the user's own edit: leave the rows be.
        return;
    }

    m_shown = m_data.text;
    // Cut off so that no half-built list reaches valueChangedSlot, and joined again before
    // setCurrentRow, whose signal fills the text edit.
    connectList(false);
    m_list->clear();
    // A single segment shows no list, but its row exists and is current, so typing still has a row
    // to go to.
    m_list->setVisible(m_shown.size() > 1 || bound);
    if (bound) {
        for (const QString &column : qAsConst(m_data.columns))
            appendRow(column, false);
    } else {
        for (const QString &segment : qAsConst(m_shown))
            appendRow(segment, true);
    }
    connectList(true);

    int row = 0;
    // With columns Name and Price and currentdata Price, the row is 1. An unknown column gives -1
    // from indexOf and falls back to 0.
    if (bound)
        row = qMax(0, m_data.columns.indexOf(m_data.currentdata));
    if (m_list->count() > 0)
        m_list->setCurrentRow(row);
    m_firstValue = false;
}

void ContentWidget::valueChangedSlot(QListWidgetItem *current, QListWidgetItem *previous)
{
    if (m_data.datasource == kDataColumn) {
        if (LXItemWidget *row = rowWidget(m_list, current))
            row->setBtnVisible(false);
        const QString column = m_data.columns.value(m_list->row(current));
        m_textEdit->setPlainText(g_dataManager ? g_dataManager->getCurrentText(column) : QString());
        return;
    }
    if (LXItemWidget *row = rowWidget(m_list, current))
        row->setBtnVisible(true);
    if (LXItemWidget *row = rowWidget(m_list, previous))
        row->setBtnVisible(false);
    // Setting the text runs textChangedSlot, which writes it back to the list's current row; that
    // is already this one, so no other row is overwritten.
    if (LXItemWidget *row = rowWidget(m_list, current))
        m_textEdit->setPlainText(row->getText());
}

void ContentWidget::textChangedSlot()
{
    m_shown.clear();
    if (m_data.datasource == kDataColumn) {
        m_shown << m_textEdit->toPlainText();
        if (m_list->currentRow() >= 0)
            m_data.currentdata = m_data.columns.value(m_list->currentRow());
    } else {
        // The current row takes the text before all rows are read: with rows A and B, typing x
        // after B sends A, Bx.
        if (LXItemWidget *row = rowWidget(m_list, m_list->currentItem()))
            row->setText(m_textEdit->toPlainText());
        for (int i = 0; i < m_list->count(); ++i) {
            if (LXItemWidget *row = rowWidget(m_list, m_list->item(i)))
                m_shown << row->getText();
        }
    }
    sendShown();
}

void ContentWidget::sendShown()
{
    m_data.text = m_shown;
    m_record.value = QVariant::fromValue(m_data);
    emit valueChanged(QVariant::fromValue(m_record));
}

void ContentWidget::addBtnSlot()
{
    m_list->show();
    // The count is read before the row is added, so a third row reads 2. Selecting it below is
    // what sends the change.
    appendRow(QString::number(m_list->count()), true);
    m_list->setCurrentRow(m_list->count() - 1);
}

void ContentWidget::onBtnClickedSlot(int id)
{
    // The id picks the action, not the row: each action works on the current row.
    switch (id) {
    case 0: delItem(); break;
    case 1: moveUpItem(); break;
    case 2: moveDownItem(); break;
    default: break;
    }
}

void ContentWidget::rebuildSegments(int currentRow)
{
    // Callers change m_shown and disconnect the list first; a current-row change during the loop
    // could otherwise run textChangedSlot, which clears m_shown while it is being read.
    m_list->clear();
    for (const QString &segment : qAsConst(m_shown))
        appendRow(segment, true);
    connectList(true);
    m_list->setCurrentRow(currentRow);
    sendShown();
}

void ContentWidget::delItem()
{
    if (m_list->count() <= 1)
        return;
    connectList(false);
    const int row = m_list->currentRow();
    if (row >= 0 && row < m_shown.size())
        m_shown.removeAt(row);
    // Deleting C from A, B, C leaves two segments, so row 2 is capped to 1 and B becomes current.
    rebuildSegments(qMin(qMax(row, 0), m_shown.size() - 1));
}

void ContentWidget::moveUpItem()
{
    const int row = m_list->currentRow();
    if (row <= 0 || m_list->count() <= 1 || row >= m_shown.size())
        return;
    connectList(false);
    // With A, B, C and C current, this gives A, C, B, and row 1 is selected so the selection
    // follows the moved segment.
    m_shown.swapItemsAt(row, row - 1);
    rebuildSegments(row - 1);
}

void ContentWidget::moveDownItem()
{
    const int row = m_list->currentRow();
    // Both row and row + 1 must be valid in m_shown, as swapItemsAt does not accept an index out
    // of range.
    if (row < 0 || row >= m_list->count() - 1 || m_list->count() < 2 || row + 1 >= m_shown.size())
        return;
    connectList(false);
    m_shown.swapItemsAt(row, row + 1);
    rebuildSegments(row + 1);
}
