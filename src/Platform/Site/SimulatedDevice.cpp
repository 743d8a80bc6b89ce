/*
 * Answers device requests in process from a list of events sorted by time. Handle applies the
 * offline and latency settings, then routes by request kind to the search API, the channel
 * conversion or the pictures. A search runs in full inside Create; its task stores indexes into
 * the event list, which Progress and Result reveal by elapsed time until Delete removes the task.
 * The list does not change after the constructor, so it is read without the lock, and the mutex
 * guards the task map alone. An event's index is also the number in its picture URL, so the order
 * of the list must stay fixed.
 */
#include "Site/SimulatedDevice.h"

#include "Corlith/Encrypt.h"
#include "Gauntry/EventSearchAsync.h"
#include "Glassmoor/ErrorTexts.h"
#include "Linkwright/CommError.h"
#include "Site/RecordingFrame.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <limits>
#include <set>
#include <thread>

namespace site {

namespace {

using linkwright::DeviceReply;
namespace CommError = linkwright::CommError;

constexpr const char* kApiRoot = "/Korvex/Tvor/Management/EventSearchAsync";
constexpr const char* kFormatQuery = "?format=json";
constexpr const char* kChannelCommand = "QOLT_SDKChannelToKorvex";
// PictureUrl appends an event index to this and HandleDownload strips it again, so both depend on
// the index being the last thing in the URL.
constexpr const char* kPictureQuery = "/Korvex/Tvor/Picture?name=evt";
constexpr std::size_t kDeviceTimeLength = 19; // the time without the zone suffix, which the device ignores
// Capabilities announces this limit and Result enforces it: a client that asks for more gets a
// shorter page, not a refusal.
constexpr int kMaxResults = 500;
constexpr int kPercent = 100;

constexpr int StatusInvalidOperation = Glassmoor::DeviceStatus::kInvalidOperation;
constexpr int StatusInvalidContent = Glassmoor::DeviceStatus::kInvalidContent;

// For requests that reached the device and were turned down: the body carries the device's own
// status as JSON, beside the general code that says it refused.
DeviceReply refuse(int status, const char* text, const char* subStatus) {
    Gauntry::JsonStatus json;
    json.statusCode = status;
    json.statusString = text;
    json.subStatusCode = subStatus;
    return {
        false, json.CreateJsonParser(), {Glassmoor::ErrorModule::kCommunication, CommError::kDeviceRefused}};
}

// Unlike a refusal, this reply has an empty body, so the error code is all that the caller learns.
DeviceReply commFailure(int code) {
    return {false, {}, {Glassmoor::ErrorModule::kCommunication, code}};
}

// The device keeps wall-clock times as they read, with no zone: taken as UTC they compare and print
// without any conversion, and without the local zone's shared state.
qint64 wallClockSeconds(const QDateTime& time) {
    return QDateTime(time.date(), time.time(), Qt::UTC).toSecsSinceEpoch();
}

// "yyyy-MM-ddThh:mm:ss" and whatever zone follows, read by hand: Qt's parsers of formatted times are
// not made for many threads at once.
bool parseDeviceTime(const std::string& text, qint64& seconds) {
    int fields[6] = {};
    const std::size_t starts[6] = {0, 5, 8, 11, 14, 17};
    const std::size_t lengths[6] = {4, 2, 2, 2, 2, 2};
    // The length is tested first, which keeps the fixed positions below within the text. The
    // suffix is not looked at: "08:00:00Z" and "08:00:00+08:00" on the same day give the same
    // seconds.
    if (text.size() < kDeviceTimeLength || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':') {
        return false;
    }
    for (std::size_t i = 0; i < 6; ++i) {
        const char* begin = text.data() + starts[i];
        const auto [end, error] = std::from_chars(begin, begin + lengths[i], fields[i]);
        // from_chars stops at the first character that is no digit, so a field such as "7:"
        // converts without an error; comparing the end as well demands the full width.
        if (error != std::errc() || end != begin + lengths[i]) {
            return false;
        }
    }
    const QDate date(fields[0], fields[1], fields[2]);
    const QTime time(fields[3], fields[4], fields[5]);
    // Values such as February 30 get past the digit test and are caught by isValid below.
    // `seconds` has been written by then, so it means something only when the result is true.
    seconds = QDateTime(date, time, Qt::UTC).toSecsSinceEpoch();
    return date.isValid() && time.isValid();
}

// Written by hand for the same reason as it is read so.
std::string deviceTime(qint64 seconds) {
    const QDateTime time = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
    char text[32];
    // The text takes 25 characters and its terminator. The zone suffix is fixed text, not worked
    // out from the host's zone.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d+08:00", time.date().year(),
                  time.date().month(), time.date().day(), time.time().hour(), time.time().minute(),
                  time.time().second());
    return text;
}

// The clock of the playback engine counts true seconds since the epoch; the device's own times are its
// local wall clock.
double clockSeconds(qint64 wallClock) {
    // Reads the digits back in UTC and takes the same digits as local time. On a host at UTC+8, a
    // stored 08:00 becomes the instant 00:00 UTC, 28800 seconds less.
    const QDateTime utc = QDateTime::fromSecsSinceEpoch(wallClock, Qt::UTC);
    return static_cast<double>(QDateTime(utc.date(), utc.time(), Qt::LocalTime).toSecsSinceEpoch());
}

// An event without a sub-type passes only with an empty filter or "all".
bool subTypeMatches(const std::string& filter, const std::string& subType) {
    return filter.empty() || filter == "all" || filter == subType;
}

// Numbers never repeat within the process, not even across devices that replace one another under one
// id: a client deletes its previous task on the device when it creates the next, and after a site is
// installed anew that stale id must not name another search's fresh task.
unsigned nextTaskNumber() {
    // Atomic because all devices share it, while m_mutex belongs to a single device and cannot
    // protect it.
    static std::atomic<unsigned> next{1};
    return next++;
}

} // namespace

