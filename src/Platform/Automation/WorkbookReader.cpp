#include "Automation/WorkbookReader.h"

#include "Automation/ZipArchive.h"

#include <QDir>
#include <QSet>
#include <QXmlStreamReader>

#include <map>
#include <set>
#include <vector>

namespace Automation {

namespace {

// A larger part is refused rather than inflated into memory.
constexpr qint64 MaxPartBytes = qint64{256} * 1024 * 1024;
// The number format that files know as "@".
constexpr int TextNumberFormatId = 49;

const QString PackageRelationships = QStringLiteral("_rels/.rels");
// Package parts that carry nothing the application shows, and which saving writes anew.
const QSet<QString> RegeneratedParts = {QStringLiteral("[Content_Types].xml"), PackageRelationships,
                                        QStringLiteral("docProps/app.xml"),
                                        QStringLiteral("docProps/core.xml")};

// Elements whose content is view or print state that saving writes anew.
const QSet<QString> RegeneratedWorkbookElements = {QStringLiteral("fileVersion"),
                                                   QStringLiteral("workbookPr"), QStringLiteral("bookViews"),
                                                   QStringLiteral("calcPr")};
const QSet<QString> RegeneratedSheetElements = {QStringLiteral("dimension"), QStringLiteral("sheetViews"),
                                                QStringLiteral("sheetFormatPr"),
                                                QStringLiteral("pageMargins")};
const QSet<QString> RegeneratedSheetProperties = {QStringLiteral("outlinePr"), QStringLiteral("pageSetUpPr")};
// Row attributes that say only where the row is.
const QSet<QString> RowPlacement = {QStringLiteral("r"), QStringLiteral("spans"),
                                    QStringLiteral("dyDescent")};

struct NotAWorkbook {
    QString reason;
};

struct Relationship {
    QString type;
    QString target;
};

using Relationships = std::map<QString, Relationship>;

// A cell format as the styles part gives it.
struct CellFormat {
    bool text = false;
    bool plain = true;
    bool defaultFont = true;
};

QString folderOf(const QString& part) {
    const int slash = part.lastIndexOf(u'/');
    return slash < 0 ? QString() : part.left(slash + 1);
}

QString relationshipsOf(const QString& part) {
    return folderOf(part) + QStringLiteral("_rels/") + part.mid(folderOf(part).size()) +
           QStringLiteral(".rels");
}

QString resolve(const QString& fromPart, const QString& target) {
    const QString path = target.startsWith(u'/') ? target.mid(1) : folderOf(fromPart) + target;
    return QDir::cleanPath(path);
}

QString typeName(const QString& type) {
    return type.mid(type.lastIndexOf(u'/') + 1);
}

QString attribute(const QXmlStreamReader& xml, const QString& name) {
    return xml.attributes().value(name).toString();
}

// The relationship id, whatever prefix the file binds to its namespace.
QString relationshipId(const QXmlStreamReader& xml) {
    for (const QXmlStreamAttribute& attribute : xml.attributes()) {
        if (attribute.name() == QLatin1String("id") && !attribute.namespaceUri().isEmpty()) {
            return attribute.value().toString();
        }
    }
    return {};
}

class Reader {
public:
    explicit Reader(const QString& path) : m_archive(path) {}

    std::shared_ptr<Workbook> read() {
        if (!m_archive.isOpen()) {
            throw NotAWorkbook{QStringLiteral("it is no zip archive")};
        }
        const QString workbookPart = officeDocument();
        const Relationships parts = relationships(workbookPart);
        for (const auto& [id, relationship] : parts) {
            readSupportingPart(workbookPart, relationship);
        }
        std::vector<std::shared_ptr<Sheet>> sheets;
        for (const auto& [name, id] : sheetList(workbookPart)) {
            const auto found = parts.find(id);
            if (found == parts.end()) {
                throw NotAWorkbook{QStringLiteral("the sheet \"%1\" has no part").arg(name)};
            }
            if (typeName(found->second.type) != QLatin1String("worksheet")) {
                // A chart sheet or the like, which is not kept.
                m_holdsMore = true;
                continue;
            }
            sheets.push_back(readSheet(name, resolve(workbookPart, found->second.target)));
        }
        if (sheets.empty()) {
            throw NotAWorkbook{QStringLiteral("it has no sheets")};
        }
        checkEveryPartWasRead();
        auto workbook = std::make_shared<Workbook>(std::move(sheets));
        workbook->setHoldsMore(m_holdsMore);
        return workbook;
    }

private:
    QByteArray part(const QString& name) {
        m_readParts.insert(name);
        QString fault;
        auto bytes = m_archive.read(name, MaxPartBytes, fault);
        if (!bytes) {
            throw NotAWorkbook{fault};
        }
        return *bytes;
    }

