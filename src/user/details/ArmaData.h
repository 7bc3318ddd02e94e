#pragma once

#include "core/Task.h"
#include "protocol/records/CustomisationRecords.h"

#include <QColor>
#include <QImage>

namespace kestrova {

/// A team's emblem as it is drawn, from the bottom: the screen's own base plate tinted with ColorTwo, the shape
/// MaskSprite tinted with ColorOne, and IconSprite. A colour that the server did not give is transparent.
struct ArmaData
{
    /// Downloads the pictures of `emblem`; none when one of them cannot be had.
    static Task<std::optional<ArmaData>> Load(DataGetUserEmblem emblem);

    QImage IconSprite{};
    QImage MaskSprite{};
    QColor ColorOne = Qt::transparent;
    QColor ColorTwo = Qt::transparent;
};

} // namespace kestrova
