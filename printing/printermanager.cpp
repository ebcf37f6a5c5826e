// Lists the label printers through Qt's view of the system's print queues.

#include "printing/printermanager.h"

#include <QPrinter>
#include <QPrinterInfo>

const char *const PrinterManager::labelPrinterModel = "TESSMOR LABEL";

PrinterManager *PrinterManager::instance()
{
    // Never destroyed; the function-local static is created once, thread-safely.
    static PrinterManager *manager = new PrinterManager;
    return manager;
}

QStringList PrinterManager::labelPrinterNames() const
{
    const QString model = QString::fromLatin1(labelPrinterModel);
    QStringList names;
    const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
    for (const QPrinterInfo &printer : printers) {
        if (printer.makeAndModel() == model)
            names.append(printer.printerName());
    }
    return names;
}

QString PrinterManager::defaultPrinterName() const
{
    const QStringList names = labelPrinterNames();
    // The printer a freshly made QPrinter prints on is the system default.
    const QString systemDefault = QPrinter().printerName();
    if (names.contains(systemDefault, Qt::CaseSensitive))
        return systemDefault;
    return names.value(0);
}
