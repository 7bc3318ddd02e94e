/*
 * Fills the card of one suggested footballer and lets its toggle move him into or out of the
 * edited squad. SetData stores him in _member, which ShowMatch and both squad calls read, so it
 * has to come first. A press that switches the toggle on is undone at once; the service is asked
 * for room, and JoinSquad switches it on again when the squad has taken him. The code changes the
 * toggle without notice, so these corrections do not come back as presses.
 */
#include "screens/suggestions/ViewSuggestedPlayer.h"

#include "foundation/formatting/Formatting.h"
#include "foundation/language/Language.h"
#include "foundation/pictures/RemotePicture.h"
#include "game/squad/FootballerPlayerForSuggestionService.h"
#include "game/squad/PickRefusal.h"
#include "game/squad/SquadService.h"

namespace kestrova {

void ViewSuggestedPlayer::SetData(const DataPlayerSuggestion& data)
{
    _member = SquadPlayer::From(Require(data.PlayerData, "The suggested footballer"));
    // A suggestion brings no captaincy into the squad, whatever its record says.
    _member.IsCaptain = _member.IsSecondCaptain = false;
    // The three marks follow from the one status, so at most one is set: Injured gives IsInjured
    // alone.
    _member.RedCard = _member.PlayerStatus == SuspendedPlayerReasons::RedCard;
    _member.IsInjured = _member.PlayerStatus == SuspendedPlayerReasons::Injured;
    _member.IsSuspicious = _member.PlayerStatus == SuspendedPlayerReasons::Suspicious;

    const QString position = Language::GetValue("TXT_VIEW_PLAYER_" + _member.PositionType);
    ShowRemotePicture(playerImage, _member.ImageUrl, SuggestionPictureLifetime);
    scrollingPlayerTextController->UpdateData(_member.Name);
    playerPositionAndTeamText->SetText(Format("{0} ({1})", position, _member.TeamName));
    playerPriceText->SetText(FormatPrice(_member.Price));
    playerTotalPointsText->SetText(Language::GetCount("TXT_PLAYER_SUGGESTION_TOTALPOINT", _member.TotalPoint));
    playerWeeklyPointsText->SetText(Language::GetCount("TXT_PLAYER_SUGGESTION_WEEKLYPOINT", _member.WeeklyPoints));
    // Set for both outcomes, so a card filled again does not keep the state of the footballer
    // before.
    SetHasMatch(data.DataMatchForSuggestion.has_value());
    if (HasMatch())
        ShowMatch(*data.DataMatchForSuggestion);
}

void ViewSuggestedPlayer::ShowMatch(const DataMatchForSuggestion& match)
{
    ShowRemotePicture(homeTeamLogo, match.HomeTeamLogo, SuggestionPictureLifetime);
    ShowRemotePicture(awayTeamLogo, match.AwayTeamLogo, SuggestionPictureLifetime);

    // The logos come as home and away, but the ranks as his club's and the opponent's.
    const bool playsAway = _member.MatchData && _member.MatchData->awayTeamName == _member.TeamName;
    // If his club is 3rd and the opponent 7th, an away footballer gets 3 in awayTeamOrder and 7 in
    // homeTeamOrder. Without MatchData he counts as playing at home.
    const auto rank = [](int place) {
        return Language::GetValue("VIEW_SUGGESTED_PLAYER_TEAM_ORDER", GetOrdinal(place));
    };
    (playsAway ? awayTeamOrder : homeTeamOrder)->SetText(rank(match.PlayerTeamOrder));
    (playsAway ? homeTeamOrder : awayTeamOrder)->SetText(rank(match.OpponentTeamOrder));
}

void ViewSuggestedPlayer::Registration()
{
    BaseView::Registration();
    playerSelectToggle->ValueChanged.Subscribe(this, &ViewSuggestedPlayer::OnPlayerSelectToggleChange);
}

void ViewSuggestedPlayer::OnPlayerSelectToggleChange(bool isSelect)
{
    if (!isSelect)
        return LeaveSquad();
    // It stays off until he is really in.
    playerSelectToggle->SetIsOnWithoutNotify(false);
    if (FootballerPlayerForSuggestionService::SetPlayerSuggestionSquad(_member))
        JoinSquad();
    else
        onSelectError.Raise();
}

bool ViewSuggestedPlayer::JoinSquad()
{
    // The slot is looked up here because JoinSquad can also be called without the toggle's check.
    // _member must carry the index before it is handed to the squad.
    const std::optional<int> slot = FootballerPlayerForSuggestionService::GetPlayerSuggestedIndex(_member.Position());
    if (!slot)
        return false;
    _member.Index = *slot;
    if (const SquadError refusal = SquadService::Instance()->AddPlayerToVirtualSquad(_member)) {
        ShowPickRefusal(*refusal);
        return false;
    }
    playerSelectToggle->SetIsOnWithoutNotify(true);
    onSelected.Raise();
    return true;
}

void ViewSuggestedPlayer::LeaveSquad()
{
    SquadService::Instance()->RemovePlayerToVirtualSquad(_member);
    playerSelectToggle->SetIsOnWithoutNotify(false);
    onDeselected.Raise();
}

} // namespace kestrova
