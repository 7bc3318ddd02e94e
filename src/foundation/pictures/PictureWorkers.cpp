#include "foundation/pictures/PictureWorkers.h"

#include "core/Async.h"
#include "core/Format.h"
#include "core/FrameLoop.h"
#include "core/Log.h"
#include "core/OutsideWork.h"
#include "foundation/pictures/WorkerAnswer.h"
#include "foundation/pictures/decoding/WorkerWire.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>

#include <csignal>

namespace kestrova {

struct PictureWorkers::Job
{
    QString host;
    QByteArray bytes;
    int shownSide = 0;
    CompletionSource<Decoded> decoded;
    /// The times that it went back to the queue.
    int returns = 0;
};

struct PictureWorkers::Worker
{
    ~Worker() { bound.Cancel(); }

    std::unique_ptr<QProcess> process;
    /// What it has said of WorkerWire::SetUp so far, and whether it has said all: it is handed no picture before.
    QByteArray report;
    bool isSetUp = false;
    std::shared_ptr<Job> job;
    std::optional<WorkerAnswer> answer;
    std::optional<OutsideWork> underWay;
    QElapsedTimer since;
    /// Cancelled as its set-up or the picture under way ends, which ends its bound of time.
    CancellationSource bound;
};

namespace {

/// The most that a worker is waited for once killed: the kernel ends it at once, unless it is in the middle of a
/// system call that cannot be broken off.
constexpr int MostMsAfterKill = 100;

/// Kills `process` and deletes it once the kernel has ended it, which is at once as a rule. One that takes longer
/// is not waited for: the application holds it until it has ended.
void LetGo(QProcess* process)
{
    process->disconnect();
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        if (!process->waitForFinished(MostMsAfterKill)) {
            process->setParent(QCoreApplication::instance());
            QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
            return;
        }
    }
    process->deleteLater();
}

/// Whether a worker that the signal `number` ended was ended by what it decoded: a fault that the bytes drove it to,
/// its filter of system calls, or its own bound of CPU. Any other signal came from outside (an out-of-memory killer,
/// a user's kill, the system's end), whatever the picture.
bool IsPicturesFault(int number)
{
    for (const int fault : {SIGSEGV, SIGBUS, SIGABRT, SIGSYS, SIGILL, SIGFPE, SIGXCPU}) {
        if (number == fault)
            return true;
    }
    return false;
}

/// What a worker takes of the client's environment: where its libraries, plug-ins and faces are, and the language that
/// faces are matched for. Nothing else reaches it, as it would act inside the worker past its filter of system calls:
/// the loader's tracing (LD_DEBUG) writes at each symbol that it binds, by a call that the filter refuses, so that no
/// worker could set itself up; Qt's generic plug-ins and input methods (QT_QPA_GENERIC_PLUGINS, QT_IM_MODULE) open
/// sockets and start threads of their own, which it would hold; and what is preloaded or audited runs in it.
QProcessEnvironment WorkerEnvironment()
{
    static const QStringList kept = {"PATH",
                                     "HOME",
                                     "LANG",
                                     "LANGUAGE",
                                     "XDG_CONFIG_HOME",
                                     "XDG_CONFIG_DIRS",
                                     "XDG_CACHE_HOME",
                                     "XDG_DATA_HOME",
                                     "XDG_DATA_DIRS",
                                     "XDG_RUNTIME_DIR",
                                     "FONTCONFIG_FILE",
                                     "FONTCONFIG_PATH",
                                     "FONTCONFIG_SYSROOT",
                                     "LD_LIBRARY_PATH",
                                     "QT_PLUGIN_PATH",
                                     "QT_QPA_PLATFORM_PLUGIN_PATH"};
    const QProcessEnvironment client = QProcessEnvironment::systemEnvironment();
    QProcessEnvironment worker;
    for (const QString& name : client.keys()) {
        // The sanitizers' options, read by the tests' workers only.
        if (kept.contains(name) || name.startsWith("LC_") || name.endsWith("SAN_OPTIONS"))
            worker.insert(name, client.value(name));
    }
    return worker;
}

} // namespace

