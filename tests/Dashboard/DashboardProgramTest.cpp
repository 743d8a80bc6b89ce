/*
 * Runs the built dashboard program as a child process and checks what an operator or a script
 * would see: exit status, standard output and the last line of standard error. The statuses are
 * kept apart by cause: 64 for an empty site file name, 2 for a site file that cannot be used, 3
 * for a module that does not load. The last test works inside the test process instead and follows
 * the runtime folder object through its lifetime, so it has to put the environment variable back.
 */
#include "Dashboard/RuntimeFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <cstdlib>

namespace {

struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

// Runs a program to its end and collects its status and both outputs. A program that cannot start
// or takes more than 30 seconds fails the expectation in the calling test, but an Outcome still
// comes back, because a fatal assertion cannot be used in a function that returns a value.
Outcome run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

const QString kDashboard = QStringLiteral(PATROLVUE_DASHBOARD);

// The errors that the operator sees, as the one line the program ends with.
QString lastLine(const QString& text) {
    // Trimming comes first, since a closing line break would make the last section empty: "a\nb\n"
    // gives "b".
    return text.trimmed().section(QLatin1Char('\n'), -1);
}

TEST(DashboardProgram, AnswersHelpAndVersionWithoutADisplay) {
    const Outcome help = run(kDashboard, {QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: patrolvue-dashboard [--site FILE]")));
    const Outcome version = run(kDashboard, {QStringLiteral("--version")});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.trimmed(), QStringLiteral("patrolvue-dashboard " PATROLVUE_VERSION_TEXT));
    // A misspelt option has to be refused by name, not ignored, or the program would start with a
    // site nobody asked for.
    const Outcome wrong = run(kDashboard, {QStringLiteral("--sight")});
    EXPECT_NE(wrong.status, 0);
    EXPECT_EQ(lastLine(wrong.err),
              QStringLiteral("patrolvue-dashboard: Unknown option 'sight'. (see --help)"));
}

TEST(DashboardProgram, EndsWithStatusTwoAndOneLineOnABadSiteFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("site.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The text is well-formed JSON and its one device has an id and a name, so the refusal has to
    // come from the key "colour".
    file.write(R"({"devices": [{"id": "dev-1", "name": "A", "colour": "red"}]})");
    file.close();
    const Outcome bad = run(kDashboard, {QStringLiteral("--site"), path});
    EXPECT_EQ(bad.status, 2);
    // The line names the file first and the offending key after it, which is enough to find the
    // mistake.
    EXPECT_TRUE(lastLine(bad.err).startsWith(QStringLiteral("patrolvue-dashboard: ") + path))
        << bad.err.toStdString();
    EXPECT_TRUE(lastLine(bad.err).contains(QStringLiteral("colour"))) << bad.err.toStdString();

    const Outcome missing =
        run(kDashboard, {QStringLiteral("--site"), folder.filePath(QStringLiteral("none.json"))});
    EXPECT_EQ(missing.status, 2);

    // Files that would hold the program in open or read: a FIFO with no writer, a device without end.
    const QString fifo = folder.filePath(QStringLiteral("fifo.json"));
    // Opening a FIFO for reading normally blocks until a writer comes, and /dev/zero never reaches
    // an end. A program that did not look at the file type first would run into the 30-second
    // limit of run().
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), S_IRUSR | S_IWUSR), 0);
    for (const QString& special : {fifo, QStringLiteral("/dev/zero")}) {
        const Outcome refused = run(kDashboard, {QStringLiteral("--site"), special});
        EXPECT_EQ(refused.status, 2) << special.toStdString();
        EXPECT_EQ(lastLine(refused.err),
                  QStringLiteral("patrolvue-dashboard: %1: file: is not a regular file").arg(special));
    }
}

// An empty file name is no request for the built-in site.
TEST(DashboardProgram, RefusesAnEmptySiteFileName) {
    // Both spellings count: an empty argument after the option, and an equals sign with nothing
    // behind it.
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("--site"), QString()}, QStringList{QStringLiteral("--site=")}}) {
        const Outcome empty = run(kDashboard, arguments);
        EXPECT_EQ(empty.status, 64);
        EXPECT_EQ(lastLine(empty.err),
                  QStringLiteral("patrolvue-dashboard: --site needs a file name (see --help)"));
    }
}

