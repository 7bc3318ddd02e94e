#pragma once

#include "core/Cancellation.h"
#include "core/Service.h"
#include "core/Task.h"
#include "foundation/http/HttpError.h"

#include <QHash>

#include <chrono>
#include <optional>

class QSocketNotifier;
class QTimer;

namespace kestrova {

/// An answer cut off because the picture answers under way hold all the bytes that they may: it fits once they end.
class AnswerOverBudget : public HttpClientException
{
public:
    using HttpClientException::HttpClientException;
};

/// Downloads from the hosts that pictures come from, which the server names and any of which may be hostile: each
/// answer is bounded in the bytes that come over the wire (its head and the framing of its body included) and in frame
/// time, and the connection of an answer given up is closed, so that nothing more of it is read. Requests go over
/// HTTP(S) only, without cookies, redirects or compression, on connections of their own, so that no picture host
/// delays the web services. All runs on the main thread, driven by the sockets' and the library's own timer's events.
class PictureHttpClient : public Service<PictureHttpClient>
{
public:
    /// What the head and the body of one answer may bring over the wire together.
    static constexpr qint64 LargestAnswer = 8 * 1024 * 1024;
    static constexpr std::chrono::seconds LongestAnswer{30};
    /// The heads of one answer, those of any interim answers (100 Continue) included. A line of them is counted once
    /// it ends; the library refuses one line of more than 100 KiB itself.
    static constexpr qint64 LargestHead = 64 * 1024;
    /// From the request until its answer's head has ended.
    static constexpr std::chrono::seconds LongestHead{10};
    /// A line that announces a chunk of the body, with its extensions, and the trailer after the last chunk; and how
    /// much the framing of the chunks may come to beyond their data.
    static constexpr qint64 LongestChunkLine = 1024;
    /// An answer that brings fewer bytes than this in any span of ProgressSpan is given up, so that a host that
    /// trickles, or sends its head and then nothing, frees its turn.
    static constexpr qint64 LeastProgress = 2 * 1024;
    static constexpr std::chrono::seconds ProgressSpan{5};

    PictureHttpClient();
    ~PictureHttpClient() override;

    /// The body of the answer at `url`, failing with an HttpClientException, which is also logged. It is cut off,
    /// with an AnswerOverBudget, as soon as `mayHold` refuses the bytes that have come, or those that the head
    /// announces with it. `arrives` hears of the bytes that have come, and of those announced where there is a length.
    static Task<QByteArray> Get(QString url, CancellationToken token, std::function<bool(qint64 received)> mayHold,
                                std::function<void(qint64 received, qint64 announced)> arrives = {});

private:
    struct Transfer;
    struct Sockets;
    friend struct LibraryCalls;

    Task<QByteArray> Fetch(QString url, CancellationToken token, std::function<bool(qint64)> mayHold,
                           std::function<void(qint64, qint64)> arrives);
    /// Lets the library read or write on `socket`, or run its timers, and ends the transfers that it finished.
    void Act(qintptr socket, int events);
    /// The library's set of transfers, made at the first one; fails where the library cannot be had.
    void* Multi();
    /// Ends `transfer` where it is under way, closing its connection.
    void Remove(const std::shared_ptr<Transfer>& transfer);

    /// The library's loading, begun by the first transfer.
    std::optional<Task<>> _loading;
    void* _multi = nullptr;
    QTimer* _timer = nullptr;
    QHash<qintptr, std::shared_ptr<Sockets>> _sockets;
    /// While the library runs, which must not be asked to remove a transfer from within.
    int _depth = 0;
};

} // namespace kestrova
