/*
 * Draws JPEG pictures into the caller's temporary folder, fills site::CSite with one device whose
 * events show them, and reads the process's memory from the kernel. The events carry only file
 * paths, so the folder has to outlive every load of a picture. Condition asks for the same device
 * id and a span of time that covers the events, and Report turns a measured value into one line
 * and a pass or fail.
 */
#include "BenchSite.h"

#include "Site/Site.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace benchsite {

namespace {
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr double kKilobytesPerMegabyte = 1024;

// A line of the kernel's status of the process, such as "VmRSS:  123456 kB", in megabytes; 0 when
// the kernel gives none.
double StatusMegabytes(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QByteArray name(field);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(name)) {
            // For "VmRSS:  123456 kB" the name is cut off, trimming leaves "123456 kB", and the
            // first word divided by 1024 gives about 120.6 MB.
            return line.mid(name.size()).trimmed().split(' ').first().toDouble() / kKilobytesPerMegabyte;
        }
    }
    return 0;
}
} // namespace

void DrawOffscreen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

std::vector<QString> MakePictures(const QTemporaryDir& folder, int count) {
    std::vector<QString> paths;
    for (int i = 0; i < count; ++i) {
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.fillRect(image.rect(), QColor::fromHsv(i * 17 % 360, 180, 200));
        for (int y = 0; y < kHeight; y += 40) {
            // The slant depends on the picture's number, so pictures differ in more than their
            // color: for picture 1 the line from y = 200 ends at (1400 + 13) % 1080 = 333.
            painter.drawLine(0, y, kWidth, (y * 7 + i * 13) % kHeight);
        }
        painter.end();
        paths.push_back(folder.filePath(QStringLiteral("full%1.jpg").arg(i)));
        image.save(paths.back());
    }
    return paths;
}

void InstallSite(int events, const std::vector<QString>& pictures) {
    site::SiteData data;
    site::DeviceSpec device;
    device.id = kDeviceId;
    device.searchMs = 0;
    data.devices.push_back(device);
    data.areas.push_back({"Area", {{"Camera", kDeviceId, 1, {}}}});
    const QDateTime base(QDate(2026, 3, 14), QTime(0, 0));
    for (int i = 0; i < events; ++i) {
        // With 100,000 events the last one falls at 22:13:19 on the same day. The pictures must
        // not be empty, as their number is the divisor.
        data.events.push_back({kDeviceId, 1, base.addMSecs(static_cast<qint64>(i) * 800), "leavePosition",
                               "leave", pictures[static_cast<std::size_t>(i) % pictures.size()]});
    }
    site::CSite::Instance().Install(data);
}

Patrolvue::tagSearchCondition Condition(int kind) {
    Patrolvue::tagSearchCondition condition;
    condition.strDeviceId = kDeviceId;
    condition.strStartTime = "2026-03-14T00:00:00+08:00";
    condition.strEndTime = "2026-03-15T23:59:59+08:00";
    condition.iSearchKind = kind;
    condition.bSearchPhase = true;
    return condition;
}

bool Report(const char* what, double value, double limit, const char* unit) {
    const bool ok = value <= limit;
    // A value equal to the limit passes; a NaN fails, because its comparison is false.
    std::printf("%-52s %10.3f %s   limit %8.3f %s   %s\n", what, value, unit, limit, unit,
                ok ? "ok" : "OVER");
    return ok;
}

double ResidentMegabytes() {
    return StatusMegabytes("VmRSS:");
}

double PeakMegabytes() {
    return StatusMegabytes("VmHWM:");
}

} // namespace benchsite
