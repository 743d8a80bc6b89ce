#include "Corlith/Encrypt.h"
#include "EngineFixture.h"
#include "Glassmoor/ErrorTexts.h"
#include "Linkwright/CommError.h"
#include "Patrolvista/logical/SearchLogical/EventSearchAsyncByKorvex.h"
#include "Site/SimulatedDevice.h"
#include "Site/Site.h"
#include "support/LogCapture.h"
#include "support/RequestLines.h"

#include <log4cxx/level.h>

#include <QThread>
#include <QUrl>

#include <limits>
#include <optional>

namespace {

using namespace enginetest;
using linkwright::DeviceReply;
using linkwright::DeviceRequest;
using linkwright::RequestKind;

class SearchClient : public EngineTest {
protected:
    Gauntry::EventSearchAsyncCondition DeviceCondition(std::vector<int> channels = {}) {
        const Patrolvue::tagSearchCondition page = Condition(Patrolvue::SearchKindStreet);
        Gauntry::EventSearchAsyncCondition condition{std::string()};
        condition.startTime = page.strStartTime;
        condition.endTime = page.strEndTime;
        condition.eventType = "cityManagement";
        condition.cityManagementSubType = Patrolvue::kAllSubTypes;
        condition.channels = std::move(channels);
        return condition;
    }
    // Creates a task and polls it to 100 %.
    void RunToComplete(Patrolvue::CEventSearchAsyncByKorvex& client) {
        ASSERT_TRUE(client.createEventAsyncTask(kDeviceId, DeviceCondition()));
        Patrolvue::tagProgressInfo progress;
        for (int polls = 0; polls < 1000 && progress.iProgress < 100; ++polls) {
            ASSERT_TRUE(client.getTaskProgress(progress));
        }
        ASSERT_EQ(progress.iProgress, 100);
    }
    std::vector<DeviceRequest> Record() {
        auto requests = std::make_shared<std::vector<DeviceRequest>>();
        m_recorded = requests;
        m_device->SetHook([requests](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
            requests->push_back(request);
            return std::nullopt;
        });
        return {};
    }
    std::shared_ptr<std::vector<DeviceRequest>> m_recorded;
};

TEST_F(SearchClient, ConvertsChannelsBothWaysAndReadsPagesWithTheirStatus) {
    InstallSite({0, 25, 0, 0}, 0);
    Record();
    Patrolvue::CEventSearchAsyncByKorvex client;
    ASSERT_TRUE(client.createEventAsyncTask(kDeviceId, DeviceCondition({1, 3})));
    ASSERT_EQ(m_recorded->size(), 3u);
    EXPECT_EQ((*m_recorded)[0].kind, RequestKind::Sdk);
    EXPECT_EQ((*m_recorded)[1].resourceNo, 3);
    EXPECT_NE((*m_recorded)[2].body.find(std::to_string(3 + site::CSimulatedDevice::kChannelOffset)),
              std::string::npos);
    Patrolvue::tagProgressInfo progress;
    ASSERT_TRUE(client.getTaskProgress(progress));
    EXPECT_EQ(progress.iProgress, 100);
    const auto onTwoCameras = std::count_if(m_events.begin(), m_events.end(),
                                            [](const SiteEvent& event) { return event.config.channel != 2; });
    EXPECT_EQ(progress.iAbnormal, onTwoCameras);

    ASSERT_TRUE(client.getSearchTaskResult(-5, 20)); // the part of a page that reaches into this kind
    EXPECT_EQ(static_cast<long>(client.getResults().size()), std::min<long>(15, onTwoCameras));
    for (const Patrolvue::tagEventSearchItem& item : client.getResults()) {
        EXPECT_TRUE(item.iChannel == 1 || item.iChannel == 3) << item.iChannel;
        EXPECT_EQ(item.strTime.size(), 19u);
    }
    m_recorded->clear();
    ASSERT_TRUE(client.getSearchTaskResult(-25, 20));
    EXPECT_TRUE(m_recorded->empty());
    ASSERT_TRUE(client.getSearchTaskResult(1000, 20)); // "NO MATCH"
    EXPECT_TRUE(client.getResults().empty());
}

// Each request of a search as it reaches the device: its kind, line, body and time-out.
TEST_F(SearchClient, EachRequestGoesOutWithItsLineBodyAndTimeOut) {
    InstallSite({0, 4, 0, 0}, 0);
    Record();
    Gauntry::EventSearchAsyncCapability capability{std::string()};
    ASSERT_TRUE(Patrolvue::getEventSearchCapability(capability, kDeviceId));
    Patrolvue::CEventSearchAsyncByKorvex client;
    ASSERT_TRUE(client.createEventAsyncTask(kDeviceId, DeviceCondition({1})));
    Patrolvue::tagProgressInfo progress;
    ASSERT_TRUE(client.getTaskProgress(progress));
    ASSERT_EQ(progress.iProgress, 100);
    ASSERT_TRUE(client.getSearchTaskResult(0, 20));
    ASSERT_FALSE(client.getResults().empty());
    const std::size_t items = client.getResults().size();
    ASSERT_TRUE(client.createEventAsyncTask(kDeviceId, DeviceCondition()));
    const std::vector<DeviceRequest> sent = *m_recorded;
    m_device->SetHook({});

    ASSERT_EQ(sent.size(), 7 + items);
    const auto expectApi = [](const DeviceRequest& request, const std::string& line, int timeOut) {
        SCOPED_TRACE(line);
        EXPECT_EQ(request.kind, RequestKind::Api);
        EXPECT_EQ(request.line, line);
        EXPECT_EQ(request.timeoutMs, timeOut);
    };
    const auto expectChannel = [](const DeviceRequest& request, int channel, const std::string& body) {
        EXPECT_EQ(request.kind, RequestKind::Sdk);
        EXPECT_EQ(request.line, "QOLT_SDKChannelToKorvex");
        EXPECT_EQ(request.resourceNo, channel);
        EXPECT_EQ(request.body, body);
    };
    std::size_t at = 0;
    expectApi(sent[at], "GET /Korvex/Tvor/Management/EventSearchAsync/capabilities?format=json\r\n", 15000);
    EXPECT_TRUE(sent[at++].body.empty());
    expectChannel(sent[at++], 1, "");
    expectApi(sent[at], "POST /Korvex/Tvor/Management/EventSearchAsync?format=json\r\n", 30000);
    const Gauntry::EventSearchAsyncCondition condition(sent[at++].body);
    EXPECT_EQ(condition.channels, std::vector<int>{1 + site::CSimulatedDevice::kChannelOffset});
    EXPECT_EQ(condition.eventType, "cityManagement");
    const std::string progressLine = sent[at].line;
    EXPECT_TRUE(progressLine.starts_with("GET /Korvex/Tvor/Management/EventSearchAsync/progress/"));
    EXPECT_TRUE(progressLine.ends_with("?format=json\r\n"));
    expectApi(sent[at], progressLine, 30000);
    EXPECT_TRUE(sent[at++].body.empty());
    expectApi(sent[at], "POST /Korvex/Tvor/Management/EventSearchAsync/result?format=json\r\n", 30000);
    const Gauntry::EventSearchAsyncResultCondition page(sent[at++].body);
    EXPECT_EQ(page.searchResultPosition, 0);
    EXPECT_EQ(page.maxResults, 20);
    const std::string taskId = page.taskID;
    EXPECT_EQ(progressLine, "GET /Korvex/Tvor/Management/EventSearchAsync/progress/" +
                                QUrl::toPercentEncoding(QString::fromStdString(taskId)).toStdString() +
                                "?format=json\r\n");
    // Each item's channel goes back to the client's numbering.
    for (std::size_t item = 0; item < items; ++item) {
        expectChannel(sent[at++], 1 + site::CSimulatedDevice::kChannelOffset,
                      Corlith::Encrypt::Base64Encode("false"));
    }
    // The next search deletes the task first.
    expectApi(sent[at], "PUT /Korvex/Tvor/Management/EventSearchAsync/delete?format=json\r\n", 30000);
    EXPECT_EQ(Gauntry::DeleteAsyncTaskCondition(sent[at++].body).taskID, taskId);
    expectApi(sent[at++], "POST /Korvex/Tvor/Management/EventSearchAsync?format=json\r\n", 30000);
}

TEST_F(SearchClient, PercentEncodesTheTaskIdAndDeletesTheOldTaskOnItsDevice) {
    InstallSite({0, 3, 0, 0}, 0);
    auto device = site::CSite::Instance().Device(kDeviceId);
    Patrolvue::CEventSearchAsyncByKorvex client;
    RunToComplete(client); // the device's task ids hold a blank and a '#'
    EXPECT_EQ(device->TaskCount(), 1u);
    RunToComplete(client);
    EXPECT_EQ(device->TaskCount(), 1u);
    client.reset();
    EXPECT_FALSE(client.getSearchTaskResult(0, 20));
}

// A search on another device still deletes the old task, on the device that holds it.
TEST_F(SearchClient, TheOldTaskIsDeletedOnItsOwnDevice) {
    InstallSite({0, 3, 0, 0}, 0, [](site::SiteData& data) {
        site::DeviceSpec other;
        other.id = "dev 2";
        other.name = "Second analyser";
        data.devices.push_back(other);
    });
    auto first = site::CSite::Instance().Device(kDeviceId);
    auto second = site::CSite::Instance().Device("dev 2");
    Patrolvue::CEventSearchAsyncByKorvex client;
    ASSERT_TRUE(client.createEventAsyncTask(kDeviceId, DeviceCondition()));
    ASSERT_EQ(first->TaskCount(), 1u);
    ASSERT_TRUE(client.createEventAsyncTask("dev 2", DeviceCondition()));
    EXPECT_EQ(first->TaskCount(), 0u);
    EXPECT_EQ(second->TaskCount(), 1u);
}

TEST_F(SearchClient, RepliesThatDoNotParseAreFailures) {
    InstallSite({0, 3, 0, 0}, 0);
    struct Case {
        const char* name;
        RequestKind kind;
        std::string prefix; // of the request line that gets the bad reply
        bool creating;      // the failure comes in createEventAsyncTask, else in getTaskProgress
    };
    const std::string progress = "GET /Korvex/Tvor/Management/EventSearchAsync/progress/";
    for (const Case& c :
         {Case{"create reply", RequestKind::Api, "POST /Korvex/Tvor/Management/EventSearchAsync?", true},
          Case{"progress reply", RequestKind::Api, progress, false},
          Case{"channel reply", RequestKind::Sdk, "QOLT_SDKChannelToKorvex", true}}) {
        SCOPED_TRACE(c.name);
        m_device->SetHook([c](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
            if (request.kind == c.kind && request.line.starts_with(c.prefix)) {
                return DeviceReply{
                    true, c.kind == RequestKind::Sdk ? Corlith::Encrypt::Base64Encode("two") : "{oops", {}};
            }
            return std::nullopt;
        });
        Patrolvue::CEventSearchAsyncByKorvex client;
        const bool created = client.createEventAsyncTask(kDeviceId, DeviceCondition({1}));
        Patrolvue::tagProgressInfo info;
        EXPECT_FALSE(created && client.getTaskProgress(info));
        EXPECT_EQ(created, !c.creating);
        int module = 0;
        int code = 0;
        client.getLastError(module, code);
        EXPECT_EQ(module, Glassmoor::ErrorModule::kCommunication);
        EXPECT_EQ(code, linkwright::CommError::kBadReply);
    }
}

// Devices pad and end the converted number in their own ways; it reads as atoi reads it, and only a reply
// in which no digit comes first fails, in either direction.
TEST_F(SearchClient, ReadsAChannelReplyAsAtoiReadsIt) {
    InstallSite({0, 3, 0, 0}, 0);
    struct Case {
        std::string reply;
        std::optional<int> channel; // none: the conversion fails
    };
    const Case cases[] = {
        {"12", 12},
        {"12\n", 12},
        {" 12", 12},
        {"\t\r\v\f 12", 12},
        {"+12", 12},
        {"12abc", 12},
        {std::string("12\0\0\0", 5), 12},
        {"-7", -7},
        {"007", 7},
        {"99999999999", std::numeric_limits<int>::max()},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"-", std::nullopt},
        {"+ 1", std::nullopt},
        {std::string("\0"
                     "12",
                     3),
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.reply));
        Record();
        m_device->SetHook(
            [c, requests = m_recorded](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
                requests->push_back(request);
                if (request.kind == RequestKind::Sdk) {
                    return DeviceReply{true, Corlith::Encrypt::Base64Encode(c.reply), {}};
                }
                return std::nullopt;
            });
        Patrolvue::CEventSearchAsyncByKorvex client;
        EXPECT_EQ(client.createEventAsyncTask(kDeviceId, DeviceCondition({1})), c.channel.has_value());
        if (!c.channel) {
            int module = 0;
            int code = 0;
            client.getLastError(module, code);
            EXPECT_EQ(module, Glassmoor::ErrorModule::kCommunication);
            EXPECT_EQ(code, linkwright::CommError::kBadReply);
            continue;
        }
        ASSERT_EQ(m_recorded->size(), 2u);
        EXPECT_EQ(Gauntry::EventSearchAsyncCondition((*m_recorded)[1].body).channels,
                  std::vector<int>{*c.channel});
    }

    // The way back, from the device's numbering to the client's, reads the same way.
    m_device->SetHook([](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
        if (request.kind == RequestKind::Sdk && !request.body.empty()) {
            return DeviceReply{true, Corlith::Encrypt::Base64Encode(" +3\n"), {}};
        }
        return std::nullopt;
    });
    Patrolvue::CEventSearchAsyncByKorvex client;
    RunToComplete(client);
    ASSERT_TRUE(client.getSearchTaskResult(0, 20));
    ASSERT_FALSE(client.getResults().empty());
    for (const Patrolvue::tagEventSearchItem& item : client.getResults()) {
        EXPECT_EQ(item.iChannel, 3);
    }
}