PictureWorkers::PictureWorkers() : _bytes(MostBytesHeld, HostBudget::Share::HalfOrAlone) {}

PictureWorkers::~PictureWorkers()
{
    Stop();
}

qint64 PictureWorkers::BytesHeld() const
{
    return _bytes.Held();
}

Task<std::shared_ptr<PictureWorkers::Hold>> PictureWorkers::HoldBytes(QString host, qint64 bytes,
                                                                      CancellationToken token)
{
    return _bytes.Take(std::move(host), bytes, std::move(token));
}

Task<PictureWorkers::Decoded> PictureWorkers::Decode(QString host, QByteArray bytes, int shownSide,
                                                     CancellationToken token)
{
    token.ThrowIfCancelled();
    if (_isStopped || _isUnavailable)
        co_return Decoded();
    const auto job = std::make_shared<Job>(Job{std::move(host), std::move(bytes), shownSide, {}});
    _queue.push_back(job);
    const Subscription cancelled = token.OnCancelled([this, job] {
        _queue.remove(job);
        job->decoded.SetCancelled();
    });
    const auto unsubscribe = qScopeGuard([cancelled] { cancelled.Cancel(); });
    Dispatch();
    co_return co_await job->decoded.GetTask();
}

void PictureWorkers::Stop()
{
    _isStopped = true;
    _pauseEnds.Cancel();
    for (const std::unique_ptr<Worker>& worker : _workers) {
        if (worker->job)
            worker->job->decoded.SetResult(Decoded());
        LetGo(worker->process.release());
    }
    _workers.clear();
    for (const std::shared_ptr<Job>& job : std::exchange(_queue, {}))
        job->decoded.SetResult(Decoded());
}

void PictureWorkers::Dispatch()
{
    while (!_queue.empty() && !_isStopped) {
        // A picture is handed only to a worker that has said that it is set up, so that what ends one before is
        // never a picture's.
        const auto idle =
            std::ranges::find_if(_workers, [](const auto& worker) { return worker->isSetUp && !worker->job; });
        if (idle == _workers.end()) {
            const auto starting = std::ranges::count_if(_workers, [](const auto& worker) { return !worker->isSetUp; });
            if (starting >= qsizetype(_queue.size()) || int(_workers.size()) == MostWorkers || _isPaused)
                return;
            if (!StartWorker()) {
                for (const std::shared_ptr<Job>& job : std::exchange(_queue, {}))
                    job->decoded.SetResult(Decoded());
            }
            continue;
        }
        // The host whose decodes have taken the least time goes first, and of its pictures the one that came first.
        const auto next = std::ranges::min_element(
            _queue, {}, [this](const std::shared_ptr<Job>& job) { return _spent.value(job->host); });
        const std::shared_ptr<Job> job = *next;
        _queue.erase(next);
        Send(**idle, job);
    }
}

bool PictureWorkers::StartWorker()
{
    const QString program =
        _program.isEmpty() ? QCoreApplication::applicationDirPath() + '/' + WorkerWire::Program : _program;
    if (_isUnavailable || !QFileInfo(program).isExecutable()) {
        if (!std::exchange(_isUnavailable, true))
            Log::Error("[PictureWorkers] No pictures from outside: {0} cannot be run", program);
        return false;
    }
    auto worker = std::make_unique<Worker>();
    worker->process = std::make_unique<QProcess>();
    QProcess* const process = worker->process.get();
    Worker* const raw = worker.get();
    process->setProgram(program);
    process->setArguments({QString::number(QCoreApplication::applicationPid()), QString::number(_retireAfter)});
    process->setProcessEnvironment(WorkerEnvironment());
    // What goes wrong in it, as the sanitizers report it, shows with the client's own.
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(process, &QProcess::readyReadStandardOutput, this, [this, raw] { Receive(raw); });
    connect(process, &QProcess::finished, this,
            [this, raw](int code, QProcess::ExitStatus status) { Ended(raw, code, status); });
    // Queued, as a process that cannot start may say so before start() returns.
    connect(
        process, &QProcess::errorOccurred, this,
        [this, raw](QProcess::ProcessError error) {
            // It may have been ended meanwhile.
            const bool isRunning = std::ranges::any_of(_workers, [raw](const auto& each) { return each.get() == raw; });
            if (error != QProcess::FailedToStart || !isRunning)
                return;
            // As when the system refuses a process for a moment, at its limit of processes or of memory.
            PauseStarts(raw->process->errorString());
            End(raw, Outcome::Unavailable);
        },
        Qt::QueuedConnection);
    process->start(QIODevice::ReadWrite);
    // Setting itself up is outside work too, and bounded as a picture is.
    raw->underWay.emplace();
    Bound(raw, raw->bound.Renew());
    _workers.push_back(std::move(worker));
    return true;
}

