// Measures a search with the protocol's real waits, and a page load of twenty full-HD pictures with
// 100 and with 100,000 events on the device. Prints each ratio beside its limit; exits 1 when one is over.

#include "Linkwright/DeviceRegistry.h"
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

constexpr int kPageSize = 20;
constexpr double kFixedWaitsMs = 2000 + 500 + 1000;
constexpr double kSearchSlackMs = 100;
constexpr double kPageToDecodeLimit = 1.25;
constexpr double kLargeToSmallLimit = 1.2;
constexpr int kRepeats = 5;

std::vector<QString> makePictures(const QTemporaryDir& folder) {
    std::vector<QString> paths;
    for (int i = 0; i < kPageSize; ++i) {
        QImage image(1920, 1080, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.fillRect(image.rect(), QColor::fromHsv(i * 17, 180, 200));
        for (int y = 0; y < 1080; y += 40) {
            painter.drawLine(0, y, 1920, (y * 7 + i * 13) % 1080);
        }
        painter.end();
        paths.push_back(folder.filePath(QStringLiteral("full%1.jpg").arg(i)));
        image.save(paths.back());
    }
    return paths;
}

void installSite(int events, const std::vector<QString>& pictures) {
    site::SiteData data;
    site::DeviceSpec device;
    device.id = "bench";
    device.searchMs = 0;
    data.devices.push_back(device);
    data.areas.push_back({"Area", {{"Camera", "bench", 1, {}}}});
    const QDateTime base(QDate(2026, 3, 14), QTime(0, 0));
    for (int i = 0; i < events; ++i) {
        data.events.push_back({"bench", 1, base.addMSecs(static_cast<qint64>(i) * 800), "leavePosition",
                               "leave", pictures[static_cast<std::size_t>(i) % pictures.size()]});
    }
    site::CSite::Instance().Install(data);
}

Patrolvue::tagSearchCondition condition(int kind) {
    Patrolvue::tagSearchCondition c;
    c.strDeviceId = "bench";
    c.strStartTime = "2026-03-14T00:00:00+08:00";
    c.strEndTime = "2026-03-15T23:59:59+08:00";
    c.iSearchKind = kind;
    c.bSearchPhase = true;
    return c;
}

double searchMs(Patrolvue::CSearchManager& coordinator) {
    coordinator.reset();
    for (int kind = 1; kind <= 4; ++kind) {
        coordinator.addSearchCondition(condition(kind));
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

double pageLoadMs(Patrolvue::CSearchManager& coordinator) {
    double best = 1e18;
    for (int i = 0; i < kRepeats; ++i) {
        coordinator.setPage(kPageSize * i, kPageSize, Patrolvue::SearchKindAll, true);
        QElapsedTimer timer;
        timer.start();
        if (!coordinator.searchWithWaitDialog()) {
            std::fprintf(stderr, "page load failed\n");
            return 1e18;
        }
        best = std::min(best, static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}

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
        for (const QByteArray& data : bytes) {
            QPixmap pixmap;
            pixmap.loadFromData(data);
        }
        best = std::min(best, static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}

bool report(const char* what, double value, double limit, const char* unit) {
    const bool ok = value <= limit;
    std::printf("%-52s %10.3f %s   limit %8.3f %s   %s\n", what, value, unit, limit, unit,
                ok ? "ok" : "OVER");
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QTemporaryDir folder;
    const std::vector<QString> pictures = makePictures(folder);
    bool ok = true;

    QObject owner;
    Patrolvue::CSearchManager* coordinator = Patrolvue::CSearchManager::Instance(&owner);
    installSite(100, pictures);
    const double search = searchMs(*coordinator);
    ok &= report("search over the protocol's fixed waits (ms)", search - kFixedWaitsMs, kSearchSlackMs, "ms");
    const double decode = decodeMs(pictures);
    const double smallPage = pageLoadMs(*coordinator);
    std::printf("decoding 20 pictures: %.1f ms, page load: %.1f ms\n", decode, smallPage);
    ok &= report("page of 20 full-HD pictures / decoding them", smallPage / decode, kPageToDecodeLimit, "x ");

    installSite(100000, pictures);
    searchMs(*coordinator);
    const double largePage = pageLoadMs(*coordinator);
    ok &= report("page load with 100,000 events / with 100", largePage / smallPage, kLargeToSmallLimit, "x ");
    site::CSite::Instance().Clear();
    return ok ? 0 : 1;
}
