/*
 * Fetches the clubs' numbers as the tab initializes, joins them with the season's clubs, sorts
 * them and shows them in a recycling list. The cells read _standings by index, so it has to be
 * filled before Reload announces its length.
 */
#include "screens/match_centre/table/InnerPanelLeagueTable.h"

#include "core/Culture.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "net/ServerFetchHelper.h"

namespace kestrova {

namespace {

bool StandsAbove(const LeagueStanding& left, const LeagueStanding& right)
{
    // Tuples compare from left to right: with 30 points each, an average of 5 beats one of 3
    // whatever the goals scored.
    const auto merit = [](const DataTeamLeagueDetails& club) {
        return std::tuple(club.Points, club.Average(), club.ForGoals);
    };
    if (merit(left.details) != merit(right.details))
        return merit(left.details) > merit(right.details);
    // Clubs level on all three numbers go by name, so their order does not hang on the order of
    // the answer.
    return Culture::Less(Text(left.club.Name), Text(right.club.Name));
}

/// Leaves out clubs that the season's list lacks.
std::vector<LeagueStanding> InTableOrder(const std::vector<DataTeamLeagueDetails>& list)
{
    std::vector<LeagueStanding> standings;
    for (const DataTeamLeagueDetails& details : list)
        if (const auto club = EnvironmentVariable::Instance()->GetTeam(details.TeamId))
            standings.push_back({*club, details});
    std::ranges::stable_sort(standings, StandsAbove);
    return standings;
}

} // namespace

void InnerPanelLeagueTable::Initialize()
{
    InnerPanel::Initialize();
    FillParent();
    // Index 0 shows rank 1, and clubs with equal numbers still get different ranks.
    contentPanel->AddCells<ViewLeagueTableRanking>(
        [this](ViewLeagueTableRanking& row, int index) { row.SetData(_standings.at(index), index + 1); });
    LoadStandings();
}

Task<> InnerPanelLeagueTable::LoadStandings()
{
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::GetTeamsLeagueDetails>();
    OnGetTeamsOfSuperLeagueDetailsResponse(answer.data, answer.error);
}

void InnerPanelLeagueTable::Registration()
{
    InnerPanel::Registration();
}

void InnerPanelLeagueTable::OnGetTeamsOfSuperLeagueDetailsResponse(const OptionalList<DataTeamLeagueDetails>& list,
                                                                   std::optional<std::uint8_t> error)
{
    if (!error)
        _standings = InTableOrder(Items(list));
    // Runs after an error too: the list then shows the standings it had, which are none on the
    // first load.
    contentPanel->Reload(std::ssize(_standings));
}

} // namespace kestrova
