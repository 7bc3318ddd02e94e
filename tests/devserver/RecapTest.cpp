#include "ServerRig.h"

#include "devserver/Ids.h"
#include "protocol/records/RecapRecords.h"
#include "protocol/records/TribuneRecords.h"

namespace kestrova::devserver {

namespace {

using RecapTest = ServerRig;

// A player who has just signed up has a recap of what that player did, and nothing more: no made-up visits, minutes,
// answers, predictions, matches or tribune.
TEST_F(RecapTest, ARecapHoldsOnlyWhatThePlayerDid)
{
    const Player player = server->NewPlayer();
    SignIn(player);
    const auto fresh = Ask<Opcodes::GetRecapData>();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->LoginCount, 1);
    EXPECT_EQ(fresh->PlayTime, 0);
    EXPECT_EQ(fresh->DailyQuestionCorrectAnswerCount, 0);
    EXPECT_EQ(std::pair(fresh->TotalOracleEstimateCorrectCount, fresh->TotalOracleEstimateCount), std::pair(0, 0));
    EXPECT_EQ(std::pair(fresh->TotalWomenLeagueOracleEstimateCorrectCount, fresh->TotalWomenLeagueOracleEstimateCount),
              std::pair(0, 0));
    EXPECT_EQ(fresh->WonTournamentMatchCount, 0);
    EXPECT_EQ(fresh->GeneralTribuneRanking, std::nullopt) << "no tribune joined";
    EXPECT_EQ(fresh->TribuneTeamImageUrl, std::nullopt);
    EXPECT_EQ(fresh->MostChosenFormation, std::nullopt) << "no squad saved";

    // Three minutes in the game, an hour away, a tribune and a second visit.
    for (int minute = 0; minute < 3; ++minute) {
        Advance(60s);
        Ask<Opcodes::GetRecapData>();
    }
    Advance(3600s);
    Ask<Opcodes::FanLeagueTribuneJoin>({IdOf(IdKind::Club, 3)});
    SignIn(player);
    const auto later = Ask<Opcodes::GetRecapData>();
    EXPECT_EQ(later->LoginCount, 2);
    EXPECT_EQ(later->PlayTime, 3);
    ASSERT_TRUE(later->GeneralTribuneRanking);
    EXPECT_GE(*later->GeneralTribuneRanking, 1);
    EXPECT_FALSE(Text(later->TribuneTeamImageUrl).isEmpty());
}

} // namespace

} // namespace kestrova::devserver
