/*
 * Reads a workbook file into sheets, cells, hyperlinks, margins and document properties. Reader
 * follows the package's relationships from the root to the main document, takes in shared strings
 * and styles, and then reads the sheets, whose cells refer to both by index. Two outcomes are kept
 * apart: a file that cannot be read as a workbook throws NotAWorkbook, which readWorkbook() turns
 * into a null result and a fault text, while content outside the rules listed here is noted, and
 * the workbook is still returned but reports that it holds more. The first such note is the one
 * kept.
 */
#include "Automation/WorkbookReader.h"

#include "Automation/WorkbookWriter.h"
#include "Automation/ZipArchive.h"

#include <QDir>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace Automation {

namespace {

// All parts of one workbook together may unpack to no more than this; a larger workbook is refused
// rather than inflated into memory.
constexpr qint64 MaxUnpackedBytes = qint64{256} * 1024 * 1024;
// The number formats that files know as "General" and as "@".
constexpr int GeneralNumberFormatId = 0;
constexpr int TextNumberFormatId = 49;

// Has to be the name relationshipsOf() makes of an empty part name, since packageParts() tests for
// this one and then reads through relationships().
const QString PackageRelationships = QStringLiteral("_rels/.rels");
// It only names the types of the other parts, which saving writes anew.
const QString ContentTypes = QStringLiteral("[Content_Types].xml");

// Reading keeps a workbook only as far as it understands it: each element and attribute below, with the
// values listed (any value where none are). Everything else marks the workbook as holding more, so that
// saving never destroys what reading did not take in.
struct AttributeRule {
    // The attribute's name without its prefix, so "id" also covers "r:id".
    const char* name;
    QStringList values;
};
using AttributeRules = std::vector<AttributeRule>;

// The two spellings of an XML truth value. A rule that lists Yes or No accepts the setting in that
// state alone; an attribute that is absent is not tested at all.
const QStringList Yes = {QStringLiteral("1"), QStringLiteral("true")};
const QStringList No = {QStringLiteral("0"), QStringLiteral("false")};

// Namespace declarations are no attributes; this one only lets other readers skip what they do not know.
const AttributeRules RootAttributes = {{"Ignorable", {}}};

const AttributeRules FileVersion = {
    {"appName", {}}, {"lastEdited", {}}, {"lowestEdited", {}}, {"rupBuild", {}}};
// A workbook that counts its dates from 1904 is marked, because the same day number means another
// day there.
const AttributeRules WorkbookProperties = {{"defaultThemeVersion", {}}, {"date1904", No}};
// The window's place and size say nothing about the workbook; which sheet is active is kept.
const AttributeRules WorkbookView = {{"xWindow", {}},
                                     {"yWindow", {}},
                                     {"windowWidth", {}},
                                     {"windowHeight", {}},
                                     {"activeTab", {}},
                                     {"visibility", {QStringLiteral("visible")}},
                                     {"minimized", No},
                                     {"showHorizontalScroll", Yes},
                                     {"showVerticalScroll", Yes},
                                     {"showSheetTabs", Yes},
                                     {"tabRatio", {QStringLiteral("600")}},
                                     {"firstSheet", {QStringLiteral("0")}},
                                     {"autoFilterDateGrouping", Yes}};
// A hidden sheet has another state than "visible" and so marks the workbook.
const AttributeRules SheetEntry = {
    {"name", {}}, {"sheetId", {}}, {"id", {}}, {"state", {QStringLiteral("visible")}}};
const AttributeRules Calculation = {
    {"calcId", {}}, {"fullCalcOnLoad", {}}, {"calcMode", {QStringLiteral("auto")}}};

// These and the page set-up values below are the format's defaults, so a file that spells them out
// says the same as one that leaves them out.
const AttributeRules OutlineProperties = {
    {"summaryBelow", Yes}, {"summaryRight", Yes}, {"applyStyles", No}, {"showOutlineSymbols", Yes}};
const AttributeRules PageSetUpProperties = {{"autoPageBreaks", Yes}, {"fitToPage", No}};
const AttributeRules Dimension = {{"ref", {}}};
// Whether a sheet's tab is selected follows the active sheet, which is kept.
const AttributeRules SheetView = {{"workbookViewId", {QStringLiteral("0")}},
                                  {"tabSelected", {}},
                                  {"view", {QStringLiteral("normal")}},
                                  {"zoomScale", {QStringLiteral("100")}},
                                  {"zoomScaleNormal", {QStringLiteral("0"), QStringLiteral("100")}},
                                  {"topLeftCell", {QStringLiteral("A1")}},
                                  {"showGridLines", Yes},
                                  {"rightToLeft", No},
                                  {"showRowColHeaders", Yes},
                                  {"showZeros", Yes},
                                  {"showFormulas", No},
                                  {"showOutlineSymbols", Yes},
                                  {"showRuler", Yes},
                                  {"showWhiteSpace", Yes},
                                  {"defaultGridColor", Yes},
                                  {"colorId", {QStringLiteral("64")}},
                                  {"windowProtection", No}};
// A selection anywhere but on the first cell, such as activeCell="C5", marks the workbook.
const AttributeRules Selection = {{"activeCell", {QStringLiteral("A1")}},
                                  {"sqref", {QStringLiteral("A1")}},
                                  {"activeCellId", {QStringLiteral("0")}}};
// The text's descent is the font's, not the sheet's.
const AttributeRules SheetFormat = {{"baseColWidth", {QStringLiteral("8")}},
                                    {"defaultRowHeight", {QStringLiteral("15")}},
                                    {"customHeight", No},
                                    {"zeroHeight", No},
                                    {"thickTop", No},
                                    {"thickBottom", No},
                                    {"outlineLevelRow", {QStringLiteral("0")}},
                                    {"outlineLevelCol", {QStringLiteral("0")}},
                                    {"dyDescent", {}}};
// Attributes that say only where a row is.
const AttributeRules Row = {{"r", {}}, {"spans", {}}, {"dyDescent", {}}};
// The type is limited to numbers and texts: a cell with t="b" or t="e" marks the workbook here,
// though cellValue() still gives its text.
const AttributeRules CellAttributes = {
    {"r", {}},
    {"s", {}},
    {"t", {QStringLiteral("n"), QStringLiteral("s"), QStringLiteral("inlineStr"), QStringLiteral("str")}}};
const AttributeRules HyperlinkAttributes = {
    {"ref", {}}, {"id", {}}, {"location", {}}, {"tooltip", {}}, {"display", {}}};
const AttributeRules Count = {{"count", {}}};
const AttributeRules FontsAttributes = {{"count", {}}, {"knownFonts", {}}};
const AttributeRules TableStyles = {
    {"count", {QStringLiteral("0")}}, {"defaultTableStyle", {}}, {"defaultPivotStyle", {}}};
const AttributeRules SharedStrings = {{"count", {}}, {"uniqueCount", {}}, {"Ignorable", {}}};
// The "space" attribute needs no handling, as textOf() keeps white space in any case.
const AttributeRules Text = {{"space", {}}};
const AttributeRules CellStyle = {
    {"name", {}}, {"xfId", {}}, {"builtinId", {QStringLiteral("0"), QStringLiteral("8")}}, {"hidden", No}};
// An xf says which font, fill, border and number format apply; whether they apply is the same for all.
const AttributeRules CellFormatAttributes = {{"numFmtId", {}},
                                             {"fontId", {}},
                                             {"fillId", {}},
                                             {"borderId", {}},
                                             {"xfId", {}},
                                             {"applyNumberFormat", {}},
                                             {"applyFont", {}},
                                             {"applyFill", {}},
                                             {"applyBorder", {}},
                                             {"applyAlignment", {}},
                                             {"applyProtection", {}},
                                             {"pivotButton", No},
                                             {"quotePrefix", No}};
// A number format that the file defines itself is accepted just when its code is "@"; a date or
// currency format marks the workbook.
const AttributeRules NumberFormat = {{"numFmtId", {}}, {"formatCode", {QStringLiteral("@")}}};
const AttributeRules PageMarginAttributes = {{"left", {}},   {"right", {}},  {"top", {}},
                                             {"bottom", {}}, {"header", {}}, {"footer", {}}};

// The texts of the document's properties, by the element that holds each.
struct PropertyField {
    const char* element;
    QString DocumentProperties::*member;
};
// The element names differ from the fields in places: "creator" fills author, "description" fills
// comments and "contentStatus" fills status. Names are compared without their prefix, so one table
// serves elements of several namespaces.
const PropertyField CoreFields[] = {
    {"title", &DocumentProperties::title},          {"subject", &DocumentProperties::subject},
    {"creator", &DocumentProperties::author},       {"keywords", &DocumentProperties::keywords},
    {"description", &DocumentProperties::comments}, {"category", &DocumentProperties::category},
    {"contentStatus", &DocumentProperties::status}};
const PropertyField ApplicationFields[] = {{"Company", &DocumentProperties::company},
                                           {"Manager", &DocumentProperties::manager},
                                           {"HyperlinkBase", &DocumentProperties::hyperlinkBase}};
// The application's own entries, with the values that saving writes. The lists of parts follow the
// sheets.
struct TextRule {
    const char* element;
    QStringList values;
};
// An entry without values is skipped unread; with values, any other text marks the workbook, such
// as DocSecurity holding "2".
const TextRule ApplicationEntries[] = {
    {"Application", {}},       {"AppVersion", {}},    {"DocSecurity", {QStringLiteral("0")}},
    {"ScaleCrop", No},         {"LinksUpToDate", No}, {"SharedDoc", No},
    {"HyperlinksChanged", No}, {"HeadingPairs", {}},  {"TitlesOfParts", {}}};

// An element's children by name, each with its attributes as "name=value" in order: the shape of a
// font, a fill or a border.
using Shape = std::map<QString, QStringList>;

// The sorting makes the order in the file irrelevant: b="2" a="1" gives "a=1", "b=2". Prefixes are
// left out.
QStringList attributesOf(const QXmlStreamReader& xml) {
    QStringList attributes;
    for (const QXmlStreamAttribute& attribute : xml.attributes()) {
        attributes.append(attribute.name().toString() + u'=' + attribute.value().toString());
    }
    attributes.sort();
    return attributes;
}

// Builds an expected shape in the form that shapeOf() gives for one read from a file. Several
// attributes are separated by a blank and have to be listed in sorted order, as attributesOf()
// sorts what it reads.
Shape shape(std::initializer_list<std::pair<const char*, const char*>> children) {
    Shape made;
    for (const auto& [name, attributes] : children) {
        // Splitting an empty text would give a list with one empty entry, which never equals the
        // empty list of an element without attributes.
        made[QString::fromLatin1(name)] =
            *attributes ? QString::fromLatin1(attributes).split(u' ') : QStringList();
    }
    return made;
}

// The font of every cell that has no format of its own, as saving writes it.
const Shape DefaultFont = shape({{"name", "val=Calibri"},
                                 {"sz", "val=11"},
                                 {"family", "val=2"},
                                 {"color", "theme=1"},
                                 {"scheme", "val=minor"}});
// The looks that saving gives a hyperlink, and with the text format.
const Shape LinkFont =
    shape({{"u", ""}, {"sz", "val=11"}, {"color", "theme=10"}, {"name", "val=Calibri"}, {"family", "val=2"}});
// Shapes compare as whole maps: the order of the children plays no part, but one more child, such
// as bold, or a size of 12 makes a different font.
const Shape TextLinkFont = shape({{"u", ""},
                                  {"sz", "val=11"},
                                  {"color", "rgb=FF0000FF"},
                                  {"name", "val=Calibri"},
                                  {"family", "val=2"},
                                  {"scheme", "val=minor"}});
// A fill without a pattern is accepted in two spellings, with patternType left out and with it set
// to "none".
const Shape NoFill = shape({{"patternFill", ""}});
const Shape NoneFill = shape({{"patternFill", "patternType=none"}});
const Shape NoBorder = shape({{"left", ""}, {"right", ""}, {"top", ""}, {"bottom", ""}, {"diagonal", ""}});

// Thrown where no workbook can be made of the file. What is merely not kept goes through
// notUnderstood() instead and lets reading go on.
struct NotAWorkbook {
    QString reason;
};

// One entry of a relationships part. The target stays as written and goes through resolve() before
// it names a part; an external hyperlink uses it unresolved as its address.
struct Relationship {
    QString type;
    QString target;
    bool external = false;
};

using Relationships = std::map<QString, Relationship>;

enum class FontLook { Default, Link, Other };

// A cell format as the styles part gives it.
struct CellFormat {
    // Independent of plain: a cell format with "@" and nothing else is both.
    bool text = false;
    // Nothing but the text format, if that: no font, fill, border, alignment or protection of its own.
    bool plain = true;
    // Plain but for a hyperlink's look, which saving writes anew with the link.
    bool linkLook = false;
};

// Keeps the slash, so that a name can be appended directly: "xl/workbook.xml" gives "xl/", and a
// name without a folder gives an empty text.
QString folderOf(const QString& part) {
    const int slash = part.lastIndexOf(u'/');
    return slash < 0 ? QString() : part.left(slash + 1);
}

// The relationships of "xl/workbook.xml" lie in "xl/_rels/workbook.xml.rels"; an empty name, which
// stands for the package itself, gives "_rels/.rels".
QString relationshipsOf(const QString& part) {
    return folderOf(part) + QStringLiteral("_rels/") + part.mid(folderOf(part).size()) +
           QStringLiteral(".rels");
}

// A target with a leading slash counts from the package's root, any other from the folder of the
// part that names it. From "xl/workbook.xml", "worksheets/sheet1.xml" becomes
// "xl/worksheets/sheet1.xml"; cleanPath() resolves steps such as "../", so that the result can
// match an entry's name.
QString resolve(const QString& fromPart, const QString& target) {
    const QString path = target.startsWith(u'/') ? target.mid(1) : folderOf(fromPart) + target;
    return QDir::cleanPath(path);
}

// The last segment of the type's address, so the kind is recognised whatever namespace comes
// before it. A type without a slash is returned whole, as lastIndexOf() then gives -1.
QString typeName(const QString& type) {
    return type.mid(type.lastIndexOf(u'/') + 1);
}

// Looks for the name as written in the file, prefix included, and gives an empty text both for an
// empty attribute and for a missing one.
QString attribute(const QXmlStreamReader& xml, const QString& name) {
    return xml.attributes().value(name).toString();
}

bool isNamed(const QXmlStreamReader& xml, const char* name) {
    return xml.name() == QLatin1String(name);
}

// The relationship id, whatever prefix the file binds to its namespace.
QString relationshipId(const QXmlStreamReader& xml) {
    // An unprefixed "id" has no namespace and is passed over, so it is not taken for the
    // relationship's.
    for (const QXmlStreamAttribute& attribute : xml.attributes()) {
        if (attribute.name() == QLatin1String("id") && !attribute.namespaceUri().isEmpty()) {
            return attribute.value().toString();
        }
    }
    return {};
}

// True when one rule has the attribute's local name and either lists no values or lists this one.
// An empty rule list accepts nothing, which is how elements without permitted attributes are
// checked.
bool follows(const QXmlStreamAttribute& attribute, const AttributeRules& rules) {
    return std::any_of(rules.begin(), rules.end(), [&attribute](const AttributeRule& rule) {
        return attribute.name() == QLatin1String(rule.name) &&
               (rule.values.isEmpty() ||
                std::any_of(rule.values.begin(), rule.values.end(),
                            [&attribute](const QString& value) { return attribute.value() == value; }));
    });
}

// An element's content in a canonical form: names with their namespaces, attributes in order, and the
// text that is more than white space. Two parts that differ only in how they are written compare equal.
QString canonical(QXmlStreamReader& xml) {
    // End tags are written without a name, as the nesting already tells which element they close.
    // On malformed input the loop ends with a partial form, so a caller that reads a file has to
    // check the reader's error.
    QString form;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            form += u'<' + xml.namespaceUri().toString() + u'|' + xml.name().toString() + u' ' +
                    attributesOf(xml).join(u' ') + u'>';
        } else if (xml.isEndElement()) {
            form += QStringLiteral("</>");
        } else if (xml.isCharacters() && !xml.isWhitespace()) {
            form += xml.text().toString();
        }
    }
    return form;
}

