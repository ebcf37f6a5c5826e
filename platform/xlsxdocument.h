#pragma once
// Reads .xlsx workbooks for data import: the sheet names, and one sheet's
// cells as the texts a user sees (shared and inline strings, numbers,
// booleans, cached formula values, dates and times of the 1900 and 1904
// systems). Reads only: nothing is ever written to the file.
//
// The file may come from anyone, so every part is read as a stream with
// limits: an entry may not inflate beyond kMaxEntryBytes nor beyond
// kMaxInflateRatio times its compressed size (a zip bomb), a sheet keeps at
// most kMaxCells cells and the workbook as many shared strings, and
// references or string indices out of range give empty cells. A part cut
// short keeps what was read before the cut.

#include "platform/sheetcells.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class QuaZip;

class XlsxDocument
{
public:
    static constexpr qint64 kMaxEntryBytes = 256LL * 1024 * 1024;
    static constexpr qint64 kMaxInflateRatio = 200;
    // Ratios are only judged past this size: small parts of repeated markup
    // compress very well and are harmless.
    static constexpr qint64 kRatioFreeBytes = 8LL * 1024 * 1024;
    static constexpr int kMaxCells = 5 * 1000 * 1000;

    XlsxDocument();
    ~XlsxDocument();
    XlsxDocument(const XlsxDocument &) = delete;
    XlsxDocument &operator=(const XlsxDocument &) = delete;

    // Opens the workbook and reads its sheet list. False, with errorString(),
    // for a file that is not an xlsx workbook.
    bool load(const QString &path);
    QString errorString() const { return m_error; }

    // Every sheet's name in workbook order, chartsheets included.
    QStringList sheetNames() const;
    bool isDate1904() const { return m_date1904; }

    // The cells of sheet number index (from 0) that hold a value. False for
    // an index out of range or a part that cannot be read at all; a
    // chartsheet has no cells and reads as an empty sheet. A part cut short
    // or over a limit leaves what was read and sets errorString().
    bool readSheet(int index, SheetCells *cells);

private:
    struct Sheet {
        QString name;
        QString part; // path inside the zip; empty for a sheet without one
        bool chart = false;
    };

    bool readWorkbook();
    bool readStyles();
    bool readSharedStrings();
    QString cellText(const QString &type, int style, const QString &value, const QString &inlineText) const;

    std::unique_ptr<QuaZip> m_zip;
    QString m_error;
    QVector<Sheet> m_sheets;
    QString m_sharedStringsPart;
    QString m_stylesPart;
    bool m_date1904 = false;
    bool m_stylesRead = false;
    bool m_stringsRead = false;
    QVector<QString> m_sharedStrings;
    // Cell style index -> the kind of number it shows (plain, date, time).
    QVector<int> m_styleKinds;
};
