#pragma once

#include "protocol/Enumerations.h"
#include "protocol/Record.h"
#include "protocol/records/JokerRecords.h"

namespace kestrova {

// One card of the partner carousel.
struct DataPartnership
{
    OptionalText IconUrl{};
    OptionalText BackgroundImageUrl{};
    OptionalText ActionBtnUrl{};
    int Order{};
    double SkipTimeSecond{};
    int ClickAction{}; // the panel to open when ActionBtnUrl is no web address

    // What the carousel remembers a seen card by.
    QString Id() const { return Text(BackgroundImageUrl) + QString::number(Order); }

    WIRE_RECORD(DataPartnership, IconUrl, BackgroundImageUrl, ActionBtnUrl, Order, SkipTimeSecond, ClickAction)
};

// The partner carousel.
struct DataPartnershipResult
{
    OptionalList<DataPartnership> PartnershipList{std::in_place};

    WIRE_RECORD(DataPartnershipResult, PartnershipList)
};

// Asks for the one-time code that confirms adding or removing the fuel card. The card and the plate stay out of
// the message log.
struct GetViRivoOtpData
{
    OptionalText CardNo{};
    OptionalText PlateNo{};
    bool DeleteTransaction{};

    WIRE_RECORD(GetViRivoOtpData, Secret(CardNo), Secret(PlateNo), DeleteTransaction)
};

// Completes the fuel card's registration with the one-time code. The log shows none of it but the identity field.
struct ViRivoRegisterData
{
    OptionalText CardNo{};
    OptionalText PlateNo{};
    OptionalText PinId{};
    OptionalText IdentityNo{};

    WIRE_RECORD(ViRivoRegisterData, Secret(CardNo), Secret(PlateNo), Secret(PinId), IdentityNo)
};

// The outcome of a registration. The weeks and jokers count only with IsRewardedLegend.
struct ViRivoRegisterReturnData
{
    OptionalText ViRivoNo{};
    bool IsRewardedLegend{};
    OptionalMap<Guid, VipStates> VipWeeks{};
    std::optional<DataOwnedJokers> OwnedJokers{std::in_place};

    WIRE_RECORD(ViRivoRegisterReturnData, Secret(ViRivoNo), IsRewardedLegend, VipWeeks, OwnedJokers)
};

// The budget earned through fuel purchases.
struct ViRivoEarnedBudget
{
    bool IsIntegrationBudgetCreated{};
    std::uint16_t TotalPurchase{};
    std::uint32_t TotalPurchaseBudget{};

    WIRE_RECORD(ViRivoEarnedBudget, IsIntegrationBudgetCreated, TotalPurchase, TotalPurchaseBudget)
};

} // namespace kestrova
