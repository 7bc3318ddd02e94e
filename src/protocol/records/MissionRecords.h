#pragma once

#include "protocol/Enumerations.h"
#include "protocol/PanelTypes.h"
#include "protocol/Record.h"

namespace kestrova {

// The layout of a campaign mission.
struct DataMissionCustomization
{
    Guid CampaignId{};
    OptionalText ImageUrl{};
    OptionalText TextColor{};
    OptionalText BackgroundColor{};
    OptionalText FrameColor{};
    OptionalText FirstButtonText{};
    OptionalText FirstButtonColor{};
    PanelTypes FirstButtonAction{};
    OptionalText FirstButtonUrl{};
    OptionalText SecondButtonText{};
    OptionalText SecondButtonColor{};
    std::optional<PanelTypes> SecondButtonAction{};
    std::optional<int> SecondButtonUrl{}; // a number on the wire, despite the name
    OptionalText CampaignTermsText{};
    OptionalText CampaignTermsUrl{};
    OptionalText DescriptionText{};

    WIRE_RECORD(DataMissionCustomization, CampaignId, ImageUrl, TextColor, BackgroundColor, FrameColor, FirstButtonText,
                FirstButtonColor, FirstButtonAction, FirstButtonUrl, SecondButtonText, SecondButtonColor,
                SecondButtonAction, SecondButtonUrl, CampaignTermsText, CampaignTermsUrl, DescriptionText)
};

// One mission of the missions list and the budget screen.
struct ReceiveDataMissions
{
    Guid Id{};
    bool IsCompleted{};
    std::optional<int> RemainingCount{};
    OptionalText Title{};
    OptionalText Description{};
    MissionPeriodType PeriodType{};
    bool IsCustom{};
    int Order{};
    bool HasButton{};
    std::optional<PanelTypes> ButtonAction{};
    OptionalText LogoUrl{};
    OptionalText ButtonText{};
    std::optional<DataMissionCustomization> Customization{};
    OptionalText TermsText{};
    OptionalText TermsUrl{};
    OptionalText Name{};
    int RefType{};
    OptionalText BackgroundColor{};
    bool IsClickable{};
    OptionalText BackgroundEnableUrl{};
    OptionalText BackgroundDisableUrl{};

    WIRE_RECORD(ReceiveDataMissions, Id, IsCompleted, RemainingCount, Title, Description, PeriodType, IsCustom, Order,
                HasButton, ButtonAction, LogoUrl, ButtonText, Customization, TermsText, TermsUrl, Name, RefType,
                BackgroundColor, IsClickable, BackgroundEnableUrl, BackgroundDisableUrl)
};

} // namespace kestrova
