#include "foundation/pictures/SpriteCache.h"

#include "core/AppLifecycle.h"
#include "core/Async.h"
#include "core/Log.h"
#include "core/OutsideWork.h"
#include "foundation/http/CalvrethHttpClient.h"
#include "foundation/pictures/PictureDecoder.h"

namespace kestrova {

struct SpriteCache::SharedLoad
{
    CancellationSource cancellation;
    std::optional<Task<QImage>> picture;
    int waiters = 0;
};

SpriteCache::SpriteCache()
{
    AppLifecycle::Instance()->LowMemory.Subscribe(this, &SpriteCache::DropMemory);
}

Task<QImage> SpriteCache::Load(QString url, CancellationToken token, PictureLifetime ttl, bool useDisk)
{
    if (url.trimmed().isEmpty())
        co_return QImage();
    const QString key = PictureKey(url).Text();
    if (const QImage* held = _memory.object(key))
        co_return *held;
    token.ThrowIfCancelled();

    const std::shared_ptr<SharedLoad> load = JoinOrStart(url, ttl, useDisk);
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

std::shared_ptr<SpriteCache::SharedLoad> SpriteCache::JoinOrStart(const QString& url, PictureLifetime ttl, bool useDisk)
{
    std::shared_ptr<SharedLoad>& load = _loads[PictureKey(url).Text()];
    if (!load || load->picture->IsDone()) {
        load = std::make_shared<SharedLoad>();
        load->picture = Fetch(url, load->cancellation.Token(), ttl, useDisk);
    }
    return load;
}

Task<QImage> SpriteCache::Fetch(QString url, CancellationToken token, PictureLifetime ttl, bool useDisk)
{
    const PictureKey key(url);
    co_await _store.DeleteOlderVersions(key, url);
    QImage picture;
    if (useDisk)
        picture = co_await _store.Read(key);
    if (picture.isNull())
        picture = co_await Download(url, token, ttl, useDisk);
    if (!picture.isNull())
        _memory.insert(key.Text(), new QImage(picture), picture.sizeInBytes());
    co_return picture;
}

Task<QImage> SpriteCache::Download(QString url, CancellationToken token, PictureLifetime ttl, bool useDisk)
{
    QByteArray bytes;
    try {
        bytes = co_await CalvrethHttpClient::GetByteArrayFromUrlAsync(url, token);
    } catch (const HttpClientException&) {
        co_return QImage();
    }
    const QImage picture = co_await RunOffThread([bytes] { return DecodePicture(bytes); });
    if (picture.isNull())
        Log::Error("[SpriteCache] Not a picture, or one beyond the limits: {0}", url);
    else if (useDisk)
        co_await _store.Write(PictureKey(url), bytes, ttl);
    co_return picture;
}

} // namespace kestrova