    void checkXml(const QXmlStreamReader& xml, const QString& name) const {
        if (xml.hasError()) {
            throw NotAWorkbook{QStringLiteral("%1 is not well formed (%2)").arg(name, xml.errorString())};
        }
    }

    // Enters the document element of a part.
    void enterRoot(QXmlStreamReader& xml, const QString& name) const {
        if (!xml.readNextStartElement()) {
            checkXml(xml, name);
            throw NotAWorkbook{QStringLiteral("%1 is empty").arg(name)};
        }
    }

    // Skips an element that this model does not keep. Only an empty one loses nothing.
    void skipUnknown(QXmlStreamReader& xml) {
        if (!xml.attributes().isEmpty()) {
            m_holdsMore = true;
        }
        while (xml.readNextStartElement()) {
            m_holdsMore = true;
            xml.skipCurrentElement();
        }
    }

    Relationships relationships(const QString& ofPart) {
        Relationships found;
        const QString name = relationshipsOf(ofPart);
        if (!m_archive.contains(name)) {
            return found;
        }
        QXmlStreamReader xml(part(name));
        enterRoot(xml, name);
        while (xml.readNextStartElement()) {
            found[attribute(xml, QStringLiteral("Id"))] = {attribute(xml, QStringLiteral("Type")),
                                                           attribute(xml, QStringLiteral("Target"))};
            xml.skipCurrentElement();
        }
        checkXml(xml, name);
        return found;
    }

    QString officeDocument() {
        if (!m_archive.contains(PackageRelationships)) {
            throw NotAWorkbook{QStringLiteral("it has no package relationships")};
        }
        for (const auto& [id, relationship] : relationships(QString())) {
            if (typeName(relationship.type) == QLatin1String("officeDocument")) {
                return resolve(QString(), relationship.target);
            }
        }
        throw NotAWorkbook{QStringLiteral("it names no main document")};
    }

    void readSupportingPart(const QString& workbookPart, const Relationship& relationship) {
        const QString type = typeName(relationship.type);
        const QString name = resolve(workbookPart, relationship.target);
        if (type == QLatin1String("sharedStrings")) {
            readSharedStrings(name);
        } else if (type == QLatin1String("styles")) {
            readStyles(name);
        } else if (type == QLatin1String("theme")) {
            m_readParts.insert(name);
        } else if (type != QLatin1String("worksheet")) {
            m_holdsMore = true;
        }
    }

    std::vector<std::pair<QString, QString>> sheetList(const QString& name) {
        std::vector<std::pair<QString, QString>> sheets;
        QXmlStreamReader xml(part(name));
        enterRoot(xml, name);
        while (xml.readNextStartElement()) {
            if (xml.name() != QLatin1String("sheets")) {
                if (RegeneratedWorkbookElements.contains(xml.name().toString())) {
                    xml.skipCurrentElement();
                } else {
                    skipUnknown(xml);
                }
                continue;
            }
            while (xml.readNextStartElement()) {
                const QString state = attribute(xml, QStringLiteral("state"));
                if (xml.name() != QLatin1String("sheet") ||
                    (!state.isEmpty() && state != QLatin1String("visible"))) {
                    m_holdsMore = true;
                }
                sheets.emplace_back(attribute(xml, QStringLiteral("name")), relationshipId(xml));
                xml.skipCurrentElement();
            }
        }
        checkXml(xml, name);
        return sheets;
    }

    // Reads a string item: plain text, or runs of text whose formatting is not kept.
    QString stringItem(QXmlStreamReader& xml) {
        QString text;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("t")) {
                text += xml.readElementText();
            } else if (xml.name() == QLatin1String("r")) {
                m_holdsMore = true;
                while (xml.readNextStartElement()) {
                    if (xml.name() == QLatin1String("t")) {
                        text += xml.readElementText();
                    } else {
                        xml.skipCurrentElement();
                    }
                }
            } else {
                skipUnknown(xml);
            }
        }
        return text;
    }

