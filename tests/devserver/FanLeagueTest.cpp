/*
 * Drives the fan league over the rig's connection: joining and changing a tribune, ranking the
 * tribunes, paging through one tribune's fans and naming a team that has no name. A player signs
 * in first, then requests go out one by one. Some requests bring a second message besides their
 * own answer, such as the standing after a join, and the tests read it straight after the request
 * that caused it.
 */
#include "ServerRig.h"

#include "devserver/Ids.h"
#include "devserver/World.h"
#include "devserver/rules/Tribunes.h"
#include "devserver/views/SeasonViews.h"
#include "protocol/ErrorCodes.h"
#include "protocol/records/InitialDataRecords.h"
#include "protocol/records/PointRecords.h"
#include "protocol/records/TribuneRecords.h"

namespace kestrova::devserver {

namespace {

using FanLeagueTest = ServerRig;
using enum FanLeagueErrorCodes;

// Joining names a club, while the pages of fans are asked for by a tribune id, so the tests use
// this for the one and TribuneId for the other.
Guid Club(int club)
{
    return IdOf(IdKind::Club, club);
}

TEST_F(FanLeagueTest, ANewPlayerHasTheEmptyTribuneAndJoinsWithinTheChangeLimit)
{
    const Player player = server->NewPlayer();
    SignIn(player);
    // The sign-in on the server's side brings the initial data, and the same call is used again
    // below to read the tribune after the join.
    server->SignIn(player.id);
    const auto initial = Receive<Opcodes::GetInitialData>();
    // Having no tribune is told as a value that is there but is the empty Guid, not as a missing
    // one.
    ASSERT_TRUE(initial->tribuneId.has_value());
    EXPECT_TRUE(initial->tribuneId->IsEmpty());

    // Without a tribune the standing comes as an error.
    Ask<Opcodes::FanLeagueTribuneGetTribunes>(std::nullopt);
    EXPECT_TRUE(Next(Opcodes::FanLeagueGetFanOfTribune).value().hasError);

    // Neither refusal counts as a change: the standing after the first real join still says 0.
    EXPECT_EQ(ErrorFor<Opcodes::FanLeagueTribuneJoin>({Guid()}), int(TeamIdCantBeNull));
    EXPECT_EQ(ErrorFor<Opcodes::FanLeagueTribuneJoin>({IdOf(IdKind::Club, 400)}), int(TribuneNotFound));
    const Guid tribune = Ask<Opcodes::FanLeagueTribuneJoin>({Club(3)});
    const auto standing = Receive<Opcodes::FanLeagueGetFanOfTribune>();
    ASSERT_TRUE(standing.has_value());
    // The first join is no change. Club 3 gives 0 of 2, club 4 gives 1, club 5 gives 2, and club 6
    // is then refused.
    EXPECT_EQ(std::pair(standing->MaxChangeCountAllowed, standing->CurrentChangeCount), std::pair(2, 0));
    server->SignIn(player.id);
    EXPECT_EQ(Receive<Opcodes::GetInitialData>()->tribuneId, tribune);

    // Joining the same tribune again has its own error and uses up no change, as the next join
    // brings the count only to 1.
    EXPECT_EQ(ErrorFor<Opcodes::FanLeagueTribuneJoin>({Club(3)}), int(AlreadyInThisTribune));
    Ask<Opcodes::FanLeagueTribuneJoin>({Club(4)});
    EXPECT_EQ(Receive<Opcodes::FanLeagueGetFanOfTribune>()->CurrentChangeCount, 1);
    Ask<Opcodes::FanLeagueTribuneJoin>({Club(5)});
    EXPECT_EQ(Receive<Opcodes::FanLeagueGetFanOfTribune>()->CurrentChangeCount, 2);
    EXPECT_EQ(ErrorFor<Opcodes::FanLeagueTribuneJoin>({Club(6)}), int(TribuneChangeLimitExceeded));

    // Over HTTP the player leaves the tribune and is told so; the changes start again.
    EXPECT_EQ(Http("POST", QString("/control/tribune?user=%1").arg(player.id.ToString())).first, 200);
    EXPECT_TRUE(Receive<Opcodes::GetInitialData>()->tribuneId->IsEmpty());
    Ask<Opcodes::FanLeagueTribuneJoin>({Club(6)});
    EXPECT_EQ(Receive<Opcodes::FanLeagueGetFanOfTribune>()->CurrentChangeCount, 0);
    EXPECT_EQ(Http("POST", "/control/tribune?club=19").first, 400);
}

TEST_F(FanLeagueTest, TribunesAreRankedForAWeekOrTheSeasonAndUnknownWeeksAreRefused)
{
    SignIn(server->DemoPlayer());
    // A missing week, the empty Guid and a real week must each give the full list of 19.
    for (const std::optional<Guid>& week : {std::optional<Guid>(), std::optional(Guid()), std::optional(WeekId(1))}) {
        const auto tribunes = Ask<Opcodes::FanLeagueTribuneGetTribunes>(week);
        ASSERT_EQ(tribunes->size(), 19U);
        for (std::size_t place = 0; place < tribunes->size(); ++place) {
            // Index counts from 1, so the row at place 0 has Index 1. Neighbours may have equal
            // points.
            EXPECT_EQ((*tribunes)[place].Index, int(place) + 1);
            if (place > 0)
                EXPECT_GE((*tribunes)[place - 1].Point, (*tribunes)[place].Point);
        }
    }
    // A club's id is a well-formed Guid but names no week, and it must be refused rather than
    // taken for the whole season.
    EXPECT_EQ(ErrorFor<Opcodes::FanLeagueTribuneGetTribunes>(Club(1)), CannotServe);
}

TEST_F(FanLeagueTest, TheCrowdOfTheFirstTribuneComesInPagesOfFiftyAndItsFansHaveTeams)
{
    SignIn(server->DemoPlayer());
    const auto tribunes = *Ask<Opcodes::FanLeagueTribuneGetTribunes>(Guid());
    // The page sizes below rest on a tribune with exactly 120 fans, so its absence ends the test
    // here.
    const auto first = std::ranges::find(tribunes, 120, &DataTribuneRanking::CountOfFans);
    ASSERT_NE(first, tribunes.end());

    std::vector<std::size_t> pages;
    std::optional<Guid> fan;
    for (int page = 1; page <= 4; ++page) {
        const auto answer = *Ask<Opcodes::FanLeagueTribuneGetFansOfTribune>({first->Id, page, 50, Guid()});
        EXPECT_EQ(answer.CountOfFans, 120U);
        EXPECT_EQ(answer.TribuneId, first->Id);
        pages.push_back(answer.Fans->size());
        if (page == 2)
            fan = (*answer.Fans)[0].UserId;
        if (page == 1)
            EXPECT_EQ((*answer.Fans)[0].Ranking, 1);
    }
    // 120 fans make 50, 50 and 20. The fourth page lies past the end and is an empty list, not an
    // error, still with the full count.
    EXPECT_EQ(pages, (std::vector<std::size_t>{50, 50, 20, 0}));
    EXPECT_EQ(ErrorFor<Opcodes::FanLeagueTribuneGetFansOfTribune>({Guid(), 1, 50, Guid()}), CannotServe);

    const DataUserTeamDetails team = *Ask<Opcodes::GetUserTeamDetails>(fan);
    EXPECT_EQ(team.userId, fan);
    EXPECT_FALSE(Text(team.teamName).isEmpty());
}

TEST_F(FanLeagueTest, AnUnnamedTeamAmongTheFansIsNamedInTheLanguageOfTheOneWhoAsks)
{
    const Player player = server->NewPlayer();
    SignIn(player);
    Ask<Opcodes::FanLeagueTribuneJoin>({Club(2)});
    Receive<Opcodes::FanLeagueGetFanOfTribune>();
    // Switches the connection's language, then gathers the player's own name from the first page.
    // If he is not on that page the list stays empty, joins to an empty text and fails the check
    // for the prefix.
    const auto names = [&](AvailableLanguages language) {
        Ask<Opcodes::ChangeLanguage>(language);
        QStringList found;
        const auto page = Ask<Opcodes::FanLeagueTribuneGetFansOfTribune>({TribuneId(2), 1, 50, Guid()});
        for (const DataTribuneFan& fan : Items(page->Fans))
            if (fan.UserId == player.id)
                found.append(Text(fan.Username));
        return found;
    };
    EXPECT_TRUE(names(AvailableLanguages::English).join("").startsWith("Team "));
    EXPECT_TRUE(names(AvailableLanguages::Turkish).join("").startsWith(QString::fromUtf8("Takım ")));
}

} // namespace

} // namespace kestrova::devserver