void PictureWorkers::Send(Worker& worker, std::shared_ptr<Job> job)
{
    const WorkerWire::Request request{qint32(job->bytes.size()), job->shownSide};
    worker.answer.emplace(job->shownSide);
    worker.job = std::move(job);
    worker.underWay.emplace();
    worker.since.start();
    Bound(&worker, worker.bound.Renew());
    worker.process->write(reinterpret_cast<const char*>(&request), sizeof request);
    worker.process->write(worker.job->bytes);
}

void PictureWorkers::Receive(Worker* worker)
{
    QByteArray bytes = worker->process->readAll();
    if (!worker->isSetUp) {
        // Exactly its report: it has been handed no picture yet, so that nothing may follow.
        const qsizetype taken = std::min(bytes.size(), WorkerWire::SetUp.size() - worker->report.size());
        worker->report += bytes.first(taken);
        bytes.remove(0, taken);
        const bool isWhole = worker->report.size() == WorkerWire::SetUp.size();
        if (!WorkerWire::SetUp.startsWith(worker->report) || (isWhole && !bytes.isEmpty())) {
            PauseStarts("it said what a worker that sets itself up does not");
            End(worker, Outcome::Unavailable);
            return;
        }
        if (!isWhole)
            return;
        worker->isSetUp = true;
        worker->underWay.reset();
        worker->bound.Cancel();
        // Workers start again, if they did not for a while.
        _pause = FirstPause;
        if (std::exchange(_isToldOfPause, false))
            Log::Info("[PictureWorkers] Workers start again");
        Dispatch();
        return;
    }
    if (!worker->job) {
        Log::Error("[PictureWorkers] A worker answered what it was not asked");
        End(worker, Outcome::Costly);
        return;
    }
    switch (worker->answer->Take(bytes)) {
    case WorkerAnswer::Step::More:
        return;
    case WorkerAnswer::Step::Hostile:
        Log::Error("[PictureWorkers] A worker answered {0}", worker->answer->Fault());
        End(worker, Outcome::Costly);
        return;
    case WorkerAnswer::Step::Whole:
        break;
    }
    const QImage& picture = worker->answer->Picture();
    Finish(*worker, {picture, picture.isNull() ? Outcome::Refused : Outcome::Decoded});
    Dispatch();
}

void PictureWorkers::Ended(Worker* worker, int code, QProcess::ExitStatus status)
{
    using WorkerWire::Exit;
    // Before it said that it is set up, it had been handed no picture, and could read none: whatever ended it, a kill
    // from outside too, is the machine's.
    if (!worker->isSetUp) {
        PauseStarts(Format("it ended before it was set up, {0} {1}",
                           status == QProcess::CrashExit ? "by the signal" : "with the code", code));
        End(worker, Outcome::Unavailable);
        return;
    }
    // Of one that crashed, QProcess gives the signal that ended it as the code.
    if (status == QProcess::CrashExit) {
        End(worker, IsPicturesFault(code) ? Outcome::Costly : Outcome::Unavailable);
        return;
    }
    switch (Exit(code)) {
    case Exit::Retired:
        // It may have been handed the next picture after its answer, before it made way.
        Requeue(*worker);
        End(worker, Outcome::Unavailable);
        return;
    case Exit::Done:
    case Exit::ShortRead:
    case Exit::BadRequest:
        End(worker, Outcome::Unavailable);
        return;
    case Exit::CpuSpent:
    case Exit::MemorySpent:
    // Never given once it said that it was set up: the bytes drove it there.
    case Exit::SetUpFailed:
        End(worker, Outcome::Costly);
        return;
    }
    // A code of no list: a sanitizer's report, which the bytes drove it to.
    End(worker, Outcome::Costly);
}

