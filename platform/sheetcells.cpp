// Ordering and range of a worksheet's sparse cells.

#include "platform/sheetcells.h"

#include <algorithm>

void SheetCells::finish()
{
    if (cells.isEmpty()) {
        firstRow = lastRow = firstColumn = lastColumn = 0;
        return;
    }
    const auto rowMajor = [](const SheetCell &a, const SheetCell &b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    };
    // Sheets are written row by row; only a file out of order pays for a sort.
    if (!std::is_sorted(cells.cbegin(), cells.cend(), rowMajor))
        std::stable_sort(cells.begin(), cells.end(), rowMajor);
    // A cell written twice keeps its last value.
    auto out = cells.begin();
    for (auto it = cells.begin(); it != cells.end(); ++it) {
        if (out != cells.begin() && (out - 1)->row == it->row && (out - 1)->column == it->column)
            *(out - 1) = std::move(*it);
        else
            *out++ = std::move(*it);
    }
    cells.erase(out, cells.end());

    firstRow = cells.constFirst().row;
    lastRow = cells.constLast().row;
    firstColumn = lastColumn = cells.constFirst().column;
    for (const SheetCell &cell : qAsConst(cells)) {
        firstColumn = std::min(firstColumn, cell.column);
        lastColumn = std::max(lastColumn, cell.column);
    }
}
