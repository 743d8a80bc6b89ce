// patrolvue-dashboard: the host program that stands in for the client's dashboard. It installs a site
// (devices, cameras, recorded events), loads the Patrolvue module and shows its card.

#include "Dashboard/DashboardWindow.h"
#include "Dashboard/ModuleLoader.h"
#include "Dashboard/RuntimeFolder.h"
#include "Dashboard/Startup.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    dashboard::ReturnLargeBlocksWhenFreed();
    // Options are read from the raw arguments before any QApplication exists, so a run that only
    // has to report and exit returns its status without starting the user interface.
    const dashboard::StartupOptions options = dashboard::ParseOptions(argc, argv);
    if (options.exitNow) {
        return options.exitStatus;
    }

    const dashboard::CRuntimeFolder runtimeFolder;
    QApplication application(argc, argv);
    dashboard::DescribeApplication();

    QString error;
    if (!dashboard::InstallSite(options.sitePath, error)) {
        std::fprintf(stderr, "patrolvue-dashboard: %s\n", qUtf8Printable(error));
        return dashboard::kBadSiteStatus;
    }

    // The loader is declared before the module and the window, so it is destroyed after them. The
    // window takes ownership of the module's entry object and is the first of the three to go.
    dashboard::CModuleLoader loader;
    if (!loader.Load(dashboard::CModuleLoader::DefaultModulePath(), error)) {
        std::fprintf(stderr, "patrolvue-dashboard: %s\n", qUtf8Printable(error));
        return dashboard::kBadModuleStatus;
    }
    auto module = loader.CreateInterface();
    if (!module) {
        std::fprintf(stderr, "patrolvue-dashboard: the module made no entry object\n");
        return dashboard::kBadModuleStatus;
    }

    dashboard::InstallSkinAndTranslations(application);
    dashboard::CDashboardWindow window(std::move(module));
    window.show();
    // Blocks until the event loop ends; the window, a local, stays alive for all of that time.
    return QApplication::exec();
}
