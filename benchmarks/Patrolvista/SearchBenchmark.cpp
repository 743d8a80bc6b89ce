// Measures a search with the protocol's real waits, and a page load of twenty full-HD pictures with
// 100 and with 100,000 events on the device. Prints each ratio beside its limit; exits 1 when one is over.

#include "BenchSite.h"
#include "Patrolvista/logical/SearchLogical/SearchManager.h"
#include "Site/Site.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

// The waits add up to 3500 ms, which main takes off the measured time: a search of 3560 ms is
// reported as 60 ms against the slack of 100 ms.
constexpr double kFixedWaitsMs = 2000 + 500 + 1000;
constexpr double kSearchSlackMs = 100;
constexpr double kPageToDecodeLimit = 1.25;
constexpr double kLargeToSmallLimit = 1.2;
constexpr int kRepeats = 5;

// Starts the search and turns an event loop until the coordinator signals its end; there is no
// timeout. The loop is connected before the threads start so that the signal cannot be missed, and
// the connection goes with the loop, so a second call on the same coordinator is not tied to the
// first one's.
double searchMs(Patrolvue::CSearchManager& coordinator) {
    coordinator.reset();
    for (int kind = 1; kind <= 4; ++kind) {
        coordinator.addSearchCondition(benchsite::Condition(kind));
    }
    QEventLoop loop;
    QObject::connect(&coordinator, &Patrolvue::CSearchManager::signalSearchFinished, &loop,
                     &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    coordinator.startAllThreads();
    loop.exec();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Loads five different pages and keeps the fastest. The offsets 0 to 80 take up exactly the 100
// events of the small site, so both sites are asked for the same pages. As the events show the
// twenty pictures in turn, each page holds every picture once, just what decodeMs decodes.
double pageLoadMs(Patrolvue::CSearchManager& coordinator) {
    double best = 1e18;
    for (int i = 0; i < kRepeats; ++i) {
        coordinator.setPage(benchsite::kPageSize * i, benchsite::kPageSize, Patrolvue::SearchKindAll, true);
        QElapsedTimer timer;
        timer.start();
        if (!coordinator.searchWithWaitDialog()) {
            std::fprintf(stderr, "page load failed\n");
            // Larger than any real time, so a failed load of the small site puts the ratio to
            // decoding far over its limit.
            return 1e18;
        }
        best = std::min(best, static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}

// The files are read before the clock starts, so only decoding into pixmaps is timed.
double decodeMs(const std::vector<QString>& pictures) {
    std::vector<QByteArray> bytes;
    for (const QString& path : pictures) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        bytes.push_back(file.readAll());
    }
    double best = 1e18;
    for (int i = 0; i < kRepeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        // The pictures are kept, as a page keeps them: each one needs fresh memory for its pixels.
        std::vector<QPixmap> decoded(bytes.size());
        for (std::size_t p = 0; p < bytes.size(); ++p) {
            decoded[p].loadFromData(bytes[p]);
        }
        // Read while the pixmaps are still alive, so freeing them is not counted.
        best = std::min(best, static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}

} // namespace

int main(int argc, char** argv) {
    benchsite::DrawOffscreen();
    QApplication application(argc, argv);
    QTemporaryDir folder;
    const std::vector<QString> pictures = benchsite::MakePictures(folder, benchsite::kPageSize);
    bool ok = true;

    QObject owner;
    Patrolvue::CSearchManager* coordinator = Patrolvue::CSearchManager::Instance(&owner);
    benchsite::InstallSite(100, pictures);
    const double search = searchMs(*coordinator);
    ok &= benchsite::Report("search over the protocol's fixed waits (ms)", search - kFixedWaitsMs,
                            kSearchSlackMs, "ms");
    const double decode = decodeMs(pictures);
    const double smallPage = pageLoadMs(*coordinator);
    std::printf("decoding 20 pictures: %.1f ms, page load: %.1f ms\n", decode, smallPage);
    ok &= benchsite::Report("page of 20 full-HD pictures / decoding them", smallPage / decode,
                            kPageToDecodeLimit, "x ");

    benchsite::InstallSite(100000, pictures);
    // The time is not needed: until now the coordinator has searched only the site of 100 events,
    // and the pages timed next are to come from the large one.
    searchMs(*coordinator);
    const double largePage = pageLoadMs(*coordinator);
    // Loads of 80 ms and 96 ms give 1.2, which still passes.
    ok &= benchsite::Report("page load with 100,000 events / with 100", largePage / smallPage,
                            kLargeToSmallLimit, "x ");
    site::CSite::Instance().Clear();
    return ok ? 0 : 1;
}
