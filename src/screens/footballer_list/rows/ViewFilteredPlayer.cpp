/*
 * Fills a reusable row with one member's texts, picture and fixture, and passes clicks to the list
 * above. SetData stores the member first, because the steps after it, SetFixtureInfo among them,
 * read the stored copy. Whether the row can be selected is worked out from the edited squad at
 * each filling.
 */
#include "screens/footballer_list/rows/ViewFilteredPlayer.h"

#include "core/Culture.h"
#include "foundation/formatting/Formatting.h"
#include "foundation/pictures/RemotePicture.h"
#include "game/squad/MemberTexts.h"
#include "game/squad/SquadService.h"
#include "screens/footballer_list/PanelPlayerSelection.h"

namespace kestrova {

bool ViewFilteredPlayer::IsInEditedSquad(const SquadPlayer& member)
{
    // A list still moving as the session ends (a sign-out behind the curtain) has no squad in the making.
    const SquadService& service = *SquadService::Instance();
    if (!service.IsReady())
        return false;
    const SquadData& squad = service.GetVirtualSquad();
    // A coach is compared with the squad's single coach, who may be absent, and a footballer with
    // its players, both by id.
    if (!member.IsPlayer())
        return squad.Coach && squad.Coach->Id == member.Id;
    return std::ranges::any_of(squad.Players, [&](const auto& player) { return player.id == member.Id; });
}

void ViewFilteredPlayer::SetData(SquadPlayer member, bool showWeeklyPoints)
{
    _data = std::move(member);
    SetCoach(!_data.IsPlayer());
    SetIsSelectable(!IsInEditedSquad(_data));

    txtPlayerName->SetText(_data.Name);
    txtTeamName->SetText(_data.TeamName);
    txtPrice->SetText(FormatPrice(_data.Price));
    txtPreferenceRate->SetText(Culture::Percent(Culture::Fixed(_data.PreferenceRate, 1)));
    txtKestrovaEndex->SetText(Culture::Fixed(_data.KvIndex, 1));
    txtTotalPoint->SetText(QString::number(showWeeklyPoints ? _data.WeeklyPoints : _data.TotalPoint));
    SetFixtureInfo();

    // A row is used again for other members, so the picture of the one before must be cleared when
    // none is loaded.
    if (IsSelectable())
        ShowRemotePicture(imgPlayer, _data.ImageUrl, Days(90));
    else
        ClearRemotePicture(imgPlayer);
}

void ViewFilteredPlayer::SetFixtureInfo()
{
    const std::optional<MatchData>& match = _data.MatchData;
    // Without this test, an empty home name would equal an empty club name and pass for a home
    // match.
    const bool hasMatch = match && !Text(match->homeTeamName).isEmpty();
    const bool atHome = hasMatch && match->homeTeamName == _data.TeamName;
    // For club A, B against A gives Away, while B against C gives NoMatch. In that case the two
    // team labels keep their earlier texts, and FixtureSide alone tells that there is no match.
    if (!atHome && !(hasMatch && match->awayTeamName == _data.TeamName))
        return SetFixtureSide(NoMatch);
    txtHomeTeam->SetText(MemberTexts::ClubCode(Text(match->homeTeamNameAbrv)));
    txtAwayTeam->SetText(MemberTexts::ClubCode(Text(match->awayTeamNameAbrv)));
    SetFixtureSide(atHome ? Home : Away);
}

void ViewFilteredPlayer::Registration()
{
    BaseView::Registration();
    // The row passes itself, so the list reads whichever member it holds when clicked. Outside a
    // list, a click does nothing.
    if (PanelPlayerSelection* list = FindAbove<PanelPlayerSelection>(this))
        btnSelf->Clicked.Subscribe(this, [this, list] { list->TryShowDetails(*this); });
}

} // namespace kestrova
