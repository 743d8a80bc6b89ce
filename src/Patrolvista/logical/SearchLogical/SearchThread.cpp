#include "Patrolvista/logical/SearchLogical/SearchThread.h"

#include "Corlith/Log.h"
#include "Hearthgate/DeviceInfoManger.h"
#include "Linkwright/DeviceDownloadsComm.h"
#include "Patrolvista/logical/SearchLogical/EventSearchAsyncByKorvex.h"
#include "Win32/Win32.h"

#include <QMutexLocker>
#include <QtConcurrent/QtConcurrentRun>

#include <vector>

namespace Patrolvue {

CSearchThread::CSearchThread() : m_pSearchClient(std::make_unique<CEventSearchAsyncByKorvex>()) {}

CSearchThread::~CSearchThread() {
    cancel();
    quit();
    wait();
    reset();
}

void CSearchThread::reset() {
    m_bArmed = false;
    m_progressInfo = {};
    m_condition = {};
    m_bSearchPhase = true;
    m_bCancel = false;
    m_bError = false;
    m_bDownloadOk = true;
    m_bLoadOk = true;
    m_iPageStart = 0;
    m_iPageCount = 0;
    m_iThreadID = -1;
    if (m_pSearchClient) {
        m_pSearchClient->reset();
    }
}

void CSearchThread::setSearchCondition(const tagSearchCondition& condition) {
    reset();
    m_bArmed = true;
    m_iThreadID = condition.iSearchKind;
    m_condition = condition;
    m_bSearchPhase = condition.bSearchPhase;
    m_iPageStart = condition.iPageStart;
    m_iPageCount = condition.iPageCount;
}

void CSearchThread::setPage(const int& start, const int& count, const bool& withPictures) {
    {
        QMutexLocker lock(&m_resultsMutex);
        m_listResults.clear();
    }
    m_bSearchPhase = false;
    m_bDownloadOk = true;
    m_bLoadOk = true;
    m_bError = false;
    // A new page is a new request: the cancel of an earlier one must not empty it.
    m_bCancel = false;
    m_iPageStart = start;
    m_iPageCount = count;
    m_bWithPictures = withPictures;
}

void CSearchThread::cancel() {
    m_bCancel = true;
    if (m_pSearchClient) {
        m_pSearchClient->stop();
    }
}

bool CSearchThread::getErrorInfo(int& module, int& code, bool& downloadOk, bool& loadOk) const {
    if (!m_pSearchClient) {
        return false;
    }
    m_pSearchClient->getLastError(module, code);
    downloadOk = m_bDownloadOk;
    loadOk = m_bLoadOk;
    return m_bError;
}

void CSearchThread::getResults(QList<tagSearchResultInfo>& results) const {
    QMutexLocker lock(&m_resultsMutex);
    results = m_listResults;
}

bool CSearchThread::getTaskProgress() {
    return m_pSearchClient && m_pSearchClient->getTaskProgress(m_progressInfo);
}

bool CSearchThread::getSearchTaskResult() {
    return m_pSearchClient && m_pSearchClient->getSearchTaskResult(m_iPageStart, m_iPageCount);
}

void CSearchThread::quitAndReset() {
    quit();
    reset();
}

bool CSearchThread::createSearchTask() {
    if (!m_pSearchClient) {
        return false;
    }
    Gauntry::EventSearchAsyncCondition condition{std::string()};
    condition.searchParam = m_condition.iParam;
    condition.startTime = m_condition.strStartTime;
    condition.endTime = m_condition.strEndTime;
    condition.channels = m_condition.vecChannels;
    condition.eventType = kindToEventType(m_condition.iSearchKind);
    condition.cityManagementSubType = m_condition.strCityManagementSubType;
    condition.leavePositionSubType = m_condition.strLeavePositionSubType;
    return m_pSearchClient->createEventAsyncTask(m_condition.strDeviceId, condition);
}

void CSearchThread::run() {
    if (!m_bArmed) {
        return;
    }
    if (m_bSearchPhase) {
        runSearchPhase();
    } else {
        runResultPhase();
    }
    emit signalSearchFinished(m_iThreadID);
}

void CSearchThread::runSearchPhase() {
    Sleep(kWaitBeforeCreateMs);
    if (m_bCancel) {
        return;
    }
    if (!createSearchTask()) {
        m_bError = true;
        return;
    }
    while (!m_bCancel) {
        if (!m_pSearchClient || !m_pSearchClient->getTaskProgress(m_progressInfo)) {
            // A cancel that stops a progress request is no failure of the device.
            m_bError = !m_bCancel;
            return;
        }
        emit signalProgressChange(m_iThreadID, m_progressInfo.iProgress, m_progressInfo.iAbnormal);
        Sleep(kPollIntervalMs);
        if (m_progressInfo.iProgress == kProgressComplete) {
            Sleep(kWaitAfterCompleteMs);
            return;
        }
    }
}

void CSearchThread::runResultPhase() {
    if (m_bCancel) {
        return;
    }
    if (!m_pSearchClient || !m_pSearchClient->getSearchTaskResult(m_iPageStart, m_iPageCount)) {
        m_bError = true;
        return;
    }
    if (m_bCancel) {
        return;
    }
    if (!getResultImageAndStruct() && !m_bCancel) {
        m_bError = true;
    }
}

std::string CSearchThread::downloadPicture(const std::string& url) {
    std::string data;
    std::string extra;
    if (!linkwright::CDeviceDownloadsComm::request(data, extra, m_condition.strDeviceId, url)) {
        m_bDownloadOk = false;
        CORLITH_LOG_INFO("", "CDeviceDownloadsComm request failed,ErrorURL:%s", url.c_str());
    }
    return data;
}

QPixmap CSearchThread::decodePicture(const std::string& data, const std::string& url) {
    QPixmap picture;
    if (!picture.loadFromData(reinterpret_cast<const uchar*>(data.data()), static_cast<uint>(data.size()))) {
        m_bLoadOk = false;
        CORLITH_LOG_INFO("", "CDeviceDownloadsComm ErrorURL:%s", url.c_str());
    }
    if (picture.isNull()) {
        m_bLoadOk = false;
        CORLITH_LOG_INFO("", "CDeviceDownloadsComm ErrorURL:%s, pximapImage.isNull", url.c_str());
    }
    return picture;
}

void CSearchThread::loadPictures(QList<tagSearchResultInfo>& records) {
    // Each picture decodes on the pool as soon as it is here: one after another, a page of full-HD
    // pictures would keep the operator waiting for the sum of their decodings. The downloads stay in
    // turn, so that a cancel stops them at once.
    std::vector<QFuture<void>> decodings;
    decodings.reserve(static_cast<std::size_t>(records.size()));
    for (tagSearchResultInfo& record : records) {
        // A cancelled page fetches no further picture; nobody will show it.
        if (m_bCancel) {
            break;
        }
        decodings.push_back(QtConcurrent::run([this, &record, data = downloadPicture(record.strPictureUrl)] {
            record.pixPicture = decodePicture(data, record.strPictureUrl);
        }));
    }
    for (QFuture<void>& decoding : decodings) {
        decoding.waitForFinished();
    }
}

bool CSearchThread::getResultImageAndStruct() {
    if (!m_pSearchClient) {
        return false;
    }
    QList<tagSearchResultInfo> records;
    for (const tagEventSearchItem& item : m_pSearchClient->getResults()) {
        if (m_bCancel) {
            return false;
        }
        tagSearchResultInfo record;
        record.strTime = item.strTime;
        hearthgate::CDeviceInfoManger::getGroupCameraName(record.strCameraName, std::to_string(item.iChannel),
                                                          m_condition.strDeviceId);
        record.strCameraGuid =
            hearthgate::CDeviceInfoManger::getCameraGUIDByChannelNo(item.iChannel, m_condition.strDeviceId);
        record.strPictureUrl = item.strPictureUrl;
        record.strEventType = item.strEventType;
        record.iSearchKind = eventTypeToKind(item.strEventType);
        record.strSubType = item.strSubType;
        record.iNumber = item.iNumber;
        record.fValue1 = item.fValue1;
        record.fValue2 = item.fValue2;
        record.fValue3 = item.fValue3;
        record.fValue4 = item.fValue4;
        record.strText2 = item.strText2;
        record.strSubType2 = item.strSubType2;
        records.append(record);
    }
    if (m_bWithPictures) {
        loadPictures(records);
    }
    if (m_bCancel) {
        return false;
    }
    QMutexLocker lock(&m_resultsMutex);
    m_listResults = records;
    return m_bDownloadOk && m_bLoadOk;
}

} // namespace Patrolvue
