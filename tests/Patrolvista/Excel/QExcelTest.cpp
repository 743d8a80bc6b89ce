/*
 * Checks that QExcel reads, changes and saves workbook files without losing anything. What it
 * writes is read back by a second QExcel and by a separate Python process, the probe, which also
 * makes workbooks with features that QExcel may or may not be able to keep. A save that would lose
 * something must be refused: it raises SignalException and leaves the bytes of the file as they
 * were. The last tests cover oversized files, the OLE apartment of a thread and the ownership of
 * the application object.
 */
#include "Patrolvista/logical/Excel/QExcel.h"

#include "Automation/Ole.h"
#include "Automation/QAxObject.h"
#include "support/MessageCapture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <thread>

namespace {

using Patrolvue::QExcel;

// Twice the 30 seconds that waitForFinished allows by default.
constexpr int ProbeTimeoutMs = 60000;

// Runs the independent reader and writer of workbook files.
QByteArray runProbe(const QStringList& arguments) {
    // The checks here are non-fatal, so after a failed run the caller goes on with whatever was
    // printed; describe and inspect turn output that is not JSON into an empty object. Both macros
    // must expand to string literals, as QStringLiteral takes nothing else.
    QProcess probe;
    probe.start(QStringLiteral(PATROLVUE_PYTHON), QStringList{QStringLiteral(WORKBOOK_PROBE)} + arguments);
    EXPECT_TRUE(probe.waitForFinished(ProbeTimeoutMs));
    EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    return probe.readAllStandardOutput();
}

QJsonObject describe(const QString& path) {
    return QJsonDocument::fromJson(runProbe({QStringLiteral("describe"), path})).object();
}

// All that a save could lose, as the independent reader sees it.
QJsonObject inspect(const QString& path) {
    return QJsonDocument::fromJson(runProbe({QStringLiteral("inspect"), path})).object();
}

QJsonObject json(const char* text) {
    return QJsonDocument::fromJson(text).object();
}

// An empty array stands for a missing file and for a folder as well as for an empty file.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList sheetNames(const QExcel& excel) {
    QStringList names;
    for (int index = 1; index <= excel.getSheetCount(); ++index) {
        names.append(excel.getSheetName(index));
    }
    return names;
}

// Starts at -1, which is no row or column, so that a getUsedRange that leaves its outputs alone
// cannot pass for one that gives 0 or 1. The stream operator lets GoogleTest print a mismatch in
// the form 3,2:5,4.
struct UsedRange {
    int firstRow = -1;
    int firstColumn = -1;
    int lastRow = -1;
    int lastColumn = -1;

    friend bool operator==(const UsedRange&, const UsedRange&) = default;
    friend std::ostream& operator<<(std::ostream& out, const UsedRange& range) {
        return out << range.firstRow << "," << range.firstColumn << ":" << range.lastRow << ","
                   << range.lastColumn;
    }
};

UsedRange usedRange(const QExcel& excel) {
    UsedRange range;
    excel.getUsedRange(range.firstRow, range.firstColumn, range.lastRow, range.lastColumn);
    return range;
}

class QExcelTest : public testing::Test {
protected:
    QString path(const QString& name) const { return m_folder.filePath(name); }

    QTemporaryDir m_folder;
};

// The workbook that the round trip writes, as the independent reader sees it.
const char* const FilledWorkbook = R"({
  "active": "Sheet1",
  "sheets": [
    {"name": "Pictures", "cells": {"B2": {"value": "北门", "format": "General"}}},
    {"name": "Sheet1", "cells": {
      "A1": {"value": "Gate 1", "format": "General"},
      "B1": {"value": 42, "format": "General"},
      "C1": {"value": "007", "format": "@"},
      "A2": {"value": "picture", "format": "General",
             "link": {"target": "PIC/0001.jpg", "location": null, "tooltip": "picture"}},
      "A3": {"value": 7.5, "format": "General"}, "B3": {"value": 7.5, "format": "General"},
      "A4": {"value": 7.5, "format": "General"}, "B4": {"value": 7.5, "format": "General"}}}
  ]})";

