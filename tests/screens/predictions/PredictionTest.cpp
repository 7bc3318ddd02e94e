/*
 * Drives the predictions screen from sign-in to saved picks against a scripted server, and checks
 * both what the screen shows and which requests reach the server. A test signs a player in,
 * overrides the answers the screen will ask for, opens the men's or women's panel, then taps and
 * compares. The overrides come before the step that triggers the request, because the screen asks
 * as soon as it opens, changes week or has its last pick. Recorded requests pile up in the shared
 * server object until a test clears them, so the counts depend on that order.
 */
#include "core/FrameLoop.h"
#include "engine/scene/Items.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "foundation/time/TimerCheck.h"
#include "foundation/views/Factory.h"
#include "screens/predictions/PanelSeer.h"
#include "screens/predictions/card/ViewEventsAnimationFootballSeerMan.h"
#include "screens/predictions/card/ViewEventsAnimationFootballSeerWoman.h"
#include "screens/predictions/card/ViewEventsAnimationSeerParts.h"
#include "screens/predictions/list/InnerPanelSeerList.h"
#include "screens/predictions/list/ViewEventsFootballSeerGeneral.h"
#include "screens/predictions/summary/InnerPanelFootballerSeerDetail.h"
#include "support/journey/Journey.h"
#include "ui/dialogs/DialogOkay.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/SessionWeek.h"
#include "user/state/UserBudget.h"

namespace kestrova {
namespace {

// Counts from the frame loop's clock, the one Advance moves, so a kick-off stays ahead or behind
// whatever the real date is. Negative days lie in the past.
DateTime InDays(int days)
{
    return DateTime::FromQDateTime(FrameLoop::Instance()->UtcNow().addDays(days));
}

// The number makes both the id and the team names: Match(2, ...) has an id ending in 000000000002
// and the teams EV2 and DP2, so a test can tell from a visible text which match a card shows. The
// rates are the same for every match and add up to 100.
DataOracleMatchEstimationDetails Match(int number, std::optional<DateTime> kickOff, OptionalText pick = std::nullopt)
{
    return {.MatchId = Guid::Parse(QString("00000000-0000-0000-0000-%1").arg(number, 12, 10, QChar('0'))).value(),
            .HomeTeamAbbreviation = QString("EV%1").arg(number),
            .AwayTeamAbbreviation = QString("DP%1").arg(number),
            .HomeEstimationRate = 45.6F,
            .AwayEstimationRate = 30.7F,
            .DrawEstimationRate = 23.7F,
            .Estimation = std::move(pick),
            .matchDate = kickOff,
            .HomeLastFiveMatches = std::vector<std::optional<MatchResults>>{MatchResults::Win, MatchResults::Draw},
            .HomeTeamAveragePoint = 1.6F};
}

class PredictionTest : public Journey
{
public:
    // Dereferences the search result unchecked, so the screen has to be open; Open waits for it.
    PanelSeer& Screen() const { return *Find<PanelSeer>(); }

    void Open(PanelTypes type)
    {
        // Opening is awaited first, then the panel itself. The extra second of clock time lets
        // timed changes run, and the second Settle takes in what they set off.
        Await(PanelService::OpenPanel(type));
        WaitFor<PanelSeer>();
        Settle();
        Advance(1s);
        Settle();
    }

    // The men's screen on the current week, whose list the server answers with `week` once and whose picks it takes.
    Guid OpenMensWeek(const std::vector<DataOracleMatchEstimationDetails>& week)
    {
        // Needs a signed-in session, since the current week and its id are dereferenced without a
        // check.
        const Guid weekId = *SessionWeek::Instance()->GetCurrentWeek()->Id;
        // Answering just once leaves the next list request to whatever a test overrides later,
        // such as the same week with its picks filled in.
        server.Override<Opcodes::OracleListEstimations>(DataOracleEstimationResponse{weekId, week},
                                                        devserver::Times::Once);
        server.Override<Opcodes::OracleEstimate>(true);
        Open(PanelTypes::FootballSeerMan);
        return weekId;
    }

    void ChooseWeek(const ReceiveDataWeek& week)
    {
        Screen().WeekHeader()->Dropdown()->Select(week.Id->ToString());
        Settle();
        Advance(1s);
        Settle();
    }

    void Pick(const char* button)
    {
        TapField(button);
        Advance(1s);
        Settle();
    }

    // Looked up again on every call, so a test keeps no pointer to a card across a pick that may
    // replace or close it.
    ViewEventsAnimationFootballSeerMan* Card() const { return ViewEventsAnimationFootballSeerMan::Instance(); }

    // Waits for the dialog and joins all its visible texts, so a test can search for a phrase
    // without knowing which label holds it.
    QString DialogText() { return VisibleTexts(WaitFor<DialogOkay>()).join(" | "); }

