#include "Patrolvista/logical/SearchLogical/EventSearchAsyncByKorvex.h"

#include "Corlith/Encrypt.h"
#include "Corlith/ErrorCode.h"
#include "Corlith/Log.h"
#include "Glassmoor/ErrorTexts.h"
#include "Linkwright/CommError.h"
#include "Linkwright/DataStatisticsComm.h"
#include "Protocol/JSONStruct/HTTP/PassThrough.h"

#include <QUrl>

#include <algorithm>
#include <cctype>
#include <limits>

namespace Patrolvue {

namespace {

constexpr const char* kCapabilitiesRequest =
    "GET /Korvex/Tvor/Management/EventSearchAsync/capabilities?format=json\r\n";
constexpr const char* kCreateRequest = "POST /Korvex/Tvor/Management/EventSearchAsync?format=json\r\n";
constexpr const char* kDeleteRequest = "PUT /Korvex/Tvor/Management/EventSearchAsync/delete?format=json\r\n";
constexpr const char* kProgressRequest = "GET /Korvex/Tvor/Management/EventSearchAsync/progress/";
constexpr const char* kProgressRequestEnd = "?format=json\r\n";
constexpr const char* kResultRequest = "POST /Korvex/Tvor/Management/EventSearchAsync/result?format=json\r\n";
constexpr const char* kChannelCommand = "QOLT_SDKChannelToKorvex";
constexpr const char* kToClientNumbering = "false";
constexpr std::size_t kTimeLength = 19;

protocol::KorvexPassThroughReq taskRequest(const std::string& line, const std::string& body) {
    protocol::KorvexPassThroughReq request;
    request.requestUrl = line;
    request.inBuffer = body;
    request.recvTimeOut = CEventSearchAsyncByKorvex::kTaskTimeOutMs;
    return request;
}

std::string normaliseTime(std::string text) {
    if (const std::size_t t = text.find('T'); t != std::string::npos) {
        text[t] = ' ';
    }
    if (const std::size_t z = text.find('Z'); z != std::string::npos) {
        text.erase(z, 1);
    }
    return text.substr(0, kTimeLength);
}

// Read as the C library's atoi reads it, since devices pad and end the number in their own ways
// (" 12", "+12", "12\n", "12" and NUL bytes): leading white space, an optional sign, then the digits up to
// the first other character. Only a reply in which no digit comes first ("", "abc", "-") names no
// channel. A number too long for an int is held at the nearest end of its range.
bool readNumber(const std::string& text, int& number) {
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) != 0) {
        ++at;
    }
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        ++at;
    }
    if (at >= text.size() || std::isdigit(static_cast<unsigned char>(text[at])) == 0) {
        return false;
    }
    constexpr long long kLimit = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
    long long magnitude = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0; ++at) {
        magnitude = std::min(magnitude * 10 + (text[at] - '0'), kLimit);
    }
    const long long value = negative ? -magnitude : magnitude;
    number = static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    return true;
}

} // namespace

CEventSearchAsyncByKorvex::~CEventSearchAsyncByKorvex() {
    reset();
}

void CEventSearchAsyncByKorvex::reset() {
    if (!m_strTaskId.empty()) {
        m_strPrevTaskId = m_strTaskId;
        m_strPrevDeviceId = m_strDeviceId;
    }
    m_vecResults.clear();
    m_strTaskId.clear();
    m_strDeviceId.clear();
    m_bStop = false;
    setError(0, 0);
    m_progressInfo = {};
}

void CEventSearchAsyncByKorvex::stop() {
    m_bStop = true;
}

void CEventSearchAsyncByKorvex::getLastError(int& module, int& code) const {
    module = m_iErrorModule;
    code = m_iErrorCode;
}

std::vector<tagEventSearchItem> CEventSearchAsyncByKorvex::getResults() const {
    return m_vecResults;
}

void CEventSearchAsyncByKorvex::setError(int module, int code) {
    m_iErrorModule = module;
    m_iErrorCode = code;
}

void CEventSearchAsyncByKorvex::takeLastError() {
    const Corlith::Error::ErrorCode last = Corlith::Error::GetLastError();
    setError(last.module, last.code);
}

