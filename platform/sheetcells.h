#pragma once
// The cells of one worksheet as a workbook reader leaves them: the texts a user
// sees, sparse, with the range they cover. Shared by the xlsx and xls layers.

#include <QString>
#include <QVector>

struct SheetCell {
    int row = 0;    // from 1
    int column = 0; // from 1
    QString text;
};

struct SheetCells {
    // The cells that hold a value, in row-major order. Cells without a value
    // (styled but empty) are left out, so a range that a file merely claims
    // (its dimension tag) never makes rows of nothing.
    QVector<SheetCell> cells;
    // The bounding range of those cells; 0 when there are none.
    int firstRow = 0;
    int lastRow = 0;
    int firstColumn = 0;
    int lastColumn = 0;

    bool isEmpty() const { return cells.isEmpty(); }
    int rowCount() const { return cells.isEmpty() ? 0 : lastRow - firstRow + 1; }
    int columnCount() const { return cells.isEmpty() ? 0 : lastColumn - firstColumn + 1; }

    // Sorts the cells into row-major order and computes the range; readers
    // call it once after adding every cell.
    void finish();
};

// The largest sheet a spreadsheet program makes; references beyond it are
// not cells of a workbook.
constexpr int kMaxSheetRows = 1048576;
constexpr int kMaxSheetColumns = 16384;
