#include "Dashboard/Startup.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTranslator>

#include <cstdio>

namespace dashboard {

namespace {

const char* const kVersion = PATROLVUE_VERSION;

void configure(QCommandLineParser& parser, QCommandLineOption& siteOption) {
    parser.setApplicationDescription(QStringLiteral(
        "Shows the dashboard of analysis modules with the Patrolvue module. Without --site it uses a built-in\n"
        "site of two analysis devices with their cameras and recorded events."));
    parser.addOption(siteOption);
}

} // namespace

StartupOptions ParseOptions(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    QCommandLineParser parser;
    QCommandLineOption siteOption(QStringLiteral("site"), QStringLiteral("Read devices, cameras and events from FILE."),
                                  QStringLiteral("FILE"));
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Show this help and stop."));
    const QCommandLineOption versionOption(QStringLiteral("version"), QStringLiteral("Show the version and stop."));
    configure(parser, siteOption);
    parser.addOption(helpOption);
    parser.addOption(versionOption);

    StartupOptions options;
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "patrolvue-dashboard: %s (see --help)\n", qUtf8Printable(parser.errorText()));
        options.exitNow = true;
        options.exitStatus = kBadUsageStatus;
        return options;
    }
    if (parser.isSet(helpOption)) {
        std::printf("Usage: patrolvue-dashboard [--site FILE]\n\n%s\n", qUtf8Printable(parser.helpText().section(QLatin1Char('\n'), 1)));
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
    options.sitePath = parser.value(siteOption);
    return options;
}

void DescribeApplication() {
    QApplication::setApplicationName(QStringLiteral("patrolvue-dashboard"));
    QApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    QApplication::setOrganizationName(QStringLiteral("Patrolvue"));
}

void InstallSkinAndTranslations(QApplication& application) {
    QFile skin(QStringLiteral(":/skin/dark.qss"));
    if (skin.open(QIODevice::ReadOnly)) {
        application.setStyleSheet(QString::fromUtf8(skin.readAll()));
    }
    const QDir translations(QStringLiteral(":/translations"));
    for (const QString& file : translations.entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name)) {
        auto* translator = new QTranslator(&application);
        if (translator->load(translations.filePath(file))) {
            QApplication::installTranslator(translator);
        } else {
            delete translator;
        }
    }
}

} // namespace dashboard