CSimulatedDevice::CSimulatedDevice(DeviceSpec config, const std::vector<EventSpec>& events, Channels channels)
    : m_config(std::move(config)), m_channels(std::move(channels)) {
    for (const EventSpec& event : events) {
        if (event.device == m_config.id) {
            // An event on a channel that the device does not list is kept with no recording:
            // searches still find it, and unless it has a picture of its own its URL stays empty.
            const auto channel = m_channels.find(event.channel);
            const QString recording = channel != m_channels.end() ? channel->second : QString();
            m_events.push_back({wallClockSeconds(event.time), event.channel, event.type, event.subType,
                                event.picture, recording});
        }
    }
    // Create's binary search needs this order. Being stable, the sort leaves events of the same
    // second in the order given, so the same input yields the same picture numbers.
    std::stable_sort(m_events.begin(), m_events.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });
}

std::string CSimulatedDevice::PictureUrl(std::size_t index) const {
    return "http://" + m_config.id + kPictureQuery + std::to_string(index);
}

// Finished tasks count too, as they stay in the map until Delete names them.
std::size_t CSimulatedDevice::TaskCount() const {
    std::lock_guard lock(m_mutex);
    return m_tasks.size();
}

DeviceReply CSimulatedDevice::Handle(const linkwright::DeviceRequest& request) {
    if (!m_config.online) {
        return commFailure(CommError::kDeviceOffline);
    }
    if (m_config.latencyMs > 0) {
        // With a latency of 3000 and a timeout of 1000 the caller waits 1000 ms and gets
        // kTimedOut. The request is then not carried out, so a timed-out create leaves no task
        // behind. A timeout of zero or less sets no limit.
        const bool timesOut = request.timeoutMs > 0 && m_config.latencyMs > request.timeoutMs;
        // Sleeps on the calling thread with no lock held, so requests from other threads go on
        // meanwhile.
        std::this_thread::sleep_for(
            std::chrono::milliseconds(timesOut ? request.timeoutMs : m_config.latencyMs));
        if (timesOut) {
            return commFailure(CommError::kTimedOut);
        }
    }
    switch (request.kind) {
    case linkwright::RequestKind::Api:
        return HandleApi(request);
    case linkwright::RequestKind::Sdk:
        return HandleSdk(request);
    case linkwright::RequestKind::Download:
        return HandleDownload(request.line);
    }
    return commFailure(CommError::kUnknownCommand);
}

