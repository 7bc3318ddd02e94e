#pragma once

#include <QImage>
#include <QString>

#include <memory>
#include <mutex>

class QThreadPool;

namespace kestrova {

/// Our art as it was drawn before, at each size, so that a later start reads its pictures instead of drawing them.
/// A file is named after the art's own bytes and the size, and the folder after the program that drew it (its Qt
/// and its build, with the fonts and the drawing code in it), so art that has changed is drawn anew. A file that is
/// not what its name says is drawn anew and written again. Any thread may use it.
class DrawnArtFolder
{
public:
    /// What the folder's files may take together; a write that would go beyond it empties the folder first.
    static constexpr qint64 DefaultBudget = 64 * 1024 * 1024;

    /// The folders of other builds beside `folder` are removed, later, on the first write. A `folder` that is a link,
    /// or no folder, is refused: nothing is read from it or kept in it.
    explicit DrawnArtFolder(QString folder, qint64 budget = DefaultBudget);
    /// Finishes the writes under way.
    ~DrawnArtFolder();

    /// What identifies a piece of art, from its file's bytes.
    static QString ArtId(const QByteArray& art);

    /// The art of that id drawn at that size, or a null picture if the folder holds none.
    QImage Read(const QString& artId, QSize size) const;
    /// Keeps `picture`, of the form that Read gives, on a thread of its own; a failure only logs.
    void Write(const QString& artId, const QImage& picture);
    /// Waits for the writes begun.
    void Settle();
    /// Where this program's pictures are.
    const QString& Folder() const { return _folder; }

private:
    QString FilePath(const QString& artId, QSize size) const;
    void Store(const QString& path, const QImage& picture);
    /// Takes room for a file of `bytes` at `path` within the budget, emptying the folder where it is spent; false if
    /// the budget is smaller than the file.
    bool Reserve(const QString& path, qint64 bytes);

    QString _root;
    QString _folder;
    qint64 _budget;
    std::once_flag _opened;
    /// Where the folder is a link, or no folder: nothing is kept.
    bool _isRefused = false;
    std::mutex _room;
    qint64 _used = 0;
    std::unique_ptr<QThreadPool> _writer;
};

} // namespace kestrova
