/*
 * Lets the player pick a club and join its tribune. SetDatas sorts the clubs and BuildCards adds a
 * card for each; the cards share one static selection, which decides whether the accept button
 * works. OnAccept sends the join, and OnJoined either explains the refusal or stores the new
 * tribune and has the owner show the ranking.
 */
#include "screens/fan_league/chooser/InnerPanelFanLeagueSelectedTeam.h"

#include "analytics/EventPublisher.h"
#include "analytics/stream/KinesisEventsObject.h"
#include "core/Async.h"
#include "core/Culture.h"
#include "foundation/language/Language.h"
#include "foundation/sound/SFXManager.h"
#include "foundation/views/Factory.h"
#include "net/ServerFetchHelper.h"
#include "protocol/ErrorCodes.h"
#include "screens/fan_league/PanelFanLeague.h"
#include "screens/fan_league/chooser/ViewEventsFanLeagueSelectedTeam.h"
#include "ui/dialogs/Dialogs.h"
#include "user/state/UserTribune.h"

namespace kestrova {

namespace {

// The pause after each card spreads the building over several frames: 18 clubs take at least 180
// ms.
constexpr auto CardStep = 10ms;

// The refusals that a player can act on have words of their own; any other is told as any refusal is.
QString JoinRefusal(std::uint8_t error)
{
    switch (static_cast<FanLeagueErrorCodes>(error)) {
    case FanLeagueErrorCodes::AlreadyInThisTribune:
        return Language::GetValue("TXT_DIALOG_DESCRIPTION_SAME_TRIBUNE");
    case FanLeagueErrorCodes::TribuneChangeLimitExceeded:
        return Language::GetValue("TXT_PANEL_DIALOG_FAN_LEAGUE_TEAM_CHANGE_NO_RIGHT");
    default:
        return Dialogs::RefusalText();
    }
}

} // namespace

void InnerPanelFanLeagueSelectedTeam::Registration()
{
    InnerPanel::Registration();
    btnAccept->Clicked.Subscribe(this, &InnerPanelFanLeagueSelectedTeam::OnAccept);
    ViewEventsFanLeagueSelectedTeam::SelectedViewChanged.Subscribe(this, [this] { UpdateAccept(); });
}

void InnerPanelFanLeagueSelectedTeam::AfterInitialize()
{
    InnerPanel::AfterInitialize();
    UpdateAccept();
}

void InnerPanelFanLeagueSelectedTeam::SetDatas(const std::vector<DataTeamOfSuperLeague>& teams)
{
    _datas = teams;
    // Stable, so clubs whose names compare equal keep the order they came in.
    std::ranges::stable_sort(_datas, [](const DataTeamOfSuperLeague& left, const DataTeamOfSuperLeague& right) {
        return Culture::Less(Text(left.Name), Text(right.Name));
    });
    BuildCards();
}

Task<> InnerPanelFanLeagueSelectedTeam::BuildCards()
{
    for (const QPointer<ViewEventsFanLeagueSelectedTeam>& view : _views)
        if (view)
            view->Destroy();
    _views.clear();
    // A local copy, because _datas is static and may be replaced while the loop waits between two
    // cards.
    const std::vector<DataTeamOfSuperLeague> teams = _datas;
    for (const DataTeamOfSuperLeague& team : teams) {
        auto& card = Require(Factory::GetObject<ViewEventsFanLeagueSelectedTeam>(contentPanel), "A club's card");
        card.SetData(team);
        _views.emplace_back(&card);
        co_await Delay(CardStep);
    }
}

void InnerPanelFanLeagueSelectedTeam::UpdateAccept()
{
    btnAccept->SetInteractable(ViewEventsFanLeagueSelectedTeam::SelectedView() != nullptr);
}

void InnerPanelFanLeagueSelectedTeam::OnAccept()
{
    SFXManager::ButtonClickSoundAction();
    // The selection can be empty, as a second tap or the card's destruction clears it.
    const ViewEventsFanLeagueSelectedTeam* selected = ViewEventsFanLeagueSelectedTeam::SelectedView();
    if (!selected)
        return;
    const DataTeamOfSuperLeague& club = selected->Data();
    // Kept in a member for the event in OnJoined, by which time another card may be selected.
    _joining = Text(club.Name);
    EventPublisher::NotifyObservers("JoinedFanLeague", {{"Name", _joining}, {"OptaId", club.OptaId}});
    // Asked before the join is sent, while the old tribune id still stands, so a move from one
    // tribune to another is not reported here.
    if (HasNoTribune())
        KinesisEventsObject::Instance()->SendJoinFanLeague();
    Join(club.Id);
}

// The id is taken by value, since the coroutine outlives the call that started it.
Task<> InnerPanelFanLeagueSelectedTeam::Join(Guid teamId)
{
    const auto answer =
        co_await ServerFetchHelper::Fetch<Opcodes::FanLeagueTribuneJoin>(DataJoinTribuneRequest{.TeamId = teamId});
    OnJoined(answer.data, answer.error);
}

void InnerPanelFanLeagueSelectedTeam::OnJoined(const std::optional<Guid>& tribune, std::optional<std::uint8_t> error)
{
    // An answer without a tribune id counts as refused even if it has no error code; it is then
    // looked up as code 0.
    if (error || !tribune) {
        Dialogs::Show(DialogOkayType::Warning, Language::GetValue("TXT_DIALOG_WARNING_TITLE"),
                      JoinRefusal(error.value_or(0)));
        return;
    }
    Dialogs::Show(DialogOkayType::Default, Language::GetValue("TXT_DIALOG_SUCCESSFUL_TITLE"),
                  Language::GetValue("TXT_DIALOG_TRIBUNE_SELECTED_SUCCESSFUL_DESCRIPTION"));
    // Stored before the owner is called, because PanelFanLeague falls back to the chooser as long
    // as the player has no tribune.
    UserTribune::Instance()->SetTribuneId(*tribune);
    EventPublisher::NotifyObservers("tribun_join", {{"team_name", _joining}});
    if (_owner)
        _owner->OpenInnerPanelSelectedTeamOrderPoint();
}

} // namespace kestrova
