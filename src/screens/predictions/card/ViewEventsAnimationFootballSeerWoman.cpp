/*
 * Shows both teams with their form and takes a single pick. Choose stores the pick and awaits the
 * swing, and SendSelectionRequest then writes it to PanelSeer and destroys the card. The stored
 * pick also serves as the mark that a choice was made, and the static instance is how the tappable
 * parts reach the live card.
 */
#include "screens/predictions/card/ViewEventsAnimationFootballSeerWoman.h"

#include "core/Async.h"
#include "engine/tween/Tween.h"
#include "foundation/pictures/RemotePicture.h"
#include "foundation/sound/SFXManager.h"
#include "screens/predictions/PanelSeer.h"
#include "screens/predictions/card/TeamInfoTableContentMan.h"

namespace kestrova {

namespace {

constexpr auto SwingTime = 300ms;

} // namespace

void TeamInfoTableContentWoman::SetTeamInfoContent(const QString& logoUrl,
                                                   const std::vector<std::optional<MatchResults>>& results,
                                                   const QString& teamName)
{
    txtTeamNameAbr->SetText(teamName);
    ShowRemotePicture(imgTeamLogo, logoUrl, Days(90));
    // Results beyond the number of labels are left out, and a missing or unknown one gets the
    // "none" letter.
    for (std::size_t k = 0; k < results.size() && k < std::size_t(txtListLastFiveMatches.size()); ++k)
        txtListLastFiveMatches[qsizetype(k)]->SetTextKey(ResultKey(results[k]));
}

void ViewEventsAnimationFootballSeerWoman::Initialize()
{
    // An older card still alive gives way to the new one, so one instance remains.
    if (_instance && _instance != this)
        _instance->Destroy();
    BaseView::Initialize();
    _instance = this;
}

void ViewEventsAnimationFootballSeerWoman::OnDestroy()
{
    BaseView::OnDestroy();
    // Clears the entry only if it is still this card's, so a late teardown leaves a newer card
    // registered.
    if (_instance == this)
        _instance = nullptr;
}

void ViewEventsAnimationFootballSeerWoman::SetData(const DataOracleMatchEstimationDetails& data)
{
    _data = data;
    // The names and form come at once; the crests follow as they load.
    contentHomeTeam->SetTeamInfoContent(Text(data.HomeTeamImageUrl), Items(data.HomeLastFiveMatches),
                                        Text(data.HomeTeamAbbreviation));
    contentAwayTeam->SetTeamInfoContent(Text(data.AwayTeamImageUrl), Items(data.AwayLastFiveMatches),
                                        Text(data.AwayTeamAbbreviation));
}

// The card swings off towards the picked side, or drops for a draw, and then hands the pick over.
Task<> ViewEventsAnimationFootballSeerWoman::Choose(QString estimation)
{
    // A pick already stored means the card is on its way out, so further taps end here; this
    // relies on a pick never being an empty text.
    if (!_estimation.isEmpty())
        co_return;
    _estimation = std::move(estimation);
    SFXManager::ButtonClickSoundAction();
    Tween::KillTarget(face);
    // Not awaited, so the fade runs during the swing below, which takes the same time.
    Tween::Fade(face, 0, SwingTime);
    // For a face 300 wide, home gives a target of -300 and away 300. A draw gives 0 and takes the
    // other branch, which for a height of 400 moves the face to 100.
    const double sideways = _estimation == MatchSides::HOME ? -1 : _estimation == MatchSides::AWAY ? 1 : 0;
    if (sideways != 0)
        co_await Tween::MoveX(face, sideways * face->width(), SwingTime).SetEase(QEasingCurve::InCubic);
    else
        co_await Tween::MoveY(face, face->height() / 4, SwingTime).SetEase(QEasingCurve::InCubic);
    SendSelectionRequest();
}

void ViewEventsAnimationFootballSeerWoman::SendSelectionRequest()
{
    if (PanelSeer* screen = PanelSeer::Instance())
        screen->WritePick(_data.MatchId, _estimation);
    Destroy();
}

} // namespace kestrova
