/*
 * Takes the app from launch to the footballer list and back, so that tests can speak of slots,
 * rows and requests. OpenSquadScreen comes first, since OpenList looks its card up on the squad
 * screen; Scroller, Row and Choose then work on the panel that OpenList brought up. Asked reads
 * the requests from the server's side, and Page makes answers for it to give.
 */
#pragma once

#include "game/squad/FootballerFilter.h"
#include "game/squad/SquadService.h"
#include "screens/footballer_list/PanelPlayerSelection.h"
#include "screens/pitch/PanelFormation.h"
#include "screens/pitch/popup/DialogPlayerDetails.h"
#include "support/journey/Journey.h"
#include "ui/panels/navigation/PanelService.h"

namespace kestrova {

/// The demo player, with an empty squad, about to open the footballer list.
class ListJourney : public Journey
{
public:
    // Slots of 4-4-2.
    static constexpr int Defender = 1;
    static constexpr int Midfielder = 5;

    void OpenSquadScreen()
    {
        LaunchSignedIn();
        EnterFromHome();
    }

    void EnterFromHome()
    {
        TapField("buttonCreateTeam");
        Expect([] { return PanelFormation::OnSquadScreen() != nullptr; }, "the squad screen");
        Settle();
    }

    /// Taps the slot's card, and the change button if somebody holds it.
    void OpenList(int slot)
    {
        const PanelFormation& pitch = *PanelFormation::OnSquadScreen();
        SquadMember* card = pitch.CardAt(slot);
        // The coach has a card of its own outside the numbered slots, so it replaces the one
        // looked up above.
        if (slot == Slots::Coach)
            card = pitch.CoachView();
        Tap(card);
        if (!card->Member().IsEmpty())
            Tap(Field("btnPlayerChange", WaitFor<DialogPlayerDetails>()));
        WaitFor<PanelPlayerSelection>();
        // A details dialog may still be on its way out when the list appears, so the wait ends
        // only when no dialog is left.
        WaitUntilGone<Dialog>();
        Settle();
    }

    void CloseList()
    {
        Tap(Field("btnClose", Find<NavbarTopPlayerSelection>()));
        WaitUntilGone<PanelPlayerSelection>();
    }

    static const SquadData& Squad() { return SquadService::Instance()->GetVirtualSquad(); }
    RecyclingList& Scroller()
    {
        return Require(qobject_cast<RecyclingList*>(Field("scroller", Find<PanelPlayerSelection>())), "The list");
    }
    // The index counts cells, not footballers: banners and an open detail row take places too, and
    // a cell of another type fails here.
    ViewFilteredPlayer& Row(int index) { return Require(Scroller().CellAt<ViewFilteredPlayer>(index), "The row"); }
    std::vector<SendDataGetPlayerListParams> Asked() const { return server.Requests<Opcodes::GetPlayerList>(); }

    /// Taps, and gives the request that followed.
    SendDataGetPlayerListParams Choose(QQuickItem* control)
    {
        Tap(control);
        Settle();
        // This is the newest request on record, so a tap that asks for nothing gives the one
        // before it.
        return Asked().back();
    }
    SendDataGetPlayerListParams Choose(const QString& key) { return Choose(WithText(Tr(key), Find<FilterBar>())); }

    /// Midfielders named "Player 0" and so on, all of one club, for a million each.
    static std::vector<ReceiveDataPlayer> Page(int count)
    {
        std::vector<ReceiveDataPlayer> page;
        // Page(3) gives "Player 0" to "Player 2" with optaId 9000 to 9002. The ids are new on each
        // call, so two pages share names but no footballer.
        for (int number = 0; number < count; ++number)
            page.push_back({.id = Guid::NewGuid(),
                            .name = Format("Player {0}", number),
                            .positionType = "Midfielder",
                            .price = 1'000'000,
                            .weeklyPoints = 7,
                            .totalPoint = 120,
                            .teamName = "Ovaspor",
                            .optaId = 9000 + number,
                            .teamOptaId = 77});
        return page;
    }
};

} // namespace kestrova