TEST_F(QExcelTest, FilledWorkbookReadsTheSameElsewhereAndWhenOpenedAgain) {
    const QString file = path(QStringLiteral("ExportInfo2026_03_14_08_30_00.xlsx"));
    {
        QExcel excel(file);
        ASSERT_TRUE(excel.isOpen());
        // The constructor has already created the file, before the first save.
        ASSERT_TRUE(QFile::exists(file));
        excel.addSheet(QStringLiteral("Pictures"));
        excel.selectSheet(QStringLiteral("Pictures"));
        excel.setCellValue(2, 2, QStringLiteral("北门"), false);
        // addSheet put Pictures in front, so Sheet1 now has index 2. It stays selected until the
        // save, and the file is expected to name it as the active sheet.
        excel.selectSheet(2);
        excel.setCellValue(1, 1, QStringLiteral("Gate 1"), false);
        // Text that looks like a number can go two ways: "42" is stored as a number, while "007"
        // with the last argument true keeps its zeros and gets the text format @.
        excel.setCellValue(1, 2, QStringLiteral("42"), false);
        excel.setCellValue(1, 3, QStringLiteral("007"), true);
        excel.setHyperlink(2, 1, QStringLiteral("PIC/0001.jpg"), QStringLiteral("picture"));
        excel.setRangeValue(QStringLiteral("A3:B4"), QStringLiteral("7.5"), false);
        excel.save();
    }
    EXPECT_EQ(describe(file), json(FilledWorkbook));

    QExcel again(file);
    ASSERT_TRUE(again.isOpen());
    EXPECT_EQ(sheetNames(again), (QStringList{QStringLiteral("Pictures"), QStringLiteral("Sheet1")}));
    again.selectSheet(QStringLiteral("Sheet1"));
    EXPECT_EQ(again.getCurrentSheetName(), QStringLiteral("Sheet1"));
    EXPECT_EQ(again.getCellValue(1, 1), QVariant(QStringLiteral("Gate 1")));
    EXPECT_EQ(again.getCellValue(1, 2), QVariant(42.0));
    EXPECT_EQ(again.getCellValue(1, 3), QVariant(QStringLiteral("007")));
    EXPECT_EQ(again.getCellValue(2, 1), QVariant(QStringLiteral("picture")));
    // Row 4 comes from the range A3:B4 and column 3 from C1, though C4 itself holds nothing.
    EXPECT_EQ(usedRange(again), (UsedRange{1, 1, 4, 3}));
    // Saving what was opened keeps all of it, the text format and the link included.
    QSignalSpy exceptions(&again, &QExcel::SignalException);
    again.save();
    EXPECT_TRUE(exceptions.isEmpty());
    EXPECT_EQ(describe(file), json(FilledWorkbook));
}

// Blanks around a number are ignored, but notations that some parsers take for numbers, such as
// inf and 0x1A, stay text. An empty text leaves the cell without a value.
TEST_F(QExcelTest, TextBecomesANumberOnlyWhereItReadsAsOneAndIsNotKeptAsText) {
    struct Case {
        const char* text;
        bool asText;
        QVariant expected;
    };
    const Case cases[] = {
        {"007", false, 7.0},
        {"007", true, QStringLiteral("007")},
        {" 1e3 ", false, 1000.0},
        {"-0.25", false, -0.25},
        {"inf", false, QStringLiteral("inf")},
        {"0x1A", false, QStringLiteral("0x1A")},
        {"12 cameras", false, QStringLiteral("12 cameras")},
        {"", false, QVariant()},
    };
    QExcel excel(path(QStringLiteral("values.xlsx")));
    excel.selectSheet(1);
    int row = 0;
    for (const Case& entry : cases) {
        excel.setCellValue(++row, 1, QString::fromUtf8(entry.text), entry.asText);
        EXPECT_EQ(excel.getCellValue(row, 1), entry.expected) << entry.text;
    }
}

TEST_F(QExcelTest, SheetsAreAddedFirstRenamedFoundAndDeleted) {
    QExcel excel(path(QStringLiteral("sheets.xlsx")));
    excel.addSheet(QStringLiteral("Second"));
    excel.addSheet(QStringLiteral("First"));
    EXPECT_EQ(sheetNames(excel), (QStringList{"First", "Second", "Sheet1"}));
    EXPECT_EQ(excel.getSheetIndex(QStringLiteral("Second")), 2);
    // 0 means that there is no such sheet, which cannot be mistaken for a result because indexes
    // start at 1.
    EXPECT_EQ(excel.getSheetIndex(QStringLiteral("Missing")), 0);
    EXPECT_EQ(excel.getSheetName(4), QString());

    excel.setSheetName(3, QStringLiteral("Last"));
    excel.deleteSheet(QStringLiteral("Second"));
    EXPECT_EQ(sheetNames(excel), (QStringList{"First", "Last"}));
    excel.deleteSheet(2);
    excel.deleteSheet(5);
    excel.deleteSheet(QStringLiteral("Missing"));
    EXPECT_EQ(sheetNames(excel), (QStringList{"First"}));

    excel.addSheet(QStringLiteral("A"));
    excel.addSheet(QStringLiteral("B"));
    // A workbook needs at least one sheet, so deleting all of them leaves a new one. It can be
    // called Sheet1 because the first sheet gave up that name above.
    excel.deleteAllSheets();
    EXPECT_EQ(sheetNames(excel), (QStringList{"Sheet1"}));
}

