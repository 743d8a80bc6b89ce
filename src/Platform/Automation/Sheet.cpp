/*
 * Stores a sheet as a sparse map from position to cell, so blank cells need no entry. Values set
 * through setValue are normalised by storedValue, which turns numeric text into numbers unless the
 * cell has text format, while setHyperlink and putCell store what they are given. Edits that can
 * blank a cell also drop its entry, which usedRange depends on because it measures every entry in
 * the map.
 */
#include "Automation/Sheet.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace Automation {

std::optional<double> readNumber(const QString& text) {
    // Accepts "5.", ".5" and "-1e3", but not "1,5", "inf" or "nan", which stay text. "1e999" fits
    // the pattern but overflows, and is turned down by the check after conversion.
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    const QString trimmed = text.trimmed();
    if (!decimal.match(trimmed).hasMatch()) {
        return std::nullopt;
    }
    bool ok = false;
    const double number = trimmed.toDouble(&ok);
    if (!ok || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

namespace {

QVariant storedValue(const QVariant& value, bool textFormat) {
    if (!value.isValid() || value.isNull() || value.toString().isEmpty()) {
        return {};
    }
    // Has to come before the numeric conversions: "007" stays as typed in a text cell but becomes
    // 7 elsewhere.
    if (textFormat) {
        return value.toString();
    }
    // Strings are left out because they would count as convertible whatever they contain; they go
    // through readNumber instead. A boolean true is stored as 1.
    if (value.userType() != QMetaType::QString && value.canConvert<double>()) {
        return value.toDouble();
    }
    const QString text = value.toString();
    const auto number = readNumber(text);
    return number ? QVariant(*number) : QVariant(text);
}

} // namespace

QVariant Sheet::value(const CellPosition& cell) const {
    const auto found = m_cells.find(cell);
    return found == m_cells.end() ? QVariant() : found->second.value;
}

template <class Change> void Sheet::changeEach(const CellRange& range, Change change) {
    for (int row = range.first.row; row <= range.last.row; ++row) {
        for (int column = range.first.column; column <= range.last.column; ++column) {
            const CellPosition position{row, column};
            // Creates the cell if it is missing, so that the change can see its format. The
            // reference dies with the erase below and must not be used after it.
            Cell& cell = m_cells[position];
            change(cell);
            if (cell.isEmpty()) {
                m_cells.erase(position);
            }
        }
    }
}

void Sheet::setValue(const CellRange& range, const QVariant& value) {
    changeEach(range, [&value](Cell& cell) { cell.value = storedValue(value, cell.textFormat); });
}

void Sheet::setTextFormat(const CellRange& range, bool textFormat) {
    // Affects later writes only; a number already stored is not turned back into text.
    changeEach(range, [textFormat](Cell& cell) { cell.textFormat = textFormat; });
}

void Sheet::clearContents(const CellRange& range) {
    // Walks the cells that exist, so that clearing a whole sheet costs what the sheet holds.
    for (auto it = m_cells.begin(); it != m_cells.end();) {
        Cell& cell = it->second;
        if (range.contains(it->first)) {
            cell.value = QVariant();
            cell.link.reset();
        }
        // Erasing invalidates the iterator, so the next one comes from erase itself.
        it = cell.isEmpty() ? m_cells.erase(it) : std::next(it);
    }
}

void Sheet::setHyperlink(const CellPosition& position, const Hyperlink& link, const QString& display) {
    Cell& cell = m_cells[position];
    cell.link = link;
    // Bypasses storedValue, so a display text such as "2024" stays text.
    cell.value = display.isEmpty() ? link.address : display;
}

void Sheet::putCell(const CellPosition& position, const Cell& cell) {
    if (cell.isEmpty()) {
        m_cells.erase(position);
    } else {
        m_cells[position] = cell;
    }
}

CellRange Sheet::usedRange() const {
    if (m_cells.empty()) {
        return {};
    }
    // The top row is taken from the first entry and never lowered, which relies on the map being
    // ordered by row first. Entries at row 2, column 5 and row 4, column 1 give rows 2 to 4 and
    // columns 1 to 5.
    CellRange used{m_cells.begin()->first, m_cells.begin()->first};
    for (const auto& [position, cell] : m_cells) {
        used.first.column = std::min(used.first.column, position.column);
        used.last.column = std::max(used.last.column, position.column);
        used.last.row = std::max(used.last.row, position.row);
    }
    return used;
}

} // namespace Automation
