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
        // A pool task that is still looking must be gone before the flags it reads.
        std::unique_lock lock(m_waitMutex);
        m_waitCondition.wait(lock, [this] { return !m_bPoolTaskRunning; });
    }
    for (auto& [kind, worker] : m_mapThreads) {
        delete worker;
    }
    m_mapThreads.clear();
    m_mapCounts.clear();
}

void CSearchManager::whenIdle(std::function<void()> call) {
    m_pending.push_back(std::move(call));
    runWhenIdle();
}

void CSearchManager::runWhenIdle() {
    if (!m_running.empty()) {
        return;
    }
    while (!m_pending.empty()) {
        const std::function<void()> call = std::move(m_pending.front());
        m_pending.pop_front();
        call();
    }
    if (m_bStartPending) {
        m_bStartPending = false;
        startWorkers();
    }
}

void CSearchManager::onWorkerEnded() {
    m_running.erase(static_cast<CSearchThread*>(sender()));
    runWhenIdle();
}

void CSearchManager::reset() {
    for (auto& [kind, worker] : m_mapThreads) {
        whenIdle([worker = worker] { worker->reset(); });
    }
    m_mapCounts.clear();
    m_iThreadCount = 0;
    m_iFinishedCount = 0;
    m_pFailedThread = nullptr;
    m_bLoadAfterSearch = false;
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
    whenIdle([worker, condition] { worker->setSearchCondition(condition); });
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
    startRun(true);
}

void CSearchManager::startRun(bool newOutcome) {
    {
        std::lock_guard lock(m_waitMutex);
        m_bFinished = false;
    }
    if (newOutcome) {
        m_bCancelled = false;
        m_bFailed = false;
        m_pFailedThread = nullptr;
        // What is left of an earlier search ends before this one starts.
        for (CSearchThread* worker : m_running) {
            worker->cancel();
        }
    }
    m_bStartPending = true;
    runWhenIdle();
}

void CSearchManager::startWorkers() {
    for (auto& [kind, worker] : m_mapThreads) {
        m_running.insert(worker);
        worker->start(QThread::InheritPriority);
    }
}

void CSearchManager::quitAllThreads() {
    for (auto& [kind, worker] : m_mapThreads) {
        worker->quit();
    }
}

void CSearchManager::endWait() {
    {
        std::lock_guard lock(m_waitMutex);
        m_bFinished = true;
    }
    m_waitCondition.notify_all();
}

void CSearchManager::cancelSearch() {
    m_bCancelled = true;
    // A start still held back for an earlier run never happens.
    m_bStartPending = false;
    endWait();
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
            whenIdle([worker = found->second, workerStart, count, withPictures] {
                worker->setPage(workerStart, count, withPictures);
            });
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
    long long total = 0;
    for (int kind = kFirstSearchKind; kind <= kLastSearchKind; ++kind) {
        total += countOf(kind);
    }
    return clampToInt(total);
}

void CSearchManager::getSearchState(bool& failed, bool& cancelled, int& module, int& code) const {
    failed = m_bFailed;
    cancelled = m_bCancelled;
    if (m_pFailedThread != nullptr) {
        bool downloadOk = true;
        bool loadOk = true;
        m_pFailedThread->getErrorInfo(module, code, downloadOk, loadOk);
    }
}

bool CSearchManager::isPictureFailure() const {
    if (!m_bFailed || m_pFailedThread == nullptr) {
        return false;
    }
    int module = 0;
    int code = 0;
    bool downloadOk = true;
    bool loadOk = true;
    m_pFailedThread->getErrorInfo(module, code, downloadOk, loadOk);
    return !downloadOk || !loadOk;
}

void CSearchManager::onSearchProgressChange(int iThreadID, int iProgress, int iAbnormal) {
    if (m_bFinished || m_bStartPending) {
        return;
    }
    m_mapCounts[iThreadID] = iAbnormal;
    emit signalProgressChange(iThreadID, iProgress, iAbnormal);
}

