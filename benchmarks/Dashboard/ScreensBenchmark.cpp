// Measures the real screens: the dashboard with the loaded module on the built-in site, whose events
// show full-HD JPEG pictures, driven by the operator's walk.
// - A click on a page number of the detail page until the new cards have painted their pictures,
//   against decoding the site's twenty pictures alone, side by side on the thread pool as a page's loads
//   decode them (decoding them one after another is printed beside it); the turn's wait, building of
//   the cards, and showing and painting of them are printed apart.
// - The longest time the event loop is held over the walks.
// - The peak memory over the walks, and the growth of resident memory from the fifth walk to the last.
// Needs a screen of 1920 x 1080 (scripts/with-xvfb). Prints each measure beside its limit; exits 1 when
// one is over.
//   bench_screens [--walks N] [--stacks MS]

#include "BenchSite.h"
#include "Dashboard/ModuleLoader.h"
#include "Dashboard/Startup.h"
#include "Dashboard/Walk/OperatorWalk.h"
#include "Nimbrel/PageController.h"
#include "Site/Site.h"

#include <execinfo.h>
#include <pthread.h>
#include <unistd.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEvent>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int kPictures = benchsite::kPageSize;
constexpr int kRepeats = 5;
constexpr int kDefaultWalks = 50;
constexpr int kSteadyWalk = 5;
constexpr double kPageToDecodeLimit = 1.5;
constexpr double kLongestHoldLimitMs = 200;
constexpr double kPeakLimitMb = 1024;
constexpr double kGrowthLimitPercent = 5;
constexpr int kTickMs = 10;
constexpr int kPaintWaitMs = 10000;
constexpr int kExitFailed = 1;
constexpr int kExitBroken = 2;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Milliseconds(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// With --stacks: while the GUI thread has not turned for kStallMs, prints its stack every kSampleMs, so
// that a long hold names the code that held the loop, not just the step.
class CStallSampler {
public:
    explicit CStallSampler(long long stallMs) : m_gui(pthread_self()), m_stallMs(std::max(stallMs, 1LL)) {
        // The first call loads what backtrace needs, outside the signal handler.
        void* frames[1];
        backtrace(frames, 1);
        struct sigaction action {};
        action.sa_handler = &CStallSampler::PrintStack;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(SIGPROF, &action, nullptr);
        m_watcher = std::thread([this] { Watch(); });
    }
    ~CStallSampler() {
        m_bStop = true;
        m_watcher.join();
    }
    CStallSampler(const CStallSampler&) = delete;
    CStallSampler& operator=(const CStallSampler&) = delete;
    // The GUI thread has turned.
    void Tick() { m_lastTick = m_clock.nsecsElapsed(); }

private:
    static void PrintStack(int /*signal*/) {
        void* frames[kFrames];
        const int count = backtrace(frames, kFrames);
        static const char kMark[] = "-- stack of the held GUI thread:\n";
        (void)!write(STDERR_FILENO, kMark, sizeof kMark - 1);
        backtrace_symbols_fd(frames, count, STDERR_FILENO);
    }
    void Watch() {
        m_clock.start();
        m_lastTick = 0;
        while (!m_bStop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kSampleMs));
            if (m_clock.nsecsElapsed() - m_lastTick > m_stallMs * kNsPerMs) {
                std::fprintf(stderr, "-- the GUI thread has not turned for %lld ms\n",
                             (m_clock.nsecsElapsed() - m_lastTick) / kNsPerMs);
                pthread_kill(m_gui, SIGPROF);
            }
        }
    }

    static constexpr int kFrames = 48;
    static constexpr int kSampleMs = 40;
    static constexpr long long kNsPerMs = 1000000;
    pthread_t m_gui;
    long long m_stallMs;
    QElapsedTimer m_clock;
    std::atomic<qint64> m_lastTick{0};
    std::atomic<bool> m_bStop{false};
    std::thread m_watcher;
};

