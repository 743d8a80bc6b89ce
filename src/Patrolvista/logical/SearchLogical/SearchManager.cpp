#include "Patrolvista/logical/SearchLogical/SearchManager.h"

#include "Glassmoor/ErrorInfoMgr.h"
#include "Glassmoor/InformationMgr.h"
#include "Patrolvista/logical/SearchLogical/SearchThread.h"
#include "Quilvane/WaitWatcher.h"
#include "Quilvane/WidgetUtil.h"

#include <QPointer>

#include <algorithm>
#include <chrono>
#include <limits>

namespace Patrolvue {

namespace {

constexpr const char* kWaitAnimation = ":/Kestrix/Dialog/Images/Public/Control/Dialog/Loading.gif";

int clampToInt(long long value) {
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

CSearchManager::CSearchManager(QObject* parent)
    : QObject(parent), Quilvane::CObjectSingleton<CSearchManager>(parent) {}

CSearchManager::~CSearchManager() {
    cancelSearch();
    {
        // A pool task that is still looking must be gone before the run record it reads.
        std::unique_lock lock(m_waitMutex);
        m_waitCondition.wait(lock, [this] { return !m_bPoolTaskRunning; });
    }
    for (auto& [kind, worker] : m_mapThreads) {
        delete worker;
    }
    m_mapThreads.clear();
    m_mapCounts.clear();
}

void CSearchManager::applySetup(CSearchThread* worker) {
    if (m_running.count(worker) != 0) {
        return;
    }
    const auto found = m_setups.find(worker);
    if (found == m_setups.end()) {
        return;
    }
    const WorkerSetup setup = std::move(found->second);
    m_setups.erase(found);
    if (setup.reset) {
        worker->reset();
    }
    if (setup.condition) {
        worker->setSearchCondition(*setup.condition);
    }
    if (setup.page) {
        worker->setPage(setup.page->start, setup.page->count, setup.page->withPictures);
    }
}

void CSearchManager::startWhenIdle() {
    if (!m_running.empty() || !m_run.held || m_run.phase == RunPhase::Ended) {
        return;
    }
    m_run.held = false;
    for (auto& [kind, worker] : m_mapThreads) {
        applySetup(worker);
        m_workerRuns[worker] = m_run.id;
        m_running.insert(worker);
        worker->start(QThread::InheritPriority);
    }
}

void CSearchManager::onWorkerEnded() {
    auto* worker = static_cast<CSearchThread*>(sender());
    m_running.erase(worker);
    applySetup(worker);
    startWhenIdle();
}

void CSearchManager::reset() {
    for (auto& [kind, worker] : m_mapThreads) {
        m_setups[worker] = WorkerSetup{true, std::nullopt, std::nullopt};
        applySetup(worker);
    }
    m_mapCounts.clear();
    m_iThreadCount = 0;
    m_run.failedWorker = nullptr;
    m_run.loadAfterSearch = false;
}

int CSearchManager::addSearchCondition(const tagSearchCondition& condition) {
    const int kind = condition.iSearchKind;
    CSearchThread*& worker = m_mapThreads[kind];
    if (worker == nullptr) {
        worker = new CSearchThread;
        connect(worker, &CSearchThread::signalProgressChange, this, &CSearchManager::onSearchProgressChange,
                Qt::QueuedConnection);
        connect(worker, &CSearchThread::signalSearchFinished, this, &CSearchManager::onSingleSearchFinished,
                Qt::QueuedConnection);
        // Queued behind the run's own reports, so once it arrives the run has nothing more to say.
        connect(worker, &QThread::finished, this, &CSearchManager::onWorkerEnded, Qt::QueuedConnection);
    }
    // The condition replaces whatever the worker was to be given before.
    WorkerSetup& setup = m_setups[worker];
    setup.condition = condition;
    setup.page.reset();
    applySetup(worker);
    ++m_iThreadCount;
    return kind;
}

std::vector<int> CSearchManager::addSearchConditions(const std::vector<tagSearchCondition>& conditions) {
    reset();
    std::vector<int> kinds;
    kinds.reserve(conditions.size());
    for (const tagSearchCondition& condition : conditions) {
        kinds.push_back(addSearchCondition(condition));
    }
    return kinds;
}

void CSearchManager::startAllThreads() {
    beginRun(false);
}

void CSearchManager::beginRun(bool loadAfterSearch) {
    // What is left of an earlier run ends before this one starts, when new work awaits the worker: the
    // work given clears the cancel. A worker given nothing new runs its work again, so it must not carry
    // a cancel into the new run, which would end that at once as if it had been done.
    for (CSearchThread* worker : m_running) {
        if (m_setups.count(worker) != 0) {
            worker->cancel();
        }
    }
    {
        std::lock_guard lock(m_waitMutex);
        m_run = Run{m_run.id + 1, RunPhase::Search, RunOutcome::Succeeded, loadAfterSearch, true, 0, nullptr};
    }
    startWhenIdle();
}

void CSearchManager::quitAllThreads() {
    for (auto& [kind, worker] : m_mapThreads) {
        worker->quit();
    }
}

void CSearchManager::setPhase(RunPhase phase) {
    // Every notify of this condition comes under its lock, as the pool task's last one must.
    std::lock_guard lock(m_waitMutex);
    m_run.phase = phase;
    m_waitCondition.notify_all();
}

void CSearchManager::endRun() {
    // A start still held back for workers of before never happens.
    m_run.held = false;
    setPhase(RunPhase::Ended);
}

bool CSearchManager::isCurrentReport(const CSearchThread* worker) const {
    if (worker == nullptr || m_run.phase == RunPhase::Ended || m_run.held) {
        return false;
    }
    const auto found = m_workerRuns.find(worker);
    return found != m_workerRuns.end() && found->second == m_run.id;
}

void CSearchManager::cancelSearch() {
    if (m_run.phase != RunPhase::Ended) {
        m_run.outcome = RunOutcome::Cancelled;
    }
    endRun();
    for (auto& [kind, worker] : m_mapThreads) {
        worker->cancel();
    }
}

void CSearchManager::onCancelSearch() {
    cancelSearch();
}

int CSearchManager::countOf(int kind) const {
    const auto found = m_mapCounts.find(kind);
    return found != m_mapCounts.end() ? std::max(found->second, 0) : 0;
}

void CSearchManager::setPage(const int& start, const int& count, const int& kind, const bool& withPictures) {
    const auto give = [this, count, withPictures](int workerKind, int workerStart) {
        const auto found = m_mapThreads.find(workerKind);
        if (found != m_mapThreads.end()) {
            m_setups[found->second].page = WorkerSetup::Page{workerStart, count, withPictures};
            applySetup(found->second);
        }
    };
    if (kind == SearchKindUnknown) {
        for (auto& [workerKind, worker] : m_mapThreads) {
            give(workerKind, start);
        }
    } else if (kind >= kFirstSearchKind && kind <= kLastSearchKind) {
        give(kind, start);
    } else if (kind == SearchKindAll) {
        long long before = 0;
        for (int each = kFirstSearchKind; each <= kLastSearchKind; ++each) {
            give(each, clampToInt(start - before));
            before += countOf(each);
        }
    }
}

void CSearchManager::getResults(QList<tagSearchResultInfo>& out, const int& kind, const int& limit) const {
    out.clear();
    if (kind == SearchKindUnknown) {
        for (const auto& [workerKind, worker] : m_mapThreads) {
            QList<tagSearchResultInfo> records;
            worker->getResults(records);
            out.append(records);
        }
    } else if (kind >= kFirstSearchKind && kind <= kLastSearchKind) {
        if (const auto found = m_mapThreads.find(kind); found != m_mapThreads.end()) {
            found->second->getResults(out);
        }
    } else if (kind == SearchKindAll) {
        for (int each = kFirstSearchKind; each <= kLastSearchKind; ++each) {
            const auto found = m_mapThreads.find(each);
            if (found == m_mapThreads.end()) {
                continue;
            }
            QList<tagSearchResultInfo> records;
            found->second->getResults(records);
            for (const tagSearchResultInfo& record : records) {
                if (out.size() >= limit) {
                    return;
                }
                out.append(record);
            }
        }
    }
}

int CSearchManager::getTotalCount() const {
    CCountTotal total;
    for (int kind = kFirstSearchKind; kind <= kLastSearchKind; ++kind) {
        total.add(countOf(kind));
    }
    return total.value();
}

void CSearchManager::getSearchState(bool& failed, bool& cancelled, int& module, int& code) const {
    failed = m_run.outcome == RunOutcome::DeviceFailed || m_run.outcome == RunOutcome::PicturesFailed;
    cancelled = m_run.outcome == RunOutcome::Cancelled;
    if (m_run.failedWorker != nullptr) {
        bool downloadOk = true;
        bool loadOk = true;
        m_run.failedWorker->getErrorInfo(module, code, downloadOk, loadOk);
    }
}

bool CSearchManager::isPictureFailure() const {
    return m_run.outcome == RunOutcome::PicturesFailed;
}

void CSearchManager::onSearchProgressChange(int iThreadID, int iProgress, int iAbnormal) {
    if (!isCurrentReport(qobject_cast<CSearchThread*>(sender()))) {
        return;
    }
    m_mapCounts[iThreadID] = iAbnormal;
    emit signalProgressChange(iThreadID, iProgress, iAbnormal);
}

void CSearchManager::onSingleSearchFinished(int /*iThreadID*/) {
    auto* worker = qobject_cast<CSearchThread*>(sender());
    if (!isCurrentReport(worker)) {
        return;
    }
    int module = 0;
    int code = 0;
    bool downloadOk = true;
    bool loadOk = true;
    if (worker->getErrorInfo(module, code, downloadOk, loadOk)) {
        if (downloadOk && loadOk) {
            m_run.outcome = RunOutcome::DeviceFailed;
            m_run.failedWorker = worker;
            quitAllThreads();
            endRun();
            emit signalSearchFinished();
            return;
        }
        // Only a failure of pictures gets here while the run goes on; the notice tells of the last one.
        m_run.outcome = RunOutcome::PicturesFailed;
        m_run.failedWorker = worker;
    }
    if (++m_run.finishedCount < m_iThreadCount) {
        return;
    }
    if (m_run.phase == RunPhase::Search && m_run.loadAfterSearch) {
        if (m_run.outcome != RunOutcome::Succeeded) {
            endRun();
            return;
        }
        // The search phase is done: the first page across the kinds follows, with pictures.
        setPage(0, kFirstPageCount, SearchKindAll, true);
        m_run.finishedCount = 0;
        m_run.held = true;
        setPhase(RunPhase::Results);
        startWhenIdle();
        return;
    }
    endRun();
    emit signalSearchFinished();
}

void CSearchManager::waitForRunEnd() {
    std::unique_lock lock(m_waitMutex);
    while (m_run.phase != RunPhase::Ended) {
        m_waitCondition.wait_for(lock, std::chrono::milliseconds(kPollIntervalMs));
    }
    // Still under the lock: the destructor may free the condition as soon as it sees the flag.
    m_bPoolTaskRunning = false;
    m_waitCondition.notify_all();
}

bool CSearchManager::searchWithWaitDialog() {
    return runWait(false);
}

bool CSearchManager::searchAndLoadWithWaitDialog() {
    return runWait(true);
}

bool CSearchManager::runWait(bool loadAfterSearch) {
    // Started here, on the GUI thread, so that a cancel from now on is never lost; the pool task only
    // waits for the end.
    beginRun(loadAfterSearch);
    if (m_iThreadCount == 0) {
        endRun();
    }
    {
        std::lock_guard lock(m_waitMutex);
        m_bPoolTaskRunning = true;
    }
    QPointer<CSearchManager> self(this);
    QWidget* window = Quilvane::GetParentWindow(GetParentObject());
    Quilvane::CUiSingleton<Quilvane::CWaitWatcher>::GetInstance()->RunTask(
        this, [this] { waitForRunEnd(); }, SLOT(onCancelSearch()), window, kWaitAnimation, tr("Searching"));
    if (!self) {
        return false;
    }
    return reportOutcome();
}

bool CSearchManager::reportOutcome() {
    QWidget* window = Quilvane::GetParentWindow(GetParentObject());
    Glassmoor::CInformationMgr* notices = Quilvane::CUiSingleton<Glassmoor::CInformationMgr>::GetInstance();
    switch (m_run.outcome) {
    case RunOutcome::Succeeded:
        return true;
    case RunOutcome::Cancelled:
        notices->ShowInformationAtScreenRightBottom(tr("CancelTheSuccess"), window, false, false, false);
        return false;
    case RunOutcome::PicturesFailed:
    case RunOutcome::DeviceFailed:
        break;
    }
    QString text = tr("SearchFailedMLAFU78B");
    if (m_run.failedWorker != nullptr) {
        int module = 0;
        int code = 0;
        bool downloadOk = true;
        bool loadOk = true;
        m_run.failedWorker->getErrorInfo(module, code, downloadOk, loadOk);
        if (!downloadOk) {
            text = tr("DownloadingPicturesFailed");
        } else if (!loadOk) {
            text = tr("LoadingPicturesFailed");
        } else if (module != 0 && code != 0) {
            text = Quilvane::CUiSingleton<Glassmoor::CErrorInfoMgr>::GetInstance()->GetErrorInfoByCode(module,
                                                                                                       code);
        }
    }
    notices->ShowInformationAtScreenRightBottom(text, window, false, false, false);
    return false;
}

} // namespace Patrolvue
