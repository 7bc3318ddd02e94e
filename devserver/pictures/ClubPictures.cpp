/*
 * Draws a club's shirt, keeper's shirt, coach and crest from the colours, pattern and motif in its
 * Clubs() entry. Each picture is a stack of SVG fragments on a canvas of 100 by 100, and a later
 * fragment covers an earlier one. Nothing is clipped, so the overlay paths are shaped to follow
 * the outline under them. The functions index Clubs() directly and expect a club that the caller
 * has checked.
 */
#include "devserver/pictures/ClubPictures.h"

#include "devserver/pictures/Motif.h"
#include "devserver/pictures/Svg.h"
#include "devserver/season/Club.h"

namespace kestrova::devserver {
namespace {

constexpr auto ShirtOutline = "M37 7Q50 19 63 7L79 12L97 36L81 48L74 39V94H26V39L19 48L3 36L21 12Z";
// Has the same body below the arms as ShirtOutline, so that Shading() and the collar fit both.
constexpr auto KeeperOutline = "M37 7Q50 19 63 7L79 12Q90 24 97 72L84 75L74 39V94H26V39L16 75L3 72Q10 24 21 12Z";
constexpr auto Collar = "M37 8Q50 20 63 8";
constexpr auto ShieldOutline = "M50 5L89 17V48C89 71 72 87 50 95C28 87 11 71 11 48V17Z";

// The part of the shirt that takes the secondary colour. Its points follow ShirtOutline, so the
// two have to change together; Plain still gets coloured cuffs.
const char* PatternPath(KitPattern pattern)
{
    switch (pattern) {
    case KitPattern::Plain:
        return "M97 36L81 48L78 44L94 32ZM3 36L19 48L22 44L6 32Z";
    case KitPattern::Stripes:
        return "M35 8L37 7Q41 11 45 12V94H35ZM65 8L63 7Q59 11 55 12V94H65Z";
    case KitPattern::Band:
        return "M26 42H74V59H26Z";
    case KitPattern::Sleeves:
        return "M74 10.5L79 12L97 36L81 48L74 39ZM26 10.5L21 12L3 36L19 48L26 39Z";
    case KitPattern::Halves:
        // The right half of the body goes with the left sleeve, so each sleeve contrasts with the
        // body beside it.
        return "M50 13Q56.5 13 63 7L74 10.5V94H50ZM26 10.5L21 12L3 36L19 48L26 39Z";
    case KitPattern::Sash:
        return "M66 8L74 10.5V28L26 90V66Z";
    case KitPattern::Hoops:
        return "M26 30H74V41H26ZM26 52H74V63H26ZM26 74H74V85H26Z";
    }
    return "";
}

// Expects #RRGGBB and weighs green twice, leaving blue out. The coach's jacket #34456A gives 52 +
// 2 * 69 = 190 and is dark; #B8F23D gives 184 + 2 * 242 = 668 and is pale.
bool IsDark(const QString& colour)
{
    const int red = colour.mid(1, 2).toInt(nullptr, 16);
    const int green = colour.mid(3, 2).toInt(nullptr, 16);
    return red + 2 * green < 230;
}

// A pale edge keeps dark cloth visible on the night background, a dark one pale cloth on the grass.
QString Edge(const char* outline, const QString& cloth)
{
    const bool dark = IsDark(cloth);
    return SvgLine(outline, dark ? "#C9D6EC" : "#0A1322", 1.4, dark ? 0.55 : 0.45);
}

QString Shading()
{
    return SvgShape("M67 39H74V94H67Z", "#000000", 0.1);
}

} // namespace

QString DrawShirt(int club)
{
    const Club& kit = Clubs()[club];
    // With coloured sleeves the outer edge runs along the secondary colour at the arms, so a dark
    // one calls for the pale edge even when the body is pale.
    const bool darkSleeves = kit.pattern == KitPattern::Sleeves && IsDark(kit.secondary);
    return SvgDocument(100, 100, 3,
                       SvgShape(ShirtOutline, kit.primary) + SvgShape(PatternPath(kit.pattern), kit.secondary) +
                           Shading() + Edge(ShirtOutline, darkSleeves ? kit.secondary : kit.primary) +
                           SvgLine(Collar, kit.secondary, 3));
}

QString DrawKeeperShirt(int club)
{
    constexpr const char* Cloths[] = {"#B8F23D", "#FF8FD0", "#FFC247", "#3DE0D0", "#B79CFF"};
    const Club& kit = Clubs()[club];
    // The index picks the cloth, whatever the kit's colours are: club 7 gets 7 % 5 = 2, #FFC247.
    const QString cloth = Cloths[club % std::size(Cloths)];
    const QString cuffs = "M97 72L84 75L82 68L96 65ZM3 72L16 75L18 68L4 65Z";
    return SvgDocument(100, 100, 3,
                       SvgShape(KeeperOutline, cloth) + SvgShape(cuffs, kit.primary) + Shading() +
                           Edge(KeeperOutline, cloth) + SvgLine(Collar, kit.primary, 3) +
                           SvgDisc(50, 47, 15, kit.primary) + DrawMotif(kit.motif, kit.secondary, 50, 47, 19));
}

QString DrawCoach(int club)
{
    constexpr const char* Skins[] = {"#F1C7A1", "#DDA877", "#C68A5B"};
    constexpr const char* Hairs[] = {"#4A3526", "#B9C0CC", "#6B4A2E", "#7C8594"};
    constexpr auto Jacket = "M12 95V76Q12 62 38 55H62Q88 62 88 76V95Z";
    const Club& kit = Clubs()[club];
    // Three skins against four hair colours repeat as a pair after twelve clubs; club 7 gets skin
    // 1 and hair 3.
    const QString skin = Skins[club % std::size(Skins)];
    return SvgDocument(
        100, 100, 3,
        SvgShape(Jacket, "#34456A") + Edge(Jacket, "#34456A") + SvgShape("M38 55H62L50 92Z", "#F4F7FC") +
            SvgShape("M43 44H57V55L50 61L43 55Z", skin) +
            SvgShape("M50 61L55 65L52.5 69L55 80L50 92L45 80L47.5 69L45 65Z", kit.primary) +
            SvgLine("M38 55L34 70L50 93L66 70L62 55", "#1C2B47", 2) + SvgDisc(50, 30, 19, skin) +
            SvgShape("M30 31Q27 7 50 7Q73 7 70 31Q67 21 60 18Q46 25 35 21Z", Hairs[club % std::size(Hairs)]) +
            SvgDisc(74, 80, 8, kit.primary) + DrawMotif(kit.motif, kit.secondary, 74, 80, 10));
}

QString DrawCrest(int club)
{
    const Club& kit = Clubs()[club];
    // A pale shield with a dark rim would lose its shape on the night background.
    const bool darkRim = IsDark(kit.secondary);
    // The right half is darkened before the rim and the motif are painted, so both keep their full
    // colour.
    return SvgDocument(100, 100, 3,
                       SvgShape(ShieldOutline, kit.primary) +
                           SvgShape("M50 5L89 17V48C89 71 72 87 50 95Z", "#000000", 0.08) +
                           SvgLine(ShieldOutline, darkRim ? kit.primary : kit.secondary, 5) +
                           DrawMotif(kit.motif, kit.secondary, 50, 47, 46));
}

} // namespace kestrova::devserver
