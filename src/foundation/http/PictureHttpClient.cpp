#include "foundation/http/PictureHttpClient.h"

#include "core/Async.h"
#include "core/FrameLoop.h"
#include "core/Log.h"
#include "core/OutsideWork.h"
#include "foundation/http/AnswerHead.h"
#include "foundation/http/Dechunker.h"

#include <QLibrary>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QTimer>
#include <QUrl>

#include <curl/curl.h>

namespace kestrova {

namespace {

/// Why an answer was refused as it came in.
enum class Refusal
{
    None,
    HeadTooLarge,
    TooLarge,
    OverBudget,
    Head,
    Framing,
};

/// What ended a request under way, in the order of the tasks that it waits for.
enum class TransferEnd
{
    Finished,
    TookTooLong,
    HeadTookTooLong,
    Stalled,
};

/// The calls of libcurl that the downloads make. The library is loaded at the first picture from outside rather than
/// linked, as it brings a dozen libraries of its own (TLS, Kerberos, LDAP, SSH ...) to every start of the client.
struct CurlCalls
{
    decltype(&::curl_global_init) global_init;
    decltype(&::curl_global_cleanup) global_cleanup;
    decltype(&::curl_multi_init) multi_init;
    decltype(&::curl_multi_cleanup) multi_cleanup;
    decltype(&::curl_multi_setopt) multi_setopt;
    decltype(&::curl_multi_add_handle) multi_add_handle;
    decltype(&::curl_multi_remove_handle) multi_remove_handle;
    decltype(&::curl_multi_socket_action) multi_socket_action;
    decltype(&::curl_multi_info_read) multi_info_read;
    decltype(&::curl_easy_init) easy_init;
    decltype(&::curl_easy_cleanup) easy_cleanup;
    decltype(&::curl_easy_setopt) easy_setopt;
    decltype(&::curl_easy_getinfo) easy_getinfo;
    decltype(&::curl_easy_strerror) easy_strerror;
    decltype(&::curl_slist_append) slist_append;
    decltype(&::curl_slist_free_all) slist_free_all;
};

/// The library's calls, loaded on the first use, or why they could not be: the library of the headers' interface
/// (`libcurl.so.4`), and each of its calls, must be there.
const CurlCalls& Curl()
{
    struct Loaded
    {
        CurlCalls calls{};
        QString failure;
    };
    static const Loaded loaded = [] {
        Loaded result;
        // Never unloaded, not even as the process ends, as a lookup of a host's name may outlive its transfer.
        static QLibrary library(QStringLiteral("curl"), 4);
        library.setLoadHints(QLibrary::PreventUnloadHint);
        if (!library.load()) {
            result.failure = library.errorString();
            return result;
        }
        const auto resolve = [&](auto& call, const char* name) {
            call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(library.resolve(name));
            if (!call && result.failure.isEmpty())
                result.failure = Format("libcurl has no {0}", name);
        };
        CurlCalls& calls = result.calls;
        resolve(calls.global_init, "curl_global_init");
        resolve(calls.global_cleanup, "curl_global_cleanup");
        resolve(calls.multi_init, "curl_multi_init");
        resolve(calls.multi_cleanup, "curl_multi_cleanup");
        resolve(calls.multi_setopt, "curl_multi_setopt");
        resolve(calls.multi_add_handle, "curl_multi_add_handle");
        resolve(calls.multi_remove_handle, "curl_multi_remove_handle");
        resolve(calls.multi_socket_action, "curl_multi_socket_action");
        resolve(calls.multi_info_read, "curl_multi_info_read");
        resolve(calls.easy_init, "curl_easy_init");
        resolve(calls.easy_cleanup, "curl_easy_cleanup");
        resolve(calls.easy_setopt, "curl_easy_setopt");
        resolve(calls.easy_getinfo, "curl_easy_getinfo");
        resolve(calls.easy_strerror, "curl_easy_strerror");
        resolve(calls.slist_append, "curl_slist_append");
        resolve(calls.slist_free_all, "curl_slist_free_all");
        return result;
    }();
    if (!loaded.failure.isEmpty())
        throw HttpClientException(Format("Pictures cannot be downloaded without libcurl: {0}", loaded.failure));
    return loaded.calls;
}

/// Completes when fewer than LeastProgress bytes have `arrived` in one span.
Task<> Stalls(std::shared_ptr<const qint64> arrived, CancellationToken token)
{
    for (qint64 before = 0;; before = *arrived) {
        co_await Delay(PictureHttpClient::ProgressSpan, token);
        if (*arrived - before < PictureHttpClient::LeastProgress)
            co_return;
    }
}

} // namespace

struct PictureHttpClient::Sockets
{
    QSocketNotifier* read = nullptr;
    QSocketNotifier* write = nullptr;
};

struct PictureHttpClient::Transfer
{
    Transfer(std::function<bool(qint64)> mayHold, std::function<void(qint64, qint64)> arrives)
        : easy(Curl().easy_init()), mayHold(std::move(mayHold)), arrives(std::move(arrives))
    {}
    Transfer(const Transfer&) = delete;
    ~Transfer()
    {
        Curl().easy_cleanup(easy);
        Curl().slist_free_all(headers);
    }

