/*
 * Checks how a session's weeks, clubs and fixtures are requested, put in order and announced. The
 * builder sends requests and takes in answers, and the data object is where the results are read
 * and most changes are announced. Tests either call the builder or push an answer from the server,
 * then run frames so that it is handled before they look. The current week reaches the builder
 * through a link to the fixture's own member, so a test can withhold or change it at will.
 */
#include "foundation/reference/EnvironmentBuilder.h"
#include "protocol/records/SystemRecords.h"
#include "support/online/OnlineRig.h"

namespace kestrova {

using testing::ElementsAre;

class ReferenceData : public OnlineRig
{
public:
    ReferenceData()
    {
        // The link reads the member at each call, so assigning currentWeek is enough to change
        // what the builder sees. The member initialisers below have run by the time this body
        // starts, so builder and currentWeek are ready here.
        builder.links.currentWeek = [this] { return currentWeek; };
        SignIn();
    }

    // The id is made from the number, so two calls with the same number give equal weeks and a
    // test can build the expected id afresh.
    static ReceiveDataWeek Week(int no) { return {.Id = Guid::FromName(ToText(no)), .No = no}; }

    EnvironmentVariable& data = *EnvironmentVariable::Instance();
    EnvironmentVariable::Builder& builder = *EnvironmentVariable::Construction();
    std::optional<ReceiveDataWeek> currentWeek = Week(3);
};

TEST_F(ReferenceData, TheWeeksSetOffTheWholeChainEvenWithInstantAnswers)
{
    QStringList steps;
    // The comma operator records the step first and then returns a task that is already completed,
    // so the chain has nothing to wait for here.
    builder.links.initializeSquads = [&] { return steps << "squads", Completed(true); };
    builder.links.initializeAdLimits = [&] { return steps << "adverts", Completed(); };
    builder.links.updateLegendState = [&] { steps << "legend"; };
    data.WeeksSet.Subscribe(&owner, [&] { steps << "weeks"; });
    data.WomanLeagueWeeksSet.Subscribe(&owner, [&] { steps << "women"; });
    data.GeneralSeasonsSet.Subscribe(&owner, [&] { steps << "seasons"; });
    server.SetDelay(0ms);

    builder.SetWeeks();
    builder.SetFormations();
    builder.SetArena();
    builder.SetTournament();
    // No time passes in these steps, so the chain has to finish within twelve frames without
    // leaning on a timer.
    for (int frame = 0; frame < 12; ++frame)
        Step(0ms);

    // The match is exact, so a step that ran twice would fail it as well as one out of place. The
    // main league's weeks are announced before the links run, and the women's weeks and the
    // seasons come after the last link.
    EXPECT_THAT(steps, ElementsAre("weeks", "squads", "adverts", "legend", "women", "seasons"));
    EXPECT_TRUE(builder.ResponseReceivedCompletionSource().IsDone());
    EXPECT_FALSE(data.Formations().empty());
    EXPECT_TRUE(data.GetArena(data.ArenaList().at(0).Id));
    EXPECT_TRUE(data.GetTournament(data.TournamentList().at(0).Id));
}

// A server that answers every request for weeks with the main league's, or with none, once asked the women's league's
// again after each answer without end.
TEST_F(ReferenceData, EachLeaguesWeeksAreAskedForOnceWhateverComesBack)
{
    server.SetDelay(0ms);
    // The shapes are weeks marked as the main league's, the same mark with no weeks, and raw bytes
    // that carry no league at all.
    const std::vector<std::pair<const char*, AnswerFrame>> answers{
        {"main league's",
         {Opcodes::GetWeekList, false,
          Encode(ReceiveDataWeekWithType{CompetitionType::SuperLeague, std::vector{Week(3)}})}},
        {"an empty list",
         {Opcodes::GetWeekList, false,
          Encode(ReceiveDataWeekWithType{CompetitionType::SuperLeague, std::vector<ReceiveDataWeek>{}})}},
        {"an empty array", {Opcodes::GetWeekList, false, QByteArray("\x90", 1)}},
    };
    for (const auto& [shape, answer] : answers) {
        server.Replace(Opcodes::GetWeekList, answer, devserver::Times::Always);
        // Requests from before this round are left out of the sum, since the server's list keeps
        // growing from one shape to the next.
        const std::size_t before = server.Requests<Opcodes::GetWeekList>().size();
        builder.SetWeeks();
        // Sixty frames give a repeated request ample room to show up in the count.
        Frames(60);
        const std::vector<int> asked = server.Requests<Opcodes::GetWeekList>();
        // Two is the limit because each of the two leagues may be asked for once, the main league
        // first.
        EXPECT_LE(asked.size() - before, 2u) << shape;
        EXPECT_EQ(asked.at(before), EnumNumber(CompetitionType::SuperLeague)) << shape;
    }
    // The main league's weeks that came for the women's league's are not taken as theirs.
    EXPECT_TRUE(data.WomanLeagueWeeks().empty());
    EXPECT_GE(Logged("came for a request of 1"), 1);
}

TEST_F(ReferenceData, WeeksWaitForTheCurrentWeekAndAreThenOrdered)
{
    // With no current week, the weeks pushed next, in the order 3, 1, 2, are held back and not yet
    // announced as set.
    currentWeek.reset();
    server.Push<Opcodes::GetWeekList>(
        ReceiveDataWeekWithType{CompetitionType::SuperLeague, std::vector{Week(3), Week(1), Week(2)}});
    Frames(5);
    EXPECT_FALSE(data.IsWeeksSet());
    EXPECT_THROW(data.GetLastWeek(), Error);

    // One step after the current week is known the held answer is taken up, without another push.
    currentWeek = Week(3);
    Step();
    EXPECT_TRUE(data.IsWeeksSet());
    // Dispose takes back the flag but leaves the weeks readable. Sorted as 1, 2, 3 they give 3 as
    // the last and 2 as the one before it.
    data.Dispose();
    EXPECT_FALSE(data.IsWeeksSet());
    EXPECT_EQ(data.GetLastWeek().No, 3);
    EXPECT_EQ(data.TryGetPenultimateWeek().No, 2);
    EXPECT_EQ(data.GetWeek(Week(1).Id->ToString()), Week(1));
    // A missing id and a text that is no id both give an empty result and do not throw.
    EXPECT_FALSE(data.GetWeek(std::nullopt));
    EXPECT_FALSE(data.GetWeek(QString("no id")));
}

TEST_F(ReferenceData, ClubsAreInTurkishOrderAndSurviveAnErrorAnswer)
{
    server.Push<Opcodes::GetTeams>(
        std::vector<DataTeamOfSuperLeague>{{.Name = "Deniz"}, {.Name = "Çınar"}, {.Name = "Cura"}});
    // Pushed right behind the good answer, the error must not empty the list that answer filled.
    server.PushError(Opcodes::GetTeams, 1);
    Frames(2);

    QStringList names;
    for (const DataTeamOfSuperLeague& team : data.Teams())
        names << Text(team.Name);
    // Turkish order puts Ç between C and D; plain code point order would place "Çınar" after
    // "Deniz".
    EXPECT_THAT(names, ElementsAre("Cura", "Çınar", "Deniz"));
    EXPECT_FALSE(data.GetTeam(QString("deniz")));
}

TEST_F(ReferenceData, EachWeekChangeTakesOneFixturesAnswer)
{
    // The builder's own requests stay unanswered, so the pushes below are the answers it gets.
    server.Silence(Opcodes::GetWeeklyFixtures);
    const auto answer = [this](std::vector<ReceiveDataWeeklyFixtures> fixtures) {
        server.Push<Opcodes::GetWeeklyFixtures>(std::move(fixtures));
        Frames(2);
    };
    const ReceiveDataWeeklyFixtures dated{.matchDate = DateTime::FromUtc(2026, 1, 1)};
    const ReceiveDataWeeklyFixtures undated;

    builder.OnCurrentWeekChanged(currentWeek);
    answer({dated, undated});
    // The change to week 3 has already had its answer, so this empty one is ignored. In the list
    // that was kept, the fixture without a date goes first.
    answer({});
    EXPECT_EQ(data.CurrentWeeklyFixtures(), (DataWeeklyFixturesDetails{*Week(3).Id, std::vector{undated, dated}}));

    // Losing the current week sends no request: the server has seen those for weeks 3 and 4, and
    // the next answer is filed under week 4.
    builder.OnCurrentWeekChanged(std::nullopt);
    builder.OnCurrentWeekChanged(currentWeek = Week(4));
    answer({dated});
    EXPECT_EQ(data.CurrentWeeklyFixtures(), (DataWeeklyFixturesDetails{*Week(4).Id, std::vector{dated}}));
    EXPECT_THAT(server.Requests<Opcodes::GetWeeklyFixtures>(), ElementsAre(Week(3).Id, Week(4).Id));
}

TEST_F(ReferenceData, TheCurrentFixturesFollowTheMatchCentresNewerAnswers)
{
    server.Silence(Opcodes::GetWeeklyFixtures);
    server.Silence(Opcodes::LiveMatch);
    const auto match = [](const char* id, int hour, std::uint8_t home, bool ended) {
        return ReceiveDataWeeklyFixtures{.matchId = Guid::FromName(id),
                                         .homeTeamScore = home,
                                         .matchDate = DateTime::FromUtc(2026, 12, 30, hour),
                                         .isEnded = ended};
    };
    int changes = 0;
    // Declared after the counter, so it is destroyed before the counter that the handler refers
    // to.
    QObject owner;
    data.CurrentWeeklyFixturesChanged.Subscribe(&owner, [&] { ++changes; });
    builder.OnCurrentWeekChanged(currentWeek);
    server.Push<Opcodes::GetWeeklyFixtures>(std::vector{match("a", 12, 0, false), match("b", 14, 0, false)});
    Frames(2);
    ASSERT_EQ(changes, 1);

    // The live tab names the matches still on, a fixtures answer may be another week's: each updates only its own.
    server.Push<Opcodes::LiveMatch>(std::vector{match("a", 12, 2, true), match("c", 13, 5, false)});
    Frames(2);
    // Match d is not among the week's fixtures, so it is not added, and a and b stay although this
    // answer leaves them out.
    server.Push<Opcodes::GetWeeklyFixtures>(std::vector{match("d", 9, 1, true)});
    Frames(2);
    server.PushError(Opcodes::LiveMatch, 8);
    Frames(2);
    EXPECT_EQ(data.CurrentWeeklyFixtures(),
              (DataWeeklyFixturesDetails{*Week(3).Id, std::vector{match("a", 12, 2, true), match("b", 14, 0, false)}}));
    // The first list and the new score of match a make two; the answer with d and the error 8 add
    // none.
    EXPECT_EQ(changes, 2) << "only a change is told";
}

TEST_F(ReferenceData, ErrorsAndEventsReachThoseWhoWait)
{
    QStringList raised;
    builder.SessionDataFailed.Subscribe(&owner, [&] { raised << "weeks failed"; });
    builder.DataEventReceived.Subscribe(&owner, [&](const QString& name) { raised << name; });
    server.PushError(Opcodes::GetWeekList, 1);
    server.PushError(Opcodes::GetSeasonList, 1);
    server.Push<Opcodes::DataEvent>(DataEventResponse{"first_squad"});
    server.Push<Opcodes::GetWeekList>(ReceiveDataWeekWithType{CompetitionType::SuperLeague, std::nullopt});
    Frames(2);

    // Two answers for weeks go wrong but the failure is raised once, ahead of the data event, and
    // the error on the seasons raises nothing.
    EXPECT_THAT(raised, ElementsAre("weeks failed", "first_squad"));
    // The source is completed although neither weeks nor seasons are set, so whoever waits on it
    // must still check that the data is there.
    EXPECT_TRUE(builder.ResponseReceivedCompletionSource().IsDone());
    EXPECT_FALSE(data.IsGeneralSeasonSet() || data.IsWeeksSet());
    EXPECT_EQ(Logged("Error on OnGetWeeksResponse. Data: "), 1);
}

} // namespace kestrova