// How long the event loop goes without a turn: a timer that should fire every tick, and how late it
// came at worst, with the step of the walk that was running then.
class CLoopWatch : public QObject {
public:
    CLoopWatch() {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(kTickMs);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const double held = Milliseconds(m_sinceTick) - kTickMs;
            if (held > m_dLongestMs) {
                m_dLongestMs = held;
                m_longestStep = m_step;
            }
            m_sinceTick.start();
            if (m_pSampler != nullptr) {
                m_pSampler->Tick();
            }
        });
    }
    void Sample(CStallSampler* sampler) { m_pSampler = sampler; }
    void Start() {
        m_sinceTick.start();
        m_timer.start();
    }
    void Stop() { m_timer.stop(); }
    // The step that runs from now on.
    void Step(const QString& step) { m_step = step; }
    double LongestMs() const { return m_dLongestMs; }
    const QString& LongestStep() const { return m_longestStep; }

private:
    QTimer m_timer;
    QElapsedTimer m_sinceTick;
    double m_dLongestMs = 0;
    QString m_step = QStringLiteral("showing the dashboard");
    QString m_longestStep;
    CStallSampler* m_pSampler = nullptr;
};

// The card pictures that have painted since the last Clear(), and when the wait dialog last closed.
class CPaintWatch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->objectName() == QStringLiteral("m_pLabelPicture")) {
            m_painted.insert(watched);
        } else if (event->type() == QEvent::Hide && watched->inherits("Quilvane::CChaseDialog")) {
            m_waitClosed.start();
        }
        return false;
    }
    void Clear() { m_painted.clear(); }
    void ForgetWait() { m_waitClosed.invalidate(); }
    bool Painted(QObject* label) const { return m_painted.contains(label); }
    // Milliseconds since the wait dialog closed.
    double SinceWaitClosed() const { return m_waitClosed.isValid() ? Milliseconds(m_waitClosed) : -1; }

private:
    QSet<QObject*> m_painted;
    QElapsedTimer m_waitClosed;
};

template <class T> T* FindShown(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (T* widget : window->findChildren<T*>(name)) {
            if (widget->isVisible()) {
                return widget;
            }
        }
    }
    return nullptr;
}

// The pictures of the cards that the screen shows.
QList<QLabel*> ShownPictures(QWidget* cards) {
    QList<QLabel*> shown;
    for (QLabel* label : cards->findChildren<QLabel*>(QStringLiteral("m_pLabelPicture"))) {
        if (label->isVisible() && !label->visibleRegion().isEmpty()) {
            shown << label;
        }
    }
    return shown;
}

// A page number other than the current one, short of the last page so that it is full.
QPushButton* OtherFullPage(nimbrel::CPageController* pager) {
    for (QPushButton* button : pager->findChildren<QPushButton*>()) {
        const unsigned page = button->text().toUInt();
        if (button->isCheckable() && button->isVisible() && page != pager->GetCurrentPage() && page > 0 &&
            static_cast<int>(page) < pager->GetPageCount()) {
            return button;
        }
    }
    return nullptr;
}

// One page turn, in milliseconds from the click: until the wait for the page's records and pictures
// ended, until the page had built its cards, and until every card on screen had painted its picture.
struct PageTurn {
    double loaded = -1;
    double built = -1;
    double painted = -1;
};

