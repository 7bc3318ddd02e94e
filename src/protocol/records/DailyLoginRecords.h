#pragma once

#include "protocol/Enumerations.h"
#include "protocol/Record.h"

namespace kestrova {

// The reward calendar's texts in one language.
struct DataFollowupTexts
{
    OptionalText Title{};
    OptionalText Subtitle{};
    OptionalText Description{};
    OptionalText Information{};
    OptionalText BtnText{};
    OptionalText ImageUrl{};

    WIRE_RECORD(DataFollowupTexts, Title, Subtitle, Description, Information, BtnText, ImageUrl)
};

// One day of the reward calendar.
struct DataDailyLoginGift
{
    int Index{};
    int Prize{};
    DailyLoginStatusType Status{};
    OptionalText BackgroundUrl{};
    int AdPrize{};

    WIRE_RECORD(DataDailyLoginGift, Index, Prize, Status, BackgroundUrl, AdPrize)
};

// The reward calendar.
struct DataFollowUp
{
    int GiftTotalPrice{};
    OptionalText ImageUrl{};
    int TodayPrize{};
    int TodayIndex{}; // counted from 1
    OptionalList<DataDailyLoginGift> DataDailyLoginGiftList{std::in_place};
    std::optional<DataFollowupTexts> DataFollowupTextsTr{std::in_place};
    std::optional<DataFollowupTexts> DataFollowupTextsEn{std::in_place};
    std::optional<DataFollowupTexts> DataFollowupTextsGer{std::in_place};

    WIRE_RECORD(DataFollowUp, GiftTotalPrice, ImageUrl, TodayPrize, TodayIndex, DataDailyLoginGiftList,
                DataFollowupTextsTr, DataFollowupTextsEn, DataFollowupTextsGer)
};

// One event row of the daily-login popup.
struct DatDailyLoginPopupItem
{
    int InGamePanelType{};
    OptionalText Title{};
    OptionalText Context{};
    int Order{};
    int MissionRefType{};
    OptionalText IconUrl{};
    OptionalText InfoText{};

    WIRE_RECORD(DatDailyLoginPopupItem, InGamePanelType, Title, Context, Order, MissionRefType, IconUrl, InfoText)
};

// The daily-login popup with its reward calendar.
struct DataDailyLoginPopup
{
    std::optional<kestrova::DataFollowUp> DataFollowUp{};
    OptionalList<DatDailyLoginPopupItem> DatDailyLoginPopupItems{std::in_place};
    std::optional<Guid> PopupId{}; // present when a collected prize waits to be acknowledged
    bool AdButtonInteractable{};
    OptionalText AdButtonText{};
    OptionalText AdButtonIconUrl{};
    OptionalText PopupTitle{};
    OptionalText PopupDesc{};

    WIRE_RECORD(DataDailyLoginPopup, DataFollowUp, DatDailyLoginPopupItems, PopupId, AdButtonInteractable, AdButtonText,
                AdButtonIconUrl, PopupTitle, PopupDesc)
};

// What the daily-login advert earned.
struct DataDailyLoginAdPopup
{
    OptionalText Title{};
    OptionalText Description{};
    int RewardAmount{};

    WIRE_RECORD(DataDailyLoginAdPopup, Title, Description, RewardAmount)
};

} // namespace kestrova
