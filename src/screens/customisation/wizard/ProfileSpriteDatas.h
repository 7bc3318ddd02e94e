#pragma once

#include "core/EnumNames.h"

#include <QColor>
#include <QString>

#include <vector>

namespace kestrova {

/// The three things that the profile wizard customises.
KESTROVA_ENUM(CustomizationPanelType, Arma = 0, Team = 1, Stadium = 2)

/// A picture with two areas to colour, each an art name: `Masks` 0 is the first area, `Masks` 1 the second.
struct MaskableSpriteDatas
{
    QString TeamLogoFull;
    std::vector<QString> Masks;
};

/// The pictures and colours that come with the app for the profile wizard, which the server knows by their places.
struct ProfileSpriteDatas
{
    static const ProfileSpriteDatas& Asset();

    std::vector<MaskableSpriteDatas> ArmaDatas;
    std::vector<QString> TeamLogoDatas;
    std::vector<MaskableSpriteDatas> StadiumDatas;
    std::vector<QColor> ColorData;

    /// The art of the pictures of one thing, in order.
    std::vector<QString> Sprites(CustomizationPanelType type) const;
};

} // namespace kestrova
