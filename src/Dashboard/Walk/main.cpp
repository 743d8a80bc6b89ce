// patrolvue-walk: takes the operator's walk through the dashboard and the Patrolvue module on the
// installed site, leaving a screenshot of every step and the exported workbook in the output folder.
//   patrolvue-walk --output DIR [--site FILE]

#include "Dashboard/ModuleLoader.h"
#include "Dashboard/RuntimeFolder.h"
#include "Dashboard/Startup.h"
#include "Dashboard/Walk/OperatorWalk.h"
#include "Site/Site.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

namespace {

// Exit status for a walk that started but did not pass, whether through a failed step or through
// Qt warnings; the startup errors return their own statuses.
constexpr int kFailedStatus = 1;

} // namespace

int main(int argc, char* argv[]) {
    // Built before the application object and, as locals are destroyed in reverse order, removed
    // after it.
    const dashboard::CRuntimeFolder runtimeFolder;
    QApplication application(argc, argv);
    dashboard::DescribeApplication();
    QCommandLineParser parser;
    const QCommandLineOption output(QStringLiteral("output"),
                                    QStringLiteral("Leave screenshots and export in DIR."),
                                    QStringLiteral("DIR"));
    const QCommandLineOption sitePath(QStringLiteral("site"),
                                      QStringLiteral("Read devices, cameras and events from FILE."),
                                      QStringLiteral("FILE"));
    parser.addOption(output);
    parser.addOption(sitePath);
    parser.addHelpOption();
    // Prints the help or a parse error and ends the program by itself, so the code below sees only
    // options that parsed.
    parser.process(application);
    // QCommandLineParser has no notion of a required option, so its presence is tested by hand.
    if (!parser.isSet(output)) {
        std::fprintf(stderr, "patrolvue-walk: --output DIR is needed (see --help)\n");
        return dashboard::kBadUsageStatus;
    }

    QString error;
    QString siteFile;
    if (!dashboard::ReadSiteOption(parser, sitePath, siteFile, error)) {
        std::fprintf(stderr, "patrolvue-walk: %s\n", qUtf8Printable(error));
        return dashboard::kBadUsageStatus;
    }
    std::optional<site::SiteData> site = dashboard::LoadSite(siteFile, error);
    if (!site) {
        std::fprintf(stderr, "patrolvue-walk: %s\n", qUtf8Printable(error));
        return dashboard::kBadSiteStatus;
    }
    // Has to come before the walk is built, since the site is moved out of the optional there.
    site::CSite::Instance().Install(*site);

    // Declared ahead of the module and the walk so that it outlives both.
    dashboard::CModuleLoader loader;
    if (!loader.Load(dashboard::CModuleLoader::DefaultModulePath(), error)) {
        std::fprintf(stderr, "patrolvue-walk: %s\n", qUtf8Printable(error));
        return dashboard::kBadModuleStatus;
    }
    auto module = loader.CreateInterface();
    if (!module) {
        std::fprintf(stderr, "patrolvue-walk: the module made no entry object\n");
        return dashboard::kBadModuleStatus;
    }
    dashboard::InstallSkinAndTranslations(application);

    // Called before the walk is built, so that the constructor's messages fall within the counted
    // stretch too.
    dashboard::walk::CountWarnings();
    dashboard::COperatorWalk walk(parser.value(output), std::move(*site), std::move(module));
    const auto failure = walk.Run();
    if (failure) {
        std::fprintf(stderr, "patrolvue-walk: step %s failed: %s\n", qUtf8Printable(failure->step),
                     qUtf8Printable(failure->text));
        return kFailedStatus;
    }
    // Reached only when each step passed; a single warning is still enough to fail the walk.
    if (dashboard::walk::Warnings() > 0) {
        std::fprintf(stderr, "patrolvue-walk: the walk printed %d Qt warnings\n",
                     dashboard::walk::Warnings());
        return kFailedStatus;
    }
    std::printf("patrolvue-walk: exported events %s\n", qUtf8Printable(walk.ExportedBlock()));
    std::printf("patrolvue-walk: every step passed\n");
    return 0;
}
