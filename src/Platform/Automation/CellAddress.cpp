/*
 * Turns address texts into row and column numbers counted from 1. parseRange splits at the first
 * colon and has parseCell read each side, so both forms obey the same limits.
 */
#include "Automation/CellAddress.h"

#include <algorithm>

namespace Automation {

namespace {

constexpr int LettersInAlphabet = 26;

bool isAsciiLetter(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

bool isValidCell(const CellPosition& cell) {
    return cell.row >= 1 && cell.row <= MaxRows && cell.column >= 1 && cell.column <= MaxColumns;
}

std::optional<CellPosition> parseCell(QStringView address) {
    qsizetype at = 0;
    const auto skipAbsoluteMark = [&] {
        if (at < address.size() && address[at] == u'$') {
            ++at;
        }
    };
    skipAbsoluteMark();
    // Counting stops early on overlong input, which the range check then refuses.
    long long column = 0;
    const qsizetype lettersStart = at;
    for (; at < address.size() && isAsciiLetter(address[at]); ++at) {
        // Letters are digits 1 to 26 in base 26: "AA" gives 1, then 1 * 26 + 1 = 27. The cap of
        // one past the last column keeps long input from overflowing and is itself out of range.
        column = std::min<long long>(
            column * LettersInAlphabet + (address[at].toUpper().unicode() - u'A' + 1), MaxColumns + 1LL);
    }
    if (at == lettersStart) {
        return std::nullopt;
    }
    skipAbsoluteMark();
    long long row = 0;
    const qsizetype digitsStart = at;
    for (; at < address.size() && isAsciiDigit(address[at]); ++at) {
        row = std::min<long long>(row * 10 + (address[at].unicode() - u'0'), MaxRows + 1LL);
    }
    // Refuses a missing row and trailing characters, such as "B" or "B3x". Row 0 passes here and
    // fails in isValidCell.
    if (at == digitsStart || at != address.size()) {
        return std::nullopt;
    }
    const CellPosition cell{static_cast<int>(row), static_cast<int>(column)};
    return isValidCell(cell) ? std::optional(cell) : std::nullopt;
}

std::optional<CellRange> parseRange(QStringView address) {
    const qsizetype colon = address.indexOf(u':');
    const auto first = parseCell(colon < 0 ? address : address.left(colon));
    const auto last = colon < 0 ? first : parseCell(address.mid(colon + 1));
    if (!first || !last) {
        return std::nullopt;
    }
    // Rows and columns are sorted separately, so "C1:A4" becomes A1 to C4.
    return CellRange{{std::min(first->row, last->row), std::min(first->column, last->column)},
                     {std::max(first->row, last->row), std::max(first->column, last->column)}};
}

} // namespace Automation
