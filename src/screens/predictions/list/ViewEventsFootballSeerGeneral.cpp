/*
 * Fills a match card from its record and passes a tap on to the prediction screen. SetData keeps
 * the record in _data and asks whether the match has started and whether the user picked: a
 * started match with a pick has its choices judged by SeerChoice::Check, one still to start has
 * its pick marked. ShowShares and OnTapped read the same _data later, so SetData has to come
 * first.
 */
#include "screens/predictions/list/ViewEventsFootballSeerGeneral.h"

#include "core/Async.h"
#include "foundation/pictures/RemotePicture.h"
#include "foundation/sound/SFXManager.h"
#include "screens/predictions/Matches.h"
#include "screens/predictions/PanelSeer.h"

namespace kestrova {

// A choice that no case applies to keeps the look it had. With a pick of home, a result of home
// and a mark of true, home turns Correct and the other two stay as they are.
void SeerChoice::Check(const QString& userEstimation, const OptionalText& result,
                       std::optional<bool> isPredictionCorrect)
{
    const bool markedRight = isPredictionCorrect == true;
    // A pick not marked right, be it wrong or still undecided, is shown as merely picked and goes
    // no further.
    if (!markedRight && userEstimation == estimation)
        return SetChoiceLook(SeerChoiceLook::Selected);
    if (result) {
        if (*result == estimation) {
            if (isPredictionCorrect)
                SetChoiceLook(*isPredictionCorrect ? SeerChoiceLook::Correct : SeerChoiceLook::Wrong);
        } else if (*result != userEstimation && userEstimation == estimation) {
            SetChoiceLook(SeerChoiceLook::Selected);
        }
        return;
    }
    // Reached only without a result, so a mark of true turns all three choices Correct, not just
    // the pick.
    if (markedRight) {
        // A match called off counts as right for everyone.
        SetChoiceLook(SeerChoiceLook::Correct);
        if (estimation == MatchSides::DRAW)
            txtBtnText->SetTextKey("TXT_WOMAN_LEAGUE_MATCH_CANCELLED");
    }
}

void ViewEventsFootballSeerGeneral::Registration()
{
    BaseView::Registration();
    btnSelf->Clicked.Subscribe(this, &ViewEventsFootballSeerGeneral::OnTapped);
}

void ViewEventsFootballSeerGeneral::OnShown()
{
    BaseView::OnShown();
    ShowShares();
}

void ViewEventsFootballSeerGeneral::SetData(const DataOracleMatchEstimationDetails& data)
{
    _data = data;
    const QString estimation = Text(data.Estimation);
    const bool started = HasKickedOff(data);
    if (started && IsPicked(data)) {
        for (SeerChoice* choice : {imgContentForAway, imgContentForDraw, imgContentForHome})
            choice->Check(estimation, data.Result, data.isPredictionCorrect);
        // No value means not yet decided, so the event waits for a verdict.
        if (data.isPredictionCorrect) {
            _isCorrectAnswer = *data.isPredictionCorrect;
            CorrectAnswerDecidedWomanSeer.Raise(_isCorrectAnswer);
        }
    } else if (started) {
        // A started match without a pick reports false at once, decided or not.
        CorrectAnswerDecidedWomanSeer.Raise(false);
    } else if (IsPicked(data)) {
        for (SeerChoice* choice : {imgContentForHome, imgContentForAway, imgContentForDraw})
            if (choice->Estimation() == estimation) {
                SetSelectedWomanLeagueButtonContent(choice);
                break;
            }
    }
    // Before the kick-off the scores are not shown.
    const bool before = data.matchDate && !started;
    txtAwayTeamName->SetText(Text(data.AwayTeamAbbreviation));
    // A match without a date has before false, so its scores appear.
    txtAwayTeamScore->SetText(before ? QString() : QString::number(data.AwayTeamScore));
    txtHomeTeamName->SetText(Text(data.HomeTeamAbbreviation));
    txtHomeTeamScore->SetText(before ? QString() : QString::number(data.HomeTeamScore));
}

void ViewEventsFootballSeerGeneral::SetSelectedWomanLeagueButtonContent(SeerChoice* choice)
{
    // At most one choice is marked through here; passing null just clears the mark.
    if (_selected)
        _selected->SetChoiceLook(SeerChoiceLook::Default);
    _selected = choice;
    if (_selected)
        _selected->SetChoiceLook(SeerChoiceLook::Selected);
}

void ViewEventsFootballSeerGeneral::SetHomeTeamLogo(const QString& url)
{
    ShowRemotePicture(imgHomeTeamLogo, url, Days(90));
}

void ViewEventsFootballSeerGeneral::SetAwayTeamLogo(const QString& url)
{
    ShowRemotePicture(imgAwayTeamLogo, url, Days(90));
}

// The bars fill each time the card is shown, in the men's league only.
Task<> ViewEventsFootballSeerGeneral::ShowShares()
{
    // _data is read a frame later, so a record set in the same frame as the showing still counts.
    co_await NextFrame();
    const PanelSeer* screen = PanelSeer::Instance();
    if (!screen || !screen->IsSendManLeagueRequest())
        co_return;
    SetHomeShare(_data.HomeEstimationRate);
    SetAwayShare(_data.AwayEstimationRate);
    SetDrawShare(_data.DrawEstimationRate);
}

void ViewEventsFootballSeerGeneral::OnTapped()
{
    SFXManager::ButtonClickSoundAction();
    PanelSeer* screen = PanelSeer::Instance();
    if (!screen)
        return;
    const DataOracleMatchEstimationDetails data = _data;
    // The dots follow the list of the league shown.
    const auto& shown = screen->ShownList();
    // The third match of the list gives 2, a match not in it gives -1. The index is taken before
    // ClearDetail changes the screen.
    const auto at = std::ranges::find(shown, data.MatchId, &DataOracleMatchEstimationDetails::MatchId);
    const int index = at == shown.end() ? -1 : int(at - shown.begin());
    screen->ClearDetail();
    screen->OpenCard(data, index, true);
    screen->ClearLeagueViews();
}

} // namespace kestrova
