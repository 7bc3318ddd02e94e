#pragma once

#include "SampleSquads.h"
#include "game/squad/BudgetService.h"
#include "game/squad/JokerService.h"
#include "game/squad/SquadService.h"
#include "support/journey/Journey.h"

namespace kestrova::samples {

/// The client signed in as the demo player, who holds SecondCaptain and SecondSquad and has no squad this week.
class SquadSession : public Journey
{
public:
    static SquadService& Squads() { return *SquadService::Instance(); }
    static BudgetService& Budget() { return *BudgetService::Instance(); }
    static JokerService& Jokers() { return *JokerService::Instance(); }
    static const SquadData& Edited() { return Squads().GetVirtualSquad(); }

    void StartSquads()
    {
        LaunchSignedIn();
        Expect([] { return Squads().IsReady(); }, "the squads");
        Settle();
    }

    void FillSquad()
    {
        Squads().SetVirtualSquad(Await(Squads().AutoFillSquad()));
        Squads().SetPlayerCaptain(9);
    }

    const Guid userId = server.DemoPlayer().id;
};

} // namespace kestrova::samples
