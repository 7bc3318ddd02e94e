#pragma once

#include "core/Cancellation.h"
#include "core/Task.h"
#include "foundation/pictures/HostBudget.h"

#include <QHash>
#include <QImage>
#include <QObject>

#include <list>
#include <memory>

namespace kestrova {

/// Decodes pictures from outside in worker processes of their own (`kestrova-picture-worker`, beside the client),
/// which the kernel ends at their bounds of CPU and memory: whatever a file is made of, it costs the client no more.
/// The workers start at the first picture, two at most, one picture at a time each; one that ends mid-picture takes
/// only that picture with it, and another starts in its place. The decodes wait in a queue that takes hosts by the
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
        /// Its worker was ended mid-picture, past its bounds, or died.
        Costly,
        /// No worker could be started.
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
    /// Ends `worker`, and with the outcome `outcome` the picture that it decodes.
    void End(Worker* worker, Outcome outcome);
    void Finish(Worker& worker, Decoded decoded);
    /// Puts the picture that `worker` was handed back at the head of the queue.
    void Requeue(Worker& worker);

    HostBudget _bytes;
    std::list<std::shared_ptr<Job>> _queue;
    std::list<std::unique_ptr<Worker>> _workers;
    /// The seconds that each host's decodes took in the workers.
    QHash<QString, double> _spent;
    double _retireAfter = 30;
    bool _isStopped = false;
    bool _isUnavailable = false;
};

} // namespace kestrova
