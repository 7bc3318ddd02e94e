#pragma once

#include "protocol/Enumerations.h"
#include "protocol/Record.h"

namespace kestrova {

// The banner of one place in the interface.
struct DataBannerSource
{
    BannerTypes BannerType{};
    OptionalText PlacementName{};
    bool UseOutsourceBanner{}; // the place shows no banner of its own
    OptionalText TargetUrl{};
    OptionalText ImageUrl{};
    int ClickAction{};              // the panel to open when there is no TargetUrl
    OptionalText DynamicBannerId{}; // tells several banners of one place apart

    WIRE_RECORD(DataBannerSource, BannerType, PlacementName, UseOutsourceBanner, TargetUrl, ImageUrl, ClickAction,
                DynamicBannerId)
};

// A list of banners; no message carries it.
struct DataBannerSourceList
{
    OptionalList<DataBannerSource> receiveDataBanner{std::in_place};

    WIRE_RECORD(DataBannerSourceList, receiveDataBanner)
};

} // namespace kestrova