DeviceReply CSimulatedDevice::HandleApi(const linkwright::DeviceRequest& request) {
    // "METHOD PATH?format=json" and CR LF; a path with a blank in it (an unencoded id) breaks the line.
    const std::string& line = request.line;
    if (line.size() < 2 || line.compare(line.size() - 2, 2, "\r\n") != 0) {
        return refuse(StatusInvalidOperation, "Invalid Operation", "badRequestLine");
    }
    const std::string text = line.substr(0, line.size() - 2);
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos || text.find(' ', blank + 1) != std::string::npos) {
        return refuse(StatusInvalidOperation, "Invalid Operation", "badRequestLine");
    }
    const std::string method = text.substr(0, blank);
    std::string target = text.substr(blank + 1);
    const std::string suffix = kFormatQuery;
    // The format query must close the line. Once it is cut off, the target is a bare path that can
    // be compared whole, or by prefix for progress, where the rest is the encoded task id.
    if (target.size() < suffix.size() ||
        target.compare(target.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return refuse(StatusInvalidOperation, "Invalid Operation", "badRequestLine");
    }
    target.resize(target.size() - suffix.size());
    const std::string root = kApiRoot;
    const std::string progressPrefix = root + "/progress/";
    if (method == "GET" && target == root + "/capabilities") {
        return Capabilities();
    }
    if (method == "POST" && target == root) {
        return Create(request.body);
    }
    if (method == "GET" && target.starts_with(progressPrefix)) {
        return Progress(target.substr(progressPrefix.size()));
    }
    if (method == "POST" && target == root + "/result") {
        return Result(request.body);
    }
    if (method == "PUT" && target == root + "/delete") {
        return Delete(request.body);
    }
    // A known path with the wrong method ends here too, for example a GET on the result path.
    return refuse(StatusInvalidOperation, "Invalid Operation", "notSupport");
}

DeviceReply CSimulatedDevice::Capabilities() const {
    Gauntry::EventSearchAsyncCapability capability;
    capability.eventTypes = m_config.eventTypes;
    capability.maxResults = kMaxResults;
    return {true, capability.CreateJsonParser(), {}};
}

DeviceReply CSimulatedDevice::Create(const std::string& body) {
    Gauntry::EventSearchAsyncCondition parsed;
    qint64 start = 0;
    qint64 end = 0;
    // An end before the start is not refused: it yields a task without matches.
    if (!parsed.Parse(body) || !parseDeviceTime(parsed.startTime, start) ||
        !parseDeviceTime(parsed.endTime, end)) {
        return refuse(StatusInvalidContent, "Invalid Content", "badParameters");
    }
    // The same list that Capabilities reports, so a client that keeps to the announced types is
    // not refused here.
    if (std::find(m_config.eventTypes.begin(), m_config.eventTypes.end(), parsed.eventType) ==
        m_config.eventTypes.end()) {
        return refuse(StatusInvalidContent, "Invalid Content", "eventTypeNotSupport");
    }
    // In the client's numbering, wide enough for any number that a request may carry.
    std::set<long long> channels;
    for (const int channel : parsed.channels) {
        channels.insert(static_cast<long long>(channel) - kChannelOffset);
    }
    // Every type but leavePosition takes its filter from the city management field, even a type
    // that has no sub-types.
    const std::string& subFilter =
        parsed.eventType == "leavePosition" ? parsed.leavePositionSubType : parsed.cityManagementSubType;
    // Progress counts from this moment, although the matches are all collected before the reply
    // goes out.
    Task task{std::chrono::steady_clock::now(), {}};
    // Finds the first event at or after the start; the loop then runs through the end second, so
    // both bounds are inclusive. An empty channel set stands for all channels.
    const auto first = std::lower_bound(m_events.begin(), m_events.end(), start,
                                        [](const Event& event, qint64 time) { return event.time < time; });
    for (auto it = first; it != m_events.end() && it->time <= end; ++it) {
        if (it->type == parsed.eventType && (channels.empty() || channels.contains(it->channel)) &&
            subTypeMatches(subFilter, it->subType)) {
            // Counted from the beginning of the whole list, not from `first`, because Result and
            // PictureUrl index that list.
            task.matches.push_back(static_cast<std::uint32_t>(it - m_events.begin()));
        }
    }
    Gauntry::EventSearchAsyncTask reply;
    {
        // The search above needs no lock, so only the insertion holds up other threads.
        std::lock_guard lock(m_mutex);
        // A blank and a '#' in every id: a client must percent-encode it in the progress request line.
        reply.taskID = "search #" + std::to_string(nextTaskNumber());
        m_tasks.emplace(reply.taskID, std::move(task));
    }
    return {true, reply.CreateJsonParser(), {}};
}

