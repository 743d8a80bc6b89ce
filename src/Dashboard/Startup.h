#pragma once

#include "Site/SiteData.h"

#include <QString>

#include <optional>

class QApplication;
class QCommandLineOption;
class QCommandLineParser;

namespace dashboard {

inline constexpr int kBadSiteStatus = 2;
inline constexpr int kBadModuleStatus = 3;
inline constexpr int kBadUsageStatus = 64;

struct StartupOptions {
    QString sitePath; // empty: the built-in site
    bool exitNow = false;
    int exitStatus = 0;
};

// Reads the command line before any window system is needed, so that --help and --version work
// without a display. Prints what they ask for, or one line about a wrong option.
StartupOptions ParseOptions(int argc, char* argv[]);

void DescribeApplication();

// Large blocks of memory go back to the system as soon as they are freed. Left to itself, the allocator
// raises the size from which it maps blocks of their own with every large block freed, until the
// full-HD pictures of a page, decoded on several threads, land in its heaps, which keep the memory long
// after the pictures have gone: a process that had shown a few pages held twice what it used.
void ReturnLargeBlocksWhenFreed();

// The site file that the option names, or "" when the option is not given (the built-in site). A name
// given empty is a usage error: false, with `error` the line to print.
bool ReadSiteOption(const QCommandLineParser& parser, const QCommandLineOption& option, QString& path,
                    QString& error);

// The site of the file, or the built-in one made for now; nothing with one line naming the file, the
// place and the fault.
std::optional<site::SiteData> LoadSite(const QString& sitePath, QString& error);

// Installs the site of the file, or the built-in one; false with one line naming the file, the place and
// the fault.
bool InstallSite(const QString& sitePath, QString& error);

// The dark skin and the English texts of the module, the playback library and the platform.
void InstallSkinAndTranslations(QApplication& application);

} // namespace dashboard
