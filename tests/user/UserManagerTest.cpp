/*
 * Checks how UserManager turns the initial data and later pushes from the server into session
 * state: identity, week, profile, budget, jokers, tutorials and legend look. That state lives in
 * singletons, so a test applies data through SetInitialData or a push and then reads the
 * singletons or records their events. SetInitialData can pause for a country check, which is why
 * it is awaited and why a session may end in the middle of it.
 */
#include "foundation/reference/EnvironmentBuilder.h"
#include "foundation/storage/LocalPrefs.h"
#include "support/online/UserRig.h"
#include "user/details/ProfileColorList.h"
#include "user/state/LegendStatus.h"
#include "user/state/SessionWeek.h"
#include "user/state/TutorialFlags.h"
#include "user/state/UserBudget.h"
#include "user/state/UserIdentity.h"
#include "user/state/UserJokers.h"
#include "user/state/UserProfile.h"

namespace kestrova {
namespace {

using testing::ElementsAre;
using UserManagerTest = UserRig;

// Initial data with nothing but the country list, passed on as raw text so that malformed lists
// can be tried too. emplace() creates the optional map before the entry is written.
ReceiveDataInitial AllowedIn(const QString& countries)
{
    ReceiveDataInitial data;
    data.AdditionalConfigs.emplace()["allowedCountries"] = countries;
    return data;
}

TEST_F(UserManagerTest, TheInitialDataFillsTheStateAndAnnouncesItEveryTime)
{
    QStringList heard;
    UserProfile::Instance()->RankingDetails().WeeklyPointChanged.Subscribe(&owner, [&] { heard << "points"; });
    UserProfile::Instance()->AccountDetails().UsernameChanged.Subscribe(&owner, [&] { heard << "name"; });
    SessionWeek::Instance()->CurrentWeekChanged.Subscribe(&owner, [&] { heard << "week"; });
    SessionWeek::Instance()->EndPeriodOfSetSquadChanged.Subscribe(&owner, [&] { heard << "deadline"; });

    SignIn();
    // Being initialised is not enough here: the crest's data is waited for as well, because the
    // checks below dereference it.
    ASSERT_TRUE(RunUntil([&] { return user->IsInitialized() && UserProfile::Instance()->ArmaDataDetails(); }));
    EXPECT_EQ(UserIdentity::Instance()->UserId(), server.DemoPlayer().id);
    EXPECT_EQ(SessionWeek::Instance()->GetCurrentWeek()->No, server.CurrentWeek());
    EXPECT_EQ(SessionWeek::Instance()->EndPeriodOfSetSquad()->ToQDateTime(), server.Deadline());
    EXPECT_EQ(UserProfile::Instance()->ArmaDataDetails()->ColorOne,
              ProfileColorList::Find(initialData.EmblemInfo->IconColor));

    const Guid firstSession = UserIdentity::Instance()->SessionId();
    // The same data a second time. Every application starts a session with a new id and raises all
    // four events again, in the same order, although no value differs.
    Await(user->SetInitialData(initialData));
    EXPECT_NE(UserIdentity::Instance()->SessionId(), firstSession);
    EXPECT_EQ(heard.join(' '), "points name week deadline points name week deadline");
}

TEST_F(UserManagerTest, InitialDataWithoutAWeekStillOpensTheSession)
{
    // Leaves a deadline behind, so that the check below shows it being cleared and not merely
    // never set.
    SessionWeek::Instance()->SetEndPeriodOfSetSquad(DateTime::Max());
    // Empty data has no week, yet the session must open, with the deadline and both weeks unset.
    Await(user->SetInitialData({}));
    EXPECT_TRUE(user->IsInitialized());
    EXPECT_FALSE(SessionWeek::Instance()->EndPeriodOfSetSquad());
    EXPECT_FALSE(SessionWeek::Instance()->GetCurrentWeek());
    EXPECT_FALSE(SessionWeek::Instance()->GetLastWeek());
}

TEST_F(UserManagerTest, WeekNumbersOutOfRangeAreRefusedWhereTheyEnter)
{
    // Both ends of int and the nearest values outside the accepted range. A refused number drops
    // the whole week, its deadline included.
    for (const int no : {std::numeric_limits<int>::min(), -1, HighestWeekNo + 1, std::numeric_limits<int>::max()}) {
        Await(user->SetInitialData({.CurrentWeek = ReceiveDataWeek{.Id = Guid::NewGuid(), .No = no}}));
        EXPECT_FALSE(SessionWeek::Instance()->GetCurrentWeek()) << no;
        EXPECT_FALSE(SessionWeek::Instance()->EndPeriodOfSetSquad()) << no;
    }
    // The log names the offending number, so this text appears once although four weeks were
    // refused.
    EXPECT_EQ(Logged("The current week has the number -2147483648"), 1);

    std::vector<int> kept;
    // A list loses only its bad entries and keeps the order of the rest. Week 0 is valid; -5 and
    // the number just above the highest are dropped.
    for (const ReceiveDataWeek& week :
         CheckedWeeks({{.No = 0}, {.No = -5}, {.No = 38}, {.No = HighestWeekNo + 1}}, "A listed week"))
        kept.push_back(week.No);
    EXPECT_THAT(kept, ElementsAre(0, 38));
}

TEST_F(UserManagerTest, OnlyAnotherUserLosesWhatTheInitialDataDoesNotCarry)
{
    ReceiveDataInitial data{.userId = Guid::NewGuid(), .Jersey = DataJersey{2, 4, 9, 1}};
    // The first application makes this user the current one. The values set next are not part of
    // the initial data and stand for what a session gathers later.
    Await(user->SetInitialData(data));
    UserBudget::Instance()->SetAdWatchBudget(500);
    UserProfile::Instance()->SetArmaDataDetails(ArmaData());
    SessionWeek::Instance()->SetDataUserWeeklyPointsDetailsForLastWeek(ReceiveDataUserWeeklyPointsDetails());
    // One flag for each kept value, so that a single matcher can ask whether all are still there
    // or all are gone.
    const auto held = [&] {
        return std::vector{UserBudget::Instance()->AdWatchBudget() != 0,
                           UserProfile::Instance()->ArmaDataDetails().has_value(),
                           SessionWeek::Instance()->DataUserWeeklyPointsDetailsForLastWeek().has_value(),
                           UserProfile::Instance()->UniformDetails().GetJerseyData() != DataJersey()};
    };

    // The same user again, now without a jersey. What the data does not mention has to survive,
    // the jersey included.
    data.Jersey.reset();
    Await(user->SetInitialData(data));
    EXPECT_THAT(held(), testing::Each(true));

    // Only the id changes. The data is otherwise the same, so the loss of all four values comes
    // from the new user alone.
    data.userId = Guid::NewGuid();
    Await(user->SetInitialData(data));
    EXPECT_THAT(held(), testing::Each(false));
}

TEST_F(UserManagerTest, JerseyIndexesOutsideThePaletteLeaveTheColours)
{
    UserUniformDetails& jersey = UserProfile::Instance()->UniformDetails();
    jersey.SetJerseyData({.Index = 9, .Color1Index = 8, .Color2Index = 19, .LogoIndex = 1});
    // The sprite's number is the index plus one, padded to three digits: 9 gives 010.
    EXPECT_EQ(jersey.UniformDesignSprite(), "Jersey-010");

    // Neither -1 nor 20 is an index into the palette, so the base and design colours stay as 8 and
    // 19 set them. The design does not fall back in this way: index 99 leaves no sprite name at
    // all.
    jersey.SetJerseyData({.Index = 99, .Color1Index = -1, .Color2Index = 20, .LogoIndex = 2});
    EXPECT_EQ(jersey.BaseUniformColor(), QColor("#FE8516"));
    EXPECT_EQ(jersey.DesignUniformColor(), QColor("#7F0000"));
    EXPECT_EQ(jersey.LogoUniformColor(), QColor("#FE2727"));
    EXPECT_EQ(jersey.UniformDesignSprite(), "");
}

TEST_F(UserManagerTest, TheCountryCheckAlwaysEndsInAnInitialisedSession)
{
    // The rig's region is TR. No list, null and an empty list mean no restriction. Any other text
    // has to be a JSON array holding the code in capitals, so "tr", an object with a TR key and
    // the bare word TR are all refused.
    const std::pair<const char*, bool> cases[] = {
        {"", true},           {"null", true},
        {"[]", true},         {R"(["DE","TR"])", true},
        {R"(["tr"])", false}, {R"({"TR":true})", false},
        {"TR", false},
    };
    for (const auto& [countries, allowed] : cases) {
        // Ends the previous round's session, so that IsInitialized() below speaks for this round.
        user->EndSession();
        Await(user->SetInitialData(AllowedIn(countries)));
        EXPECT_EQ(UserIdentity::Instance()->IsCountryAllowed(), allowed) << countries;
        EXPECT_TRUE(user->IsInitialized()) << countries;
    }
}

TEST_F(UserManagerTest, AnUnknownRegionIsNotAllowed)
{
    // With the lookup failing the region is unknown. Against a list that restricts, this counts as
    // not allowed, but the session still opens.
    server.FailWeb("/geo");
    Await(user->SetInitialData(AllowedIn(R"(["TR"])")));
    EXPECT_EQ(UserIdentity::Instance()->IsCountryAllowed(), false);
    EXPECT_TRUE(user->IsInitialized());
}

TEST_F(UserManagerTest, ASessionEndedDuringTheCountryCheckStaysEnded)
{
    const Task<> applying = user->SetInitialData(AllowedIn(R"(["TR"])"));
    // The country check must still be running here; otherwise the session would end after it and
    // the test would prove nothing.
    ASSERT_FALSE(applying.IsDone());
    user->EndSession();
    ASSERT_TRUE(RunUntil([&] { return applying.IsDone(); }));
    // The check finishing late must not mark the ended session as initialised.
    EXPECT_FALSE(user->IsInitialized());
}

TEST_F(UserManagerTest, SkippingTutorialsSparesTheSideTutorials)
{
    LocalPrefs::Set(PlayerPrefConstants::SKIP_TUTORIAL, 1);
    // Subscribed before the data is applied, since the event is raised while that happens.
    const Task<> skipped = NextRaise(&owner, TutorialFlags::Instance()->TutorialsSkipped);
    Await(user->SetInitialData({.Tutorials = DataSideTutorials()}));
    EXPECT_TRUE(skipped.Succeeded());
    EXPECT_TRUE(TutorialFlags::Instance()->IsMainTutorial() && TutorialFlags::Instance()->IsPanelQuizTutorial());
    // The skip sets the main and quiz flags only. The side tutorials keep what the initial data
    // says, which is not done.
    EXPECT_FALSE(TutorialFlags::Instance()->IsJokerSideTutorial() ||
                 TutorialFlags::Instance()->IsWomanLeagueSeerSideTutorial());
}

TEST_F(UserManagerTest, AWeekEndInAVipWeekMakesALegendAndRenewsTheJokers)
{
    SignIn();
    EnvironmentVariable::Construction()->SetWeeks();
    ASSERT_TRUE(RunUntil([] { return EnvironmentVariable::Instance()->IsGeneralSeasonSet(); }));
    // The next week carries no end date. The last check relies on this: the deadline stays the one
    // from the initial data.
    const ReceiveDataWeek next{.Id = Guid::NewGuid(), .No = server.CurrentWeek() + 1};
    // Ties the legend state to the id of the coming week, so it takes effect only once that week
    // becomes the current one.
    LegendStatus::Instance()->SetVipWeeks(LegendStatus::VipWeekTable{{*next.Id, VipStates::WorldClass}});
    UserJokers::Instance()->SetDataJokerUsages(DataJokerUsages{true, 2, 3, 4});

    // The same push comes twice. The repeat must not make the new week its own predecessor, so the
    // last week stays at one less.
    for (int pushes = 0; pushes < 2; ++pushes) {
        server.Push<Opcodes::WeekEnded>(next);
        Await(NextRaise(&owner, SessionWeek::Instance()->WeekEnded));
        EXPECT_EQ(SessionWeek::Instance()->GetCurrentWeek(), next);
        EXPECT_EQ(SessionWeek::Instance()->GetLastWeek()->No, next.No - 1);
    }
    EXPECT_EQ(LegendStatus::Instance()->LegendState(), LegendState::WorldClass);
    // Of {true, 2, 3, 4} the week's end resets the first two fields to false and 0 and leaves the
    // 3 and the 4.
    EXPECT_EQ(UserJokers::Instance()->DataJokerUsages(), (DataJokerUsages{false, 0, 3, 4}));
    EXPECT_EQ(SessionWeek::Instance()->EndPeriodOfSetSquad(), initialData.CurrentWeek->EndDate);
}

TEST_F(UserManagerTest, ATutorialHidesTheLegendState)
{
    std::vector<LegendState> states;
    std::vector<bool> looks;
    LegendStatus::Instance()->IsLegendStateChanged.Subscribe(&owner,
                                                             [&](LegendState state) { states.push_back(state); });
    LegendStatus::Instance()->LegendLookRequested.Subscribe(&owner, [&](bool legend) { looks.push_back(legend); });

    LegendStatus::Instance()->SetTutorialLegendState(true);
    LegendStatus::Instance()->SetLegendState(LegendState::WorldClass);
    LegendStatus::Instance()->SetTutorialLegendState(false);
    // Only the real change of state is announced; switching the tutorial on and off raises nothing
    // here.
    EXPECT_THAT(states, ElementsAre(LegendState::WorldClass));
    // One request per call: switching the tutorial on asks for the plain look, the new state
    // arrives while it is still hidden, and switching the tutorial off brings the legend look out.
    EXPECT_THAT(looks, ElementsAre(false, false, true));
}

TEST_F(UserManagerTest, AnswersChangeTheStateUnlessTheyAreErrors)
{
    Connect();
    server.Push<Opcodes::SetUsername>("Yeni Ad");
    server.Push<Opcodes::JokerUsages>(DataJokerUsages{.PaidCount = 7});
    // Errors for the same opcodes follow the good answers. They must neither undo the name and the
    // jokers nor set a tutorial flag.
    for (const Opcodes opcode : {Opcodes::SetUsername, Opcodes::JokerUsages, Opcodes::TutorialIsOver})
        server.PushError(opcode, 0);
    server.Push<Opcodes::TutorialIsOver>(DataTutorialResponse{"main", true});
    server.Push<Opcodes::TutorialIsOver>(DataTutorialResponse{"PanelTenToTen", true});

    // This answer was pushed last, so once its flag is set the earlier pushes have been dealt with
    // and can be checked.
    ASSERT_TRUE(RunUntil([&] { return TutorialFlags::Instance()->IsPanelQuizTutorial(); }));
    // The answer named "main" leaves this flag alone.
    EXPECT_FALSE(TutorialFlags::Instance()->IsMainTutorial());
    EXPECT_EQ(UserProfile::Instance()->AccountDetails().Username(), "Yeni Ad");
    EXPECT_TRUE(UserProfile::Instance()->AccountDetails().IsUsernameChanged());
    EXPECT_EQ(UserJokers::Instance()->DataJokerUsages()->PaidCount, 7);
}

TEST(ProfileColorListTest, FindsOnlyTheIdsOfThePalette)
{
    // Ids are zero-based indexes written as text, and 15 is the last colour. The next number, a
    // negative one, a word and an empty id find nothing.
    EXPECT_EQ(ProfileColorList::Find("15"), ProfileColorList::colors.back());
    for (const char* id : {"", "16", "-1", "red"})
        EXPECT_FALSE(ProfileColorList::Find(id)) << id;
}

// A crest of another user shows a colour beyond the palette as its last colour, and nothing for what is no number.
TEST(ProfileColorListTest, ACrestTakesTheLastColourForAnIdBeyondThePalette)
{
    // Within the palette the result is the same as Find's. Only numbers above the last index are
    // brought back to it; -1 gets no colour, like text that is no number.
    EXPECT_EQ(ProfileColorList::FindOrLast("3"), ProfileColorList::colors[3]);
    for (const char* id : {"15", "16", "250"})
        EXPECT_EQ(ProfileColorList::FindOrLast(id), ProfileColorList::colors.back()) << id;
    for (const char* id : {"", "-1", "red"})
        EXPECT_FALSE(ProfileColorList::FindOrLast(id)) << id;
}

} // namespace
} // namespace kestrova
