#pragma once

#include "Automation/CellAddress.h"

#include <QString>
#include <QVariant>

#include <map>
#include <optional>

namespace Automation {

struct Hyperlink {
    QString address;
    QString subAddress;
    QString screenTip;

    friend bool operator==(const Hyperlink&, const Hyperlink&) = default;
};

// The printed page's margins in inches; a new sheet has the ones saving writes by default.
struct PageMargins {
    double left = 0.7;
    double right = 0.7;
    double top = 0.75;
    double bottom = 0.75;
    double header = 0.3;
    double footer = 0.3;

    friend bool operator==(const PageMargins&, const PageMargins&) = default;
};

// A number in plain decimal notation, such as "-0.25" or "1E3"; nothing for any other text, and for
// "inf", "nan" and hexadecimal, which the number parser would also take.
std::optional<double> readNumber(const QString& text);

// What one cell holds: a text or a number (or nothing), whether it keeps what it is given as text, and
// its hyperlink.
struct Cell {
    QVariant value;
    bool textFormat = false;
    std::optional<Hyperlink> link;

    bool isEmpty() const { return !value.isValid() && !textFormat && !link; }
};

// One worksheet: its name and the cells that hold something, by position.
class Sheet {
public:
    explicit Sheet(QString name) : m_name(std::move(name)) {}

    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    const PageMargins& margins() const { return m_margins; }
    void setMargins(const PageMargins& margins) { m_margins = margins; }

    const std::map<CellPosition, Cell>& cells() const { return m_cells; }
    QVariant value(const CellPosition& cell) const;

    // A text becomes a number where it reads as one, unless the cell keeps text; an empty text or an
    // invalid value empties the cell.
    void setValue(const CellRange& range, const QVariant& value);
    void setTextFormat(const CellRange& range, bool textFormat);
    // Removes the values and hyperlinks and keeps the text format.
    void clearContents(const CellRange& range);
    void setHyperlink(const CellPosition& cell, const Hyperlink& link, const QString& display);
    void putCell(const CellPosition& position, const Cell& cell);

    // The smallest rectangle around every cell that holds something; the first cell on an empty sheet.
    CellRange usedRange() const;

private:
    template <class Change> void changeEach(const CellRange& range, Change change);

    QString m_name;
    PageMargins m_margins;
    std::map<CellPosition, Cell> m_cells;
};

} // namespace Automation