    bool Refuse(Refusal why)
    {
        refusal = why;
        return false;
    }

    /// Counts `bytes` more over the wire: false where the answer is then refused.
    bool Count(qint64 bytes)
    {
        *wire += bytes;
        if (arrives)
            arrives(*wire, announced);
        const qint64 measured = std::max(*wire, announced);
        if (measured > LargestAnswer)
            return Refuse(Refusal::TooLarge);
        // The head is bounded apart, and a turn is refused on what its answer announces rather than on a first line.
        if (answerHead.IsIn() && mayHold && !mayHold(measured))
            return Refuse(Refusal::OverBudget);
        return true;
    }

    /// A line of a head, as it came, its end included.
    bool OnHeadLine(const char* data, qint64 size)
    {
        if ((head += size) > LargestHead)
            return Refuse(Refusal::HeadTooLarge);
        if (!Count(size))
            return false;
        // The lines past the last head (a chunked body's trailer, where the library hands it over) only count.
        if (answerHead.IsIn())
            return true;
        if (!answerHead.Read(QByteArray(data, size)))
            return Refuse(Refusal::Head);
        if (!answerHead.IsIn())
            return true;
        // What it announces counts from its head on, both within their bounds.
        if (answerHead.Length() >= 0)
            announced = head + answerHead.Length();
        return Count(0);
    }

    bool OnBody(const char* data, qint64 size)
    {
        if (!Count(size))
            return false;
        if (!answerHead.IsChunked()) {
            body.append(data, size);
            return true;
        }
        return dechunker.Feed(data, size, body) || Refuse(Refusal::Framing);
    }

    CURL* easy;
    curl_slist* headers = nullptr;
    char error[CURL_ERROR_SIZE] = {};
    std::function<bool(qint64)> mayHold;
    std::function<void(qint64, qint64)> arrives;
    bool isAdded = false;
    CompletionSource<> finished;
    std::optional<OutsideWork> underWay{std::in_place};
    CURLcode result = CURLE_OK;
    Refusal refusal = Refusal::None;

    /// The bytes of the heads, and of everything, that came over the wire, and what the head announced of them.
    qint64 head = 0;
    const std::shared_ptr<qint64> wire = std::make_shared<qint64>(0);
    qint64 announced = -1;
    AnswerHead answerHead;
    Dechunker dechunker;
    QByteArray body;
};

/// What the library calls back, always from within one of its calls that Act makes.
struct LibraryCalls
{
    static size_t OnHead(char* data, size_t size, size_t count, void* transfer)
    {
        const bool isTaken = static_cast<PictureHttpClient::Transfer*>(transfer)->OnHeadLine(data, qint64(count));
        return isTaken ? size * count : 0;
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* transfer)
    {
        const bool isTaken = static_cast<PictureHttpClient::Transfer*>(transfer)->OnBody(data, qint64(count));
        return isTaken ? size * count : CURL_WRITEFUNC_ERROR;
    }

    static int OnSocket(CURL*, curl_socket_t socket, int what, void* self, void*)
    {
        PictureHttpClient& client = *static_cast<PictureHttpClient*>(self);
        // Deleted later, as the library may stop watching a socket from within the notice of its own.
        const auto drop = [](QSocketNotifier* notifier) {
            if (notifier) {
                notifier->setEnabled(false);
                notifier->deleteLater();
            }
        };
        if (what == CURL_POLL_REMOVE) {
            if (const auto sockets = client._sockets.take(socket)) {
                drop(sockets->read);
                drop(sockets->write);
            }
            return 0;
        }
        std::shared_ptr<PictureHttpClient::Sockets>& sockets = client._sockets[socket];
        if (!sockets)
            sockets = std::make_shared<PictureHttpClient::Sockets>();
        const auto watch = [&client, socket](QSocketNotifier*& notifier, QSocketNotifier::Type type, bool isWanted,
                                             int event) {
            if (isWanted && !notifier) {
                notifier = new QSocketNotifier(socket, type, &client);
                QObject::connect(notifier, &QSocketNotifier::activated, &client,
                                 [&client, socket, event] { client.Act(socket, event); });
            }
            if (notifier)
                notifier->setEnabled(isWanted);
        };
        watch(sockets->read, QSocketNotifier::Read, what & CURL_POLL_IN, CURL_CSELECT_IN);
        watch(sockets->write, QSocketNotifier::Write, what & CURL_POLL_OUT, CURL_CSELECT_OUT);
        return 0;
    }

