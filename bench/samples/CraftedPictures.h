#pragma once

#include <QByteArray>
#include <QImage>

/// Picture files made to cost much, or to be just within a bound, which the picture tests and `bench_pictures` share.
namespace kestrova::CraftedPictures {

/// A PNG chunk of `type` holding `data`, with its length and check.
QByteArray Chunk(const QByteArray& type, const QByteArray& data);

/// A zlib stream of `size` bytes of `fill`, made without holding them.
QByteArray Deflated(qint64 size, char fill = '\0');

/// A PNG whose image data inflates to `dataSize` bytes of nothing: a few kilobytes that decode to many. Its pixels are
/// colour and alpha, or grey where `isGrey`.
QByteArray MadePng(quint32 width, quint32 height, int depth, qint64 dataSize, bool interlaced = false,
                   bool isGrey = false);

/// `png` with `chunks` put in right after its header.
QByteArray AfterHeader(const QByteArray& png, const QByteArray& chunks);

/// A compressed text chunk whose text inflates to `size` bytes of `fill`.
QByteArray CompressedText(int number, qint64 size, char fill = 'a');

QByteArray Encoded(const QImage& image, const char* format, bool progressive = false);

/// A picture of `side` x `side` pixels with something in each.
QImage Photo(int side);

/// `picture` as a progressive JPEG whose last scan is repeated until it has `scans`.
QByteArray ManyScans(const QImage& picture, int scans);

QByteArray Svg(const QByteArray& body, int width = 90, int height = 90);

/// `count` times `element`.
QByteArray Repeated(const QByteArray& element, int count);

/// One path of `curves` cubic curves at random across a drawing of one unit shown at 100 x 100, stroked a hundredth
/// of it wide: 2.6 pixels at 256.
QByteArray TinyCurves(int curves);

/// One path of `lines` lines at random across a drawing of 100 x 100, filled and stroked.
QByteArray OnePath(int lines);

/// One rectangle of `count` empty attributes, which the XML reader compares each with every earlier one.
QByteArray ManyAttributes(int count);

/// `rules` style rules that each match every element, over `rectangles` rectangles.
QByteArray UniversalRules(int rules, int rectangles);

/// `rules` style rules of a rectangle in `parts` groups, over `depth` nested groups that each hold a rectangle: each
/// rule is tried on each rectangle up through its ancestors.
QByteArray DescendantRules(int rules, int parts, int depth);

/// `texts` texts of one character, each in a font family of its own.
QByteArray FontFamilies(int texts);

/// `texts` texts of one character, each at a size of its own: the font engine outlines each apart.
QByteArray TextRuns(int texts);

/// `texts` texts of a character that the fonts lack, in 1,000 weights by turns: the font engine loads each weight,
/// and the fallbacks for it.
QByteArray FontWeights(int texts);

/// A document type whose system name quotes a `>` before an entity of 4,000 characters, named `references` times in
/// a text: the XML reader expands each.
QByteArray QuotedEntities(int references);

/// `rules` style rules that each match every element through an escaped `*`, over `rectangles` rectangles.
QByteArray EscapedRules(int rules, int rectangles);

/// `lines` lines at random across a drawing of 100 x 100, stroked 2 wide in dashes of a hundredth: one path of them,
/// or as many line elements. The stroker cuts each line into dashes far shorter than a pixel.
QByteArray ShortDashes(int lines, bool isOnePath);

/// One filled path of `lines` lines in a drawing of 100 x 100, out to 128 times its size around it: the rasterizer
/// walks each edge along its whole length, inside the picture or not.
QByteArray FarEdges(int lines);

/// One path of `lines` lines at random across a drawing of 100 x 100, stroked 10,000 wide and mitred.
QByteArray WideStrokes(int lines);

/// TinyCurves, stroked twice as wide in dashes of a hundredth of a pixel at 256.
QByteArray DashedCurves(int curves);

/// `stops` stops of a gradient that fills each of `rectangles` rectangles over the whole drawing.
QByteArray ManyStops(int stops, int rectangles);

} // namespace kestrova::CraftedPictures
