#pragma once

#include "protocol/Enumerations.h"
#include "protocol/Record.h"

namespace kestrova {

// The kinds of joker that the user holds.
struct DataOwnedJokers
{
    bool HasGoldenFootballer{};
    bool HasGreatQuintet{};
    bool HasSecondCaptain{};
    bool HasGoldenPlayerPlus{};
    bool HasProtectionCardJoker{};
    bool HasKPass{};
    bool HasSecondSquad{};
    bool HasAssistantAutoFill{};
    bool HasExtraTournamentMatch{};

    // The held kinds in display order, which is not the order of the keys.
    std::vector<JokerRewardTypes> OwnedJokersList() const;

    WIRE_RECORD(DataOwnedJokers, HasGoldenFootballer, HasGreatQuintet, HasSecondCaptain, HasGoldenPlayerPlus,
                HasProtectionCardJoker, HasKPass, HasSecondSquad, HasAssistantAutoFill, HasExtraTournamentMatch)
};

// The week's joker counters.
struct DataJokerUsages
{
    bool IsFreeUsed{};
    std::uint16_t PaidUsageCount{};
    std::uint16_t MaxPaidUsageCount{};
    std::uint16_t PaidCount{};

    WIRE_RECORD(DataJokerUsages, IsFreeUsed, PaidUsageCount, MaxPaidUsageCount, PaidCount)
};

// One joker reward that the user received.
struct DataJokerHistory
{
    JokerRewardTypes type{};
    DateTime dateTime{};

    WIRE_RECORD(DataJokerHistory, type, dateTime)
};

// A referral gift: the store products among which the user may pick one.
struct DataGiftJoker
{
    Guid id{};
    OptionalList<OptionalText> Products{};

    WIRE_RECORD(DataGiftJoker, id, Products)
};

// Opens the joker box.
struct DataHandlePurchase
{
    OptionalText ProductId{};
    bool IsFree{};

    WIRE_RECORD(DataHandlePurchase, ProductId, IsFree)
};

} // namespace kestrova
