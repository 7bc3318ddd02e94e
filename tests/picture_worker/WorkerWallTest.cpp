#include "tests/picture_worker/WorkerRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kestrova {
namespace {

constexpr uid_t Nobody = 65534;

TEST(WorkerWallTest, AWorkerThatClosesADescriptorCanOpenNoFileOrSocketNorMakeAProcess)
{
    const QTemporaryDir folder;
    QFile secret(folder.filePath("secret"));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly) && secret.write("the player's data") > 0);
    secret.close();
    // A file is not there, as for a face that the worker lacks, where its limit of descriptors would say that it
    // holds too many; any other call ends it.
    const std::pair<QString, WorkerEnd> acts[] = {
        {"close", KilledBy(SIGSYS)},       {"open-file=" + secret.fileName(), Exited(WorkerWire::Exit::Done)},
        {"open-socket", KilledBy(SIGSYS)}, {"fork", KilledBy(SIGSYS)},
        {"exec", KilledBy(SIGSYS)},        {"foreign-call", KilledBy(SIGSYS)},
    };
    for (const char* worker : BothWorkers) {
        for (const auto& [act, end] : acts) {
            const WorkerEnd ended = RunWorker(worker, {"30", "--try=" + act}, {});
            EXPECT_EQ(ended, end) << worker << ": " << act.toStdString();
            EXPECT_FALSE(ended.output.contains("done")) << worker << ": " << act.toStdString();
            if (act.startsWith("open-file="))
                EXPECT_EQ(ended.output.toStdString(), "refused ENOENT ENOENT") << worker << ": by open, then by openat";
        }
    }
}

TEST(WorkerWallTest, AWorkerMapsMemoryOfItsOwnButNoDescriptor)
{
    // The client's error output, which the worker is started with, may be a file open for reading and writing: mapped
    // shared, it would take whatever the worker wrote into it, as would any other file that it held. Before, the
    // filter let every mapping through, and a worker wrote into the file behind its error output.
    const QTemporaryDir folder;
    const QString log = folder.filePath("client.log");
    const QByteArray logged(4096, 'x');
    const auto loggingTo = [path = QFile::encodeName(log)] {
        const int file = open(path.constData(), O_RDWR);
        if (file < 0 || dup2(file, STDERR_FILENO) != STDERR_FILENO)
            _exit(127);
        close(file);
    };
    for (const char* worker : BothWorkers) {
        for (const char* act : {"map=0", "map=1", "map=2", "map-each"}) {
            QFile file(log);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(logged) == logged.size());
            file.close();
            const WorkerEnd end = RunWorker(worker, {"30", QString("--try=") + act}, {}, loggingTo);
            EXPECT_EQ(end, KilledBy(SIGSYS)) << worker << ": " << act << ": " << testing::PrintToString(end);
            EXPECT_FALSE(end.output.contains("done")) << worker << ": " << act;
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), logged) << worker << ": " << act;
        }
        const WorkerEnd own = RunWorker(worker, {"30", "--try=map-anonymous"}, {}, loggingTo);
        EXPECT_EQ(own, Exited(WorkerWire::Exit::Done)) << worker << ": " << testing::PrintToString(own);
        EXPECT_EQ(own.output, "done") << worker;
    }
}

/// A worker that has answered a picture, and so is set up, waiting for the next.
struct SetUpWorker
{
    explicit SetUpWorker(const char* worker, const std::function<void()>& modify = {})
    {
        if (modify)
            process.setChildProcessModifier(modify);
        process.start(WorkerPath(worker), {ThisClient(), "30"});
        process.write(Request(SmallPng()));
        while (process.bytesAvailable() < WorkerWire::SetUp.size() + qint64(sizeof(WorkerWire::Answer)) &&
               process.waitForReadyRead(300'000)) {
        }
    }
    ~SetUpWorker()
    {
        process.closeWriteChannel();
        process.waitForFinished();
    }

    /// The descriptors that it holds.
    int Descriptors() const
    {
        return int(QDir(QString("/proc/%1/fd").arg(process.processId()))
                       .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)
                       .size());
    }
    QByteArray Read(const char* file) const
    {
        QFile read(QString("/proc/%1/%2").arg(process.processId()).arg(file));
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
    }

    QProcess process;
};

