#include "Patrolvista/logical/SearchLogical/SearchDefine.h"

#include <gtest/gtest.h>

namespace {

using namespace Patrolvue;

TEST(SearchDefine, KeywordsAndKindsMapExactly) {
    EXPECT_EQ(eventTypeToKind("leavePosition"), SearchKindPosition);
    EXPECT_EQ(eventTypeToKind("fireEscapeDetection"), SearchKindAccess);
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
    EXPECT_EQ(getEventDisplayText(SearchKindPosition, "nap"), position + separator + "nap");
    EXPECT_EQ(getEventDisplayText(SearchKindPosition, ""), position);
    EXPECT_EQ(getEventDisplayText(SearchKindStreet, "dustbinOverflow"),
              getEventKindText(SearchKindStreet) + separator + "DustbinOverflowingSuqgghCP");
    EXPECT_EQ(getEventDisplayText(SearchKindLift, "leave"), getEventKindText(SearchKindLift));
    EXPECT_EQ(getEventDisplayText(SearchKindAll, ""), "Unknown");
    EXPECT_EQ(getCityManagementSubTypeText("all"), "all");
}

TEST(SearchDefine, FreeSpaceOfAMissingVolumePasses) {
    EXPECT_TRUE(checkDiskFreeSpace("/no/such/volume/at/all/file.xlsx"));
}

TEST(SearchDefine, CopiedRecordKeepsItsPicture) {
    tagSearchResultInfo copy;
    {
        tagSearchResultInfo original;
        QPixmap picture(4, 3);
        picture.fill(Qt::red);
        original.pixPicture = picture;
        copy = original;
    }
    EXPECT_EQ(copy.pixPicture.size(), QSize(4, 3));
}

} // namespace
