/*
 * Turns a motif's name and a colour into an SVG group of the wanted size and place. The shapes sit
 * in one table, drawn in a common box, and DrawMotif() finds the row, then scales and moves the
 * box with a transform instead of touching the path data. The result is a fragment, to be put
 * inside a document by the caller.
 */
#include "devserver/pictures/Motif.h"

namespace kestrova::devserver {
namespace {

// Drawn in a box of 24 by 24: one filled path and one stroked path, either of which may be empty.
struct MotifPaths
{
    // Matched exactly. Picture paths such as icons/star-gold are split at the first hyphen, so a
    // name here must have none, and it must keep to lower-case letters and digits.
    const char* name;
    const char* filled;
    const char* stroked;
};

// Full circles are written as arcs that end 0.01 beside their start, as in anchor and ball,
// because SVG draws no arc between two equal points.
constexpr MotifPaths Motifs[] = {
    {"star", "M12 1.5l3.1 6.9 7.4.8-5.5 5 1.5 7.3L12 17.8l-6.5 3.7L7 14.2l-5.5-5 7.4-.8z", ""},
    {"anchor", "", "M12 7v14M8 10h8M4 14c.5 4 3.5 7 8 7s7.5-3 8-7M12 2.5a2.2 2.2 0 1 0 .01 0"},
    {"bird", "M1 5c5 0 9 2 11 6 1-3 3-5 6-4.5l5 2.5-3 1c0 6-4 9-9 9l-7 3 3-6C4 14 2 10 1 5z", ""},
    {"flame", "M12 1c1 5 8 8 8 14a8 8 0 0 1-16 0c0-3 1.5-5 3-6.5.5 2 1 3 2.5 3.5C9 8 10 4 12 1z", ""},
    {"waves", "", "M2 6q2.5-3 5 0t5 0 5 0 5 0M2 12q2.5-3 5 0t5 0 5 0 5 0M2 18q2.5-3 5 0t5 0 5 0 5 0"},
    {"bolt", "M14.5 1L4.5 14h6l-1 9 10-13h-6z", ""},
    {"pine", "M12 1l6 8h-3l6 9h-7v5h-4v-5H3l6-9H6z", ""},
    {"sun", "M12 7a5 5 0 1 0 .01 0z",
     "M12 2v2M12 20v2M2 12h2M20 12h2M5 5l1.4 1.4M17.6 17.6L19 19M19 5l-1.4 1.4M5 19l1.4-1.4"},
    {"tower", "M4 2h4v3h2V2h4v3h2V2h4v7l-2 2v11h-4v-5a2 2 0 0 0-4 0v5H6V11L4 9z", ""},
    {"sail", "M13 1c5 4 8 9 8 15h-8zM11 5v11H4zM2 18h20l-4 4.5H6z", ""},
    {"hammer", "M4 3h13l4 4v3H4zM10 11.5h4V23h-4z", ""},
    {"wheat",
     "M12 1q3.5 3.5 0 7-3.5-3.5 0-7zM5 6q6 0 6 6-6 0-6-6zM19 6q-6 0-6 6 6 0 6-6zM5 12q6 0 6 6-6 0-6-6zM19 12q-6 0-6 6 "
     "6 0 6-6z",
     "M12 10v12"},
    {"mountain", "M1 20L9 4l5 9 3-4 6 11z", ""},
    {"moon", "M14 2a10 10 0 1 0 8 14A9 9 0 0 1 14 2z", ""},
    {"fish", "M1 12c4-7 12-7 16-2l6-4v12l-6-4c-4 5-12 5-16-2zM6.5 10a1.2 1.2 0 1 0 .01 0z", ""},
    {"crown", "M2 6l5.5 5L12 3l4.5 8L22 6l-2 11H4zM4 18.5h16V21H4z", ""},
    {"drop", "M12 1c4 6 8 9.5 8 14a8 8 0 0 1-16 0c0-4.5 4-8 8-14z", ""},
    {"leaf", "M21 3C9 3 4 8 6 18c10 2 15-3 15-15z", "M3 21l5-5"},
    {"gem", "M6 3h12l4.5 5.5h-21zM1.8 10h20.4L12 22z", ""},
    // A pentagon in the middle, patches at the rim and the seams between them, so that it reads as a football.
    {"ball",
     "M12 8.1L15.7 10.8L14.3 15.2L9.7 15.2L8.3 10.8zM10 5.1L14 5.1L16.4 3A10 10 0 0 0 7.6 3zM18 8L19.2 11.7L21.9 "
     "13.4A10 10 0 0 0 19.2 5.1zM17.7 16.4L14.5 18.8L13.7 21.8A10 10 0 0 0 20.8 16.7zM9.5 18.8L6.3 16.4L3.2 16.7A10 10 "
     "0 0 0 10.3 21.8zM4.8 11.7L6 8L4.8 5.1A10 10 0 0 0 2.1 13.4z",
     "M12 2a10 10 0 1 0 .01 0M12 8.1V5M15.7 10.8l3-1M14.3 15.2l1.8 2.5M9.7 15.2l-1.8 2.5M8.3 10.8l-3-1"},
    // An armband with a star rather than a letter, so that it reads alike in every language.
    {"captain", "M12 7.6L13.1 10.5L16.2 10.6L13.8 12.6L14.6 15.6L12 13.9L9.4 15.6L10.2 12.6L7.8 10.6L10.9 10.5z",
     "M12 2a10 10 0 1 0 .01 0M4.5 7.5q7.5-2 15 0v9q-7.5-2-15 0z"},
    {"five", "", "M12 2a10 10 0 1 0 .01 0M15 7.5h-5l-.5 4h3a2.6 2.6 0 0 1 0 5.2H9.5"},
    {"swap", "", "M8 20V4M3.5 8.5L8 4l4.5 4.5M16 4v16M11.5 15.5L16 20l4.5-4.5"},
    {"shield", "", "M12 2l8.5 3v6c0 5-3.5 9-8.5 11-5-2-8.5-6-8.5-11V5zM8 12l3 3 5-6"},
    {"ticket", "M1 5h22v4.5a2.5 2.5 0 0 0 0 5V19H1v-4.5a2.5 2.5 0 0 0 0-5zM10 8.5v7l6-3.5z", ""},
    {"gift", "M2 8h9v4H2zM13 8h9v4h-9zM4 13.5h7V22H4zM13 13.5h7V22h-7z",
     "M12 7C6 7 6 1 9.5 2.5 11 3 12 5 12 7c0-2 1-4 2.5-4.5C18 1 18 7 12 7"},
    {"trophy", "M6 2h12v7a6 6 0 0 1-4.5 5.8V19H17v3H7v-3h3.5v-4.2A6 6 0 0 1 6 9z",
     "M6 5H2.5c0 4 1.5 6 4.5 6.5M18 5h3.5c0 4-1.5 6-4.5 6.5"},
    {"shirt", "M8 2q4 4 8 0l7 5-3 4-2-1.5V22H6V9.5L4 11 1 7z", ""},
    {"wand", "M17 1l1.6 4.4L23 7l-4.4 1.6L17 13l-1.6-4.4L11 7l4.4-1.6zM6 2l.8 2.2L9 5l-2.2.8L6 8l-.8-2.2L3 5l2.2-.8z",
     "M3 21l9-9"},
    {"check", "", "M4 12.5l5.5 5.5L20 6.5"},
};

} // namespace

QString DrawMotif(const QString& name, const QString& colour, double x, double y, double size)
{
    for (const MotifPaths& motif : Motifs) {
        if (name != QLatin1String(motif.name))
            continue;
        // The scale applies first and the shift second, so half the size is taken off unscaled. A
        // crest's motif, size 46 at (50, 47), gets translate(27 24) and a scale of 46 / 24, about
        // 1.92.
        QString svg =
            QString("<g transform='translate(%1 %2) scale(%3)'>").arg(x - size / 2).arg(y - size / 2).arg(size / 24);
        // An empty string starts with its terminating zero, which skips the path. The even-odd
        // rule turns an inner outline into a hole whatever its direction, as with the eye of the
        // fish.
        if (*motif.filled)
            svg += QString("<path d='%1' fill='%2' fill-rule='evenodd'/>").arg(motif.filled, colour);
        // Comes second, so the lines lie over the filled parts. The group scales the stroke too:
        // at size 46 a width of 2.2 becomes about 4.2.
        if (*motif.stroked) {
            svg += QString("<path d='%1' fill='none' stroke='%2' stroke-width='2.2' stroke-linecap='round' "
                           "stroke-linejoin='round'/>")
                       .arg(motif.stroked, colour);
        }
        return svg + "</g>";
    }
    // DrawPicture() takes this empty result as the sign of an unknown motif.
    return {};
}

} // namespace kestrova::devserver
