/*
 * Shows how a past week's points add up, from two inputs that may come in either order: the
 * server's point details and the squad's players. Each arrival redraws the lines, but nothing is
 * drawn until the details are there, as everything in ShowPoints reads them. The badges are a
 * separate request, sent only for the main squad, and their answer is checked against the week now
 * shown.
 */
#include "screens/squad/weeks/InnerPanelWeeklyPoint.h"

#include "foundation/language/Language.h"
#include "foundation/views/Factory.h"
#include "game/squad/model/Slots.h"
#include "net/ServerManager.h"
#include "screens/pitch/PitchHost.h"
#include "ui/widgets/badges/ViewPanelCreateTeamWeeklyPointDetail.h"

namespace kestrova {
namespace {

QString PointsText(int points)
{
    return Language::GetCount("TXT_PANEL_INNER_CREATE_TEAM_FOOTBALLER_WEEKLY_POINT_DETAİL_TOTAL_POINT", points);
}

// Only a gain gets the plus: 3 becomes "+3" with its unit text, while 0 and negative numbers go
// through as PointsText gives them.
QString BonusText(int points)
{
    return (points >= 1 ? "+" : "") + PointsText(points);
}

// The substitution outweighs the place in the formation: direction 1 counts a player wherever he
// stands, -1 leaves him out even from a starting place, and with any other value the place
// decides.
bool TookPart(const ReceiveDataGetSquadPlayer& player)
{
    return player.substitutionDirection == 1 ||
           (player.substitutionDirection != -1 && Slots::IsStarting(player.formationPresetIndex));
}

} // namespace

void InnerPanelWeeklyPoint::Registration()
{
    InnerPanel::Registration();
    IPitchHost::WeekChanged.Subscribe(this, &InnerPanelWeeklyPoint::DeActivate);
    ServerManager& server = *ServerManager::Instance();
    // Asked again for each week shown, maybe before the last answer: the answer drawn last wins.
    server.RegisterHandler<Opcodes::GetBadgesOfUser>(this, &InnerPanelWeeklyPoint::OnBadges);
    // The server sends it unasked.
    server.RegisterHandler<Opcodes::GetWeeklyUserPointsDetails>(
        this, [this](const std::optional<ReceiveDataUserWeeklyPointsDetails>& data, std::optional<std::uint8_t> error) {
            if (data && !error)
                SetData(*data);
        });
}

void InnerPanelWeeklyPoint::SetData(const ReceiveDataUserWeeklyPointsDetails& data)
{
    _data = data;
    SetHasPoints(true);
    SetMainSquad(data.MainSquad);
    ShowPoints();
    // The old badges go at once, not when the answer comes, so that another week's badges never
    // stand beside the new points. For a squad that is not the main one the place stays empty.
    DestroyChildren(badgeContent);
    if (data.MainSquad)
        ServerManager::Instance()->Send<Opcodes::GetBadgesOfUser>({data.UserId, data.WeekId, false},
                                                                  {.showLoading = false, .force = true});
}

void InnerPanelWeeklyPoint::SetSquadPlayers(Players players)
{
    _squadPlayers = std::move(players);
    if (_data)
        ShowPoints();
}

// For example, a player on -2 whose protected points are 0 adds 2. One who did not take part adds
// nothing, whatever his two numbers are.
int InnerPanelWeeklyPoint::ProtectionPoints(const Players& players)
{
    int saved = 0;
    for (const ReceiveDataGetSquadPlayer& player : players)
        if (TookPart(player))
            saved += player.ProtectedWeeklyPoint - player.weeklyPoint;
    return saved;
}

void InnerPanelWeeklyPoint::ShowPoints()
{
    // Point already contains the protected points, so they are taken out of the tactics line and
    // shown on their own. With Point 50, protection 3, SavePoint 2, NoCardPoint 0 and CaptainPoint
    // 10, the lines read 47, 3, 2, 0 and 10, and the total is 62. The coach's points have a line
    // but are not part of that sum.
    const int protection = ProtectionPoints(_squadPlayers);
    txtTotalPoint->SetText(PointsText(_data->Point + _data->SavePoint + _data->NoCardPoint + _data->CaptainPoint));
    txtTacticsPoint->SetText(PointsText(_data->Point - protection));
    txtCoachPoint->SetText(PointsText(_data->CoachPoint));
    txtCaptainPoint->SetText(BonusText(_data->CaptainPoint));
    txtTacticsUpdatePoint->SetText(BonusText(_data->SavePoint));
    txtNoCardsPoint->SetText(BonusText(_data->NoCardPoint));
    txtProtectionPoint->SetText(BonusText(protection));
    ShowCaptain();
}

// The line's points are both captains' when a second one was named, so it names both.
void InnerPanelWeeklyPoint::ShowCaptain()
{
    const auto captain =
        std::ranges::find(_squadPlayers, std::optional(_data->CaptainId), &ReceiveDataGetSquadPlayer::id);
    // Before the squad arrives, or when the captain's entry has no position, the line falls back
    // to a general text without a name.
    const bool isKnown = captain != _squadPlayers.end() && captain->positionType;
    SetSecondCaptain(isKnown && captain->isSecondCaptain && !captain->isCaptain);
    const auto second = std::ranges::find_if(_squadPlayers, [&](const ReceiveDataGetSquadPlayer& player) {
        return player.isSecondCaptain && !player.isCaptain && player.positionType && player.id != _data->CaptainId;
    });
    if (!isKnown)
        txtCaptainName->SetText(Language::GetValue("TXT_CREATE_TEAM_POINTS_CAPTAIN"));
    else if (second == _squadPlayers.end())
        txtCaptainName->SetText(Language::GetValue(
            "TXT_PANEL_INNER_CREATE_TEAM_FOOTBALLER_WEEKLY_POINT_DETAIL_CAPTAIN_WITH_NAME", Text(captain->name)));
    else
        txtCaptainName->SetText(
            Language::GetValue("TXT_PANEL_INNER_CREATE_TEAM_FOOTBALLER_WEEKLY_POINT_DETAIL_CAPTAINS_WITH_NAMES",
                               Text(captain->name), Text(second->name)));
}

void InnerPanelWeeklyPoint::OnBadges(const std::optional<ReceiveDataBadge>& badges, std::optional<std::uint8_t> error)
{
    // The answer may be the one for the week or the squad shown before.
    if (error || !badges || !_mainSquad || badges->WeekId.value_or(_data->WeekId) != _data->WeekId)
        return;
    DestroyChildren(badgeContent);
    for (const DataBadge& badge : Items(badges->Badges))
        if (badge.OwnedCount != 0)
            Require(Factory::GetObject<ViewPanelCreateTeamWeeklyPointDetail>(badgeContent), "The badge").SetData(badge);
}

} // namespace kestrova
