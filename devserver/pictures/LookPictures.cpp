/*
 * Draws the layers of the two look editors by name: an emblem's background shape on a square
 * canvas, and a stadium, whole or as a white mask, on one of 200 by 120. A name is looked up in a
 * table or taken apart by a pattern, and an unknown one gives nullopt. The masks reuse the paths
 * of the whole stadium, so a tinted mask lies exactly over the part it colours.
 */
#include "devserver/pictures/LookPictures.h"

#include "devserver/pictures/Svg.h"

#include <QRegularExpression>

#include <array>

namespace kestrova::devserver {

namespace {

constexpr auto Shield = "M50 5L89 17V48C89 71 72 87 50 95C28 87 11 71 11 48V17Z";

struct EmblemShape
{
    const char* name;
    const char* path;
};

// Each lies inside the shield, so that the client's plate frames it.
constexpr std::array EmblemShapes{
    EmblemShape{"shield", "M50 12L82 22V48C82 67 68 80 50 87C32 80 18 67 18 48V22Z"},
    EmblemShape{"halves", "M50 5L89 17V48C89 71 72 87 50 95Z"},
    EmblemShape{"chevron", "M14 38L50 58L86 38V52L50 72L14 52Z"},
    EmblemShape{"cross", "M43 7.2L50 5L57 7.2V92.6L50 95L43 92.6Z M11 36H89V48H11Z"},
    EmblemShape{"hoops", "M11 26H89V38H11Z M12 52H88L86 64H14Z M22 76H78L70 84H30Z"},
    EmblemShape{"stripes", "M24 13L34 9.9V90L24 85Z M66 9.9L76 13V85L66 90Z"},
};

constexpr auto Wall = "M14 96C14 64 186 64 186 96C186 114 14 114 14 96Z";
constexpr auto Stands = "M20 92C20 70 180 70 180 92L162 94C162 80 38 80 38 94Z "
                        "M38 101C54 109 146 109 162 101L176 101C160 114 40 114 24 101Z";
// The place in a stadium's name is an index here. The last two literals have no comma between them
// and form one path, so the places run from 0 to 4.
constexpr std::array Roofs{
    "M10 86C10 52 190 52 190 86L182 88C182 62 18 62 18 88Z",
    "M18 72C40 8 160 8 182 72L172 72C152 22 48 22 28 72Z",
    "M22 80V30H28V80Z M172 80V30H178V80Z M14 20H36V32H14Z M164 20H186V32H164Z",
    "M8 82L40 54H92V64H44L18 86Z M192 82L160 54H108V64H156L182 86Z",
    "M12 82C12 56 188 56 188 82L180 84C180 64 20 64 20 84Z M30 62L36 46L42 60Z M70 56L76 40L82 55Z "
    "M118 55L124 40L130 56Z M158 60L164 46L170 62Z",
};

// The halfway line runs from 86 to 104, the full height of the white ellipse: 95 minus and plus 9.
QString StadiumPitch()
{
    return QString("<ellipse cx='100' cy='95' rx='60' ry='13' fill='#17803F'/>"
                   "<ellipse cx='100' cy='95' rx='52' ry='9' fill='none' stroke='#F4F7FC' stroke-width='1.2' "
                   "stroke-opacity='0.7'/>") +
           SvgLine("M100 86V104", "#F4F7FC", 1.2, 0.7) + SvgDisc(100, 95, 3, "#F4F7FC", 0.7);
}

} // namespace

std::optional<QString> DrawEmblemBackground(const QString& name)
{
    for (const EmblemShape& shape : EmblemShapes)
        if (name == QLatin1String(shape.name))
            return SvgDocument(100, 100, 3, SvgShape(shape.path, "#FFFFFF") + SvgLine(Shield, "#FFFFFF", 4, 0.6));
    return std::nullopt;
}

std::optional<QString> DrawStadium(const QString& name)
{
    static const QRegularExpression Form(R"(^(\d)(?:-(stands|roof))?$)");
    const auto parts = Form.match(name);
    const int place = parts.captured(1).toInt();
    // A failed match captures nothing and toInt() then gives 0, which is a valid place, so
    // hasMatch() is needed as well as the range.
    if (!parts.hasMatch() || place >= int(Roofs.size()))
        return std::nullopt;
    const QString layer = parts.captured(2);
    // The stands are the same for each place; the roof is what differs.
    if (layer == "stands")
        return SvgDocument(200, 120, 3, SvgShape(Stands, "#FFFFFF"));
    if (layer == "roof")
        return SvgDocument(200, 120, 3, SvgShape(Roofs[place], "#FFFFFF"));
    return SvgDocument(200, 120, 3,
                       SvgShape(Wall, "#2C3E60") + SvgShape(Stands, "#1C2B47") + SvgShape(Roofs[place], "#131F35") +
                           StadiumPitch());
}

} // namespace kestrova::devserver
