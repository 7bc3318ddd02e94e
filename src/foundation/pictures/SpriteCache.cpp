#include "foundation/pictures/SpriteCache.h"

#include "core/AppLifecycle.h"
#include "core/Async.h"
#include "core/Log.h"
#include "core/OutsideWork.h"
#include "foundation/http/PictureHttpClient.h"
#include "foundation/pictures/decoding/PictureDecoder.h"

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
    // Nothing of a picture is saved, so no worker is waited for.
    AppLifecycle::Instance()->Quitting.Subscribe(this, [this] { _workers.Stop(); });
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
    QImage picture;
    if (request.useDisk)
        picture = co_await ReadStored(request, token);
    if (picture.isNull() && !_refused.contains(key.Text()))
        picture = co_await Download(request, token);
    if (!picture.isNull())
        _memory.insert(request.MemoryKey(), new QImage(picture), picture.sizeInBytes());
    co_return picture;
}

Task<QImage> SpriteCache::ReadStored(Request request, CancellationToken token)
{
    const PictureKey key(request.url);
    const QString host = PictureFetches::HostOf(QUrl(request.url.trimmed()));
    // The bytes read are those held, of what the file took at the start: one that has grown since is read again
    // within a hold of what it takes now, and one that grows again meanwhile is downloaded. No picture takes more than
    // the largest file, which fits its host's share, whatever the disk counts: one larger is deleted as it is read.
    std::shared_ptr<PictureWorkers::Hold> held;
    std::optional<QByteArray> bytes;
    for (qint64 most = std::clamp<qint64>(_store.FileBytes(key), 1, picture_limits::LargestFile), reads = 0;
         most > 0 && reads < 2; ++reads) {
        held.reset();
        held = co_await _workers.HoldBytes(host, most, token);
        PictureStore::Found found = co_await _store.Read(key, most);
        bytes = std::move(found.bytes);
        most = found.larger;
    }
    if (!bytes)
        co_return QImage();
    held->Resize(bytes->size());
    const PictureWorkers::Decoded decoded = co_await _workers.Decode(host, *bytes, request.shownSide, token);
    if (decoded.outcome == PictureWorkers::Outcome::Decoded) {
        co_await _store.Used(key);
        co_return decoded.picture;
    }
    // A file that an earlier version kept though it costs too much to decode is neither fetched nor decoded again in
    // the run; one that does not decode costs a download.
    if (decoded.outcome == PictureWorkers::Outcome::Costly) {
        Log::Warning("[SpriteCache] A kept picture too costly to decode: {0}", request.url);
        _refused.insert(key.Text(), new bool(true));
    }
    if (decoded.outcome != PictureWorkers::Outcome::Unavailable)
        co_await _store.Delete(key);
    co_return QImage();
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
    // meanwhile takes the same bytes, which are held within the budget of those that wait for their decode as long.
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
    const auto [held, bytes] = co_await WithCancellation(*download->answer, token);
    if (!held)
        co_return QImage();
    const QString host = PictureFetches::HostOf(QUrl(request.url.trimmed()));
    const PictureWorkers::Decoded decoded = co_await _workers.Decode(host, bytes, request.shownSide, token);
    // What was refused or cost too much to decode is paid for once a run, and never kept for the next.
    switch (decoded.outcome) {
    case PictureWorkers::Outcome::Decoded:
        if (request.useDisk && !std::exchange(download->isStored, true))
            co_await _store.Write(PictureKey(request.url), bytes, request.ttl);
        break;
    case PictureWorkers::Outcome::Refused:
        Log::Error("[SpriteCache] Not a picture, or one beyond the limits: {0}", request.url);
        _refused.insert(key, new bool(true));
        break;
    case PictureWorkers::Outcome::Costly:
        Log::Warning("[SpriteCache] A picture too costly to decode: {0}", request.url);
        _refused.insert(key, new bool(true));
        break;
    case PictureWorkers::Outcome::Unavailable:
        break;
    }
    co_return decoded.picture;
}

Task<SpriteCache::Answer> SpriteCache::DownloadInTurn(QString url, CancellationToken token)
{
    static_assert(PictureHttpClient::LargestAnswer <= PictureFetches::MostBytesFromOneHost,
                  "the largest answer fits once its host holds nothing else");
    static_assert(PictureHttpClient::LargestAnswer <= picture_limits::LargestFile, "every answer may be decoded");
    static_assert(picture_limits::LargestFile <= PictureWorkers::MostBytesHeld,
                  "the largest file is held once its host holds nothing else");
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
            // The turn ends with the bytes in, and they wait for their decode within a budget of their own.
            std::shared_ptr<PictureWorkers::Hold> room = co_await _workers.HoldBytes(host, bytes.size(), token);
            co_return {std::move(room), std::move(bytes)};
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
