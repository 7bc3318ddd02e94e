#pragma once

#include <QByteArray>

#include <optional>

/// What a picture's file says of its cost, read from its structure before it is decoded: a file of a few kilobytes
/// can otherwise make a decoder inflate, loop or draw for minutes.
namespace kestrova::PictureStructure {

/// The PNG in `bytes` without its text chunks, which the game never shows and the decoder would inflate whole; or
/// nullopt where its chunks run past its end, its header is broken or decodes to more than `mostBytes`, or its
/// image data inflates past what its header needs.
std::optional<QByteArray> PngWithoutText(const QByteArray& bytes, qint64 mostBytes);

/// The scans of the JPEG in `bytes` before its end marker. A progressive decoder passes over the whole picture for
/// each, and nothing else bounds their number.
int CountJpegScans(const QByteArray& bytes);

/// Past these, reading a drawing's markup costs more than its bytes: the XML reader compares each attribute of an
/// element with every earlier one of it, so that one element of 85,000 attributes took 32 s to read, and resolves
/// each prefix against every namespace declared around it. The game's drawings have at most eight attributes an
/// element and two declarations in all.
inline constexpr int MostAttributes = 64;
inline constexpr int MostNamespaceDeclarations = 64;

/// The elements that the SVG in `bytes` draws, each `<use>` counted as all that it stands for and each line or curve
/// of a path or a shape's points as two more; nullopt where they pass `mostElements`, or their bytes together
/// `mostBytes`, where it is no self-contained drawing (an <image> or a style sheet instruction would have the renderer
/// read a local file), or where its markup would cost more to read than the bounds above (its attributes, namespaces
/// and entities).
std::optional<int> CountDrawnSvgElements(const QByteArray& bytes, int mostElements, qint64 mostBytes);

} // namespace kestrova::PictureStructure
