#pragma once

#include "core/Property.h"
#include "core/Service.h"
#include "protocol/Enumerations.h"
#include "protocol/records/BannerRecords.h"
#include "protocol/records/DailyLoginRecords.h"

#include <vector>

namespace kestrova {

/// What the server switches on or off for this session, and the content that it sends with the initial data.
class ServerSwitches : public Service<ServerSwitches>
{
public:
    PROPERTY(kestrova::AdSource, AdSource)
    PROPERTY(bool, IsOpenLiveMatch)
    PROPERTY(bool, IsSeasonSummary)
    PROPERTY(bool, NewLevelSystemActive)
    PROPERTY(bool, IsArenaActive)
    PROPERTY(bool, IsActivePromoCode)
    PROPERTY(bool, IsActiveShowHelpDeskArea)
    PROPERTY(QString, HelpDeskUrl)
    PROPERTY(std::vector<kestrova::DataBannerSource>, DataBannerSource)
    PROPERTY(bool, IsCardGameActive)
    PROPERTY(bool, IsNewCoupon)
    PROPERTY(std::optional<DataFollowUp>, LoginRewardedData)
};

} // namespace kestrova