// The new sheet gets its name while the old one still holds its own: deleting Sheet1 leaves
// Sheet2, deleting Data leaves Sheet1. Deleting by name and by index must agree.
TEST_F(QExcelTest, DeletingTheOnlySheetLeavesANewOne) {
    struct Case {
        const char* name;
        bool byName;
        const char* left;
    };
    const Case cases[] = {{"Sheet1", true, "Sheet2"},
                          {"Sheet1", false, "Sheet2"},
                          {"Data", true, "Sheet1"},
                          {"Data", false, "Sheet1"}};
    int workbook = 0;
    for (const Case& entry : cases) {
        const QString file = path(QStringLiteral("only%1.xlsx").arg(++workbook));
        {
            QExcel excel(file);
            excel.setSheetName(1, QString::fromUtf8(entry.name));
            excel.selectSheet(1);
            // This value must be gone from the saved file, where the expected cells are empty; it
            // shows that the sheet was replaced and not merely renamed.
            excel.setCellValue(1, 1, QStringLiteral("doomed"), false);
            if (entry.byName) {
                excel.deleteSheet(QString::fromUtf8(entry.name));
            } else {
                excel.deleteSheet(1);
            }
            EXPECT_EQ(sheetNames(excel), QStringList{QString::fromUtf8(entry.left)}) << entry.name;
            excel.save();
        }
        const QJsonObject expected{
            {"active", entry.left},
            {"sheets", QJsonArray{QJsonObject{{"name", entry.left}, {"cells", QJsonObject{}}}}}};
        EXPECT_EQ(describe(file), expected) << entry.name;
    }
}

TEST_F(QExcelTest, UsedRangeSpansTheCellsThatHoldSomething) {
    QExcel excel(path(QStringLiteral("used.xlsx")));
    // Without a selected sheet the range is all 0, whereas an empty sheet reports A1, so 1,1:1,1
    // does not prove that A1 holds something.
    EXPECT_EQ(usedRange(excel), (UsedRange{0, 0, 0, 0})) << "no sheet selected";
    EXPECT_EQ(excel.getLastRow(), 0);
    excel.selectSheet(1);
    EXPECT_EQ(usedRange(excel), (UsedRange{1, 1, 1, 1})) << "an empty sheet";
    // B3 and D5 are the corners of the range. Clearing D5 later shrinks it to B3 alone, as the
    // range follows the present contents and not what was once written.
    excel.setCellValue(3, 2, QStringLiteral("x"), false);
    excel.setCellValue(5, 4, QStringLiteral("y"), false);
    EXPECT_EQ(usedRange(excel), (UsedRange{3, 2, 5, 4}));
    EXPECT_EQ(excel.getLastRow(), 5);
    EXPECT_EQ(excel.getLastColumn(), 4);
    excel.clearCell(5, 4);
    EXPECT_EQ(usedRange(excel), (UsedRange{3, 2, 3, 2}));
}

// Column letters count from A = 1 and have no zero digit, so the steps at multiples of 26 are the
// delicate ones: 52 is 1 * 26 + 26, thus AZ, and 53 is 2 * 26 + 1, thus BA. 702 = 26 * 26 + 26 is
// the last column with two letters.
TEST_F(QExcelTest, ClearCellAddressesColumnsBeyondTheAlphabet) {
    QExcel excel(path(QStringLiteral("clear.xlsx")));
    excel.selectSheet(1);
    // B, Z, AA, AZ, BA, ZZ and AAA.
    for (const int column : {2, 26, 27, 52, 53, 702, 703}) {
        excel.setCellValue(3, column, QStringLiteral("cleared"), false);
        excel.setCellValue(4, column, QStringLiteral("kept"), false);
        excel.clearCell(3, column);
        EXPECT_FALSE(excel.getCellValue(3, column).isValid()) << column;
        EXPECT_EQ(excel.getCellValue(4, column), QVariant(QStringLiteral("kept"))) << column;
    }
    // Rows and columns start at 1, so these two calls name no cell and must do nothing.
    excel.clearCell(3, 0);
    excel.clearCell(0, 2);
    EXPECT_EQ(excel.getCellValue(4, 2), QVariant(QStringLiteral("kept")));
}