TEST(WorkerWallTest, AWorkerOpensNoDescriptorMakesNoCoreGainsNoPrivilegesAndCannotBeReadFromOutside)
{
    for (const char* worker : BothWorkers) {
        const SetUpWorker running(worker);
        // Beside the filter of system calls, no descriptor past those that it holds.
        ASSERT_GT(running.Descriptors(), 2) << worker;
        EXPECT_TRUE(QString(running.Read("limits"))
                        .contains(QRegularExpression(QString("Max open files +%1 +%1 ").arg(running.Descriptors()))))
            << worker << ": " << running.Read("limits").toStdString();
        EXPECT_TRUE(running.Read("status").contains("\nNoNewPrivs:\t1\n")) << worker;
        EXPECT_TRUE(running.Read("status").contains("\nSeccomp:\t2\n")) << worker;
        EXPECT_TRUE(QString(running.Read("limits")).contains(QRegularExpression("Max core file size +0 +0 ")))
            << worker;
        // Run as a user of its own, a process that is not dumpable has the kernel's descriptions of it owned by the
        // administrator, so that others of its user can neither read its memory nor trace it.
        const SetUpWorker asNobody(worker, [] {
            if (setgid(Nobody) != 0 || setuid(Nobody) != 0)
                _exit(127);
        });
        ASSERT_EQ(asNobody.process.state(), QProcess::Running) << worker;
        EXPECT_TRUE(asNobody.Read("status").contains("\nUid:\t65534\t")) << worker;
        EXPECT_EQ(QFileInfo(QString("/proc/%1/status").arg(asNobody.process.processId())).ownerId(), 0U) << worker;
    }
}

TEST(WorkerWallTest, AWorkerHoldsItsPipesTheNullDeviceAndOnlyWhatItsThreadsNeed)
{
    // Its error output is the null device; beside it, each of its two threads' Qt keeps a descriptor to be woken by,
    // and the sanitized one keeps its runtime's way to report too. Before, its error output was the client's, it held
    // a second null device, which the closing off had taken for a hole, and its counts of memory, read once.
    for (const char* worker : BothWorkers) {
        const SetUpWorker running(worker);
        const QString descriptors = QString("/proc/%1/fd/").arg(running.process.processId());
        QStringList held;
        for (const QString& each :
             QDir(descriptors).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
            char target[256] = {};
            const ssize_t size = readlink(QFile::encodeName(descriptors + each).constData(), target, sizeof target - 1);
            held += QString::fromUtf8(target, size > 0 ? size : 0)
                        .replace(QRegularExpression("^/proc/[0-9]+/"), "/proc/self/")
                        .replace(QRegularExpression("^pipe:.*"), "a pipe")
                        .replace(QRegularExpression(".*\\[eventfd\\]$"), "an eventfd");
        }
        QStringList expected = {"a pipe", "a pipe", "/dev/null", "an eventfd", "an eventfd"};
        if (worker == WorkerWire::Program)
            expected += "a pipe";
        held.sort();
        expected.sort();
        EXPECT_EQ(held.join(", ").toStdString(), expected.join(", ").toStdString()) << worker;
    }
}

TEST(WorkerWallTest, AWorkerEndsWithItsClient)
{
    for (const char* worker : BothWorkers) {
        int in[2], out[2];
        ASSERT_TRUE(pipe2(in, O_CLOEXEC) == 0 && pipe2(out, O_CLOEXEC) == 0);
        const QByteArray path = WorkerPath(worker).toUtf8();
        // A client of its own, which starts the worker and is then killed.
        const pid_t client = fork();
        if (client == 0) {
            const QByteArray self = QByteArray::number(getpid());
            if (fork() == 0) {
                dup2(in[0], STDIN_FILENO);
                dup2(out[1], STDOUT_FILENO);
                execl(path.constData(), path.constData(), self.constData(), "30", nullptr);
                _exit(127);
            }
            pause();
        }
        close(in[0]);
        close(out[1]);
        // Once it has said so and answers a picture, it is set up.
        const QByteArray request = Request(SmallPng());
        ASSERT_EQ(write(in[1], request.constData(), size_t(request.size())), request.size());
        char setUp[16] = {};
        ASSERT_EQ(read(out[0], setUp, size_t(WorkerWire::SetUp.size())), WorkerWire::SetUp.size()) << worker;
        ASSERT_EQ(QByteArrayView(setUp), WorkerWire::SetUp) << worker;
        WorkerWire::Answer answer;
        ASSERT_EQ(read(out[0], &answer, sizeof answer), qint64(sizeof answer));
        kill(client, SIGKILL);
        waitpid(client, nullptr, 0);
        // Its output ends once it is gone: it is the last that holds the pipe. The wait is for an end that a
        // worker left running would never give.
        char pixels[4096];
        pollfd ended{out[0], POLLIN, 0};
        qint64 got = 1;
        while (got > 0 && poll(&ended, 1, 120'000) == 1)
            got = read(out[0], pixels, sizeof pixels);
        EXPECT_EQ(got, 0) << worker << " outlived its client";
        close(in[1]);
        close(out[0]);
    }
}

} // namespace
} // namespace kestrova
