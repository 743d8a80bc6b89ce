#pragma once

#include "ChaosDevice.h"
#include "Dashboard/Walk/WalkScreen.h"
#include "Site/SiteData.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class QWidget;

namespace dashboard {
class CDashboardWindow;
class CModuleLoader;
} // namespace dashboard

namespace soak {

namespace walk = dashboard::walk;

struct SoakOptions {
    quint32 seed = 1;
    int actions = 100;
    bool verbose = false; // every action printed as it is taken
};

// A seeded random walk through the real dashboard and the loaded module: operator actions on whatever
// the screen shows (search, cancel, open, close, page, filter, export, resize, go back), answers to the
// dialogs that come up, devices that fail, stall or disappear, and the program closed and started again.
// Every dialog must close within a bounded time once it is answered. At the end the devices are
// well again, and a search on the home page must give the site's counts.
class CSoakRun {
public:
    CSoakRun(const SoakOptions& options, site::SiteData site, const dashboard::CModuleLoader& loader);
    ~CSoakRun();
    CSoakRun(const CSoakRun&) = delete;
    CSoakRun& operator=(const CSoakRun&) = delete;

    // A failure text, or nothing when the walk and the check afterwards passed.
    walk::Outcome Run();
    // How often each action was taken, by name.
    const std::map<QString, int>& Counts() const { return m_counts; }
    qint64 LongestDialogMs() const { return m_longestDialogMs; }
    int DeviceRequests() const;
    int RefusedRequests() const;
    // The last actions taken, oldest first; safe from any thread.
    QStringList Trail() const;
    // Grows with every action; safe from any thread.
    int Heartbeat() const { return m_heartbeat; }

private:
    struct Action {
        const char* name;
        int weight;
        std::function<void()> take;
    };

    void ScheduleStep();
    void Step();
    void WindDown(QWidget* modal);
    void Take(const std::vector<Action>& actions);
    void Note(const QString& action);
    bool AtTopLevel() const;

    std::vector<Action> OperatorActions();
    std::vector<Action> ModalActions(QWidget* modal);
    std::vector<Action> ChooserActions(QWidget* chooser);
    void AddPageActions(std::vector<Action>& actions);
    void AddDetailActions(std::vector<Action>& actions);
    void AddCardAction(std::vector<Action>& actions, const QString& cardList);
    void ChangeDevice();
    void Resize();
    void Wait();
    void AnswerFolderDialog(QWidget* dialog);

    void StartProgram();
    void CloseProgram();
    void Restart();
    // Fails when a dialog has stayed open longer than it may.
    walk::Outcome WatchDialogs();
    void HealDevices();
    walk::Outcome CheckSearch();
    void Click(QWidget* widget);

    SoakOptions m_options;
    site::SiteData m_site;
    const dashboard::CModuleLoader& m_loader;
    QRandomGenerator m_random;
    QObject m_context;
    QEventLoop m_loop;
    int m_topLevel = 0;
    std::unique_ptr<dashboard::CDashboardWindow> m_pWindow;
    std::vector<std::pair<std::string, std::shared_ptr<CChaosDevice>>> m_devices;
    std::map<std::string, bool> m_gone;

    int m_iTaken = 0;
    qint64 m_waitUntilMs = 0;
    bool m_bRestartWanted = false;
    bool m_bWindingDown = false;
    QElapsedTimer m_clock;
    qint64 m_windDownStartMs = 0;
    std::map<QWidget*, qint64> m_dialogsSince;
    qint64 m_longestDialogMs = 0;
    walk::Outcome m_failure;
    std::map<QString, int> m_counts;
    std::deque<std::unique_ptr<QTemporaryDir>> m_exportFolders;

    std::atomic<int> m_heartbeat{0};
    mutable std::mutex m_trailMutex;
    std::deque<QString> m_trail;
};

} // namespace soak
