#include "foundation/pictures/RemotePicture.h"

#include "core/FrameLoop.h"
#include "engine/controls/Picture.h"
#include "engine/scene/Stage.h"
#include "foundation/pictures/PictureDecoder.h"
#include "foundation/pictures/SpriteCache.h"

namespace kestrova {

namespace {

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
        // Its size on screen is known once its template has been laid out; before that only the limits hold.
        const double shown = std::max(_picture->width(), _picture->height()) * Stage::Instance()->PixelScale();
        const Task<QImage> load =
            SpriteCache::Instance()->Load(url, _cancellation.Token(), ttl, true, ShownSide(shown));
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

} // namespace kestrova