    // Taps the part of `card` that picks `side`.
    void TapPart(QQuickItem* card, const QString& side)
    {
        for (ViewEventsAnimationSeerParts* part : FindBelow<ViewEventsAnimationSeerParts>(card))
            if (part->Tag() == side) {
                // The tap may close the card whose parts the loop is walking over, hence the
                // return straight after it.
                Tap(part);
                Advance(1s);
                Settle();
                return;
            }
        // Records a failure without ending the test; the checks after the call still run.
        ADD_FAILURE() << "no part picks " << side.toStdString();
    }
};

TEST_F(PredictionTest, EachOpenMatchGetsACardAndThePicksGoTogether)
{
    LaunchSignedIn(server.NewPlayer());
    const std::vector week{Match(1, InDays(-1)), Match(2, InDays(1)), Match(3, InDays(2)), Match(4, InDays(3))};
    const Guid weekId = OpenMensWeek(week);

    // The match that has kicked off gets no card.
    ASSERT_TRUE(Card());
    EXPECT_EQ(Card()->Data().MatchId, week[1].MatchId);
    // Dots count from 0 and cover the whole week: the match that has kicked off keeps dot 0 of the
    // four, so the first card sits on dot 1.
    EXPECT_EQ(Card()->CurrentDot(), 1);
    EXPECT_EQ(Card()->DotCount(), 4);
    EXPECT_TRUE(Shows("EV2", Card())) << "the names come before the crests";
    // The draw takes what the other two leave, 100 - 45 - 30 = 25. Cutting 23.7 down to 23 would
    // make the three add up to 98.
    EXPECT_TRUE(Shows(Tr("PANEL_SEER_CHOOSE_RATE") + " %25", Card())) << "45.6, 30.7 and 23.7 show 45, 30 and 25";
    Shot("prediction-card");
    Pick("btnHomeTeam");
    ASSERT_TRUE(Card());
    EXPECT_EQ(Card()->Data().MatchId, week[2].MatchId);
    Pick("btnDraw");
    auto picked = week;
    picked[1].Estimation = QString("home");
    picked[2].Estimation = QString("draw");
    picked[3].Estimation = QString("away");
    // Has to be in place before the last pick, which sends the picks and leads to the second list
    // request. The first override is used up by then.
    server.Override<Opcodes::OracleListEstimations>(DataOracleEstimationResponse{weekId, picked});
    EXPECT_EQ(Card()->Data().MatchId, week[3].MatchId);
    Pick("btnAwayTeam");

    const auto sent = server.Requests<Opcodes::OracleEstimate>();
    // Three picks make one request: nothing goes out until the last open match has its pick.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].WeekId, weekId);
    EXPECT_EQ(sent[0].Type, CompetitionType::SuperLeague);
    ASSERT_EQ(sent[0].MatchDetails->size(), 3u);
    EXPECT_EQ((*sent[0].MatchDetails)[0].MatchId, week[1].MatchId);
    EXPECT_EQ(Text((*sent[0].MatchDetails)[2].Estimation), "away");
    EXPECT_TRUE(DialogText().contains(Tr("TXT_DIALOG_SEER_SAVE_SUCCESSFUL_DESCRIPTION")));
    TapField("btnOk");
    Settle();
    // One request came from opening the screen, the other from the save.
    EXPECT_EQ(server.Requests<Opcodes::OracleListEstimations>().size(), 2u) << "the week again, after the answer";
    ASSERT_TRUE(Screen().List());
    // The list shows all four matches, including the one that was never offered as a card.
    EXPECT_EQ(Screen().List()->Cards().size(), 4u);
    Shot("prediction-list");
}

// A pick of a match without a kick-off date could never be sent: it gets no card, and its list card takes no tap.
TEST_F(PredictionTest, AMatchWithoutADateIsNeverOfferedForAPick)
{
    LaunchSignedIn(server.NewPlayer());
    const std::vector week{Match(1, std::nullopt), Match(2, InDays(1))};
    const Guid weekId = OpenMensWeek(week);

    ASSERT_TRUE(Card());
    EXPECT_EQ(Card()->Data().MatchId, week[1].MatchId);
    EXPECT_EQ(Card()->CurrentDot(), 1);
    auto picked = week;
    picked[1].Estimation = QString("home");
    server.Override<Opcodes::OracleListEstimations>(DataOracleEstimationResponse{weekId, picked});
    // With a single open match the first pick is also the last, so this tap sends the request.
    Pick("btnHomeTeam");
    const auto sent = server.Requests<Opcodes::OracleEstimate>();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].MatchDetails->size(), 1u);
    EXPECT_EQ((*sent[0].MatchDetails)[0].MatchId, week[1].MatchId);
    TapField("btnOk");
    Settle();

