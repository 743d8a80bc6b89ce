#pragma once

#include "Gauntry/EventSearchAsync.h"
#include "Patrolvista/logical/SearchLogical/SearchDefine.h"

#include <atomic>
#include <string>
#include <vector>

namespace protocol {
struct KorvexPassThroughRspData;
}

namespace Patrolvue {

// Runs one asynchronous event search on one device: creates the task, polls its progress, fetches pages
// of its results and deletes it again, converting channel numbers both ways. Owned by one search worker
// and called only from its thread, except `stop`. Every call blocks until the device answers.
class CEventSearchAsyncByKorvex {
public:
    CEventSearchAsyncByKorvex() = default;
    ~CEventSearchAsyncByKorvex();
    CEventSearchAsyncByKorvex(const CEventSearchAsyncByKorvex&) = delete;
    CEventSearchAsyncByKorvex& operator=(const CEventSearchAsyncByKorvex&) = delete;

    // Back to idle: the current task becomes the one to delete at the next create.
    void reset();
    bool createEventAsyncTask(const std::string& deviceId,
                              const Gauntry::EventSearchAsyncCondition& condition);
    bool deleteEventAsyncTask();
    bool getTaskProgress(tagProgressInfo& info);
    bool getSearchTaskResult(const int& start, const int& count);
    std::vector<tagEventSearchItem> getResults() const;
    void getLastError(int& module, int& code) const;
    void stop();

    static constexpr int kTaskTimeOutMs = 30000;

private:
    void setError(int module, int code);
    void takeLastError();
    // The device's JSON status of a refused request, or the communication layer's last error.
    void takeDeviceStatus(const protocol::KorvexPassThroughRspData& reply);
    // Asks the device for the other numbering of a channel.
    bool convertChannel(const std::string& deviceId, int channel, bool toClient, int& converted);

    std::vector<tagEventSearchItem> m_vecResults;
    std::string m_strTaskId;
    std::string m_strPrevTaskId;
    std::atomic<bool> m_bStop{false};
    // Read by the GUI thread for the outcome while a later run may write them.
    std::atomic<int> m_iErrorModule{0};
    std::atomic<int> m_iErrorCode{0};
    std::string m_strDeviceId;
    std::string m_strPrevDeviceId;
    tagProgressInfo m_progressInfo;
};

// Which event kinds the device can search. On false the reason stays in the last error.
bool getEventSearchCapability(Gauntry::EventSearchAsyncCapability& capability, const std::string& deviceId);

} // namespace Patrolvue