// The canonical form of the theme that saving writes, worked out once.
const QString& writtenThemeForm() {
    static const QString form = [] {
        QXmlStreamReader xml(writtenTheme());
        return canonical(xml);
    }();
    return form;
}

// Holds the state of reading one file: the methods fill the members as they move through the
// parts, so a Reader is used for a single read().
class Reader {
public:
    explicit Reader(const QString& path) : m_archive(path) {}

    std::shared_ptr<Workbook> read() {
        if (!m_archive.isOpen()) {
            throw NotAWorkbook{QStringLiteral("it is no zip archive")};
        }
        const QString workbookPart = packageParts();
        const Relationships parts = relationships(workbookPart);
        // Shared strings and styles are read before the sheets, because cells name texts and
        // formats by index. The map runs in order of the ids, not of the file, which does no harm,
        // as none of the readers called here uses what another has read.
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
                notUnderstood(QStringLiteral("the sheet \"%1\" of the kind %2")
                                  .arg(name, typeName(found->second.type)));
                continue;
            }
            sheets.push_back(readSheet(name, resolve(workbookPart, found->second.target)));
        }
        if (sheets.empty()) {
            throw NotAWorkbook{QStringLiteral("it has no sheets")};
        }
        // Comes after the sheets, as a part counts as read once part() was called for it.
        checkEveryPartWasRead();
        // The constructor makes the first sheet active, and that stays so when the stated tab does
        // not exist: with one sheet and activeTab="4" the first is active and the workbook is
        // marked.
        auto workbook = std::make_shared<Workbook>(sheets);
        if (m_activeTab >= 0 && m_activeTab < static_cast<int>(sheets.size())) {
            workbook->activate(sheets[static_cast<std::size_t>(m_activeTab)]);
        } else {
            notUnderstood(QStringLiteral("the active sheet %1").arg(m_activeTab));
        }
        workbook->setProperties(m_properties);
        workbook->setNotUnderstood(m_notUnderstood);
        return workbook;
    }

