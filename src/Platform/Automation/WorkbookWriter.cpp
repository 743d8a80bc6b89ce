/*
 * Saves a workbook as an xlsx file through libxlsxwriter, and refuses when a cell value or page
 * margin would not survive the trip. The values are checked first, the file is then built in a
 * temporary folder, and only its finished bytes replace the target, so a failure at any stage
 * leaves an existing file at that path as it was. The steps of a save report failure by returning
 * false with the fault text filled in. Apart from saving, a throwaway workbook is written to
 * obtain the theme part that the library itself produces.
 */
#include "Automation/WorkbookWriter.h"

#include "Automation/XlsxFile.h"
#include "Automation/ZipArchive.h"

#include <xlsxwriter.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace Automation {

namespace {

// The number format that files know as "@", kept in text.
constexpr std::uint8_t TextNumberFormatIndex = 49;
// The writer prints every number with this many significant digits, which not every double survives.
constexpr int PrintedDigits = 16;
const QString ThemePart = QStringLiteral("xl/theme/theme1.xml");
// Upper limit handed to the archive when the theme is read: 1,048,576 bytes.
constexpr qint64 MaxThemeBytes = qint64{1024} * 1024;

// Both formats belong to the library's workbook, so the pointers hold only until it is closed and
// must not be freed here.
struct Formats {
    lxw_format* text = nullptr;
    lxw_format* textLink = nullptr;
};

QString failure(lxw_error error) {
    return QStringLiteral("The workbook could not be written: %1.")
        .arg(QString::fromUtf8(lxw_strerror(error)));
}

// Builds the single string the library expects. Without an address the "internal:" prefix makes it
// a place in this workbook, so a subAddress of Sheet2!A1 gives "internal:Sheet2!A1"; with both
// parts they are joined by "#".
QByteArray linkTarget(const Hyperlink& link) {
    if (link.address.isEmpty()) {
        return "internal:" + link.subAddress.toUtf8();
    }
    return link.subAddress.isEmpty() ? link.address.toUtf8()
                                     : (link.address + u'#' + link.subAddress).toUtf8();
}

bool printsExactly(double value) {
    // The longest finite result, such as -1.234567890123456e-308, takes 23 characters, so the
    // buffer has room to spare.
    std::array<char, 32> text{};
    const auto printed = std::to_chars(text.data(), text.data() + text.size(), value,
                                       std::chars_format::general, PrintedDigits);
    double back = 0;
    const auto parsed = std::from_chars(text.data(), printed.ptr, back);
    // The sign is compared separately because -0.0 == 0.0 holds, and a lost minus would otherwise
    // go unnoticed.
    return parsed.ec == std::errc() && back == value && std::signbit(back) == std::signbit(value);
}

// Shows 17 significant digits, enough to tell any double from its neighbours, so the message
// reveals the digits that 16 would drop.
QString inexact(double value) {
    return QStringLiteral("The number %1 cannot be saved exactly; the workbook was not saved.")
        .arg(QString::number(value, 'g', 17));
}

// The writer escapes every control character but tab and line feed as "_xHHHH_", which reading takes
// literally, and it writes such a sequence of the text itself unescaped, which other readers decode.
bool writesTextExactly(const QString& text) {
    // Carriage return lies in the second range, so text with Windows line ends is refused, while a
    // lone line feed passes. The pattern is built once and shared by later calls.
    static const QRegularExpression changed(QStringLiteral("[\\x00-\\x08\\x0B-\\x1F]|_x[0-9A-Fa-f]{4}_"));
    return !changed.match(text).hasMatch();
}

// The writer takes no negative margin, nor a header or footer margin of 0, and writes its own instead.
bool writesMargins(const PageMargins& margins) {
    return std::min({margins.left, margins.right, margins.top, margins.bottom}) >= 0 && margins.header > 0 &&
           margins.footer > 0;
}

// Every number and text that the file would hold, so that one that would change refuses the save before
// it begins.
bool keepsEveryValue(const Workbook& workbook, QString& fault) {
    // Sets the fault and yields false, so a check can report and leave in one statement.
    const auto refuse = [&fault](double number) {
        fault = inexact(number);
        return false;
    };
    for (const auto& sheet : workbook.sheets()) {
        const PageMargins& margins = sheet->margins();
        if (!writesMargins(margins)) {
            fault = QStringLiteral(
                        "The page margins of the sheet \"%1\" cannot be saved; the workbook was not saved.")
                        .arg(sheet->name());
            return false;
        }
        for (const double margin :
             {margins.left, margins.right, margins.top, margins.bottom, margins.header, margins.footer}) {
            if (!printsExactly(margin)) {
                return refuse(margin);
            }
        }
        for (const auto& [position, cell] : sheet->cells()) {
            // Tells numbers from text by the same test as writeCell, so that what is checked here
            // is what is written there. A cell without a value has nothing to lose and passes.
            if (cell.value.userType() == QMetaType::Double) {
                if (!printsExactly(cell.value.toDouble())) {
                    return refuse(cell.value.toDouble());
                }
            } else if (cell.value.isValid() && !writesTextExactly(cell.value.toString())) {
                fault = QStringLiteral("The text of row %1, column %2 of the sheet \"%3\" cannot be saved "
                                       "exactly; the workbook was not saved.")
                            .arg(position.row)
                            .arg(position.column)
                            .arg(sheet->name());
                return false;
            }
        }
    }
    return true;
}

void writeMargins(lxw_worksheet* sheet, const PageMargins& margins) {
    // Default margins are left to the library, which relies on the defaults of PageMargins
    // agreeing with the library's own.
    const PageMargins defaults;
    if (margins == defaults) {
        return;
    }
    worksheet_set_margins(sheet, margins.left, margins.right, margins.top, margins.bottom);
    // The header and footer margins are set only together with a header and a footer, here empty ones.
    if (margins.header != defaults.header) {
        lxw_header_footer_options header{};
        header.margin = margins.header;
        worksheet_set_header_opt(sheet, "", &header);
    }
    if (margins.footer != defaults.footer) {
        lxw_header_footer_options footer{};
        footer.margin = margins.footer;
        worksheet_set_footer_opt(sheet, "", &footer);
    }
}

// The property texts in UTF-8, held for the call that hands them to the writer.
struct PropertyTexts {
    // The arrays own the bytes that writeProperties points into, so this object must outlive that
    // call.
    explicit PropertyTexts(const DocumentProperties& properties)
        : title(properties.title.toUtf8()), subject(properties.subject.toUtf8()),
          author(properties.author.toUtf8()), manager(properties.manager.toUtf8()),
          company(properties.company.toUtf8()), category(properties.category.toUtf8()),
          keywords(properties.keywords.toUtf8()), comments(properties.comments.toUtf8()),
          status(properties.status.toUtf8()), hyperlinkBase(properties.hyperlinkBase.toUtf8()) {}

