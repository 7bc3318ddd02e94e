#include "foundation/pictures/PictureWorkers.h"

#include "core/FrameLoop.h"
#include "core/Log.h"
#include "core/OutsideWork.h"
#include "foundation/pictures/decoding/PictureDecoder.h"
#include "foundation/pictures/decoding/WorkerWire.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>

namespace kestrova {

struct PictureWorkers::Job
{
    QString host;
    QByteArray bytes;
    int shownSide = 0;
    CompletionSource<Decoded> decoded;
};

struct PictureWorkers::Worker
{
    std::unique_ptr<QProcess> process;
    std::shared_ptr<Job> job;
    QByteArray answer;
    std::optional<WorkerWire::Answer> head;
    std::optional<OutsideWork> underWay;
    QElapsedTimer since;
};

namespace {

/// Kills `process` and lets it go without waiting for it: it is deleted once the kernel has ended it, and until then
/// the application holds it.
void LetGo(QProcess* process)
{
    process->disconnect();
    if (process->state() == QProcess::NotRunning) {
        process->deleteLater();
        return;
    }
    process->setParent(QCoreApplication::instance());
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->kill();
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
        const auto idle = std::ranges::find_if(_workers, [](const auto& worker) { return !worker->job; });
        if (idle == _workers.end() && int(_workers.size()) == MostWorkers)
            return;
        // The host whose decodes have taken the least time goes first, and of its pictures the one that came first.
        const auto next = std::ranges::min_element(
            _queue, {}, [this](const std::shared_ptr<Job>& job) { return _spent.value(job->host); });
        const std::shared_ptr<Job> job = *next;
        _queue.erase(next);
        if (idle == _workers.end()) {
            if (StartWorker())
                Send(*_workers.back(), job);
            else
                job->decoded.SetResult(Decoded());
        } else {
            Send(**idle, job);
        }
    }
}

bool PictureWorkers::StartWorker()
{
    const QString program = QCoreApplication::applicationDirPath() + '/' + WorkerWire::Program;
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
    process->setArguments({QString::number(_retireAfter)});
    // What goes wrong in it, as the sanitizers report it, shows with the client's own.
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(process, &QProcess::readyReadStandardOutput, this, [this, raw] { Receive(raw); });
    connect(process, &QProcess::finished, this, [this, raw](int code, QProcess::ExitStatus status) {
        // A worker that made way for a fresh one after an answer may have been handed the next picture meanwhile.
        if (status == QProcess::NormalExit && code == int(WorkerWire::Exit::Retired))
            Requeue(*raw);
        End(raw, Outcome::Costly);
    });
    // Queued, as a process that cannot start may say so before start() returns.
    connect(
        process, &QProcess::errorOccurred, this,
        [this, raw](QProcess::ProcessError error) {
            // It may have been ended meanwhile.
            const bool isRunning = std::ranges::any_of(_workers, [raw](const auto& each) { return each.get() == raw; });
            if (error != QProcess::FailedToStart || !isRunning)
                return;
            if (!std::exchange(_isUnavailable, true))
                Log::Error("[PictureWorkers] No pictures from outside: {0}", raw->process->errorString());
            End(raw, Outcome::Unavailable);
        },
        Qt::QueuedConnection);
    process->start(QIODevice::ReadWrite);
    _workers.push_back(std::move(worker));
    return true;
}

void PictureWorkers::Send(Worker& worker, std::shared_ptr<Job> job)
{
    const WorkerWire::Request request{qint32(job->bytes.size()), job->shownSide};
    worker.job = std::move(job);
    worker.answer.clear();
    worker.head.reset();
    worker.underWay.emplace();
    worker.since.start();
    worker.process->write(reinterpret_cast<const char*>(&request), sizeof request);
    worker.process->write(worker.job->bytes);
}

void PictureWorkers::Receive(Worker* worker)
{
    // The answer is hostile too: no more is taken than its head announces, and no head beyond the limits.
    constexpr qint64 HeadBytes = sizeof(WorkerWire::Answer);
    QProcess& process = *worker->process;
    if (!worker->job) {
        Log::Error("[PictureWorkers] A worker answered what it was not asked");
        End(worker, Outcome::Costly);
        return;
    }
    if (!worker->head) {
        worker->answer += process.read(HeadBytes - worker->answer.size());
        if (worker->answer.size() < HeadBytes)
            return;
        WorkerWire::Answer head;
        std::memcpy(&head, worker->answer.constData(), HeadBytes);
        // Each side may be rounded up by less than a pixel where the decoder makes a picture smaller.
        const bool isRefusal = head.width == 0 && head.height == 0;
        if (!isRefusal && !(head.width > 0 && head.height > 0 && head.width <= picture_limits::LongestSide &&
                            head.height <= picture_limits::LongestSide &&
                            qint64(head.width - 1) * (head.height - 1) <= picture_limits::MostPixels)) {
            Log::Error("[PictureWorkers] A worker answered a picture of {0} x {1}", head.width, head.height);
            End(worker, Outcome::Costly);
            return;
        }
        worker->head = head;
    }
    const qint64 expected = HeadBytes + qint64(worker->head->width) * worker->head->height * 4;
    if (process.bytesAvailable() > expected - worker->answer.size()) {
        Log::Error("[PictureWorkers] A worker answered more than its picture");
        End(worker, Outcome::Costly);
        return;
    }
    if (worker->answer.isEmpty() || worker->answer.size() == HeadBytes)
        worker->answer.reserve(expected);
    worker->answer += process.readAll();
    if (worker->answer.size() < expected)
        return;
    Decoded decoded{{}, Outcome::Refused};
    if (worker->head->width > 0) {
        decoded = {QImage(worker->head->width, worker->head->height, QImage::Format_ARGB32_Premultiplied),
                   Outcome::Decoded};
        const qint64 row = qint64(worker->head->width) * 4;
        if (decoded.picture.isNull())
            decoded.outcome = Outcome::Refused;
        for (int y = 0; y < decoded.picture.height(); ++y)
            std::memcpy(decoded.picture.scanLine(y), worker->answer.constData() + HeadBytes + y * row, size_t(row));
    }
    Finish(*worker, std::move(decoded));
    Dispatch();
}

void PictureWorkers::Finish(Worker& worker, Decoded decoded)
{
    _spent[worker.job->host] += double(worker.since.nsecsElapsed()) / 1e9;
    // In a frame of its own, as the awaiter may ask for more at once.
    FrameLoop::Instance()->Post(
        [done = worker.job->decoded, decoded = std::move(decoded)] { done.SetResult(decoded); });
    worker.job.reset();
    worker.answer.clear();
    worker.head.reset();
    worker.underWay.reset();
}

void PictureWorkers::Requeue(Worker& worker)
{
    if (!worker.job)
        return;
    _queue.push_front(std::move(worker.job));
    worker.answer.clear();
    worker.head.reset();
    worker.underWay.reset();
}

void PictureWorkers::End(Worker* worker, Outcome outcome)
{
    const auto found = std::ranges::find_if(_workers, [worker](const auto& each) { return each.get() == worker; });
    if (found == _workers.end())
        return;
    std::unique_ptr<Worker> ended = std::move(*found);
    _workers.erase(found);
    if (ended->job) {
        if (outcome == Outcome::Costly)
            Log::Warning("[PictureWorkers] A worker ended mid-picture, past its bounds ({0}, {1})",
                         ended->process->exitStatus() == QProcess::CrashExit ? "killed" : "exited",
                         ended->process->exitCode());
        Finish(*ended, {{}, outcome});
    }
    // Gone once the kernel has ended it, and not within its own signal.
    LetGo(ended->process.release());
    // Another takes its place for what waits.
    Dispatch();
}

} // namespace kestrova
