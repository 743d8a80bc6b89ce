#include "Win32/Win32.h"

#include "Zorvik/Zorvik.h"

#include <QFileInfo>
#include <QStorageInfo>
#include <QString>

void Sleep(DWORD milliseconds) {
    zorvik::SleepFor(milliseconds);
}

BOOL GetDiskFreeSpaceExW(const wchar_t* path, std::uint64_t* freeBytesAvailable, std::uint64_t* totalBytes,
                         std::uint64_t* totalFreeBytes) {
    for (std::uint64_t* out : {freeBytesAvailable, totalBytes, totalFreeBytes}) {
        if (out != nullptr) {
            *out = 0;
        }
    }
    if (path == nullptr) {
        return 0;
    }
    const QString folder = QString::fromWCharArray(path);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        return 0;
    }
    const QStorageInfo volume(folder);
    if (!volume.isValid() || !volume.isReady()) {
        return 0;
    }
    if (freeBytesAvailable != nullptr) {
        *freeBytesAvailable = static_cast<std::uint64_t>(volume.bytesAvailable());
    }
    if (totalBytes != nullptr) {
        *totalBytes = static_cast<std::uint64_t>(volume.bytesTotal());
    }
    if (totalFreeBytes != nullptr) {
        *totalFreeBytes = static_cast<std::uint64_t>(volume.bytesFree());
    }
    return 1;
}
