// Shared form pieces of the label-stock dialogs.

#include "canvas/labelstockform.h"

#include "shell/imagehelper.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListView>
#include <QSpinBox>

namespace {
// Creates and fills controls for its callers without keeping any state. Widgets belong to the
// parent passed in, while a returned layout has no owner until the caller adds it to another one.
// Object names are set at creation because the dialogs' slots and styles can refer to them. For
// printers, the combo is filled first and the selection made afterwards, since filling starts the
// list anew.
constexpr int kPrinterIconIndex = 3;
constexpr int kCaptionSpacing = 12;

}

namespace LabelStockForm {

// The range is set before the value because a new QSpinBox only allows 0 to 99: a value of 150 for
// a 1 to 999 box would otherwise be cut to 99.
QSpinBox *spinBox(QWidget *parent, const char *name, int minimum, int maximum, int value, bool enabled)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(minimum, maximum);
    box->setValue(value);
    box->setEnabled(enabled);
    return box;
}

QLabel *addCaptioned(QGridLayout *grid, int row, int column, const QString &caption, const char *captionName,
                     QWidget *control, QWidget *parent)
{
    auto *cell = new QHBoxLayout();
    cell->setSpacing(kCaptionSpacing);
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(captionName));
    cell->addWidget(label);
    cell->addWidget(control);
    // The grid takes ownership of the cell layout here; the widgets in it already belong to the
    // parent.
    grid->addLayout(cell, row, column);
    return label;
}

// label must not be null, as the new heading is written through it. The marker is an empty label
// exactly 5 pixels wide, and the closing stretch keeps marker and text at the left.
QHBoxLayout *heading(QWidget *parent, const char *markerName, QLabel **label, const char *labelName,
                     const QString &text)
{
    auto *cell = new QHBoxLayout();
    cell->setSpacing(8);
    auto *marker = new QLabel(parent);
    marker->setObjectName(QLatin1String(markerName));
    marker->setMinimumSize(5, 23);
    marker->setMaximumWidth(5);
    QFont font = marker->font();
    font.setPointSize(9);
    marker->setFont(font);
    cell->addWidget(marker);
    *label = new QLabel(text, parent);
    (*label)->setObjectName(QLatin1String(labelName));
    cell->addWidget(*label);
    cell->addStretch();
    return cell;
}

// The first item becomes current as it is added, so the combo starts at index 0.
QComboBox *shapeCombo(QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("shapeCombox"));
    combo->setView(new QListView(combo));
    combo->addItem(QCoreApplication::translate("LabelStockForm", "Rectangle"));
    // The space is a no-break one, so the name never wraps in the list.
    combo->addItem(QCoreApplication::translate("LabelStockForm", "Round\u00a0Rect"));
    combo->addItem(QCoreApplication::translate("LabelStockForm", "Ellipse"));
    return combo;
}

// Returns an empty combo with the default view; a caller wanting another view sets it.
QComboBox *listCombo(QWidget *parent, const char *name)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    return combo;
}

void fillPrinterCombo(QComboBox *combo, const QStringList &names)
{
    combo->clear();
    if (!names.isEmpty())
        combo->addItems(names);
    else
        combo->addItem(QIcon(), QCoreApplication::translate("LabelStockForm", "Printer driver not loaded"));
    combo->setIconSize(QSize(32, 32));
    const QIcon icon(ImageHelper::instance()->propertyIconPath(kPrinterIconIndex));
    // Runs over the combo's own count rather than the names, so the placeholder gets the icon too:
    // no names still give one item.
    for (int i = 0; i < combo->count(); ++i)
        combo->setItemIcon(i, icon);
}

void selectPrinter(QComboBox *combo, const QString &name)
{
    // Case must match as well: "Office" does not select "office". findText() returns -1 when
    // nothing matches, and the first of several equal names wins.
    const int index = combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

} // namespace LabelStockForm
