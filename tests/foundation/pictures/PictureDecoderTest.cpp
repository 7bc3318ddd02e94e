/*
 * Feeds crafted and ordinary pictures to DecodePicture and checks which are refused, which are
 * drawn smaller and which come out whole. A refusal shows as a null image. The crafted files are
 * small but would cost much to inflate, parse or draw, and several sit right at a bound, with a
 * partner in the test of good pictures just inside it. CountDrawnSvgElements is also tested
 * directly, as the cost it gives to outlines explains the sizes expected of drawings.
 */
#include "foundation/pictures/decoding/PictureDecoder.h"
#include "bench/samples/CraftedPictures.h"
#include "foundation/pictures/decoding/PictureStructure.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

using namespace picture_limits;
using namespace CraftedPictures;

/// What rows of `width` pixels of 8-bit colour and alpha inflate to: a filter byte and four bytes a pixel.
constexpr qsizetype RowsOf(qsizetype width, qsizetype rows)
{
    // For 64 x 64 pixels this is 64 * 257 = 16,448 bytes, so the row below that is one byte past
    // inflates to 16,449.
    return rows * (1 + 4 * width);
}

/// A PNG of Qt's with a text of its own, and compressed texts inflating to `textSize` bytes each before its image.
QByteArray WithText(int texts, qsizetype textSize)
{
    QImage image = Photo(8);
    image.setText("Software", "Kestrova");
    QByteArray chunks;
    for (int text = 0; text < texts; ++text)
        chunks += CompressedText(text, textSize);
    chunks += Chunk("iTXt", QByteArray("Title\0\1\0en\0\0", 13) + Deflated(textSize, 'b'));
    return AfterHeader(Encoded(image, "PNG"), chunks);
}

/// A progressive JPEG of Qt's of `scans` scans.
QByteArray ManyScans(int scans)
{
    QImage grey(64, 64, QImage::Format_RGB32);
    grey.fill(qRgb(128, 128, 128));
    // The qualification is needed: by its bare name, this function would be found first and hide
    // the one that takes an image.
    return CraftedPictures::ManyScans(grey, scans);
}

/// Each level uses the one below ten times: 30 uses that draw `bottom` elements a thousand times.
QByteArray FanOut(int bottom)
{
    // FanOut(30) holds 30 rectangles and 30 uses, yet draws 10 * 10 * 10 * 30 = 30,000 rectangles.
    // The levels mix `href` and `xlink:href`, so a count that followed only one spelling would
    // miss some of them.
    return Svg("<defs><g id='a'>" + Repeated("<rect width='1' height='1' fill='red'/>", bottom) + "</g><g id='b'>" +
               Repeated("<use xlink:href='#a'/>", 10) + "</g><g id='c'>" + Repeated("<use href='#b'/>", 10) +
               "</g></defs>" + Repeated("<use xlink:href='#c'/>", 10));
}

// The row of attributes has a partner among the good pictures with one attribute less, and the two
// together pin the bound. The entity is short and used once: declaring it is enough for a refusal,
// whatever it would expand to.
TEST(PictureDecoderTest, DrawingsThatCostMuchToReadAreRefused)
{
    // Each row is just past its bound.
    const std::pair<const char*, QByteArray> refused[] = {
        {"an element of more attributes than a drawing needs", ManyAttributes(PictureStructure::MostAttributes - 2)},
        {"namespaces declared over many elements", Svg(Repeated("<g xmlns:k='urn:k'><rect width='9' height='9'/></g>",
                                                                PictureStructure::MostNamespaceDeclarations - 1))},
        {"a document type that declares an entity", "<!DOCTYPE svg [<!ENTITY w 'Gol'>]>" + Svg("<text>&w;</text>")},
        {"a document type that hides its entities behind a quoted `>`", QuotedEntities(1)},
    };
    for (const auto& [what, bytes] : refused)
        EXPECT_TRUE(DecodePicture(bytes).isNull()) << what;
}