// A click on a page number of the shown detail page, timed; painted stays negative when the cards do not
// paint.
PageTurn TurnPage(CPaintWatch& watch) {
    PageTurn turn;
    auto* pager = FindShown<nimbrel::CPageController>(QStringLiteral("m_pWidgetPage"));
    auto* cards = FindShown<QWidget>(QStringLiteral("m_pFrameResult"));
    QPushButton* page = pager != nullptr ? OtherFullPage(pager) : nullptr;
    if (cards == nullptr || page == nullptr) {
        std::fprintf(stderr, "the detail page shows no page number to turn to\n");
        return turn;
    }
    watch.ForgetWait();
    QElapsedTimer timer;
    timer.start();
    // The click returns once the page has loaded and its cards are in place, before they show and paint.
    QTest::mouseClick(page, Qt::LeftButton);
    turn.built = Milliseconds(timer);
    const double sinceWait = watch.SinceWaitClosed();
    turn.loaded = sinceWait < 0 ? -1 : turn.built - sinceWait;
    watch.Clear();
    const QDeadlineTimer deadline(kPaintWaitMs);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents();
        const QList<QLabel*> shown = ShownPictures(cards);
        if (shown.size() == kPictures && std::all_of(shown.begin(), shown.end(), [&watch](QLabel* label) {
                return watch.Painted(label);
            })) {
            turn.painted = Milliseconds(timer);
            return turn;
        }
    }
    std::fprintf(stderr, "the cards of the new page did not paint (%d on screen)\n",
                 static_cast<int>(ShownPictures(cards).size()));
    return turn;
}

// Decoding the pictures alone, one after another, as the reference for showing them.
double DecodeMs(const std::vector<QString>& pictures) {
    std::vector<double> runs;
    for (int run = 0; run < kRepeats; ++run) {
        QElapsedTimer timer;
        timer.start();
        // Kept, as a page keeps them: each one needs fresh memory for its pixels.
        std::vector<QImage> decoded;
        for (const QString& path : pictures) {
            QImageReader reader(path);
            decoded.push_back(reader.read());
        }
        runs.push_back(Milliseconds(timer));
    }
    return Median(runs);
}

// Decoding the pictures side by side on the thread pool, as a page's loads decode them: the least that
// showing a page of them can take on this machine.
double DecodeSideBySideMs(const std::vector<QString>& pictures) {
    std::vector<double> runs;
    for (int run = 0; run < kRepeats; ++run) {
        QElapsedTimer timer;
        timer.start();
        std::vector<std::pair<QString, QImage>> decoded;
        decoded.reserve(pictures.size());
        for (const QString& path : pictures) {
            decoded.emplace_back(path, QImage());
        }
        QtConcurrent::blockingMap(decoded, [](std::pair<QString, QImage>& picture) {
            picture.second = QImageReader(picture.first).read();
        });
        runs.push_back(Milliseconds(timer));
    }
    return Median(runs);
}

} // namespace

