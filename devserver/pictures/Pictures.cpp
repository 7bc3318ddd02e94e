/*
 * Maps a picture's path to a drawing and returns nullopt for a path that names none. DrawPicture()
 * splits the path into kind and name and hands over to the club, advert, product or look branch;
 * what is left is read as a motif and a tone. Helpers such as Glow(), Halo() and Sparkles() return
 * fragments that DrawAdvert() and DrawArtwork() stack from back to front.
 */
#include "devserver/pictures/Pictures.h"

#include "devserver/pictures/ClubPictures.h"
#include "devserver/pictures/LookPictures.h"
#include "devserver/pictures/Motif.h"
#include "devserver/pictures/Svg.h"
#include "devserver/season/Club.h"

#include <QFile>
#include <QRegularExpression>

namespace kestrova::devserver {
namespace {

struct Tone
{
    const char* name;
    const char* bright;
    const char* deep;
};

constexpr Tone Tones[] = {{"lime", "#B8F23D", "#17803F"},
                          {"gold", "#FFC247", "#8A5A12"},
                          {"sky", "#58B7FF", "#1F4FB8"},
                          {"coral", "#FF8A8A", "#8F2442"},
                          {"violet", "#C3A6FF", "#5B34B0"}};

// The texts go into the SVG unescaped, so they must contain no & or <. The tone must name an entry
// of Tones, because DrawAdvert() dereferences the result of FindTone() directly.
struct Slogan
{
    const char* name;
    const char* motif;
    const char* tone;
    const char* headline;
    const char* line;
};

constexpr Slogan Slogans[] = {
    {"captain-tr", "captain", "gold", "İki kaptan, çifte puan", "İkinci Kaptan jokeriyle farkı aç"},
    {"captain-en", "captain", "gold", "Two captains, twice the fun", "Pull ahead with the Second Captain joker"},
    {"squad-tr", "ball", "lime", "Haftanın kadrosunu kur", "Süre dolmadan on birini sahaya sür"},
    {"squad-en", "ball", "lime", "Pick this week's squad", "Field your eleven before the deadline"},
    {"derby-tr", "trophy", "gold", "Derbi haftası", "Zirvenin kaderi belli oluyor"},
    {"derby-en", "trophy", "gold", "Derby week", "The top spot is on the line"},
    {"partner-tr", "drop", "sky", "Pınarbaşı Maden Suyu", "Doksan dakika ferahlık"},
    {"partner-en", "drop", "sky", "Pınarbaşı Mineral Water", "Fresh for all ninety minutes"},
    {"fuel-tr", "drop", "gold", "Ortak Kart ile yakıt al", "Her depoda kadrona ek bütçe"},
    {"fuel-en", "drop", "gold", "Fill up with Partner Card", "Extra squad budget at every fill-up"},
};

const Tone* FindTone(const QString& name)
{
    for (const Tone& tone : Tones) {
        if (name == QLatin1String(tone.name))
            return &tone;
    }
    return nullptr;
}

// Paints the ground, with a radius of three quarters of the longer side: 180 for an upright
// picture of 180 by 240. The gradient's id is fixed, so a document can take one glow.
QString Glow(int width, int height, const Tone& tone, double x, double y)
{
    return QString("<defs><radialGradient id='glow' gradientUnits='userSpaceOnUse' cx='%1' cy='%2' r='%3'>"
                   "<stop offset='0' stop-color='%4'/><stop offset='1' stop-color='#1C2B47'/></radialGradient></defs>"
                   "<rect width='%5' height='%6' fill='url(#glow)'/>")
        .arg(x)
        .arg(y)
        .arg(std::max(width, height) * 0.75)
        .arg(tone.deep)
        .arg(width)
        .arg(height);
}

// The discs overlap, which makes the light stronger near the motif: 7% outside, about 18% where
// both lie. At size 60 their radii are 69 and 51.
QString Halo(const QString& motif, const Tone& tone, double x, double y, double size)
{
    return SvgDisc(x, y, size * 1.15, tone.bright, 0.07) + SvgDisc(x, y, size * 0.85, tone.bright, 0.12) +
           DrawMotif(motif, tone.bright, x, y, size);
}

QString Sparkles(const Tone& tone)
{
    // Each place is x, y and size, laid out for the upright pictures, 180 wide, and high enough to
    // stay above a flyer's lettering.
    constexpr int Places[][3] = {{22, 26, 9}, {156, 20, 7}, {164, 74, 10}, {14, 92, 6}, {46, 10, 5}};
    QString svg = "<g opacity='0.45'>";
    for (const auto& [x, y, size] : Places)
        svg += DrawMotif("star", tone.bright, x, y, size);
    return svg + "</g>";
}

std::optional<QString> DrawClubPicture(const QString& kind, const QString& name)
{
    bool isNumber = false;
    const int club = name.toInt(&isNumber);
    // The pattern in DrawPicture() lets hyphens through, so a name of -1 arrives here as a number
    // and has to be turned away before it indexes Clubs().
    if (!isNumber || club < 0 || club >= ClubCount)
        return std::nullopt;
    if (kind == "shirts")
        return DrawShirt(club);
    if (kind == "keepers")
        return DrawKeeperShirt(club);
    return kind == "coaches" ? DrawCoach(club) : DrawCrest(club);
}

// x is the middle or the left end of both lines, depending on the anchor, and y is the baseline of
// the headline. One arg() call fills in the three strings, so a percent sign in a headline is not
// taken for a place marker.
QString Lettering(const Slogan& slogan, const Tone& tone, const char* anchor, int x, int y)
{
    return QString("<g text-anchor='%1'>"
                   "<text x='%2' y='%3' font-family='League Spartan' font-weight='bold' font-size='18' "
                   "fill='#F4F7FC'>%5</text>"
                   "<text x='%2' y='%4' font-family='Inter' font-size='11' fill='%6'>%7</text></g>")
        .arg(anchor)
        .arg(x)
        .arg(y)
        .arg(y + 17)
        .arg(slogan.headline, tone.bright, slogan.line);
}

std::optional<QString> DrawAdvert(const QString& kind, const QString& name)
{
    for (const Slogan& slogan : Slogans) {
        if (name != QLatin1String(slogan.name))
            continue;
        const Tone& tone = *FindTone(slogan.tone);
        if (kind == "flyers") {
            return SvgDocument(180, 240, 5,
                               Glow(180, 240, tone, 90, 85) + Sparkles(tone) + Halo(slogan.motif, tone, 90, 85, 60) +
                                   Lettering(slogan, tone, "middle", 90, 175));
        }
        // A banner gets a middle of 32 and a motif of 24 + 64 / 5 = 36, a billboard 70 and 52.
        const int height = kind == "banners" ? 64 : 140;
        const int middle = height / 2;
        return SvgDocument(328, height, 3,
                           Glow(328, height, tone, 285, middle) +
                               Halo(slogan.motif, tone, 285, middle, 24 + height / 5) +
                               Lettering(slogan, tone, "start", 16, middle - 2));
    }
    return std::nullopt;
}

std::optional<QString> DrawArtwork(const QString& kind, const QString& motif, const Tone& tone)
{
    constexpr auto Hexagon = "M50 5L89 27V73L50 95L11 73V27Z";
    if (kind == "icons") {
        return SvgDocument(100, 100, 3,
                           SvgDisc(50, 50, 49, tone.bright, 0.2) + SvgDisc(50, 50, 41, tone.bright) +
                               DrawMotif(motif, "#0A1322", 50, 50, 50));
    }
    if (kind == "badges") {
        return SvgDocument(100, 100, 3,
                           SvgShape(Hexagon, tone.deep) + SvgLine(Hexagon, tone.bright, 6) +
                               DrawMotif(motif, "#F4F7FC", 50, 50, 44));
    }
    if (kind == "backdrops")
        return SvgDocument(180, 240, 5, Glow(180, 240, tone, 90, 30) + Sparkles(tone));
    if (kind == "posters")
        return SvgDocument(180, 240, 5,
                           Glow(180, 240, tone, 90, 100) + Sparkles(tone) + Halo(motif, tone, 90, 110, 70));
    if (kind == "cards")
        return SvgDocument(328, 140, 3, Glow(328, 140, tone, 260, 70) + Halo(motif, tone, 260, 70, 64));
    return std::nullopt;
}

} // namespace

std::optional<QString> DrawPicture(const QString& path)
{
    static const QRegularExpression Form(R"(^([a-z]+)/([a-z0-9-]+)\.svg$)");
    // A path that does not match leaves kind and name empty. It then passes all the branches and
    // ends at the unknown motif below, so no separate check is needed.
    const auto parts = Form.match(path);
    const QString kind = parts.captured(1);
    const QString name = parts.captured(2);

    if (kind == "shirts" || kind == "keepers" || kind == "coaches" || kind == "crests")
        return DrawClubPicture(kind, name);
    if (kind == "banners" || kind == "billboards" || kind == "flyers")
        return DrawAdvert(kind, name);
    if (kind == "products") {
        // The art is a file in the Qt resources under the same path, returned unchanged.
        QFile art(":/devserver/" + path);
        return art.open(QFile::ReadOnly) ? std::optional(QString::fromUtf8(art.readAll())) : std::nullopt;
    }
    if (kind == "emblems") {
        // Shapes go before motifs, so emblems/shield gives the background and not the motif of the
        // same name. Another name falls through to the motifs.
        if (auto shape = DrawEmblemBackground(name))
            return shape;
    }
    if (kind == "stadiums")
        return DrawStadium(name);

    // icons/star-gold gives the motif star here and the tone gold further down. The emblem is
    // drawn for the other kinds too, as the test for a known motif.
    const QString motif = name.section('-', 0, 0);
    const QString emblem = DrawMotif(motif, "#F4F7FC", 50, 47, 44);
    if (emblem.isEmpty())
        return std::nullopt;
    if (kind == "emblems")
        return SvgDocument(100, 100, 3, emblem);
    const Tone* tone = FindTone(name.section('-', 1));
    return tone ? DrawArtwork(kind, motif, *tone) : std::nullopt;
}

} // namespace kestrova::devserver
