/*
 * Shows a property tree as nested grids, one row per property with its editor or value text, and
 * groups as a button over a frame that holds the children's grid. The base class reports inserted,
 * removed and changed browser items; maps lead from these, from buttons and from editors to the
 * WidgetItem that owns the row's widgets. Grid rows are not stored but computed from the sibling
 * lists and the open state, so lists, flags and layouts have to change in step. A property turns
 * into a group with its first child and back into a plain row after its last, the latter finished
 * by a queued slotUpdate.
 */
#include "properties/browser/qtbuttonpropertybrowser.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QTimer>
#include <QToolButton>

namespace {
const QString kOpenPicture = QStringLiteral(":/pcicon/proWidget/proTitleArrow.png");
const QString kClosedPicture = QStringLiteral(":/pcicon/proWidget/proTitleArrowClose.png");
const QString kButtonStyle = QStringLiteral("border-style:none;color:#398dee");

// A layout item lifted out of the grid together with its cell. QGridLayout cannot insert or delete
// a row, so rows are moved by taking items out and adding them again; in between, no layout owns
// them.
struct GridPlace
{
    QLayoutItem *item;
    int row, column, rowSpan, columnSpan;
};

// Takes every item at or below `fromRow` out of the layout, keeping its place.
QList<GridPlace> takeRowsFrom(QGridLayout *layout, int fromRow)
{
    QList<GridPlace> taken;
    // Runs backwards because takeAt shifts the indexes of the items behind it; prepending restores
    // their original order.
    for (int i = layout->count() - 1; i >= 0; --i) {
        int row, column, rowSpan, columnSpan;
        layout->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        // The starting row decides: an item that begins above fromRow stays, even if it spans into
        // it.
        if (row >= fromRow)
            taken.prepend({layout->takeAt(i), row, column, rowSpan, columnSpan});
    }
    return taken;
}
}

QtButtonPropertyBrowser::QtButtonPropertyBrowser(QWidget *parent) : QtAbstractPropertyBrowser(parent)
{
    m_mainLayout = new QGridLayout;
    setLayout(m_mainLayout);
    // Rows are always inserted above the spacer, so it stays below the last.
    m_mainLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Expanding), 0, 0);
}

QtButtonPropertyBrowser::~QtButtonPropertyBrowser()
{
    // The editors die with the widget tree after this; they must not call
    // back into a browser that is half gone.
    for (auto it = m_widgetToItem.cbegin(); it != m_widgetToItem.cend(); ++it)
        disconnect(it.key(), nullptr, this, nullptr);
    // Deletes the bookkeeping records; the widgets they point to are left to the widget tree.
    qDeleteAll(m_itemToIndex.keys());
}

QToolButton *QtButtonPropertyBrowser::createButton(QWidget *parent) const
{
    auto *button = new QToolButton(parent);
    button->setCheckable(true);
    button->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setArrowType(Qt::NoArrow);
    button->setIconSize(QSize(16, 16));
    return button;
}

// An open group takes two grid rows, its button and the frame beneath; anything else takes one.
int QtButtonPropertyBrowser::gridSpan(WidgetItem *item) const
{
    return item->container && item->expanded ? 2 : 1;
}

// Adds up the rows of the siblings in front: for a plain row, an open group and another plain row
// the results are 0, 1 and 3. The item must still be in its sibling list, otherwise the result is
// -1.
int QtButtonPropertyBrowser::gridRow(WidgetItem *item) const
{
    const QList<WidgetItem *> &siblings = item->parent ? item->parent->children : m_children;
    int row = 0;
    for (WidgetItem *sibling : siblings) {
        if (sibling == item)
            return row;
        row += gridSpan(sibling);
    }
    return -1;
}

QGridLayout *QtButtonPropertyBrowser::layoutOf(WidgetItem *item) const
{
    return item->parent ? item->parent->layout : m_mainLayout;
}

// Frees the given row by moving everything from there on down by one, which in the main grid
// includes the spacer.
void QtButtonPropertyBrowser::insertRow(QGridLayout *layout, int row) const
{
    const QList<GridPlace> taken = takeRowsFrom(layout, row);
    for (const GridPlace &p : taken)
        layout->addItem(p.item, p.row + 1, p.column, p.rowSpan, p.columnSpan);
}