int main(int argc, char* argv[]) {
    // As the dashboard starts.
    dashboard::ReturnLargeBlocksWhenFreed();
    QApplication application(argc, argv);
    dashboard::DescribeApplication();
    QCommandLineParser parser;
    const QCommandLineOption walksOption(QStringLiteral("walks"), QStringLiteral("Take N walks."),
                                         QStringLiteral("N"), QString::number(kDefaultWalks));
    const QCommandLineOption stacksOption(
        QStringLiteral("stacks"),
        QStringLiteral("Print the GUI thread's stack while it is held for MS or longer."),
        QStringLiteral("MS"));
    parser.addOption(walksOption);
    parser.addOption(stacksOption);
    parser.addHelpOption();
    parser.process(application);
    const int walks = std::max(parser.value(walksOption).toInt(), 1);

    QTemporaryDir folder;
    const std::vector<QString> pictures = benchsite::MakePictures(folder, kPictures);
    QString error;
    std::optional<site::SiteData> site = dashboard::LoadSite(QString(), error);
    if (!site) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(error));
        return kExitBroken;
    }
    for (std::size_t i = 0; i < site->events.size(); ++i) {
        site->events[i].picture = pictures[i % pictures.size()];
    }
    site::CSite::Instance().Install(*site);
    dashboard::CModuleLoader loader;
    if (!loader.Load(dashboard::CModuleLoader::DefaultModulePath(), error)) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(error));
        return kExitBroken;
    }
    dashboard::InstallSkinAndTranslations(application);
    const double decode = DecodeMs(pictures);
    const double sideBySide = DecodeSideBySideMs(pictures);

    CLoopWatch loop;
    std::unique_ptr<CStallSampler> sampler;
    if (parser.isSet(stacksOption)) {
        sampler = std::make_unique<CStallSampler>(parser.value(stacksOption).toLongLong());
        loop.Sample(sampler.get());
    }
    CPaintWatch paints;
    std::vector<PageTurn> turns;
    double steadyMb = 0;
    double lastMb = 0;
    for (int walk = 1; walk <= walks; ++walk) {
        const QDir output(folder.filePath(QStringLiteral("walk")));
        loop.Start();
        {
            dashboard::COperatorWalk operatorWalk(output.path(), *site, loader.CreateInterface());
            operatorWalk.KeepScreenshots(false);
            operatorWalk.OnStep([&loop](const QString& step) { loop.Step(step); });
            const auto failure = operatorWalk.Run();
            if (failure) {
                std::fprintf(stderr, "walk %d: step %s failed: %s\n", walk, qUtf8Printable(failure->step),
                             qUtf8Printable(failure->text));
                return kExitBroken;
            }
            if (walk == 1) {
                loop.Step(QStringLiteral("page turns"));
                application.installEventFilter(&paints);
                for (int turn = 0; turn < kRepeats; ++turn) {
                    turns.push_back(TurnPage(paints));
                }
                application.removeEventFilter(&paints);
            }
            loop.Step(QStringLiteral("closing the dashboard"));
        }
        // What the closed window left behind goes before the memory is read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        loop.Stop();
        QDir(output).removeRecursively();
        lastMb = benchsite::ResidentMegabytes();
        if (walk == std::min(kSteadyWalk, walks)) {
            steadyMb = lastMb;
        }
        std::printf("walk %d: resident %.0f MB, peak %.0f MB, longest hold so far %.0f ms (%s)\n", walk,
                    lastMb, benchsite::PeakMegabytes(), loop.LongestMs(), qUtf8Printable(loop.LongestStep()));
        std::fflush(stdout);
    }
    if (std::any_of(turns.begin(), turns.end(),
                    [](const PageTurn& turn) { return turn.painted < 0 || turn.loaded < 0; })) {
        std::fprintf(stderr, "a page turn did not paint its cards or showed no wait\n");
        return kExitBroken;
    }
    const auto median = [&turns](auto part) {
        std::vector<double> values;
        for (const PageTurn& turn : turns) {
            values.push_back(part(turn));
        }
        return Median(values);
    };
    const double turn = median([](const PageTurn& t) { return t.painted; });
    std::printf(
        "decoding %d full-HD pictures one after another: %.1f ms, side by side on %d threads: %.1f ms, "
        "page turn to painted cards: %.1f ms (medians of %d)\n",
        kPictures, decode, QThreadPool::globalInstance()->maxThreadCount(), sideBySide, turn, kRepeats);
    std::printf("the page turn's parts: waiting for the page's records and pictures %.1f ms, building its "
                "cards %.1f ms, showing and painting them %.1f ms (medians of each)\n",
                median([](const PageTurn& t) { return t.loaded; }),
                median([](const PageTurn& t) { return t.built - t.loaded; }),
                median([](const PageTurn& t) { return t.painted - t.built; }));
    bool ok = benchsite::Report("page turn to painted cards / decoding their pictures side by side",
                                turn / sideBySide, kPageToDecodeLimit, "x ");
    std::printf("the event loop was held longest in the step %s\n", qUtf8Printable(loop.LongestStep()));
    ok &= benchsite::Report("longest hold of the event loop over the walks", loop.LongestMs(),
                            kLongestHoldLimitMs, "ms");
    ok &= benchsite::Report("peak memory over the walks", benchsite::PeakMegabytes(), kPeakLimitMb, "MB");
    if (walks > kSteadyWalk) {
        std::printf("resident memory after walk %d: %.0f MB, after walk %d: %.0f MB\n", kSteadyWalk, steadyMb,
                    walks, lastMb);
        ok &= benchsite::Report("growth of resident memory from the fifth walk to the last",
                                (lastMb - steadyMb) / steadyMb * 100, kGrowthLimitPercent, "% ");
    }
    site::CSite::Instance().Clear();
    return ok ? 0 : kExitFailed;
}
