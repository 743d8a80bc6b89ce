#include "Protocol/JSONStruct/HTTP/AnalysisTasksAndApps.h"

#include "CatalogueHarness.h"

#include <gmock/gmock.h>

#include <string>

namespace {

using namespace protocoltest;
using catalogue::CatalogueMessage;
using catalogue::Wrapped;
using testing::UnorderedElementsAre;

INSTANTIATE_TEST_SUITE_P(AnalysisTasksAndApps, CatalogueMessage,
                         testing::Values(CATALOGUE_ENTRY(TaskInfoReq), CATALOGUE_ENTRY(TaskRuleInfo),
                                         CATALOGUE_ENTRY(TaskRuleInfoData), CATALOGUE_ENTRY(TaskInfo),
                                         CATALOGUE_ENTRY(TaskInfoData), CATALOGUE_ENTRY(AppInfo),
                                         CATALOGUE_ENTRY(AppList), CATALOGUE_ENTRY(AppListData),
                                         CATALOGUE_ENTRY(AppTask), CATALOGUE_ENTRY(AppManage),
                                         CATALOGUE_ENTRY(IntercomStatusRsp),
                                         CATALOGUE_ENTRY(IntercomStatusRspData)),
                         catalogue::EntryName);

TEST(AnalysisTasksAndApps, EveryMessageHasTheKeysOfItsTable) {
    const std::string ruleInfo = R"({"guid":"","id":"","name":"","eventType":""})";
    const std::string taskInfo =
        R"({"guid":"","name":"","ID":"","relatedServer":"","monitorPointIndex":"","channelNo":0,)"
        R"("relateChannelNo":0,"ruleInfoList":[)" +
        ruleInfo + R"(],"algorithmType":""})";
    const std::string appInfo = R"({"id":0,"name":"","softVersion":""})";
    const std::string appList = R"({"AppInfoList":[)" + appInfo + "]}";
    catalogue::ExpectTable({
        {CATALOGUE_ENTRY(TaskRuleInfoData), Wrapped("ruleInfo", ruleInfo)},
        {CATALOGUE_ENTRY(TaskInfoData), R"({"taskInfo":)" + taskInfo + R"(})"},
        {CATALOGUE_ENTRY(IntercomStatusRspData), R"({"IntercomStatusRsp":{"armStatus":""}})"},
        {CATALOGUE_ENTRY(AppListData), Wrapped("AppList", appList)},
        {CATALOGUE_ENTRY(TaskInfoReq), R"({"relatedServer":"","relateChannelNo":0})", "taskInfoRequery"},
        {CATALOGUE_ENTRY(TaskInfo), taskInfo},
        {CATALOGUE_ENTRY(TaskRuleInfo), ruleInfo},
        {CATALOGUE_ENTRY(AppList), appList},
        {CATALOGUE_ENTRY(AppInfo), appInfo},
        {CATALOGUE_ENTRY(AppTask), R"({"appPath":"","GUIDlist":[""]})", "appTask"},
        {CATALOGUE_ENTRY(AppManage), R"({"id":0,"manualCmd":""})", "AppManage"},
        {CATALOGUE_ENTRY(IntercomStatusRsp), R"({"armStatus":""})"},
    });
}

TEST(AnalysisTaskMessages, WriteTheirKeysAsPeersSpellThem) {
    EXPECT_EQ(Build(protocol::TaskInfoReq()), R"({"relatedServer":"","relateChannelNo":0})");
    EXPECT_EQ(Build(protocol::TaskInfoData()),
              R"({"taskInfo":{"guid":"","name":"","ID":"","relatedServer":"","monitorPointIndex":"",)"
              R"("channelNo":0,"relateChannelNo":0,"ruleInfoList":[],"algorithmType":""}})");
    EXPECT_EQ(Build(protocol::TaskRuleInfoData()),
              R"({"ruleInfo":{"guid":"","id":"","name":"","eventType":""}})");
    EXPECT_EQ(Build(protocol::AppListData()), R"({"AppList":{"AppInfoList":[]}})");
    EXPECT_EQ(Build(protocol::AppTask()), R"({"appPath":"","GUIDlist":[]})");
    EXPECT_EQ(Build(protocol::IntercomStatusRspData()), R"({"IntercomStatusRsp":{"armStatus":""}})");
    EXPECT_STREQ(protocol::TaskInfoReq().GetNodeName(), "taskInfoRequery");
    EXPECT_STREQ(protocol::AppTask().GetNodeName(), "appTask");
    EXPECT_STREQ(protocol::AppManage().GetNodeName(), "AppManage");
}

TEST(AnalysisTaskMessages, ReadIdentifiersOfEitherCaseAsTheirOwnKind) {
    const protocol::TaskInfo task(
        ParseText(R"({"id": "t-1", "monitorPointIndex": 4, "ruleInfoList": [{"ID": "r-1"}, {"ID": "r-1"}]})")
            .get());
    EXPECT_EQ(task.iD, "t-1");
    EXPECT_EQ(task.monitorPointIndex, "");
    ASSERT_EQ(task.ruleInfoList.size(), 2U);
    EXPECT_EQ(task.ruleInfoList[1].id, "r-1");
    EXPECT_THAT(task.existFields, UnorderedElementsAre("ID", "monitorPointIndex", "ruleInfoList"));

    const protocol::AppList apps(
        ParseText(R"({"appInfoList": [{"id": "7", "name": "a"}, {"id": 8}]})").get());
    ASSERT_EQ(apps.appInfoList.size(), 2U);
    EXPECT_EQ(apps.appInfoList[0].id, 0);
    EXPECT_THAT(apps.appInfoList[0].existFields, UnorderedElementsAre("id", "name"));
    EXPECT_EQ(apps.appInfoList[1].id, 8);

    const protocol::AppTask appTask(ParseText(R"({"guidList": ["g1", 2]})").get());
    EXPECT_EQ(appTask.gUIDlist, (std::vector<std::string>{"g1", ""}));
}

} // namespace