// Closes the gap at the given row by moving up what lies below it. Items still in that row are not
// touched, so it must be emptied first.
void QtButtonPropertyBrowser::removeRow(QGridLayout *layout, int row) const
{
    const QList<GridPlace> taken = takeRowsFrom(layout, row + 1);
    for (const GridPlace &p : taken)
        layout->addItem(p.item, p.row - 1, p.column, p.rowSpan, p.columnSpan);
}

void QtButtonPropertyBrowser::itemInserted(QtBrowserItem *index, QtBrowserItem *afterIndex)
{
    WidgetItem *after = m_indexToItem.value(afterIndex);
    WidgetItem *parentItem = m_indexToItem.value(index->parent());

    auto *newItem = new WidgetItem;
    newItem->parent = parentItem;

    QList<WidgetItem *> &siblings = parentItem ? parentItem->children : m_children;
    int row = 0;
    if (after) {
        // The new row follows the whole of its predecessor, including the frame of an open group.
        // Without a predecessor it becomes the first row, 0.
        row = gridRow(after) + gridSpan(after);
        siblings.insert(siblings.indexOf(after) + 1, newItem);
    } else {
        siblings.prepend(newItem);
    }

    QGridLayout *layout = m_mainLayout;
    QWidget *parentWidget = this;
    if (parentItem) {
        if (!parentItem->container) {
            // The parent becomes a group: a button over a frame of rows.
            m_recreateQueue.removeAll(parentItem);
            const int oldRow = gridRow(parentItem);
            QGridLayout *outer = layoutOf(parentItem);

            parentItem->container = new QFrame;
            parentItem->container->setFrameShape(QFrame::Panel);
            parentItem->container->setFrameShadow(QFrame::Raised);
            parentItem->container->setStyleSheet(QStringLiteral("QFrame{border-style:none}"));
            parentItem->container->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));

            parentItem->button = createButton();
            // The map entry, the connection and the container must be in place before setChecked
            // below: it fires slotToggled, which looks the item up, inserts the frame's row and
            // emits expanded.
            m_buttonToItem.insert(parentItem->button, parentItem);
            connect(parentItem->button, SIGNAL(toggled(bool)), this, SLOT(slotToggled(bool)));
            parentItem->layout = new QGridLayout;
            // The frame sits inside the browser's own margins already.
            parentItem->layout->setContentsMargins(0, 0, 0, 0);
            parentItem->container->setLayout(parentItem->layout);
            // Groups start open.
            parentItem->button->setChecked(true);

            if (parentItem->label) {
                outer->removeWidget(parentItem->label);
                delete parentItem->label;
                parentItem->label = nullptr;
            }
            // The button takes both columns unless the parent has an editor or value text of its
            // own in column 1.
            const int span = (!parentItem->widget && !parentItem->widgetLabel) ? 2 : 1;
            outer->addWidget(parentItem->button, oldRow, 0, 1, span);
            updateItem(parentItem);
        }
        layout = parentItem->layout;
        parentWidget = parentItem->container;
    }

    newItem->label = new QLabel(parentWidget);
    newItem->label->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    // When createEditor yields no widget, a property with a value gets a label showing its text,
    // and one without a value just its name label.
    newItem->widget = createEditor(index->property(), parentWidget);
    if (newItem->widget) {
        connect(newItem->widget, SIGNAL(destroyed()), this, SLOT(slotEditorDestroyed()));
        m_widgetToItem.insert(newItem->widget, newItem);
    } else if (index->property()->hasValue()) {
        newItem->widgetLabel = new QLabel(parentWidget);
        newItem->widgetLabel->setSizePolicy(QSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed));
    }

    insertRow(layout, row);
    int span = 1;
    if (newItem->widget)
        layout->addWidget(newItem->widget, row, 1);
    else if (newItem->widgetLabel)
        layout->addWidget(newItem->widgetLabel, row, 1);
    else
        span = 2;
    layout->addWidget(newItem->label, row, 0, span, 1);

    // updateItem finds the property through m_itemToIndex, so the maps have to be filled before it
    // is called.
    m_itemToIndex.insert(newItem, index);
    m_indexToItem.insert(index, newItem);
    updateItem(newItem);
}

