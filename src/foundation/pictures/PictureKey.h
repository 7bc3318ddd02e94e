#pragma once

#include <QString>

namespace kestrova {

/// What a picture is cached under, and the name of its file: a hash of its address without the query, in hexadecimal,
/// followed by the query, which is taken for the picture's version.
class PictureKey
{
public:
    explicit PictureKey(const QString& url);

    QString Text() const { return _hash + _query; }
    bool HasVersion() const { return !_query.isEmpty(); }
    /// What the names of all versions' files begin with.
    const QString& Unversioned() const { return _hash; }
    /// False where the query would lead out of the picture folder.
    bool CanNameFile() const { return IsFileName(Text()); }
    /// Whether `fileName` holds another version of this picture.
    bool Supersedes(const QString& fileName) const;
    /// Whether `fileName` is named as a picture's file is, rather than as earlier versions of the game named them, and
    /// names a file of the folder itself.
    static bool IsFileName(const QString& fileName);

private:
    QString _hash;
    QString _query;
};

} // namespace kestrova
