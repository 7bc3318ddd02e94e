/*
 * Runs one match's card from its entrance to the hand-over of the pick. A choice goes through
 * Choose, which plays the press, then SendSelectionRequest, which flies the card off, and ends in
 * OnSendAnimationCompleted, which gives the pick to PanelSeer and destroys the card. The static
 * instance lets the tappable parts find the live card. Initialize must run before InitData, which
 * relies on the country check made there.
 */
#include "screens/predictions/card/ViewEventsAnimationFootballSeerMan.h"

#include "core/Async.h"
#include "engine/tween/Tween.h"
#include "foundation/sound/SFXManager.h"
#include "net/ServerManager.h"
#include "screens/banners/ViewBannerSource.h"
#include "screens/predictions/PanelSeer.h"
#include "screens/predictions/card/RateView.h"
#include "user/state/TutorialFlags.h"
#include "user/state/UserIdentity.h"

namespace kestrova {

namespace {

constexpr auto PressTime = 100ms;
constexpr auto BringTime = 300ms;
constexpr auto SendTime = 250ms;

} // namespace

void ViewEventsAnimationFootballSeerMan::Initialize()
{
    // A new card replaces one that is still alive, so there is a single instance to reach.
    if (_instance && _instance != this)
        _instance->Destroy();
    BaseView::Initialize();
    _instance = this;
    // An unknown country counts as not allowed, and InitData then leaves both the banner and the
    // partner's rates untouched.
    _isCountryAllowed = UserIdentity::Instance()->IsCountryAllowed().value_or(false);
    // The card comes up from below.
    face->setOpacity(0);
    Tween::Fade(face, 1, BringTime);
    Tween::MoveY(face, 0, BringTime).From(face->height() / 8).SetEase(QEasingCurve::OutCubic);
}

void ViewEventsAnimationFootballSeerMan::Registration()
{
    BaseView::Registration();
    btnHomeTeam->Clicked.Subscribe(this, &ViewEventsAnimationFootballSeerMan::OnHomeTeamBtnSelfClicked);
    btnAwayTeam->Clicked.Subscribe(this, &ViewEventsAnimationFootballSeerMan::OnAwayTeamBtnSelfClicked);
    btnDraw->Clicked.Subscribe(this, &ViewEventsAnimationFootballSeerMan::OnBtnDrawCLicked);
}

void ViewEventsAnimationFootballSeerMan::AfterInitialize()
{
    BaseView::AfterInitialize();
    SFXManager::SfxSoundAction(SfxSound::OracleCoverClosing);
}

void ViewEventsAnimationFootballSeerMan::OnDestroy()
{
    BaseView::OnDestroy();
    // A replaced card may be torn down after its successor has registered; the check keeps it from
    // clearing the successor's entry.
    if (_instance == this)
        _instance = nullptr;
}

void ViewEventsAnimationFootballSeerMan::InitData(const DataOracleMatchEstimationDetails& data, bool isMan)
{
    _data = data;
    const auto [home, away, draw] =
        RoundingEstimates(data.HomeEstimationRate, data.AwayEstimationRate, data.DrawEstimationRate);
    // The bars and the draw share take the exact rates, while the texts take the rounded ones:
    // 33.4, 33.3 and 33.3 read as 33, 33 and 34.
    contentHomeTeam->UpdateSliderValue(data.HomeEstimationRate);
    contentHomeTeam->SetRate(home);
    contentAwayTeam->UpdateSliderValue(data.AwayEstimationRate);
    contentAwayTeam->SetRate(away);
    SetDrawShare(data.DrawEstimationRate);
    txtDrawRate->SetText(RateText(draw));
    if (_isCountryAllowed) {
        const bool rates = data.MatchRates.has_value();
        banner->setVisible(!rates);
        rateView->setVisible(rates);
        if (rates)
            rateView->SetData(data.MatchRates);
        else {
            banner->SetBannerTypes(isMan ? BannerTypes::SuperLeagueOracle : BannerTypes::WomenLeagueOracle);
            banner->Init();
        }
    }
    // The names, averages and form come at once; the crests follow as they load.
    contentHomeTeam->SetTeamInfoContent(Text(data.HomeTeamImageUrl), Items(data.HomeLastFiveMatches),
                                        data.HomeTeamAveragePoint, Text(data.HomeTeamAbbreviation));
    contentAwayTeam->SetTeamInfoContent(Text(data.AwayTeamImageUrl), Items(data.AwayLastFiveMatches),
                                        data.AwayTeamAveragePoint, Text(data.AwayTeamAbbreviation));
}

void ViewEventsAnimationFootballSeerMan::SetIndexView(int count, int index, bool completed)
{
    SetDotCount(count);
    SetDotsCompleted(completed);
    SetCurrentDot(index);
}

Task<> ViewEventsAnimationFootballSeerMan::Choose(QQuickItem* part, QString estimation)
{
    // One pick per card: a second tap while it leaves changes nothing.
    if (_chosen)
        co_return;
    _chosen = true;
    _estimation = std::move(estimation);
    // Disabling the buttons does not cover every way in: ViewEventsAnimationSeerParts calls the
    // same handlers directly, and there _chosen stops the second pick.
    SetButtonsInteractable(false);
    Tween::KillTarget(part);
    // The part shrinks and then grows back, 100 ms each, so the card starts to leave about 200 ms
    // after the tap.
    co_await Tween::Scale(part, 0.85, PressTime).SetEase(QEasingCurve::OutQuad);
    co_await Tween::Scale(part, 1, PressTime).SetEase(QEasingCurve::OutQuad);
    SendSelectionRequest();
}

void ViewEventsAnimationFootballSeerMan::SendSelectionRequest()
{
    const PanelSeer* screen = PanelSeer::Instance();
    // Goes out only while the tutorial flag is unset and the requests are for the men's league.
    if (!TutorialFlags::Instance()->IsPanelSeerTutorial() && screen && screen->IsSendManLeagueRequest())
        ServerManager::Instance()->Send<Opcodes::TutorialIsOver>(OptionalText("PanelSeer"));
    // Fade and move run side by side for the same time; only the end of the move carries the pick
    // on.
    Tween::Fade(face, 0, SendTime);
    Tween::MoveY(face, -face->height() / 6, SendTime)
        .SetEase(QEasingCurve::InCubic)
        .OnComplete([guarded = QPointer(this)] {
            // The pointer turns null if the card is destroyed in mid-flight, and then no pick is
            // written.
            if (guarded)
                guarded->OnSendAnimationCompleted();
        });
}

void ViewEventsAnimationFootballSeerMan::OnSendAnimationCompleted()
{
    // The match id and the pick are this card's own fields, so they are handed over before it is
    // destroyed. With no screen left, the pick is dropped and the card still goes.
    if (PanelSeer* screen = PanelSeer::Instance())
        screen->WritePick(_data.MatchId, _estimation);
    Destroy();
}

void ViewEventsAnimationFootballSeerMan::SetButtonsInteractable(bool interactable)
{
    for (Button* button : {btnHomeTeam, btnAwayTeam, btnDraw})
        button->SetInteractable(interactable);
}

} // namespace kestrova