void QtButtonPropertyBrowser::itemRemoved(QtBrowserItem *index)
{
    WidgetItem *item = m_indexToItem.take(index);
    if (!item)
        return;
    m_itemToIndex.remove(item);

    WidgetItem *parentItem = item->parent;
    // Row and span are read while the item is still in its sibling list and its container still
    // exists; afterwards neither could be computed.
    const int row = gridRow(item);
    const int span = gridSpan(item);
    if (parentItem)
        parentItem->children.removeAll(item);
    else
        m_children.removeAll(item);
    m_buttonToItem.remove(item->button);

    if (item->widget) {
        m_widgetToItem.remove(item->widget);
        // Disconnected before the delete, so that destroyed() does not call back into
        // slotEditorDestroyed during the removal.
        disconnect(item->widget, nullptr, this, nullptr);
    }
    // Deleting a widget also takes it out of its layout, which leaves the rows empty for
    // removeRow. Pointers that were never set are null, and deleting those does nothing.
    delete item->widget;
    delete item->label;
    delete item->widgetLabel;
    delete item->button;
    delete item->container;

    if (!parentItem) {
        // For an open group the same index is removed twice: after the first call the frame's row
        // has moved up into it.
        removeRow(m_mainLayout, row);
        if (span > 1)
            removeRow(m_mainLayout, row);
    } else if (!parentItem->children.isEmpty()) {
        removeRow(parentItem->layout, row);
        if (span > 1)
            removeRow(parentItem->layout, row);
    } else {
        // The group lost its last row: it turns back into a plain row, whose
        // name label comes back in the next turn of the event loop.
        const WidgetItem *grandParent = parentItem->parent;
        QGridLayout *outer = grandParent ? grandParent->layout : m_mainLayout;
        // Position and open state are taken before the fields are cleared, since the frame's row
        // can be closed just if it was in the grid.
        const int parentRow = gridRow(parentItem);
        const bool wasOpen = parentItem->expanded;
        outer->removeWidget(parentItem->button);
        outer->removeWidget(parentItem->container);
        m_buttonToItem.remove(parentItem->button);
        delete parentItem->button;
        // The frame owns the inner grid, so parentItem->layout dies here and is set to null below.
        delete parentItem->container;
        parentItem->button = nullptr;
        parentItem->container = nullptr;
        parentItem->layout = nullptr;
        parentItem->expanded = false;
        if (!m_recreateQueue.contains(parentItem))
            m_recreateQueue.append(parentItem);
        if (wasOpen)
            removeRow(outer, parentRow + 1);
        QTimer::singleShot(0, this, SLOT(slotUpdate()));
    }
    // The item may itself be queued if its last child went in this same turn; slotUpdate would
    // otherwise use a deleted record.
    m_recreateQueue.removeAll(item);
    delete item;
}

void QtButtonPropertyBrowser::itemChanged(QtBrowserItem *index)
{
    if (WidgetItem *item = m_indexToItem.value(index))
        updateItem(item);
}

// Copies the property's state to whichever widgets the row has now. It is called after each
// structural change as well as for changed properties, and does nothing for an item not yet in the
// maps.
void QtButtonPropertyBrowser::updateItem(WidgetItem *item)
{
    QtProperty *property = m_itemToIndex.value(item) ? m_itemToIndex.value(item)->property() : nullptr;
    if (!property)
        return;
    if (item->button) {
        QFont font = item->button->font();
        // An underlined name marks a modified property; the value text and the editor below have
        // underlining switched off.
        font.setUnderline(property->isModified());
        item->button->setFont(font);
        item->button->setText(property->propertyName());
        item->button->setToolTip(property->toolTip());
        item->button->setStatusTip(property->statusTip());
        item->button->setWhatsThis(property->whatsThis());
        item->button->setEnabled(property->isEnabled());
        item->button->setStyleSheet(kButtonStyle);
    }
    if (item->label) {
        QFont font = item->label->font();
        font.setUnderline(property->isModified());
        item->label->setFont(font);
        // The editors show the row names themselves.
        item->label->hide();
        item->label->setToolTip(property->toolTip());
        item->label->setStatusTip(property->statusTip());
        item->label->setWhatsThis(property->whatsThis());
        item->label->setEnabled(property->isEnabled());
    }
    if (item->widgetLabel) {
        QFont font = item->widgetLabel->font();
        font.setUnderline(false);
        item->widgetLabel->setFont(font);
        item->widgetLabel->setText(property->valueText());
        item->widgetLabel->setToolTip(property->valueText());
        item->widgetLabel->setEnabled(property->isEnabled());
    }
    // The editor gets its enabled state and tooltip here; its value is not written.
    if (item->widget) {
        QFont font = item->widget->font();
        font.setUnderline(false);
        item->widget->setFont(font);
        item->widget->setEnabled(property->isEnabled());
        item->widget->setToolTip(property->valueText());
    }
}

