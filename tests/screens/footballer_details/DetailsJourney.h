/*
 * Gives the tests of the details panel their common steps: bringing up the squad screen, finding
 * the card of a slot and opening the panel. OpenSquadScreen comes first, since Card reads the
 * pitch it puts up. The panel then opens either through a card's popup or directly with a given
 * member, and both ways end in WaitForDetails.
 */
#pragma once

#include "game/squad/SquadService.h"
#include "screens/footballer_details/PanelPlayerDetails.h"
#include "screens/pitch/PanelFormation.h"
#include "support/journey/Journey.h"
#include "ui/panels/navigation/PanelService.h"

namespace kestrova {

/// The demo player on the squad screen, in week 18.
class DetailsJourney : public Journey
{
public:
    // Slots of 4-4-2.
    static constexpr int Defender = 1;
    static constexpr int Midfielder = 5;

    void OpenSquadScreen(bool withSquad = true)
    {
        // Saved before signing in, so the client finds the squad when it loads; without it the
        // slots start empty.
        if (withSquad)
            server.SaveSquad(server.DemoPlayer().id);
        LaunchSignedIn();
        Await(PanelService::OpenPanel(PanelTypes::CreateTeam));
        Expect([] { return PanelFormation::OnSquadScreen()->CoachView() != nullptr; }, "the cards");
        Settle();
    }

    static const SquadData& Squad() { return SquadService::Instance()->GetVirtualSquad(); }
    static SquadMember* Card(int slot)
    {
        const PanelFormation* pitch = PanelFormation::OnSquadScreen();
        // The coach has a view of his own outside the numbered cards, so his slot is handled
        // apart.
        return slot == Slots::Coach ? static_cast<SquadMember*>(pitch->CoachView()) : pitch->CardAt(slot);
    }

    /// Through the popup of a filled card.
    void OpenDetailsOf(int slot)
    {
        Tap(Card(slot));
        TapField("btnGetPlayerProfilePanel");
        WaitForDetails();
    }

    /// As a screen that only shows a squad opens it.
    void View(const SquadPlayer& member)
    {
        Await(PanelService::OpenPanel(PanelTypes::PlayerDetail,
                                      PanelPlayerDetailProvider::Data{std::make_shared<SquadPlayer>(member), true}));
        WaitForDetails();
    }

    void WaitForDetails()
    {
        WaitFor<PanelPlayerDetails>();
        Settle();
        Advance(1s);
        Settle();
    }

    PanelPlayerDetails* Details() { return Find<PanelPlayerDetails>(); }
};

} // namespace kestrova
