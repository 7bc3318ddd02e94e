#pragma once

#include "protocol/Record.h"

#include <QColor>

namespace kestrova {

/// The palette of emblems and stadiums. The server stores a colour's id, which is its index as decimal text, so the
/// order must never change. The editors offer the last two to a user who has not chosen yet.
struct ProfileColorList
{
    static constexpr std::array<QColor, 16> colors{{
        {0xE0, 0x2D, 0x3C}, // red
        {0xFF, 0xC9, 0x28}, // yellow
        {0x1F, 0x6F, 0xE5}, // blue
        {0x1E, 0xA4, 0x55}, // green
        {0xFF, 0x80, 0x1F}, // orange
        {0x7C, 0x45, 0xD6}, // purple
        {0x5C, 0xC3, 0xF5}, // sky
        {0x85, 0x1B, 0x38}, // claret
        {0x12, 0xB5, 0xA8}, // turquoise
        {0xF2, 0x6B, 0xAE}, // pink
        {0xB8, 0xF2, 0x3D}, // lime
        {0x0E, 0x5A, 0x37}, // dark green
        {0x98, 0xA3, 0xB3}, // silver
        {0x15, 0x17, 0x1C}, // black
        {0xF7, 0xF8, 0xFA}, // white
        {0x1B, 0x35, 0x7A}, // navy
    }};

    /// The colour of `id`; none for an id that is empty or not in the palette.
    static std::optional<QColor> Find(const OptionalText& id)
    {
        bool isNumber = false;
        const uint index = Text(id).toUInt(&isNumber);
        return isNumber && index < colors.size() ? std::optional(colors[index]) : std::nullopt;
    }
    /// The colour of `id` as a crest shows it: a number beyond the palette takes its last colour. None for an id that
    /// is empty, negative or not a number.
    static std::optional<QColor> FindOrLast(const OptionalText& id)
    {
        bool isNumber = false;
        const qulonglong index = Text(id).toULongLong(&isNumber);
        return isNumber ? std::optional(colors[std::min<qulonglong>(index, colors.size() - 1)]) : std::nullopt;
    }
};

} // namespace kestrova
