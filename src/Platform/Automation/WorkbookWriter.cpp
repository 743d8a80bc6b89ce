#include "Automation/WorkbookWriter.h"

#include "Automation/XlsxFile.h"

#include <xlsxwriter.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

namespace Automation {

namespace {

// The number format that files know as "@", kept in text.
constexpr std::uint8_t TextNumberFormatIndex = 49;

struct Formats {
    lxw_format* text = nullptr;
    lxw_format* textLink = nullptr;
};

QString failure(lxw_error error) {
    return QStringLiteral("The workbook could not be written: %1.")
        .arg(QString::fromUtf8(lxw_strerror(error)));
}

QByteArray linkTarget(const Hyperlink& link) {
    if (link.address.isEmpty()) {
        return "internal:" + link.subAddress.toUtf8();
    }
    return link.subAddress.isEmpty() ? link.address.toUtf8()
                                     : (link.address + u'#' + link.subAddress).toUtf8();
}

lxw_error writeCell(lxw_worksheet* sheet, const Formats& formats, const CellPosition& position,
                    const Cell& cell) {
    const auto row = static_cast<lxw_row_t>(position.row - 1);
    const auto column = static_cast<lxw_col_t>(position.column - 1);
    const bool isNumber = cell.value.userType() == QMetaType::Double;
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
    return worksheet_write_blank(sheet, row, column, format);
}

bool writeFile(const Workbook& workbook, const QString& path, QString& fault) {
    CXlsxFile writer(path);
    if (!writer.get()) {
        fault = QStringLiteral("The workbook could not be started.");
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
        for (const auto& [position, cell] : sheet->cells()) {
            if (const lxw_error error = writeCell(written, formats, position, cell); error != LXW_NO_ERROR) {
                fault = failure(error);
                return false;
            }
        }
    }
    if (const lxw_error error = writer.close(); error != LXW_NO_ERROR) {
        fault = failure(error);
        return false;
    }
    return true;
}

} // namespace

bool writeWorkbook(const Workbook& workbook, const QString& path, QString& fault) {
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
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly) ||
        target.write(source.readAll()) != source.size() || !target.commit()) {
        fault = QStringLiteral("\"%1\" could not be written: %2")
                    .arg(QDir::toNativeSeparators(path), target.errorString());
        return false;
    }
    return true;
}

} // namespace Automation
