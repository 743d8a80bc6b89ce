#pragma once

// What the search engine and the pages share: the event kinds and their tables, the records that carry
// conditions, results and progress between them, and the time texts. Plain data and pure functions,
// safe from any thread.

#include <QPixmap>
#include <QString>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace Patrolvue {

// The kind also names the search worker of that kind (iThreadID in the signals).
enum SearchKind : int {
    SearchKindUnknown = 0,
    SearchKindPosition = 1,
    SearchKindStreet = 2,
    SearchKindLift = 3,
    SearchKindAccess = 4,
    SearchKindAll = 5, // a selector only: kinds 1 to 4 as one sequence, in that order
};

inline constexpr int kFirstSearchKind = SearchKindPosition;
inline constexpr int kLastSearchKind = SearchKindAccess;

// The filter text that asks for every sub-type.
inline constexpr const char* kAllSubTypes = "all";

// Qt date-time formats of the time texts.
inline constexpr const char* kRecordTimeFormat = "yyyy-MM-dd hh:mm:ss";
inline constexpr const char* kShareTimeFormat = "yyyy/MM/dd hh:mm:ss";
// The zone is part of the text and written whatever the local time zone is.
inline constexpr const char* kDeviceTimeFormat = "yyyy-MM-ddThh:mm:ss+08:00";
inline constexpr const char* kExportFileTimeFormat = "yyyy_MM_dd_hh_mm_ss";

// The least free space that an export needs on the target's volume.
inline constexpr unsigned long long kMinFreeDiskBytes = 10ULL * 1024 * 1024;

// The progress of a device search task that has found all it will find.
inline constexpr int kProgressComplete = 100;

// A total of event counts, as the headline and the coordinator show it: a count below zero adds nothing,
// and the total stops at the largest int, whatever the device reports.
class CCountTotal {
public:
    void add(int count) {
        if (count > 0) {
            m_total = std::min(m_total + count, static_cast<long long>(std::numeric_limits<int>::max()));
        }
    }
    int value() const { return static_cast<int>(m_total); }

private:
    long long m_total = 0;
};

struct tagProgressInfo {
    int iProgress = 0; // per cent
    int iAbnormal = 0; // matching events found so far
};

struct tagSearchCondition {
    std::string strDeviceId;
    int iPageStart = 0;
    int iParam = -1;
    std::string strStartTime;
    std::string strEndTime;
    std::vector<int> vecChannels; // the client's numbering; empty: the whole device
    int iSearchKind = SearchKindUnknown;
    std::string strCityManagementSubType;
    std::string strLeavePositionSubType;
    bool bSearchPhase = false;
    int iPageCount = 0;
};

struct tagEventSearchItem {
    std::string strTime;
    int iChannel = 0;
    std::string strPictureUrl;
    std::string strEventType;
    std::string strSubType;
    int iNumber = -1;
    float fValue1 = 0;
    float fValue2 = 0;
    float fValue3 = 0;
    float fValue4 = 0;
    std::string strText2;
    std::string strSubType2;
};

struct tagSearchResultInfo {
    int iRecordNumber = -1;
    std::string strTime;
    std::string strCameraName;
    std::string strCameraGuid;
    QPixmap pixPicture;
    std::string strPictureUrl;
    std::string strEventType;
    int iSearchKind = SearchKindUnknown;
    std::string strSubType;
    int iNumber = -1;
    float fValue1 = 0;
    float fValue2 = 0;
    float fValue3 = 0;
    float fValue4 = 0;
    std::string strText2;
    std::string strSubType2;
};

int eventTypeToKind(const std::string& eventType);
std::string kindToEventType(const int& kind);
QString getEventKindText(const int& kind);
QString getEventDisplayText(const int& kind, const std::string& subType);
QString getSearchGifPath(const int& kind);
QString getCityManagementSubTypeText(const std::string& subType);
QString getLeavePositionSubTypeText(const std::string& subType);
// True when the volume of the path's folder has at least kMinFreeDiskBytes free, or cannot be asked.
bool checkDiskFreeSpace(const QString& filePath);

} // namespace Patrolvue
