#include "ServerRig.h"
#include "devserver/Ids.h"
#include "devserver/Time.h"
#include "devserver/World.h"

namespace kestrova::devserver {

using MatchCentreTest = ServerRig;

TEST_F(MatchCentreTest, LiveMatchesStandAroundNowAndTheirWidgetAsksForASignedInPlayer)
{
    const Player player = server->DemoPlayer();
    SignIn(player);
    const auto matches = Ask<Opcodes::LiveMatch>().value();
    const DateTime now = DateTime::FromQDateTime(Now());
    const auto count = [&](auto test) { return std::ranges::count_if(matches, test); };
    EXPECT_GE(count([](const auto& match) { return match.isEnded; }), 1);
    EXPECT_GE(count([&](const auto& match) { return !match.isEnded && *match.matchDate <= now; }), 2);
    EXPECT_GE(count([&](const auto& match) { return *match.matchDate > now; }), 2);

    const auto live =
        std::ranges::find_if(matches, [&](const auto& match) { return !match.isEnded && *match.matchDate <= now; });
    const QString page = "/client/LiveMatchWidget/1/%1/" + live->matchId->ToString();
    const auto [status, body] = Http("GET", page.arg(player.token));
    EXPECT_EQ(status, 200);
    EXPECT_TRUE(body.contains(QString("%1 - %2").arg(live->homeTeamScore).arg(live->awayTeamScore).toUtf8()));
    EXPECT_EQ(body.count("Gol! "), live->homeTeamScore + live->awayTeamScore) << "each goal of the score is listed";
    EXPECT_EQ(Http("GET", page.arg("not-a-token")).first, 403);

    // The fixtures of the open week are the same matches at the same moments, with the same scores.
    const auto fixtures = Ask<Opcodes::GetWeeklyFixtures>(IdOf(IdKind::Week, server->State().season.CurrentWeek()));
    EXPECT_EQ(fixtures.value(), matches);
    EXPECT_EQ(Http("GET", "/client/LiveMatchWidget?lang=1").first, 200);
}

} // namespace kestrova::devserver
