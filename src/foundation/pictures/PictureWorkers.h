#pragma once

#include "core/Cancellation.h"
#include "core/Clock.h"
#include "core/Task.h"
#include "foundation/pictures/HostBudget.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QProcess>

#include <list>
#include <memory>

namespace kestrova {

/// Decodes pictures from outside in worker processes of their own (`kestrova-picture-worker`, beside the client),
/// which end at their bounds of CPU and memory: whatever a file is made of, it costs the client no more. The workers
/// start at the first picture, two at most, one picture at a time each, handed to a worker once it has said that it
/// is set up; one that ends mid-picture takes only that picture with it, and another starts in its place. Each way
/// that a worker ends is taken for what it means: only its own bounds, or a crash, say that the picture was costly; a
/// worker killed from outside, or one that stops answering, gives its picture up for now; and where no worker can
/// start or set itself up, whatever ended it, the pictures wait while starts are tried again after a pause that
/// grows. The decodes wait in a queue that takes hosts by the
/// time that their decodes took, least first, so that a host of costly pictures never holds another's behind it; and
/// the bytes that wait for their decode are held within one budget.
class PictureWorkers : public QObject
{
public:
    enum class Outcome
    {
        Decoded,
        /// The decoder refused it: no picture, or one beyond the limits.
        Refused,
        /// Its worker reached its bounds mid-picture, or crashed on it, or answered what it was not asked, or ended
        /// with a code that it never gives of its own once it is set up.
        Costly,
        /// Not decoded now, and not the picture's fault: no worker could be had, or its worker was killed from
        /// outside, took longer than LongestPicture or ended for a reason of its own.
        Unavailable,
    };
    struct Decoded
    {
        QImage picture;
        Outcome outcome = Outcome::Unavailable;
    };

    static constexpr int MostWorkers = 2;
    /// What the bytes that wait for their decode, or are decoded, may take in all, and of one host.
    static constexpr qint64 MostBytesHeld = 16 * 1024 * 1024;
    static constexpr qint64 MostBytesHeldForOneHost = MostBytesHeld / 2;
    /// The time that a picture may take in its worker, generous beside its second of CPU, and that a worker may take
    /// to set itself up: past it the worker is killed (one stopped, or stuck, spends no CPU and would hold its place
    /// for ever).
    static constexpr Seconds LongestPicture = 30s;
    /// How often a picture goes back to the queue when its worker makes way for a fresh one before answering: the
    /// only way back, counted whatever ended the worker.
    static constexpr int MostReturns = 3;
    /// The pause after a worker that could not start or set itself up, doubled at each that follows until one is set
    /// up.
    static constexpr Seconds FirstPause = 1s;
    static constexpr Seconds LongestPause = 30s;

    /// Holds its bytes within the budget while it lives.
    using Hold = HostBudget::Hold;

    PictureWorkers();
    ~PictureWorkers() override;

    /// Completes when `bytes` from `host` fit within the budget, at once where they do and nothing waits before them;
    /// they stay held as long as the Hold lives. The bytes of one host are held in the order that they came, and
    /// those past its share as soon as the host holds nothing else.
    Task<std::shared_ptr<Hold>> HoldBytes(QString host, qint64 bytes, CancellationToken token);
    /// The picture in `bytes` as DecodePicture would decode it at `shownSide`. A cancelled decode that waits leaves
    /// the queue; one under way runs on, and its picture is dropped.
    Task<Decoded> Decode(QString host, QByteArray bytes, int shownSide, CancellationToken token);
    /// Kills the workers, waiting for none: at the end of the run.
    void Stop();

    /// The CPU, in seconds, after which a worker that has answered makes way for a fresh one, for those started
    /// from now on: whatever the renderer and the fonts keep from one picture to the next goes with it.
    void RetireAfter(double seconds) { _retireAfter = seconds; }
    /// The program that the workers started from now on run: the one beside the client unless a test names another.
    void RunProgram(QString path) { _program = std::move(path); }

    /// The workers running, and the decodes that wait for one.
    int Running() const { return int(_workers.size()); }
    int Waiting() const { return int(_queue.size()); }
    qint64 BytesHeld() const;

private:
    struct Job;
    struct Worker;

    void Dispatch();
    /// False where no worker can be run.
    bool StartWorker();
    void Send(Worker& worker, std::shared_ptr<Job> job);
    void Receive(Worker* worker);
    /// Takes the way that `worker` ended for what it means.
    void Ended(Worker* worker, int code, QProcess::ExitStatus status);
    /// Ends `worker`, and with the outcome `outcome` the picture that it decodes.
    void End(Worker* worker, Outcome outcome);
    void Finish(Worker& worker, Decoded decoded);
    /// Puts the picture that `worker` was handed back at the head of the queue, unless nobody waits for it any more,
    /// or it has been returned MostReturns times.
    void Requeue(Worker& worker);
    /// Starts no worker for a growing pause, after one that could not start for `reason`.
    void PauseStarts(const QString& reason);
    Task<> EndPause(Seconds pause, CancellationToken token);
    /// Ends `worker` with its picture unavailable once it has taken LongestPicture on it, or as one that could not set
    /// itself up once it has taken so long to.
    Task<> Bound(Worker* worker, CancellationToken token);

    HostBudget _bytes;
    std::list<std::shared_ptr<Job>> _queue;
    std::list<std::unique_ptr<Worker>> _workers;
    /// The seconds that each host's decodes took in the workers.
    QHash<QString, double> _spent;
    double _retireAfter = 30;
    QString _program;
    bool _isStopped = false;
    bool _isUnavailable = false;
    /// No worker starts while a pause lasts; the next pause is `_pause` long.
    bool _isPaused = false;
    Seconds _pause = FirstPause;
    CancellationSource _pauseEnds;
    /// Whether the log has been told that no worker could start, since one last answered.
    bool _isToldOfPause = false;
};

} // namespace kestrova
