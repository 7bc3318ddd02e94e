#include "foundation/pictures/RemotePicture.h"

#include "core/FrameLoop.h"
#include "engine/controls/Picture.h"
#include "engine/scene/Stage.h"
#include "foundation/pictures/SpriteCache.h"
#include "foundation/pictures/decoding/PictureDecoder.h"

namespace kestrova {

namespace {

/// The side to decode at for `picture`. Before its template has been laid out it has no size of its own, and the
/// nearest item around it that has one bounds what it can show.
int ShownSideOf(const QQuickItem* picture)
{
    for (const QQuickItem* item = picture; item; item = item->parentItem()) {
        if (const double longer = std::max(item->width(), item->height()); longer > 0)
            return ShownSide(longer * Stage::Instance()->PixelScale());
    }
    return 0;
}

/// The load that a Picture is waiting for. It is the Picture's child, and deleting it drops the load.
class PendingPicture : public QObject
{
public:
    explicit PendingPicture(Picture* picture) : _picture(picture) { setParent(picture); }

    ~PendingPicture() override
    {
        // Not at once: the same address may be asked for again in this frame, and then takes the download over.
        if (FrameLoop* loop = FrameLoop::Instance())
            loop->Post([cancellation = _cancellation]() mutable { cancellation.Cancel(); });
    }

    static void Drop(const Picture* picture)
    {
        for (QObject* child : QObjectList(picture->children()))
            delete dynamic_cast<PendingPicture*>(child);
    }

    Task<bool> Show(QString url, PictureLifetime ttl)
    {
        const Task<QImage> load =
            SpriteCache::Instance()->Load(url, _cancellation.Token(), ttl, true, ShownSideOf(_picture));
        if (!load.IsDone()) {
            _picture->SetImage({});
            co_await load;
            if (!_picture->Image().isNull())
                throw OperationCanceled();
        }
        _picture->SetImage(load.Result());
        co_return !load.Result().isNull();
    }

private:
    Picture* _picture;
    CancellationSource _cancellation;
};

} // namespace

Task<bool> ShowRemotePicture(Picture* picture, const std::optional<QString>& url, PictureLifetime ttl)
{
    PendingPicture::Drop(picture);
    return (new PendingPicture(picture))->Show(url.value_or(QString()), ttl);
}

void ClearRemotePicture(Picture* picture)
{
    PendingPicture::Drop(picture);
    picture->SetImage({});
}

Task<QImage> LoadRemotePicture(QString url, CancellationToken token, PictureLifetime ttl, bool useDisk)
{
    return SpriteCache::Instance()->Load(std::move(url), std::move(token), ttl, useDisk);
}

Task<QImage> LoadRemotePictureFor(const Picture* picture, QString url, PictureLifetime ttl, CancellationToken token)
{
    return SpriteCache::Instance()->Load(std::move(url), std::move(token), ttl, true, ShownSideOf(picture));
}

} // namespace kestrova
