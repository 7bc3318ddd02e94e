/*
 * Walks through the suggestion dialog as a player does: a question first, then one page of
 * suggested footballers for each position, from forwards back to the goalkeeper. The fixture
 * starts on the squad screen with a saved squad, and its helpers answer the question, turn pages
 * and reach the cards' toggles. What is chosen on the pages lands in the virtual squad of
 * SquadService, so the tests compare the dialog with that shared squad. Leaving the last page
 * leads to a further question or, when opened from auto fill, straight to a filled squad.
 */
#include "foundation/formatting/Formatting.h"
#include "game/squad/SquadService.h"
#include "screens/pitch/PanelFormation.h"
#include "screens/suggestions/DialogFootballerPlayerForSuggestion.h"
#include "screens/suggestions/ViewPlayersForSuggestion.h"
#include "support/journey/Journey.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/panels/data/SquadPanelData.h"
#include "ui/panels/navigation/PanelService.h"

namespace kestrova {
namespace {

using SuggestionDialog = DialogFootballerPlayerForSuggestion;

/// The demo player on the squad screen, with a saved squad.
class Suggestions : public Journey
{
public:
    // The squad is saved on the server before sign-in, so the session loads it. Both waits are
    // needed: the tests read the virtual squad, which has to have arrived, and the suggestions
    // open on top of the squad screen.
    Suggestions()
    {
        server.SaveSquad(server.DemoPlayer().id);
        LaunchSignedIn();
        Expect([] { return SquadService::Instance()->IsReady(); }, "the squads");
        PanelService::OpenPanel(PanelTypes::CreateTeam);
        Expect([] { return PanelFormation::OnSquadScreen() != nullptr; }, "the squad screen");
        Settle();
    }

    // Waits for the question to appear and then to be gone before settling, so a following
    // question cannot be mistaken for this one.
    void Answer(bool yes)
    {
        const DialogYesNo* question = WaitFor<DialogYesNo>();
        Tap(yes ? question->BtnYes() : question->BtnNo());
        WaitUntilGone<DialogYesNo>();
        Settle();
    }

    // Opens the suggestions and answers the question that comes before them. After yes the pages
    // follow, or an error notice; after no the dialog stays closed.
    void Open(bool yes = true, PanelSuggestionPlayerProvider::Data data = {})
    {
        PanelService::OpenPanel(PanelTypes::SuggestionPlayer, std::move(data));
        Shot("suggestions-question");
        Answer(yes);
    }

    // The pause lets the page finish turning before the next tap. Starting from the first page,
    // three steps reach the goalkeepers and a fourth leaves the last page.
    void Next(int times = 1)
    {
        for (int page = 0; page < times; ++page) {
            Tap(Field("nextButton", Find<SuggestionDialog>()));
            Advance(400ms);
        }
    }

    // The drag is centred on x = 540. Swipe(-500) runs from 790 to 290 and turns forward;
    // Swipe(500) runs from 290 to 790 and turns back.
    void Swipe(double distance) { Drag(QPointF(540 - distance / 2, 1100), QPointF(540 + distance / 2, 1100), 100ms); }

    // The index counts the cards found at the moment of the call, so after a page turn the same
    // number means another footballer. Keep an id, not an index, to recognise one later.
    ViewSuggestedPlayer& Card(int index) { return *FindAll<ViewSuggestedPlayer>().at(index); }
    Toggle* ToggleOf(int index) { return qobject_cast<Toggle*>(Field("playerSelectToggle", &Card(index))); }
    PositionType ShownPosition() { return Find<ViewPlayersForSuggestion>()->Position(); }
    // A reference to the live squad: it follows each tap. Copy it to keep an earlier state.
    static const SquadData& Squad() { return SquadService::Instance()->GetVirtualSquad(); }