    void readSharedStrings(const QString& name) {
        QXmlStreamReader xml(part(name));
        enterRoot(xml, name);
        while (xml.readNextStartElement()) {
            m_sharedStrings.append(stringItem(xml));
        }
        checkXml(xml, name);
    }

    void readNumberFormats(QXmlStreamReader& xml, QSet<int>& textFormats) {
        while (xml.readNextStartElement()) {
            if (attribute(xml, QStringLiteral("formatCode")) == QLatin1String("@")) {
                textFormats.insert(attribute(xml, QStringLiteral("numFmtId")).toInt());
            }
            xml.skipCurrentElement();
        }
    }

    void readCellFormats(QXmlStreamReader& xml, const QSet<int>& textFormats) {
        while (xml.readNextStartElement()) {
            const int numberFormat = attribute(xml, QStringLiteral("numFmtId")).toInt();
            CellFormat format;
            format.text = numberFormat == TextNumberFormatId || textFormats.contains(numberFormat);
            format.defaultFont = attribute(xml, QStringLiteral("fontId")).toInt() == 0;
            format.plain = (numberFormat == 0 || format.text) &&
                           attribute(xml, QStringLiteral("fillId")).toInt() == 0 &&
                           attribute(xml, QStringLiteral("borderId")).toInt() == 0;
            // Alignment and protection are all an xf may hold.
            while (xml.readNextStartElement()) {
                format.plain = false;
                xml.skipCurrentElement();
            }
            m_cellFormats.push_back(format);
        }
    }

