#pragma once

#include "Patrolvista/logical/SearchLogical/SearchDefine.h"
#include "Quilvane/ObjectSingleton.h"

#include <QList>
#include <QObject>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <vector>

namespace Patrolvue {

class CSearchThread;

// The search coordinator: one worker per event kind, the per-kind counts, one outcome for a search or a
// page load, and paging of one result list across the kinds. It can run a search or a page load behind
// a modal wait dialog. Lives on the GUI thread.
//
// A worker is never reset, given work or started while an earlier run of any worker is still going (a
// cancelled worker may be held in a device request): such calls are kept and carried out, in order, once
// every worker has ended. Until then reports of the earlier runs are ignored, so each report counts only
// for the run it belongs to, and the GUI thread never blocks.
class CSearchManager : public QObject, public Quilvane::CObjectSingleton<CSearchManager> {
    Q_OBJECT
public:
    explicit CSearchManager(QObject* parent);
    ~CSearchManager() override;

    void reset();
    int addSearchCondition(const tagSearchCondition& condition);
    std::vector<int> addSearchConditions(const std::vector<tagSearchCondition>& conditions);
    void startAllThreads();
    void quitAllThreads();
    void cancelSearch();
    void setPage(const int& start, const int& count, const int& kind, const bool& withPictures);
    void getResults(QList<tagSearchResultInfo>& out, const int& kind, const int& limit) const;
    int getTotalCount() const;
    void getSearchState(bool& failed, bool& cancelled, int& module, int& code) const;
    // True when the last search or page load failed only because pictures did not download or decode:
    // its records are there, without those pictures.
    bool isPictureFailure() const;
    bool searchWithWaitDialog();
    bool searchAndLoadWithWaitDialog();

signals:
    void signalProgressChange(int iThreadID, int iProgress, int iAbnormal);
    void signalSearchFinished();

private slots:
    void onSearchProgressChange(int iThreadID, int iProgress, int iAbnormal);
    void onSingleSearchFinished(int iThreadID);
    void onCancelSearch();
    void onWorkerEnded();

private:
    // Carries out a worker call now when every worker has ended, else once they have.
    void whenIdle(std::function<void()> call);
    void runWhenIdle();
    void startWorkers();
    // Starts the workers; `newOutcome` clears the outcome of the wait (the second phase keeps it).
    void startRun(bool newOutcome);
    void endWait();
    bool runWait(bool loadAfterSearch);
    // The pool tasks of the two waits. The workers are started on the GUI thread before either runs, so
    // that no cancel is lost; a task only waits, and wakes as soon as the wait has ended.
    void runSearchWorker();
    void runSearchAndLoadWorker();
    // Returns once the wait has ended, looking at least every kPollIntervalMs.
    void waitUntilFinished();
    bool reportOutcome();
    int countOf(int kind) const;

    static constexpr int kPollIntervalMs = 500;
    static constexpr int kFirstPageCount = 20;

    std::map<int, CSearchThread*> m_mapThreads;
    std::map<int, int> m_mapCounts;
    int m_iThreadCount = 0;
    int m_iFinishedCount = 0;
    std::atomic<bool> m_bFinished{false};
    std::atomic<bool> m_bCancelled{false};
    std::atomic<bool> m_bFailed{false};
    CSearchThread* m_pFailedThread = nullptr;
    bool m_bLoadAfterSearch = false;

    std::set<CSearchThread*> m_running;          // started, and their end not yet seen here
    std::deque<std::function<void()>> m_pending; // worker calls held back until they have ended
    bool m_bStartPending = false;

    std::mutex m_waitMutex;
    std::condition_variable m_waitCondition;
    bool m_bPoolTaskRunning = false;
};

} // namespace Patrolvue