void CSearchManager::onSingleSearchFinished(int iThreadID) {
    if (m_bFinished || m_bStartPending) {
        return;
    }
    auto* worker = qobject_cast<CSearchThread*>(sender());
    if (worker == nullptr) {
        const auto found = m_mapThreads.find(iThreadID);
        worker = found != m_mapThreads.end() ? found->second : nullptr;
    }
    int module = 0;
    int code = 0;
    bool downloadOk = true;
    bool loadOk = true;
    if (worker != nullptr && worker->getErrorInfo(module, code, downloadOk, loadOk)) {
        m_pFailedThread = worker;
        m_bFailed = true;
        if (downloadOk && loadOk) {
            quitAllThreads();
            endWait();
            emit signalSearchFinished();
            return;
        }
    }
    ++m_iFinishedCount;
    if (m_iFinishedCount == m_iThreadCount) {
        if (!m_bLoadAfterSearch) {
            endWait();
            emit signalSearchFinished();
            return;
        }
        if (m_bFailed || m_bCancelled) {
            endWait();
            return;
        }
        // The search phase is done: the first page across the kinds follows, with pictures.
        setPage(0, kFirstPageCount, SearchKindAll, true);
        startRun(false);
    } else if (m_iFinishedCount == 2 * m_iThreadCount && m_bLoadAfterSearch) {
        endWait();
        emit signalSearchFinished();
    }
}

void CSearchManager::runSearchWorker() {
    waitUntilFinished();
}

void CSearchManager::runSearchAndLoadWorker() {
    waitUntilFinished();
}

void CSearchManager::waitUntilFinished() {
    std::unique_lock lock(m_waitMutex);
    while (!m_bFinished) {
        m_waitCondition.wait_for(lock, std::chrono::milliseconds(kPollIntervalMs));
    }
    m_bPoolTaskRunning = false;
    lock.unlock();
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
    m_bLoadAfterSearch = loadAfterSearch;
    m_iFinishedCount = 0;
    startAllThreads();
    if (m_iThreadCount == 0) {
        endWait();
    }
    {
        std::lock_guard lock(m_waitMutex);
        m_bPoolTaskRunning = true;
    }
    QPointer<CSearchManager> self(this);
    QWidget* window = Quilvane::GetParentWindow(GetParentObject());
    Quilvane::CUiSingleton<Quilvane::CWaitWatcher>::GetInstance()->RunTask(
        this, [this, loadAfterSearch] { loadAfterSearch ? runSearchAndLoadWorker() : runSearchWorker(); },
        SLOT(onCancelSearch()), window, kWaitAnimation, tr("Searching"));
    if (!self) {
        return false;
    }
    return reportOutcome();
}

bool CSearchManager::reportOutcome() {
    QWidget* window = Quilvane::GetParentWindow(GetParentObject());
    Glassmoor::CInformationMgr* notices = Quilvane::CUiSingleton<Glassmoor::CInformationMgr>::GetInstance();
    if (m_bFailed) {
        QString text = tr("SearchFailedMLAFU78B");
        if (m_pFailedThread != nullptr) {
            int module = 0;
            int code = 0;
            bool downloadOk = true;
            bool loadOk = true;
            m_pFailedThread->getErrorInfo(module, code, downloadOk, loadOk);
            if (!downloadOk) {
                text = tr("DownloadingPicturesFailed");
            } else if (!loadOk) {
                text = tr("LoadingPicturesFailed");
            } else if (module != 0 && code != 0) {
                text = Quilvane::CUiSingleton<Glassmoor::CErrorInfoMgr>::GetInstance()->GetErrorInfoByCode(
                    module, code);
            }
        }
        notices->ShowInformationAtScreenRightBottom(text, window, false, false, false);
        return false;
    }
    if (m_bCancelled) {
        notices->ShowInformationAtScreenRightBottom(tr("CancelTheSuccess"), window, false, false, false);
        return false;
    }
    return true;
}

} // namespace Patrolvue
