#pragma once

#include "Patrolvista/logical/SearchLogical/SearchDefine.h"
#include "Quilvane/ObjectSingleton.h"

#include <QList>
#include <QObject>

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

namespace Patrolvue {

class CSearchThread;

// The search coordinator: one worker per event kind, the per-kind counts, one outcome for a search or a
// page load, and paging of one result list across the kinds. It can run a search or a page load behind
// a modal wait dialog. Lives on the GUI thread.
//
// Each start begins a new run, with an id of its own. A worker is never reset, given work or started
// while its own earlier run is still going (a cancelled worker may be held in a device request): what it
// is given meanwhile waits in its setup, and a run starts its workers only once every worker has ended.
// A report counts only for the run that its worker was started for, so the GUI thread never blocks and
// no report of an earlier run is mistaken for one of the current run.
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
    // its records are there, without those pictures. A cancel or a device failure wins over it.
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
    enum class RunPhase {
        Search,  // the workers' first (or only) phase
        Results, // the first page across the kinds, after the search phase of a two-phase wait
        Ended,
    };
    // How a run ended; a cancel or a device failure wins over a failure of pictures.
    enum class RunOutcome { Succeeded, PicturesFailed, DeviceFailed, Cancelled };
    // The current search or page load.
    struct Run {
        int id = 0;
        RunPhase phase = RunPhase::Ended;
        RunOutcome outcome = RunOutcome::Succeeded;
        bool loadAfterSearch = false;
        // The workers of this phase are not started yet: some worker of before still runs.
        bool held = false;
        int finishedCount = 0; // worker runs of this phase counted as ended
        CSearchThread* failedWorker = nullptr;
    };
    // What a worker is given before its next start, once its earlier run has ended.
    struct WorkerSetup {
        bool reset = false;
        std::optional<tagSearchCondition> condition;
        struct Page {
            int start;
            int count;
            bool withPictures;
        };
        std::optional<Page> page;
    };

    void beginRun(bool loadAfterSearch);
    // Hands a worker its setup when it is not running; else that waits for its end.
    void applySetup(CSearchThread* worker);
    // Starts the held workers of the run once no worker runs any more.
    void startWhenIdle();
    void setPhase(RunPhase phase);
    void endRun();
    bool isCurrentReport(const CSearchThread* worker) const;
    bool runWait(bool loadAfterSearch);
    // The pool task of both waits. The workers are started on the GUI thread before it runs, so that no
    // cancel is lost; the task only waits, and wakes as soon as the run has ended.
    void waitForRunEnd();
    bool reportOutcome();
    int countOf(int kind) const;

    static constexpr int kPollIntervalMs = 500;
    static constexpr int kFirstPageCount = 20;

    std::map<int, CSearchThread*> m_mapThreads;
    std::map<int, int> m_mapCounts;
    int m_iThreadCount = 0;

    Run m_run; // its phase is written under m_waitMutex
    std::map<const CSearchThread*, WorkerSetup> m_setups;
    std::map<const CSearchThread*, int> m_workerRuns; // the run each worker was last started for
    std::set<CSearchThread*> m_running;               // started, and their end not yet seen here

    std::mutex m_waitMutex;
    std::condition_variable m_waitCondition;
    bool m_bPoolTaskRunning = false;
};

} // namespace Patrolvue
