#pragma once

#include "Patrolvista/logical/SearchLogical/SearchDefine.h"

#include <QList>
#include <QMutex>
#include <QThread>

#include <atomic>
#include <memory>

namespace Patrolvue {

class CEventSearchAsyncByKorvex;

// Searches one device for one event kind on its own thread: in the search phase it creates the device
// task and reports its progress until it is complete; in the result phase it fetches one page of the
// task's results as records, with their pictures when asked. It reports only by its two signals.
//
// The setters are called only while the thread is not running; `cancel` at any time.
class CSearchThread : public QThread {
    Q_OBJECT
public:
    CSearchThread();
    ~CSearchThread() override;

    void reset();
    void setSearchCondition(const tagSearchCondition& condition);
    void setPage(const int& start, const int& count, const bool& withPictures);
    void cancel();
    bool getErrorInfo(int& module, int& code, bool& downloadOk, bool& loadOk) const;
    void getResults(QList<tagSearchResultInfo>& results) const;

    // Unused by the coordinator, kept for callers that drive one worker by hand.
    bool getTaskProgress();
    bool getSearchTaskResult();
    void quitAndReset();

signals:
    void signalProgressChange(int iThreadID, int iProgress, int iAbnormal);
    void signalSearchFinished(int iThreadID);

protected:
    void run() override;

private:
    bool createSearchTask();
    bool getResultImageAndStruct();
    void runSearchPhase();
    void runResultPhase();
    // Gives each record its picture, until a cancel.
    void loadPictures(QList<tagSearchResultInfo>& records);
    // Each clears its result flag on failure; decodePicture runs on any thread.
    std::string downloadPicture(const std::string& url);
    QPixmap decodePicture(const std::string& data, const std::string& url);

    static constexpr int kWaitBeforeCreateMs = 2000;
    static constexpr int kPollIntervalMs = 500;
    static constexpr int kWaitAfterCompleteMs = 1000;

    tagProgressInfo m_progressInfo;
    tagSearchCondition m_condition;
    bool m_bSearchPhase = true;
    std::atomic<bool> m_bCancel{false};
    // Read by the coordinator on the GUI thread; written by the run.
    std::atomic<bool> m_bError{false};
    std::atomic<bool> m_bDownloadOk{true};
    std::atomic<bool> m_bLoadOk{true};
    int m_iPageStart = 0;
    int m_iPageCount = 0;
    int m_iThreadID = -1;
    std::unique_ptr<CEventSearchAsyncByKorvex> m_pSearchClient;
    mutable QMutex m_resultsMutex;
    QList<tagSearchResultInfo> m_listResults;
    bool m_bArmed = false;
    bool m_bWithPictures = true;
};

} // namespace Patrolvue
