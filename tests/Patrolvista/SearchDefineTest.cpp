/*
 * Checks the lookup tables and plain records that the search pages share: keyword to kind and
 * back, display texts, animation paths, the free space check and the start values of the records.
 * Most tests walk a table of rows and compare both directions, so a kind or sub-type that is added
 * or renamed has to be changed here too. Numbers outside 1 to 4 and unknown texts are part of the
 * tables, because callers rely on a defined answer for them. No test depends on another.
 */
#include "Patrolvista/logical/SearchLogical/SearchDefine.h"

#include "support/HomeFixture.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <utility>
#include <vector>

namespace {

using namespace Patrolvue;

TEST(SearchDefine, KeywordsAndKindsMapExactly) {
    EXPECT_EQ(eventTypeToKind("leavePosition"), SearchKindPosition);
    EXPECT_EQ(eventTypeToKind("fireEscapeDetection"), SearchKindAccess);
    // The match is exact: a capital letter, a trailing blank or an empty text gives
    // SearchKindUnknown and is neither trimmed nor folded.
    for (const std::string text : {"LeavePosition", "leavePosition ", ""}) {
        EXPECT_EQ(eventTypeToKind(text), SearchKindUnknown) << text;
    }
    for (const int kind : {0, 5, -1}) {
        EXPECT_TRUE(kindToEventType(kind).empty());
        EXPECT_TRUE(getSearchGifPath(kind).isEmpty());
    }
    EXPECT_EQ(kindToEventType(SearchKindLift), "takingElevatorDetection");
}

TEST(SearchDefine, DisplayTextJoinsKindAndSubType) {
    const QString position = getEventKindText(SearchKindPosition);
    const QString separator = QStringLiteral(" ");
    EXPECT_EQ(getEventDisplayText(SearchKindPosition, "leave"), position + separator + "Absence");
    // A sub-type without a display key is shown as it came, so a new one from a device stays
    // readable.
    EXPECT_EQ(getEventDisplayText(SearchKindPosition, "nap"), position + separator + "nap");
    // Without a sub-type the separator is dropped as well, so no trailing blank is left.
    EXPECT_EQ(getEventDisplayText(SearchKindPosition, ""), position);
    EXPECT_EQ(getEventDisplayText(SearchKindStreet, "dustbinOverflow"),
              getEventKindText(SearchKindStreet) + separator + "DustbinOverflowingSuqgghCP");
    // This kind has no sub-types, so even one that is known for another kind is ignored.
    EXPECT_EQ(getEventDisplayText(SearchKindLift, "leave"), getEventKindText(SearchKindLift));
    // SearchKindAll selects several kinds and is not the kind of one record, so it has no name of
    // its own.
    EXPECT_EQ(getEventDisplayText(SearchKindAll, ""), "Unknown");
    EXPECT_EQ(getCityManagementSubTypeText("all"), "all");
}

// Every row of the kinds: keyword, name key and search animation, both ways, and nothing for the rest.
TEST(SearchDefine, EveryKindHasItsKeywordNameAndAnimation) {
    struct Row {
        int kind;
        const char* keyword;
        const char* nameKey;
        const char* animation;
    };
    // The kinds are written as plain numbers so that a changed constant shows up here. Rows 0, 5,
    // -1 and 6 lie on both sides of the range and expect empty texts.
    const Row rows[] = {
        {0, "", "", ""},
        {1, "leavePosition", "PositionDetectionIUIcKHwP",
         ":/SearchGif/Images/Patrolvista/SearchGif/Position.gif"},
        {2, "cityManagement", "StreetDetectionJnumrhze",
         ":/SearchGif/Images/Patrolvista/SearchGif/Street.gif"},
        {3, "takingElevatorDetection", "TakeALadderToDetectsvwblZup",
         ":/SearchGif/Images/Patrolvista/SearchGif/Lift.gif"},
        {4, "fireEscapeDetection", "ChannelDetectionNUKJjads",
         ":/SearchGif/Images/Patrolvista/SearchGif/Access.gif"},
        {5, "", "", ""},
        {-1, "", "", ""},
        {6, "", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        EXPECT_EQ(kindToEventType(row.kind), row.keyword);
        EXPECT_EQ(getEventKindText(row.kind), row.nameKey);
        EXPECT_EQ(getSearchGifPath(row.kind), row.animation);
        const bool searched = row.kind >= 1 && row.kind <= 4;
        // The way back: keyword "cityManagement" has to give 2 again, while the empty keyword of
        // the outer rows gives SearchKindUnknown.
        EXPECT_EQ(eventTypeToKind(row.keyword), searched ? row.kind : SearchKindUnknown);
        // Cards, the pop-up and the workbook show the name alone for a record without a sub-type.
        EXPECT_EQ(getEventDisplayText(row.kind, ""), searched ? row.nameKey : "Unknown");
    }
}

// Every sub-type of the two kinds that have them shows its display key, alone and after its kind's
// name; a sub-type of the other kind is shown as the device wrote it.
TEST(SearchDefine, EverySubTypeShowsItsDisplayKey) {
    struct Row {
        int kind;
        const char* subType;
        const char* displayKey;
    };
    const Row rows[] = {
        {1, "leave", "Absence"},
        {1, "sleep", "SleepDuty"},
        {2, "unregisteredStreetVendor", "IllegalStalls"},
        {2, "stallOutsideShop", "OutsideTheStoreOperatRIqXIds"},
        {2, "stallOccupyingRoad", "StrongarmingWUuPZVRu"},
        {2, "illegalHeap", "PileThingsUpMGmlgjHX"},
        {2, "illegalParkingofNon-MotorVehicle", "NonmotorVehicleParkigouPvAe"},
        {2, "illegalOutdoorAdvertisement", "IllegalOutdoorAdvertXCSQsIf"},
        {2, "packGarbage", "PackagingWasteZBAPtvN"},
        {2, "stallUnderUmbrella", "ViolationOfUmbrellascFwohSjZ"},
        {2, "dustbinOverflow", "DustbinOverflowingSuqgghCP"},
        {2, "exposeGarbage", "ExposureToTheGarbageObWHdBMP"},
        {2, "hangClothingAlongStreet", "HangDownTheStreetVuLTKOuMLM"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.subType);
        const bool position = row.kind == SearchKindPosition;
        const QString own =
            position ? getLeavePositionSubTypeText(row.subType) : getCityManagementSubTypeText(row.subType);
        // The same sub-type goes through the other kind's function, which does not know it and has
        // to hand it back unchanged: "leave" stays "leave" there.
        const QString other =
            position ? getCityManagementSubTypeText(row.subType) : getLeavePositionSubTypeText(row.subType);
        EXPECT_EQ(own, row.displayKey);
        EXPECT_EQ(other, row.subType);
        EXPECT_EQ(getEventDisplayText(row.kind, row.subType),
                  getEventKindText(row.kind) + QLatin1Char(' ') + row.displayKey);
        // Kinds 3 and 4 show their name alone whatever sub-type the record carries.
        for (const int plain : {3, 4}) {
            EXPECT_EQ(getEventDisplayText(plain, row.subType), getEventKindText(plain));
        }
    }
    EXPECT_TRUE(getLeavePositionSubTypeText("").isEmpty());
    EXPECT_TRUE(getCityManagementSubTypeText("").isEmpty());
    // Sub-types are matched with their case, so "Leave" is unknown and does not become "Absence".
    EXPECT_EQ(getLeavePositionSubTypeText("Leave"), "Leave");
}

TEST(SearchDefine, FreeSpaceOfAMissingVolumePasses) {
    // True also stands for "could not be measured", so a caller must not take it as proof that the
    // path exists or can be written.
    EXPECT_TRUE(checkDiskFreeSpace("/no/such/volume/at/all/file.xlsx"));
}

// 10 MiB free is enough; a page less is not.
TEST(SearchDefine, FreeSpaceOfTenMebibytesIsEnough) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The limit itself passes: 10 * 1024 = 10240 kilobytes is enough and 10236 is not. The two
    // values catch a comparison that leaves out the limit.
    for (const auto& [kilobytes, enough] : {std::pair{10 * 1024, true}, std::pair{10 * 1024 - 4, false}}) {
        SCOPED_TRACE(kilobytes);
        // The size names the mount point, so the two cases use different paths.
        const QString path = folder.filePath(QString::number(kilobytes));
        const hometest::ScopedVolume volume(path, kilobytes, false);
        if (!volume.IsMounted()) {
            // The skip leaves the whole test, so the second size is not tried once a mount has
            // failed.
            GTEST_SKIP() << "this machine does not let a test mount a small volume";
        }
        EXPECT_EQ(checkDiskFreeSpace(path + "/ExportInfo.xlsx"), enough);
    }
}

// The numbers that a record holds before anything fills it. The pages leave a condition's integer as it
// starts, and the device receives it so; -1 marks a record that no card list has numbered yet.
TEST(SearchDefine, RecordsStartWithTheirMarkedNumbers) {
    // A const object without an initialiser compiles only while its type sets its own start
    // values, so this declaration already guards against members left undefined.
    const tagSearchCondition condition;
    EXPECT_EQ((std::vector<int>{condition.iPageStart, condition.iParam, condition.iSearchKind,
                                condition.iPageCount}),
              (std::vector<int>{0, -1, SearchKindUnknown, 0}));
    EXPECT_FALSE(condition.bSearchPhase);
    const tagEventSearchItem item;
    const tagSearchResultInfo record;
    EXPECT_EQ((std::vector<int>{item.iNumber, record.iRecordNumber, record.iSearchKind, record.iNumber}),
              (std::vector<int>{-1, -1, SearchKindUnknown, -1}));
    // Four values from each of the two records are compared with eight zeros. The round brackets
    // matter: with braces the vector would hold the two elements 8 and 0.
    EXPECT_EQ((std::vector<float>{item.fValue1, item.fValue2, item.fValue3, item.fValue4, record.fValue1,
                                  record.fValue2, record.fValue3, record.fValue4}),
              std::vector<float>(8, 0.0F));
    EXPECT_TRUE(record.pixPicture.isNull());
    const tagProgressInfo progress;
    EXPECT_EQ(progress.iProgress, 0);
    EXPECT_EQ(progress.iAbnormal, 0);
}

TEST(SearchDefine, CopiedRecordKeepsItsPicture) {
    tagSearchResultInfo copy;
    {
        // The original ends with this block, before the check, so the copy has to hold the picture
        // by itself and not through the record it came from.
        tagSearchResultInfo original;
        QPixmap picture(4, 3);
        picture.fill(Qt::red);
        original.pixPicture = picture;
        copy = original;
    }
    // The unequal sides tell the picture from an empty pixmap and from one with its sides swapped.
    EXPECT_EQ(copy.pixPicture.size(), QSize(4, 3));
}

} // namespace
