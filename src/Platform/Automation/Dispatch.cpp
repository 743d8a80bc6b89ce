/*
 * Answers automation calls by name on an in-memory model of a spreadsheet application. A caller
 * starts with createApplication and hands the reference to invoke, which picks a row of the
 * Members table by object kind, access and name, checks the argument count, locks the target and
 * runs the handler. The Reply carries a value, a fault or a reference to a further object, which
 * is the target of later calls. The application owns its workbooks while references hold workbooks
 * and sheets weakly, so closing, quitting or deleting leaves older references answering as
 * disconnected.
 */
#include "Automation/Dispatch.h"

#include "Automation/WorkbookReader.h"
#include "Automation/WorkbookWriter.h"

#include <QFileInfo>

#include <algorithm>
#include <iterator>

namespace Automation {

namespace {

const QString ApplicationProgramId = QStringLiteral("Excel.Application");

// What a workbook file allows in one cell.
constexpr qsizetype MaxCellTextLength = 32767;
// A change that would touch more cells than a full column is refused rather than left to exhaust memory.
constexpr long long MaxCellsPerChange = MaxRows;

const QString TextNumberFormat = QStringLiteral("@");
const QString GeneralNumberFormat = QStringLiteral("General");

// The target with its workbook and sheet locked for the length of one call.
struct Live {
    // Only a reference, so a Live must not outlast the invoke call whose target it points to.
    const ObjectRef& target;
    // Null for Application and Workbooks targets; the sheet is null for Workbook and Sheets
    // targets too. Handlers dereference both untested, so a table row may only pair a handler with
    // a kind for which lockTarget fills what it uses.
    std::shared_ptr<Workbook> workbook;
    std::shared_ptr<Sheet> sheet;
};

using Handler = Reply (*)(const Live&, const QVariantList&);

// One callable member. Kind, name and access together form the key, which lets "Name" and "Value"
// appear twice, once to read and once to write. A property put receives its new value as argument
// 0, hence its count of 1.
struct Member {
    ObjectKind kind;
    const char* name;
    Access access;
    int argumentCount;
    Handler handler;
};

// A Reply has three parts: value, object and fault. These helpers fill one of them, and a handler
// that succeeds with nothing to give back returns an empty Reply.
Reply fail(HRESULT code, const QString& description) {
    return {{}, std::nullopt, Fault{code, description}};
}

Reply raise(const QString& description) {
    return fail(ResultException, description);
}

Reply value(const QVariant& result) {
    return {result, std::nullopt, std::nullopt};
}

Reply object(const ObjectRef& result) {
    return {{}, result, std::nullopt};
}

// Copies the whole target, so that the new reference keeps the application, workbook and sheet it
// was reached through; the functions below then replace only the part that differs.
ObjectRef refer(const Live& live, ObjectKind kind) {
    ObjectRef ref = live.target;
    ref.kind = kind;
    return ref;
}

ObjectRef referToWorkbook(const Live& live, const std::shared_ptr<Workbook>& workbook) {
    ObjectRef ref = refer(live, ObjectKind::Workbook);
    ref.workbook = workbook;
    return ref;
}

ObjectRef referToSheet(const Live& live, const std::shared_ptr<Sheet>& sheet) {
    ObjectRef ref = refer(live, ObjectKind::Sheet);
    ref.sheet = sheet;
    return ref;
}

ObjectRef referToRange(const Live& live, const CellRange& range) {
    ObjectRef ref = refer(live, ObjectKind::Range);
    ref.range = range;
    return ref;
}

// The count is fixed at this moment. Reading "Count" later returns it without looking at the sheet
// again.
ObjectRef referToLines(const Live& live, int count) {
    ObjectRef ref = refer(live, ObjectKind::Lines);
    ref.count = count;
    return ref;
}

bool tooLarge(const CellRange& range) {
    // Widened before multiplying, since a whole sheet of 1048576 by 16384 cells overflows an int.
    // One full column is exactly at the limit and allowed; two columns are refused.
    return static_cast<long long>(range.rows()) * range.columns() > MaxCellsPerChange;
}

Reply refuseTooLarge() {
    return raise(QStringLiteral("The range holds more cells than one change may touch."));
}

// Resolves a relative path against the current directory now, so that a later change of directory
// does not move the file that Save writes.
QString absolute(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

Reply save(Workbook& workbook, const QString& path) {
    // Refused before anything is written, so that content the reader did not understand is not
    // lost from an existing file.
    if (workbook.holdsMore()) {
        return raise(QStringLiteral("The workbook holds %1, which saving cannot keep; it was not saved.")
                         .arg(workbook.notUnderstood()));
    }
    QString fault;
    if (!writeWorkbook(workbook, path, fault)) {
        return raise(fault);
    }
    // Set only after the write succeeded: a failed save under a new name leaves the workbook tied
    // to its former file.
    workbook.setPath(path);
    return {};
}

// The application.

Reply putVisible(const Live& live, const QVariantList& arguments) {
    live.target.application->visible = arguments[0].toBool();
    return {};
}

Reply putDisplayAlerts(const Live& live, const QVariantList& arguments) {
    live.target.application->displayAlerts = arguments[0].toBool();
    return {};
}

Reply getWorkbooks(const Live& live, const QVariantList&) {
    return object(refer(live, ObjectKind::Workbooks));
}

Reply getActiveWorkbook(const Live& live, const QVariantList&) {
    // The active workbook is held weakly, so once it has been closed the lock fails and the caller
    // gets an empty Reply, not a fault.
    const auto active = live.target.application->activeWorkbook.lock();
    return active ? object(referToWorkbook(live, active)) : Reply{};
}

// With a true argument, workbooks that have a file are saved first; those without a path are
// skipped and closed unsaved. The first failed save ends the call before the list is cleared, so
// every workbook stays open, though earlier ones may already be written.
Reply closeWorkbooks(const Live& live, const QVariantList& arguments) {
    Application& application = *live.target.application;
    if (arguments[0].toBool()) {
        for (const auto& workbook : application.workbooks) {
            if (!workbook->path().isEmpty()) {
                if (Reply saved = save(*workbook, workbook->path()); saved.fault) {
                    return saved;
                }
            }
        }
    }
    application.workbooks.clear();
    return {};
}

Reply quit(const Live& live, const QVariantList&) {
    live.target.application->workbooks.clear();
    // Clearing the list does not disconnect references to the application itself, because they
    // share its ownership; this flag does, through lockTarget. Nothing is saved on the way.
    live.target.application->running = false;
    return {};
}

// The list takes ownership here. Without it the workbook would be destroyed after the call, as
// both the active pointer and the returned reference are weak.
Reply becomeActive(const Live& live, const std::shared_ptr<Workbook>& workbook) {
    live.target.application->workbooks.push_back(workbook);
    live.target.application->activeWorkbook = workbook;
    return object(referToWorkbook(live, workbook));
}

Reply openWorkbook(const Live& live, const QVariantList& arguments) {
    const QString path = absolute(arguments[0].toString());
    QString fault;
    const auto workbook = readWorkbook(path, fault);
    if (!workbook) {
        return raise(fault);
    }
    // Ties the workbook to its file, so that Save works without a name. A workbook from
    // addWorkbook has no path until it is saved under one.
    workbook->setPath(path);
    return becomeActive(live, workbook);
}

Reply addWorkbook(const Live& live, const QVariantList&) {
    return becomeActive(live, std::make_shared<Workbook>());
}

// A workbook and its sheets.

Reply saveWorkbook(const Live& live, const QVariantList&) {
    if (live.workbook->path().isEmpty()) {
        return raise(QStringLiteral("The workbook has no file yet; save it under a name first."));
    }
    return save(*live.workbook, live.workbook->path());
}

Reply saveWorkbookAs(const Live& live, const QVariantList& arguments) {
    return save(*live.workbook, absolute(arguments[0].toString()));
}

Reply getWorksheets(const Live& live, const QVariantList&) {
    return object(refer(live, ObjectKind::Sheets));
}

Reply getSheetCount(const Live& live, const QVariantList&) {
    return value(live.workbook->sheetCount());
}

Reply getSheetItem(const Live& live, const QVariantList& arguments) {
    const QVariant& index = arguments[0];
    // The argument's type decides: a string is looked up as a name, anything else as a number. The
    // string "2" therefore means a sheet named 2, not the second position.
    const auto sheet = index.userType() == QMetaType::QString ? live.workbook->sheet(index.toString())
                                                              : live.workbook->sheet(index.toInt());
    if (!sheet) {
        return fail(ResultException, QStringLiteral("There is no sheet %1.").arg(index.toString()));
    }
    return object(referToSheet(live, sheet));
}

Reply addSheet(const Live& live, const QVariantList&) {
    return object(referToSheet(live, live.workbook->addSheet()));
}

// A sheet.

Reply getSheetName(const Live& live, const QVariantList&) {
    return value(live.sheet->name());
}

Reply putSheetName(const Live& live, const QVariantList& arguments) {
    const QString name = arguments[0].toString();
    // The refusal is a message for the caller; an empty one means that the name may be used.
    if (const QString refusal = live.workbook->refusesName(*live.sheet, name); !refusal.isEmpty()) {
        return raise(refusal);
    }
    live.sheet->setName(name);
    return {};
}

Reply selectSheet(const Live& live, const QVariantList&) {
    live.workbook->activate(live.sheet);
    return {};
}

Reply deleteSheet(const Live& live, const QVariantList&) {
    // The sheet stays alive until this call ends because live holds it; later calls through old
    // references fail in lockTarget.
    if (!live.workbook->removeSheet(*live.sheet)) {
        return raise(QStringLiteral("A workbook keeps at least one sheet."));
    }
    return {};
}

Reply getCells(const Live& live, const QVariantList& arguments) {
    const CellPosition cell{arguments[0].toInt(), arguments[1].toInt()};
    if (!isValidCell(cell)) {
        return raise(QStringLiteral("There is no cell at row %1, column %2.").arg(cell.row).arg(cell.column));
    }
    // A single cell is a range whose two corners are equal, which getValue and addHyperlink test
    // for.
    return object(referToRange(live, {cell, cell}));
}

Reply getRange(const Live& live, const QVariantList& arguments) {
    const auto range = parseRange(arguments[0].toString());
    if (!range) {
        return raise(QStringLiteral("\"%1\" is no cell address.").arg(arguments[0].toString()));
    }
    return object(referToRange(live, *range));
}

Reply getHyperlinks(const Live& live, const QVariantList&) {
    return object(refer(live, ObjectKind::Hyperlinks));
}

Reply getUsedRange(const Live& live, const QVariantList&) {
    return object(referToRange(live, live.sheet->usedRange()));
}

Reply addHyperlink(const Live& live, const QVariantList& arguments) {
    const QVariant& anchor = arguments[0];
    // Arguments arrive as variants, so the anchor has to be shown to hold a reference before it is
    // read as one.
    if (!anchor.canConvert<ObjectRef>()) {
        return fail(ResultTypeMismatch, QStringLiteral("The anchor of a hyperlink is a cell."));
    }
    const auto cell = anchor.value<ObjectRef>();
    // The anchor must be a range of one cell on the very sheet whose Hyperlinks object was called.
    // A cell of another sheet, or a range such as A1:B1, is a type mismatch.
    if (cell.kind != ObjectKind::Range || cell.sheet.lock() != live.sheet ||
        cell.range.first != cell.range.last) {
        return fail(ResultTypeMismatch,
                    QStringLiteral("The anchor of a hyperlink is one cell of its sheet."));
    }
    live.sheet->setHyperlink(cell.range.first,
                             {arguments[1].toString(), arguments[2].toString(), arguments[3].toString()},
                             arguments[4].toString());
    return {};
}

// A range of cells.

Reply putNumberFormat(const Live& live, const QVariantList& arguments) {
    const QString format = arguments[0].toString();
    // A sheet keeps the format as a yes or no for text, so only these two can be represented.
    // "General" is accepted in any case.
    if (format != TextNumberFormat && format.compare(GeneralNumberFormat, Qt::CaseInsensitive) != 0) {
        return raise(QStringLiteral("Cells keep either the text format \"@\" or \"General\"."));
    }
    if (tooLarge(live.target.range)) {
        return refuseTooLarge();
    }
    live.sheet->setTextFormat(live.target.range, format == TextNumberFormat);
    return {};
}

Reply getValue(const Live& live, const QVariantList&) {
    const CellRange& range = live.target.range;
    // One cell gives its bare value, a larger range a list of rows: A1:C4 gives four lists of
    // three values. Callers have to expect both shapes.
    if (range.first == range.last) {
        return value(live.sheet->value(range.first));
    }
    if (tooLarge(range)) {
        return refuseTooLarge();
    }
    QVariantList rows;
    for (int row = range.first.row; row <= range.last.row; ++row) {
        QVariantList values;
        for (int column = range.first.column; column <= range.last.column; ++column) {
            values.append(live.sheet->value({row, column}));
        }
        // The explicit QVariant keeps each row as one nested element; appending the list itself
        // would splice its values into a single flat list.
        rows.append(QVariant(values));
    }
    return value(rows);
}

Reply putValue(const Live& live, const QVariantList& arguments) {
    // Measured on the value's text form and checked before the sheet is touched, so a refused
    // value changes no cell. The one value is meant for the whole range.
    if (arguments[0].toString().size() > MaxCellTextLength) {
        return raise(QStringLiteral("A cell holds at most %1 characters.").arg(MaxCellTextLength));
    }
    if (tooLarge(live.target.range)) {
        return refuseTooLarge();
    }
    live.sheet->setValue(live.target.range, arguments[0]);
    return {};
}

Reply clearContents(const Live& live, const QVariantList&) {
    live.sheet->clearContents(live.target.range);
    return {};
}

// Row and column are those of the top left corner: B3:D5 gives row 3 and column 2.
Reply getRow(const Live& live, const QVariantList&) {
    return value(live.target.range.first.row);
}

Reply getColumn(const Live& live, const QVariantList&) {
    return value(live.target.range.first.column);
}

Reply getRows(const Live& live, const QVariantList&) {
    return object(referToLines(live, live.target.range.rows()));
}

Reply getColumns(const Live& live, const QVariantList&) {
    return object(referToLines(live, live.target.range.columns()));
}

Reply getLineCount(const Live& live, const QVariantList&) {
    return value(live.target.count);
}

// Exactly what the workbook wrapper asks of the application.
const Member Members[] = {
    {ObjectKind::Application, "Visible", Access::PropertyPut, 1, &putVisible},
    {ObjectKind::Application, "DisplayAlerts", Access::PropertyPut, 1, &putDisplayAlerts},
    {ObjectKind::Application, "Workbooks", Access::PropertyGet, 0, &getWorkbooks},
    {ObjectKind::Application, "ActiveWorkbook", Access::PropertyGet, 0, &getActiveWorkbook},
    {ObjectKind::Application, "Close", Access::Method, 1, &closeWorkbooks},
    {ObjectKind::Application, "Quit", Access::Method, 0, &quit},
    {ObjectKind::Workbooks, "Open", Access::Method, 1, &openWorkbook},
    {ObjectKind::Workbooks, "Add", Access::Method, 0, &addWorkbook},
    {ObjectKind::Workbook, "Save", Access::Method, 0, &saveWorkbook},
    {ObjectKind::Workbook, "SaveAs", Access::Method, 1, &saveWorkbookAs},
    {ObjectKind::Workbook, "Worksheets", Access::PropertyGet, 0, &getWorksheets},
    {ObjectKind::Sheets, "Count", Access::PropertyGet, 0, &getSheetCount},
    {ObjectKind::Sheets, "Item", Access::Method, 1, &getSheetItem},
    {ObjectKind::Sheets, "Add", Access::Method, 0, &addSheet},
    {ObjectKind::Sheet, "Name", Access::PropertyGet, 0, &getSheetName},
    {ObjectKind::Sheet, "Name", Access::PropertyPut, 1, &putSheetName},
    {ObjectKind::Sheet, "Select", Access::Method, 0, &selectSheet},
    {ObjectKind::Sheet, "Delete", Access::Method, 0, &deleteSheet},
    {ObjectKind::Sheet, "Cells", Access::Method, 2, &getCells},
    {ObjectKind::Sheet, "Range", Access::Method, 1, &getRange},
    {ObjectKind::Sheet, "Hyperlinks", Access::PropertyGet, 0, &getHyperlinks},
    {ObjectKind::Sheet, "UsedRange", Access::PropertyGet, 0, &getUsedRange},
    {ObjectKind::Hyperlinks, "Add", Access::Method, 5, &addHyperlink},
    {ObjectKind::Range, "NumberFormatLocal", Access::PropertyPut, 1, &putNumberFormat},
    {ObjectKind::Range, "Value", Access::PropertyGet, 0, &getValue},
    {ObjectKind::Range, "Value", Access::PropertyPut, 1, &putValue},
    {ObjectKind::Range, "ClearContents", Access::Method, 0, &clearContents},
    {ObjectKind::Range, "Row", Access::PropertyGet, 0, &getRow},
    {ObjectKind::Range, "Column", Access::PropertyGet, 0, &getColumn},
    {ObjectKind::Range, "Rows", Access::PropertyGet, 0, &getRows},
    {ObjectKind::Range, "Columns", Access::PropertyGet, 0, &getColumns},
    {ObjectKind::Lines, "Count", Access::PropertyGet, 0, &getLineCount},
};

std::optional<Fault> disconnected() {
    return Fault{ResultDisconnected, QStringLiteral("The object has been closed or deleted.")};
}

// Locks what the target points into; a fault when the application quit or the workbook or sheet is gone.
std::optional<Fault> lockTarget(const ObjectRef& target, Live& live) {
    // Comes first, because after Quit every kind of reference has to fail, the application's own
    // included.
    if (!target.application || !target.application->running) {
        return disconnected();
    }
    // These two kinds need nothing but the application, so the workbook and sheet in live stay
    // null.
    if (target.kind == ObjectKind::Application || target.kind == ObjectKind::Workbooks) {
        return std::nullopt;
    }
    live.workbook = target.workbook.lock();
    if (!live.workbook) {
        return disconnected();
    }
    if (target.kind == ObjectKind::Workbook || target.kind == ObjectKind::Sheets) {
        return std::nullopt;
    }
    live.sheet = target.sheet.lock();
    // Being alive is not enough: a sheet removed from its workbook may still be held elsewhere, so
    // it must also be found in the workbook that the reference names.
    if (!live.sheet || !live.workbook->contains(*live.sheet)) {
        return disconnected();
    }
    return std::nullopt;
}

} // namespace

std::optional<ObjectRef> createApplication(const QString& programId) {
    if (programId.compare(ApplicationProgramId, Qt::CaseInsensitive) != 0) {
        return std::nullopt;
    }
    // This reference shares ownership of the application, and so do those derived from it; the
    // application lives until the last of them is gone.
    return ObjectRef{ObjectKind::Application, std::make_shared<Application>(), {}, {}, {}, 0};
}

Reply invoke(const ObjectRef& target, Access access, const QByteArray& name, const QVariantList& arguments) {
    const auto member = std::find_if(std::begin(Members), std::end(Members), [&](const Member& candidate) {
        // Names match in any case, but the access must match exactly: reading a member that can
        // only be put, such as "Visible", is reported as an unknown name.
        return candidate.kind == target.kind && candidate.access == access &&
               name.compare(candidate.name, Qt::CaseInsensitive) == 0;
    });
    if (member == std::end(Members)) {
        return fail(ResultUnknownName, QStringLiteral("Unknown name \"%1\".").arg(QString::fromLatin1(name)));
    }
    // Handlers index their arguments without looking at the size, so the count has to match
    // exactly; there are no optional arguments.
    if (arguments.size() != member->argumentCount) {
        return fail(ResultBadParameterCount, QStringLiteral("\"%1\" takes %2 arguments, not %3.")
                                                 .arg(QString::fromLatin1(name))
                                                 .arg(member->argumentCount)
                                                 .arg(arguments.size()));
    }
    Live live{target, nullptr, nullptr};
    // Locked last, so a wrong name or argument count is reported as such even when the object is
    // already closed. The locks in live last until the handler returns.
    if (auto fault = lockTarget(target, live)) {
        return {{}, std::nullopt, fault};
    }
    return member->handler(live, arguments);
}

} // namespace Automation
