/*
 * Registers one screen, PanelMatchCenter, under three panel types, so that a request for any of
 * them ends on the matching tab. Fixtures goes through SetData because it can carry a week; the
 * other two only switch the tab.
 */
#include "screens/debug/DebugConsole.h"
#include "screens/match_centre/DialogMatchCenterFixture.h"
#include "screens/match_centre/PanelMatchCenter.h"
#include "ui/panels/navigation/Providers.h"

namespace kestrova {

namespace {

// The tab is a template argument, so each instance is a plain function that can be handed to
// Providers::Plain.
template <MatchCenterState Tab>
void ShowTab(PanelMatchCenter& screen)
{
    screen.SetState(Tab);
}

} // namespace

void RegisterMatchCentreFeature(ServiceStack&)
{
    using Data = PanelFixturesProvider::Data;
    Providers::WithData<PanelMatchCenter, Data>(PanelTypes::Fixtures, &PanelMatchCenter::SetData);
    // A request that brings no data gets a default Data, and without a week in it SetData does no
    // more than switch the tab.
    Providers::DefaultData(PanelTypes::Fixtures, [] { return Data{}; });
    Providers::Plain<PanelMatchCenter>(PanelTypes::LiveMatch, ShowTab<MatchCenterState::LiveMatch>);
    Providers::Plain<PanelMatchCenter>(PanelTypes::LeagueTable, ShowTab<MatchCenterState::LeagueTable>);
    for (const PanelTypes type : {PanelTypes::Fixtures, PanelTypes::LiveMatch, PanelTypes::LeagueTable})
        Providers::QueueTarget(type, TargetPanel::MatchCenter);
    // No screen offers the fixtures' help; testers reach it here.
    if (DebugConsole* console = DebugConsole::Instance())
        console->Add(
            {"Match centre",
             {{"How to read the fixtures", DebugOption::Action{[] { DialogMatchCenterFixture::Show(); }, true}}}});
}

} // namespace kestrova
