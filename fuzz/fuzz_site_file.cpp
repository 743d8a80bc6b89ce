// The site file. Each input is written to a file of its own folder and read as the programs read it: a
// site comes back, or one line that names the file, the place and the fault.

#include "Site/SiteFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {
std::unique_ptr<QTemporaryDir> folder;
QString path;
} // namespace

// Qt's JSON reader has a leak of its own (see tests/support/lsan.supp); the suppression needs the whole
// stack of an allocation to see that reader in it.
extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0";
}

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid()) {
        std::abort();
    }
    path = folder->filePath(QStringLiteral("site.json"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) !=
                static_cast<qint64>(size)) {
            std::abort();
        }
    }
    std::string error;
    const auto site = site::LoadSiteFile(path, error);
    if (site.has_value() == !error.empty() || (!site && error.find('\n') != std::string::npos)) {
        std::abort();
    }
    return 0;
}
