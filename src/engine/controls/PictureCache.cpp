#include "engine/controls/PictureCache.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace kestrova {

namespace {

constexpr int ParsedArtLimit = 200;
constexpr int DrawnBytesLimit = 48 << 20;

QString ArtPath(const QString& name)
{
    return ":/art/" + name + ".svg";
}

} // namespace

PictureCache::PictureCache() : _art(ParsedArtLimit), _drawn(DrawnBytesLimit) {}

PictureCache::~PictureCache() = default;

bool PictureCache::HasArt(const QString& name)
{
    return QFile::exists(ArtPath(name));
}

QImage PictureCache::Art(const QString& name, QSize size)
{
    QSvgRenderer* renderer = Renderer(name);
    if (!renderer)
        return {};
    if (size.isEmpty())
        size = renderer->defaultSize();
    return Find(QString("%1x%2 %3").arg(size.width()).arg(size.height()).arg(name), [&] {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer->render(&painter);
        return image;
    });
}

QSize PictureCache::ArtSize(const QString& name)
{
    const QSvgRenderer* renderer = Renderer(name);
    return renderer ? renderer->defaultSize() : QSize();
}

QImage PictureCache::Find(const QString& key, const std::function<QImage()>& draw)
{
    if (const QImage* kept = _drawn.object(key))
        return *kept;
    const QImage image = draw();
    _drawn.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

QSvgRenderer* PictureCache::Renderer(const QString& name)
{
    if (name.isEmpty())
        return nullptr;
    if (!_art.contains(name)) {
        if (HasArt(name))
            _art.insert(name, new QSvgRenderer(ArtPath(name)));
        else
            qWarning("There is no art named %s", qUtf8Printable(name));
    }
    return _art.object(name);
}

} // namespace kestrova