void CEventSearchAsyncByKorvex::takeDeviceStatus(const protocol::KorvexPassThroughRspData& reply) {
    const protocol::KorvexPassThroughRsp& rsp = reply.korvexPassThroughRsp;
    const Gauntry::JsonStatus status(rsp.outBuffer.empty() ? rsp.statusBuffer : rsp.outBuffer);
    if (status.statusCode > 0) {
        setError(Glassmoor::ErrorModule::kDeviceStatus, status.statusCode);
        return;
    }
    takeLastError();
}

bool CEventSearchAsyncByKorvex::convertChannel(const std::string& deviceId, int channel, bool toClient,
                                               int& converted) {
    protocol::DravikPassThroughReq request;
    request.func = kChannelCommand;
    request.resourceNo = channel;
    if (toClient) {
        request.condBuffer = Corlith::Encrypt::Base64Encode(kToClientNumbering);
    }
    protocol::DravikPassThroughRspData reply;
    if (!linkwright::CDataStatisticsComm::dravikrequest(deviceId, reply, request)) {
        takeLastError();
        return false;
    }
    if (!readNumber(Corlith::Encrypt::Base64Decode(reply.dravikPassThroughRsp.outBuffer), converted)) {
        setError(Glassmoor::ErrorModule::kCommunication, linkwright::CommError::kBadReply);
        return false;
    }
    return true;
}

bool CEventSearchAsyncByKorvex::deleteEventAsyncTask() {
    if (m_strPrevTaskId.empty()) {
        return true;
    }
    Gauntry::DeleteAsyncTaskCondition condition{std::string()};
    condition.taskID = m_strPrevTaskId;
    protocol::KorvexPassThroughRspData reply;
    if (!linkwright::CDataStatisticsComm::korvexRequest(
            m_strPrevDeviceId, reply, taskRequest(kDeleteRequest, condition.CreateJsonParser()))) {
        CORLITH_LOG_ERROR("", "deleteEventAsyncTask failed, taskid:%s", m_strPrevTaskId.c_str());
    }
    m_strPrevTaskId.clear();
    m_strPrevDeviceId.clear();
    return true;
}

bool CEventSearchAsyncByKorvex::createEventAsyncTask(const std::string& deviceId,
                                                     const Gauntry::EventSearchAsyncCondition& condition) {
    reset();
    deleteEventAsyncTask();
    m_strDeviceId = deviceId;
    Gauntry::EventSearchAsyncCondition converted = condition;
    for (int& channel : converted.channels) {
        if (!convertChannel(deviceId, channel, false, channel)) {
            return false;
        }
    }
    protocol::KorvexPassThroughRspData reply;
    const bool sent = linkwright::CDataStatisticsComm::korvexRequest(
        deviceId, reply, taskRequest(kCreateRequest, converted.CreateJsonParser()));
    Gauntry::EventSearchAsyncTask task{std::string()};
    if (sent && task.Parse(reply.korvexPassThroughRsp.outBuffer) && !task.taskID.empty()) {
        m_strTaskId = task.taskID;
        return true;
    }
    if (sent) {
        setError(Glassmoor::ErrorModule::kCommunication, linkwright::CommError::kBadReply);
    } else {
        takeDeviceStatus(reply);
    }
    CORLITH_LOG_ERROR("", "createEventAsyncTask failed, error code: [%d-%d]", m_iErrorModule.load(),
                      m_iErrorCode.load());
    return false;
}

bool CEventSearchAsyncByKorvex::getTaskProgress(tagProgressInfo& info) {
    if (m_strTaskId.empty() || m_bStop) {
        return false;
    }
    // A task id may hold characters that would end or break the request line.
    const std::string line = kProgressRequest +
                             QUrl::toPercentEncoding(QString::fromStdString(m_strTaskId)).toStdString() +
                             kProgressRequestEnd;
    protocol::KorvexPassThroughRspData reply;
    const bool sent =
        linkwright::CDataStatisticsComm::korvexRequest(m_strDeviceId, reply, taskRequest(line, {}));
    Gauntry::EventSearchAsyncProgress progress{std::string()};
    if (sent && progress.Parse(reply.korvexPassThroughRsp.outBuffer)) {
        m_progressInfo = {std::clamp(progress.progress, 0, kProgressComplete),
                          std::max(progress.matchCount, 0)};
        info = m_progressInfo;
        return true;
    }
    if (sent) {
        setError(Glassmoor::ErrorModule::kCommunication, linkwright::CommError::kBadReply);
    } else {
        takeDeviceStatus(reply);
    }
    CORLITH_LOG_ERROR("", "getTaskProgress failed, error code: [%d-%d]", m_iErrorModule.load(),
                      m_iErrorCode.load());
    return false;
}

