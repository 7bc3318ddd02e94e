/*
 * Answers the client's requests about leagues, from listing and searching to joining, changing,
 * following and leaving them. A handler for one league looks it up in the world's league store,
 * refuses at the first check that fails, and otherwise changes the league before it answers.
 * LeagueRow fills the lists, while Standings ranks the results of MemberPoints for the participant
 * pages. Members are accounts or rivals without one, so points and rows branch on whether an
 * account has the member's id. Subscribers are held apart from members and decide who gets live
 * events.
 */
#include "devserver/Ids.h"
#include "devserver/Time.h"
#include "devserver/accounts/Credentials.h"
#include "devserver/handlers/Router.h"
#include "devserver/rules/Scoring.h"
#include "devserver/views/CustomisationViews.h"
#include "devserver/views/PopupViews.h"
#include "devserver/views/RankingViews.h"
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
    // A member without an account is a rival, whose points are asked for week by week. Both ends
    // count: a league that starts in week 3 with 5 played weeks adds weeks 3, 4 and 5, and one
    // that starts after the last played week gives 0.
    int points = 0;
    for (int week = league.startWeek; week <= season.PlayedWeeks(); ++week)
        points += caller.world.leagues.RivalPoints(member, week, season);
    return points;
}

// Legend status belongs to single weeks, so having been a legend earlier does not open legend
// leagues now.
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
            .SponsorBannerID = QString(LeagueStore::SponsorBannerId)};
}

// Fills the fields that both kinds of list row share, so Row must have them all under these names.
// Callers that need IsUserInLeague set it afterwards.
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
    // The empty check guards the division. std::ssize is signed, so the sum is not converted to
    // unsigned before dividing, and the fraction is dropped: 100 points over 3 members give 33.
    row.AveragePoint = static_cast<std::uint16_t>(league.members.empty() ? 0 : total / std::ssize(league.members));
    row.LeagueDetail = league.slogan;
    row.OwnerId = league.owner;
    // A league starts when its first week opens, at the deadline of the week before.
    row.StartWeek = DateTime::FromQDateTime(caller.world.season.Deadline(league.startWeek - 1));
    if (league.sponsored)
        row.MySponsoredLeague = SponsorLook(caller);
    return row;
}

void ListJoinedLeagues(const Call<Opcodes::GetJoinedLeagueList>& call)
{
    // std::in_place makes the list exist from the start, so a player in no league gets an empty
    // list rather than none.
    OptionalList<ReceiveDataMyLeagues> rows{std::in_place};
    for (const League* league : call.world.leagues.JoinedBy(call.User().id))
        rows->push_back(LeagueRow<ReceiveDataMyLeagues>(call, *league));
    call.Answer(rows);
}

void SearchLeagues(const Call<Opcodes::GetAllLeagueList>& call)
{
    // Pages count from 1, and anything lower is read as page 1, which keeps page - 1 from becoming
    // a huge unsigned index.
    const int page = std::max(call.request.Page, 1);
    const std::vector<League*> found =
        call.world.leagues.Search(call.request.Text.value_or(QString()).trimmed(), call.request.IsLegend);
    OptionalList<ReceiveDataJoinLeagueView> rows{std::in_place};
    // Page 2 starts at index 50, so with 60 leagues found it holds indexes 50 to 59. A page past
    // the end answers an empty list.
    for (std::size_t index = std::size_t(page - 1) * LeaguePageSize;
         index < found.size() && rows->size() < LeaguePageSize; ++index) {
        auto row = LeagueRow<ReceiveDataJoinLeagueView>(call, *found[index]);
        row.IsUserInLeague = found[index]->HasMember(call.User().id);
        rows->push_back(row);
    }
    call.Answer(rows);
}

// A league that a popup names, as the lists show it: its own name in either language, and its members as they are.
void DescribeLeague(const Call<Opcodes::GetSpecificLeague>& call)
{
    const League* league = call.world.leagues.Find(call.request);
    if (!league)
        return call.Refuse(LeagueErrorCodes::NotExists);
    auto row = LeagueRow<ReceiveDataJoinLeagueView>(call, *league);
    row.IsUserInLeague = league->HasMember(call.User().id);
    call.Answer(row);
}

void Join(const Call<Opcodes::JoinLeague>& call)
{
    League* league = call.world.leagues.Find(call.request.LeagueId);
    if (!league)
        return call.Refuse(LeagueErrorCodes::NotExists);
    // Tested before the password, so a member who asks again learns that he is already in. It also
    // keeps an id from entering members twice, which would count its points twice in the average.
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
    // SeasonPoints and MemberPoints count from this week, so what members scored before the league
    // existed stays out.
    league.startWeek = call.CurrentWeek();
    call.Answer(league.id);
}