    ASSERT_TRUE(Screen().List());
    const auto& cards = Screen().List()->Cards();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_FALSE(cards[0]->BtnSelf()->isEnabled());
    EXPECT_TRUE(cards[1]->BtnSelf()->isEnabled()) << "a pick still ahead can be changed";
}

// With the device's clock six hours behind the server's, a match is open for a pick as the server has it: one under way
// by the server's clock, or one that the server says ended, gets no card.
TEST_F(PredictionTest, AMatchIsOpenForAPickByTheServersWordAndClock)
{
    LaunchSignedIn(server.NewPlayer());
    const QDateTime device = FrameLoop::Instance()->UtcNow();
    const auto inHours = [&device](int hours) { return DateTime::FromQDateTime(device.addSecs(hours * 3600)); };
    // Six hours ahead of the device. Match 1, at +3 h, is still to come for the device but began
    // three hours ago for the server. Match 2, at +8 h, is two hours ahead on both counts but
    // marked as ended. Only match 3, at +9 h, stays open.
    const std::int64_t serverTime = device.addSecs(6 * 3600).toSecsSinceEpoch();
    server.Override<Opcodes::ServerTime>(serverTime);
    // Sets the running clock at once, while the override makes a later request for the time give
    // the same answer.
    TimerCheck::SetServerTime(serverTime);
    std::vector week{Match(1, inHours(3)), Match(2, inHours(8)), Match(3, inHours(9))};
    week[1].IsMatchEnded = true;
    OpenMensWeek(week);

    ASSERT_TRUE(Card());
    EXPECT_EQ(Card()->Data().MatchId, week[2].MatchId) << "under way on the server's clock, and ended by its word";
    EXPECT_EQ(Card()->CurrentDot(), 2);
}

TEST_F(PredictionTest, ACardsPartsPickTheirSideOnEitherKindOfCard)
{
    LaunchSignedIn(server.NewPlayer());
    const std::vector week{Match(1, InDays(1)), Match(2, InDays(2))};
    const Guid weekId = *SessionWeek::Instance()->CurrentWomanLeagueWeek()->Id;
    // The women's week has its own list opcode, while the picks go out through the same
    // OracleEstimate as the men's.
    server.Override<Opcodes::WomenLeagueOracleListEstimations>(DataOracleEstimationResponse{weekId, week},
                                                               devserver::Times::Once);
    server.Override<Opcodes::OracleEstimate>(true);
    Open(PanelTypes::FootballSeerWoman);

    // The women's screen opens the full card too; its team blocks pick as its buttons do.
    ASSERT_TRUE(Card());
    TapPart(Card(), "away");
    ASSERT_TRUE(Card());
    EXPECT_EQ(Card()->Data().MatchId, week[1].MatchId);

    // The lighter card, in place of the full one, takes the last pick through its parts.
    Card()->Destroy();
    // Lets the full card go before the lighter one is made in the same container.
    Settle();
    auto& lighter =
        Require(Factory::GetObject<ViewEventsAnimationFootballSeerWoman>(Screen().ContentAnim()), "the lighter card");
    // The test made this card itself, so it also has to hand it the match that is next in turn.
    lighter.SetData(week[1]);
    Settle();
    EXPECT_TRUE(Shows("EV2", &lighter)) << "the names come before the crests";
    EXPECT_TRUE(Shows(Tr("TXT_PANEL_EVENTS_SEER_WOMAN_WIN"), &lighter));
    TapPart(&lighter, "home");

    EXPECT_FALSE(ViewEventsAnimationFootballSeerWoman::HasInstance());
    const auto sent = server.Requests<Opcodes::OracleEstimate>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Type, CompetitionType::WomenLeague);
    ASSERT_EQ(sent[0].MatchDetails->size(), 2u);
    // This pick was made on the card destroyed since, which shows that picks outlive the card that
    // took them.
    EXPECT_EQ(Text((*sent[0].MatchDetails)[0].Estimation), "away");
    EXPECT_EQ(Text((*sent[0].MatchDetails)[1].Estimation), "home");
    EXPECT_EQ(server.Count(Opcodes::TutorialIsOver), 0) << "the women's picks end no tutorial";
}

