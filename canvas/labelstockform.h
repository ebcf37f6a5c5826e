#pragma once
// Pieces the new-label and label-setup dialogs build alike: captioned spin
// boxes of the size grid, the shape and printer combos, and the way a printer
// list fills the printer combo.

#include <QString>
#include <QStringList>

class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QSpinBox;
class QWidget;

namespace LabelStockForm {

// A spin box of the size grid; no unit suffix (the heading names the unit).
QSpinBox *spinBox(QWidget *parent, const char *name, int minimum, int maximum, int value, bool enabled);

// The caption and its control side by side, 12 pixels apart, in one grid
// cell; returns the caption.
QLabel *addCaptioned(QGridLayout *grid, int row, int column, const QString &caption, const char *captionName,
                     QWidget *control, QWidget *parent);

// The empty blue marker and the heading beside it.
QHBoxLayout *heading(QWidget *parent, const char *markerName, QLabel **label, const char *labelName,
                     const QString &text);

// Rectangle, rounded rectangle, ellipse, by PaperShape index.
QComboBox *shapeCombo(QWidget *parent);

// A combo with a plain list view as drop-down.
QComboBox *listCombo(QWidget *parent, const char *name);

// Refills the printer combo: the names in order, or one item "Printer driver
// not loaded" without data when there is none; every item gets the printer
// icon.
void fillPrinterCombo(QComboBox *combo, const QStringList &names);

// Makes the printer of that text current; a name not listed changes nothing.
void selectPrinter(QComboBox *combo, const QString &name);

} // namespace LabelStockForm