void PictureWorkers::Finish(Worker& worker, Decoded decoded)
{
    _spent[worker.job->host] += double(worker.since.nsecsElapsed()) / 1e9;
    // In a frame of its own, as the awaiter may ask for more at once.
    FrameLoop::Instance()->Post(
        [done = worker.job->decoded, decoded = std::move(decoded)] { done.SetResult(decoded); });
    worker.job.reset();
    worker.answer.reset();
    worker.underWay.reset();
    worker.bound.Cancel();
}

void PictureWorkers::Requeue(Worker& worker)
{
    if (!worker.job || worker.job->decoded.IsDone() || ++worker.job->returns > MostReturns)
        return;
    _queue.push_front(std::move(worker.job));
    worker.answer.reset();
    worker.underWay.reset();
    worker.bound.Cancel();
}

void PictureWorkers::PauseStarts(const QString& reason)
{
    if (!std::exchange(_isToldOfPause, true))
        Log::Warning("[PictureWorkers] No worker could start ({0}): pictures from outside wait, and a start is tried "
                     "again after a pause",
                     reason);
    if (_isPaused || _isStopped)
        return;
    _isPaused = true;
    EndPause(std::exchange(_pause, std::min<Seconds>(_pause * 2, LongestPause)), _pauseEnds.Token());
}

Task<> PictureWorkers::EndPause(Seconds pause, CancellationToken token)
{
    try {
        co_await Delay(pause, token);
    } catch (const OperationCanceled&) {
        co_return;
    }
    _isPaused = false;
    Dispatch();
}

Task<> PictureWorkers::Bound(Worker* worker, CancellationToken token)
{
    try {
        co_await Delay(LongestPicture, token);
    } catch (const OperationCanceled&) {
        co_return;
    }
    if (!worker->isSetUp) {
        PauseStarts(Format("it was not set up within {0} s", LongestPicture.count()));
    } else {
        Log::Warning("[PictureWorkers] A worker took longer than {0} s on a picture, which is given up for now",
                     LongestPicture.count());
    }
    End(worker, Outcome::Unavailable);
}

void PictureWorkers::End(Worker* worker, Outcome outcome)
{
    const auto found = std::ranges::find_if(_workers, [worker](const auto& each) { return each.get() == worker; });
    if (found == _workers.end())
        return;
    std::unique_ptr<Worker> ended = std::move(*found);
    _workers.erase(found);
    if (ended->job) {
        const bool isRunning = ended->process->state() != QProcess::NotRunning;
        const char* const how = isRunning                                             ? "killed here"
                                : ended->process->exitStatus() == QProcess::CrashExit ? "by a signal"
                                                                                      : "exited";
        if (outcome == Outcome::Costly)
            Log::Warning("[PictureWorkers] A worker ended mid-picture, past its bounds ({0}, {1})", how,
                         ended->process->exitCode());
        else
            Log::Warning("[PictureWorkers] A worker ended mid-picture, not for the picture ({0}, {1}): it is given "
                         "up for now",
                         how, ended->process->exitCode());
        Finish(*ended, {{}, outcome});
    }
    // Gone once the kernel has ended it, and not within its own signal.
    LetGo(ended->process.release());
    // Another takes its place for what waits.
    Dispatch();
}

} // namespace kestrova
