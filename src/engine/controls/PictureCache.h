#pragma once

#include "core/Service.h"
#include "engine/controls/DrawnArtFolder.h"

#include <QCache>
#include <QHash>
#include <QImage>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

class QSvgRenderer;
class QThreadPool;

namespace kestrova {

/// Our own art, parsed once, and the pictures drawn at their size on screen, shared by all that show the same.
class PictureCache : public Service<PictureCache>
{
public:
    /// One piece of art, parsed. Any thread may draw it; one at a time does.
    class ParsedArt
    {
    public:
        /// Pictures that were drawn before are read from `drawn`, if given, and those drawn are kept there.
        explicit ParsedArt(const QString& path, DrawnArtFolder* drawn = nullptr);
        ~ParsedArt();

        QSize Size() const { return _size; }
        /// The art drawn at `size` into a transparent picture.
        QImage Draw(QSize size);

    private:
        std::unique_ptr<QSvgRenderer> _renderer;
        QSize _size;
        DrawnArtFolder* _drawn;
        QString _id;
        std::mutex _drawing;
    };

    /// A picture that the thread pool draws while the frame goes on. Whoever needs it first takes it: drawn there if
    /// no pool thread has begun it yet, else waited for the pool thread that has.
    class Drawing
    {
    public:
        /// The picture, and the art that was drawn for it, if any, with the key under which `Art` would keep it.
        struct Drawn
        {
            QImage image;
            QString artKey;
            QImage art;
        };
        using Work = std::function<Drawn()>;

        explicit Drawing(Work work) : _work(std::move(work)) {}
        explicit Drawing(QImage done) : _drawn{.image = std::move(done)} { _done = true; }

        const QImage& Result();
        bool IsDone() const { return _done; }

    private:
        friend class PictureCache;
        void Run();

        Work _work;
        std::once_flag _once;
        Drawn _drawn;
        std::atomic<bool> _done = false;
    };

    PictureCache();
    ~PictureCache() override;

    static bool HasArt(const QString& name);
    /// The art as a sprite, at its own size unless `size` is given; null if there is no such art.
    QImage Art(const QString& name, QSize size = {});
    QSize ArtSize(const QString& name);
    /// The parsed art, for drawing on another thread; null if there is no such art.
    std::shared_ptr<ParsedArt> Parsed(const QString& name);
    /// The key under which `Art` keeps the art of that name drawn at that size.
    static QString ArtKey(const QString& name, QSize size);

    /// The picture kept under `key`, which `draw` makes if there is none.
    QImage Find(const QString& key, const std::function<QImage()>& draw);
    /// The picture kept under `key`, if there is one.
    std::optional<QImage> Kept(const QString& key);
    /// The picture kept under `key`, done at once, or else its drawing, begun on the thread pool. What two ask for
    /// in one frame is drawn once.
    std::shared_ptr<Drawing> Begin(const QString& key, Drawing::Work work);

private:
    /// Keeps the drawings that have finished.
    void Settle();
    void Keep(const QString& key, const QImage& image);

    QCache<QString, std::shared_ptr<ParsedArt>> _art;
    QCache<QString, QImage> _drawn;
    /// Drawings under way, or done and not yet kept; those that ask for them only on the main thread.
    QHash<QString, std::shared_ptr<Drawing>> _pending;
    /// Where the art drawn in earlier runs is kept, if there is a data folder.
    std::unique_ptr<DrawnArtFolder> _drawnArt;
    std::unique_ptr<QThreadPool> _pool;
};

} // namespace kestrova
