#pragma once
// Reads .xls workbooks (BIFF, as older spreadsheet programs write them)
// through FreeXL, offering what the xlsx reader offers: the sheet names and
// one sheet's cells as the texts a user sees, dates written as the xlsx
// reader writes them. Stands in where no spreadsheet ODBC driver is installed.

#include "platform/sheetcells.h"

#include <QString>
#include <QStringList>

class XlsDocument
{
public:
    XlsDocument() = default;
    ~XlsDocument();
    XlsDocument(const XlsDocument &) = delete;
    XlsDocument &operator=(const XlsDocument &) = delete;

    // Opens the workbook; false, with errorString(), for a file FreeXL cannot
    // read as one (also a password-protected workbook).
    bool load(const QString &path);
    QString errorString() const { return m_error; }
    QStringList sheetNames() const { return m_sheetNames; }
    bool readSheet(int index, SheetCells *cells);

private:
    void close();

    const void *m_handle = nullptr;
    QString m_error;
    QStringList m_sheetNames;
};
