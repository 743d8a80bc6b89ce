#include "Protocol/JSONStruct/HTTP/CloudP2PAccounts.h"

#include "CatalogueHarness.h"

#include <gmock/gmock.h>

#include <cstring>
#include <string>

namespace {

using namespace protocoltest;
using catalogue::CatalogueMessage;

INSTANTIATE_TEST_SUITE_P(CloudP2PAccounts, CatalogueMessage,
                         testing::Values(CATALOGUE_ENTRY(CloudP2PConfigs),
                                         CATALOGUE_ENTRY(CloudP2PAccountResult),
                                         CATALOGUE_ENTRY(CloudP2PAccountInfo),
                                         CATALOGUE_ENTRY(CloudP2PConfigsData),
                                         CATALOGUE_ENTRY(CloudP2PAccountResultData)),
                         catalogue::EntryName);

TEST(CloudP2PAccounts, EveryMessageHasTheKeysOfItsTable) {
    catalogue::ExpectTable({
        {CATALOGUE_ENTRY(CloudP2PConfigsData),
         R"({"cloudP2PConfigs":{"authAddr":"","openAddr":"","appKey":"","appSecret":"","pushSecret":"",)"
         R"("loginVersion":""}})"},
        {CATALOGUE_ENTRY(CloudP2PAccountResultData),
         R"({"CloudP2PAccountResult":{"name":"","accessToken":"","areaDomain":"","online":false}})"},
        {CATALOGUE_ENTRY(CloudP2PConfigs),
         R"({"authAddr":"","openAddr":"","appKey":"","appSecret":"","pushSecret":"","loginVersion":""})"},
        {CATALOGUE_ENTRY(CloudP2PAccountResult),
         R"({"name":"","accessToken":"","areaDomain":"","online":false})"},
        {CATALOGUE_ENTRY(CloudP2PAccountInfo),
         R"({"accessToken":"","areaDomain":"","tokenFileName":"","tokenFileContent":""})",
         " CloudP2PAccountInfo"},
    });
}

TEST(CloudP2PAccountInfo, IsNamedWithALeadingSpace) {
    const char* name = protocol::CloudP2PAccountInfo().GetNodeName();
    EXPECT_EQ(std::strlen(name), 20U);
    EXPECT_STREQ(name, " CloudP2PAccountInfo");
}

TEST(CloudP2PWrappers, WriteTheirKeysInTheirOwnCaseAndReadThemInAny) {
    const protocol::CloudP2PAccountResultData result(
        ParseText(R"({"cloudp2paccountresult": {"name": "n", "online": true}})").get());
    EXPECT_EQ(Build(result),
              R"({"CloudP2PAccountResult":{"name":"n","accessToken":"","areaDomain":"","online":true}})");

    const protocol::CloudP2PConfigsData configs(ParseText(R"({"CLOUDP2PCONFIGS": {"appKey": "k"}})").get());
    EXPECT_EQ(Build(configs),
              R"({"cloudP2PConfigs":{"authAddr":"","openAddr":"","appKey":"k","appSecret":"",)"
              R"("pushSecret":"","loginVersion":""}})");
}

} // namespace
