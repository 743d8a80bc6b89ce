#pragma once

#include <QStringView>

#include <optional>
#include <tuple>

namespace Automation {

// The size of a sheet, as workbook files allow it.
inline constexpr int MaxRows = 1048576;
inline constexpr int MaxColumns = 16384;

// A cell by its row and column, both counted from 1.
struct CellPosition {
    int row = 1;
    int column = 1;

    friend bool operator==(const CellPosition&, const CellPosition&) = default;
    // Row by row, so that the cells of a sheet are kept in the order files list them.
    friend bool operator<(const CellPosition& left, const CellPosition& right) {
        return std::tie(left.row, left.column) < std::tie(right.row, right.column);
    }
};

// A rectangle of cells, its corners included.
struct CellRange {
    CellPosition first;
    CellPosition last;

    int rows() const { return last.row - first.row + 1; }
    int columns() const { return last.column - first.column + 1; }
    bool contains(const CellPosition& cell) const {
        return cell.row >= first.row && cell.row <= last.row && cell.column >= first.column &&
               cell.column <= last.column;
    }

    friend bool operator==(const CellRange&, const CellRange&) = default;
};

bool isValidCell(const CellPosition& cell);

// Reads an address in letters and digits, such as "B3" or "$AA$10"; nothing when it names no cell.
std::optional<CellPosition> parseCell(QStringView address);

// Reads "B3" or "A1:C4", in either corner order; nothing when it names no cells.
std::optional<CellRange> parseRange(QStringView address);

} // namespace Automation
