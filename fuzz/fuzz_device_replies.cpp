// The device's replies to an event search, as the engine reads them. The input is a list of replies
// separated by the byte 0x1E; a reply that starts with '-' is a refusal whose rest is the device's JSON
// status, any other is an answer (a leading '+' is dropped). A device behind the communication layer hands
// them out in turn to whatever the engine asks: the capabilities, the channel conversions, the task, its
// progress, a page of results and the task's deletion. Each reply is also read as the pass-through
// envelopes that carry device replies.

#include "Corlith/Encrypt.h"
#include "Glassmoor/ErrorTexts.h"
#include "Linkwright/CommError.h"
#include "Linkwright/DeviceRegistry.h"
#include "Patrolvista/logical/SearchLogical/EventSearchAsyncByKorvex.h"
#include "Protocol/JSONStruct/HTTP/HTTPCommonJSONStruct.h"
#include "Protocol/JSONStruct/HTTP/PassThrough.h"
#include "QuietLog.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr char kSeparator = '\x1e';
constexpr char kRefusal = '-';
constexpr char kAnswer = '+';
constexpr const char* kDeviceId = "fuzzed-device";
constexpr int kMaxPolls = 8;
constexpr int kPageSize = 20;
constexpr int kComplete = 100; // per cent

class ScriptedDevice : public linkwright::IDeviceInterface {
public:
    explicit ScriptedDevice(std::vector<std::string> replies) : m_replies(std::move(replies)) {}

    linkwright::DeviceReply Handle(const linkwright::DeviceRequest& request) override {
        std::lock_guard lock(m_mutex);
        linkwright::DeviceReply reply;
        if (m_next >= m_replies.size()) {
            // Past the script the device still converts channel numbers, keeping them as they are, so
            // that a short input reaches every match of a long result page.
            reply.ok = request.kind == linkwright::RequestKind::Sdk;
            reply.body = Corlith::Encrypt::Base64Encode(std::to_string(request.resourceNo));
            reply.error = {Glassmoor::ErrorModule::kCommunication, linkwright::CommError::kTimedOut};
            return reply;
        }
        std::string_view text = m_replies[m_next++];
        reply.ok = text.empty() || text.front() != kRefusal;
        if (!reply.ok) {
            reply.error = {Glassmoor::ErrorModule::kCommunication, linkwright::CommError::kDeviceRefused};
        }
        if (!text.empty() && (text.front() == kRefusal || text.front() == kAnswer)) {
            text.remove_prefix(1);
        }
        reply.body = std::string(text);
        return reply;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_replies;
    std::size_t m_next = 0;
};

std::vector<std::string> splitReplies(std::string_view input) {
    std::vector<std::string> replies;
    std::size_t begin = 0;
    while (begin <= input.size()) {
        const std::size_t end = std::min(input.find(kSeparator, begin), input.size());
        replies.emplace_back(input.substr(begin, end - begin));
        begin = end + 1;
    }
    return replies;
}

void readAsEnvelopes(const std::string& reply) {
    (void)protocol::ReturnData(std::make_shared<protocol::KorvexPassThroughRspData>()).Parse(reply);
    (void)protocol::ReturnData(std::make_shared<protocol::DravikPassThroughRspData>()).Parse(reply);
    (void)protocol::ReturnData(std::make_shared<protocol::UlvexPassThroughRspData>()).Parse(reply);
    (void)protocol::ReturnData(std::make_shared<protocol::BatchPassThroughRspData>()).Parse(reply);
}

void search() {
    Gauntry::EventSearchAsyncCapability capability;
    (void)Patrolvue::getEventSearchCapability(capability, kDeviceId);

    Patrolvue::CEventSearchAsyncByKorvex engine;
    Gauntry::EventSearchAsyncCondition condition;
    condition.startTime = "2026-03-14T00:00:00Z";
    condition.endTime = "2026-03-14T23:59:59Z";
    condition.eventType = "cityManagement";
    condition.channels = {1, 2};
    if (!engine.createEventAsyncTask(kDeviceId, condition)) {
        return;
    }
    Patrolvue::tagProgressInfo progress;
    for (int poll = 0; poll < kMaxPolls && progress.iProgress < kComplete; ++poll) {
        if (!engine.getTaskProgress(progress)) {
            return;
        }
    }
    // A page never holds more than was asked for, whatever the device sends.
    if (engine.getSearchTaskResult(0, kPageSize) &&
        engine.getResults().size() > static_cast<std::size_t>(kPageSize)) {
        std::abort();
    }
    // A second search deletes the first task on the device.
    (void)engine.createEventAsyncTask(kDeviceId, condition);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    fuzzsupport::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> replies =
        splitReplies(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const std::string& reply : replies) {
        readAsEnvelopes(reply);
    }
    linkwright::CDeviceRegistry::Instance().Register(kDeviceId, std::make_shared<ScriptedDevice>(replies));
    search();
    linkwright::CDeviceRegistry::Instance().Unregister(kDeviceId);
    return 0;
}
