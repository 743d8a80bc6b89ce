#pragma once

#include "Automation/Sheet.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

namespace Automation {

// What a workbook says about itself, shown as its properties. A null creation time means the moment of
// saving.
struct DocumentProperties {
    QString title;
    QString subject;
    QString author;
    QString manager;
    QString company;
    QString category;
    QString keywords;
    QString comments;
    QString status;
    QString hyperlinkBase;
    QDateTime created;
};

// A workbook as the application holds it: its sheets in order, the active one, and the file it came from
// or was last saved to.
class Workbook {
public:
    // A new workbook has one sheet, "Sheet1".
    Workbook();
    // A workbook read from a file, with its sheets in order; the first one is active.
    explicit Workbook(std::vector<std::shared_ptr<Sheet>> sheets);

    const QString& path() const { return m_path; }
    void setPath(const QString& path) { m_path = path; }

    const DocumentProperties& properties() const { return m_properties; }
    void setProperties(const DocumentProperties& properties) { m_properties = properties; }

    // Set when the file held anything that reading does not understand, so that saving would destroy it;
    // the text names the first such thing.
    bool holdsMore() const { return !m_notUnderstood.isEmpty(); }
    const QString& notUnderstood() const { return m_notUnderstood; }
    void setNotUnderstood(const QString& what) { m_notUnderstood = what; }

    const std::vector<std::shared_ptr<Sheet>>& sheets() const { return m_sheets; }
    int sheetCount() const { return static_cast<int>(m_sheets.size()); }
    // By position from 1, or by name in any letter case; null when there is none.
    std::shared_ptr<Sheet> sheet(int index) const;
    std::shared_ptr<Sheet> sheet(const QString& name) const;
    bool contains(const Sheet& sheet) const;

    std::shared_ptr<Sheet> activeSheet() const { return m_activeSheet.lock(); }
    void activate(const std::shared_ptr<Sheet>& sheet) { m_activeSheet = sheet; }

    // A new sheet with the next free name "SheetN", placed before the active sheet and made active.
    std::shared_ptr<Sheet> addSheet();
    // The reason a sheet may not take the name, or an empty text when it may.
    QString refusesName(const Sheet& sheet, const QString& name) const;
    // Removes a sheet unless it is the last one; the sheet after it (or else before it) becomes active.
    bool removeSheet(const Sheet& sheet);

private:
    QString m_path;
    QString m_notUnderstood;
    DocumentProperties m_properties;
    std::vector<std::shared_ptr<Sheet>> m_sheets;
    std::weak_ptr<Sheet> m_activeSheet;
    int m_nextSheetNumber = 1;
};

} // namespace Automation
