/*
 * Drives the squad, budget and joker services in a launched client against a test server whose
 * answers can be delayed, refused, held back or pushed. The squad service keeps the saved squads,
 * read with GetSquad, apart from the one being edited. Edits change the second, and an accepted
 * SendVirtualSquad carries them over to the first; the budgets keep a remainder for both. What the
 * server should hold or refuse at the start has to be arranged before the launch, because the
 * launch already fetches the squads. The last test turns to the player suggestions.
 */
#include "SquadSession.h"
#include "analytics/AnalyticsContext.h"
#include "foundation/lookup/ServerFetchException.h"
#include "game/squad/FootballerPlayerForSuggestionService.h"
#include "session/curtain/TransitionPanelHandler.h"
#include "support/platform/Journal.h"
#include "user/state/SessionWeek.h"
#include "user/state/TutorialFlags.h"
#include "user/state/UserBudget.h"

#include <random>

namespace kestrova::samples {
namespace {

using SquadServiceTest = SquadSession;
using testing::ElementsAre;

// Reads the code from the exception that Result() throws, and gives nothing for a fetch that
// succeeded. Any other exception passes through and fails the test. The callers let a few frames
// run first so that the task has ended.
std::optional<int> RefusalOf(const Task<SquadData>& task)
{
    try {
        task.Result();
    } catch (const FetchSquadException& refusal) {
        return refusal.ErrorCode();
    }
    return std::nullopt;
}

TEST_F(SquadServiceTest, StartsAfterTheWeekListWithSquadZeroThenOne)
{
    server.SetDelay(0ms);
    // Saved before the launch, so the first fetch already finds it and HasRecordedSquad holds
    // without any edit.
    server.SaveSquad(userId);
    StartSquads();

    const auto week = SessionWeek::Instance()->GetCurrentWeek()->Id;
    const auto requests = server.Requests<Opcodes::GetSquad>();
    // An assertion that stops the test, because the next two lines index into the list.
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests[0], std::tuple(userId, week, 0));
    EXPECT_EQ(requests[1], std::tuple(userId, week, 1));
    EXPECT_TRUE(Squads().HasRecordedSquad());
    EXPECT_EQ(Edited(), Squads().GetSquad(0));
    EXPECT_TRUE(Jokers().HasJoker(JokerRewardTypes::SecondSquad));
    // Nothing was saved for squad 1, so it still has the whole weekly budget.
    EXPECT_EQ(Budget().GetRemainingBudget(1), UserBudget::Instance()->WeeklyBudget());
    EXPECT_EQ(AnalyticsContext::Instance()->FirstSquad()->spent, Budget().GetSquadBudget(0));
}

TEST_F(SquadServiceTest, GivesUpAfterFourFailedStartsAndCanStartLater)
{
    server.Fail(Opcodes::GetSquad, 1);
    // StartSquads can't be used here: it waits until the service is ready, which does not happen
    // while the fetch is refused.
    LaunchReturning(server.DemoPlayer());
    Expect([this] { return Logged("[SquadService] Start failed") > 0; }, "a failed start");
    // Leaves time for the remaining attempts and for a fifth, which must not come.
    Advance(2s);
    EXPECT_EQ(Logged("[SquadService] Start failed"), 4);
    // Until a start succeeds the three services throw rather than answer with an empty squad, a
    // zero budget or no jokers.
    EXPECT_THROW(Squads().GetSquad(0), Error);
    EXPECT_THROW(Budget().GetRemainingBudget(0), Error);
    EXPECT_THROW(Jokers().HasJoker(JokerRewardTypes::KPass), Error);

    server.Restore(Opcodes::GetSquad);
    Await(Squads().Initialize());
    EXPECT_TRUE(Squads().IsReady());
}

// After a change of jokers, and when the week ends, the squads are fetched again: a refusal keeps them as they were.
TEST_F(SquadServiceTest, ARefusedReloadKeepsTheSquads)
{
    // Each pair is an event that makes the service fetch again and the warning its refusal must
    // leave in the log.
    const std::pair<std::function<void(SquadSession&)>, const char*> reloads[] = {
        {[](SquadSession&) { Jokers().AddJoker(JokerRewardTypes::GoldenSubstitute); },
         "[SquadService] The squads were not reloaded after a change of jokers: The server refused the squad request "
         "with code 106."},
        {[](SquadSession&) { SessionWeek::Instance()->WeekEnded.Raise(*SessionWeek::Instance()->GetCurrentWeek()); },
         "[SquadService] A squad was not fetched for the new week: The server refused the squad request with code "
         "106."},
    };
    for (const auto& [reload, warning] : reloads) {
        SCOPED_TRACE(warning);
        server.SaveSquad(userId);
        StartSquads();
        const SquadData before = Squads().GetSquad(0);
        // Refused only after StartSquads, since the start uses the same request and would fail
        // too.
        server.Fail(Opcodes::GetSquad, 106);
        reload(*this);
        Settle();
        EXPECT_EQ(Squads().GetSquad(0), before);
        EXPECT_GE(Logged(warning), 1);
        EXPECT_EQ(Logged("Unhandled error"), 0);
        // The server recovers and the client quits, so the second round launches anew.
        server.Restore(Opcodes::GetSquad);
        Quit();
    }
}

TEST_F(SquadServiceTest, EachFetchTakesOnlyItsOwnAnswer)
{
    StartSquads();
    const auto lastWeek = SessionWeek::Instance()->GetLastWeek()->Id;
    server.ClearRequests();
    // Four fetches are opened before any is answered. The last two ask for the same squad of the
    // current week and share one request, which is why three are counted below.
    const auto past = Squads().FetchSquad(0, lastWeek, Guid(), false);
    const auto pastSecond = Squads().FetchSquad(1, lastWeek, userId, false);
    const auto own = Squads().FetchSquad(0);
    const auto ownAgain = Squads().FetchSquad(0);

    // The demo player has no squad this week but had one last week, so a mixed-up answer would
    // show in the number of players.
    EXPECT_TRUE(Await(ownAgain).Players.empty());
    EXPECT_EQ(own.Result(), Squads().GetSquad(0));
    EXPECT_FALSE(past.Result().Players.empty());
    EXPECT_EQ(pastSecond.Result().SquadIndex, 1);
    EXPECT_EQ(server.Count(Opcodes::GetSquad), 3);
    // Last week's squad was fetched, but it does not count as a recorded one.
    EXPECT_FALSE(Squads().HasRecordedSquad());

    // With no answers coming, the three fetches stay open. The one pushed error then ends them all
    // with its code.
    server.Silence(Opcodes::GetSquad);
    const std::vector open{Squads().FetchSquad(0), Squads().FetchSquad(1), Squads().FetchSquad(0, lastWeek, {}, false)};
    server.PushError(Opcodes::GetSquad, 6);
    Frames(3);
    for (const auto& fetch : open)
        EXPECT_EQ(RefusalOf(fetch), 6);
}

// Home's card asks again after a save while its earlier request is still unanswered: each request takes its own
// answer, so the squad asked for after the save shows the new captain.
TEST_F(SquadServiceTest, AFetchSentAfterASaveTakesItsOwnAnswerNotAnEarlierOne)
{
    StartSquads();
    FillSquad();
    ASSERT_EQ(Await(Squads().SendVirtualSquad()), std::nullopt);
    const auto week = SessionWeek::Instance()->GetCurrentWeek()->Id;
    const auto captainOf = [](const Task<SquadData>& fetch) {
        const SquadData squad = fetch.Result();
        return squad.Captain() ? squad.Captain()->formationPresetIndex : -1;
    };

    // Only the fetch is slowed down. The save that follows overtakes it, so the two really
    // overlap.
    server.SetDelay(Opcodes::GetSquad, 500ms);
    const auto before = Squads().FetchSquad(0, week, userId, false);
    Squads().SetPlayerCaptain(10);
    ASSERT_EQ(Await(Squads().SendVirtualSquad()), std::nullopt);
    // If the first fetch had already ended, the rest would prove nothing about mixed-up answers.
    ASSERT_FALSE(before.IsDone());
    const auto after = Squads().FetchSquad(0, week, userId, false);
    Await(before);
    Await(after);
    // FillSquad made slot 9 captain before the first save. The early fetch must still say 9, and
    // the one sent after the second save 10.
    EXPECT_EQ(captainOf(before), 9);
    EXPECT_EQ(captainOf(after), 10);

    // The same for the service's own copy: an answer asked for before a save does not replace the squad saved.
    const auto ownBefore = Squads().FetchSquad(0);
    Squads().SetPlayerCaptain(9);
    ASSERT_EQ(Await(Squads().SendVirtualSquad()), std::nullopt);
    const auto ownAfter = Squads().FetchSquad(0);
    Await(ownBefore);
    // The late answer still names slot 10, as its own task shows below, but the service's copy
    // keeps the 9 that was saved in the meantime.
    EXPECT_EQ(Squads().GetSquad(0).Captain()->formationPresetIndex, 9);
    EXPECT_FALSE(Squads().CheckSquadDifference(0));
    Await(ownAfter);
    EXPECT_EQ(captainOf(ownBefore), 10);
    EXPECT_EQ(captainOf(ownAfter), 9);
    EXPECT_EQ(Squads().GetSquad(0).Captain()->formationPresetIndex, 9);
}

TEST_F(SquadServiceTest, AClubHasFourPlacesAndFiveWithTheGreatQuintet)
{
    StartSquads();
    const auto add = [](int slot) { return Squads().AddPlayerToVirtualSquad(Footballer(slot, slot, Million, 7)); };
    for (int slot = 0; slot < 4; ++slot)
        ASSERT_EQ(add(slot), std::nullopt);
    EXPECT_EQ(add(4), SetSquadErrorCodes::TooManyPlayersFromSameTeam);
    // The coach comes from club 7 too and is still accepted, so he takes none of its four places.
    EXPECT_EQ(Squads().AddPlayerToVirtualSquad(Coach(Million, 7)), std::nullopt);

    const SquadPlayer old = SquadPlayer::From(*Edited().PlayerAt(1));
    // The newcomer replaces a man of the same club, so its count stays at four and the price is
    // what stops him. At one million the same change goes through.
    EXPECT_EQ(Squads().ChangedPlayerToVirtualSquad(old, Footballer(50, 1, 900 * Million, 7)),
              SetSquadErrorCodes::InsufficientBudget);
    EXPECT_EQ(Squads().ChangedPlayerToVirtualSquad(old, Footballer(50, 1, Million, 7)), std::nullopt);

    // A new joker brings the saved squad back, and with it the whole budget.
    server.GrantJoker(userId, JokerRewardTypes::GreatQuintet);
    Jokers().AddJoker(JokerRewardTypes::GreatQuintet);
    // The reload takes time. Adding men before it is over would have them swept away by the saved
    // squad.
    Await(NextRaise(&owner, Squads().virtualSquadChangedAction));
    EXPECT_EQ(Budget().GetVirtualRemainingBudget(0), Budget().GetMaxBudget());
    for (int slot = 0; slot < 5; ++slot)
        ASSERT_EQ(add(slot), std::nullopt);
    EXPECT_EQ(add(5), SetSquadErrorCodes::TooManyPlayersFromSameTeamInJoker);
}

TEST_F(SquadServiceTest, CardsHearOfEveryChangeToTheirSlots)
{
    server.GrantJoker(userId, JokerRewardTypes::ProtectionCard);
    StartSquads();
    // Collects the events in the order they are raised, so the comparison at the end checks order
    // as well as content.
    QStringList heard;
    const auto note = [&](const char* what) {
        return [&heard, what](const ReceiveDataGetSquadPlayer& player) {
            heard << Format("{0} {1} in {2}", what, player.optaId, player.formationPresetIndex);
        };
    };
    Squads().onAddPlayerSquad.Subscribe(&owner, note("added"));
    Squads().onChangedPlayerSquad.Subscribe(&owner, note("now"));
    Squads().onRemovePlayerSquad.Subscribe(&owner, [&](int slot) { heard << Format("emptied {0}", slot); });
    Squads().onAddCoachSquad.Subscribe(&owner, [&] { heard << "coach"; });

    Squads().AddPlayerToVirtualSquad(Footballer(21, 1));
    Squads().AddPlayerToVirtualSquad(Footballer(22, 2));
    Squads().ChangedPlayerToVirtualSquad(Footballer(22, 2), Footballer(23, 2));
    // Both slots are taken, so the men trade places and two events follow: 23 now in slot 1 and 21
    // in slot 2. The next drag goes to an empty slot, so slot 2 is reported as emptied instead.
    Squads().DragPlayerChanged(1, 2);
    Squads().DragPlayerChanged(2, 12);
    // Man 22 has already been replaced by 23, so nothing is removed and nothing is heard, although
    // slot 2 is the one he names.
    EXPECT_FALSE(Squads().RemovePlayerToVirtualSquad(Footballer(22, 2)));
    // Man 21 is given with slot 1 but stands in slot 12, and 12 is what gets emptied: he is found
    // by who he is, not by the slot passed in.
    EXPECT_TRUE(Squads().RemovePlayerToVirtualSquad(Footballer(21, 1)));
    Squads().AddPlayerToVirtualSquad(Coach());
    EXPECT_TRUE(Squads().RemovePlayerToVirtualSquad(Coach()));

    EXPECT_THAT(heard, ElementsAre("added 21 in 1", "added 22 in 2", "now 23 in 2", "now 23 in 1", "now 21 in 2",
                                   "emptied 2", "now 21 in 12", "emptied 12", "coach", "emptied 16"));
    // Man 23 was not given any protection when he was added; he has it in slot 1 with the
    // ProtectionCard granted above.
    EXPECT_TRUE(Edited().PlayerAt(1)->isProtected);
}

TEST_F(SquadServiceTest, ARefusedSaveLosesNothingAndAnAcceptedOneClearsTheDifference)
{
    StartSquads();
    FillSquad();
    SquadData edits = Edited();
    // An unset formation and a protected man are two things that the request sends differently, as
    // the end of the test shows.
    edits.FormationPresetId.reset();
    edits.Players[0].isProtected = true;
    Squads().SetVirtualSquad(edits);
    ASSERT_EQ(Squads().SaveVirtualSquad(), std::nullopt);
    ASSERT_EQ(Squads().CheckIfPlayerIsInWrongPosition(), std::nullopt);
    // Noted before saving. The remainder of the saved squad must reach this value once the server
    // accepts.
    const qint64 remainder = Budget().GetVirtualRemainingBudget(0);

    server.Fail(Opcodes::SetSquad, 14, devserver::Times::Once);
    EXPECT_EQ(Await(Squads().SendVirtualSquad()), SetSquadErrorCodes::PlayerIsNotActive);
    // After the refusal the edits are intact, while the saved squad is still empty and its budget
    // whole.
    EXPECT_EQ(Edited(), edits);
    EXPECT_TRUE(Squads().GetSquad(0).Players.empty());
    EXPECT_FALSE(Squads().HasRecordedSquad());
    EXPECT_EQ(Budget().GetRemainingBudget(0), Budget().GetMaxBudget());

    const auto save = Squads().SendVirtualSquad();
    // Asks at the moment the task ends, so the saved copy must be up to date before a waiting
    // caller goes on. The optional tells a callback that never ran from one that saw no
    // difference.
    std::optional<bool> differenceOnResume;
    save.WhenDone([&] { differenceOnResume = Squads().CheckSquadDifference(0); });
    EXPECT_EQ(Await(save), std::nullopt);
    EXPECT_EQ(differenceOnResume, false);
    EXPECT_TRUE(Squads().HasRecordedSquad());
    EXPECT_EQ(Budget().GetRemainingBudget(0), remainder);

    const SendDataSetSquad sent = server.Requests<Opcodes::SetSquad>().back();
    // The unset formation travels as 0 and the protection is dropped.
    EXPECT_EQ(sent.formationPresetId, 0);
    EXPECT_EQ(sent.IsTutorial, false);
    EXPECT_FALSE(sent.players->front().isProtected);
}

TEST_F(SquadServiceTest, AnEditMadeDuringASaveStaysUnsaved)
{
    StartSquads();
    // Makes squad 1 the edited one, so the save goes to index 1.
    Squads().SetVirtualSquad(Squads().GetSquad(1));
    FillSquad();
    const auto save = Squads().SendVirtualSquad();
    // The request is already on its way. The save must store the squad as it was sent, not as it
    // is now, so the cleared squad differs from the stored one.
    Squads().ClearVirtualSquad();

    EXPECT_EQ(Await(save), std::nullopt);
    EXPECT_TRUE(Squads().CheckSquadDifference(1));
    const SquadData stored = Squads().GetSquad(1);
    EXPECT_EQ(stored.Players.size(), Await(Squads().FetchSquad(1)).Players.size());
}

TEST_F(SquadServiceTest, SavesAndAutoFillsAreReported)
{
    StartSquads();
    for (int squadIndex : {0, 1}) {
        Squads().ResetVirtualSquad(squadIndex);
        FillSquad();
        ASSERT_EQ(Await(Squads().SendVirtualSquad()), std::nullopt);
    }
    // Gives the reports time to reach the journals.
    Advance(3s);

    // Counts the name with its quotes in the whole dump, so "squad_saved" is not found inside
    // "2nd_squad_saved".
    const auto times = [](const std::vector<nlohmann::ordered_json>& entries, const char* name) {
        return QString::fromStdString(nlohmann::ordered_json(entries).dump()).count(Format("\"{0}\"", name));
    };
    const auto events = Journal("app-analytics");
    for (const char* name : {"SaveSquad", "squad_saved", "squad_complete"})
        EXPECT_EQ(times(events, name), 2) << name;
    EXPECT_EQ(times(events, "2nd_squad_saved"), 1);
    // A record may go out alone or in a batch, so the two kinds of call are added up.
    EXPECT_EQ(times(Journal("data-stream", "put-record"), "squad_save") +
                  times(Journal("data-stream", "put-records"), "squad_save"),
              2);
}

TEST_F(SquadServiceTest, AutoFillWaitsForItsOwnCompleteAnswer)
{
    StartSquads();
    TutorialFlags::Instance()->SetIsMainTutorial(false);
    server.Silence(Opcodes::AutoFillSquad);
    const auto fill = Squads().AutoFillSquad();
    // This answer belongs to another owner, so the open fill must ignore it and go on waiting.
    server.Push<Opcodes::AutoFillSquad>(
        ReceiveDataGetSquad{.ownerUserId = Guid::NewGuid(), .Coach = ReceiveDataGetCoach()});
    Frames(3);
    EXPECT_FALSE(fill.IsDone());
    EXPECT_THAT(server.Requests<Opcodes::AutoFillSquad>(),
                ElementsAre(SendDataSetSquad{.formationPresetId = 0, .coachId = Guid(), .IsTutorial = true}));

    // The right owner this time, but with neither coach nor players: the fill ends as refused with
    // code 10.
    server.Push<Opcodes::AutoFillSquad>(ReceiveDataGetSquad{.ownerUserId = userId});
    Frames(3);
    EXPECT_EQ(RefusalOf(fill), 10);

    const auto refused = Squads().AutoFillSquad();
    server.PushError(Opcodes::AutoFillSquad, 2);
    Frames(3);
    EXPECT_EQ(RefusalOf(refused), 2);
    // Neither refused fill has touched the edited squad.
    EXPECT_FALSE(Squads().CheckSquadDifference(0));
}

TEST_F(SquadServiceTest, RemaindersAlwaysMatchTheirOwnSquads)
{
    server.SaveSquad(userId);
    server.GrantJoker(userId, JokerRewardTypes::GoldenSubstitutePlus);
    StartSquads();
    qint64 maximum = Budget().GetMaxBudget();
    // Works out the remainder from scratch, apart from the budget service. Slot 15 costs nothing
    // because GoldenSubstitutePlus was granted before the start.
    const auto leftBy = [&](const SquadData& squad) {
        qint64 left = maximum - squad.CoachPrice();
        for (const auto& player : squad.Players)
            left -= player.formationPresetIndex == 15 ? 0 : player.price;
        return left;
    };
    const auto expectInStep = [&] {
        EXPECT_EQ(Budget().GetVirtualRemainingBudget(Edited().SquadIndex), leftBy(Edited()));
        for (int index : {0, 1})
            EXPECT_EQ(Budget().GetRemainingBudget(index), leftBy(Squads().GetSquad(index)));
    };
    // Subscribers must already find the budgets right while the change is being announced, not
    // just after the call returns.
    Squads().virtualSquadChangedAction.Subscribe(&owner, expectInStep);

    // The fixed seed gives the same sequence of steps on each run, so a failure can be repeated.
    std::mt19937 random(7);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    for (int step = 0; step < 1500 && !HasFailure(); ++step) {
        const int slot = below(16);
        const SquadPlayer newcomer = Footballer(step, slot, below(15) * Million);
        const auto* record = Edited().PlayerAt(slot);
        // An empty slot gives a man with OptaId -1, so changes and removals are also tried for
        // somebody who is not in the squad.
        const SquadPlayer holder = record ? SquadPlayer::From(*record) : SquadPlayer{.Index = slot, .OptaId = -1};
        // Out of 20: 4 add, 5 change, 3 remove, 4 drag, and one each sets a new maximum, resets,
        // loads a saved squad or clears.
        const int action = below(20);
        if (action < 4) {
            Squads().AddPlayerToVirtualSquad(action == 0 ? Coach(below(15) * Million) : newcomer);
        } else if (action < 9) {
            Squads().ChangedPlayerToVirtualSquad(holder, newcomer);
        } else if (action < 12) {
            Squads().RemovePlayerToVirtualSquad(action == 9 ? Coach() : holder);
        } else if (action < 16) {
            if (record)
                Squads().DragPlayerChanged(slot, below(16));
        } else if (action == 16) {
            // Set before the push, so a squad change announced while the new maximum arrives is
            // measured against it. Values run from 80 to 129 million.
            maximum = (80 + below(50)) * Million;
            server.Push<Opcodes::TotalBudget>(static_cast<std::uint32_t>(maximum));
            Await(NextRaise(&owner, Budget().onMaxBudgetChanged));
        } else if (action == 17) {
            Squads().ResetVirtualSquad(below(2));
        } else if (action == 18) {
            Squads().SetVirtualSquad(Squads().GetSquad(below(2)));
        } else {
            Squads().ClearVirtualSquad();
        }
        // Checked here as well, since a refused or pointless step may announce nothing.
        expectInStep();
    }
}

TEST_F(SquadServiceTest, ARestartCancelsWhatIsOpenAndKeepsTheSubscribers)
{
    StartSquads();
    int starts = 0;
    // Subscribed after the first start, so the count of one stands for the restart and shows that
    // the subscriber outlived it.
    Squads().onPointCalculationServiceInitialized.Subscribe(&owner, [&] { ++starts; });
    FillSquad();
    // Silent for a single request: the save after the restart has to be answered.
    server.Silence(Opcodes::SetSquad, devserver::Times::Once);
    const auto unanswered = Squads().SendVirtualSquad();

    Restart();
    Expect([&] { return starts == 1; }, "the second start");
    EXPECT_TRUE(unanswered.IsCancelled());
    // The filled squad was never accepted by the server, so it is gone after the restart.
    EXPECT_TRUE(Edited().Players.empty());
    FillSquad();
    EXPECT_EQ(Await(Squads().SendVirtualSquad()), std::nullopt);
}

TEST_F(SquadServiceTest, ABudgetErrorOffersARestartWithTheCurtainOpenOrClosed)
{
    StartSquads();
    for (const bool curtainClosed : {false, true}) {
        if (curtainClosed)
            Await(TransitionPanelHandler::Instance()->Activate());
        const qint64 maximum = Budget().GetMaxBudget();
        server.PushError(Opcodes::TotalBudget, 0);
        Advance(1s);
        Shot(Format("budget-error-{0}", curtainClosed));
        EXPECT_EQ(Budget().GetMaxBudget(), maximum);

        // Subscribed before the tap, so the restart cannot finish unnoticed.
        const auto restarted = NextRaise(&owner, Squads().onPointCalculationServiceInitialized);
        Tap(Tr("TXT_OK"));
        Await(restarted);
        WaitUntilSignedIn();
    }
}

TEST_F(SquadServiceTest, ANewWeekReplacesTheSavedSquads)
{
    server.SaveSquad(userId);
    StartSquads();
    const auto oldWeek = Squads().GetSquad(1).WeekId;
    server.EndWeek();
    // Squad 1 is the one waited for; the next line relies on squad 0 having been replaced by then.
    Expect([&] { return Squads().GetSquad(1).WeekId != oldWeek; }, "the new week's squads");
    EXPECT_EQ(Squads().GetSquad(0).WeekId, SessionWeek::Instance()->GetCurrentWeek()->Id);
}

TEST_F(SquadServiceTest, CallersShareOneSuggestionRequest)
{
    server.SetPopups(true);
    StartSquads();
    auto& suggestions = *FootballerPlayerForSuggestionService::Instance();
    // Left open on purpose, so the second call joins it and one request serves both.
    const auto first = suggestions.GetPlayersSuggestion();
    const auto answer = Await(suggestions.GetPlayersSuggestion());
    EXPECT_FALSE(answer.value().Players->empty());
    EXPECT_EQ(first.Result(), answer);
    EXPECT_EQ(server.Count(Opcodes::GetPlayerSuggestions), 1);

    server.Fail(Opcodes::GetPlayerSuggestions, 1);
    const auto refused = suggestions.GetPlayersSuggestion();
    // The two callers learn of the refusal differently: the one who joined gets an empty answer,
    // the one who sent the request gets the exception. The log has it once.
    EXPECT_EQ(Await(suggestions.GetPlayersSuggestion()), std::nullopt);
    EXPECT_THROW(refused.Result(), ServerFetchException);
    EXPECT_EQ(Logged("Fetch Error: ConfigNotFound"), 1);
}

} // namespace
} // namespace kestrova::samples