// Only the owner may change or delete a league.
League* OwnedLeague(const Caller& caller, const Guid& id)
{
    // Null stands for an unknown league and for one that another player owns, so callers answer
    // NotExists in both cases.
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
    // The league's own name is exempt from the duplicate test, so an owner can keep it or change
    // only its case, such as Derby to DERBY.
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

// A member's points in one week, or in the league's whole season when there is no week.
int MemberPoints(const Caller& caller, const League& league, const Guid& member, std::optional<int> week)
{
    if (!week)
        return SeasonPoints(caller, league, member);
    const Season& season = caller.world.season;
    // Gives 0 outside the range of weeks that SeasonPoints adds up.
    if (*week < league.startWeek || !season.IsPlayed(*week))
        return 0;
    // A week counts its points as every screen shows them, without the badges that the season's totals add.
    if (const Account* account = caller.world.accounts.WithId(member))
        return ScoreWeek(*account, season, *week).Total();
    return caller.world.leagues.RivalPoints(member, *week, season);
}

struct Standing
{
    Guid member;
    int points = 0;
    int rank = 0;
};

// The members by points, best first; equal points share a place.
std::vector<Standing> Standings(const Caller& caller, const League& league, std::optional<int> week)
{
    std::vector<Standing> standings;
    for (const Guid& member : league.members)
        standings.push_back({member, MemberPoints(caller, league, member, week)});
    // Sorting must come before ranking, as each rank depends on the row before it. The sort is
    // stable, so members with equal points keep their order in the league.
    std::ranges::stable_sort(standings, std::greater{}, &Standing::points);
    // A tie takes the rank of the row above, and the next lower score takes its position in the
    // list: 30, 20, 20 and 10 points give ranks 1, 2, 2 and 4.
    for (std::size_t index = 0; index < standings.size(); ++index)
        standings[index].rank = index > 0 && standings[index].points == standings[index - 1].points
                                    ? standings[index - 1].rank
                                    : int(index) + 1;
    return standings;
}

ReceiveDataLeagueDetailView StandingRow(const Caller& caller, const League& league, const Standing& standing)
{
    ReceiveDataLeagueDetailView row{.Id = standing.member,
                                    .UserPoint = float(standing.points),
                                    .UserRanking = standing.rank,
                                    .LeagueState = league.legend};
    // LeagueState starts as the league's own flag, which rivals keep; for an account it becomes
    // whether that player is a legend this week.
    if (const Account* account = caller.world.accounts.WithId(standing.member)) {
        row.Username = account->TeamName(caller.connection.language);
        row.LeagueState = account->legendWeeks.contains(caller.CurrentWeek());
        row.IsUserDeleted = account->deleted;
        row.EmblemInfo = EmblemRecord(caller.world, *account);
    } else {
        row.Username = LeagueStore::RivalName(standing.member);
        row.EmblemInfo = RivalEmblem(caller.world, standing.member);
    }
    return row;
}

// The week that a standings request names: none for the whole season.
std::optional<int> WeekOf(const std::optional<Guid>& id)
{
    if (!id || id->IsEmpty())
        return std::nullopt;
    // An id that is given but names no week throws, unlike an absent or empty one, which selects
    // the whole season.
    const std::optional<int> week = NumberOf(IdKind::Week, id, 1, Season::WeekCount);
    if (!week)
        throw std::runtime_error("there is no such week");
    return week;
}

void ListParticipants(const Call<Opcodes::GetLeagueParticipantList>& call)
{
    const auto& [leagueId, weekId, requestedPage] = call.request;
    const int page = std::max(requestedPage, 1);
    const League* league = call.world.leagues.Find(leagueId);
    // Declared outside the branches because the player's own place is later searched in the full
    // ranking, not in the page just sent. It stays empty when the league is unknown.
    std::vector<Standing> standings;
    if (!league) {
        call.Refuse(LeagueErrorCodes::NotExists);
    } else {
        standings = Standings(call, *league, WeekOf(weekId));
        OptionalList<ReceiveDataLeagueDetailView> rows{std::in_place};
        for (std::size_t index = std::size_t(page - 1) * LeaguePageSize;
             index < standings.size() && rows->size() < LeaguePageSize; ++index)
            rows->push_back(StandingRow(call, *league, standings[index]));
        call.Answer(rows);
    }
    // The first page of a choice comes with the player's own place, which the loading wait expects.
    if (page != 1)
        return;
    // Also sent after a refusal and to a caller who is not a member; the record then names the
    // league and keeps its default rank and points.
    DataUserLeaguePointAndRanking own{.LeagueId = leagueId};
    if (const auto mine = std::ranges::find(standings, call.User().id, &Standing::member); mine != standings.end()) {
        own.Rank = std::uint16_t(mine->rank);
        // The field is a signed 16-bit number, so points are clamped before the cast: 40000 goes
        // out as 32767 and -5 as 0.
        own.Point = std::int16_t(std::clamp(mine->points, 0, int(INT16_MAX)));
    }
    call.connection.Send<Opcodes::GetMyUserLeaguePointAndRanking>(own);
}

// Sends a league's live event to those who follow it, but for the caller, whose answer tells him.
template <Opcodes Opcode>
void TellSubscribers(const Caller& caller, const League& league, const AnswerOf<Opcode>& event)
{
    // Compares connections rather than accounts, so another connection of the caller's account
    // still gets the event. Connections without an account are skipped before their id is read.
    for (Connection* connection : caller.world.connections())
        if (connection != &caller.connection && connection->account &&
            league.subscribers.contains(connection->account->id))
            connection->Send<Opcode>(event);
}

void Subscribe(const Call<Opcodes::SubscribeToUserLeagueEvents>& call)
{
    League* league = call.world.leagues.Find(call.request.LeagueId);
    if (!league)
        return call.Refuse(LeagueErrorCodes::NotExists);
    const Guid& user = call.User().id;
    if (!call.request.IsSubscribeAction) {
        league->subscribers.erase(user);
        return call.Answer(false);
    }
    league->subscribers.insert(user);
    // Following does not require membership; the answer tells whether the player is a member. In
    // the condition below SeeFirst comes last, so the week's greeting is not marked as seen by a
    // call that sends none.
    call.Answer(league->HasMember(user));
    // The partner greets its league's members once a week.
    if (league->sponsored && league->HasMember(user) && call.world.options.popups &&
        call.User().SeeFirst(QString("league welcome %1").arg(call.CurrentWeek())))
        call.connection.Send<Opcodes::SendPopUp>(LeagueWelcome(call));
}

void Leave(const Call<Opcodes::LeaveLeague>& call)
{
    League* league = call.world.leagues.Find(call.request);
    const Guid& user = call.User().id;
    if (!league || !league->HasMember(user))
        call.Refuse(LeagueErrorCodes::NotExists);
    else if (!league->leavable)
        call.Refuse(LeagueErrorCodes::ExclusiveLeagueExitError);
    else {
        // The member must go before the tests below, which look at who remains: if A leaves a
        // league of A, B and C that he owns, front() is B. Emptiness is tested first because
        // front() needs a member, and league is not touched again after Delete.
        std::erase(league->members, user);
        league->subscribers.erase(user);
        // A league whose owner leaves goes to the member who joined next; an empty one goes.
        if (league->members.empty())
            call.world.leagues.Delete(call.request);
        else if (league->owner == user)
            league->owner = league->members.front();
        call.Answer(true);
    }
    // The loading wait of a leave ends with this, whatever the answer was.
    call.connection.Send<Opcodes::UserLeagueChanged>(OptionalList<Guid>{std::vector{call.request}});
}

void Kick(const Call<Opcodes::KickFromLeague>& call)
{
    League* league = OwnedLeague(call, call.request.LeagueId);
    if (!league)
        return call.Refuse(LeagueErrorCodes::NotExists);
    // Collects the ids that will really go, passing over the owner, strangers and repeats. With
    // owner A and member B, the ids A, B, B leave just B; if none is left, the request is refused.
    std::vector<Guid> removed;
    for (const Guid& member : Items(call.request.UserIds))
        if (member != league->owner && league->HasMember(member) && std::ranges::find(removed, member) == removed.end())
            removed.push_back(member);
    if (removed.empty())
        return call.Refuse(LeagueErrorCodes::MissingData);
    for (const Guid& member : removed)
        std::erase(league->members, member);
    call.Answer(true);
    // Kicked followers get this too, because only members was changed and subscribers still holds
    // them.
    TellSubscribers<Opcodes::UserKickedFromUserLeague>(call, *league, removed);
}

} // namespace

void AddLeagueHandlers(Router& router)
{
    // The opcode that a handler serves is part of its parameter type, so a new handler needs just
    // its own line here.
    router.Add(ListJoinedLeagues);
    router.Add(SearchLeagues);
    router.Add(DescribeLeague);
    router.Add(Join);
    router.Add(Create);
    router.Add(Update);
    router.Add(Delete);
    router.Add(ListParticipants);
    router.Add(Subscribe);
    router.Add(Leave);
    router.Add(Kick);
}

} // namespace kestrova::devserver