bool CEventSearchAsyncByKorvex::getSearchTaskResult(const int& start, const int& count) {
    m_bStop = false;
    m_vecResults.clear();
    if (m_strTaskId.empty() || m_progressInfo.iProgress != kProgressComplete) {
        return false;
    }
    const long long end = static_cast<long long>(start) + count;
    if (end < 1) {
        return true;
    }
    Gauntry::EventSearchAsyncResultCondition condition{std::string()};
    condition.taskID = m_strTaskId;
    condition.searchResultPosition = std::max(start, 0);
    condition.maxResults =
        static_cast<int>(std::min<long long>(start < 0 ? end : count, std::numeric_limits<int>::max()));
    protocol::KorvexPassThroughRspData reply;
    if (!linkwright::CDataStatisticsComm::korvexRequest(
            m_strDeviceId, reply, taskRequest(kResultRequest, condition.CreateJsonParser()))) {
        takeDeviceStatus(reply);
        CORLITH_LOG_ERROR("", "getSearchTaskResult failed, error code: [%d-%d]", m_iErrorModule.load(),
                          m_iErrorCode.load());
        return false;
    }
    Gauntry::EventSearchAsyncResult result{std::string()};
    result.Parse(reply.korvexPassThroughRsp.outBuffer);
    if (result.responseStatusStrg == Gauntry::EventSearchAsyncResult::kStatusNoMatch) {
        return true;
    }
    if (result.responseStatusStrg != Gauntry::EventSearchAsyncResult::kStatusOk &&
        result.responseStatusStrg != Gauntry::EventSearchAsyncResult::kStatusMore) {
        takeLastError();
        return false;
    }
    // A device that sends more matches than were asked for would have the page show, and fetch the
    // pictures of, events that belong to later pages.
    const auto wanted = static_cast<std::size_t>(std::max(condition.maxResults, 0));
    for (const Gauntry::EventSearchAsyncResultItem& match : result.matchList) {
        if (m_vecResults.size() == wanted) {
            break;
        }
        tagEventSearchItem item;
        item.strTime = normaliseTime(match.time);
        item.strPictureUrl = match.pictureURL;
        item.strEventType = match.eventType;
        item.strSubType = match.subType;
        item.fValue1 = static_cast<float>(match.value1);
        item.fValue2 = static_cast<float>(match.value2);
        item.fValue3 = static_cast<float>(match.value3);
        item.fValue4 = static_cast<float>(match.value4);
        item.strText2 = match.text2;
        item.strSubType2 = match.subType2;
        if (!convertChannel(m_strDeviceId, match.channel, true, item.iChannel)) {
            return false;
        }
        m_vecResults.push_back(std::move(item));
    }
    return true;
}

bool getEventSearchCapability(Gauntry::EventSearchAsyncCapability& capability, const std::string& deviceId) {
    capability = Gauntry::EventSearchAsyncCapability{std::string()};
    protocol::KorvexPassThroughReq request;
    request.requestUrl = kCapabilitiesRequest;
    protocol::KorvexPassThroughRspData reply;
    if (!linkwright::CDataStatisticsComm::korvexRequest(deviceId, reply, request)) {
        return false;
    }
    // An answer that cannot be read says nothing of what the device can search, as a create or progress
    // answer that cannot be read says nothing of its task.
    if (!capability.Parse(reply.korvexPassThroughRsp.outBuffer)) {
        capability = Gauntry::EventSearchAsyncCapability{std::string()};
        Corlith::Error::SetLastError(
            {Glassmoor::ErrorModule::kCommunication, linkwright::CommError::kBadReply});
        return false;
    }
    return true;
}

} // namespace Patrolvue
