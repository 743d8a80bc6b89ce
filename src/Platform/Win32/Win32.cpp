#include "Win32/Win32.h"

#include "Zorvik/Zorvik.h"

#include <sys/statvfs.h>

#include <QFile>
#include <QFileInfo>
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
    // statvfs asks the folder's own file system. The mount table would not do: inside a chroot or a
    // container it may not list the file system that holds the folder at all.
    struct statvfs volume {};
    if (statvfs(QFile::encodeName(folder).constData(), &volume) != 0) {
        return 0;
    }
    const std::uint64_t blockSize = volume.f_frsize;
    if (freeBytesAvailable != nullptr) {
        *freeBytesAvailable = volume.f_bavail * blockSize;
    }
    if (totalBytes != nullptr) {
        *totalBytes = volume.f_blocks * blockSize;
    }
    if (totalFreeBytes != nullptr) {
        *totalFreeBytes = volume.f_bfree * blockSize;
    }
    return 1;
}
