/*
 * Holds the steps that take the dashboard from its command line to a running application: reading
 * options, tuning the allocator, naming the application, installing the site data and loading skin
 * and translations. Failures are not fatal here: ParseOptions reports them through exitNow and
 * exitStatus, the site functions through a false or empty result with a line in error.
 * InstallSkinAndTranslations needs a live QApplication, while ParseOptions works on plain argc and
 * argv.
 */
#include "Dashboard/Startup.h"

#include "Site/BuiltInSite.h"
#include "Site/Site.h"
#include "Site/SiteFile.h"

#include <malloc.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTranslator>

#include <cstdio>

namespace dashboard {

namespace {

// The allocator's own starting value: a full-HD picture is 8 MB, a frame of a progress tile 220 KB.
constexpr int kOwnMappingBytes = 128 * 1024;

const char* const kVersion = PATROLVUE_VERSION;
const char* const kDescription =
    "Shows the dashboard of analysis modules with the Patrolvue module. Without --site it uses a\n"
    "built-in site: a residential estate with its analysis devices, cameras and recorded events.";

// The built-in site's recordings, installed beside the program as the module is.
QString builtInRecordings() {
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/" PATROLVUE_RECORDINGS_FOLDER))
        .absolutePath();
}

} // namespace

StartupOptions ParseOptions(int argc, char* argv[]) {
    QStringList arguments;
    // The program name at index 0 goes in too, because QCommandLineParser::parse skips the first
    // entry of the list.
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    QCommandLineParser parser;
    QCommandLineOption siteOption(QStringLiteral("site"),
                                  QStringLiteral("Read devices, cameras and events from FILE."),
                                  QStringLiteral("FILE"));
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Show this help and stop."));
    const QCommandLineOption versionOption(QStringLiteral("version"),
                                           QStringLiteral("Show the version and stop."));
    parser.addOption(siteOption);
    parser.addOption(helpOption);
    parser.addOption(versionOption);

    StartupOptions options;
    // parse() only reports a fault, whereas process() would end the program itself; the caller
    // thus keeps control of the exit status.
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "patrolvue-dashboard: %s (see --help)\n", qUtf8Printable(parser.errorText()));
        options.exitNow = true;
        options.exitStatus = kBadUsageStatus;
        return options;
    }
    // Help is tested before the version and before stray arguments, so "--help extra" prints the
    // help and leaves exitStatus at 0.
    if (parser.isSet(helpOption)) {
        // QCommandLineParser's own help text needs an application object; this runs before there is one.
        std::printf("Usage: patrolvue-dashboard [--site FILE]\n\n%s\n\n"
                    "Options:\n"
                    "  --site FILE    %s\n"
                    "  -h, --help     %s\n"
                    "  --version      %s\n",
                    kDescription, qUtf8Printable(siteOption.description()),
                    qUtf8Printable(helpOption.description()), qUtf8Printable(versionOption.description()));
        options.exitNow = true;
        return options;
    }
    if (parser.isSet(versionOption)) {
        std::printf("patrolvue-dashboard %s\n", kVersion);
        options.exitNow = true;
        return options;
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "patrolvue-dashboard: unexpected argument %s (see --help)\n",
                     qUtf8Printable(parser.positionalArguments().constFirst()));
        options.exitNow = true;
        options.exitStatus = kBadUsageStatus;
        return options;
    }
    QString error;
    if (!ReadSiteOption(parser, siteOption, options.sitePath, error)) {
        std::fprintf(stderr, "patrolvue-dashboard: %s\n", qUtf8Printable(error));
        options.exitNow = true;
        options.exitStatus = kBadUsageStatus;
    }
    return options;
}

bool ReadSiteOption(const QCommandLineParser& parser, const QCommandLineOption& option, QString& path,
                    QString& error) {
    // value() gives an empty string both for an option that is absent and for "--site=", so
    // isSet() is needed to tell the built-in site from a usage error.
    path = parser.value(option);
    if (parser.isSet(option) && path.isEmpty()) {
        error = QStringLiteral("--%1 needs a file name (see --help)").arg(option.names().constFirst());
        return false;
    }
    return true;
}

void ReturnLargeBlocksWhenFreed() {
    // Setting the threshold at all, even to its default, switches off glibc's automatic raising of
    // it. A full-HD picture of 1920 x 1080 x 4 = 8294400 bytes is far above 131072 and therefore
    // gets a mapping of its own.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
}

void DescribeApplication() {
    QApplication::setApplicationName(QStringLiteral("patrolvue-dashboard"));
    QApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    QApplication::setOrganizationName(QStringLiteral("Patrolvue"));
}

std::optional<site::SiteData> LoadSite(const QString& sitePath, QString& error) {
    if (sitePath.isEmpty()) {
        return site::BuiltInSite(QDateTime::currentDateTime(), builtInRecordings());
    }
    std::string fault;
    // The reader reports faults as a std::string; it is turned into a QString only when there is
    // no data, so error stays untouched on success.
    std::optional<site::SiteData> data = site::LoadSiteFile(sitePath, fault);
    if (!data) {
        error = QString::fromStdString(fault);
    }
    return data;
}

bool InstallSite(const QString& sitePath, QString& error) {
    const std::optional<site::SiteData> data = LoadSite(sitePath, error);
    if (!data) {
        return false;
    }
    // Reached only with complete data, so a file that fails to load never replaces the installed
    // site.
    site::CSite::Instance().Install(*data);
    return true;
}

void InstallSkinAndTranslations(QApplication& application) {
    QFile skin(QStringLiteral(":/skin/dark.qss"));
    if (skin.open(QIODevice::ReadOnly)) {
        application.setStyleSheet(QString::fromUtf8(skin.readAll()));
    }
    const QDir translations(QStringLiteral(":/translations"));
    // Sorted by name to fix the order of installation: Qt asks the translator installed last
    // first, so a later file name wins when two hold the same text.
    for (const QString& file : translations.entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name)) {
        // installTranslator takes no ownership, so the application is made the parent and keeps
        // the translator alive; one that fails to load is deleted at once.
        auto* translator = new QTranslator(&application);
        if (translator->load(translations.filePath(file))) {
            QApplication::installTranslator(translator);
        } else {
            delete translator;
        }
    }
}

} // namespace dashboard
