#pragma once

#include "core/Property.h"

namespace kestrova {

/// The user's points and places, as the initial data gave them.
class UserRankingDetails
{
public:
    OBSERVED_PROPERTY(int, WeeklyPoint, WeeklyPointChanged)
    /// The season's total.
    OBSERVED_PROPERTY(int, TotalPoint, TotalPointChanged)
    OBSERVED_PROPERTY(int, WeeklyRanking, WeeklyRankingChanged)
    OBSERVED_PROPERTY(int, GeneralRanking, GeneralRankingChanged)
    OBSERVED_PROPERTY(int, SeasonRanking, SeasonRankingChanged)
};

} // namespace kestrova
