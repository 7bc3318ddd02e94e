#include "devserver/handlers/Router.h"
#include "devserver/rules/Scoring.h"
#include "devserver/rules/SquadRules.h"
#include "protocol/records/RecapRecords.h"

#include <QCryptographicHash>

namespace kestrova::devserver {

namespace {

// The value that occurs most often; the smallest of those tied. None for no values.
std::optional<int> MostCommon(const std::vector<int>& values)
{
    std::map<int, int> counts;
    for (const int value : values)
        ++counts[value];
    const auto most = std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; });
    return most == counts.end() ? std::nullopt : std::optional(most->first);
}

// A figure that stays the same for the account: what the server would have counted of its visits and the like.
int Habit(const Account& account, const char* what, int low, int high)
{
    const QByteArray hash = QCryptographicHash::hash(account.id.ToString().toUtf8() + what, QCryptographicHash::Md5);
    return low + int(quint16(hash.at(0)) << 8 | quint8(hash.at(1))) % (high - low + 1);
}

void ShowRecap(const Call<Opcodes::GetRecapData>& call)
{
    const Account& account = call.User();
    const Season& season = call.world.season;
    const int played = season.PlayedWeeks();

    std::vector<int> formations, members, captains;
    for (const Squad& squad : account.squads) {
        formations.push_back(squad.formation);
        for (const Pick& pick : squad.picks) {
            members.push_back(pick.member);
            if (pick.isCaptain)
                captains.push_back(pick.member);
        }
    }
    const auto memberName = [&](std::optional<int> index) {
        return index ? season.Members().at(std::size_t(*index)).name : QString();
    };
    const auto memberPicture = [&](std::optional<int> index) {
        return index ? call.world.Picture("shirts/" + QString::number(season.Members().at(std::size_t(*index)).club))
                     : QString();
    };

    DataSeasonEndRecap recap{.SeasonInfo = "2026-27",
                             .GeneralPoint = PointsBetween(account, season, 1, played),
                             .LoginCount = Habit(account, "logins", 40, 2400),
                             .PlayTime = Habit(account, "minutes", 300, 9000),
                             .MostChosenFormation = FormationName(MostCommon(formations).value_or(0)),
                             .MostChosenPlayerName = memberName(MostCommon(members)),
                             .MostChosenPlayerImageUrl = memberPicture(MostCommon(members)),
                             .MostChosenCaptainPlayerName = memberName(MostCommon(captains)),
                             .MostChosenCaptainPlayerImageUrl = memberPicture(MostCommon(captains)),
                             .GeneralTribuneRanking = Habit(account, "stand", 1, 19),
                             .TribuneTeamImageUrl =
                                 call.world.Picture("crests/" + QString::number(Habit(account, "club", 0, 18))),
                             .DailyQuestionCorrectAnswerCount = Habit(account, "questions", 5, 90),
                             .TotalOracleEstimateCount = Habit(account, "predictions", 20, 120),
                             .TotalWomenLeagueOracleEstimateCount = Habit(account, "women", 10, 60),
                             .WonTournamentMatchCount = Habit(account, "duels", 0, 12),
                             .Username = account.teamName,
                             .IsCardGameActive = false,
                             .ShareUrl = call.world.webAddress + "/pages/recap"};
    recap.GeneralRanking = RankingFor(recap.GeneralPoint, played);
    for (int week = 1; week <= played; ++week) {
        if (const int points = PointsBetween(account, season, week, week); points > recap.TopWeeklyPoint) {
            recap.TopWeeklyPoint = points;
            recap.TopWeeklyPointWeek = week;
        }
    }
    recap.TotalOracleEstimateCorrectCount = recap.TotalOracleEstimateCount * 3 / 5;
    recap.TotalWomenLeagueOracleEstimateCorrectCount = recap.TotalWomenLeagueOracleEstimateCount / 2;
    call.Answer(recap);
}

} // namespace

void AddRecapHandlers(Router& router)
{
    router.Add(ShowRecap);
}

} // namespace kestrova::devserver
