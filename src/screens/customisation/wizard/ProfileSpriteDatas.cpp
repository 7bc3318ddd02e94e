/*
 * Builds the wizard's one set of pictures and colours at the first call of Asset and gives out
 * each thing's art by its type. Choices are kept as places in these lists, so moving or removing
 * an entry changes what a stored number shows.
 */
#include "screens/customisation/wizard/ProfileSpriteDatas.h"

#include "user/details/ProfileColorList.h"

namespace kestrova {

namespace {

MaskableSpriteDatas Maskable(const QString& name)
{
    return {name, {name + "-mask1", name + "-mask2"}};
}

// Names count from 1 and places from 0: place 2 of the crests is wizard-crest-3, with the masks
// wizard-crest-3-mask1 and wizard-crest-3-mask2.
std::vector<MaskableSpriteDatas> Series(const QString& prefix, int count)
{
    std::vector<MaskableSpriteDatas> series;
    for (int number = 1; number <= count; ++number)
        series.push_back(Maskable(prefix + QString::number(number)));
    return series;
}

} // namespace

const ProfileSpriteDatas& ProfileSpriteDatas::Asset()
{
    static const ProfileSpriteDatas asset{
        .ArmaDatas = Series("wizard-crest-", 4),
        .TeamLogoDatas = {"wizard-logo-1", "wizard-logo-2", "wizard-logo-3", "wizard-logo-4"},
        .StadiumDatas = Series("wizard-stadium-", 4),
        .ColorData = {ProfileColorList::colors.begin(), ProfileColorList::colors.end()},
    };
    return asset;
}

std::vector<QString> ProfileSpriteDatas::Sprites(CustomizationPanelType type) const
{
    switch (type) {
    case CustomizationPanelType::Team:
        return TeamLogoDatas;
    case CustomizationPanelType::Arma:
    case CustomizationPanelType::Stadium: {
        std::vector<QString> full;
        // The masks are left out but the order is kept, so a cell's index also finds its masks in
        // the source list.
        for (const MaskableSpriteDatas& sprite : type == CustomizationPanelType::Arma ? ArmaDatas : StadiumDatas)
            full.push_back(sprite.TeamLogoFull);
        return full;
    }
    }
    return {};
}

} // namespace kestrova
