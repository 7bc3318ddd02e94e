#include "devserver/Time.h"
#include "devserver/accounts/Credentials.h"
#include "devserver/handlers/Router.h"
#include "devserver/rules/Scoring.h"
#include "protocol/ErrorCodes.h"
#include "protocol/records/LeagueRecords.h"

namespace kestrova::devserver {

namespace {

constexpr std::size_t LeaguePageSize = 50;

// The season's points of a member of that league, counted from the week in which it started.
int SeasonPoints(const Caller& caller, const League& league, const Guid& member)
{
    const Season& season = caller.world.season;
    if (const Account* account = caller.world.accounts.WithId(member))
        return PointsBetween(*account, season, league.startWeek, season.PlayedWeeks());
    int points = 0;
    for (int week = league.startWeek; week <= season.PlayedWeeks(); ++week)
        points += caller.world.leagues.RivalPoints(member, week, season);
    return points;
}

bool IsLegend(const Caller& caller)
{
    return caller.User().legendWeeks.contains(caller.CurrentWeek());
}

MySponsoredLeague SponsorLook(const Caller& caller)
{
    return {.BGColor = "#0E5A8A",
            .FontTitleColor = "#FFFFFF",
            .FontDescriptionColor = "#CFE8F7",
            .LogoUrl = caller.world.Picture("icons/drop-sky"),
            .ArrowColor = "#7FD3FF",
            .BannerImageUrl = caller.world.Picture(caller.Say("banners/partner-tr", "banners/partner-en")),
            .BannerExternalUrl = caller.world.webAddress + "/pages/partner",
            .SponsorBannerID = "27"};
}

template <typename Row>
Row LeagueRow(const Caller& caller, const League& league)
{
    Row row;
    row.Id = league.id;
    row.LeagueName = league.name;
    row.LeagueState = league.legend;
    row.HasPassword = !league.passwordHash.isEmpty();
    row.NumberOfTeamInLeague = static_cast<std::uint32_t>(league.members.size());
    int total = 0;
    for (const Guid& member : league.members)
        total += SeasonPoints(caller, league, member);
    row.AveragePoint = static_cast<std::uint16_t>(league.members.empty() ? 0 : total / std::ssize(league.members));
    row.LeagueDetail = league.slogan;
    row.OwnerId = league.owner;
    row.StartWeek = DateTime::FromQDateTime(caller.world.season.Deadline(league.startWeek));
    if (league.sponsored)
        row.MySponsoredLeague = SponsorLook(caller);
    return row;
}

void ListJoinedLeagues(const Call<Opcodes::GetJoinedLeagueList>& call)
{
    OptionalList<ReceiveDataMyLeagues> rows{std::in_place};
    for (const League* league : call.world.leagues.JoinedBy(call.User().id))
        rows->push_back(LeagueRow<ReceiveDataMyLeagues>(call, *league));
    call.Answer(rows);
}

void SearchLeagues(const Call<Opcodes::GetAllLeagueList>& call)
{
    const int page = std::max(call.request.Page, 1);
    const std::vector<League*> found =
        call.world.leagues.Search(call.request.Text.value_or(QString()).trimmed(), call.request.IsLegend);
    OptionalList<ReceiveDataJoinLeagueView> rows{std::in_place};
    for (std::size_t index = std::size_t(page - 1) * LeaguePageSize;
         index < found.size() && rows->size() < LeaguePageSize; ++index) {
        auto row = LeagueRow<ReceiveDataJoinLeagueView>(call, *found[index]);
        row.IsUserInLeague = found[index]->HasMember(call.User().id);
        rows->push_back(row);
    }
    call.Answer(rows);
}

void Join(const Call<Opcodes::JoinLeague>& call)
{
    League* league = call.world.leagues.Find(call.request.LeagueId);
    if (!league)
        return call.Refuse(LeagueErrorCodes::NotExists);
    if (league->HasMember(call.User().id))
        return call.Refuse(LeagueErrorCodes::UserAlreadyJoinedToSpecifiedLeague);
    if (league->legend && !IsLegend(call))
        return call.Refuse(LeagueErrorCodes::NotALegend);
    if (!league->passwordHash.isEmpty() &&
        !PasswordMatches(call.request.LeaguePassword.value_or(QString()), league->passwordHash))
        return call.Refuse(LeagueErrorCodes::PasswordsNotMatch);
    league->members.push_back(call.User().id);
    call.Answer(DataReceiveJoinLeague{.isJoined = true, .description = league->name});
}

void Create(const Call<Opcodes::CreateLeague>& call)
{
    const QString name = call.request.LeagueName.value_or(QString()).trimmed();
    if (name.isEmpty())
        return call.Refuse(LeagueErrorCodes::MissingData);
    if (call.world.leagues.HasName(name))
        return call.Refuse(LeagueErrorCodes::LeagueNameAlreadyExist);
    if (call.request.IsLegend && !IsLegend(call))
        return call.Refuse(LeagueErrorCodes::NotALegend);
    League& league = call.world.leagues.Create(name, call.request.LeagueDetail.value_or(QString()),
                                               call.request.LeaguePassword.value_or(QString()), call.request.IsLegend,
                                               call.User().id);
    league.startWeek = call.CurrentWeek();
    call.Answer(league.id);
}

// Only the owner may change or delete a league.
League* OwnedLeague(const Caller& caller, const Guid& id)
{
    League* league = caller.world.leagues.Find(id);
    return league && league->owner == caller.User().id ? league : nullptr;
}

void Update(const Call<Opcodes::UpdateLeague>& call)
{
    League* league = OwnedLeague(call, call.request.Id);
    if (!league)
        return call.Refuse(LeagueErrorCodes::NotExists);
    const QString name = call.request.Name.value_or(QString()).trimmed();
    if (name.isEmpty())
        return call.Refuse(LeagueErrorCodes::MissingData);
    if (name.compare(league->name, Qt::CaseInsensitive) != 0 && call.world.leagues.HasName(name))
        return call.Refuse(LeagueErrorCodes::LeagueNameAlreadyExist);
    league->name = name;
    league->slogan = call.request.Slogan.value_or(QString());
    // An empty password keeps the one the league has.
    if (const QString password = call.request.Password.value_or(QString()); !password.isEmpty())
        league->passwordHash = HashPassword(password);
    call.Answer(true);
}

void Delete(const Call<Opcodes::DeleteLeague>& call)
{
    if (!OwnedLeague(call, call.request))
        return call.Refuse(LeagueErrorCodes::NotExists);
    call.world.leagues.Delete(call.request);
    call.Answer(true);
}

} // namespace

void AddLeagueHandlers(Router& router)
{
    router.Add(ListJoinedLeagues);
    router.Add(SearchLeagues);
    router.Add(Join);
    router.Add(Create);
    router.Add(Update);
    router.Add(Delete);
}

} // namespace kestrova::devserver
