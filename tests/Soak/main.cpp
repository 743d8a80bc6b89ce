// patrolvue-soak: a seeded random walk of operator actions through the dashboard and the Patrolvue
// module, with devices that fail, stall or disappear and the program closed at random moments; then a
// search that must give the site's counts.
//   patrolvue-soak --seed N --actions M [--site FILE] [--verbose]

#include "Dashboard/ModuleLoader.h"
#include "Dashboard/Startup.h"
#include "Site/Site.h"
#include "SoakRun.h"
#include "Zorvik/Zorvik.h"

#include <QApplication>
#include <QCommandLineParser>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

constexpr int kFailedStatus = 1;
// A device's search takes this long here rather than seconds, so that a walk of a few hundred actions
// sees many searches end, and the pages behind them.
constexpr int kSearchMs = 600;
// The module's fixed waits (between polls of a device's search, before a retry) pass ten times faster,
// for the same reason.
constexpr unsigned int kSleepDivisor = 10;

void ShortSleep(unsigned int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds / kSleepDivisor));
}
// Longer than any action may hold the event loop, a device's stalls included.
constexpr auto kHangLimit = std::chrono::seconds(180);

// Ends the program with the last actions when the walk makes no progress for too long.
class CHangWatch {
public:
    explicit CHangWatch(const soak::CSoakRun& run)
        : m_thread([this, &run] {
              std::unique_lock lock(m_mutex);
              int last = -1;
              while (!m_stop) {
                  if (m_wake.wait_for(lock, kHangLimit, [this] { return m_stop; })) {
                      return;
                  }
                  const int beat = run.Heartbeat();
                  if (beat == last) {
                      std::fprintf(stderr, "patrolvue-soak: the walk hangs; its last actions:\n");
                      for (const QString& step : run.Trail()) {
                          std::fprintf(stderr, "  %s\n", qUtf8Printable(step));
                      }
                      std::abort();
                  }
                  last = beat;
              }
          }) {}
    ~CHangWatch() {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    CHangWatch(const CHangWatch&) = delete;
    CHangWatch& operator=(const CHangWatch&) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    dashboard::DescribeApplication();
    QCommandLineParser parser;
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Draw the actions from seed N."),
                                  QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption actions(QStringLiteral("actions"), QStringLiteral("Take M actions."),
                                     QStringLiteral("M"), QStringLiteral("100"));
    const QCommandLineOption sitePath(QStringLiteral("site"),
                                      QStringLiteral("Read devices, cameras and events from FILE."),
                                      QStringLiteral("FILE"));
    parser.addOption(seed);
    parser.addOption(actions);
    const QCommandLineOption verbose(QStringLiteral("verbose"), QStringLiteral("Print every action."));
    parser.addOption(sitePath);
    parser.addOption(verbose);
    parser.addHelpOption();
    parser.process(application);
    bool seedRead = false;
    bool actionsRead = false;
    soak::SoakOptions options;
    options.seed = parser.value(seed).toUInt(&seedRead);
    options.actions = parser.value(actions).toInt(&actionsRead);
    options.verbose = parser.isSet(verbose);
    if (!seedRead || !actionsRead || options.actions < 0) {
        std::fprintf(stderr, "patrolvue-soak: --seed and --actions take whole numbers (see --help)\n");
        return dashboard::kBadUsageStatus;
    }

    QString error;
    QString siteFile;
    if (!dashboard::ReadSiteOption(parser, sitePath, siteFile, error)) {
        std::fprintf(stderr, "patrolvue-soak: %s\n", qUtf8Printable(error));
        return dashboard::kBadUsageStatus;
    }
    std::optional<site::SiteData> site = dashboard::LoadSite(siteFile, error);
    if (!site) {
        std::fprintf(stderr, "patrolvue-soak: %s\n", qUtf8Printable(error));
        return dashboard::kBadSiteStatus;
    }
    for (site::DeviceSpec& device : site->devices) {
        device.searchMs = kSearchMs;
    }
    site::CSite::Instance().Install(*site);
    zorvik::SetSleepHandler(&ShortSleep);
    dashboard::CModuleLoader loader;
    if (!loader.Load(dashboard::CModuleLoader::DefaultModulePath(), error)) {
        std::fprintf(stderr, "patrolvue-soak: %s\n", qUtf8Printable(error));
        return dashboard::kBadModuleStatus;
    }
    dashboard::InstallSkinAndTranslations(application);

    // A Qt warning tells of a fault as surely as a wrong count.
    dashboard::walk::CountWarnings(true);
    int status = 0;
    {
        soak::CSoakRun run(options, std::move(*site), loader);
        const CHangWatch watch(run);
        dashboard::walk::Outcome failure = run.Run();
        for (const auto& [name, count] : run.Counts()) {
            std::printf("patrolvue-soak: %5d x %s\n", count, qUtf8Printable(name));
        }
        std::printf("patrolvue-soak: seed %u, %d actions, %d device requests (%d refused), longest dialog "
                    "%lld ms\n",
                    options.seed, options.actions, run.DeviceRequests(), run.RefusedRequests(),
                    static_cast<long long>(run.LongestDialogMs()));
        if (!failure && dashboard::walk::Warnings() > 0) {
            failure = QStringLiteral("the walk printed %1 Qt warnings").arg(dashboard::walk::Warnings());
        }
        if (failure) {
            std::fprintf(stderr, "patrolvue-soak: %s\n", qUtf8Printable(*failure));
            for (const QString& step : run.Trail()) {
                std::fprintf(stderr, "  %s\n", qUtf8Printable(step));
            }
            status = kFailedStatus;
        } else {
            std::printf("patrolvue-soak: the search afterwards gives the site's counts\n");
        }
    }
    site::CSite::Instance().Clear();
    return status;
}
