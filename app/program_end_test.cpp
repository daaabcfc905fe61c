// The program itself, started from a copy of its folder in the X session:
// every way the platform ends it goes through the window's shutdown, which
// writes the settings file.
#include "testing/real_session.h"
#include "testing/settings_test_support.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// Copies the program's folder (the executable and its data files), but for a
// settings file that a run from the build left there.
bool copyFolder(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        if (it.fileName().compare(QLatin1String("Zandrel.ini"), Qt::CaseInsensitive) == 0)
            continue;
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(source));
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target))
            return false;
        QFile::setPermissions(target, QFile::permissions(source));
    }
    return true;
}

// The program's window, once it shows.
QString windowOf(qint64 pid)
{
    QString id;
    realsession::waitUntil(
        [&] {
            const auto found = realsession::run(QStringLiteral("xdotool"),
                                                {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                 QStringLiteral("--pid"), QString::number(pid),
                                                 QStringLiteral("--name"), QStringLiteral("Kelvatron")});
            id = found.output.section(QLatin1Char('\n'), 0, 0).trimmed();
            return !id.isEmpty();
        },
        10000);
    return id;
}

TEST(ProgramEnd, EveryWayOfEndingTheProgramWritesTheSettings)
{
    if (!realsession::active())
        GTEST_SKIP() << "needs the X session with a window manager that scripts/test starts";
    const QString programFolder = QFileInfo(QStringLiteral(KELVATRON_PROGRAM)).path();
    const struct {
        const char* how;
        int signal;  // 0: the window manager's close key
    } ways[] = {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}, {"Alt+F4", 0}};
    for (const auto& way : ways) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(copyFolder(programFolder, folder.path()));
        QProcess program;
        program.setProcessEnvironment(realsession::environment());
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        // Started as from a desktop or a terminal: whatever this test inherited
        // (nohup, a background job), the signals come with their usual effect.
        program.setChildProcessModifier([] {
            for (int signalNumber : {SIGTERM, SIGINT, SIGHUP})
                ::signal(signalNumber, SIG_DFL);
        });
        program.start(QDir(folder.path()).filePath(QStringLiteral("kelvatron")), {});
        ASSERT_TRUE(program.waitForStarted()) << way.how;
        const QString window = windowOf(program.processId());
        ASSERT_FALSE(window.isEmpty()) << way.how << ": the program's window did not show";

        if (way.signal != 0) {
            ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), way.signal), 0) << way.how;
        } else {
            realsession::run(QStringLiteral("xdotool"),
                             {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window,
                              QStringLiteral("key"), QStringLiteral("alt+F4")});
        }
        if (!program.waitForFinished(10000)) {
            program.kill();
            program.waitForFinished();
            ADD_FAILURE() << way.how << ": the program did not end";
            continue;
        }
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << way.how;
        EXPECT_EQ(program.exitCode(), 0) << way.how;
        // Without a settings file the language is FR, and the shutdown writes it.
        EXPECT_EQ(readFixture(folder.path(), QStringLiteral("Zandrel.ini")), QByteArray("[CHOIX]\r\nLangue=FR\r\n"))
            << way.how;
    }
}

} // namespace