    QByteArray title, subject, author, manager, company, category, keywords, comments, status, hyperlinkBase;
};

// An empty text becomes null, which the library takes as a property not set. The pointer is valid
// while the array lives unchanged.
char* orNull(QByteArray& text) {
    return text.isEmpty() ? nullptr : text.data();
}

lxw_error writeProperties(lxw_workbook* workbook, const DocumentProperties& properties,
                          PropertyTexts& texts) {
    lxw_doc_properties written{};
    written.title = orNull(texts.title);
    written.subject = orNull(texts.subject);
    written.author = orNull(texts.author);
    written.manager = orNull(texts.manager);
    written.company = orNull(texts.company);
    written.category = orNull(texts.category);
    written.keywords = orNull(texts.keywords);
    written.comments = orNull(texts.comments);
    written.status = orNull(texts.status);
    written.hyperlink_base = orNull(texts.hyperlinkBase);
    // For a creation time of 0 the library uses the current time.
    written.created = properties.created.isValid() ? properties.created.toSecsSinceEpoch() : 0;
    return workbook_set_properties(workbook, &written);
}

lxw_error writeCell(lxw_worksheet* sheet, const Formats& formats, const CellPosition& position,
                    const Cell& cell) {
    // Positions count from 1 and the library from 0, so row 1, column 1 becomes 0, 0.
    const auto row = static_cast<lxw_row_t>(position.row - 1);
    const auto column = static_cast<lxw_col_t>(position.column - 1);
    const bool isNumber = cell.value.userType() == QMetaType::Double;
    // The link goes first because the library also writes its display text as the cell's string.
    // For text that completes the cell; a number continues below and replaces that string with a
    // real number, while the link, kept apart from the cell, remains.
    if (cell.link) {
        const QByteArray target = linkTarget(*cell.link);
        const QByteArray display = cell.value.toString().toUtf8();
        const QByteArray tip = cell.link->screenTip.toUtf8();
        const lxw_error error = worksheet_write_url_opt(
            sheet, row, column, target.constData(), cell.textFormat ? formats.textLink : nullptr,
            display.isEmpty() ? nullptr : display.constData(), tip.isEmpty() ? nullptr : tip.constData());
        if (error != LXW_NO_ERROR || !isNumber) {
            return error;
        }
    }
    lxw_format* format = cell.textFormat ? formats.text : nullptr;
    if (isNumber) {
        return worksheet_write_number(sheet, row, column, cell.value.toDouble(), format);
    }
    if (cell.value.isValid()) {
        return worksheet_write_string(sheet, row, column, cell.value.toString().toUtf8().constData(), format);
    }
    // The library skips a blank without a format, so an empty cell reaches the file only if it has
    // the text format.
    return worksheet_write_blank(sheet, row, column, format);
}

// Builds the file in the library's order: properties and formats, then sheets with their cells,
// then the close.
bool writeFile(const Workbook& workbook, const QString& path, QString& fault) {
    CXlsxFile writer(path);
    if (!writer.get()) {
        fault = QStringLiteral("The workbook could not be started.");
        return false;
    }
    PropertyTexts texts(workbook.properties());
    if (const lxw_error error = writeProperties(writer.get(), workbook.properties(), texts);
        error != LXW_NO_ERROR) {
        fault = failure(error);
        return false;
    }
    Formats formats{workbook_add_format(writer.get()), workbook_add_format(writer.get())};
    format_set_num_format_index(formats.text, TextNumberFormatIndex);
    format_set_num_format_index(formats.textLink, TextNumberFormatIndex);
    format_set_underline(formats.textLink, LXW_UNDERLINE_SINGLE);
    format_set_font_color(formats.textLink, LXW_COLOR_BLUE);
    for (const auto& sheet : workbook.sheets()) {
        lxw_worksheet* written = workbook_add_worksheet(writer.get(), sheet->name().toUtf8().constData());
        if (!written) {
            fault = QStringLiteral("The sheet \"%1\" could not be written.").arg(sheet->name());
            return false;
        }
        if (sheet == workbook.activeSheet()) {
            worksheet_activate(written);
        }
        writeMargins(written, sheet->margins());
        for (const auto& [position, cell] : sheet->cells()) {
            if (const lxw_error error = writeCell(written, formats, position, cell); error != LXW_NO_ERROR) {
                fault = failure(error);
                return false;
            }
        }
    }
    // The library assembles and writes the package on closing, so errors such as a full disk first
    // show here and the result has to be checked.
    if (const lxw_error error = writer.close(); error != LXW_NO_ERROR) {
        fault = failure(error);
        return false;
    }
    return true;
}

} // namespace