TEST_F(SearchClient, DeviceStatusBecomesTheErrorAndAZeroStatusKeepsTheLastError) {
    InstallSite({0, 3, 0, 0}, 0);
    Patrolvue::CEventSearchAsyncByKorvex client;
    Gauntry::EventSearchAsyncCondition bad = DeviceCondition();
    bad.startTime = "yesterday";
    EXPECT_FALSE(client.createEventAsyncTask(kDeviceId, bad));
    int module = 0;
    int code = 0;
    client.getLastError(module, code);
    EXPECT_EQ(module, Glassmoor::ErrorModule::kDeviceStatus);
    EXPECT_EQ(code, Glassmoor::DeviceStatus::kInvalidContent);

    m_device->SetHook([](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
        if (request.kind == RequestKind::Api) {
            return DeviceReply{false, R"({"statusCode":0})", {Glassmoor::ErrorModule::kCommunication, 3}};
        }
        return std::nullopt;
    });
    EXPECT_FALSE(client.createEventAsyncTask(kDeviceId, DeviceCondition()));
    client.getLastError(module, code);
    EXPECT_EQ(module, Glassmoor::ErrorModule::kCommunication);
    EXPECT_EQ(code, 3);
}

// Each failure of the client: the error it keeps, the line it logs, what it returns and how many
// requests it sent.
TEST_F(SearchClient, EachFailureKeepsItsErrorLogsItsLineAndReturnsItsResult) {
    InstallSite({0, 3, 0, 0}, 0);
    using Client = Patrolvue::CEventSearchAsyncByKorvex;
    // Fails the nth request that begins with the prefix (SDK commands begin with their name).
    const auto failNth = [this](std::string prefix, int nth, DeviceReply reply) {
        auto seen = std::make_shared<std::atomic<int>>(0);
        m_device->SetHook([=](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
            if (request.line.starts_with(prefix) && ++*seen == nth) {
                return reply;
            }
            return std::nullopt;
        });
    };
    const DeviceReply refused{
        false,
        R"({"statusCode":4,"statusString":"Invalid Operation"})",
        {Glassmoor::ErrorModule::kCommunication, linkwright::CommError::kDeviceRefused}};
    const DeviceReply sdkFailure{
        false, {}, {Glassmoor::ErrorModule::kDeviceSdk, linkwright::SdkError::kInvalidChannel}};
    const std::string channel = "QOLT_SDKChannelToKorvex";
    struct Row {
        const char* name;
        std::function<void(Client&)> before; // unhooked: brings the client to the step
        std::function<void()> fail;          // what goes wrong in the step
        std::function<bool(Client&)> step;
        Corlith::Error::ErrorCode error;
        std::string log; // the one line at Error level that begins so; empty: nothing logged
        int requests;
        bool result = false;
    };
    const std::vector<int> threeChannels{1, 2, 3};
    const Row rows[] = {
        {"the second of three channels is not converted while creating",
         {},
         [&] { failNth(channel, 2, sdkFailure); },
         [&](Client& client) {
             return client.createEventAsyncTask(kDeviceId, DeviceCondition(threeChannels));
         },
         {Glassmoor::ErrorModule::kDeviceSdk, linkwright::SdkError::kInvalidChannel},
         "",
         2},
        {"the create request is refused with a status",
         {},
         [&] { failNth(testsupport::kCreateLine, 1, refused); },
         [&](Client& client) { return client.createEventAsyncTask(kDeviceId, DeviceCondition()); },
         {Glassmoor::ErrorModule::kDeviceStatus, 4},
         "createEventAsyncTask failed, error code: [68-4]",
         1},
        {"a progress request fails",
         [&](Client& client) { ASSERT_TRUE(client.createEventAsyncTask(kDeviceId, DeviceCondition())); },
         [&] { failNth(testsupport::kProgressLine, 1, CommFailure(linkwright::CommError::kTimedOut)); },
         [](Client& client) {
             Patrolvue::tagProgressInfo info;
             return client.getTaskProgress(info);
         },
         {Glassmoor::ErrorModule::kCommunication, linkwright::CommError::kTimedOut},
         "getTaskProgress failed, error code: [64-3]",
         1},
        {"progress without a task",
         {},
         {},
         [](Client& client) {
             Patrolvue::tagProgressInfo info;
             return client.getTaskProgress(info);
         },
         {},
         "",
         0},
        {"progress after a stop",
         [&](Client& client) {
             ASSERT_TRUE(client.createEventAsyncTask(kDeviceId, DeviceCondition()));
             client.stop();
         },
         {},
         [](Client& client) {
             Patrolvue::tagProgressInfo info;
             return client.getTaskProgress(info);
         },
         {},
         "",
         0},
        {"results before the progress reached 100",
         [&](Client& client) { ASSERT_TRUE(client.createEventAsyncTask(kDeviceId, DeviceCondition())); },
         {},
         [](Client& client) { return client.getSearchTaskResult(0, 20); },
         {},
         "",
         0},
        {"results after a reset",
         [&](Client& client) {
             RunToComplete(client);
             client.reset();
         },
         {},
         [](Client& client) { return client.getSearchTaskResult(0, 20); },
         {},
         "",
         0},
        {"the result request fails",
         [&](Client& client) { RunToComplete(client); },
         [&] { failNth(testsupport::kResultLine, 1, CommFailure(linkwright::CommError::kDeviceOffline)); },
         [](Client& client) { return client.getSearchTaskResult(0, 20); },
         {Glassmoor::ErrorModule::kCommunication, linkwright::CommError::kDeviceOffline},
         "getSearchTaskResult failed, error code: [64-2]",
         1},
        {"a result of another status than the three",
         [&](Client& client) { RunToComplete(client); },
         [&] {
             m_device->SetHook([this](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
                 if (!request.line.starts_with(testsupport::kResultLine)) {
                     return std::nullopt;
                 }
                 Gauntry::EventSearchAsyncResult result(m_device->Forward(request).body);
                 result.responseStatusStrg = "LATER";
                 return DeviceReply{true, result.CreateJsonParser(), {}};
             });
         },
         [](Client& client) { return client.getSearchTaskResult(0, 20); },
         {},
         "",
         1},
        {"the second result's channel is not converted back",
         [&](Client& client) { RunToComplete(client); },
         [&] { failNth(channel, 2, sdkFailure); },
         [](Client& client) {
             const bool ok = client.getSearchTaskResult(0, 20);
             EXPECT_EQ(client.getResults().size(), 1u) << "the item before the failure stays";
             return ok;
         },
         {Glassmoor::ErrorModule::kDeviceSdk, linkwright::SdkError::kInvalidChannel},
         "",
         3},
        {"the old task's delete fails",
         [&](Client& client) {
             RunToComplete(client);
             client.reset();
         },
         [&] { failNth(testsupport::kDeleteLine, 1, CommFailure(linkwright::CommError::kDeviceOffline)); },
         [](Client& client) { return client.deleteEventAsyncTask() && client.deleteEventAsyncTask(); },
         {},
         "deleteEventAsyncTask failed, taskid:",
         1,
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_device->SetHook({});
        Client client;
        if (row.before) {
            row.before(client);
        }
        if (row.fail) {
            row.fail();
        }
        const int before = m_device->Count();
        // A step that must leave the error as it was would otherwise take this one.
        Corlith::Error::SetLastError({Glassmoor::ErrorModule::kCommunication, linkwright::CommError::kBusy});
        const testsupport::LogCapture log;
        EXPECT_EQ(row.step(client), row.result);
        EXPECT_EQ(m_device->Count() - before, row.requests);
        int module = -1;
        int code = -1;
        client.getLastError(module, code);
        EXPECT_EQ(module, row.error.module);
        EXPECT_EQ(code, row.error.code);
        const std::vector<std::string> lines = log.Lines();
        if (row.log.empty()) {
            EXPECT_TRUE(lines.empty()) << log.All();
        } else {
            ASSERT_EQ(log.LinesAt(log4cxx::Level::getError()).size(), 1u) << log.All();
            EXPECT_EQ(lines.size(), 1u) << log.All();
            EXPECT_TRUE(lines.front().starts_with(row.log)) << lines.front();
            EXPECT_GT(lines.front().size(), row.log.size() - 1) << lines.front();
        }
    }
    m_device->SetHook({});

    // The capability request of the home page fails quietly.
    failNth(testsupport::kCapabilityLine, 1, CommFailure(linkwright::CommError::kDeviceOffline));
    const testsupport::LogCapture log;
    Gauntry::EventSearchAsyncCapability capability{std::string()};
    EXPECT_FALSE(Patrolvue::getEventSearchCapability(capability, kDeviceId));
    EXPECT_TRUE(capability.eventTypes.empty());
    EXPECT_TRUE(log.Lines().empty()) << log.All();
    m_device->SetHook({});
}

TEST_F(SearchClient, APageKeepsNoMoreMatchesThanItAskedFor) {
    InstallSite({0, 30, 0, 0}, 0);
    Patrolvue::CEventSearchAsyncByKorvex client;
    RunToComplete(client);
    const std::string resultLine = "POST /Korvex/Tvor/Management/EventSearchAsync/result";
    m_device->SetHook([this, resultLine](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
        if (!request.line.starts_with(resultLine)) {
            return std::nullopt;
        }
        Gauntry::EventSearchAsyncResultCondition larger(request.body);
        larger.maxResults = 25;
        DeviceRequest asked = request;
        asked.body = larger.CreateJsonParser();
        return m_device->Forward(asked);
    });
    ASSERT_TRUE(client.getSearchTaskResult(0, 5));
    ASSERT_EQ(client.getResults().size(), 5u);
    EXPECT_EQ(
        client.getResults()[0].strTime,
        Expected({Patrolvue::SearchKindStreet})[0].config.time.toString("yyyy-MM-dd hh:mm:ss").toStdString());
}

TEST_F(SearchClient, CapabilityListsTheDevicesKinds) {
    InstallSite({0, 0, 0, 0}, 0);
    Gauntry::EventSearchAsyncCapability capability{std::string()};
    ASSERT_TRUE(Patrolvue::getEventSearchCapability(capability, kDeviceId));
    EXPECT_EQ(capability.eventTypes, site::kAllEventTypes);
    EXPECT_FALSE(Patrolvue::getEventSearchCapability(capability, "no such device"));

    // An answer that cannot be read is a failure, not a device that can search nothing.
    m_device->SetHook([](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
        if (request.line.starts_with(testsupport::kCapabilityLine)) {
            return DeviceReply{true, "{oops", {}};
        }
        return std::nullopt;
    });
    EXPECT_FALSE(Patrolvue::getEventSearchCapability(capability, kDeviceId));
    EXPECT_TRUE(capability.eventTypes.empty());
    EXPECT_EQ(Corlith::Error::GetLastError(),
              (Corlith::Error::ErrorCode{Glassmoor::ErrorModule::kCommunication,
                                         linkwright::CommError::kBadReply}));
    m_device->SetHook({});
}

} // namespace
