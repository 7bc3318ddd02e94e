/*
 * Keeps parsed art and finished pictures in two bounded caches and draws missing pictures on a
 * small thread pool. Begin queues a Drawing under its key, and Settle later moves finished ones
 * into the picture cache. Pool threads touch just the Drawing and its ParsedArt, never the caches,
 * which therefore need no lock. Art drawn in earlier runs is read from the DrawnArtFolder, if
 * there is one, before anything is rendered.
 */
#include "engine/controls/PictureCache.h"

#include "platform/DataFolder.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QThreadPool>

namespace kestrova {

namespace {

constexpr int ParsedArtLimit = 200;
// The limit is 48 MiB in bytes. A picture of 1024x1024 takes 4 MiB, so twelve of them fill it.
constexpr int DrawnBytesLimit = 48 << 20;
constexpr int DrawingThreads = 3;

QString ArtPath(const QString& name)
{
    return ":/art/" + name + ".svg";
}

} // namespace

// Our art is still, so its renderer starts no timer and handles no event: it may be drawn, and let go, anywhere.
PictureCache::ParsedArt::ParsedArt(const QString& path, DrawnArtFolder* drawn) : _drawn(drawn)
{
    QFile file(path);
    const QByteArray art = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    _renderer = std::make_unique<QSvgRenderer>(art);
    _size = _renderer->defaultSize();
    if (_drawn)
        _id = DrawnArtFolder::ArtId(art);
}

// Stands here because the header merely declares QSvgRenderer, and deleting it needs the full
// type.
PictureCache::ParsedArt::~ParsedArt() = default;

QImage PictureCache::ParsedArt::Draw(QSize size)
{
    if (_drawn) {
        if (QImage kept = _drawn->Read(_id, size); !kept.isNull())
            return kept;
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    {
        // Several drawings can share one renderer, so rendering is locked; reading and writing the
        // folder stay outside the lock.
        const std::lock_guard lock(_drawing);
        _renderer->render(&painter);
    }
    painter.end();
    if (_drawn)
        _drawn->Write(_id, image);
    return image;
}

const QImage& PictureCache::Drawing::Result()
{
    Run();
    return _drawn.image;
}

void PictureCache::Drawing::Run()
{
    // A second caller waits here until the first has finished, so after Run the picture is there,
    // whichever thread drew it.
    std::call_once(_once, [this] {
        // The exchange lets go of the work once it has run, and with it the image and art that it
        // captured.
        if (_work)
            _drawn = std::exchange(_work, nullptr)();
        // Set last: whoever sees it true may read _drawn without a lock.
        _done = true;
    });
}

PictureCache::PictureCache()
    : _art(ParsedArtLimit), _drawn(DrawnBytesLimit),
      _drawnArt(DataFolder::Instance() ? std::make_unique<DrawnArtFolder>(DataFolder::File("DrawnArt")) : nullptr),
      _pool(std::make_unique<QThreadPool>())
{
    // A few threads beside the main one, which draws a picture itself where none of them has begun it.
    _pool->setMaxThreadCount(DrawingThreads);
}

PictureCache::~PictureCache()
{
    // Nothing that a pool thread still draws outlives the cache's art.
    for (const std::shared_ptr<Drawing>& drawing : std::as_const(_pending))
        drawing->Run();
    // The pool's tasks must end before the members go, as each ParsedArt holds a bare pointer into
    // _drawnArt.
    _pool->waitForDone();
}

bool PictureCache::HasArt(const QString& name)
{
    return QFile::exists(ArtPath(name));
}

QString PictureCache::ArtKey(const QString& name, QSize size)
{
    return QString("%1x%2 %3").arg(size.width()).arg(size.height()).arg(name);
}

QImage PictureCache::Art(const QString& name, QSize size)
{
    const std::shared_ptr<ParsedArt> art = Parsed(name);
    if (!art)
        return {};
    // Settled before the key is built, so that asking for no size and for the art's own size share
    // one entry.
    if (size.isEmpty())
        size = art->Size();
    return Find(ArtKey(name, size), [&] { return art->Draw(size); });
}

QSize PictureCache::ArtSize(const QString& name)
{
    const std::shared_ptr<ParsedArt> art = Parsed(name);
    return art ? art->Size() : QSize();
}

QImage PictureCache::Find(const QString& key, const std::function<QImage()>& draw)
{
    if (std::optional<QImage> kept = Kept(key))
        return *std::move(kept);
    if (const auto pending = _pending.find(key); pending != _pending.end()) {
        // Copied, because Settle erases the entry that holds it.
        const QImage image = pending.value()->Result();
        Settle();
        return image;
    }
    const QImage image = draw();
    Keep(key, image);
    return image;
}

std::optional<QImage> PictureCache::Kept(const QString& key)
{
    const QImage* kept = _drawn.object(key);
    // A copy of the image, since a later insert may push the cached one out.
    return kept ? std::optional(*kept) : std::nullopt;
}

std::shared_ptr<PictureCache::Drawing> PictureCache::Begin(const QString& key, Drawing::Work work)
{
    // Moves drawings that finished meanwhile into the cache, where the lookup below finds them.
    Settle();
    if (std::optional<QImage> kept = Kept(key))
        return std::make_shared<Drawing>(*std::move(kept));
    // Creates an empty entry for a new key. For a key under way it finds the first drawing, and
    // the new work is dropped.
    std::shared_ptr<Drawing>& pending = _pending[key];
    if (!pending) {
        pending = std::make_shared<Drawing>(std::move(work));
        _pool->start([drawing = pending] { drawing->Run(); });
    }
    return pending;
}

void PictureCache::Settle()
{
    for (auto pending = _pending.begin(); pending != _pending.end();) {
        if (!pending.value()->IsDone()) {
            ++pending;
            continue;
        }
        const Drawing::Drawn& drawn = pending.value()->_drawn;
        if (!drawn.art.isNull())
            Keep(drawn.artKey, drawn.art);
        Keep(pending.key(), drawn.image);
        pending = _pending.erase(pending);
    }
}

void PictureCache::Keep(const QString& key, const QImage& image)
{
    // The cost is the size in bytes. QCache does not keep a picture that alone exceeds the limit,
    // so a later request draws it again.
    _drawn.insert(key, new QImage(image), image.sizeInBytes());
}

std::shared_ptr<PictureCache::ParsedArt> PictureCache::Parsed(const QString& name)
{
    if (name.isEmpty())
        return nullptr;
    if (!_art.contains(name)) {
        if (HasArt(name))
            _art.insert(name,
                        new std::shared_ptr<ParsedArt>(std::make_shared<ParsedArt>(ArtPath(name), _drawnArt.get())));
        else
            qWarning("There is no art named %s", qUtf8Printable(name));
    }
    // The cache holds shared pointers, so art that is pushed out lives on while a drawing still
    // uses it.
    const std::shared_ptr<ParsedArt>* art = _art.object(name);
    return art ? *art : nullptr;
}

} // namespace kestrova