TEST_F(QExcelTest, APathThatCannotBeAWorkbookLeavesItClosedAndUntouched) {
    struct Case {
        const char* what;
        std::function<QString(const QString& folder)> prepare;
    };
    const Case cases[] = {
        {"a folder that does not exist",
         [](const QString& folder) { return folder + QStringLiteral("/missing/ExportInfo.xlsx"); }},
        {"a file that is no workbook",
         [](const QString& folder) {
             QFile file(folder + QStringLiteral("/notes.xlsx"));
             EXPECT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("camera notes, not a workbook");
             return file.fileName();
         }},
        {"a folder", [](const QString& folder) { return folder; }},
    };
    for (const Case& entry : cases) {
        const QString file = entry.prepare(m_folder.path());
        const QFileInfo before(file);
        const QByteArray content = contentOf(file);
        {
            QExcel excel(file);
            EXPECT_FALSE(excel.isOpen()) << entry.what;
            EXPECT_EQ(excel.getSheetCount(), 0) << entry.what;
            // Calls on a workbook that is not open must pass without effect; above all, save must
            // not replace what is at the path.
            excel.addSheet(QStringLiteral("ignored"));
            excel.save();
        }
        const QFileInfo after(file);
        EXPECT_EQ(after.exists(), before.exists()) << entry.what;
        EXPECT_EQ(after.isDir(), before.isDir()) << entry.what;
        EXPECT_EQ(contentOf(file), content) << entry.what;
    }
}

TEST_F(QExcelTest, AWorkbookMadeElsewhereCanBeChangedAndSaved) {
    const QString file = path(QStringLiteral("plain.xlsx"));
    runProbe({QStringLiteral("make"), file, QStringLiteral("plain")});
    {
        QExcel excel(file);
        ASSERT_TRUE(excel.isOpen());
        // Changes the second sheet, so that the checks on the first one show what a save carries
        // over untouched.
        excel.selectSheet(QStringLiteral("Notes"));
        excel.setCellValue(3, 1, QStringLiteral("added"), false);
        excel.save();
    }
    const QJsonObject seen = describe(file);
    const QJsonObject events = seen["sheets"].toArray()[0].toObject()["cells"].toObject();
    EXPECT_EQ(events["C1"].toObject(), json(R"({"value": "007", "format": "@"})"));
    EXPECT_EQ(events["A2"].toObject()["link"].toObject()["target"], QStringLiteral("PIC/0001.jpg"));
    const QJsonObject notes = seen["sheets"].toArray()[1].toObject()["cells"].toObject();
    EXPECT_EQ(notes["A3"].toObject()["value"], QStringLiteral("added"));
    EXPECT_EQ(notes["B2"].toObject()["value"], QStringLiteral("second sheet"));
}

// Each of these workbooks can be opened, read and changed in memory; the refusal comes at the
// save, with exactly one signal and the bytes of the file unchanged.
TEST_F(QExcelTest, SavingOverAWorkbookThatHoldsMoreIsRefusedAndKeepsTheFile) {
    for (const char* more : {"formula", "bold", "merged", "width", "date", "comment", "hidden"}) {
        const QString file = path(QStringLiteral("%1.xlsx").arg(QLatin1String(more)));
        runProbe({QStringLiteral("make"), file, QLatin1String(more)});
        const QByteArray before = contentOf(file);
        {
            QExcel excel(file);
            ASSERT_TRUE(excel.isOpen()) << more;
            excel.selectSheet(QStringLiteral("Events"));
            EXPECT_EQ(excel.getCellValue(1, 1), QVariant(QStringLiteral("Gate 1"))) << more;
            excel.setCellValue(1, 1, QStringLiteral("changed"), false);
            QSignalSpy exceptions(&excel, &QExcel::SignalException);
            excel.save();
            EXPECT_EQ(exceptions.count(), 1) << more;
        }
        EXPECT_EQ(contentOf(file), before) << more;
    }
}