    // The footballer plays for the away team, so his club's rank 3 belongs on the away side and
    // the opponent's 17 on the home side. The long name and club names strain the card's layout.
    static DataPlayerSuggestion Goalkeeper(int number, qint64 price)
    {
        return {ReceiveDataGetSquadPlayer{.id = Guid::NewGuid(),
                                          .positionType = "Goalkeeper",
                                          .price = price,
                                          .name = "Abdurrahman Muhammed Karahisarlıoğlu",
                                          .teamName = "Ovaspor",
                                          .matchData = MatchData{.homeTeamName = "Akdağ", .awayTeamName = "Ovaspor"},
                                          .optaId = number},
                DataMatchForSuggestion{.PlayerTeamOrder = 3, .OpponentTeamOrder = 17}};
    }
};

TEST_F(Suggestions, FourPagesASecondGoalkeeperReplacesTheFirstAndTheRestIsFilledIn)
{
    Open();
    EXPECT_EQ(server.Count(Opcodes::GetPlayerSuggestions), 1);
    // Answering yes has emptied the saved squad, so the sizes below count just the footballers
    // chosen here.
    EXPECT_TRUE(Squad().Players.empty());
    EXPECT_EQ(ShownPosition(), PositionType::Forward);
    Tap(ToggleOf(0));
    Tap(ToggleOf(1));
    // The second tap on the first card takes its footballer out again, which leaves the one from
    // the second card.
    Tap(ToggleOf(0));
    Shot("suggestions");
    ASSERT_EQ(Squad().Players.size(), 1u);
    const int forward = Card(1).Member().OptaId;

    for (const PositionType position : {PositionType::Midfielder, PositionType::Defender, PositionType::Goalkeeper}) {
        Next();
        EXPECT_EQ(ShownPosition(), position);
    }
    // There is one goalkeeper's place. Choosing a second switches the first one's toggle off and
    // takes over place 0, so the squad stays at two: the forward and this goalkeeper.
    Tap(ToggleOf(0));
    Tap(ToggleOf(2));
    Shot("suggestions-last");
    EXPECT_FALSE(ToggleOf(0)->IsOn());
    EXPECT_TRUE(ToggleOf(2)->IsOn());
    EXPECT_EQ(Squad().Players.size(), 2u);
    EXPECT_EQ(Squad().PlayerAt(0)->optaId, Card(2).Member().OptaId);

    Next();
    Shot("suggestions-fill");
    EXPECT_TRUE(Shows(Tr("ARE_YOU_AUTOFILL_SQUAD_DESC")));
    Answer(true);
    EXPECT_GE(Squad().Players.size(), 11u);
    // Filling in completes the squad around the choices already made and must not replace them.
    EXPECT_TRUE(Squad().FindPlayer(forward));
}

TEST_F(Suggestions, SwipesTurnOnePageAtATimeAndChoosingNobodyOffersTheSavedSquadBack)
{
    // A copy, taken before Open empties the live squad; it is compared at the end with what is
    // given back.
    const SquadData saved = Squad();
    Open();
    // There is no page before the first, so a swipe back leaves the index at 0.
    Swipe(500);
    EXPECT_EQ(Find<SuggestionDialog>()->CurrentIndex(), 0);
    Swipe(-500);
    // This swipe arrives while the page is still turning from the one before, and the two together
    // must move one page, not two.
    Swipe(-500);
    Advance(400ms);
    EXPECT_EQ(ShownPosition(), PositionType::Midfielder);
    Swipe(500);
    Advance(400ms);
    EXPECT_EQ(ShownPosition(), PositionType::Forward);

    Next(4);
    EXPECT_TRUE(Shows(Tr("ARE_YOU_GET_LAST_SQUAD")));
    Answer(true);
    EXPECT_EQ(Squad(), saved);
}

TEST_F(Suggestions, BackTurnsAPageBackAndCloseLeavesWithTheFootballersChosen)
{
    Open();
    auto* back = Find<SuggestionDialog>()->property("backButton").value<QQuickItem*>();
    EXPECT_FALSE(back->isVisible()) << "the first page has nothing behind it";
    Tap(ToggleOf(0));
    Next();
    EXPECT_EQ(ShownPosition(), PositionType::Midfielder);
    Tap(back);
    Advance(400ms);
    EXPECT_EQ(ShownPosition(), PositionType::Forward);

    Tap(Field("closeButton", Find<SuggestionDialog>()));
    WaitUntilGone<SuggestionDialog>();
    Settle();
    EXPECT_FALSE(Find<Dialog>()) << "closing asks nothing more";
    EXPECT_EQ(Squad().Players.size(), 1u);
}

TEST_F(Suggestions, FromAutoFillNoRunsTheOpenersActionAndTheLastPageAsksNothing)
{
    int declined = 0;
    // The data holds the action to run on no and the flag for coming from auto fill. Declining
    // runs the action once and leaves the squad with its footballers.
    Open(false, {[&] { ++declined; }, true});
    EXPECT_EQ(declined, 1);
    EXPECT_FALSE(Squad().Players.empty());

    Open(true, {{}, true});
    // Steps through all the pages without choosing anybody. With the flag set, the squad is filled
    // without the question that the first test answers.
    Next(4);
    Settle();
    EXPECT_FALSE(Find<Dialog>());
    EXPECT_GE(Squad().Players.size(), 11u);
}

TEST_F(Suggestions, RanksStandByTheirClubsAndARefusedSwapKeepsTheFirstChoice)
{
    // The entry between the two goalkeepers is empty and gets no card, so card 1 is the one priced
    // at 101,000,000.
    server.Override<Opcodes::GetPlayerSuggestions>(
        DataPlayerSuggestionResponse{.Players = {{Goalkeeper(1, 5'000'000), {}, Goalkeeper(2, 101'000'000)}}});
    Open();
    EXPECT_TRUE(Shows(GetOrdinal(17), Field("homeTeamOrder", &Card(0))));
    EXPECT_TRUE(Shows(GetOrdinal(3), Field("awayTeamOrder", &Card(0))));

    Tap(ToggleOf(0));
    Shot("suggestions-long-names");
    // Even with the first goalkeeper's 5,000,000 given back, 101,000,000 is more than the
    // 100,000,000 named in the notice. The swap is refused as a whole: toggles and squad both stay
    // with the first.
    Tap(ToggleOf(1));
    EXPECT_TRUE(Shows(FormatPrice(100'000'000), WaitFor<DialogOkay>()));
    EXPECT_TRUE(ToggleOf(0)->IsOn());
    EXPECT_FALSE(ToggleOf(1)->IsOn());
    EXPECT_EQ(Squad().PlayerAt(0)->optaId, 1);
}

// A new week's squad is empty: it is asked whether to start with the suggestions, not whether to be emptied.
TEST_F(Suggestions, OnlyASquadWithFootballersIsAskedWhetherToBeEmptied)
{
    // The saved squad serves the first pass; the second clears it. Answering no each time keeps
    // the first pass from emptying the squad itself.
    for (const bool empty : {false, true}) {
        if (empty)
            SquadService::Instance()->ClearVirtualSquad();
        PanelService::OpenPanel(PanelTypes::SuggestionPlayer, PanelSuggestionPlayerProvider::Data{});
        WithText(Tr(empty ? "PLAYER_SUGGESTION_START_POPUP_DESC" : "PLAYER_SUGGESTION_CLEAR_SQUAD_POPUP_DESC"),
                 WaitFor<DialogYesNo>());
        if (empty)
            Shot("suggestions-question-empty");
        Answer(false);
    }
}

// Both in words under the general title, never with the refusal's bare code as the title.
TEST_F(Suggestions, AnErrorOrAnEmptyAnswerIsReported)
{
    server.Override<Opcodes::GetPlayerSuggestions>(DataPlayerSuggestionResponse{});
    for (int attempt = 0; attempt < 2; ++attempt) {
        Open();
        auto* dialog = WaitFor<DialogOkay>();
        EXPECT_TRUE(Shows(Tr("ServerError"), dialog)) << attempt;
        EXPECT_EQ(dialog->Title(), Tr("TXT_DIALOG_ERROR_TITLE")) << attempt;
        EXPECT_FALSE(Find<SuggestionDialog>());
        Tap(Tr("TXT_OK"));
        WaitUntilGone<DialogOkay>();
        // The first pass meets the empty answer set above; from here on the request is refused
        // with code 1, so the second pass checks the same words for a refusal.
        server.Fail(Opcodes::GetPlayerSuggestions, 1);
    }
}

} // namespace
} // namespace kestrova
