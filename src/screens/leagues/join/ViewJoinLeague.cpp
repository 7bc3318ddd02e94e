/*
 * Binds a found league to a row and runs the join and details buttons. A join goes straight to the
 * server or first through the password prompt, and both ways meet in Join. On success the row
 * updates its own copy and raises Joined, from which the search panel updates its list entry, so
 * that scrolling away and back keeps the result.
 */
#include "screens/leagues/join/ViewJoinLeague.h"

#include "analytics/EventsConstants.h"
#include "net/ServerFetchHelper.h"
#include "net/ServerManager.h"
#include "screens/leagues/detail/PanelLeagueDetail.h"
#include "screens/leagues/join/InnerPanelPasswordJoinLeague.h"
#include "session/notifications/NotificationHelper.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/UserManager.h"

namespace kestrova {

void ViewJoinLeague::SetData(const ReceiveDataJoinLeagueView& league)
{
    _data = league;
    ChangeButtonActiveStatus(league.IsUserInLeague);
    ShowLeague(league);
}

void ViewJoinLeague::ChangeButtonActiveStatus(bool status)
{
    _data.IsUserInLeague = status;
    // The member count stands in as the ranking handed to the standings: a row with 12 teams opens
    // them with 12.
    _userRanking = _data.NumberOfTeamInLeague;
    btnJoinLeague->setVisible(!status);
    btnJoinedLeague->setVisible(status);
}

void ViewJoinLeague::Registration()
{
    LeagueRow::Registration();
    btnDetails->Clicked.Subscribe(this, &ViewJoinLeague::OpenStandings);
    btnJoinLeague->Clicked.Subscribe(this, &ViewJoinLeague::StartJoin);
}

Task<> ViewJoinLeague::OpenStandings()
{
    const QPointer<MyUI> opened = co_await LeagueRow::OpenStandings(_data, _data.IsUserInLeague,
                                                                    static_cast<int>(_userRanking), _data.HasPassword);
    // Joining or leaving there switches this row's buttons, for as long as both are there.
    if (auto* standings = qobject_cast<PanelLeagueDetail*>(opened.data()))
        standings->IsUserInThisLeagueChanged.Subscribe(this, &ViewJoinLeague::OnIsUserInThisLeagueChanged);
}

void ViewJoinLeague::StartJoin()
{
    if (!_data.HasPassword) {
        Join(QString());
        return;
    }
    // The prompt can raise PasswordEntered several times, and each one starts a new Join.
    auto* prompt = PanelService::CreatePanel<InnerPanelPasswordJoinLeague>();
    Require(prompt, "The password prompt").PasswordEntered.Subscribe(this, &ViewJoinLeague::Join);
}

// The password is taken by value, since the coroutine outlives the caller's string once it
// suspends.
Task<> ViewJoinLeague::Join(QString password)
{
    // Kept from before the wait, because the cell may be bound to another league by the time the
    // answer comes.
    const Guid leagueId = _data.Id;
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::JoinLeague>(
        SendDataPasswordJoinLeague{.LeagueId = leagueId, .LeaguePassword = password});
    // Ends quietly here; the search panel's own JoinLeague handler shows the error or refusal.
    if (answer.HasError() || !answer.data || !answer.data->isJoined)
        co_return;
    NotificationHelper::TryDialogPromptNotificationPermission(
        [] { return NotificationHelper::ForcePromptPermission(EventsConstants::NOTIFICATION_LEAGUE_ALLOW); });
    // Sent before the check on the cell, so the joined leagues are refreshed even if this row has
    // been recycled.
    ServerManager::Instance()->Send<Opcodes::GetJoinedLeagueList>(
        {.IsLegend = UserManager::Instance()->LegendState() == LegendState::WorldClass, .Page = 1});
    if (_data.Id != leagueId)
        co_return; // the cell shows another league by now
    // The row counts the new member as the server now does, rather than the number of the page that it came with.
    _data.IsUserInLeague = true;
    // With 12 teams before, the row now shows 13; the panel raises its own entry separately when
    // Joined arrives.
    ++_data.NumberOfTeamInLeague;
    SetData(_data);
    Joined.Raise(leagueId);
}

} // namespace kestrova
