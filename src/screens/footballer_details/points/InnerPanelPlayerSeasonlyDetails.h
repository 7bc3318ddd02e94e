#pragma once

#include "screens/footballer_details/points/ViewPointBreakdown.h"
#include "ui/panels/base/InnerPanel.h"

namespace kestrova {

struct SquadPlayer;

/// How the member earned his points over the season. A refused request leaves what it shows.
class InnerPanelPlayerSeasonlyDetails : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(ViewPointBreakdown, breakdown)

protected:
    void Registration() override;
    void AfterInitialize() override;

private:
    void OnPlayerDataChanged(const SquadPlayer& member);
};

} // namespace kestrova
