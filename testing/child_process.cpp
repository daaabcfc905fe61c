#include "testing/child_process.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <unistd.h>

namespace {

// Set in the child, naming the folder of its small file system.
constexpr char SmallFileSystemVariable[] = "KELVATRON_TEST_SMALL_FILE_SYSTEM";

QString runningTestName()
{
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return QString::fromUtf8(info->test_suite_name()) + QLatin1Char('.') + QString::fromUtf8(info->name());
}

struct ChildRun {
    bool finished = false;
    int exitCode = -1;
    QString output;
};

ChildRun runChild(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setProcessEnvironment(environment);
    child.start(program, arguments);
    ChildRun run;
    // The sanitizer build starts slowly; a minute is far more than any of these tests takes.
    run.finished = child.waitForFinished(120000);
    if (!run.finished)
        child.kill();
    child.waitForFinished();
    run.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    run.output = QString::fromLocal8Bit(child.readAll());
    return run;
}

// The arguments that run the running test alone in a fresh test binary.
QStringList thisTestAlone()
{
    return {QCoreApplication::applicationFilePath(), QStringLiteral("--gtest_filter=") + runningTestName()};
}

QProcessEnvironment childEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child's user may own neither root's home nor its runtime folder.
    environment.insert(QStringLiteral("HOME"), QDir::tempPath());
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    return environment;
}

// Takes over the child's outcome: its failure with its output, or its skip.
void report(const ChildRun& run, const char* how)
{
    if (!run.finished || run.exitCode != 0) {
        ADD_FAILURE() << "the test " << how << " failed (exit code " << run.exitCode << "):\n"
                      << run.output.toStdString();
        return;
    }
    if (run.output.contains(QLatin1String("[  SKIPPED ]"))) {
        GTEST_SKIP() << "skipped " << how << ":\n" << run.output.toStdString();
    }
    EXPECT_TRUE(run.output.contains(QLatin1String("[  PASSED  ] 1 test.")))
        << "the test did not run " << how << ":\n" << run.output.toStdString();
}

} // namespace

void asOrdinaryUser(const std::function<void()>& body)
{
    if (::geteuid() != 0) {
        body();
        return;
    }
    const QStringList asNobody = {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                  QStringLiteral("--clear-groups"), QStringLiteral("--")};
    // A build in root's home is out of nobody's reach; a copy of the test
    // binary in a folder that nobody may enter runs the same test.
    QTemporaryDir reachable(QDir::tempPath() + QStringLiteral("/kelvatron-child-XXXXXX"));
    QStringList test = thisTestAlone();
    const ChildRun canRun = runChild(QStringLiteral("setpriv"), asNobody + QStringList{QStringLiteral("test"),
                                     QStringLiteral("-x"), test.front()}, childEnvironment());
    if (canRun.exitCode != 0) {
        const QString copy = reachable.filePath(QStringLiteral("test"));
        ASSERT_TRUE(reachable.isValid() && QFile::copy(test.front(), copy)) << "cannot copy the test binary";
        const QFileDevice::Permissions open = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                              | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                              | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                              | QFileDevice::ExeOther;
        ASSERT_TRUE(QFile::setPermissions(reachable.path(), open) && QFile::setPermissions(copy, open));
        test.front() = copy;
    }
    report(runChild(QStringLiteral("setpriv"), asNobody + test, childEnvironment()), "as the user nobody");
}

void onSmallFileSystem(int kilobytes, const std::function<void(const QString& folder)>& body)
{
    const QString given = qEnvironmentVariable(SmallFileSystemVariable);
    if (!given.isEmpty()) {
        body(given);
        return;
    }
    QTemporaryDir mountPoint;
    ASSERT_TRUE(mountPoint.isValid());
    const QString mount = QStringLiteral("mount -t tmpfs -o size=%1k kelvatron \"$0\" || exit 77; exec \"$@\"").arg(kilobytes);
    QProcessEnvironment environment = childEnvironment();
    environment.insert(QString::fromLatin1(SmallFileSystemVariable), mountPoint.path());
    // A user namespace lets anyone mount a tmpfs; root may also do without one.
    QString refused;
    for (const QString& namespaces : {QStringLiteral("-rm"), QStringLiteral("-m")}) {
        const QStringList probe = {namespaces, QStringLiteral("sh"), QStringLiteral("-c"), mount, mountPoint.path(),
                                   QStringLiteral("true")};
        const ChildRun tried = runChild(QStringLiteral("unshare"), probe, environment);
        if (!tried.finished || tried.exitCode != 0) {
            refused += tried.output;
            continue;
        }
        QStringList arguments = {namespaces, QStringLiteral("sh"), QStringLiteral("-c"), mount, mountPoint.path()};
        arguments += thisTestAlone();
        report(runChild(QStringLiteral("unshare"), arguments, environment), "on a small file system");
        return;
    }
    GTEST_SKIP() << "no right to mount a small file system here (unshare -rm or root with mount): "
                 << refused.toStdString();
}

bool fillFileSystem(const QString& folder)
{
    QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    // Ever smaller writes, down to a single byte, until not one more fits.
    const QByteArray block(4096, 'f');
    for (qsizetype size = block.size(); size > 0; size /= 2) {
        while (filler.write(block.constData(), size) == size) {
        }
    }
    return filler.error() == QFileDevice::ResourceError;
}
