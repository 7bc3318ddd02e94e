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
    for (const char* worker : BothWorkers) {
        for (const QString& act : {"open-file=" + secret.fileName(), QString("open-socket"), QString("fork"),
                                   QString("exec"), QString("foreign-call")}) {
            const WorkerEnd end = RunWorker(worker, {"30", "--try=" + act}, {});
            EXPECT_EQ(end, KilledBy(SIGSYS)) << worker << ": " << act.toStdString();
            EXPECT_FALSE(end.output.contains("done")) << worker << ": " << act.toStdString();
        }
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
