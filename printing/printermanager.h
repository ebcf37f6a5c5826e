#pragma once
// The installed label printers: the system's printers whose driver reports the
// product's make and model, and the one the program prints on by default. It
// keeps nothing: every call asks the system again.

#include <QObject>
#include <QString>
#include <QStringList>

class PrinterManager : public QObject
{
    Q_OBJECT
public:
    static PrinterManager *instance();

    // The make-and-model text of the product's printer driver, compared whole
    // and case-sensitively.
    static const char *const labelPrinterModel;

    // Names of the label printers in the order the system lists its printers.
    QStringList labelPrinterNames() const;
    // The system's default printer when it is a label printer, else the first
    // label printer, else "".
    QString defaultPrinterName() const;

private:
    PrinterManager() = default;
    Q_DISABLE_COPY(PrinterManager)
};