// Opens the workbook and saves it unchanged. Nothing when the save went through, else the description
// that came with the exception signal.
std::optional<QString> saveFault(const QString& file) {
    QExcel excel(file);
    EXPECT_TRUE(excel.isOpen()) << file.toStdString();
    QSignalSpy exceptions(&excel, &QExcel::SignalException);
    excel.save();
    if (exceptions.isEmpty()) {
        return std::nullopt;
    }
    // The third argument of the signal carries the description.
    return exceptions.first().at(2).toString();
}

TEST_F(QExcelTest, ASaveKeepsAllThatAWorkbookMadeElsewhereHoldsOrIsRefusedAndLeavesTheFile) {
    // A refused save names what it could not keep; an empty reason means the save goes through.
    struct Case {
        const char* kind;
        const char* refusedFor;
    };
    // Kept and refused kinds together mark the border: ordinary margins are kept but a negative
    // one is not, and exact numbers are kept while 0.30000000000000004, which needs 17 digits, is
    // not. A reason is matched as a part of the fault text, so the wording around it is free to
    // change.
    const Case cases[] = {
        {"plain", ""},
        {"default font", "a default font of its own"},
        {"theme fonts", "a theme of its own"},
        {"default column width", "defaultColWidth"},
        {"rows hidden by default", "zeroHeight"},
        {"frozen panes", "pane"},
        {"right to left", "rightToLeft"},
        {"no gridlines", "showGridLines"},
        {"zoom", "zoomScale"},
        {"margins", ""},
        {"negative margin", "page margins"},
        {"title and author", ""},
        {"code name", "codeName"},
        {"tab colour", "tabColor"},
        {"manual calculation", "calcMode"},
        {"1904 dates", "date1904"},
        {"second sheet active", ""},
        {"inexact number", "0.30000000000000004"},
        {"exact numbers", ""},
        {"number cell with text", "forty-two"},
        {"cell twice", "out of order"},
        {"link twice", "a hyperlink that saving would change"},
    };
    int made = 0;
    for (const Case& entry : cases) {
        const QString file = path(QStringLiteral("made%1.xlsx").arg(++made));
        const QString original = path(QStringLiteral("original%1.xlsx").arg(made));
        runProbe({QStringLiteral("make"), file, QLatin1String(entry.kind)});
        ASSERT_TRUE(QFile::copy(file, original)) << entry.kind;
        const std::optional<QString> fault = saveFault(file);
        if (!*entry.refusedFor) {
            EXPECT_EQ(fault, std::nullopt) << entry.kind;
            EXPECT_EQ(inspect(file), inspect(original)) << entry.kind;
            // The contents would also agree if save did nothing; different bytes prove that it
            // wrote.
            EXPECT_NE(contentOf(file), contentOf(original))
                << entry.kind << ": the file was not written anew";
            // What saving wrote is understood in turn.
            EXPECT_EQ(saveFault(file), std::nullopt) << entry.kind;
            EXPECT_EQ(inspect(file), inspect(original)) << entry.kind;
        } else {
            ASSERT_TRUE(fault.has_value()) << entry.kind;
            EXPECT_TRUE(fault->contains(QLatin1String(entry.refusedFor))) << fault->toStdString();
            EXPECT_EQ(contentOf(file), contentOf(original)) << entry.kind;
        }
    }
}

TEST_F(QExcelTest, AValueThatSavingCannotKeepExactlyRefusesTheSave) {
    struct Case {
        const char* value;
        bool saved;
    };
    // The numbers mark a border at 16 significant digits: 123456789012345.6 has 16 and is kept,
    // while 10000000000000002 has 17 and would shrink to 10000000000000000. As for the texts, XML
    // reads a bare carriage return as a line feed and has no place for the bell character, and
    // workbooks take _x0041_ as an escape for A.
    const Case cases[] = {
        {"0.1", true},
        {"123456789012345.6", true},
        {"0.30000000000000004", false},
        {"10000000000000002", false},
        {"tab\tand\nline feed", true},
        {"carriage\rreturn", false},
        {"bell\a", false},
        {"_x0041_ as written", false},
    };
    int made = 0;
    for (const Case& entry : cases) {
        const QString file = path(QStringLiteral("value%1.xlsx").arg(++made));
        const QString value = QString::fromUtf8(entry.value);
        QByteArray before;
        {
            QExcel excel(file);
            excel.selectSheet(1);
            excel.setCellValue(1, 1, QStringLiteral("kept"), false);
            excel.save();
            // Taken after a save that went through, so a refused save must leave a complete
            // workbook with the first cell in it.
            before = contentOf(file);
            QSignalSpy exceptions(&excel, &QExcel::SignalException);
            excel.setCellValue(2, 1, value, false);
            excel.save();
            EXPECT_EQ(exceptions.isEmpty(), entry.saved) << entry.value;
        }
        if (!entry.saved) {
            EXPECT_EQ(contentOf(file), before) << entry.value;
            continue;
        }
        QExcel again(file);
        again.selectSheet(1);
        const QVariant read = again.getCellValue(2, 1);
        // 17 significant digits tell any two doubles apart, so a number passes only if it came
        // back exactly; text is compared as it is.
        EXPECT_EQ(read.userType() == QMetaType::Double ? QString::number(read.toDouble(), 'g', 17)
                                                       : read.toString(),
                  read.userType() == QMetaType::Double ? QString::number(value.toDouble(), 'g', 17) : value)
            << entry.value;
    }
}

