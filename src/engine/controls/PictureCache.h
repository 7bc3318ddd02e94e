#pragma once

#include "core/Service.h"

#include <QCache>
#include <QImage>

class QSvgRenderer;

namespace kestrova {

/// Our own art, parsed once, and the pictures drawn at their size on screen, shared by all that show the same.
class PictureCache : public Service<PictureCache>
{
public:
    PictureCache();
    ~PictureCache() override;

    static bool HasArt(const QString& name);
    /// The art as a sprite, at its own size unless `size` is given; null if there is no such art.
    QImage Art(const QString& name, QSize size = {});
    QSize ArtSize(const QString& name);

    /// The picture kept under `key`, which `draw` makes if there is none.
    QImage Find(const QString& key, const std::function<QImage()>& draw);

private:
    QSvgRenderer* Renderer(const QString& name);

    QCache<QString, QSvgRenderer> _art;
    QCache<QString, QImage> _drawn;
};

} // namespace kestrova