// The 16-bit PNG holds exactly the bytes that its header needs, 2048 * 16,385 = 33,556,480, and is
// refused for that size alone; the good one of 1024 x 1024 needs 8,389,632. In the drawings, what
// counts is the work and not the number of tags: 60 uses of a path of 4,000 lines draw 240,000
// lines, and 20 characters of a glyph of 1,000 lines draw 20,000.
TEST(PictureDecoderTest, FilesThatWouldCostMuchAreRefusedByTheirStructure)
{
    const std::pair<const char*, QByteArray> refused[] = {
        {"image data inflating past what its header needs", MadePng(64, 64, 8, 16 << 20)},
        {"image data one byte past", MadePng(64, 64, 8, RowsOf(64, 64) + 1)},
        {"16 bits a channel at the most pixels", MadePng(2048, 2048, 16, 2048 * (1 + 2048 * 8))},
        {"more scans than an encoder writes", ManyScans(MostJpegScans + 1)},
        {"uses that draw a few elements thirty thousand times", FanOut(30)},
        {"a use of what holds it", Svg("<g id='a'><rect width='9' height='9'/><use xlink:href='#a'/></g>")},
        {"a long path used over and over", Svg("<defs><path id='p' d='M0 0" + Repeated(" l1 0", 4000) + "'/></defs>" +
                                               Repeated("<use xlink:href='#p'/>", 60))},
        {"one path of more lines than the elements allow",
         Svg("<path fill='none' d='M0 0" + Repeated(" l0 0", 10'000) + "'/>")},
        {"a text of more characters than the elements allow",
         Svg("<text y='90' font-size='900'>" + Repeated("W", MostDrawingElements) + "</text>")},
        {"a glyph of a long outline drawn for each character",
         Svg("<defs><font horiz-adv-x='0'><font-face font-family='F' units-per-em='90'/><glyph unicode='a' d='M0 0" +
             Repeated(" l90 90 l-90 0", 500) + "'/></font></defs><text y='90' font-family='F' font-size='90'>" +
             Repeated("a", 20) + "</text>")},
    };
    for (const auto& [what, bytes] : refused)
        EXPECT_TRUE(DecodePicture(bytes).isNull()) << what;
}

TEST(PictureDecoderTest, APictureReadsNoTextAndADrawingOfManyElementsIsDrawnSmaller)
{
    // Eight texts and the international one inflate to 4 MiB each, 36 MiB in all, beside an image
    // of 8 x 8 pixels. The picture must still decode, and even the short text that Qt wrote must
    // not be read.
    const QImage withText = DecodePicture(WithText(8, 4 << 20));
    EXPECT_EQ(withText.size(), QSize(8, 8));
    EXPECT_TRUE(withText.textKeys().isEmpty());

    // Each covers the whole drawing.
    constexpr int Elements = 5'000;
    // At its own size this drawing would fill 1920 * 1080 * 5,000 = 10,368,000,000 pixels, so it
    // has to shrink to come within the bound.
    const QByteArray covering = Svg(Repeated("<rect width='1920' height='1080' fill='red'/>", Elements), 1920, 1080);
    const QImage drawn = DecodePicture(covering);
    ASSERT_FALSE(drawn.isNull());
    // Computed as double, since the product can pass the range of an int.
    EXPECT_LE(double(drawn.width()) * drawn.height() * Elements, MostDrawingWork);
    // Shrinking keeps the shape of 16 to 9, give or take a pixel of rounding.
    EXPECT_NEAR(drawn.width() * 9.0 / 16, drawn.height(), 1);
    EXPECT_EQ(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2), Qt::red);
    // At 64 pixels high the work is only about 64 * 114 * 5,000, or 36 million pixels, so nothing
    // more is taken off the size asked for.
    EXPECT_EQ(DecodePicture(covering, 64).height(), 64) << "within the bound at the size it is shown at";

    // Each line may cross the whole drawing, as an element may cover it.
    constexpr int Lines = 2'000;
    const QImage lines = DecodePicture(
        Svg("<polyline fill='none' stroke='red' points='0,0" + Repeated(" 90,90 0,90", Lines / 2) + "'/>"));
    ASSERT_FALSE(lines.isNull());
    // The factor of two is the cost of a segment, as in the test of outlines below.
    EXPECT_LE(double(lines.width()) * lines.height() * 2 * Lines, MostDrawingWork);
}

// A plain rectangle costs 2, and each segment of an outline adds 2. Coordinates that follow a
// command without a new letter repeat it, so the first row has a move and three lines: 4 segments,
// and a count of 2 + 2 * 4 = 10. Closing a path counts as a segment, and an arc counts as two.
TEST(PictureDecoderTest, AnOutlineCountsEachOfItsSegmentsHoweverItIsWritten)
{
    const std::pair<const char*, int> outlines[] = {
        {"<path d='M0 0 L1 1 2 2 3 3'/>", 4},
        {"<path d='M0,0h5v5z'/>", 4},
        {"<path d='M0 0C1 1 2 2 3 3 4 4 5 5 6 6'/>", 3},
        {"<path d='M0 0A5 5 0 1 1 9 9'/>", 3},
        {"<path d='M.5.5-1-1e-2.3'/>", 3},
        {"<polygon points='0,0 1,1 2,2'/>", 3},
        {"<s:path xmlns:s='http://www.w3.org/2000/svg' d='M0 0 1 1'/>", 2},
        {"<rect width='9' height='9'/>", 0},
    };
    // The row without separators reads as .5, .5, -1, -1e-2 and .3: two points and a number left
    // over, which still counts as a third segment.
    for (const auto& [outline, segments] : outlines) {
        EXPECT_EQ(PictureStructure::CountDrawnSvgElements(Svg(outline), MostDrawingElements, LargestDrawing),
                  2 + 2 * segments)
            << outline;
    }
}

TEST(PictureDecoderTest, GoodPicturesStillDecode)
{
    const QByteArray progressive = Encoded(Photo(300), "JPEG", true);
    // Makes sure that the sample has several scans; with one, its row would only repeat the
    // baseline JPEG.
    ASSERT_GT(PictureStructure::CountJpegScans(progressive), 1);
    // A width of 37 is no multiple of eight, so each row of pixels ends inside a byte.
    QImage mono(37, 5, QImage::Format_Mono);
    mono.fill(1);
    // Passes of 2, 1, 3, 2 (twice), 5, 4 (three times) and 9 (twice) pixels, and a filter byte before each row.
    constexpr qsizetype Interlaced =
        RowsOf(2, 1) + RowsOf(1, 1) + RowsOf(3, 1) + RowsOf(2, 2) + RowsOf(5, 1) + RowsOf(4, 3) + RowsOf(9, 2);
    // The interlaced rows come to 191 bytes, against 185 for the same picture without interlacing:
    // its passes have eleven rows, each with a filter byte, instead of five. A bound worked out
    // from the plain layout would refuse it.
    const std::tuple<const char*, QByteArray, QSize> good[] = {
        {"an 8-bit PNG", Encoded(Photo(300), "PNG"), {300, 300}},
        {"a PNG of one bit a pixel", Encoded(mono, "PNG"), {37, 5}},
        {"an interlaced PNG", MadePng(9, 5, 8, Interlaced, true), {9, 5}},
        {"a 16-bit PNG within the bytes", MadePng(1024, 1024, 16, 1024 * (1 + 1024 * 8)), {1024, 1024}},
        {"a baseline JPEG", Encoded(Photo(300), "JPEG"), {300, 300}},
        {"a progressive JPEG", progressive, {300, 300}},
        {"a drawing with a few uses",
         Svg("<defs><rect id='r' width='30' height='90' fill='red'/></defs><use xlink:href='#r'/>"
             "<use xlink:href='#r' x='60'/>"),
         {256, 256}},
        {"a drawing with a word", Svg("<text x='10' y='60' font-size='40'>Gol</text>"), {256, 256}},
        {"as many attributes an element as a drawing may have",
         ManyAttributes(PictureStructure::MostAttributes - 3),
         {256, 256}},
        // Drawn smaller, as each text is two elements.
        {"two thousand texts", Svg(Repeated("<text y='60' font-size='9'>a</text>", 2'000)), {183, 183}},
        {"lettering of two families, one bold, with Turkish letters",
         Svg("<g text-anchor='middle'><text x='45' y='40' font-family='League Spartan' font-weight='bold' "
             "font-size='18'>\u0130ki kaptan, \u00E7ifte puan</text><text x='45' y='60' font-family='Inter' "
             "font-size='11'>\u0130kinci Kaptan jokeriyle fark\u0131 a\u00E7</text></g>"),
         {256, 256}},
        {"a document type without entities",
         "<!DOCTYPE svg PUBLIC '-//W3C//DTD SVG 1.1//EN' 'http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd'>" +
             Svg("<rect width='9' height='9'/>"),
         {256, 256}},
        // What looks like many attributes but is none: a comment, an instruction, character data, values.
        {"markup that holds no tags",
         Svg("<!--<g" + Repeated(" a=''", 100) + "/>--><?k" + Repeated(" a=''", 100) + "?><text y='50'><![CDATA[<g" +
             Repeated(" a=''", 100) + "/>]]></text><rect width='9' height='9' id='" + Repeated("a=>", 100) + "'/>"),
         {256, 256}},
    };
    for (const auto& [what, bytes, size] : good) {
        const QImage picture = DecodePicture(bytes);
        EXPECT_EQ(picture.size(), size) << what;
    }
    // Taken by position: index 6 is the drawing with a few uses, so a row added or removed above
    // it has to change this number.
    const QImage used = DecodePicture(std::get<1>(good[6]));
    // This point lies in the second use, moved right by its `x`; the next one lies in the gap
    // between the two, which must stay transparent.
    EXPECT_EQ(used.pixelColor(230, 128), Qt::red);
    EXPECT_EQ(used.pixelColor(128, 128).alpha(), 0);

    // A style sheet of the size that drawing programs write still styles.
    const QImage styled = DecodePicture(Svg("<style><![CDATA[@media print{rect{fill:#0F0}} .a{fill:#F00} "
                                            "g>rect#b{fill:#00F}]]></style><rect class='a' width='45' height='90'/>"
                                            "<g><rect id='b' x='45' width='45' height='90'/></g>" +
                                            Repeated("<rect class='c' width='1' height='1' opacity='0'/>", 5'000)));
    ASSERT_FALSE(styled.isNull());
    // Neither rectangle has a fill of its own, so both would be black without the sheet: red comes
    // by the class, blue by the child and id selectors. The points are fractions of the width
    // because thousands of elements may make the drawing smaller.
    EXPECT_EQ(styled.pixelColor(styled.width() / 4, styled.height() / 2), Qt::red);
    EXPECT_EQ(styled.pixelColor(styled.width() * 3 / 4, styled.height() / 2), Qt::blue);
}

} // namespace
} // namespace kestrova
