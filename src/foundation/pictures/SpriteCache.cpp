#include "foundation/pictures/SpriteCache.h"

#include "core/AppLifecycle.h"
#include "core/Async.h"
#include "core/Log.h"
#include "core/OutsideWork.h"
#include "foundation/http/PictureHttpClient.h"
#include "foundation/pictures/PictureDecoder.h"

#include <QScopeGuard>
#include <QUrl>

namespace kestrova {

struct SpriteCache::SharedLoad
{
    CancellationSource cancellation;
    std::optional<Task<QImage>> picture;
    int waiters = 0;
};

struct SpriteCache::SharedDownload
{
    CancellationSource cancellation;
    std::optional<Task<Answer>> answer;
    int waiters = 0;
    bool isStored = false;
};

SpriteCache::SpriteCache()
{
    AppLifecycle::Instance()->LowMemory.Subscribe(this, &SpriteCache::DropMemory);
}

QString SpriteCache::Request::MemoryKey() const
{
    const QString key = PictureKey(url).Text();
    return shownSide > 0 ? key + '@' + QString::number(shownSide) : key;
}

Task<QImage> SpriteCache::Load(QString url, CancellationToken token, PictureLifetime ttl, bool useDisk, int shownSide)
{
    if (url.trimmed().isEmpty())
        co_return QImage();
    const Request request{url, ttl, useDisk, shownSide};
    const QString key = request.MemoryKey();
    // One decoded for no size in particular, as those preloaded are, does as well.
    for (const QString& heldKey : {key, PictureKey(url).Text()}) {
        if (const QImage* held = _memory.object(heldKey))
            co_return *held;
    }
    token.ThrowIfCancelled();

    const std::shared_ptr<SharedLoad> load = JoinOrStart(request);
    const Task<QImage> picture = WithCancellation(*load->picture, token);
    ++load->waiters;
    co_await Succeeds(picture);
    if (--load->waiters == 0) {
        if (_loads.value(key) == load)
            _loads.remove(key);
        load->cancellation.Cancel();
    }
    co_return picture.Result();
}

void SpriteCache::DropMemory()
{
    const int held = int(_memory.count());
    _memory.clear();
    MemoryDropped.Raise(held);
}

std::shared_ptr<SpriteCache::SharedLoad> SpriteCache::JoinOrStart(const Request& request)
{
    std::shared_ptr<SharedLoad>& load = _loads[request.MemoryKey()];
    if (!load || load->picture->IsDone()) {
        load = std::make_shared<SharedLoad>();
        load->picture = Fetch(request, load->cancellation.Token());
    }
    return load;
}

Task<QImage> SpriteCache::Fetch(Request request, CancellationToken token)
{
    const PictureKey key(request.url);
    if (_refused.contains(key.Text()))
        co_return QImage();
    co_await _store.DeleteOlderVersions(key, request.url);
    TimedDecode stored;
    if (request.useDisk)
        stored = co_await _store.Read(key, request.shownSide);
    // A file that an earlier version kept though it costs much to decode is shown this once, and neither fetched nor
    // decoded again in the run.
    if (stored.IsCostly())
        _refused.insert(key.Text(), new bool(true));
    QImage picture = std::move(stored.picture);
    if (picture.isNull())
        picture = co_await Download(request, token);
    if (!picture.isNull())
        _memory.insert(request.MemoryKey(), new QImage(picture), picture.sizeInBytes());
    co_return picture;
}

std::shared_ptr<SpriteCache::SharedDownload> SpriteCache::JoinOrStartDownload(const QString& url)
{
    std::shared_ptr<SharedDownload>& download = _downloads[PictureKey(url).Text()];
    if (!download) {
        download = std::make_shared<SharedDownload>();
        download->answer = DownloadInTurn(url, download->cancellation.Token());
    }
    return download;
}

Task<QImage> SpriteCache::Download(Request request, CancellationToken token)
{
    // Shared until the last load of the address at any size has decoded it, so that one asked for at another size
    // meanwhile takes the same bytes; the turn, and the bytes that it holds, last as long.
    const QString key = PictureKey(request.url).Text();
    const std::shared_ptr<SharedDownload> download = JoinOrStartDownload(request.url);
    ++download->waiters;
    const auto leave = qScopeGuard([this, key, download] {
        if (--download->waiters > 0)
            return;
        if (_downloads.value(key) == download)
            _downloads.remove(key);
        download->cancellation.Cancel();
    });
    const auto [turn, bytes] = co_await WithCancellation(*download->answer, token);
    if (!turn)
        co_return QImage();
    const TimedDecode decoded = co_await RunCostlyOffThread(
        [bytes, shownSide = request.shownSide] { return DecodePictureTimed(bytes, shownSide); });
    // What was refused or cost much to decode is paid for once a run, and never kept for the next.
    if (decoded.picture.isNull() || decoded.IsCostly())
        _refused.insert(PictureKey(request.url).Text(), new bool(true));
    if (decoded.picture.isNull())
        Log::Error("[SpriteCache] Not a picture, or one beyond the limits: {0}", request.url);
    else if (decoded.IsCostly())
        Log::Warning("[SpriteCache] A picture too costly to decode again: {0}", request.url);
    else if (request.useDisk && !std::exchange(download->isStored, true))
        co_await _store.Write(PictureKey(request.url), bytes, request.ttl);
    co_return decoded.picture;
}

Task<SpriteCache::Answer> SpriteCache::DownloadInTurn(QString url, CancellationToken token)
{
    static_assert(PictureHttpClient::LargestAnswer <= PictureFetches::MostBytesFromOneHost,
                  "the largest answer fits once its host holds nothing else");
    // An answer that does not fit beside those under way waits for room for what it came to, and asks again; it was
    // cut off as soon as it did not fit, from its head where it announces its length.
    const QString host = PictureFetches::HostOf(QUrl(url.trimmed()));
    qint64 room = 0;
    for (int attempt = 1;;) {
        std::shared_ptr<PictureFetches::Turn> turn = co_await _fetches.Take(host, token, room);
        try {
            const std::weak_ptr held(turn);
            QByteArray bytes = co_await PictureHttpClient::Get(
                url, turn->Download(token),
                [held](qint64 received) {
                    const auto holder = held.lock();
                    return holder && holder->Holds(received);
                },
                [held](qint64 received, qint64 announced) {
                    if (const auto holder = held.lock())
                        holder->Arrives(received, announced);
                });
            turn->Arrived();
            co_return {std::move(turn), std::move(bytes)};
        } catch (const OperationCanceled&) {
            // Taken back for a host that waited: it asks again in its turn, and has not failed.
            if (!turn->WasTakenBack() || token.IsCancelled())
                throw;
        } catch (const AnswerOverBudget& refusal) {
            if (attempt++ == MostAttempts) {
                Log::Error("[SpriteCache] {0}: {1}", url, refusal);
                co_return {};
            }
            room = turn->Wanted();
        } catch (const HttpClientException&) {
            co_return {};
        }
    }
}

} // namespace kestrova