TEST_F(PredictionTest, ADecidedMatchShowsThePickAgainstTheResult)
{
    LaunchSignedIn(server.NewPlayer());
    // One row per match: the pick, the result, the server's verdict, then the look expected of the
    // home, draw and away choices.
    struct Case
    {
        const char* pick;
        OptionalText result;
        std::optional<bool> correct;
        SeerChoiceLook home, draw, away;
    };
    using enum SeerChoiceLook;
    // A wrong pick stays Selected while the real result is marked Wrong; a right one is Correct. A
    // verdict of true without a result is the cancelled match, where all three choices are
    // Correct. With neither result nor verdict only the pick is marked.
    const Case cases[] = {{"home", QString("away"), false, Selected, Default, Wrong},
                          {"draw", QString("draw"), true, Default, Correct, Default},
                          {"home", std::nullopt, true, Correct, Correct, Correct},
                          {"away", std::nullopt, std::nullopt, Default, Default, Selected}};
    std::vector<DataOracleMatchEstimationDetails> week;
    for (const Case& row : cases) {
        // The size before the push gives the numbers 1 to 4, in the order of the rows.
        week.push_back(Match(int(week.size()) + 1, InDays(-3), QString(row.pick)));
        week.back().Result = row.result;
        week.back().isPredictionCorrect = row.correct;
    }
    const ReceiveDataWeek past = EnvironmentVariable::Instance()->Weeks().front();
    Open(PanelTypes::FootballSeerMan);
    // Set after the screen has opened, so these matches answer the request for the chosen past
    // week and not the opening one.
    server.Override<Opcodes::OracleListEstimations>(DataOracleEstimationResponse{*past.Id, week});
    ChooseWeek(past);
    ASSERT_TRUE(Screen().List());
    ASSERT_TRUE(Screen().Summary()) << "a week that is not open has its summary";
    const auto& cards = Screen().List()->Cards();
    // The loop below uses the card's index to read a row, so a different count must stop the test
    // here.
    ASSERT_EQ(cards.size(), std::size(cases));
    for (std::size_t k = 0; k < cards.size(); ++k) {
        const ViewEventsFootballSeerGeneral& card = *cards[k];
        EXPECT_EQ(card.property("imgContentForHome").value<SeerChoice*>()->ChoiceLook(), cases[k].home) << k;
        EXPECT_EQ(card.property("imgContentForDraw").value<SeerChoice*>()->ChoiceLook(), cases[k].draw) << k;
        EXPECT_EQ(card.property("imgContentForAway").value<SeerChoice*>()->ChoiceLook(), cases[k].away) << k;
        EXPECT_FALSE(card.BtnSelf()->isEnabled());
    }
    EXPECT_TRUE(Shows(Tr("TXT_WOMAN_LEAGUE_MATCH_CANCELLED"), cards[2]));
    // Rows 1 and 2 carry a verdict of true, the cancelled match included: 2 of 4 is 50 percent.
    EXPECT_EQ(Field("txtSuccessfulPredictionCount")->property("text").toString(), "2");
    EXPECT_EQ(Field("txtOverallForecastSuccessCount")->property("text").toString(), "%50");
    EXPECT_FALSE(Shows(Tr("TXT_SEER_CLAIM_WOMEN_BUDGET"))) << "the men's screen has no claim";
    Shot("prediction-past-week");
}

TEST_F(PredictionTest, APastWomensWeekAsksWithBothTypesAndItsBudgetIsClaimedOnce)
{
    LaunchSignedIn(server.NewPlayer());
    Open(PanelTypes::FootballSeerWoman);
    ASSERT_EQ(server.Requests<Opcodes::WomenLeagueOracleListEstimations>().size(), 1u);
    // Drops the requests made on opening, so the counts below belong to the choice of week alone.
    server.ClearRequests();
    const ReceiveDataWeek past = EnvironmentVariable::Instance()->WomanLeagueWeeks().front();
    ChooseWeek(past);
    const auto lists = server.Requests<Opcodes::WomenLeagueOracleListEstimations>();
    const auto budgets = server.Requests<Opcodes::GetWeeklyOracleBudget>();
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_EQ(budgets.size(), 1u);
    // The opcode alone marks this as the women's list, for its type is SuperLeague; the budget
    // request for the same week carries WomenLeague.
    EXPECT_EQ(lists[0].competitionType, CompetitionType::SuperLeague);
    EXPECT_EQ(lists[0].WeekId, *past.Id);
    EXPECT_EQ(budgets[0].competitionType, CompetitionType::WomenLeague);
    EXPECT_TRUE(server.Requests<Opcodes::OracleListEstimations>().empty());

    ASSERT_TRUE(Field("btnClaim")->isVisible());
    // The claim's answer is the amount itself: 250000 appears as €250K in the dialog and
    // unshortened in the user's budget.
    server.Override<Opcodes::ClaimWLOracleBudget>(250000u);
    TapField("btnClaim");
    Settle();
    EXPECT_EQ(server.Count(Opcodes::ClaimWLOracleBudget), 1);
    EXPECT_TRUE(DialogText().contains(QString::fromUtf8("€250K")));
    Shot("prediction-claimed");
    TapField("btnOk");
    Settle();
    EXPECT_EQ(UserBudget::Instance()->WLBudget(), 250000u);
    EXPECT_EQ(UserBudget::Instance()->IsUserClaimedWLBudget(), true);
    EXPECT_FALSE(Shows(Tr("TXT_SEER_CLAIM_WOMEN_BUDGET")));
}

} // namespace
} // namespace kestrova
