/*
 * Keeps a workbook's ordered list of sheets and a weak reference to the active one. Sheets are
 * found by one-based position, by name or by identity, and adding or removing one moves the active
 * reference along. New names are checked by refusesName(), which gives a reason but changes
 * nothing; Sheet::setName() itself checks nothing.
 */
#include "Automation/Workbook.h"

#include <algorithm>

namespace Automation {

namespace {

// What a workbook file allows in a sheet name.
constexpr qsizetype MaxSheetNameLength = 31;
const QString ForbiddenSheetNameCharacters = QStringLiteral(":\\/?*[]");

bool sameName(const QString& left, const QString& right) {
    return left.compare(right, Qt::CaseInsensitive) == 0;
}

} // namespace

Workbook::Workbook() {
    addSheet();
}

Workbook::Workbook(std::vector<std::shared_ptr<Sheet>> sheets) : m_sheets(std::move(sheets)) {
    if (!m_sheets.empty()) {
        m_activeSheet = m_sheets.front();
    }
}

std::shared_ptr<Sheet> Workbook::sheet(int index) const {
    // Positions run from 1 to sheetCount(), so 1 gives m_sheets[0]; 0 or a negative index gives
    // null.
    return index >= 1 && index <= sheetCount() ? m_sheets[static_cast<std::size_t>(index - 1)] : nullptr;
}

std::shared_ptr<Sheet> Workbook::sheet(const QString& name) const {
    const auto found = std::find_if(m_sheets.begin(), m_sheets.end(),
                                    [&name](const auto& sheet) { return sameName(sheet->name(), name); });
    return found == m_sheets.end() ? nullptr : *found;
}

bool Workbook::contains(const Sheet& sheet) const {
    return std::any_of(m_sheets.begin(), m_sheets.end(),
                       [&sheet](const auto& held) { return held.get() == &sheet; });
}

std::shared_ptr<Sheet> Workbook::addSheet() {
    QString name;
    do {
        // The counter moves on even when a name is taken: with "sheet1" present, "Sheet1" is
        // passed over and "Sheet2" tried. Numbers of removed sheets are not handed out again.
        name = QStringLiteral("Sheet%1").arg(m_nextSheetNumber++);
    } while (sheet(name));
    auto added = std::make_shared<Sheet>(name);
    // With no active sheet the search gives end(), so the new sheet goes last, as in the default
    // constructor.
    const auto active = std::find(m_sheets.begin(), m_sheets.end(), activeSheet());
    m_sheets.insert(active, added);
    m_activeSheet = added;
    return added;
}

QString Workbook::refusesName(const Sheet& renamed, const QString& name) const {
    if (name.isEmpty() || name.size() > MaxSheetNameLength) {
        return QStringLiteral("A sheet name has 1 to %1 characters.").arg(MaxSheetNameLength);
    }
    if (std::any_of(name.begin(), name.end(),
                    [](QChar c) { return ForbiddenSheetNameCharacters.contains(c); }) ||
        name.startsWith(u'\'') || name.endsWith(u'\'')) {
        return QStringLiteral("A sheet name may not hold %1 nor begin or end with an apostrophe.")
            .arg(ForbiddenSheetNameCharacters);
    }
    const auto other = sheet(name);
    // A sheet may take its own name again, for instance with other capitals.
    if (other && other.get() != &renamed) {
        return QStringLiteral("Another sheet is already named \"%1\".").arg(name);
    }
    return {};
}

bool Workbook::removeSheet(const Sheet& removed) {
    const auto found = std::find_if(m_sheets.begin(), m_sheets.end(),
                                    [&removed](const auto& held) { return held.get() == &removed; });
    if (found == m_sheets.end() || m_sheets.size() == 1) {
        return false;
    }
    // Asked before the erase, which may free the sheet that the weak reference points to.
    const bool wasActive = found->get() == activeSheet().get();
    const auto next = m_sheets.erase(found);
    if (wasActive) {
        m_activeSheet = next == m_sheets.end() ? m_sheets.back() : *next;
    }
    return true;
}

} // namespace Automation
