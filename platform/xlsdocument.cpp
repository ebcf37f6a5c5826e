// The FreeXL layer: sheet list and cell texts of .xls workbooks.

#include "platform/xlsdocument.h"

#include "platform/celltext.h"

#include <freexl.h>

#include <QDateTime>
#include <QFile>

// Reads .xls workbooks through FreeXL. load opens the file and collects the sheet names, and
// readSheet then turns one sheet's values into texts, using CellText for fractional numbers. Both
// work on m_handle, so readSheet fails until a load has succeeded. A new load closes the previous
// workbook first, and the destructor closes the last one.
XlsDocument::~XlsDocument()
{
    close();
}

void XlsDocument::close()
{
    if (m_handle)
        freexl_close(m_handle);
    // Clearing the handle makes a repeated close harmless, as when the destructor runs after a
    // failed load.
    m_handle = nullptr;
}

bool XlsDocument::load(const QString &path)
{
    close();
    m_error.clear();
    m_sheetNames.clear();
    const QByteArray native = QFile::encodeName(path);
    const int opened = freexl_open(native.constData(), &m_handle);
    if (opened != FREEXL_OK) {
        // FreeXL wants its handle closed even after a failed open.
        close();
        m_error = QStringLiteral("not an xls workbook (FreeXL error %1)").arg(opened);
        return false;
    }
    unsigned int count = 0;
    if (freexl_get_info(m_handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) {
        close();
        m_error = QStringLiteral("the workbook lists no sheets");
        return false;
    }
    unsigned int password = 0;
    // Only a positive answer rejects the workbook; if the query itself fails, loading goes on.
    if (freexl_get_info(m_handle, FREEXL_BIFF_PASSWORD, &password) == FREEXL_OK && password == FREEXL_BIFF_OBFUSCATED) {
        close();
        m_error = QStringLiteral("the workbook is protected by a password");
        return false;
    }
    // FreeXL takes the sheet index as an unsigned short, so the loop stops before the cast could
    // wrap.
    for (unsigned int i = 0; i < count && i < 0xffff; ++i) {
        const char *name = nullptr;
        // A sheet whose name cannot be read still gets an entry, which keeps positions in
        // m_sheetNames equal to FreeXL's sheet indexes.
        if (freexl_get_worksheet_name(m_handle, static_cast<unsigned short>(i), &name) != FREEXL_OK || !name)
            m_sheetNames.append(QString());
        else
            m_sheetNames.append(QString::fromUtf8(name));
    }
    return true;
}

bool XlsDocument::readSheet(int index, SheetCells *cells)
{
    *cells = SheetCells();
    if (!m_handle || index < 0 || index >= m_sheetNames.size())
        return false;
    // FreeXL reads dimensions and cells from the active worksheet, so this must come before both.
    if (freexl_select_active_worksheet(m_handle, static_cast<unsigned short>(index)) != FREEXL_OK)
        return false;
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_worksheet_dimensions(m_handle, &rows, &columns) != FREEXL_OK)
        return false;

    for (unsigned int r = 0; r < rows && r < unsigned(kMaxSheetRows); ++r) {
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue value;
            // An unreadable cell is skipped and does not fail the sheet.
            if (freexl_get_cell_value(m_handle, r, c, &value) != FREEXL_OK)
                continue;
            QString text;
            switch (value.type) {
            case FREEXL_CELL_INT:
                text = QString::number(value.value.int_value);
                break;
            case FREEXL_CELL_DOUBLE:
                text = CellText::number(value.value.double_value);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
                text = QString::fromUtf8(value.value.text_value);
                break;
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_TIME:
                // "YYYY-MM-DD" and "HH:MM:SS" are already the texts Qt writes.
                text = QString::fromUtf8(value.value.text_value);
                break;
            case FREEXL_CELL_DATETIME:
                // "YYYY-MM-DD HH:MM:SS" as Qt writes it, with the T.
                text = QString::fromUtf8(value.value.text_value);
                text.replace(QLatin1Char(' '), QLatin1Char('T'));
                break;
            default:
                break;
            }
            // Empty and unhandled cell types leave text empty and are dropped here. FreeXL counts
            // from 0 and SheetCell from 1, so r 0, c 0 is stored as row 1, column 1.
            if (!text.isEmpty())
                cells->cells.append({int(r) + 1, int(c) + 1, std::move(text)});
        }
    }
    // The loops already deliver row-major order, so this mainly computes the range; without it the
    // range would stay 0.
    cells->finish();
    return true;
}