// Takes no lock itself: callers hold m_mutex, since the task lives in the map.
int CSimulatedDevice::ProgressOf(const Task& task) const {
    // Finishes the search at once and keeps zero out of the division below.
    if (m_config.searchMs <= 0) {
        return kPercent;
    }
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - task.created);
    // With a search time of 2000 ms, 500 ms gives 25 and 1999 ms gives 99: the division rounds
    // down, so 100 is not reached early. The minimum holds it at 100 afterwards.
    return static_cast<int>(std::min<long long>(kPercent, elapsed.count() * kPercent / m_config.searchMs));
}

DeviceReply CSimulatedDevice::Progress(const std::string& encodedTaskId) const {
    const std::string taskId =
        QByteArray::fromPercentEncoding(QByteArray::fromStdString(encodedTaskId)).toStdString();
    std::lock_guard lock(m_mutex);
    const auto found = m_tasks.find(taskId);
    if (found == m_tasks.end()) {
        return refuse(StatusInvalidContent, "Invalid Content", "invalidTaskID");
    }
    Gauntry::EventSearchAsyncProgress progress;
    progress.progress = ProgressOf(found->second);
    // Scales the final count by the progress, so 540 matches at 25 % show as 135 and the full
    // number appears at 100 %. The product is taken wide to avoid overflow.
    progress.matchCount =
        static_cast<int>(static_cast<long long>(found->second.matches.size()) * progress.progress / kPercent);
    return {true, progress.CreateJsonParser(), {}};
}

DeviceReply CSimulatedDevice::Result(const std::string& body) const {
    Gauntry::EventSearchAsyncResultCondition condition;
    // Positions count from zero. Negative ones must be turned away before the casts to an unsigned
    // type below, which would make them huge.
    if (!condition.Parse(body) || condition.searchResultPosition < 0 || condition.maxResults < 1) {
        return refuse(StatusInvalidContent, "Invalid Content", "badParameters");
    }
    // The page's indexes are copied under the lock, so that the reply can be built after its
    // release even if another thread deletes the task.
    std::vector<std::uint32_t> page;
    std::size_t total = 0;
    {
        std::lock_guard lock(m_mutex);
        const auto found = m_tasks.find(condition.taskID);
        if (found == m_tasks.end()) {
            return refuse(StatusInvalidContent, "Invalid Content", "invalidTaskID");
        }
        // A client has to wait for 100 % before it fetches; there are no partial pages.
        if (ProgressOf(found->second) < kPercent) {
            return refuse(StatusInvalidOperation, "Invalid Operation", "taskNotFinished");
        }
        const std::vector<std::uint32_t>& matches = found->second.matches;
        total = matches.size();
        // Clamping the position keeps `total - from` from wrapping below zero. With 1080 matches
        // and a maximum of 600, position 500 gives 500 entries and position 1000 gives the last
        // 80.
        const std::size_t from =
            std::min<std::size_t>(total, static_cast<std::size_t>(condition.searchResultPosition));
        const std::size_t count = std::min<std::size_t>(
            static_cast<std::size_t>(std::min(condition.maxResults, kMaxResults)), total - from);
        page.assign(matches.begin() + static_cast<std::ptrdiff_t>(from),
                    matches.begin() + static_cast<std::ptrdiff_t>(from + count));
    }
    Gauntry::EventSearchAsyncResult result;
    result.numOfMatches = static_cast<int>(total);
    // A position past the end also lands here, so the status can say no match while numOfMatches
    // still holds the full total.
    if (page.empty()) {
        result.responseStatusStrg = Gauntry::EventSearchAsyncResult::kStatusNoMatch;
        return {true, result.CreateJsonParser(), {}};
    }
    const bool more = static_cast<std::size_t>(condition.searchResultPosition) + page.size() < total;
    result.responseStatusStrg =
        more ? Gauntry::EventSearchAsyncResult::kStatusMore : Gauntry::EventSearchAsyncResult::kStatusOk;
    for (const std::uint32_t index : page) {
        const Event& event = m_events[index];
        Gauntry::EventSearchAsyncResultItem& item = result.matchList.emplace_back();
        item.time = deviceTime(event.time);
        // Back to the device's numbering, the reverse of the subtraction in Create.
        item.channel = event.channel + kChannelOffset;
        item.pictureURL =
            event.picture.isEmpty() && event.recording.isEmpty() ? std::string() : PictureUrl(index);
        item.eventType = event.type;
        item.subType = event.subType;
    }
    return {true, result.CreateJsonParser(), {}};
}

