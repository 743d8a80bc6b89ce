/*
 * Drives a spreadsheet application through string-named calls and checks both the result and the
 * fault code that the called object reports by signal. The fixture joins OLE, creates the
 * application inside it and lets go of both in the opposite order. Faults are read from signal
 * spies, so a spy has to be attached to an object before the call it is to witness. The address
 * tests parse plain text and need no OLE.
 */
#include "Automation/CellAddress.h"
#include "Automation/Ole.h"
#include "Automation/QAxObject.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>
#include <thread>

namespace {

using Automation::CellPosition;
using Automation::CellRange;

// The calling thread's OLE, joined for one test, and an application started in it.
class OleTest : public testing::Test {
protected:
    // OLE comes first: an object created on a thread without it is null, as the last test shows.
    OleTest() {
        OleInitialize(nullptr);
        m_application = std::make_unique<QAxObject>(QStringLiteral("Excel.Application"));
    }
    // Members die only after this body has run, so without the reset the application would outlive
    // the thread's OLE.
    ~OleTest() override {
        m_application.reset();
        OleUninitialize();
    }

    // The sheets of a new workbook, given a second sheet.
    QAxObject* twoSheets() {
        QAxObject* sheets =
            m_application->querySubObject("Workbooks")->querySubObject("Add")->querySubObject("Worksheets");
        // The collection is fetched before the sheet is added and stays live, so its Count follows
        // later additions and deletions.
        sheets->dynamicCall("Add()");
        return sheets;
    }

    std::unique_ptr<QAxObject> m_application;
};

// The newest code, or 0 while nothing was raised. Older faults stay in the spy, so a repeated code
// alone does not prove a new fault.
int faultCode(const QSignalSpy& exceptions) {
    return exceptions.isEmpty() ? 0 : exceptions.last().at(0).toInt();
}

TEST(CellAddress, ReadsAddressesWithinASheetOnly) {
    // A position is row first, then column: B3 is {3, 2}, and AA is column 1 * 26 + 1 = 27.
    EXPECT_EQ(Automation::parseCell(u"B3"), (CellPosition{3, 2}));
    EXPECT_EQ(Automation::parseCell(u"$aa$10"), (CellPosition{10, 27}));
    EXPECT_EQ(Automation::parseCell(u"XFD1048576"), (CellPosition{1048576, 16384}));
    // XFE and row 1048577 lie one past the limits, "[" follows "Z" in the character table, and the
    // long run of letters would overflow an unchecked column number.
    for (const char16_t* wrong :
         {u"XFE1", u"A0", u"A1048577", u"1A", u"", u"A", u"B3 ", u"[3", u"AAAAAAAAAAAAAAAA1"}) {
        EXPECT_FALSE(Automation::parseCell(wrong)) << QString::fromUtf16(wrong).toStdString();
    }
    // Corners may come in any order and are sorted to top left, then bottom right.
    EXPECT_EQ(Automation::parseRange(u"C4:A1"), (CellRange{{1, 1}, {4, 3}}));
    EXPECT_FALSE(Automation::parseRange(u"A1:"));
}

TEST_F(OleTest, UnknownMembersAndWrongArgumentsRaiseTheException) {
    QAxObject& application = *m_application;
    ASSERT_FALSE(application.isNull());
    QSignalSpy exceptions(&application, &QAxObject::exception);

    EXPECT_FALSE(application.dynamicCall("Frobnicate()").isValid());
    EXPECT_EQ(faultCode(exceptions), Automation::ResultUnknownName);
    EXPECT_EQ(application.querySubObject("Printers"), nullptr);
    EXPECT_EQ(faultCode(exceptions), Automation::ResultUnknownName);
    EXPECT_FALSE(application.setProperty("Workbooks", 3));
    EXPECT_EQ(faultCode(exceptions), Automation::ResultUnknownName);
    application.dynamicCall("Close(Boolean,int)", false, 1);
    EXPECT_EQ(faultCode(exceptions), Automation::ResultBadParameterCount);
    // One signal for each of the four calls, which the repeated codes above could not show.
    EXPECT_EQ(exceptions.count(), 4);

    // Member names are alike in any letter case.
    EXPECT_NE(application.querySubObject("WORKBOOKS"), nullptr);
    EXPECT_EQ(exceptions.count(), 4);
}

TEST_F(OleTest, ObjectsOfADeletedSheetOrAQuitApplicationFailSafely) {
    QAxObject* sheets = twoSheets();
    QAxObject* sheet = sheets->querySubObject("Item(int)", 1);
    QAxObject* cell = sheet->querySubObject("Cells(int,int)", 1, 1);
    QSignalSpy sheetFaults(sheet, &QAxObject::exception);
    QSignalSpy cellFaults(cell, &QAxObject::exception);

    sheet->dynamicCall("Delete");
    EXPECT_EQ(sheets->property("Count"), QVariant(1));
    EXPECT_FALSE(sheet->property("Name").isValid());
    EXPECT_EQ(faultCode(sheetFaults), Automation::ResultDisconnected);
    cell->dynamicCall("SetValue(const QString&)", QStringLiteral("gone"));
    EXPECT_EQ(faultCode(cellFaults), Automation::ResultDisconnected);

    // The last sheet stays.
    QAxObject* last = sheets->querySubObject("Item(int)", 1);
    QSignalSpy lastFaults(last, &QAxObject::exception);
    last->dynamicCall("Delete");
    // The sheet still exists, so the refusal is an exception and not a disconnection.
    EXPECT_EQ(faultCode(lastFaults), Automation::ResultException);
    EXPECT_EQ(sheets->property("Count"), QVariant(1));

    m_application->dynamicCall("Quit()");
    QSignalSpy collectionFaults(sheets, &QAxObject::exception);
    EXPECT_FALSE(sheets->property("Count").isValid());
    EXPECT_EQ(faultCode(collectionFaults), Automation::ResultDisconnected);
}

TEST_F(OleTest, SheetNamesFollowTheRulesOfWorkbookFiles) {
    QAxObject* sheet = twoSheets()->querySubObject("Item(int)", 1);
    QSignalSpy faults(sheet, &QAxObject::exception);
    for (const QString& wrong : {QString(), QString(32, u'x'), QStringLiteral("a/b"), QStringLiteral("[x]"),
                                 QStringLiteral("'quoted'"), QStringLiteral("SHEET1")}) {
        EXPECT_FALSE(sheet->setProperty("Name", wrong)) << wrong.toStdString();
    }
    // Six refusals for six names; 32 characters is one too many, while the 31 below pass.
    EXPECT_EQ(faults.count(), 6);
    EXPECT_TRUE(sheet->setProperty("Name", QString(31, u'x')));
}

TEST(Automation, NeedsOleOnTheThreadThatOwnsTheObject) {
    QAxObject withoutOle(QStringLiteral("Excel.Application"));
    EXPECT_TRUE(withoutOle.isNull());

    OleInitialize(nullptr);
    QAxObject unregistered(QStringLiteral("Nobody.Application"));
    EXPECT_TRUE(unregistered.isNull());
    auto application = std::make_unique<QAxObject>(QStringLiteral("Excel.Application"));
    QSignalSpy faults(application.get(), &QAxObject::exception);
    std::thread other([&application] {
        // The worker joins OLE itself, so the failure can only come from using another thread's
        // object.
        OleInitialize(nullptr);
        EXPECT_EQ(application->querySubObject("Workbooks"), nullptr);
        OleUninitialize();
    });
    other.join();
    EXPECT_EQ(faultCode(faults), Automation::ResultWrongThread);
    application.reset();
    OleUninitialize();
}

} // namespace