private:
    using Handlers = std::initializer_list<std::pair<const char*, std::function<void()>>>;

    // Keeps the first thing that reading does not understand, for a refused save to name.
    void notUnderstood(const QString& what) {
        // m_part is the part opened last, so the note tells where the thing was found.
        if (m_notUnderstood.isEmpty()) {
            m_notUnderstood = what + QStringLiteral(" in ") + m_part;
        }
    }

    void understood(bool is, const QString& what) {
        if (!is) {
            notUnderstood(what);
        }
    }

    QByteArray part(const QString& name) {
        m_readParts.insert(name);
        m_part = name;
        QString fault;
        // The archive gets what is left of the shared limit: after parts of 200 MiB in all, the
        // next may take 56 MiB.
        auto bytes = m_archive.read(name, MaxUnpackedBytes - m_unpackedBytes, fault);
        if (!bytes) {
            throw NotAWorkbook{fault};
        }
        m_unpackedBytes += bytes->size();
        return *bytes;
    }

    // A reader that meets an error ends its loops as if the content were over, so a part is known
    // to be complete only once this has passed; it therefore follows the last read of a part.
    void checkXml(const QXmlStreamReader& xml, const QString& name) const {
        if (xml.hasError()) {
            throw NotAWorkbook{QStringLiteral("%1 is not well formed (%2)").arg(name, xml.errorString())};
        }
    }

    // Enters the document element of a part.
    void enterRoot(QXmlStreamReader& xml, const QString& name, const AttributeRules& rules = RootAttributes) {
        if (!xml.readNextStartElement()) {
            // An error at the very start also gives no element, so it is reported first as
            // malformed, not as an empty part.
            checkXml(xml, name);
            throw NotAWorkbook{QStringLiteral("%1 is empty").arg(name)};
        }
        checkAttributes(xml, rules);
    }

    // Has to run before the reader moves on, since it then no longer holds the element's
    // attributes. With no rules given, any attribute at all marks the workbook.
    void checkAttributes(const QXmlStreamReader& xml, const AttributeRules& rules) {
        for (const QXmlStreamAttribute& attribute : xml.attributes()) {
            if (!follows(attribute, rules)) {
                notUnderstood(QStringLiteral("%1 %2=\"%3\"")
                                  .arg(xml.name(), attribute.qualifiedName(), attribute.value()));
            }
        }
    }

    // Skips an element that reading does not understand.
    void skipUnknown(QXmlStreamReader& xml) {
        notUnderstood(QStringLiteral("the element %1").arg(xml.qualifiedName()));
        xml.skipCurrentElement();
    }

    // An element that is understood by its attributes alone.
    void leaf(QXmlStreamReader& xml, const AttributeRules& rules) {
        checkAttributes(xml, rules);
        while (xml.readNextStartElement()) {
            skipUnknown(xml);
        }
    }

    // The element's text; a child element in it is not understood.
    QString textOf(QXmlStreamReader& xml) {
        // Child elements are consumed whole, so the first end tag met is the element's own. Text
        // is added piece by piece: a comment in the middle, as between "a" and "b", still gives
        // "ab".
        QString text;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isEndElement()) {
                break;
            }
            if (xml.isCharacters()) {
                text += xml.text();
            } else if (xml.isStartElement()) {
                skipUnknown(xml);
            }
        }
        return text;
    }

    // Hands each child element to the handler of its name, which reads it to its end.
    void children(QXmlStreamReader& xml, Handlers handlers) {
        // Each handler has to leave the reader on the end tag of its element; stopping earlier
        // would make grandchildren look like siblings, and going further would lose the next one.
        // An element that comes twice runs its handler twice.
        while (xml.readNextStartElement()) {
            const auto handler = std::find_if(handlers.begin(), handlers.end(), [&xml](const auto& entry) {
                return isNamed(xml, entry.first);
            });
            if (handler == handlers.end()) {
                skipUnknown(xml);
            } else {
                handler->second();
            }
        }
    }

    // The shape of an element whose children hold attributes only; nothing when it is deeper than that.
    std::optional<Shape> shapeOf(QXmlStreamReader& xml) {
        Shape found;
        // An attribute on the element itself cannot be told in a Shape, so it rules the shape out
        // just as deeper content does.
        bool flat = xml.attributes().isEmpty();
        while (xml.readNextStartElement()) {
            const QString name = xml.name().toString();
            // A second child of the same name would overwrite the first in the map, so it makes
            // the shape unusable.
            flat = flat && !found.count(name);
            found[name] = attributesOf(xml);
            while (xml.readNextStartElement()) {
                flat = false;
                xml.skipCurrentElement();
            }
        }
        return flat ? std::optional<Shape>(found) : std::nullopt;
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
            const QString mode = attribute(xml, QStringLiteral("TargetMode"));
            understood(isNamed(xml, "Relationship") && (mode.isEmpty() || mode == QLatin1String("External")),
                       QStringLiteral("a relationship of the mode \"%1\"").arg(mode));
            found[attribute(xml, QStringLiteral("Id"))] = {attribute(xml, QStringLiteral("Type")),
                                                           attribute(xml, QStringLiteral("Target")),
                                                           mode == QLatin1String("External")};
            xml.skipCurrentElement();
        }
        checkXml(xml, name);
        return found;
    }

    // Reads the package's own parts and returns the name of the main document.
    QString packageParts() {
        if (!m_archive.contains(PackageRelationships)) {
            throw NotAWorkbook{QStringLiteral("it has no package relationships")};
        }
        QString main;
        // The empty part name asks for the package's own relationships. Where two entries name a
        // main document, the first in order of id is used and the other noted; a properties entry
        // without its part is noted too.
        for (const auto& [id, relationship] : relationships(QString())) {
            const QString type = typeName(relationship.type);
            const QString name = resolve(QString(), relationship.target);
            if (type == QLatin1String("officeDocument") && main.isEmpty()) {
                main = name;
            } else if (type == QLatin1String("core-properties") && m_archive.contains(name)) {
                readCoreProperties(name);
            } else if (type == QLatin1String("extended-properties") && m_archive.contains(name)) {
                readApplicationProperties(name);
            } else {
                notUnderstood(QStringLiteral("a relationship to %1").arg(relationship.target));
            }
        }
        if (main.isEmpty()) {
            throw NotAWorkbook{QStringLiteral("it names no main document")};
        }
        return main;
    }

    void readCoreProperties(const QString& name) {
        QXmlStreamReader xml(part(name));
        enterRoot(xml, name);
        // Held back until the end, because the author's element may follow this one.
        QString lastModifiedBy;
        while (xml.readNextStartElement()) {
            const auto field =
                std::find_if(std::begin(CoreFields), std::end(CoreFields),
                             [&xml](const PropertyField& entry) { return isNamed(xml, entry.element); });
            if (field != std::end(CoreFields)) {
                checkAttributes(xml, {});
                m_properties.*(field->member) = textOf(xml);
            } else if (isNamed(xml, "lastModifiedBy")) {
                checkAttributes(xml, {});
                lastModifiedBy = textOf(xml);
            } else if (isNamed(xml, "created")) {
                checkAttributes(xml, {{"type", {}}});
                const QString text = textOf(xml);
                // Saving writes the time to the second in universal time, so only such a time is kept.
                m_properties.created = QDateTime::fromString(text, Qt::ISODate);
                // An offset such as "+02:00" parses but is not UTC, and a fraction of a second
                // parses but is missing when the time is written back, so both are noted.
                understood(m_properties.created.isValid() && m_properties.created.timeSpec() == Qt::UTC &&
                               m_properties.created.toString(Qt::ISODate) == text,
                           QStringLiteral("the creation time %1").arg(text));
            } else if (isNamed(xml, "modified")) {
                // Saving is a modification, and says when it was.
                xml.skipCurrentElement();
            } else {
                skipUnknown(xml);
            }
        }
        checkXml(xml, name);
        // Saving names the author as the last to modify it.
        understood(lastModifiedBy.isEmpty() || lastModifiedBy == m_properties.author,
                   QStringLiteral("the last author %1").arg(lastModifiedBy));
    }

    void readApplicationProperties(const QString& name) {
        QXmlStreamReader xml(part(name));
        enterRoot(xml, name);
        while (xml.readNextStartElement()) {
            checkAttributes(xml, {});
            // Three cases follow: a field is kept, an entry without values is skipped whole since
            // it may have children, as the lists of parts do, and an entry with values has to hold
            // one of them.
            const auto field =
                std::find_if(std::begin(ApplicationFields), std::end(ApplicationFields),
                             [&xml](const PropertyField& entry) { return isNamed(xml, entry.element); });
            const auto entry =
                std::find_if(std::begin(ApplicationEntries), std::end(ApplicationEntries),
                             [&xml](const TextRule& rule) { return isNamed(xml, rule.element); });
            if (field != std::end(ApplicationFields)) {
                m_properties.*(field->member) = textOf(xml);
            } else if (entry == std::end(ApplicationEntries)) {
                skipUnknown(xml);
            } else if (entry->values.isEmpty()) {
                xml.skipCurrentElement();
            } else {
                const QString text = textOf(xml);
                understood(entry->values.contains(text),
                           QStringLiteral("%1 %2").arg(QLatin1String(entry->element), text));
            }
        }
        checkXml(xml, name);
    }

    // Sheets are left to read(), which takes them in the order of the sheet list. A sheet part
    // that the list does not name stays unread and is left to checkEveryPartWasRead().
    void readSupportingPart(const QString& workbookPart, const Relationship& relationship) {
        const QString type = typeName(relationship.type);
        const QString name = resolve(workbookPart, relationship.target);
        understood(!relationship.external, QStringLiteral("a part outside the file"));
        if (type == QLatin1String("sharedStrings")) {
            readSharedStrings(name);
        } else if (type == QLatin1String("styles")) {
            readStyles(name);
        } else if (type == QLatin1String("theme")) {
            readTheme(name);
        } else if (type != QLatin1String("worksheet")) {
            notUnderstood(QStringLiteral("a part of the kind %1").arg(type));
        }
    }

    // The theme gives the fonts and colours that formats refer to; only the one saving writes is kept.
    void readTheme(const QString& name) {
        QXmlStreamReader xml(part(name));
        // The part is read to its end before the comparison, so a malformed theme is refused,
        // while a well-formed but different one is just noted.
        const QString form = canonical(xml);
        checkXml(xml, name);
        understood(form == writtenThemeForm(), QStringLiteral("a theme of its own"));
    }

    std::vector<std::pair<QString, QString>> sheetList(const QString& name) {
        std::vector<std::pair<QString, QString>> sheets;
        QXmlStreamReader xml(part(name));
        enterRoot(xml, name);
        int views = 0;
        m_activeTab = 0;
        // Protection and defined names have handlers that permit nothing inside: the bare element
        // passes, while an attribute or a child marks the workbook.
        children(xml, {{"fileVersion", [&] { leaf(xml, FileVersion); }},
                       {"workbookPr", [&] { leaf(xml, WorkbookProperties); }},
                       {"workbookProtection", [&] { leaf(xml, {}); }},
                       {"bookViews",
                        [&] {
                            checkAttributes(xml, {});
                            children(xml, {{"workbookView", [&] {
                                                understood(++views == 1, QStringLiteral("a second window"));
                                                // The attribute is read before leaf(), which moves
                                                // the reader past it; a missing one gives 0, the
                                                // first sheet.
                                                m_activeTab =
                                                    attribute(xml, QStringLiteral("activeTab")).toInt();
                                                leaf(xml, WorkbookView);
                                            }}});
                        }},
                       {"definedNames", [&] { leaf(xml, {}); }},
                       {"calcPr", [&] { leaf(xml, Calculation); }},
                       {"sheets", [&] {
                            checkAttributes(xml, {});
                            children(xml, {{"sheet", [&] {
                                                sheets.emplace_back(attribute(xml, QStringLiteral("name")),
                                                                    relationshipId(xml));
                                                leaf(xml, SheetEntry);
                                            }}});
                        }}});
        checkXml(xml, name);
        return sheets;
    }

    // Reads a string item: plain text only, since the runs of formatted text are not kept.
    QString stringItem(QXmlStreamReader& xml) {
        // Read without handlers, since every cell of text comes this way.
        QString text;
        // A formatted run has its text inside another element, so that text is left out and the
        // workbook marked: a lone run "ab" gives an empty text.
        while (xml.readNextStartElement()) {
            if (isNamed(xml, "t")) {
                checkAttributes(xml, Text);
                text += textOf(xml);
            } else {
                skipUnknown(xml);
            }
        }
        return text;
    }

    void readSharedStrings(const QString& name) {
        QXmlStreamReader xml(part(name));
        enterRoot(xml, name, SharedStrings);
        // An item that is not understood is still added, if only as an empty text, so the ones
        // after it keep the index by which cells name them.
        children(xml, {{"si", [&] { m_sharedStrings.append(stringItem(xml)); }}});
        checkXml(xml, name);
    }

    void readNumberFormats(QXmlStreamReader& xml, QSet<int>& textFormats) {
        checkAttributes(xml, Count);
        children(xml, {{"numFmt", [&] {
                            // The id goes in whatever the code is; for a code other than "@",
                            // leaf() marks the workbook.
                            textFormats.insert(attribute(xml, QStringLiteral("numFmtId")).toInt());
                            leaf(xml, NumberFormat);
                        }}});
    }

    void readFonts(QXmlStreamReader& xml) {
        checkAttributes(xml, FontsAttributes);
        children(xml, {{"font", [&] {
                            const auto font = shapeOf(xml);
                            // Another look is stored as well, since fontId counts all fonts. A
                            // missing shape equals none of the three and so becomes Other.
                            m_fonts.push_back(font == DefaultFont                        ? FontLook::Default
                                              : font == LinkFont || font == TextLinkFont ? FontLook::Link
                                                                                         : FontLook::Other);
                        }}});
        // Every cell without a format of its own shows the first font.
        understood(!m_fonts.empty() && m_fonts.front() == FontLook::Default,
                   QStringLiteral("a default font of its own"));
    }

    // Only the first fill and border matter by themselves: every cell without a format of its own has
    // them. Any other is kept out by the cell formats that use it.
    void readFirstOf(QXmlStreamReader& xml, const char* element, const std::vector<Shape>& plain) {
        checkAttributes(xml, Count);
        bool first = true;
        children(xml,
                 {{element, [&] {
                       // std::exchange gives the old value, so this holds for the first child and
                       // no other; without any child, first stays true and that is noted below.
                       if (std::exchange(first, false)) {
                           const auto found = shapeOf(xml);
                           understood(found && std::find(plain.begin(), plain.end(), *found) != plain.end(),
                                      QStringLiteral("a default %1 of its own").arg(QLatin1String(element)));
                       } else {
                           xml.skipCurrentElement();
                       }
                   }}});
        understood(!first, QStringLiteral("no default %1").arg(QLatin1String(element)));
    }

    CellFormat readCellFormat(QXmlStreamReader& xml, const QSet<int>& textFormats) {
        checkAttributes(xml, CellFormatAttributes);
        const int numberFormat = attribute(xml, QStringLiteral("numFmtId")).toInt();
        const int font = attribute(xml, QStringLiteral("fontId")).toInt();
        // A font index out of range counts as Other, so the format is neither plain nor a link's
        // look.
        const FontLook look = font >= 0 && font < static_cast<int>(m_fonts.size())
                                  ? m_fonts[static_cast<std::size_t>(font)]
                                  : FontLook::Other;
        CellFormat format;
        format.text = numberFormat == TextNumberFormatId || textFormats.contains(numberFormat);
        // For example, numFmtId 49 with font, fill, border and style 0 and no children gives text
        // and plain; the same with fillId 2 gives neither plain nor linkLook.
        const bool rest = (numberFormat == GeneralNumberFormatId || format.text) &&
                          attribute(xml, QStringLiteral("fillId")).toInt() == 0 &&
                          attribute(xml, QStringLiteral("borderId")).toInt() == 0;
        const bool normalStyle = attribute(xml, QStringLiteral("xfId")).toInt() == 0;
        // Alignment and protection are all an xf may hold.
        bool bare = true;
        while (xml.readNextStartElement()) {
            bare = false;
            xml.skipCurrentElement();
        }
        format.plain = rest && bare && look == FontLook::Default && normalStyle;
        // The base style is not tested here, as a link's format may rest on a named style other
        // than the first.
        format.linkLook = rest && bare && look == FontLook::Link;
        return format;
    }

    void readCellFormats(QXmlStreamReader& xml, const QSet<int>& textFormats) {
        checkAttributes(xml, Count);
        children(xml, {{"xf", [&] { m_cellFormats.push_back(readCellFormat(xml, textFormats)); }}});
        // Every cell without a format of its own has the first.
        understood(!m_cellFormats.empty() && m_cellFormats.front().plain && !m_cellFormats.front().text,
                   QStringLiteral("a default cell format of its own"));
    }

    // The named styles' own formats; the normal one is what every plain cell is based on.
    void readStyleFormats(QXmlStreamReader& xml) {
        checkAttributes(xml, Count);
        bool first = true;
        children(xml, {{"xf", [&] {
                            if (std::exchange(first, false)) {
                                // Given no text formats: one that the file defines is then neither
                                // General nor text, so the style is not plain and is noted.
                                const CellFormat normal = readCellFormat(xml, {});
                                understood(normal.plain && !normal.text,
                                           QStringLiteral("a normal style of its own"));
                            } else {
                                xml.skipCurrentElement();
                            }
                        }}});
        understood(!first, QStringLiteral("no normal style"));
    }

    void readStyles(const QString& name) {
        QXmlStreamReader xml(part(name));
        enterRoot(xml, name);
        // Number formats and fonts have to come before cellXfs, whose formats look them up. Were
        // the order reversed, the lookup would fail and the formats that need them count as not
        // plain, which marks the workbook.
        QSet<int> textFormats;
        children(xml, {{"numFmts", [&] { readNumberFormats(xml, textFormats); }},
                       {"fonts", [&] { readFonts(xml); }},
                       {"fills",
                        [&] {
                            readFirstOf(xml, "fill", {NoFill, NoneFill});
                        }},
                       {"borders", [&] { readFirstOf(xml, "border", {NoBorder}); }},
                       {"cellStyleXfs", [&] { readStyleFormats(xml); }},
                       {"cellXfs", [&] { readCellFormats(xml, textFormats); }},
                       {"cellStyles",
                        [&] {
                            checkAttributes(xml, Count);
                            children(xml, {{"cellStyle", [&] { leaf(xml, CellStyle); }}});
                        }},
                       {"dxfs", [&] { leaf(xml, Count); }},
                       {"tableStyles", [&] { leaf(xml, TableStyles); }},
                       // The palette matters only through formats that are not kept anyway.
                       {"colors", [&] { xml.skipCurrentElement(); }}});
        checkXml(xml, name);
    }

    CellFormat cellFormat(const QString& index) {
        const int at = index.isEmpty() ? 0 : index.toInt();
        if (at < 0 || at >= static_cast<int>(m_cellFormats.size())) {
            // A cell that names no format lands here when no cell formats were read, and then gets
            // the plain default without a note; a named but absent format is noted.
            understood(index.isEmpty(), QStringLiteral("a missing cell format"));
            return {};
        }
        return m_cellFormats[static_cast<std::size_t>(at)];
    }

    QString sharedString(const QString& index) const {
        bool ok = false;
        // Indexes count from 0. An absent text is a reason to refuse the file, since there is
        // nothing to show in its place; an empty index fails the conversion and ends here too.
        const int at = index.toInt(&ok);
        if (!ok || at < 0 || at >= m_sharedStrings.size()) {
            throw NotAWorkbook{QStringLiteral("a cell names a missing shared text")};
        }
        return m_sharedStrings[at];
    }

    QVariant cellValue(const QString& type, const QString& text) {
        if (type == QLatin1String("s")) {
            return sharedString(text);
        }
        if (type.isEmpty() || type == QLatin1String("n")) {
            // The text "1E3" gives the number 1000, while "inf" gives nothing and stays a text
            // with a note.
            const auto number = readNumber(text);
            // A number cell whose text is no number is shown as its text, but not kept.
            understood(number.has_value(), QStringLiteral("a number cell that holds \"%1\"").arg(text));
            return number ? QVariant(*number) : QVariant(text);
        }
        // Truth values, errors and dates are shown as their text, but not kept as such.
        return text;
    }

    // Cells come in order, row by row; one that comes again or out of order would be lost.
    void readCell(QXmlStreamReader& xml, Sheet& sheet, int row, std::optional<CellPosition>& previous,
                  std::set<CellPosition>& linkLooks) {
        checkAttributes(xml, CellAttributes);
        const QString reference = attribute(xml, QStringLiteral("r"));
        // A cell without an address follows the one before it: after B3 comes C3, and the first
        // cell of row 4 is A4.
        CellPosition position{row, previous && previous->row == row ? previous->column + 1 : 1};
        if (!reference.isEmpty()) {
            const auto parsed = parseCell(reference);
            if (!parsed || parsed->row != row) {
                throw NotAWorkbook{QStringLiteral("the cell address \"%1\" is wrong").arg(reference)};
            }
            position = *parsed;
        }
        // previous is shared by all rows, so this also catches cells of a row that goes back; an
        // equal position, a repeated cell, fails the test as well.
        understood(!previous || *previous < position,
                   QStringLiteral("the cell %1 out of order").arg(reference));
        previous = position;
        const QString type = attribute(xml, QStringLiteral("t"));
        const CellFormat format = cellFormat(attribute(xml, QStringLiteral("s")));
        understood(format.plain || format.linkLook, QStringLiteral("formatting"));
        if (format.linkLook) {
            // Checked once the whole sheet is read, as the hyperlinks come after the cells.
            linkLooks.insert(position);
        }
        Cell cell;
        cell.textFormat = format.text;
        while (xml.readNextStartElement()) {
            if (isNamed(xml, "v")) {
                cell.value = cellValue(type, textOf(xml));
            } else if (isNamed(xml, "is")) {
                cell.value = stringItem(xml);
            } else {
                // A formula ends up here: it is noted and dropped, while the value stored beside
                // it is still shown.
                skipUnknown(xml);
            }
        }
        // An empty text becomes no value, so that isEmpty() and the test in readHyperlink() see
        // the cell as having none.
        if (cell.value.isValid() && cell.value.toString().isEmpty()) {
            cell.value = QVariant();
        }
        // Put in whole, since setValue() is declared to turn a text such as "12" into a number.
        sheet.putCell(position, cell);
    }

    void readRows(QXmlStreamReader& xml, Sheet& sheet, std::set<CellPosition>& linkLooks) {
        checkAttributes(xml, {});
        int row = 0;
        std::optional<CellPosition> previous;
        while (xml.readNextStartElement()) {
            understood(isNamed(xml, "row"), xml.name().toString());
            const QString number = attribute(xml, QStringLiteral("r"));
            // A row without a number follows the one before: after row 5 comes 6. A number that
            // does not parse gives 0 and is refused below.
            row = number.isEmpty() ? row + 1 : number.toInt();
            if (row < 1 || row > MaxRows) {
                throw NotAWorkbook{QStringLiteral("a row number is wrong")};
            }
            // A row's height, hiding or format has no rule and marks the workbook.
            checkAttributes(xml, Row);
            while (xml.readNextStartElement()) {
                understood(isNamed(xml, "c"), xml.name().toString());
                readCell(xml, sheet, row, previous, linkLooks);
            }
        }
    }

    void readHyperlink(QXmlStreamReader& xml, Sheet& sheet, const Relationships& links) {
        const auto cell = parseCell(attribute(xml, QStringLiteral("ref")));
        const QString id = relationshipId(xml);
        const auto target = links.find(id);
        const QXmlStreamAttributes attributes = xml.attributes();
        // Without an id the link leads into the workbook and needs a location, such as
        // "Sheet2!A1"; with one, the id has to name an external relationship.
        const bool linked = id.isEmpty() ? attributes.hasAttribute(QStringLiteral("location"))
                                         : target != links.end() && target->second.external;
        leaf(xml, HyperlinkAttributes);
        // Finds the cell that readRows() stored, so the cells have to be read first. A reference
        // that does not parse gives end(), and the test below rules both out before it looks into
        // the cell.
        const auto held = cell ? sheet.cells().find(*cell) : sheet.cells().end();
        // Saving shows a link by its cell's text, so a link on an empty cell or with a text of its own
        // would change.
        if (!cell || !linked || held == sheet.cells().end() || !held->second.value.isValid() ||
            held->second.link ||
            (attributes.hasAttribute(QStringLiteral("display")) &&
             attributes.value(QStringLiteral("display")) != held->second.value.toString())) {
            notUnderstood(QStringLiteral("a hyperlink that saving would change"));
            return;
        }
        // cells() is read-only, so a copy gets the link and replaces the cell.
        Cell withLink = held->second;
        withLink.link = Hyperlink{id.isEmpty() ? QString() : target->second.target,
                                  attributes.value(QStringLiteral("location")).toString(),
                                  attributes.value(QStringLiteral("tooltip")).toString()};
        sheet.putCell(*cell, withLink);
    }

    void readSheetView(QXmlStreamReader& xml, int& views) {
        // The count belongs to the sheet and comes in by reference, while selections are counted
        // anew per view. A pane, as frozen rows have, has no handler and marks the workbook.
        understood(++views == 1, QStringLiteral("a second sheet view"));
        checkAttributes(xml, SheetView);
        int selections = 0;
        children(xml, {{"selection", [&] {
                            understood(++selections == 1, QStringLiteral("a second selection"));
                            leaf(xml, Selection);
                        }}});
    }

    void readMargins(QXmlStreamReader& xml, Sheet& sheet) {
        checkAttributes(xml, PageMarginAttributes);
        // Starts with the defaults: a margin that is missing or no number is noted and keeps its
        // default, so an absent left stays 0.7.
        PageMargins margins;
        for (const auto& [name, member] : {std::pair{"left", &PageMargins::left},
                                           {"right", &PageMargins::right},
                                           {"top", &PageMargins::top},
                                           {"bottom", &PageMargins::bottom},
                                           {"header", &PageMargins::header},
                                           {"footer", &PageMargins::footer}}) {
            const auto value = readNumber(attribute(xml, QLatin1String(name)));
            understood(value.has_value(), QStringLiteral("a page margin"));
            margins.*member = value.value_or(margins.*member);
        }
        sheet.setMargins(margins);
        leaf(xml, PageMarginAttributes);
    }

    // Saving writes empty headers and footers to carry their margins.
    void readHeaderFooter(QXmlStreamReader& xml) {
        checkAttributes(xml, {});
        // An even or first page's header has no handler, and a setting such as differentFirst no
        // rule; either marks the workbook.
        const auto empty = [&] {
            checkAttributes(xml, {});
            understood(textOf(xml).isEmpty(), QStringLiteral("a header or footer"));
        };
        children(xml, {{"oddHeader", empty}, {"oddFooter", empty}});
    }

    std::shared_ptr<Sheet> readSheet(const QString& sheetName, const QString& name) {
        // Read first, so that hyperlinks find their targets. Drawings, comments or tables show up
        // here as other kinds and mark the workbook.
        const Relationships links = relationships(name);
        for (const auto& [id, relationship] : links) {
            understood(typeName(relationship.type) == QLatin1String("hyperlink"),
                       QStringLiteral("a part of the kind %1").arg(typeName(relationship.type)));
        }
        auto sheet = std::make_shared<Sheet>(sheetName);
        std::set<CellPosition> linkLooks;
        QXmlStreamReader xml(part(name));
        enterRoot(xml, name);
        int views = 0;
        // What has no handler here, such as column widths, merged cells or conditional formats, is
        // skipped and marks the workbook.
        children(xml, {{"sheetPr",
                        [&] {
                            checkAttributes(xml, {});
                            children(xml, {{"outlinePr", [&] { leaf(xml, OutlineProperties); }},
                                           {"pageSetUpPr", [&] { leaf(xml, PageSetUpProperties); }}});
                        }},
                       {"dimension", [&] { leaf(xml, Dimension); }},
                       {"sheetViews",
                        [&] {
                            checkAttributes(xml, {});
                            children(xml, {{"sheetView", [&] { readSheetView(xml, views); }}});
                        }},
                       {"sheetFormatPr", [&] { leaf(xml, SheetFormat); }},
                       {"sheetData", [&] { readRows(xml, *sheet, linkLooks); }},
                       {"hyperlinks",
                        [&] {
                            checkAttributes(xml, {});
                            children(xml, {{"hyperlink", [&] { readHyperlink(xml, *sheet, links); }}});
                        }},
                       {"pageMargins", [&] { readMargins(xml, *sheet); }},
                       {"headerFooter", [&] { readHeaderFooter(xml); }}});
        checkXml(xml, name);
        // A hyperlink's own look is written anew with it; on a cell without a link it would be lost.
        for (const CellPosition& position : linkLooks) {
            const auto cell = sheet->cells().find(position);
            understood(cell != sheet->cells().end() && cell->second.link,
                       QStringLiteral("a cell with a link's look"));
        }
        return sheet;
    }

    void checkEveryPartWasRead() {
        for (const QString& entry : m_archive.entries()) {
            // Data that no relationship leads to is found here, if nothing was noted before.
            // Folder entries hold nothing to lose.
            if (!entry.endsWith(u'/') && entry != ContentTypes && !m_readParts.contains(entry) &&
                m_notUnderstood.isEmpty()) {
                // Set directly, as notUnderstood() would add the part opened last, which has
                // nothing to do with this one.
                m_notUnderstood = QStringLiteral("the part %1").arg(entry);
            }
        }
    }

    ZipArchive m_archive;
    qint64 m_unpackedBytes = 0;
    // Names as resolve() gives them; they have to match the archive's entry names exactly, or a
    // part that was read would count as left over.
    QSet<QString> m_readParts;
    // This list and the two below keep the file's order, since cells and formats refer to them by
    // index from 0.
    QStringList m_sharedStrings;
    std::vector<FontLook> m_fonts;
    std::vector<CellFormat> m_cellFormats;
    DocumentProperties m_properties;
    int m_activeTab = 0;
    QString m_part;
    QString m_notUnderstood;
};

} // namespace

// The fault is written on failure alone, together with a null result. Other exceptions are not
// caught and pass to the caller.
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