TEST_F(QExcelTest, AWorkbookThatUnpacksToTooMuchIsNotOpened) {
    // Each part alone stays within what one part may unpack to; together they do not.
    const QString file = path(QStringLiteral("oversized.xlsx"));
    runProbe({QStringLiteral("make"), file, QStringLiteral("oversized")});
    const QByteArray before = contentOf(file);
    {
        QExcel excel(file);
        EXPECT_FALSE(excel.isOpen());
        // The workbook is not open, so this save must not write an empty one over the file.
        excel.save();
    }
    EXPECT_EQ(contentOf(file), before);
}

TEST_F(QExcelTest, OleIsUninitialisedOnlyAfterItsInitialisationSucceeded) {
    const QString file = path(QStringLiteral("apartment.xlsx"));
    // Apartments belong to a thread, so a new thread starts outside any and leaves that of the
    // main thread alone. A failed ASSERT in here ends the lambda and not the test, so join still
    // runs.
    std::thread worker([&file] {
        // A thread in the multithreaded apartment cannot initialise OLE.
        ASSERT_EQ(CoInitializeEx(nullptr, Automation::ApartmentMultiThreaded), Automation::ResultOk);
        {
            testsupport::MessageCapture warnings;
            QExcel excel(file);
            EXPECT_FALSE(excel.isOpen());
            // 80010106 is RPC_E_CHANGED_MODE: the thread is already in an apartment of the other
            // kind.
            EXPECT_TRUE(warnings.Contains(QStringLiteral("Qt: Could not initialize OLE (error 80010106)")));
        }
        // Still in the apartment: the wrapper left alone what it had not joined.
        EXPECT_EQ(CoInitializeEx(nullptr, Automation::ApartmentMultiThreaded),
                  Automation::ResultAlreadyInitialised);
        // One call for the thread's own CoInitializeEx and one for the check above, which counts
        // too although the apartment was already joined.
        CoUninitialize();
        CoUninitialize();

        {
            QExcel excel(file);
            EXPECT_TRUE(excel.isOpen());
        }
        // The wrapper left the apartment it had joined.
        EXPECT_EQ(OleInitialize(nullptr), Automation::ResultOk);
        OleUninitialize();
    });
    worker.join();
    EXPECT_TRUE(QFile::exists(file));
}

TEST_F(QExcelTest, AnApplicationDeletedByTheParentIsNeverUsedAgain) {
    QObject parent;
    auto* excel = new QExcel(path(QStringLiteral("parent.xlsx")), &parent);
    ASSERT_TRUE(excel->isOpen());
    excel->selectSheet(1);
    // The application is a direct child of the given parent, so it can vanish while the wrapper
    // lives on.
    delete parent.findChild<QAxObject*>(QString(), Qt::FindDirectChildrenOnly);
    EXPECT_FALSE(excel->isOpen());
    EXPECT_EQ(excel->getSheetCount(), 0);
    EXPECT_FALSE(excel->getCellValue(1, 1).isValid());
    // From here on the calls must do nothing; reaching for the deleted application would use freed
    // memory.
    excel->setCellValue(1, 1, QStringLiteral("nowhere"), false);
    excel->deleteSheet(1);
    excel->save();
    // A QObject leaves its parent when it is destroyed, so `parent` does not delete the wrapper a
    // second time.
    delete excel;

    // The parent deleting both, the wrapper first, leaves nothing behind either.
    QObject other;
    new QExcel(path(QStringLiteral("other.xlsx")), &other);
}

} // namespace
