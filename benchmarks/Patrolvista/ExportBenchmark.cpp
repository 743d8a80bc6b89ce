// Measures an export of 500 events with full-HD pictures against decoding and encoding the same
// pictures, and how much the process grows while it runs. Prints each measure beside its limit;
// exits 1 when one is over.

#include "BenchSite.h"
#include "Patrolvista/logical/SearchLogical/ExportThread.h"
#include "Patrolvista/logical/SearchLogical/SearchManager.h"
#include "Site/Site.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kRecords = Patrolvue::CExportThread::kMaxRecords;
// With 500 records each file serves ten of them, which keeps the preparation short while every
// record still costs a full decode and encode in floorMs.
constexpr int kDistinctPictures = 50;
constexpr double kExportToFloorLimit = 1.15;
constexpr double kGrowthLimitMb = 50;
constexpr int kSampleMs = 5;

// Decodes each record's picture and saves it as JPEG, as the export must at the least.
double floorMs(const std::vector<QString>& pictures, const QString& folder) {
    QDir().mkpath(folder);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kRecords; ++i) {
        QFile file(pictures[static_cast<std::size_t>(i) % pictures.size()]);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        const QImage image = QImage::fromData(bytes);
        image.save(QDir(folder).filePath(QStringLiteral("floor%1.jpg").arg(i)));
    }
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    benchsite::DrawOffscreen();
    QApplication application(argc, argv);
    QTemporaryDir folder;
    const std::vector<QString> pictures = benchsite::MakePictures(folder, kDistinctPictures);
    benchsite::InstallSite(kRecords, pictures);

    QObject owner;
    Patrolvue::CSearchManager* coordinator = Patrolvue::CSearchManager::Instance(&owner);
    coordinator->reset();
    for (int kind = Patrolvue::kFirstSearchKind; kind <= Patrolvue::kLastSearchKind; ++kind) {
        coordinator->addSearchCondition(benchsite::Condition(kind));
    }
    if (!coordinator->searchAndLoadWithWaitDialog()) {
        std::fprintf(stderr, "search failed\n");
        return 1;
    }
    // One page as large as the whole export, loaded before the clock starts, so that searching and
    // loading stay out of the export's time.
    coordinator->setPage(0, kRecords, Patrolvue::SearchKindAll, false);
    if (!coordinator->searchWithWaitDialog()) {
        std::fprintf(stderr, "loading the records failed\n");
        return 1;
    }

    // Taken after the page has loaded, so that what the records already hold does not count as
    // growth. PeakMegabytes would not do here: it covers the process since its start, including
    // the making of the pictures and the search.
    const double before = benchsite::ResidentMegabytes();
    double peak = before;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout,
                     [&peak] { peak = std::max(peak, benchsite::ResidentMegabytes()); });
    // The timer belongs to this thread and fires only while loop.exec() below runs. A peak that
    // comes and goes between two samples is not seen.
    sampler.start(kSampleMs);
    Patrolvue::CExportThread worker;
    worker.setExportParam(benchsite::kDeviceId, QDir(folder.path()).filePath("export/ExportInfo.xlsx"));
    QDir().mkpath(QDir(folder.path()).filePath("export"));
    QEventLoop loop;
    // Connected before the start, since a worker that finished earlier would leave loop.exec()
    // waiting forever. The signal comes from another thread and is queued, so it is not lost even
    // when it is sent before the loop runs.
    QObject::connect(&worker, &QThread::finished, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    worker.start();
    loop.exec();
    const double exportMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    sampler.stop();
    // The thread also finishes when the export did not succeed, so the end of the loop alone
    // proves nothing.
    if (worker.getExportState() != Patrolvue::ExportState::ExportSucceeded) {
        std::fprintf(stderr, "export failed: %f\n", static_cast<double>(worker.getExportState()));
        return 1;
    }
    // Measured after the sampler has stopped, so the pictures decoded here do not add to the
    // export's growth.
    const double floor = floorMs(pictures, QDir(folder.path()).filePath("floor"));
    std::printf("export of %d pictures: %.0f ms, decoding and encoding them: %.0f ms\n", kRecords, exportMs,
                floor);
    bool ok = benchsite::Report("export / decoding and encoding its pictures", exportMs / floor,
                                kExportToFloorLimit, "x ");
    // The &= still calls Report when an earlier measure was over, so both lines are printed.
    ok &= benchsite::Report("memory growth during the export", peak - before, kGrowthLimitMb, "MB");
    site::CSite::Instance().Clear();
    return ok ? 0 : 1;
}
