#pragma once

#include "core/Event.h"
#include "core/Property.h"
#include "core/Service.h"
#include "protocol/Enumerations.h"
#include "protocol/records/InitialDataRecords.h"

namespace kestrova {

KESTROVA_ENUM(LegendState, Default = 0, Professional = 1, WorldClass = 2)

/// The user's legend membership: bought for the season, or for the weeks that the server lists.
class LegendStatus : public Service<LegendStatus>
{
public:
    using VipWeekTable = OrderedMap<Guid, VipStates>;

    /// Default for as long as a tutorial overrides the stored state.
    kestrova::LegendState LegendState() const;
    bool IsLegend() const { return LegendState() != kestrova::LegendState::Default; }
    void SetLegendState(kestrova::LegendState state);
    /// WorldClass when VipWeeks holds the current week, else Default. Without either, nothing changes.
    void UpdateLegendState();
    void SetTutorialLegendState(bool tutorialState);
    /// Raised only when LegendState() gives another answer than before.
    Event<kestrova::LegendState> IsLegendStateChanged;
    /// Raised at every setting, with IsLegend(). The background follows it.
    Event<bool> LegendLookRequested;

    PROPERTY(std::optional<VipWeekTable>, VipWeeks)
    PROPERTY(std::vector<LegendTypes>, BoughtLegendTypes)
    PROPERTY(bool, IsGiveLegendPlateActive)
    PROPERTY(std::optional<kestrova::DataInitialPlateIntegration>, DataInitialPlateIntegration)

private:
    void AnnounceLegendState(kestrova::LegendState before);

    kestrova::LegendState _legendState = kestrova::LegendState::Default;
    bool _tutorialHidesLegend = false;
};

} // namespace kestrova
