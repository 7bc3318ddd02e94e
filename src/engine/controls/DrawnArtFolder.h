#pragma once

#include <QImage>
#include <QString>

#include <mutex>

namespace kestrova {

/// Our art as it was drawn before, at each size, so that a later start reads its pictures instead of drawing them.
/// A file is named after the art's own bytes and the size, and the folder after the Qt that drew it, so art that
/// has changed is drawn anew. A file that is not what its name says is drawn anew and written again. Any thread may
/// use it.
class DrawnArtFolder
{
public:
    /// What the folder's files may take together; beyond it nothing more is written.
    static constexpr qint64 DefaultBudget = 64 * 1024 * 1024;

    /// The folders of other versions beside `folder` are removed, later, on the first write.
    explicit DrawnArtFolder(QString folder, qint64 budget = DefaultBudget);

    /// What identifies a piece of art, from its file's bytes.
    static QString ArtId(const QByteArray& art);

    /// The art of that id drawn at that size, or a null picture if the folder holds none.
    QImage Read(const QString& artId, QSize size) const;
    /// Keeps `picture`, of the form that Read gives; a failure only logs.
    void Write(const QString& artId, const QImage& picture);

private:
    QString FilePath(const QString& artId, QSize size) const;
    /// Takes room for `bytes` within the budget; false once it is spent.
    bool Reserve(qint64 bytes);

    QString _root;
    QString _folder;
    qint64 _budget;
    std::once_flag _opened;
    std::mutex _room;
    qint64 _used = 0;
};

} // namespace kestrova
