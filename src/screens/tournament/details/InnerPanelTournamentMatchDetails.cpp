/*
 * Shows one match in two steps: SetData puts up the result art and crests from the match itself
 * and asks the server for the rest, which SetDetails writes when it arrives. The squads tab
 * depends on that answer, as ShowSquad takes the squad indexes from _details. A fetched squad is
 * kept for its side, and later presses show the kept one.
 */
#include "screens/tournament/details/InnerPanelTournamentMatchDetails.h"

#include "foundation/formatting/Formatting.h"
#include "foundation/language/Language.h"
#include "foundation/sound/SFXManager.h"
#include "game/squad/SquadService.h"
#include "net/ServerFetchHelper.h"
#include "screens/pitch/PanelFormation.h"
#include "screens/profile/header/ProfileEmblem.h"
#include "screens/tournament/PanelTournament.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/kit/Theme.h"

namespace kestrova {

namespace {

// Missing points give an empty text, whereas a real zero gives "0".
QString Score(std::optional<std::int16_t> points)
{
    return points ? QString::number(*points) : QString();
}

} // namespace

void InnerPanelTournamentMatchDetails::Registration()
{
    InnerPanel::Registration();
    formationPanel->SetType(PanelFormation::Viewer);
    btnClose->Clicked.Subscribe(this, [this] {
        SFXManager::ButtonClickSoundAction();
        DeActivate();
    });
    btnGetMatchDetails->Clicked.Subscribe(this, [this] {
        SFXManager::ButtonClickSoundAction();
        SetState(StateOfTab::MatchDetails);
    });
    btnGetSquads->Clicked.Subscribe(this, [this] {
        SFXManager::ButtonClickSoundAction();
        SetState(StateOfTab::SquadsDetails);
        ShowSquad(true);
    });
    btnGetHomeSquad->Clicked.Subscribe(this, [this] { ShowSquad(true); });
    btnGetAwaySquad->Clicked.Subscribe(this, [this] { ShowSquad(false); });
    // Only the request is sent here. The answer goes to the handler that PanelTournament registers
    // for this opcode, which opens the team.
    const auto askTeam = [](std::optional<Guid> userId) {
        SFXManager::ButtonClickSoundAction();
        ServerManager::Instance()->Send<Opcodes::GetUserTeamDetails>(userId);
    };
    // The ids are read from _data at the time of the press, so the buttons follow the match last
    // set.
    btnHomeTeamDetail->Clicked.Subscribe(this, [this, askTeam] { askTeam(_data.HomeUserId); });
    btnAwayTeamDetail->Clicked.Subscribe(this, [this, askTeam] { askTeam(_data.AwayUserId); });
}

void InnerPanelTournamentMatchDetails::SetData(const DataTournamentMatch& match)
{
    // Stored before the fetch starts, because SetDetails takes names and points from _data.
    _data = match;
    const auto home = match.HomeUserPoint;
    const auto away = match.AwayUserPoint;
    // Two missing results also compare equal, so they count as level, and both sides get the
    // winner's art just as at 40:40. At 52:47 only the home side gets it, at 47:52 only the away
    // side.
    const bool level = home == away;
    const bool homeWon = home && away && *home > *away;
    imgHomeScore->SetArt(homeWon || level ? "duel-won" : "duel-lost");
    imgAwayScore->SetArt(!homeWon || level ? "duel-won" : "duel-lost");
    // Not awaited: the crests come with the match and need no answer from the server.
    LoadDetails(match.Id);
    viewArmaAway->Show(match.AwayUserEmblem);
    viewArmaHome->Show(match.HomeUserEmblem);
}

Task<> InnerPanelTournamentMatchDetails::LoadDetails(Guid matchId)
{
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::TournamentMatchDetail>(matchId);
    OnDetails(answer.data, answer.error);
}

void InnerPanelTournamentMatchDetails::OnDetails(const std::optional<DataTournamentMatchDetails>& details,
                                                 ErrorByte error)
{
    using enum TournamentErrorCodes;
    // Only these two errors bring up the warning. After any other error, or an answer without
    // data, the labels and _details stay as they were.
    if (error && (*error == EnumNumber(WeekIsNotEnded) || *error == EnumNumber(WeekIsNotCalculated))) {
        Dialogs::Show(DialogOkayType::Warning, {}, Language::GetValue("TXT_DIALOG_WARNING_ONEONONEMATCH"));
        return;
    }
    if (!error && details)
        SetDetails(*details);
}

void InnerPanelTournamentMatchDetails::SetDetails(const DataTournamentMatchDetails& details)
{
    // From here on ShowSquad has the indexes it needs to fetch.
    _details = details;
    for (Label* name : {txtSquadsHomeUsername, txtHomeUsername})
        name->SetText(Text(_data.HomeUserName));
    for (Label* name : {txtSquadsAwayUsername, txtAwayUsername})
        name->SetText(Text(_data.AwayUserName));
    txtHomeCaptainName->SetText(Text(details.HomeCaptainName));
    txtAwayCaptainName->SetText(Text(details.AwayCaptainName));
    txtHomeGeneralRanking->SetText(QString::number(details.HomeUserGeneralRanking));
    txtAwayGeneralRanking->SetText(QString::number(details.AwayUserGeneralRanking));
    txtHomeScore->SetText(Score(_data.HomeUserPoint));
    txtAwayScore->SetText(Score(_data.AwayUserPoint));
    txtHomeSquadValue->SetText(FormatPrice(details.HomeSquadValue, true));
    txtAwaySquadValue->SetText(FormatPrice(details.AwaySquadValue, true));
    txtHomeStarPlayer->SetText(Text(details.HomeBestPlayerName));
    txtAwayStarPlayer->SetText(Text(details.AwayBestPlayerName));
    txtHomeFormationInfo->SetText(GetFormationString(details.HomeFormationPresetId));
    txtAwayFormationInfo->SetText(GetFormationString(details.AwayFormationPresetId));
}

// Changes only what is visible and which button is marked. It loads no squad, so whoever opens the
// squads tab calls ShowSquad as well, as the button does.
void InnerPanelTournamentMatchDetails::SetState(StateOfTab state)
{
    _state = state;
    objSquadsDetails->setVisible(state == StateOfTab::SquadsDetails);
    objMatchDetailsContents->setVisible(state == StateOfTab::MatchDetails);
    btnGetMatchDetails->SetSelected(state == StateOfTab::MatchDetails);
    btnGetSquads->SetSelected(state == StateOfTab::SquadsDetails);
}

// Until the details are there the squad indexes are unknown, and the tab waits for another press. A fetch that
// fails leaves the pitch as it was and both sides to be tried again.
Task<> InnerPanelTournamentMatchDetails::ShowSquad(bool home)
{
    // The side is marked before any early return, so the choice shows even while its squad cannot
    // be fetched yet.
    SetShownSide(home ? 0 : 1);
    btnGetHomeSquad->SetSelected(home);
    btnGetAwaySquad->SetSelected(!home);
    // A reference to that side's member, so the assignment after the fetch fills the cache.
    // Pressing home, away and home again makes two fetches if both succeed; the third press shows
    // the kept squad.
    std::optional<SquadData>& loaded = home ? _homeSquad : _awaySquad;
    if (loaded) {
        formationPanel->SetCurrentSquadData(*loaded);
        co_return;
    }
    if (!_details)
        co_return;
    // The token is checked after the wait, so a cancelled call neither fills the cache nor touches
    // the pitch.
    const CancellationToken token = _fetching.Renew();
    // Off while the fetch runs, so that neither side button can start another.
    btnGetHomeSquad->SetInteractable(false);
    btnGetAwaySquad->SetInteractable(false);
    // The week is the one selected in the tournament screen when the fetch starts. Without a
    // screen, a week or its Id, an empty Guid is passed.
    const auto week = PanelTournament::Instance() ? PanelTournament::Instance()->SelectedWeek() : std::nullopt;
    const int index = home ? _details->HomeSquadIndex : _details->AwaySquadIndex;
    const Guid userId = home ? _data.HomeUserId : _data.AwayUserId.value_or(Guid());
    try {
        const SquadData squad = co_await SquadService::Instance()->FetchSquad(
            index, week ? week->Id.value_or(Guid()) : Guid(), userId, false);
        token.ThrowIfCancelled();
        loaded = squad;
        formationPanel->SetCurrentSquadData(squad);
    } catch (const FetchSquadException& error) {
        Log::Warning("The squad of a tournament match could not be fetched: {0}", error.what());
    }
    // Success and the caught failure both lead here, so the buttons work again after either.
    btnGetHomeSquad->SetInteractable(true);
    btnGetAwaySquad->SetInteractable(true);
}

} // namespace kestrova