DeviceReply CSimulatedDevice::Delete(const std::string& body) {
    Gauntry::DeleteAsyncTaskCondition condition;
    if (!condition.Parse(body)) {
        return refuse(StatusInvalidContent, "Invalid Content", "badParameters");
    }
    std::lock_guard lock(m_mutex);
    // Deleting the same id twice is refused the second time. A deleted task is gone for Progress
    // and Result as well.
    if (m_tasks.erase(condition.taskID) == 0) {
        return refuse(StatusInvalidContent, "Invalid Content", "invalidTaskID");
    }
    return {true, {}, {}};
}

DeviceReply CSimulatedDevice::HandleSdk(const linkwright::DeviceRequest& request) const {
    if (request.line != kChannelCommand) {
        return commFailure(CommError::kUnknownCommand);
    }
    // Only an encoded "false" asks for the client's number; any other body, or none, converts
    // towards the device.
    const bool toClient = !request.body.empty() && Corlith::Encrypt::Base64Decode(request.body) == "false";
    // The number in the request may be anything; the sums are taken wide so that none overflows.
    const long long client =
        toClient ? static_cast<long long>(request.resourceNo) - kChannelOffset : request.resourceNo;
    const long long converted = toClient ? client : client + kChannelOffset;
    // The client's number is worked out in both directions because m_channels is keyed by it. The
    // range tests come before the cast, so a number that is too large cannot narrow to a channel
    // that exists.
    if (client < std::numeric_limits<int>::min() || converted > std::numeric_limits<int>::max() ||
        !m_channels.contains(static_cast<int>(client))) {
        return {false, {}, {Glassmoor::ErrorModule::kDeviceSdk, linkwright::SdkError::kInvalidChannel}};
    }
    return {true, Corlith::Encrypt::Base64Encode(std::to_string(converted)), {}};
}

DeviceReply CSimulatedDevice::HandleDownload(const std::string& url) const {
    // The prefix contains this device's id, so the URL of another device's picture is not served.
    const std::string prefix = "http://" + m_config.id + kPictureQuery;
    if (!url.starts_with(prefix)) {
        return commFailure(CommError::kNoSuchPicture);
    }
    bool number = false;
    const qulonglong index = QString::fromStdString(url.substr(prefix.size())).toULongLong(&number);
    if (!number || index >= m_events.size()) {
        return commFailure(CommError::kNoSuchPicture);
    }
    const Event& event = m_events[index];
    // A picture file of its own takes precedence. Otherwise the frame is decoded anew for each
    // download, and an event without a recording gets an empty frame and so the same error as an
    // unknown number.
    if (event.picture.isEmpty()) {
        const QByteArray frame = RecordingFrame(event.recording, clockSeconds(event.time));
        return frame.isEmpty() ? commFailure(CommError::kNoSuchPicture)
                               : DeviceReply{true, frame.toStdString(), {}};
    }
    QFile file(event.picture);
    if (!file.open(QIODevice::ReadOnly)) {
        return commFailure(CommError::kNoSuchPicture);
    }
    // The file's bytes go out as they are, without a check that they hold an image.
    return {true, file.readAll().toStdString(), {}};
}

} // namespace site
