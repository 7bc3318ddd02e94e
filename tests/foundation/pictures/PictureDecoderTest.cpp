#include "foundation/pictures/PictureDecoder.h"
#include "bench/samples/CraftedPictures.h"
#include "foundation/pictures/PictureStructure.h"

#include <gtest/gtest.h>

#include <cctype>

namespace kestrova {
namespace {

using namespace picture_limits;
using namespace CraftedPictures;

/// What rows of `width` pixels of 8-bit colour and alpha inflate to: a filter byte and four bytes a pixel.
constexpr qsizetype RowsOf(qsizetype width, qsizetype rows)
{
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
    return CraftedPictures::ManyScans(grey, scans);
}

/// Each level uses the one below ten times: 30 uses that draw `bottom` elements a thousand times.
QByteArray FanOut(int bottom)
{
    return Svg("<defs><g id='a'>" + Repeated("<rect width='1' height='1' fill='red'/>", bottom) + "</g><g id='b'>" +
               Repeated("<use xlink:href='#a'/>", 10) + "</g><g id='c'>" + Repeated("<use href='#b'/>", 10) +
               "</g></defs>" + Repeated("<use xlink:href='#c'/>", 10));
}

/// `count` times `form`, each with its number for `%1`.
QByteArray Numbered(const char* form, int count)
{
    QByteArray numbered;
    for (int number = 0; number < count; ++number)
        numbered += QByteArray(form).replace("%1", QByteArray::number(number));
    return numbered;
}

/// `count` rules, each of a class of its own, over rectangles of `classes` classes each.
QByteArray ClassRules(int count, int rectangles, int classes)
{
    return Svg("<style>" + Numbered(".c%1{fill:#123}", count) + "</style>" +
               Repeated("<rect class='" + Numbered(" c%1", classes) + "' width='9' height='9'/>", rectangles));
}

/// `count` texts, each in `family` written in a case of its own.
QByteArray FamilyCases(const QByteArray& family, int count)
{
    QByteArray texts;
    for (int cases = 0; cases < count; ++cases) {
        QByteArray written = family;
        for (int letter = 0; letter < written.size() && letter < 31; ++letter)
            written[letter] = (cases >> letter & 1) != 0 ? char(std::toupper(written[letter])) : written[letter];
        texts += "<text y='60' font-family='" + written + "'>Gol</text>";
    }
    return texts;
}

TEST(PictureDecoderTest, DrawingsThatCostMuchToReadOrToStyleAreRefused)
{
    // Each row is just past its bound.
    const std::pair<const char*, QByteArray> refused[] = {
        {"an element of more attributes than a drawing needs", ManyAttributes(MostAttributes - 2)},
        {"namespaces declared over many elements",
         Svg(Repeated("<g xmlns:k='urn:k'><rect width='9' height='9'/></g>", MostNamespaceDeclarations - 1))},
        {"a document type that declares an entity", "<!DOCTYPE svg [<!ENTITY w 'Gol'>]>" + Svg("<text>&w;</text>")},
        {"a document type that hides its entities behind a quoted `>`", QuotedEntities(1)},
        {"a rule whose selector an escape hides", EscapedRules(1, 1)},
        {"a property that an escape hides", Svg("<text style='font-famil\\79:F'>Gol</text>")},
        {"rules that each match every element", UniversalRules(1'900, 1'000)},
        {"rules tried up through every ancestor", DescendantRules(700, 10, 200)},
        {"rules tried on long lists of classes", ClassRules(3'000, 100, 400)},
        {"rules tried back through every sibling", Svg("<style>" + Repeated("circle ~ rect{fill:#123}", 9) +
                                                       "</style>" + Repeated("<rect width='9' height='9'/>", 2'000))},
        {"rules tried on the sibling before each element",
         Svg("<style>" + Repeated("circle + rect{fill:#123}", 30) + "</style>" +
             Repeated("<rect width='9' height='9'/>", 12'000))},
        {"a style sheet for each element",
         Svg(Repeated("<style>#x{fill:red}</style><rect width='9' height='9'/>", 3'000))},
        {"a font family for each text", FontFamilies(MostFontFamilies + 1)},
        {"a font family for each text, in its style",
         Svg(Numbered("<text y='60' style='font-size:40px;font-family:F%1'>Gol</text>", MostFontFamilies + 1))},
        {"a font family for each text, by a style sheet",
         Svg("<style>" + Numbered(".f%1{font-family:F%1}", MostFontFamilies + 1) + "</style>" +
             Numbered("<text y='60' font-size='40' class='f%1'>Gol</text>", MostFontFamilies + 1))},
        // Each run of a text is outlined apart, whatever its size, and each font loaded apart.
        {"a text for each size", Svg(Numbered("<text y='60' font-size='9.%1'>a</text>", MostTextRuns + 1))},
        {"a span for each character", Svg("<text y='60'>" + Repeated("<tspan>a</tspan>", MostTextRuns) + "</text>")},
        {"a text of two scripts by turns",
         Svg("<text y='60' font-size='4'>" + Repeated("a\u0430", MostTextRuns / 2 + 1) + "</text>")},
        {"a weight for each text", Svg(Numbered("<text y='60' font-weight='1%1'>Gol</text>", MostFonts))},
        {"families, weights and styles that each text may combine",
         Svg("<style>.i{font-style:italic}</style>" +
             Numbered("<text y='60' font-family='F%1' style='font-weight:bold' class='i'>Gol</text>", 16))},
        {"weights made bolder through nested groups",
         Svg(Numbered("<text font-family='F%1'>Gol</text>", 6) +
             Repeated("<g font-weight='bolder'><text y='60'>Gol</text>", 9) + Repeated("</g>", 9))},
        {"a font set by its shorthand", Svg("<text y='60' style='font:40px F1'>Gol</text>")},
        {"a font set by its shorthand behind a comment", Svg("<text y='60' style='/**/font:40px F1'>Gol</text>")},
        {"a weight for each text, behind a comment",
         Svg(Numbered("<text y='60' style='/* w */font-weight:1%1'>Gol</text>", MostFonts))},
        // The font engine tells families apart by their case.
        {"one family in as many cases as texts", Svg(FamilyCases("dejavu sans", MostFontFamilies + 1))},
        // Each use lays its text out again.
        {"a text of two scripts by turns, used again and again",
         Svg("<defs><text id='t' y='60' font-size='4'>" + Repeated("a\u0430", MostTextRuns / 4) + "</text></defs>" +
             Repeated("<use xlink:href='#t'/>", 3))},
        // A text area lays out a line at each break, and wraps a word of its width's characters at each of them.
        {"a text area of a line for each break",
         Svg("<textArea width='auto' height='auto'>" + Repeated("<tbreak/>", MostTextRuns) + "a</textArea>")},
        {"a text area one character wide",
         Svg("<textArea width='1' height='auto' font-size='4'>" + Repeated("a", MostTextRuns + 1) + "</textArea>")},
    };
    for (const auto& [what, bytes] : refused)
        EXPECT_TRUE(DecodePicture(bytes).isNull()) << what;
}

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
        // Each character is a few dozen curves of a system font, each offset on either side however small the picture.
        {"a text stroked wider than its characters' curves",
         Svg("<text y='90' font-size='900' stroke='red' stroke-width='90'>" + Repeated("@", 2'000) + "</text>")},
    };
    for (const auto& [what, bytes] : refused)
        EXPECT_TRUE(DecodePicture(bytes).isNull()) << what;
}

TEST(PictureDecoderTest, APictureReadsNoTextAndADrawingOfManyElementsIsDrawnSmaller)
{
    const QImage withText = DecodePicture(WithText(8, 4 << 20));
    EXPECT_EQ(withText.size(), QSize(8, 8));
    EXPECT_TRUE(withText.textKeys().isEmpty());

    // Each covers the whole drawing.
    constexpr int Elements = 5'000;
    const QByteArray covering = Svg(Repeated("<rect width='1920' height='1080' fill='red'/>", Elements), 1920, 1080);
    const QImage drawn = DecodePicture(covering);
    ASSERT_FALSE(drawn.isNull());
    EXPECT_LE(double(drawn.width()) * drawn.height() * Elements, MostDrawingWork);
    EXPECT_NEAR(drawn.width() * 9.0 / 16, drawn.height(), 1);
    EXPECT_EQ(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2), Qt::red);
    EXPECT_EQ(DecodePicture(covering, 64).height(), 64) << "within the bound at the size it is shown at";

    // Each line may cross the whole drawing, as an element may cover it.
    constexpr int Lines = 2'000;
    const QImage lines = DecodePicture(
        Svg("<polyline fill='none' stroke='red' points='0,0" + Repeated(" 90,90 0,90", Lines / 2) + "'/>"));
    ASSERT_FALSE(lines.isNull());
    EXPECT_LE(double(lines.width()) * lines.height() * 2 * Lines, MostDrawingWork);

    // Each edge is walked along its whole length, inside the picture or not: a few hundred lines that run far beyond
    // it, or a few stroked a hundred times wider than it, took seconds at 256 pixels; so did a thousand curves that
    // the drawing's transform enlarges, each drawn as hundreds of lines.
    const std::pair<const char*, QByteArray> beyond[] = {
        {"lines far beyond the picture",
         Svg("<path fill='red' d='M0 0" + Repeated(" L-9000 -9000 9000 9000", 200) + "'/>")},
        {"a stroke wider than the picture", Svg("<polyline fill='none' stroke='red' stroke-width='9000' points='0,0" +
                                                Repeated(" 90,90 0,90", 10) + "'/>")},
        {"curves of a drawing of one unit, stroked", TinyCurves(1'000)},
        // Its corners are no numbers once its scale passes the largest, and so would be every length summed after.
        {"lines far beyond the picture beside a shape scaled past any number",
         Svg(Repeated("<g transform='scale(1e30)'>", 11) + "<rect width='1' height='1'/>" + Repeated("</g>", 11) +
             "<path fill='red' d='M0 0" + Repeated(" L-9000 -9000 9000 9000", 200) + "'/>")},
    };
    for (const auto& [what, bytes] : beyond) {
        const QImage smaller = DecodePicture(bytes, 256);
        EXPECT_FALSE(smaller.isNull()) << what;
        EXPECT_LT(smaller.width(), 128) << what;
    }
}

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
    for (const auto& [outline, segments] : outlines) {
        EXPECT_EQ(PictureStructure::CountDrawnSvgElements(Svg(outline), MostDrawingElements, LargestDrawing),
                  2 + 2 * segments)
            << outline;
    }
}

TEST(PictureDecoderTest, GoodPicturesStillDecode)
{
    const QByteArray progressive = Encoded(Photo(300), "JPEG", true);
    ASSERT_GT(PictureStructure::CountJpegScans(progressive), 1);
    QImage mono(37, 5, QImage::Format_Mono);
    mono.fill(1);
    // Passes of 2, 1, 3, 2 (twice), 5, 4 (three times) and 9 (twice) pixels, and a filter byte before each row.
    constexpr qsizetype Interlaced =
        RowsOf(2, 1) + RowsOf(1, 1) + RowsOf(3, 1) + RowsOf(2, 2) + RowsOf(5, 1) + RowsOf(4, 3) + RowsOf(9, 2);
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
        {"as many attributes an element as a drawing may have", ManyAttributes(MostAttributes - 3), {256, 256}},
        {"as many font families as a drawing may name", FontFamilies(MostFontFamilies), {256, 256}},
        // Drawn smaller, as each text is two elements.
        {"as many texts as a drawing may lay out",
         Svg(Repeated("<text y='60' font-size='9'>a</text>", MostTextRuns)),
         {183, 183}},
        {"lettering of two families, one bold, with Turkish letters",
         Svg("<g text-anchor='middle'><text x='45' y='40' font-family='League Spartan' font-weight='bold' "
             "font-size='18'>\u0130ki kaptan, \u00E7ifte puan</text><text x='45' y='60' font-family='Inter' "
             "font-size='11'>\u0130kinci Kaptan jokeriyle fark\u0131 a\u00E7</text></g>"),
         {256, 256}},
        {"a Turkish text, one run however many of its letters lie past the first 128",
         Svg("<text y='60' font-size='4'>" + Repeated("\u0131a", MostTextRuns / 2 + 1) + "</text>"),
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
    const QImage used = DecodePicture(std::get<1>(good[6]));
    EXPECT_EQ(used.pixelColor(230, 128), Qt::red);
    EXPECT_EQ(used.pixelColor(128, 128).alpha(), 0);

    // A style sheet of the size that drawing programs write still styles.
    const QImage styled = DecodePicture(Svg("<style><![CDATA[@media print{rect{fill:#0F0}} .a{fill:#F00} "
                                            "g>rect#b{fill:#00F}]]></style><rect class='a' width='45' height='90'/>"
                                            "<g><rect id='b' x='45' width='45' height='90'/></g>" +
                                            Repeated("<rect class='c' width='1' height='1' opacity='0'/>", 5'000)));
    ASSERT_FALSE(styled.isNull());
    EXPECT_EQ(styled.pixelColor(styled.width() / 4, styled.height() / 2), Qt::red);
    EXPECT_EQ(styled.pixelColor(styled.width() * 3 / 4, styled.height() / 2), Qt::blue);
}

} // namespace
} // namespace kestrova