bool writeWorkbook(const Workbook& workbook, const QString& path, QString& fault) {
    if (!keepsEveryValue(workbook, fault)) {
        return false;
    }
    // Declared before the files below, so it is destroyed after them and the source is closed by
    // the time the folder is removed.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        fault = QStringLiteral("No temporary folder could be made.");
        return false;
    }
    const QString written = folder.filePath(QStringLiteral("workbook.xlsx"));
    if (!writeFile(workbook, written, fault)) {
        return false;
    }
    QFile source(written);
    QSaveFile target(path);
    // QSaveFile gathers the bytes beside the target and puts them in place only on commit.
    // Comparing the count written with the source's size catches a short read as well as a short
    // write.
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly) ||
        target.write(source.readAll()) != source.size() || !target.commit()) {
        fault = QStringLiteral("\"%1\" could not be written: %2")
                    .arg(QDir::toNativeSeparators(path), target.errorString());
        return false;
    }
    return true;
}

// Returns the theme bytes, or an empty array when the workbook cannot be written, opened or read.
QByteArray writtenTheme() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("theme.xlsx"));
    {
        // The inner scope ends the writer's life before the archive opens the same file. The null
        // name lets the library choose the sheet's name.
        CXlsxFile writer(path);
        if (!folder.isValid() || !writer.get() || !workbook_add_worksheet(writer.get(), nullptr) ||
            writer.close() != LXW_NO_ERROR) {
            return {};
        }
    }
    const ZipArchive archive(path);
    QString fault;
    return archive.isOpen() ? archive.read(ThemePart, MaxThemeBytes, fault).value_or(QByteArray())
                            : QByteArray();
}

} // namespace Automation