    void readStyles(const QString& name) {
        QXmlStreamReader xml(part(name));
        enterRoot(xml, name);
        QSet<int> textFormats;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("numFmts")) {
                readNumberFormats(xml, textFormats);
            } else if (xml.name() == QLatin1String("cellXfs")) {
                readCellFormats(xml, textFormats);
            } else {
                // Fonts, fills, borders and named styles matter only through the cell formats.
                xml.skipCurrentElement();
            }
        }
        checkXml(xml, name);
    }

    CellFormat cellFormat(const QString& index) {
        if (index.isEmpty()) {
            return {};
        }
        const int at = index.toInt();
        if (at < 0 || at >= static_cast<int>(m_cellFormats.size())) {
            m_holdsMore = true;
            return {};
        }
        return m_cellFormats[static_cast<std::size_t>(at)];
    }

    QString sharedString(const QString& index) const {
        bool ok = false;
        const int at = index.toInt(&ok);
        if (!ok || at < 0 || at >= m_sharedStrings.size()) {
            throw NotAWorkbook{QStringLiteral("a cell names a missing shared text")};
        }
        return m_sharedStrings[at];
    }

    void readCell(QXmlStreamReader& xml, Sheet& sheet, int row, int& column,
                  std::set<CellPosition>& styledFont) {
        const QString reference = attribute(xml, QStringLiteral("r"));
        CellPosition position{row, column + 1};
        if (!reference.isEmpty()) {
            const auto parsed = parseCell(reference);
            if (!parsed || parsed->row != row) {
                throw NotAWorkbook{QStringLiteral("the cell address \"%1\" is wrong").arg(reference)};
            }
            position = *parsed;
        }
        column = position.column;
        const QString type = attribute(xml, QStringLiteral("t"));
        const CellFormat format = cellFormat(attribute(xml, QStringLiteral("s")));
        m_holdsMore = m_holdsMore || !format.plain;
        if (!format.defaultFont) {
            styledFont.insert(position);
        }
        Cell cell;
        cell.textFormat = format.text;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("v")) {
                const QString text = xml.readElementText();
                if (type == QLatin1String("s")) {
                    cell.value = sharedString(text);
                } else if (type.isEmpty() || type == QLatin1String("n")) {
                    cell.value = text.toDouble();
                } else {
                    // Formula texts, truth values, errors and dates are shown but not kept as such.
                    m_holdsMore = m_holdsMore || type != QLatin1String("str");
                    cell.value = text;
                }
            } else if (xml.name() == QLatin1String("is")) {
                cell.value = stringItem(xml);
            } else {
                m_holdsMore = true;
                xml.skipCurrentElement();
            }
        }
        if (cell.value.isValid() && cell.value.toString().isEmpty()) {
            cell.value = QVariant();
        }
        sheet.putCell(position, cell);
    }

    void readRows(QXmlStreamReader& xml, Sheet& sheet, std::set<CellPosition>& styledFont) {
        int row = 0;
        while (xml.readNextStartElement()) {
            const QString number = attribute(xml, QStringLiteral("r"));
            row = number.isEmpty() ? row + 1 : number.toInt();
            if (row < 1 || row > MaxRows) {
                throw NotAWorkbook{QStringLiteral("a row number is wrong")};
            }
            for (const QXmlStreamAttribute& rowAttribute : xml.attributes()) {
                m_holdsMore = m_holdsMore || !RowPlacement.contains(rowAttribute.name().toString());
            }
            int column = 0;
            while (xml.readNextStartElement()) {
                readCell(xml, sheet, row, column, styledFont);
            }
        }
    }

    void readHyperlinks(QXmlStreamReader& xml, Sheet& sheet, const Relationships& links) {
        while (xml.readNextStartElement()) {
            const auto cell = parseCell(attribute(xml, QStringLiteral("ref")));
            const auto target = links.find(relationshipId(xml));
            if (!cell) {
                m_holdsMore = true;
                xml.skipCurrentElement();
                continue;
            }
            Cell linked = sheet.cells().count(*cell) ? sheet.cells().at(*cell) : Cell{};
            linked.link = Hyperlink{target == links.end() ? QString() : target->second.target,
                                    attribute(xml, QStringLiteral("location")),
                                    attribute(xml, QStringLiteral("tooltip"))};
            sheet.putCell(*cell, linked);
            xml.skipCurrentElement();
        }
    }

    std::shared_ptr<Sheet> readSheet(const QString& sheetName, const QString& name) {
        Relationships links = relationships(name);
        for (const auto& [id, relationship] : links) {
            m_holdsMore = m_holdsMore || typeName(relationship.type) != QLatin1String("hyperlink");
        }
        auto sheet = std::make_shared<Sheet>(sheetName);
        std::set<CellPosition> styledFont;
        QXmlStreamReader xml(part(name));
        enterRoot(xml, name);
        while (xml.readNextStartElement()) {
            const QString element = xml.name().toString();
            if (element == QLatin1String("sheetData")) {
                readRows(xml, *sheet, styledFont);
            } else if (element == QLatin1String("hyperlinks")) {
                readHyperlinks(xml, *sheet, links);
            } else if (element == QLatin1String("sheetPr")) {
                while (xml.readNextStartElement()) {
                    m_holdsMore = m_holdsMore || !RegeneratedSheetProperties.contains(xml.name().toString());
                    xml.skipCurrentElement();
                }
            } else if (RegeneratedSheetElements.contains(element)) {
                xml.skipCurrentElement();
            } else {
                skipUnknown(xml);
            }
        }
        checkXml(xml, name);
        // A hyperlink's own look is written anew with it; any other font is formatting that is not kept.
        for (const CellPosition& position : styledFont) {
            const auto cell = sheet->cells().find(position);
            m_holdsMore = m_holdsMore || cell == sheet->cells().end() || !cell->second.link;
        }
        return sheet;
    }

    void checkEveryPartWasRead() {
        for (const QString& entry : m_archive.entries()) {
            if (!entry.endsWith(u'/') && !RegeneratedParts.contains(entry) && !m_readParts.contains(entry)) {
                m_holdsMore = true;
            }
        }
    }

    ZipArchive m_archive;
    QSet<QString> m_readParts;
    QStringList m_sharedStrings;
    std::vector<CellFormat> m_cellFormats;
    bool m_holdsMore = false;
};

} // namespace

std::shared_ptr<Workbook> readWorkbook(const QString& path, QString& fault) {
    try {
        return Reader(path).read();
    } catch (const NotAWorkbook& notAWorkbook) {
        fault = QStringLiteral("\"%1\" is not a workbook: %2.")
                    .arg(QDir::toNativeSeparators(path), notAWorkbook.reason);
        return nullptr;
    }
}

} // namespace Automation
