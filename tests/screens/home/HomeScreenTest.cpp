/*
 * Checks the home screen itself: texts that follow the profile, buttons and the data they pass on,
 * the squad on the card, and the movement of caption and carousel. The tests change the server,
 * the user's state or the clock and then read the fields by name. Delays are set before the launch
 * where the first load is to feel them. A change made later needs a Settle or a wait before the
 * screen is read.
 */
#include "HomeRig.h"
#include "foundation/language/Language.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "game/squad/SquadService.h"
#include "screens/home/carousel/PanelHomeMidCarousel.h"
#include "screens/home/fixtures/ViewFixture.h"
#include "session/GameManager.h"
#include "ui/panels/data/ProfilePanelData.h"
#include "ui/panels/data/SquadPanelData.h"
#include "user/state/LegendStatus.h"
#include "user/state/UserProfile.h"

#include <QQuickWindow>

namespace kestrova {

class HomeScreenTest : public HomeRig
{
public:
    // Looks below Home only, since the squad screen has a pitch of its own. The card is empty
    // until its squad has been fetched, hence the wait, and the result is a copy that later
    // fetches leave alone.
    SquadData ShownSquad()
    {
        const PanelFormation* pitch = FindBelow<PanelFormation>(PanelHome::Instance()).first();
        Expect([pitch] { return pitch->CurrentSquadData().has_value(); }, "a squad on the card");
        return *pitch->CurrentSquadData();
    }
};

TEST_F(HomeScreenTest, ShowsTheTeamAndFollowsItsChanges)
{
    LaunchSignedIn();
    Shot("home", 1s);

    EXPECT_EQ(TextOf("txtUsername"), "Boğaz Fırtınası");
    // The ranks are last week's, and the week's number stands where each language puts it.
    EXPECT_EQ(TextOf("txtWeek"), Language::IsTurkish() ? "17. Hafta" : "Week 17");
    EXPECT_EQ(TextOf("txtUserGeneralRanking"), ToText(UserProfile::Instance()->RankingDetails().GeneralRanking()));
    EXPECT_FALSE(TextOf("timeText").isEmpty());
    EXPECT_FALSE(qobject_cast<Picture*>(Field("imgBaseIcon"))->Image().isNull());
    EXPECT_EQ(FindAll<ViewFixture>().size(), 9);

    // These setters change the user's state directly, and the open screen has to follow without
    // being entered again.
    UserProfile::Instance()->AccountDetails().SetUsername("Karadeniz Fırtınası Gençlik ve Spor");
    UserProfile::Instance()->RankingDetails().SetWeeklyRanking(1234567);
    LegendStatus::Instance()->SetLegendState(LegendState::WorldClass);
    EXPECT_TRUE(Shows("Karadeniz Fırtınası"));
    EXPECT_EQ(TextOf("txtUserWeeklyRanking"), "1234567");
    EXPECT_TRUE(Find<NavbarTopHome>()->Legend());

    for (const int height : {960, 1260}) {
        Stage::Instance()->Window()->resize(WindowSize.width(), height);
        Shot(Format("home-legend-{0}", height));
    }
}

TEST_F(HomeScreenTest, EachButtonOpensItsScreen)
{
    LaunchSignedIn();
    const std::pair<const char*, PanelTypes> buttons[] = {{"buttonProfile", PanelTypes::Profile},
                                                          {"btnGetGeneralRankingPanel", PanelTypes::OverallRanking},
                                                          {"btnGetWeeklyRankingPanel", PanelTypes::WeeklyRanking},
                                                          {"buttonLiveMatch", PanelTypes::LiveMatch},
                                                          {"settingsButton", PanelTypes::SideBar},
                                                          {"btnStrip", PanelTypes::Fixtures},
                                                          {"btnGetProfilePanel", PanelTypes::TeamDetails}};
    for (const auto& [field, screen] : buttons) {
        StandIn(screen);
        TapField(field);
        WaitForScreen(screen);
        // Read before the return to Home, while the data of this activation is still the newest.
        if (screen == PanelTypes::TeamDetails)
            EXPECT_EQ(lastData.As<PanelProfileProvider::Data>()->dataUserTeamDetails.teamName, "Boğaz Fırtınası");
        GoBackToHome();
    }

    StandIn(PanelTypes::CreateTeam);
    // All three lead to the same screen, which learns from isFromHome how it was reached: only
    // "buttonCreateTeam" passes false.
    for (const auto& [field, isFromHome] :
         {std::pair{"btnPitch", true}, {"btnGetTacticsEditorPanel", true}, {"buttonCreateTeam", false}}) {
        TapField(field);
        WaitForScreen(PanelTypes::CreateTeam);
        EXPECT_EQ(lastData.As<PanelCreateTeamProvider::Data>()->isFromHome, isFromHome) << field;
        GoBackToHome();
    }

    int guides = 0;
    NavbarTopHome::HomeGuideRequested.Subscribe(&owner, [&guides] { ++guides; });
    TapField("guideButton");
    EXPECT_EQ(guides, 1);
}

TEST_F(HomeScreenTest, TheCardShowsTheSquadThatCountedLastWeekHoweverLateTheSummariesCome)
{
    // The card must end up with last week's squad although the summaries that belong to that week
    // arrive two seconds late.
    server.SetDelay(Opcodes::GetUserTeamSummaryWeeklyPointDetails, 2s);
    LaunchSignedIn();
    const auto lastWeek = EnvironmentVariable::Instance()->TryGetPenultimateWeek().Id;
    EXPECT_EQ(ShownSquad().WeekId, lastWeek);
    EXPECT_GE(ShownSquad().Players.size(), 11u);

    // The week's summary now names squad 1 as the one that counted, so the last squad request has
    // to carry that index.
    GameManager::Instance()->UpdateWeekData(*lastWeek, {.TotalPoint = 60, .SquadIndex = 1});
    UserProfile::Instance()->RankingDetails().SetWeeklyPoint(60);
    Settle();
    EXPECT_EQ(std::get<std::uint8_t>(server.Requests<Opcodes::GetSquad>().back()), 1);
}

TEST_F(HomeScreenTest, ANewcomersCardShowsThisWeeksSavedSquadAndNoEdits)
{
    const devserver::Player player = server.NewPlayer();
    LaunchSignedIn(player);
    EXPECT_TRUE(ShownSquad().Players.empty());
    Shot("home-newcomer", 1s);

    server.SaveSquad(player.id);
    SquadService& squads = *SquadService::Instance();
    // Saving changed the server alone. The fetched squad is also made the virtual one, so at this
    // point the saved squad and the edited one are the same.
    squads.SetVirtualSquad(Await(squads.FetchSquad(0)));
    Tap(Tr("TXT_NAVBAR_HOME"));
    Settle();
    const size_t saved = ShownSquad().Players.size();
    EXPECT_GE(saved, 11u);

    // Now the two differ: the virtual squad is empty, and the next fetch is refused. The card may
    // take over neither, and keeps the saved squad it already shows.
    squads.ClearVirtualSquad();
    server.Fail(Opcodes::GetSquad, 1, devserver::Times::Once);
    Tap(Tr("TXT_NAVBAR_HOME"));
    Settle();
    EXPECT_EQ(ShownSquad().Players.size(), saved);
    // The refusal is one of the outcomes that the card expects.
    EXPECT_EQ(Logged("Failed to fetch squad data: The server refused the squad request with code 1."), 1);
    EXPECT_EQ(Logged("Unhandled error"), 0);
    Shot("home-saved");
}

TEST_F(HomeScreenTest, TheCaptionAlternatesWithTheTimeLeftAndStartsAnewOnReturn)
{
    LaunchSignedIn();
    auto* caption = qobject_cast<Label*>(Field("textArea"));
    const auto showsTime = [caption] { return caption->Text().startsWith(Tr("PANEL_HOME_TIME_LEFT")); };
    Expect(showsTime, "the time left", 15s);
    // Full opacity means that the fade is over and the caption's own turn has begun.
    Expect([&] { return !showsTime() && caption->opacity() == 1; }, "the caption");
    Expect(showsTime, "the time left again");

    // While Home is inactive the caption must not be left half faded, and on the return the turns
    // begin with the caption, whichever text was showing before.
    PanelHome::Instance()->SetActive(false);
    Advance(10s);
    EXPECT_EQ(caption->opacity(), 1);
    PanelHome::Instance()->SetActive(true);
    EXPECT_EQ(caption->Text(), Tr("TXT_PANEL_HOME_HEADER_BTN_MYTEAM"));
}

// A deadline that moves near while the button shows the time left: the button follows it, as the card above does.
TEST_F(HomeScreenTest, TheButtonsTimeLeftAgreesWithTheCardsToTheDeadline)
{
    LaunchSignedIn();
    auto* caption = qobject_cast<Label*>(Field("textArea"));
    const QString timeLeft = Tr("PANEL_HOME_TIME_LEFT") + ' ';
    Expect([&] { return caption->Text().startsWith(timeLeft) && caption->opacity() == 1; }, "the time left", 15s);
    // The three looks fall at about three, two and one second before the new deadline, so none
    // comes after it.
    server.SetDeadline(loop.UtcNow().addSecs(4));
    for (int second = 0; second < 3; ++second) {
        Advance(1s);
        // If the caption had taken its turn meanwhile, the comparison below would be between
        // unrelated texts, so the test stops here.
        ASSERT_TRUE(caption->Text().startsWith(timeLeft)) << "still the countdown's turn";
        EXPECT_EQ(caption->Text(), timeLeft + TextOf("timeText")) << second;
    }
}

TEST_F(HomeScreenTest, TheCarouselTurnsTheTappedButtonToTheMiddleAlsoInMidTurn)
{
    LaunchSignedIn();
    auto* carousel = Find<PanelHomeMidCarousel>();
    // The key finds the label, and the button is the element above it. The pointers stay with
    // their buttons while these change places.
    const auto button = [&](const char* key) { return FindAbove<BtnPanelHomeMidElement>(WithText(Tr(key), carousel)); };
    const std::array buttons{button("TXT_PANEL_HOME_MID_NEWS"), button("TXT_PANEL_HOME_MID_TACTICS"),
                             button("TXT_PANEL_HOME_MID_MATCH_CENTER")};
    // Each entry is the slot where the button of that index comes to rest, and slot 1 is the
    // middle. {2, 0, 1} puts news last, tactics first and the match centre in the middle.
    const auto expectRestingAt = [&](std::array<int, 3> places) {
        Advance(2s);
        for (size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_EQ(buttons[i]->position(), carousel->SlotAt(places[i]).position()) << i;
            EXPECT_EQ(buttons[i]->FontSize(), carousel->SlotAt(places[i]).FontSize()) << i;
            EXPECT_EQ(buttons[i]->scale(), 1) << i;
        }
    };

    Tap(buttons[1]);
    expectRestingAt({0, 1, 2});
    Tap(buttons[2]);
    expectRestingAt({2, 0, 1});
    Tap(buttons[1]);
    Frames(8);
    // Clicked directly, since the button is still moving eight frames into the turn. The turn to
    // tactics would have ended at {0, 1, 2}; going on to news moves each button one place further,
    // to {1, 2, 0}.
    buttons[0]->Btn()->Click();
    expectRestingAt({1, 2, 0});
    Drag({540, 1800}, {540, 600});
    Shot("home-carousel", 1s);
}

TEST_F(HomeScreenTest, NothingMovesBetweenTwoFadesOfTheCaption)
{
    server.SetDeadline(server.Deadline().addSecs(1800)); // Far from a change of the hours shown.
    LaunchSignedIn();
    const auto* caption = qobject_cast<Label*>(Field("textArea"));
    Advance(1s);
    // Waits for a fade to begin and then a second for it to end, so that the picture taken next is
    // of the screen at rest.
    Expect([caption] { return caption->opacity() < 1; }, "a fade");
    Advance(1s);

    QQuickWindow* window = Stage::Instance()->Window();
    const QImage resting = window->grabWindow();
    for (int look = 0; look < 4; ++look) {
        Advance(1100ms);
        // Compares the whole window pixel by pixel over 4.4 s, so a change in any label or a
        // running animation would show.
        EXPECT_TRUE(window->grabWindow() == resting) << look;
    }
}

} // namespace kestrova