void QtButtonPropertyBrowser::setExpanded(QtBrowserItem *index, bool expanded)
{
    if (WidgetItem *item = m_indexToItem.value(index))
        setExpanded(item, expanded);
}

bool QtButtonPropertyBrowser::isExpanded(QtBrowserItem *index) const
{
    const WidgetItem *item = m_indexToItem.value(index);
    return item && item->expanded;
}

// Opens or closes a group's frame row and keeps the button in line. Called from a click or from
// code, it leads to one expanded or collapsed signal, because slotToggled emits it when the
// checked state really changes.
void QtButtonPropertyBrowser::setExpanded(WidgetItem *item, bool expanded)
{
    // Also ends the recursion: setChecked below fires slotToggled, which calls back in here and
    // finds the state already set. The flag must therefore change before the button does.
    if (item->expanded == expanded || !item->container)
        return;
    item->expanded = expanded;
    const int row = gridRow(item);
    QGridLayout *layout = layoutOf(item);
    if (expanded) {
        insertRow(layout, row + 1);
        layout->addWidget(item->container, row + 1, 0, 1, 2);
        item->container->show();
    } else {
        // The frame leaves the grid first, since removeRow moves just the rows below the one it
        // closes.
        layout->removeWidget(item->container);
        item->container->hide();
        removeRow(layout, row + 1);
    }
    item->button->setChecked(expanded);
    item->button->setIcon(QIcon(expanded ? kOpenPicture : kClosedPicture));
}

void QtButtonPropertyBrowser::slotToggled(bool checked)
{
    WidgetItem *item = m_buttonToItem.value(sender());
    if (!item)
        return;
    // After a click this moves the frame; after a call from code the work is already under way and
    // this returns at once, leaving just the signal to send.
    setExpanded(item, checked);
    if (checked)
        emit expanded(m_itemToIndex.value(item));
    else
        emit collapsed(m_itemToIndex.value(item));
}

// Gives each former group that is still queued its name label back. Items that gained a child or
// were removed in the meantime have already left the queue.
void QtButtonPropertyBrowser::slotUpdate()
{
    for (WidgetItem *item : qAsConst(m_recreateQueue)) {
        WidgetItem *parentItem = item->parent;
        // A nested row belongs in its parent's frame, a top-level one directly in the browser.
        QWidget *w = parentItem ? static_cast<QWidget *>(parentItem->container) : static_cast<QWidget *>(this);
        QGridLayout *layout = layoutOf(item);
        const int row = gridRow(item);
        item->label = new QLabel(w);
        item->label->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
        const int span = (item->widget || item->widgetLabel) ? 1 : 2;
        layout->addWidget(item->label, row, 0, 1, span);
        updateItem(item);
    }
    m_recreateQueue.clear();
}

void QtButtonPropertyBrowser::slotEditorDestroyed()
{
    // destroyed() comes from the QObject destructor, when the widget part is already gone, so the
    // pointer serves as a map key and must not be used as a widget.
    auto *editor = static_cast<QWidget *>(sender());
    WidgetItem *item = m_widgetToItem.take(editor);
    // Clearing the pointer keeps updateItem from touching the dead editor and itemRemoved from
    // deleting it a second time.
    if (item)
        item->widget = nullptr;
}