TEST(DashboardProgram, SaysWhyAModuleDoesNotLoad) {
    // An installed tree whose module is no library.
    QTemporaryDir tree;
    ASSERT_TRUE(QDir(tree.path()).mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(QDir(tree.path()).mkpath(QStringLiteral("lib")));
    const QString program = tree.filePath(QStringLiteral("bin/patrolvue-dashboard"));
    // The copy keeps the permissions of its source, so it can be executed. Running it from this
    // tree makes it meet the module in the lib folder beside its own bin folder.
    ASSERT_TRUE(QFile::copy(kDashboard, program));
    QFile module(tree.filePath(QStringLiteral("lib/libpatrolvue.so")));
    ASSERT_TRUE(module.open(QIODevice::WriteOnly));
    module.write("not a library");
    module.close();

    const Outcome broken = run(program, {});
    EXPECT_EQ(broken.status, 3);
    EXPECT_TRUE(lastLine(broken.err).contains(QStringLiteral("does not load"))) << broken.err.toStdString();

    // With the file gone the status stays 3, and the wording alone tells a missing module from a
    // damaged one.
    ASSERT_TRUE(QFile::remove(tree.filePath(QStringLiteral("lib/libpatrolvue.so"))));
    const Outcome absent = run(program, {});
    EXPECT_EQ(absent.status, 3);
    EXPECT_TRUE(lastLine(absent.err).endsWith(QStringLiteral("does not exist"))) << absent.err.toStdString();
}

// A session without a runtime folder (a service, a container, a remote shell) is a normal start: the
// program prints nothing until the operator does something.
TEST(DashboardProgram, StartsWithoutAWordWhenTheSessionHasNoRuntimeFolder) {
    // The rest of the environment is kept, because the program still needs its display.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    QProcess dashboard;
    dashboard.setProcessEnvironment(environment);
    dashboard.start(kDashboard, {});
    ASSERT_TRUE(dashboard.waitForStarted());
    // Started once its window is on the display.
    const QDeadlineTimer deadline(30000);
    bool shown = false;
    while (!shown && !deadline.hasExpired() && dashboard.state() == QProcess::Running) {
        // xwininfo ends with 0 once a window of that title exists. Until then the loop asks again
        // after 50 ms, for about 30 seconds at most.
        shown =
            run(QStringLiteral("xwininfo"), {QStringLiteral("-name"), QStringLiteral("Patrolvue dashboard")})
                .status == 0;
        QThread::msleep(50);
    }
    EXPECT_TRUE(shown);
    dashboard.terminate();
    // Standard error is read after the program has ended, so a message printed while it closes
    // down counts as well.
    EXPECT_TRUE(dashboard.waitForFinished(30000));
    const QString printed = QString::fromUtf8(dashboard.readAllStandardError());
    EXPECT_TRUE(printed.isEmpty()) << printed.toStdString();
}

TEST(RuntimeFolder, IsPrivateToTheUserAndGoesWithTheProgram) {
    // A null value means that the variable was not set, which differs from set but empty. The end
    // of the test relies on this to restore the right one of the two.
    const QByteArray given = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("XDG_RUNTIME_DIR");
    QString made;
    {
        // The inner block ends the object's life, so that the checks after it see what its
        // destructor leaves: neither the folder nor the variable.
        const dashboard::CRuntimeFolder folder;
        made = folder.Path();
        ASSERT_FALSE(made.isEmpty());
        EXPECT_EQ(qgetenv("XDG_RUNTIME_DIR"), QFile::encodeName(made));
        const QFileInfo info(made);
        EXPECT_TRUE(info.isDir());
        // Qt reports the current user's rights beside the owner's. Masking out the user bits
        // leaves owner, group and others, and of these the owner alone may have rights, which is
        // mode 0700.
        EXPECT_EQ(info.permissions() &
                      ~QFile::Permissions(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    EXPECT_FALSE(QFileInfo::exists(made));
    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"));

    // A session's own folder stays as it is.
    qputenv("XDG_RUNTIME_DIR", "/run/user/somebody");
    {
        const dashboard::CRuntimeFolder folder;
        // An empty path says that the object made no folder, so its destructor has nothing to
        // remove and must leave the variable alone.
        EXPECT_TRUE(folder.Path().isEmpty());
        EXPECT_EQ(qgetenv("XDG_RUNTIME_DIR"), QByteArray("/run/user/somebody"));
    }
    EXPECT_EQ(qgetenv("XDG_RUNTIME_DIR"), QByteArray("/run/user/somebody"));
    if (given.isNull()) {
        qunsetenv("XDG_RUNTIME_DIR");
    } else {
        qputenv("XDG_RUNTIME_DIR", given);
    }
}

} // namespace
