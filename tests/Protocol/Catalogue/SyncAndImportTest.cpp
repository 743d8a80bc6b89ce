/*
 * Checks the messages for device synchronisation, for looking up an existing device, for importing
 * files and for listing PurePwd devices. After the common key table, each test fixes one
 * peculiarity of a message: a key spelled differently in request and result, a default other than
 * zero, capitalised keys, or a fixed write order. Several tests parse twice into the same object,
 * because what a second, partial input leaves standing is part of the contract.
 */
#include "Protocol/JSONStruct/HTTP/SyncAndImport.h"

#include "CatalogueHarness.h"

#include <gmock/gmock.h>

#include <string>

namespace {

using namespace protocoltest;
using catalogue::CatalogueMessage;
using catalogue::Wrapped;
using testing::ElementsAre;

// The key table below covers the same twelve types, so a new message is to be entered in both.
INSTANTIATE_TEST_SUITE_P(SyncAndImport, CatalogueMessage,
                         testing::Values(CATALOGUE_ENTRY(SyncDevice), CATALOGUE_ENTRY(SynchronousReq),
                                         CATALOGUE_ENTRY(DeviceSync), CATALOGUE_ENTRY(SynchronousRet),
                                         CATALOGUE_ENTRY(DeviceExisted), CATALOGUE_ENTRY(DeviceExistedResult),
                                         CATALOGUE_ENTRY(ImportFiles), CATALOGUE_ENTRY(PurePwdDevice),
                                         CATALOGUE_ENTRY(PurePwdVerityEnableDeviceRsp),
                                         CATALOGUE_ENTRY(SynchronousRetData),
                                         CATALOGUE_ENTRY(DeviceExistedResultData),
                                         CATALOGUE_ENTRY(PurePwdVerityEnableDeviceRspData)),
                         catalogue::EntryName);

TEST(SyncAndImport, EveryMessageHasTheKeysOfItsTable) {
    const std::string syncDevice = R"({"guid":""})";
    const std::string deviceSync = R"({"state":0,"deviceGuid":"","error":0})";
    // The strings are built from the inside out: deviceSync goes into this list, and the whole
    // result goes into the row of SynchronousRetData. A changed key then needs correcting in one
    // place only.
    const std::string synchronousRet =
        R"({"strMsgGuid":"","startTime":"","endTime":"","syncState":0,"deviceSyncList":[)" + deviceSync +
        "]}";
    const std::string purePwdDevice = R"({"DeviceName":"","DeviceIP":""})";
    const std::string purePwdDevices = R"({"purePwdDeviceList":[)" + purePwdDevice + "]}";
    // loginID is the one number here that does not start at 0. Its -1 appears both in the plain
    // result and in its wrapper.
    catalogue::ExpectTable({
        {CATALOGUE_ENTRY(SyncDevice), syncDevice, "syncDevice"},
        {CATALOGUE_ENTRY(SynchronousReq),
         R"({"msgGuid":"","type":0,"startTime":"","endTime":"","syncDeviceList":[)" + syncDevice + "]}",
         "synchronousReq"},
        {CATALOGUE_ENTRY(DeviceSync), deviceSync},
        {CATALOGUE_ENTRY(SynchronousRet), synchronousRet},
        {CATALOGUE_ENTRY(DeviceExisted), R"({"ipAddress":"","loginPort":0,"username":"","password":""})",
         "deviceExisted"},
        {CATALOGUE_ENTRY(DeviceExistedResult), R"({"guid":"","logined":false,"loginID":-1})"},
        {CATALOGUE_ENTRY(ImportFiles), R"({"uploadFileGuid":"","password":"","deviceGuid":""})",
         "importFiles"},
        {CATALOGUE_ENTRY(PurePwdDevice), purePwdDevice},
        {CATALOGUE_ENTRY(PurePwdVerityEnableDeviceRsp), purePwdDevices},
        {CATALOGUE_ENTRY(SynchronousRetData), Wrapped("synchronousRet", synchronousRet)},
        {CATALOGUE_ENTRY(DeviceExistedResultData),
         R"({"deviceExistedResult":{"guid":"","logined":false,"loginID":-1}})"},
        {CATALOGUE_ENTRY(PurePwdVerityEnableDeviceRspData),
         Wrapped("purePwdVerityEnableDeviceRsp", purePwdDevices)},
    });
}

TEST(Synchronisation, RequestAndResultNameTheMessageGuidUnderKeysOfTheirOwn) {
    // The result knows the guid only as "strMsgGuid", so the request's key "msgGuid" leaves it
    // empty. Letter case alone makes no difference, as the capitals further down show.
    const protocol::SynchronousRet result(ParseText(R"({"msgGuid": "m"})").get());
    EXPECT_EQ(result.strMsgGuid, "");
    EXPECT_THAT(Keys(Own(result.Serialize()).get()),
                ElementsAre("strMsgGuid", "startTime", "endTime", "syncState", "deviceSyncList"));
    EXPECT_EQ(protocol::SynchronousRet(ParseText(R"({"STRMSGGUID": "m"})").get()).strMsgGuid, "m");

    // The converse: the request does not accept the key of the result. Copying one message's JSON
    // into the other therefore loses the guid without an error.
    const protocol::SynchronousReq request(ParseText(R"({"strMsgGuid": "m"})").get());
    EXPECT_EQ(request.msgGuid, "");
    EXPECT_THAT(Keys(Own(request.Serialize()).get()),
                ElementsAre("msgGuid", "type", "startTime", "endTime", "syncDeviceList"));
}

TEST(SynchronousReq, ASecondInputWithoutDevicesEmptiesTheListOnly) {
    protocol::SynchronousReq request(
        ParseText(R"({"msgGuid": "m", "type": 2, "syncDeviceList": [{"guid": "d1"}, {"guid": "d2"}]})")
            .get());
    ASSERT_EQ(request.syncDeviceList.size(), 2U);
    EXPECT_EQ(request.syncDeviceList[1].guid, "d2");
    // The input names only endTime. The scalars keep "m" and 2, but the list, being absent, is
    // emptied; a partial update must repeat the devices if they are to stay.
    request.Parse(ParseText(R"({"endTime": "e"})").get());
    EXPECT_TRUE(request.syncDeviceList.empty());
    EXPECT_EQ(request.msgGuid, "m");
    EXPECT_EQ(request.type, 2);
}

TEST(DeviceExistedResult, TheLoginIdStaysUnsetUntilAValueIsRead) {
    // -1 tells "no login id read" apart from an id of 0, so it has to reach the output of an
    // untouched message.
    protocol::DeviceExistedResult result;
    EXPECT_EQ(Build(result), R"({"guid":"","logined":false,"loginID":-1})");
    result.Parse(ParseText(R"({"loginID": 7, "logined": 1})").get());
    // The second input brings only the guid; the 7 and the true read before it must remain.
    result.Parse(ParseText(R"({"guid": "g"})").get());
    EXPECT_EQ(Build(result), R"({"guid":"g","logined":true,"loginID":7})");
    // A 2 is not true: of the numbers tried here, only the 1 above switches the flag on.
    for (const char* off : {R"({"logined": 0})", R"({"logined": 2})", R"({"logined": false})"}) {
        EXPECT_FALSE(protocol::DeviceExistedResult(ParseText(off).get()).logined) << off;
    }
}

TEST(PurePwdDevice, ReadsTheCapitalisedKeysInAnyCaseAndWritesThemCapitalised) {
    // The lower-case "deviceName" and "deviceip" are found through two levels of nesting, the
    // wrapper and the list, and come out as "DeviceName" and "DeviceIP".
    const protocol::PurePwdVerityEnableDeviceRspData data(
        ParseText(
            R"({"purePwdVerityEnableDeviceRsp": {"purePwdDeviceList": [{"deviceName": "n", "deviceip": "i"}]}})")
            .get());
    EXPECT_EQ(
        Build(data),
        R"({"purePwdVerityEnableDeviceRsp":{"purePwdDeviceList":[{"DeviceName":"n","DeviceIP":"i"}]}})");
}

TEST(ImportFiles, WritesThePasswordBeforeTheDevice) {
    // The input names the keys in the reverse of the expected order, so a writer that merely
    // followed the input would fail.
    const protocol::ImportFiles files(
        ParseText(R"({"deviceGuid": "d", "password": "p", "uploadFileGuid": "u"})").get());
    EXPECT_EQ(Build(files), R"({"uploadFileGuid":"u","password":"p","deviceGuid":"d"})");
}

} // namespace
