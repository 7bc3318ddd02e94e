#pragma once

#include "protocol/Enumerations.h"
#include "protocol/PanelTypes.h"
#include "protocol/Record.h"

namespace kestrova {

// An announcement that arrives after sign-in.
struct AnnouncementData
{
    Guid Id{};
    OptionalText Title{};
    OptionalText Description{};
    OptionalText FirstBtnText{};
    OptionalText SecondBtnText{};
    OptionalText BGColor{};
    OptionalText TitleImageUrl{};
    OptionalText DescriptionColor{};
    PanelTypes FirstBtnAction{};
    PanelTypes SecondBtnAction{};
    OptionalText FirstBtnUrl{};
    bool HasSecondBtn{};
    bool isShowHomePanel{};
    int Order{};
    int Category{}; // picks the kind of popup
    OptionalText BackgroundImageUrl{};
    bool IsWeeklySeen{};
    kestrova::TagType TagType{};
    std::optional<int> ExtraBudget{};
    OptionalText ExtraInfo{};
    std::optional<Guid> ExternalCodeConfigId{};
    bool HasOkayButton{};
    bool HasCloseButton{};
    bool SetNativeSize{};

    WIRE_RECORD(AnnouncementData, Id, Title, Description, FirstBtnText, SecondBtnText, BGColor, TitleImageUrl,
                DescriptionColor, FirstBtnAction, SecondBtnAction, FirstBtnUrl, HasSecondBtn, isShowHomePanel, Order,
                Category, BackgroundImageUrl, IsWeeklySeen, TagType, ExtraBudget, ExtraInfo, ExternalCodeConfigId,
                HasOkayButton, HasCloseButton, SetNativeSize)
};

// The budget of the new-user announcement, which the tutorial hands out. It never travels.
struct NewUserAnnouncementData
{
    int Budget = 5'000'000;
    Guid Id{};
};

// A notice pushed while the user is in the league screens.
struct DataPopUp
{
    Guid Id{};
    OptionalText Title{};
    OptionalText Description{};
    OptionalText FirstBtnText{};
    OptionalText SecondBtnText{};
    OptionalText FirstBtnColor{};
    OptionalText SecondBtnColor{};
    OptionalText BGColor{};
    OptionalText ImageUrl{};
    OptionalText TextColor{};
    PanelTypes FirstBtnAction{};
    PanelTypes SecondBtnAction{};
    OptionalText FirstBtnUrl{};
    bool HasSecondBtn{};

    WIRE_RECORD(DataPopUp, Id, Title, Description, FirstBtnText, SecondBtnText, FirstBtnColor, SecondBtnColor, BGColor,
                ImageUrl, TextColor, FirstBtnAction, SecondBtnAction, FirstBtnUrl, HasSecondBtn)
};

// A forced notification that interrupts everything.
struct GenericNotificationData
{
    Guid Id{};
    OptionalText Title{};
    OptionalText Description{};
    OptionalText FirstBtnText{};
    OptionalText SecondBtnText{};
    OptionalText BGColor{};
    OptionalText TitleImageUrl{};
    OptionalText DescriptionColor{};
    PanelTypes FirstBtnAction{};
    PanelTypes SecondBtnAction{};
    OptionalText FirstBtnUrl{};
    bool HasSecondBtn{};
    bool HasPrevAction{};
    int PopupPrefType{}; // a PopupType number
    OptionalText SecondImgUrl{};

    WIRE_RECORD(GenericNotificationData, Id, Title, Description, FirstBtnText, SecondBtnText, BGColor, TitleImageUrl,
                DescriptionColor, FirstBtnAction, SecondBtnAction, FirstBtnUrl, HasSecondBtn, HasPrevAction,
                PopupPrefType, SecondImgUrl)
};

// One reward popup of the session's start.
struct InitialRewardPopupData
{
    OptionalText backgroundUrl{};
    OptionalText headerText{};
    OptionalText headerTextLogo{};
    OptionalText descriptionText{};
    OptionalText buttonText{};
    std::optional<int> buttonAction{}; // a panel number

    WIRE_RECORD(InitialRewardPopupData, backgroundUrl, headerText, headerTextLogo, descriptionText, buttonText,
                buttonAction)
};

// A partner-style popup.
struct DataCustomPopupPartnerShip
{
    OptionalText ImageUrl{};
    OptionalText Title{};
    OptionalText Description{};
    OptionalText ButtonText{};
    int OpenPanelType{}; // a panel number; 0 opens none
    int Type{};          // a CustomPopupTypes number
    OptionalText BackgroundUrl{};
    OptionalText ExtraInfo{}; // may hold the id of a league to offer
    OptionalText ButtonBackground{};

    WIRE_RECORD(DataCustomPopupPartnerShip, ImageUrl, Title, Description, ButtonText, OpenPanelType, Type,
                BackgroundUrl, ExtraInfo, ButtonBackground)
};

} // namespace kestrova
