#include "bench/samples/CraftedPictures.h"
#include "foundation/pictures/decoding/PictureDecoder.h"
#include "tests/picture_worker/WorkerRun.h"

#include <sys/resource.h>

#include <csignal>
#include <future>

namespace kestrova {
namespace {

using Exit = WorkerWire::Exit;

/// The CPU, in seconds, that a worker spinning at `--try=spin` or `--try=spin-untimed` last said that it had spent.
double LastSpent(const QByteArray& output)
{
    const QList<QByteArray> lines = output.trimmed().split('\n');
    return lines.back().startsWith("spent ") ? lines.back().mid(int(std::strlen("spent "))).toDouble() : -1;
}

TEST(WorkerEndsTest, EachWayOfEndingHasACodeOfItsOwn)
{
    const WorkerWire::Request tooLarge{picture_limits::LargestFile + 1, 0};
    const WorkerWire::Request negative{-1, 0};
    const auto noSignalsQueued = [] {
        const rlimit none{0, 0};
        setrlimit(RLIMIT_SIGPENDING, &none);
    };
    const struct
    {
        const char* what;
        QStringList arguments;
        QByteArray input;
        std::function<void()> modify;
        WorkerEnd end;
    } cases[] = {
        {"the pipe closed between pictures", {"30"}, Request(SmallPng()), {}, Exited(Exit::Done)},
        {"retired once it has answered", {"0"}, Request(SmallPng()), {}, Exited(Exit::Retired)},
        {"the pipe closed inside a request's head", {"30"}, Request({}).left(5), {}, Exited(Exit::ShortRead)},
        {"the pipe closed inside a picture", {"30"}, Request(SmallPng()).chopped(1), {}, Exited(Exit::ShortRead)},
        {"a size past the largest file",
         {"30"},
         QByteArray(reinterpret_cast<const char*>(&tooLarge), sizeof tooLarge),
         {},
         Exited(Exit::BadRequest)},
        {"a size below nothing",
         {"30"},
         QByteArray(reinterpret_cast<const char*>(&negative), sizeof negative),
         {},
         Exited(Exit::BadRequest)},
        {"a picture that spends its CPU", {"30", "--try=spin"}, {}, {}, Exited(Exit::CpuSpent)},
        {"no timer of its CPU, as no signal may be queued", {"30"}, {}, noSignalsQueued, Exited(Exit::SetUpFailed)},
        {"its decoding thread cannot start", {"30", "--try=no-thread"}, {}, {}, Exited(Exit::SetUpFailed)},
        // Its message goes to the null device first. Before, the filter refused the call that writes it, and a fault
        // that the C library found was told as a call that the worker may not make.
        {"a fault that the C library finds", {"30", "--try=c-library-fault"}, {}, {}, KilledBy(SIGABRT)},
    };
    for (const char* worker : BothWorkers) {
        for (const auto& [what, arguments, input, modify, end] : cases)
            EXPECT_EQ(RunWorker(worker, arguments, input, modify), end) << worker << ": " << what;
    }
}

TEST(WorkerEndsTest, ALimitTighterThanItsOwnThatItWasStartedWithIsKept)
{
    // The client's own limits, which its workers are started with, may be tighter than a worker's bounds, and cannot
    // be raised. Before, the worker could not set its bound, ended with SetUpFailed and so decoded no picture at all.
    const auto startedWith = [](int resource, rlim_t most) {
        return [resource, most] {
            const rlimit limit{most, most};
            setrlimit(resource, &limit);
        };
    };
    const struct
    {
        const char* what;
        const char* worker;
        std::function<void()> modify;
    } cases[] = {
        {"of CPU", WorkerWire::Program, startedWith(RLIMIT_CPU, 20)},
        {"of CPU", BothWorkers[1], startedWith(RLIMIT_CPU, 20)},
        // The sanitizers' runtime cannot start within any limit of the data segment.
        {"of memory", BothWorkers[1], startedWith(RLIMIT_DATA, 200 * 1024 * 1024)},
    };
    for (const auto& [what, worker, modify] : cases) {
        const WorkerEnd end = RunWorker(worker, {"30"}, Request(SmallPng()), modify);
        EXPECT_EQ(end, Exited(Exit::Done)) << worker << ": " << what;
        EXPECT_EQ(end.output.size(), WorkerWire::SetUp.size() + qint64(sizeof(WorkerWire::Answer)) + 8 * 8 * 4)
            << worker << ": " << what;
    }
}

TEST(WorkerEndsTest, APictureEndsAtASecondOfCpu)
{
    for (const char* worker : BothWorkers) {
        const WorkerEnd end = RunWorker(worker, {"30", "--try=spin"}, {});
        EXPECT_EQ(end, Exited(Exit::CpuSpent)) << worker;
        // It says each hundredth that it spends; the timer's signal comes at the kernel's next tick.
        EXPECT_GE(LastSpent(end.output), 0.95) << worker << ": " << end.output.right(64).toStdString();
        EXPECT_LE(LastSpent(end.output), 1.1) << worker << ": " << end.output.right(64).toStdString();
    }
}

TEST(WorkerEndsTest, WithItsPicturesTimerOffAWorkerEndsAFewSecondsPastHalfAMinuteOfCpu)
{
    // Code inside the worker may turn its picture's timer off: the kernel's bound of the whole run holds beside it.
    // Each spends more than half a minute of CPU, so both run at once.
    std::vector<std::future<WorkerEnd>> ends;
    for (const char* worker : BothWorkers)
        ends.push_back(std::async(std::launch::async, [worker] {
            return RunWorker(worker, {"30", "--try=spin-untimed"}, {});
        }));
    for (size_t index = 0; index < ends.size(); ++index) {
        const WorkerEnd end = ends[index].get();
        const char* const worker = BothWorkers[index];
        EXPECT_EQ(end, Exited(Exit::CpuSpent)) << worker;
        EXPECT_GE(LastSpent(end.output), 30) << worker << ": " << end.output.right(64).toStdString();
        EXPECT_LT(LastSpent(end.output), 35) << worker << ": " << end.output.right(64).toStdString();
    }
}

TEST(WorkerEndsTest, APictureMayHoldAQuarterOfAGibibyteAndNoMore)
{
    // 256 MiB beyond what the worker holds once it has started, taken quickly, with no bound of CPU to end it first;
    // a few MiB on either side, for what the allocator and the worker's start take beside.
    const std::pair<int, WorkerEnd> holds[] = {{250, Exited(Exit::Done)}, {262, Exited(Exit::MemorySpent)}};
    for (const char* worker : BothWorkers) {
        for (const auto& [mebibytes, end] : holds) {
            const WorkerEnd ended = RunWorker(worker, {"30", QString("--try=hold=%1").arg(mebibytes)}, {});
            EXPECT_EQ(ended, end) << worker << ": " << mebibytes << " MiB";
            EXPECT_EQ(ended.output.contains("held"), end == Exited(Exit::Done)) << worker << ": " << mebibytes;
        }
    }
}

TEST(WorkerEndsTest, GoodPicturesDecodedInARowAreNeverCostly)
{
    // What the pictures before it held and freed is not held any more. Before, the sanitized worker bounded its
    // resident memory, in which its runtime keeps what is freed: it ended at the 17th of these JPEGs as costly, and
    // at the first of these drawings, which the optimised worker draws within 100 MiB.
    using namespace CraftedPictures;
    const struct
    {
        const char* what;
        QByteArray bytes;
        int times;
    } rows[] = {
        {"a progressive JPEG of 2048 x 2048", Encoded(Photo(2048), "JPEG", true), 24},
        {"200 rectangles of a gradient of 5,000 stops", ManyStops(5'000, 200), 3},
    };
    for (const auto& [what, bytes, times] : rows) {
        const QImage decoded = DecodePicture(bytes, 256);
        ASSERT_FALSE(decoded.isNull()) << what;
        QByteArray requests;
        for (int time = 0; time < times; ++time)
            requests += Request(bytes, 256);
        for (const char* worker : BothWorkers) {
            const WorkerEnd end = RunWorker(worker, {"30"}, requests);
            EXPECT_EQ(end, Exited(Exit::Done)) << worker << ": " << what;
            EXPECT_EQ(end.output.size(),
                      WorkerWire::SetUp.size() +
                          times * (qint64(sizeof(WorkerWire::Answer)) + 4 * qint64(decoded.width()) * decoded.height()))
                << worker << ": " << what;
        }
    }
}

TEST(WorkerEndsTest, AWorkerTakesTheClientThatNamesItselfForItsParentAndSaysWhenItIsSetUp)
{
    // A client that is the first process of its namespace, as a container's entry point is: it is the worker's parent
    // and its id is 1. Before, the worker took a parent of 1 for a client gone, and ended at once with Done.
    const QStringList inNamespace = {"--user", "--map-root-user", "--pid", "--fork"};
    const bool hasNamespaces = RunProgram("unshare", inNamespace + QStringList{"/bin/true"}, {}) == Exited(Exit::Done);
    const qint64 decoded = WorkerWire::SetUp.size() + qint64(sizeof(WorkerWire::Answer)) + 8 * 8 * 4;
    for (const char* worker : BothWorkers) {
        const struct
        {
            const char* what;
            QString program;
            QStringList arguments;
            WorkerEnd end;
            qint64 output;
        } cases[] = {
            {"the client that started it", WorkerPath(worker), {ThisClient(), "30"}, Exited(Exit::Done), decoded},
            // The shell, the first of its namespace, starts the worker rather than become it.
            {"a client that is the first of its namespace", "unshare",
             inNamespace + QStringList{"/bin/sh", "-c", "\"$0\" 1 30; exit $?", WorkerPath(worker)}, Exited(Exit::Done),
             decoded},
            // As when the client ended before the worker could ask to be told, and it was left to another parent.
            {"a client that is not its parent", WorkerPath(worker), {"1", "30"}, Exited(Exit::SetUpFailed), 0},
            {"no client named", WorkerPath(worker), {}, Exited(Exit::SetUpFailed), 0},
            {"a client named otherwise than by its id",
             WorkerPath(worker),
             {ThisClient() + "x", "30"},
             Exited(Exit::SetUpFailed),
             0},
        };
        for (const auto& [what, program, arguments, end, output] : cases) {
            if (program == "unshare" && !hasNamespaces)
                continue;
            const WorkerEnd ended = RunProgram(program, arguments, Request(SmallPng()));
            EXPECT_EQ(ended, end) << worker << ": " << what;
            EXPECT_EQ(ended.output.size(), output) << worker << ": " << what;
            EXPECT_TRUE(ended.output.startsWith(WorkerWire::SetUp.toByteArray()) == (output > 0))
                << worker << ": " << what << ": it says that it is set up before it reads the picture";
        }
    }
    if (!hasNamespaces)
        GTEST_SKIP() << "no namespace of processes can be made here, for a client that is the first of its own";
}

TEST(WorkerEndsTest, AllocatingPastTheBoundEndsWithMemorySpentNeverAWildWrite)
{
    // Each fills what it is given and writes through what a failed allocation gives, as Qt's stroker did.
    for (const char* worker : BothWorkers) {
        for (const char* way : {"malloc", "new", "image", "realloc"})
            EXPECT_EQ(RunWorker(worker, {"30", QString("--try=") + way}, {}), Exited(Exit::MemorySpent))
                << worker << ": " << way;
    }
}

TEST(WorkerEndsTest, TheCraftedCostlyDrawingsEndAtTheWorkersOwnBounds)
{
    using namespace CraftedPictures;
    const std::pair<const char*, QByteArray> drawings[] = {
        {"dashes of a hundredth on one path", ShortDashes(1'000, true)},
        {"the same dashes on a thousand curves", DashedCurves(1'000)},
    };
    for (const char* worker : BothWorkers) {
        for (const auto& [what, bytes] : drawings) {
            // Which of the two bounds comes first is the machine's to say; a signal would be a wild write's.
            const WorkerEnd end = RunWorker(worker, {"30"}, Request(bytes, 256));
            EXPECT_TRUE(end == Exited(Exit::MemorySpent) || end == Exited(Exit::CpuSpent))
                << worker << ": " << what << ": " << testing::PrintToString(end);
        }
    }
}

} // namespace
} // namespace kestrova
