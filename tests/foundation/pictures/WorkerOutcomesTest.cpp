#include "foundation/pictures/FakeWorker.h"
#include "foundation/pictures/PictureWorkers.h"
#include "foundation/pictures/decoding/WorkerWire.h"
#include "support/base/CoreRig.h"
#include "tests/picture_worker/WorkerRun.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>

#include <csignal>

namespace kestrova {
namespace {

using Outcome = PictureWorkers::Outcome;

/// Workers that end each way a worker can: the way that a worker ends is all that these tests look at.
struct WorkerEnds : CoreRig
{
    WorkerEnds()
    {
        QImage image(4, 2, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QBuffer buffer;
        image.save(&buffer, "PNG");
        picture = buffer.data();
    }

    /// Runs frames on a clock that stands still, for what must not happen or for what comes in real time.
    bool SpinUntil(const std::function<bool()>& condition, std::chrono::milliseconds patience = 10s)
    {
        for (const QDeadlineTimer deadline(patience); !condition() && !deadline.hasExpired();) {
            QCoreApplication::processEvents();
            loop.RunFrame();
        }
        return condition();
    }
    void Spin(int rounds)
    {
        for (int round = 0; round < rounds; ++round) {
            QCoreApplication::processEvents();
            loop.RunFrame();
        }
    }
    /// Moves the clock by `span` in one frame.
    void Jump(Seconds span)
    {
        clock.Advance(span);
        loop.RunFrame();
    }

    QString Fake(const QString& script, const QString& shell = "/bin/sh") const { return fake.Write(script, shell); }
    /// A stand-in that runs `script` once it has said that it is set up.
    QString SetUpFake(const QString& script) const { return fake.Write(FakeWorker::SetUp(script)); }
    QString Real(const char* worker = WorkerWire::Program) const { return fake.Real(worker); }
    int Starts() const { return fake.Starts(); }

    const FakeWorker fake{folder.path()};
    QByteArray picture;
    PictureWorkers workers;
};

TEST_F(WorkerEnds, EachEndIsTakenForWhatItMeans)
{
    // The head of an answer of `width` x `height`, as the worker writes it.
    const auto head = [](int width, int height) {
        return Format("printf '\\{0}\\{1}\\{2}\\0\\{3}\\{4}\\{5}\\0'", QString::number(width & 255, 8),
                      QString::number(width >> 8 & 255, 8), QString::number(width >> 16, 8),
                      QString::number(height & 255, 8), QString::number(height >> 8 & 255, 8),
                      QString::number(height >> 16, 8));
    };
    // Each once the worker has said that it is set up, so that each is the picture's or the worker's own.
    const std::tuple<const char*, QString, Outcome> ends[] = {
        {"its bound of CPU", "exit 7", Outcome::Costly},
        {"its bound of memory", "exit 8", Outcome::Costly},
        {"a crash", "kill -SEGV $$", Outcome::Costly},
        {"a bus error", "kill -BUS $$", Outcome::Costly},
        {"an abort", "kill -ABRT $$", Outcome::Costly},
        {"its filter of system calls", "kill -SYS $$", Outcome::Costly},
        {"an illegal instruction", "kill -ILL $$", Outcome::Costly},
        {"an arithmetic fault", "kill -FPE $$", Outcome::Costly},
        {"a kill from outside", "kill -KILL $$", Outcome::Unavailable},
        {"a termination from outside", "kill -TERM $$", Outcome::Unavailable},
        {"a hang-up", "kill -HUP $$", Outcome::Unavailable},
        {"a short read", "exit 5", Outcome::Unavailable},
        {"a bad request", "exit 6", Outcome::Unavailable},
        {"an end mid-picture", "exit 0", Outcome::Unavailable},
        // Code that the picture broke into: the worker gives it of its own only before. Before, the picture went back
        // to the head of the queue without bound, each time after a pause.
        {"the code of a set-up that failed", "exit 4", Outcome::Costly},
        {"a code of no list", "exit 23", Outcome::Costly},
        {"a short answer", head(4, 2) + "; printf 'abcd'; exit 0", Outcome::Unavailable},
        // The worker hangs on past a hostile answer, so that only its check ends it.
        {"more bytes than announced", head(1, 1) + "; printf 'abcdefgh'; exec sleep 30", Outcome::Costly},
        {"an answer larger than asked", head(128, 100) + "; head -c 1024 /dev/zero; exec sleep 30", Outcome::Costly},
        {"an answer beyond the limits", head(5000, 1) + "; exec sleep 30", Outcome::Costly},
    };
    for (const auto& [what, script, outcome] : ends) {
        workers.RunProgram(SetUpFake(script));
        // At 64 pixels.
        const auto decoded = workers.Decode("host", picture, 64, {});
        ASSERT_TRUE(SpinUntil([&] { return decoded.IsDone() && workers.Running() == 0; })) << what;
        EXPECT_EQ(decoded.Result().outcome, outcome) << what;
        EXPECT_TRUE(decoded.Result().picture.isNull()) << what;
    }
    EXPECT_EQ(Starts(), int(std::size(ends))) << "no picture went back to the queue";

    workers.RunProgram(Real());
    const auto decoded = workers.Decode("host", picture, 64, {});
    ASSERT_TRUE(SpinUntil([&] { return decoded.IsDone(); }));
    EXPECT_EQ(decoded.Result().outcome, Outcome::Decoded);
    EXPECT_EQ(decoded.Result().picture.size(), QSize(4, 2));
}

TEST_F(WorkerEnds, APictureGoesBackABoundedNumberOfTimesAndOnlyWhileItIsWaitedFor)
{
    // Each worker makes way at once, as one does that was handed a picture after its last answer.
    workers.RunProgram(SetUpFake(Format("exit {0}", int(WorkerWire::Exit::Retired))));
    const auto decoded = workers.Decode("host", picture, 0, {});
    ASSERT_TRUE(SpinUntil([&] { return decoded.IsDone(); }));
    EXPECT_EQ(decoded.Result().outcome, Outcome::Unavailable);
    EXPECT_EQ(Starts(), 4) << "the first start, and three times back in the queue";

    // It makes way once it is handed the picture and the picture's waiter has gone.
    workers.RunProgram(
        SetUpFake(Format("echo >'{0}'; until [ -e '{1}' ]; do sleep 0.01; done; exit {2}", folder.filePath("handed"),
                         folder.filePath("gone"), int(WorkerWire::Exit::Retired))));
    CancellationSource cancellation;
    const auto cancelled = workers.Decode("host", picture, 0, cancellation.Token());
    ASSERT_TRUE(SpinUntil([&] { return QFile::exists(folder.filePath("handed")); }));
    cancellation.Cancel();
    QFile(folder.filePath("gone")).open(QIODevice::WriteOnly);
    ASSERT_TRUE(SpinUntil([&] { return workers.Running() == 0; }));
    Spin(50);
    EXPECT_EQ(Starts(), 5) << "one whose waiter has gone is not put back";
    EXPECT_EQ(workers.Waiting(), 0);
}

TEST_F(WorkerEnds, WhereNoWorkerCanStartThePicturesWaitWhileAStartIsTriedAgainAfterAGrowingPause)
{
    // Before a worker has said that it is set up, it has been handed no picture, and whatever ends it is the
    // machine's. Before, a worker that ended with Done, as one of a client that is the first process of its namespace
    // did, gave its picture up and the next started at once, each with a line in the log.
    const std::tuple<const char*, QString, QString> failures[] = {
        // As when the system refuses a process for a moment, at its limit of processes.
        {"a process that cannot be made", "", folder.filePath("no-such-shell")},
        {"a set-up that failed", Format("exit {0}", int(WorkerWire::Exit::SetUpFailed)), "/bin/sh"},
        {"an end of its own before it was set up", "exit 0", "/bin/sh"},
        {"a crash before it was set up", "kill -SEGV $$", "/bin/sh"},
        {"a kill before it was set up", "kill -KILL $$", "/bin/sh"},
        {"its set-up cut short", "printf 'set'; exit 0", "/bin/sh"},
        // What it says is read as hostile, as anything of a worker's.
        {"bytes other than its set-up", "printf 'sit up'; exec sleep 30", "/bin/sh"},
        {"bytes beside its set-up", "printf 'set up!'; exec sleep 30", "/bin/sh"},
    };
    for (const auto& [what, script, shell] : failures) {
        log.clear();
        PictureWorkers workers;
        workers.RunProgram(Fake(script, shell));
        const auto first = workers.Decode("host", picture, 0, {});
        ASSERT_TRUE(SpinUntil([&] { return Logged("No worker could start") == 1 && workers.Running() == 0; })) << what;
        const auto second = workers.Decode("host", picture, 0, {});
        Spin(50);
        EXPECT_FALSE(first.IsDone() || second.IsDone()) << what << ": the pictures wait";
        EXPECT_EQ(workers.Running(), 0) << what << ": nothing is started within the pause";
        // A start after each pause, which fails: the pause doubles from a second up to half a minute, and stays.
        for (const Seconds pause : {1s, 2s, 4s, 8s, 16s, 30s, 30s}) {
            Jump(pause - 100ms);
            EXPECT_EQ(workers.Running(), 0) << what << ": within a pause of " << pause.count() << " s";
            Jump(100ms);
            EXPECT_GT(workers.Running(), 0) << what << ": after a pause of " << pause.count() << " s";
            ASSERT_TRUE(SpinUntil([&] { return workers.Running() == 0; })) << what;
        }

        // Once a worker starts, the pictures that waited come.
        workers.RunProgram(Real());
        Jump(30s);
        ASSERT_TRUE(SpinUntil([&] { return first.IsDone() && second.IsDone(); })) << what;
        EXPECT_EQ(first.Result().outcome, Outcome::Decoded) << what;
        EXPECT_EQ(second.Result().outcome, Outcome::Decoded) << what;
        EXPECT_EQ(Logged("No worker could start"), 1) << what << ": told once";
        EXPECT_EQ(Logged("Workers start again"), 1) << what;
    }
}

TEST_F(WorkerEnds, AWorkerThatTakesTooLongIsKilledAndItsPictureGivenUpForNow)
{
    // A worker stopped spends no CPU, so that none of its own bounds ends it.
    workers.RunProgram(SetUpFake(Format("echo >'{0}'; kill -STOP $$", folder.filePath("handed"))));
    const auto stopped = workers.Decode("host", picture, 0, {});
    ASSERT_TRUE(SpinUntil([&] { return QFile::exists(folder.filePath("handed")); }));
    Jump(29s);
    Spin(50);
    EXPECT_FALSE(stopped.IsDone());
    Jump(1s);
    ASSERT_TRUE(SpinUntil([&] { return stopped.IsDone(); }));
    EXPECT_EQ(stopped.Result().outcome, Outcome::Unavailable);
    EXPECT_EQ(workers.Running(), 0) << "its place is free";

    workers.RunProgram(Real());
    const auto next = workers.Decode("host", picture, 0, {});
    ASSERT_TRUE(SpinUntil([&] { return next.IsDone(); }));
    EXPECT_EQ(next.Result().outcome, Outcome::Decoded);
}

TEST_F(WorkerEnds, AWorkerThatTakesTooLongToSetItselfUpIsKilledAndThePicturesWait)
{
    workers.RunProgram(Fake(Format("echo >'{0}'; kill -STOP $$", folder.filePath("stopped"))));
    const auto waiting = workers.Decode("host", picture, 0, {});
    ASSERT_TRUE(SpinUntil([&] { return QFile::exists(folder.filePath("stopped")); }));
    Jump(PictureWorkers::LongestPicture - 1s);
    Spin(50);
    EXPECT_EQ(workers.Running(), 1);
    Jump(1s);
    ASSERT_TRUE(SpinUntil([&] { return workers.Running() == 0; }));
    EXPECT_EQ(Logged("No worker could start"), 1);
    Spin(50);
    EXPECT_FALSE(waiting.IsDone()) << "no picture was handed to it";

    workers.RunProgram(Real());
    Jump(PictureWorkers::FirstPause);
    ASSERT_TRUE(SpinUntil([&] { return waiting.IsDone(); }));
    EXPECT_EQ(waiting.Result().outcome, Outcome::Decoded);
}

TEST_F(WorkerEnds, PicturesThatEndTheirWorkerWithTheSetUpCodeHoldNoOtherHostsPicturesBehindThem)
{
    // The development worker ends so once it is handed such a picture, as code that a picture broke into could.
    // Before, each went back to the head of the queue after a pause, without bound, and no good picture of another
    // host came while the clock stood still.
    const QByteArray breaking = "kestrova-try:exit=" + QByteArray::number(int(WorkerWire::Exit::SetUpFailed));
    for (const char* worker : BothWorkers) {
        PictureWorkers workers;
        workers.RunProgram(Real(worker));
        const int startsBefore = Starts();
        std::vector<Task<PictureWorkers::Decoded>> broken, good;
        for (int index = 0; index < 9; ++index)
            broken.push_back(workers.Decode("breaking.example", breaking, 0, {}));
        for (int index = 0; index < 22; ++index)
            good.push_back(workers.Decode("good.example", picture, 64, {}));
        const auto allDone = [](const auto& decodes) {
            return std::ranges::all_of(decodes, [](const auto& decode) { return decode.IsDone(); });
        };
        // However long the machine takes to start the workers: the clock stands still.
        ASSERT_TRUE(SpinUntil([&] { return allDone(good) && allDone(broken); }, 120s)) << worker;
        for (const auto& decode : good)
            EXPECT_EQ(decode.Result().outcome, Outcome::Decoded) << worker;
        for (const auto& decode : broken)
            EXPECT_EQ(decode.Result().outcome, Outcome::Costly) << worker;
        EXPECT_LE(Starts() - startsBefore, int(broken.size()) + PictureWorkers::MostWorkers)
            << worker << ": each is paid for once";
        EXPECT_EQ(Logged("No worker could start"), 0) << worker;
    }
}

TEST_F(WorkerEnds, AWorkerTakesOfTheClientsEnvironmentOnlyWhereItsLibrariesAndFacesAre)
{
    // The loader's tracing writes at each symbol that it binds, by a call that the worker's filter refuses once it is
    // set up; Qt's generic plug-ins and input methods open sockets and start threads in the worker, which it would
    // hold past its closing off. Before, each reached the worker from the client: under the first, no worker could
    // set itself up, and no picture from outside came.
    const std::pair<const char*, const char*> client[] = {
        {"LD_DEBUG", "bindings"}, {"QT_QPA_GENERIC_PLUGINS", "tuiotouch"}, {"QT_IM_MODULE", "ibus"}};
    for (const auto& [name, value] : client)
        qputenv(name, value);
    const auto restored = qScopeGuard([&] {
        for (const auto& [name, value] : client)
            qunsetenv(name);
    });
    // Cut off before its end.
    const QByteArray damaged = picture.chopped(12);
    for (const char* worker : BothWorkers) {
        PictureWorkers workers;
        workers.RunProgram(Real(worker));
        const auto decoded = workers.Decode("host", picture, 64, {});
        const auto refused = workers.Decode("host", damaged, 64, {});
        ASSERT_TRUE(SpinUntil([&] { return decoded.IsDone() && refused.IsDone(); })) << worker;
        EXPECT_EQ(decoded.Result().outcome, Outcome::Decoded) << worker;
        EXPECT_EQ(refused.Result().outcome, Outcome::Refused) << worker;
    }

    const QString taken = folder.filePath("environment");
    workers.RunProgram(Fake(Format("env >'{0}'", taken)));
    const auto waiting = workers.Decode("host", picture, 0, {});
    ASSERT_TRUE(SpinUntil([&] { return workers.Running() == 0; }));
    QFile file(taken);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray names = "\n" + file.readAll();
    for (const auto& [name, value] : client)
        EXPECT_FALSE(names.contains('\n' + QByteArray(name) + '=')) << name;
    for (const char* name : {"HOME", "PATH"}) {
        if (qEnvironmentVariableIsSet(name))
            EXPECT_TRUE(names.contains('\n' + QByteArray(name) + '=')) << name;
    }
}

TEST_F(WorkerEnds, StoppingLeavesNoWorkerRunningAndWaitsForNone)
{
    workers.RunProgram(Fake(Format("echo $$ >'{0}'; exec sleep 30", folder.filePath("pid"))));
    const auto decoded = workers.Decode("host", picture, 0, {});
    ASSERT_TRUE(SpinUntil([&] { return QFile(folder.filePath("pid")).size() > 0; }));
    QFile file(folder.filePath("pid"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const pid_t pid = file.readAll().trimmed().toInt();
    QElapsedTimer stopping;
    stopping.start();
    workers.Stop();
    EXPECT_LT(stopping.elapsed(), 1'000);
    EXPECT_EQ(kill(pid, 0), -1) << "it is ended and reaped, not left to the end of the run";
    ASSERT_TRUE(SpinUntil([&] { return decoded.IsDone(); }));
    EXPECT_TRUE(decoded.Result().picture.isNull());
}

} // namespace
} // namespace kestrova
