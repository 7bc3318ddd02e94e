#pragma once

#include "core/Property.h"
#include "core/Service.h"
#include "protocol/records/LevelRecords.h"
#include "user/details/ArmaData.h"
#include "user/details/UserAccountDetails.h"
#include "user/details/UserRankingDetails.h"
#include "user/details/UserUniformDetails.h"

#include <memory>

namespace kestrova {

class LevelJourneyData;

/// What the user's team shows of itself: the account's details, its rankings, its colours and crest, and its level.
class UserProfile : public Service<UserProfile>
{
public:
    UserAccountDetails& AccountDetails() { return _accountDetails; }
    UserRankingDetails& RankingDetails() { return _rankingDetails; }
    UserUniformDetails& UniformDetails() { return _uniformDetails; }
    OBSERVED_PROPERTY(std::optional<ArmaData>, ArmaDataDetails, ArmaDataDetailsChanged)
    PROPERTY(std::optional<kestrova::LevelProgressData>, LevelProgressData)
    PROPERTY(std::shared_ptr<kestrova::LevelJourneyData>, LevelJourneyData)

private:
    UserAccountDetails _accountDetails;
    UserRankingDetails _rankingDetails;
    UserUniformDetails _uniformDetails;
};

} // namespace kestrova