    static int OnTimer(CURLM*, long milliseconds, void* self)
    {
        QTimer& timer = *static_cast<PictureHttpClient*>(self)->_timer;
        if (milliseconds < 0)
            timer.stop();
        else
            timer.start(int(std::min<long>(milliseconds, 60'000)));
        return 0;
    }
};

PictureHttpClient::PictureHttpClient() : _timer(new QTimer(this))
{
    _timer->setSingleShot(true);
    connect(_timer, &QTimer::timeout, this, [this] { Act(CURL_SOCKET_TIMEOUT, 0); });
}

PictureHttpClient::~PictureHttpClient()
{
    if (!_multi)
        return;
    // The transfers ended as their requests unwound.
    Curl().multi_cleanup(_multi);
    Curl().global_cleanup();
}

void* PictureHttpClient::Multi()
{
    if (_multi)
        return _multi;
    const CurlCalls& curl = Curl();
    if (const CURLcode failure = curl.global_init(CURL_GLOBAL_DEFAULT); failure != CURLE_OK)
        throw HttpClientException(Format("Pictures cannot be downloaded: libcurl could not be set up ({0})",
                                         QString::fromUtf8(curl.easy_strerror(failure))));
    _multi = curl.multi_init();
    if (!_multi) {
        curl.global_cleanup();
        throw HttpClientException("Pictures cannot be downloaded: libcurl could not be set up");
    }
    curl.multi_setopt(_multi, CURLMOPT_SOCKETFUNCTION, &LibraryCalls::OnSocket);
    curl.multi_setopt(_multi, CURLMOPT_SOCKETDATA, this);
    curl.multi_setopt(_multi, CURLMOPT_TIMERFUNCTION, &LibraryCalls::OnTimer);
    curl.multi_setopt(_multi, CURLMOPT_TIMERDATA, this);
    return _multi;
}

Task<QByteArray> PictureHttpClient::Get(QString url, CancellationToken token, std::function<bool(qint64)> mayHold,
                                        std::function<void(qint64, qint64)> arrives)
{
    try {
        co_return co_await Instance()->Fetch(url.trimmed(), std::move(token), std::move(mayHold), std::move(arrives));
    } catch (const AnswerOverBudget&) {
        throw; // it waits its turn: no failure
    } catch (const Error& error) {
        Log::Error("Error fetching data from {0}: {1}", url, error);
        throw;
    }
}

Task<QByteArray> PictureHttpClient::Fetch(QString address, CancellationToken token, std::function<bool(qint64)> mayHold,
                                          std::function<void(qint64, qint64)> arrives)
{
    // The library would as readily read a file: address, or speak any of its other protocols.
    const QUrl url(address);
    if (url.scheme() != "http" && url.scheme() != "https")
        throw HttpClientException("Not an HTTP address");
    token.ThrowIfCancelled();

    // The library and its own are mapped off the frame loop's thread, once: some 5 ms.
    if (!_loading)
        _loading = RunOffThread([] { (void)Curl(); });
    co_await *_loading;
    token.ThrowIfCancelled();
    const CurlCalls& curl = Curl();
    CURLM* const multi = Multi();
    const auto transfer = std::make_shared<Transfer>(std::move(mayHold), std::move(arrives));
    CURL* const easy = transfer->easy;
    if (!easy)
        throw HttpClientException("The request could not be made");
    curl.easy_setopt(easy, CURLOPT_URL, url.toEncoded().constData());
    curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // A stream of several answers is not closed when one of them is given up.
    curl.easy_setopt(easy, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    // The body comes as it came over the wire, so that its framing counts too.
    curl.easy_setopt(easy, CURLOPT_HTTP_TRANSFER_DECODING, 0L);
    curl.easy_setopt(easy, CURLOPT_HTTP_CONTENT_DECODING, 0L);
    transfer->headers = curl.slist_append(nullptr, "Accept-Encoding: identity");
    curl.easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    curl.easy_setopt(easy, CURLOPT_USERAGENT, "Mozilla/5.0");
    curl.easy_setopt(easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // A transfer given up while its host's name is still being looked up leaves the lookup's thread behind rather
    // than wait for it on the main thread.
    curl.easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl.easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    curl.easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl.easy_setopt(easy, CURLOPT_HEADERFUNCTION, &LibraryCalls::OnHead);
    curl.easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &LibraryCalls::OnBody);
    curl.easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    if (curl.multi_add_handle(multi, easy) != CURLM_OK)
        throw HttpClientException("The request could not be made");
    transfer->isAdded = true;
    const auto end = qScopeGuard([this, transfer] { Remove(transfer); });

    CancellationSource timeLimit;
    const auto endTimeLimit = qScopeGuard([&timeLimit] { timeLimit.Cancel(); });
    const auto headIsLate = [](std::shared_ptr<const Transfer> transfer, CancellationToken token) -> Task<> {
        co_await Delay(LongestHead, token);
        // Past its head, the answer's own limits end it before this.
        if (transfer->answerHead.IsIn())
            co_await Delay(LongestAnswer, token);
    };
    std::vector<Task<>> ends{WithCancellation(transfer->finished.GetTask(), token),
                             Delay(LongestAnswer, timeLimit.Token()), headIsLate(transfer, timeLimit.Token()),
                             Stalls(transfer->wire, timeLimit.Token())};
    switch (TransferEnd(co_await WhenAny(std::move(ends)))) {
    case TransferEnd::Finished:
        break;
    case TransferEnd::TookTooLong:
        throw HttpClientException(Format("The answer was cut off after {0} s", LongestAnswer.count()));
    case TransferEnd::HeadTookTooLong:
        throw HttpClientException(
            Format("The answer was cut off: its head did not end within {0} s", LongestHead.count()));
    case TransferEnd::Stalled:
        throw HttpClientException(
            Format("The answer was cut off: less than {0} bytes came in {1} s", LeastProgress, ProgressSpan.count()));
    }
    switch (transfer->refusal) {
    case Refusal::None:
        break;
    case Refusal::HeadTooLarge:
        throw HttpClientException(Format("The answer's head was cut off at {0} bytes", LargestHead));
    case Refusal::TooLarge:
        throw HttpClientException(Format("The answer was cut off at {0} bytes", LargestAnswer));
    case Refusal::OverBudget:
        throw AnswerOverBudget("The answer was cut off: the answers under way hold all that they may");
    case Refusal::Head: {
        const AnswerHead& head = transfer->answerHead;
        throw HttpClientException(head.Reason(), head.Refused() == AnswerHead::Refusal::NoPicture ? head.Status() : 0);
    }
    case Refusal::Framing:
        throw HttpClientException(transfer->dechunker.Reason());
    }
    // The library ends a line of a head past 100 KiB as though it had run out of memory.
    if (transfer->result == CURLE_OUT_OF_MEMORY && !transfer->answerHead.IsIn())
        throw HttpClientException("The answer's head was cut off: one of its lines goes on past what is read of it");
    if (transfer->result != CURLE_OK)
        throw HttpClientException(transfer->error[0] ? QString::fromUtf8(transfer->error)
                                                     : QString::fromUtf8(curl.easy_strerror(transfer->result)));
    if (transfer->answerHead.IsChunked() && !transfer->dechunker.IsDone())
        throw HttpClientException("The answer ended within its chunks");
    co_return std::move(transfer->body);
}

void PictureHttpClient::Act(qintptr socket, int events)
{
    // Called only once the first transfer has set the library up.
    const CurlCalls& curl = Curl();
    int running = 0;
    ++_depth;
    curl.multi_socket_action(_multi, curl_socket_t(socket), events, &running);
    --_depth;
    int left = 0;
    while (CURLMsg* message = curl.multi_info_read(_multi, &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        Transfer* transfer = nullptr;
        curl.easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->result = message->data.result;
        curl.multi_remove_handle(_multi, transfer->easy);
        transfer->isAdded = false;
        transfer->underWay.reset();
        // Not from here: the request goes on within the frame.
        FrameLoop::Instance()->Post([finished = transfer->finished] { finished.SetResult(); });
    }
}

void PictureHttpClient::Remove(const std::shared_ptr<Transfer>& transfer)
{
    if (!transfer->isAdded)
        return;
    if (_depth > 0) {
        FrameLoop::Instance()->Post(this, [this, transfer] { Remove(transfer); });
        return;
    }
    // Removed before its end, it closes its connection, whatever the host sends after.
    Curl().multi_remove_handle(_multi, transfer->easy);
    transfer->isAdded = false;
}

} // namespace kestrova
