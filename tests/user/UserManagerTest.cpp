#include "foundation/reference/EnvironmentBuilder.h"
#include "foundation/storage/LocalPrefs.h"
#include "support/online/UserRig.h"
#include "user/details/LevelJourneyData.h"
#include "user/details/ProfileColorList.h"

namespace kestrova {
namespace {

using testing::ElementsAre;
using UserManagerTest = UserRig;

ReceiveDataInitial AllowedIn(const QString& countries)
{
    ReceiveDataInitial data;
    data.AdditionalConfigs.emplace()["allowedCountries"] = countries;
    return data;
}

TEST_F(UserManagerTest, TheInitialDataFillsTheStateAndAnnouncesItEveryTime)
{
    QStringList heard;
    user->RankingDetails().WeeklyPointChanged.Subscribe(&owner, [&] { heard << "points"; });
    user->AccountDetails().UsernameChanged.Subscribe(&owner, [&] { heard << "name"; });
    user->CurrentWeekChanged.Subscribe(&owner, [&] { heard << "week"; });
    user->EndPeriodOfSetSquadChanged.Subscribe(&owner, [&] { heard << "deadline"; });

    SignIn();
    ASSERT_TRUE(RunUntil([&] { return user->IsInitialized() && user->ArmaDataDetails(); }));
    EXPECT_EQ(user->UserId(), server.DemoPlayer().id);
    EXPECT_EQ(user->GetCurrentWeek()->No, server.CurrentWeek());
    EXPECT_EQ(user->EndPeriodOfSetSquad()->ToQDateTime(), server.Deadline());
    EXPECT_EQ(user->ArmaDataDetails()->ColorOne, ProfileColorList::Find(initialData.EmblemInfo->IconColor));

    const Guid firstSession = user->SessionId();
    Await(user->SetInitialData(initialData));
    EXPECT_NE(user->SessionId(), firstSession);
    EXPECT_EQ(heard.join(' '), "points name week deadline points name week deadline");
}

TEST_F(UserManagerTest, InitialDataWithoutAWeekStillOpensTheSession)
{
    user->SetEndPeriodOfSetSquad(DateTime::Max());
    Await(user->SetInitialData({}));
    EXPECT_TRUE(user->IsInitialized());
    EXPECT_FALSE(user->EndPeriodOfSetSquad());
    EXPECT_FALSE(user->GetCurrentWeek());
    EXPECT_FALSE(user->GetLastWeek());
}

TEST_F(UserManagerTest, WeekNumbersOutOfRangeAreRefusedWhereTheyEnter)
{
    for (const int no : {std::numeric_limits<int>::min(), -1, HighestWeekNo + 1, std::numeric_limits<int>::max()}) {
        Await(user->SetInitialData({.CurrentWeek = ReceiveDataWeek{.Id = Guid::NewGuid(), .No = no}}));
        EXPECT_FALSE(user->GetCurrentWeek()) << no;
        EXPECT_FALSE(user->EndPeriodOfSetSquad()) << no;
    }
    EXPECT_EQ(Logged("The current week has the number -2147483648"), 1);

    std::vector<int> kept;
    for (const ReceiveDataWeek& week :
         CheckedWeeks({{.No = 0}, {.No = -5}, {.No = 38}, {.No = HighestWeekNo + 1}}, "A listed week"))
        kept.push_back(week.No);
    EXPECT_THAT(kept, ElementsAre(0, 38));
}

TEST_F(UserManagerTest, OnlyAnotherUserLosesWhatTheInitialDataDoesNotCarry)
{
    ReceiveDataInitial data{.userId = Guid::NewGuid(), .Jersey = DataJersey{2, 4, 9, 1}};
    Await(user->SetInitialData(data));
    user->SetAdWatchBudget(500);
    user->SetArmaDataDetails(ArmaData());
    user->SetDataUserWeeklyPointsDetailsForLastWeek(ReceiveDataUserWeeklyPointsDetails());
    const auto held = [&] {
        return std::vector{user->AdWatchBudget() != 0, user->ArmaDataDetails().has_value(),
                           user->DataUserWeeklyPointsDetailsForLastWeek().has_value(),
                           user->UniformDetails().GetJerseyData() != DataJersey()};
    };

    data.Jersey.reset();
    Await(user->SetInitialData(data));
    EXPECT_THAT(held(), testing::Each(true));

    data.userId = Guid::NewGuid();
    Await(user->SetInitialData(data));
    EXPECT_THAT(held(), testing::Each(false));
}

TEST_F(UserManagerTest, JerseyIndexesOutsideThePaletteLeaveTheColours)
{
    UserUniformDetails& jersey = user->UniformDetails();
    jersey.SetJerseyData({.Index = 9, .Color1Index = 8, .Color2Index = 19, .LogoIndex = 1});
    EXPECT_EQ(jersey.UniformDesignSprite(), "Jersey-010");

    jersey.SetJerseyData({.Index = 99, .Color1Index = -1, .Color2Index = 20, .LogoIndex = 2});
    EXPECT_EQ(jersey.BaseUniformColor(), QColor("#FE8516"));
    EXPECT_EQ(jersey.DesignUniformColor(), QColor("#7F0000"));
    EXPECT_EQ(jersey.LogoUniformColor(), QColor("#FE2727"));
    EXPECT_EQ(jersey.UniformDesignSprite(), "");
}

TEST_F(UserManagerTest, TheCountryCheckAlwaysEndsInAnInitialisedSession)
{
    const std::pair<const char*, bool> cases[] = {
        {"", true},           {"null", true},
        {"[]", true},         {R"(["DE","TR"])", true},
        {R"(["tr"])", false}, {R"({"TR":true})", false},
        {"TR", false},
    };
    for (const auto& [countries, allowed] : cases) {
        user->EndSession();
        Await(user->SetInitialData(AllowedIn(countries)));
        EXPECT_EQ(user->IsCountryAllowed(), allowed) << countries;
        EXPECT_TRUE(user->IsInitialized()) << countries;
    }
}

TEST_F(UserManagerTest, AnUnknownRegionIsNotAllowed)
{
    server.FailWeb("/geo");
    Await(user->SetInitialData(AllowedIn(R"(["TR"])")));
    EXPECT_EQ(user->IsCountryAllowed(), false);
    EXPECT_TRUE(user->IsInitialized());
}

TEST_F(UserManagerTest, ASessionEndedDuringTheCountryCheckStaysEnded)
{
    const Task<> applying = user->SetInitialData(AllowedIn(R"(["TR"])"));
    ASSERT_FALSE(applying.IsDone());
    user->EndSession();
    ASSERT_TRUE(RunUntil([&] { return applying.IsDone(); }));
    EXPECT_FALSE(user->IsInitialized());
}

TEST_F(UserManagerTest, SkippingTutorialsSparesTheSideTutorials)
{
    LocalPrefs::Set(PlayerPrefConstants::SKIP_TUTORIAL, 1);
    const Task<> skipped = NextRaise(&owner, user->TutorialsSkipped);
    Await(user->SetInitialData({.Tutorials = DataSideTutorials()}));
    EXPECT_TRUE(skipped.Succeeded());
    EXPECT_TRUE(user->IsMainTutorial() && user->IsPanelQuizTutorial());
    EXPECT_FALSE(user->IsJokerSideTutorial() || user->IsWomanLeagueSeerSideTutorial());
}

TEST_F(UserManagerTest, AWeekEndInAVipWeekMakesALegendAndRenewsTheJokers)
{
    SignIn();
    EnvironmentVariable::Construction()->SetWeeks();
    ASSERT_TRUE(RunUntil([] { return EnvironmentVariable::Instance()->IsGeneralSeasonSet(); }));
    const ReceiveDataWeek next{.Id = Guid::NewGuid(), .No = server.CurrentWeek() + 1};
    user->SetVipWeeks(UserManager::VipWeekTable{{*next.Id, VipStates::WorldClass}});
    user->SetDataJokerUsages(DataJokerUsages{true, 2, 3, 4});

    for (int pushes = 0; pushes < 2; ++pushes) {
        server.Push<Opcodes::WeekEnded>(next);
        Await(NextRaise(&owner, user->WeekEnded));
        EXPECT_EQ(user->GetCurrentWeek(), next);
        EXPECT_EQ(user->GetLastWeek()->No, next.No - 1);
    }
    EXPECT_EQ(user->LegendState(), LegendState::WorldClass);
    EXPECT_EQ(user->DataJokerUsages(), (DataJokerUsages{false, 0, 3, 4}));
    EXPECT_EQ(user->EndPeriodOfSetSquad(), initialData.CurrentWeek->EndDate);
}

TEST_F(UserManagerTest, ATutorialHidesTheLegendState)
{
    std::vector<LegendState> states;
    std::vector<bool> looks;
    user->IsLegendStateChanged.Subscribe(&owner, [&](LegendState state) { states.push_back(state); });
    user->LegendLookRequested.Subscribe(&owner, [&](bool legend) { looks.push_back(legend); });

    user->SetTutorialLegendState(true);
    user->SetLegendState(LegendState::WorldClass);
    user->SetTutorialLegendState(false);
    EXPECT_THAT(states, ElementsAre(LegendState::WorldClass));
    EXPECT_THAT(looks, ElementsAre(false, false, true));
}

TEST_F(UserManagerTest, AnswersChangeTheStateUnlessTheyAreErrors)
{
    Connect();
    server.Push<Opcodes::SetUsername>("Yeni Ad");
    server.Push<Opcodes::JokerUsages>(DataJokerUsages{.PaidCount = 7});
    for (const Opcodes opcode : {Opcodes::SetUsername, Opcodes::JokerUsages, Opcodes::TutorialIsOver})
        server.PushError(opcode, 0);
    server.Push<Opcodes::TutorialIsOver>(DataTutorialResponse{"main", true});
    server.Push<Opcodes::TutorialIsOver>(DataTutorialResponse{"PanelTenToTen", true});

    ASSERT_TRUE(RunUntil([&] { return user->IsPanelQuizTutorial(); }));
    EXPECT_FALSE(user->IsMainTutorial());
    EXPECT_EQ(user->AccountDetails().Username(), "Yeni Ad");
    EXPECT_TRUE(user->AccountDetails().IsUsernameChanged());
    EXPECT_EQ(user->DataJokerUsages()->PaidCount, 7);
}

TEST_F(UserManagerTest, TheLevelJourneyCompletesThoughAPictureIsMissing)
{
    SignIn();
    const LevelJourneyData journey(
        {.LevelProgressBarScoreDatas = {{{.Score = 100, .RewardUrl = server.WebAddress() + "/nothing.png"},
                                         {.Score = 300, .RewardUrl = initialData.EmblemInfo->Icon},
                                         {.Score = 250}}},
         .TotalPoint = 250});
    ASSERT_TRUE(RunUntil([&] { return journey.IsReady(); }));
    EXPECT_EQ(journey.CurrentLevelIndex(), 1);
    ASSERT_EQ(journey.Entities().size(), 3u);
    EXPECT_TRUE(journey.Entities()[0].RewardImage.isNull());
    EXPECT_FALSE(journey.Entities()[1].RewardImage.isNull());
}

TEST(ProfileColorListTest, FindsOnlyTheIdsOfThePalette)
{
    EXPECT_EQ(ProfileColorList::Find("15"), ProfileColorList::colors.back());
    for (const char* id : {"", "16", "-1", "red"})
        EXPECT_FALSE(ProfileColorList::Find(id)) << id;
}

// A crest of another user shows a colour beyond the palette as its last colour, and nothing for what is no number.
TEST(ProfileColorListTest, ACrestTakesTheLastColourForAnIdBeyondThePalette)
{
    EXPECT_EQ(ProfileColorList::FindOrLast("3"), ProfileColorList::colors[3]);
    for (const char* id : {"15", "16", "250"})
        EXPECT_EQ(ProfileColorList::FindOrLast(id), ProfileColorList::colors.back()) << id;
    for (const char* id : {"", "-1", "red"})
        EXPECT_FALSE(ProfileColorList::FindOrLast(id)) << id;
}

} // namespace
} // namespace kestrova
