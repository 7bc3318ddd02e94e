/*
 * Slides the side menu in and out and opens the destinations behind its buttons. Initialize notes
 * the closed position and hides the entries that the server switches off, then OnShown slides the
 * menu open. There are two ways out: DeActivate closes it without a slide, when another panel is
 * initialised or the game restarts, while the close button at rest slides it back first and
 * MovingAction then destroys it. Both set _closing, so closing starts only once, and both cancel
 * _cts, which the opening slide runs on.
 */
#include "screens/settings/menu/PanelSideBar.h"

#include "analytics/EventPublisher.h"
#include "analytics/EventsConstants.h"
#include "core/Async.h"
#include "engine/tween/Tween.h"
#include "foundation/sound/SFXManager.h"
#include "session/GameManager.h"
#include "ui/panels/data/CommonPanelData.h"
#include "ui/panels/data/ProfilePanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/ServerSwitches.h"
#include "user/state/UserIdentity.h"

namespace kestrova {

namespace {

void SetAllVisible(const QList<QQuickItem*>& items, bool visible)
{
    for (QQuickItem* item : items)
        item->setVisible(visible);
}

void OpenOnTap(Button* button, PanelTypes type, QObject* owner)
{
    // The type is copied into the callback, which runs after this call has returned.
    button->Clicked.Subscribe(owner, [type] { PanelService::OpenPanel(type); });
}

} // namespace

void PanelSideBar::Initialize()
{
    BasePanel::Initialize();
    // Read before any slide moves the item, since the closed position is kept nowhere else.
    _defaultAnchoredPos = sideBar->x();
    objNewCouponStar->setVisible(ServerSwitches::Instance()->IsNewCoupon());
    if (!ServerSwitches::Instance()->IsSeasonSummary())
        SetAllVisible(objRecaplist, false);
    if (!ServerSwitches::Instance()->IsActivePromoCode())
        SetAllVisible(objsPromo, false);
    SetAllVisible(objHelpDesc, ServerSwitches::Instance()->IsActiveShowHelpDeskArea());
    // Not awaited: the menu opens at once, and the restricted entries go when the country's answer
    // is there.
    ApplyCountryRestrictions();
}

void PanelSideBar::Registration()
{
    BasePanel::Registration();
    OpenOnTap(btnGetAwardsPanel, PanelTypes::Rewards, this);
    OpenOnTap(btnGetFaqPanel, PanelTypes::FrequentlyAskedQuestions, this);
    OpenOnTap(btnGetGameRulesPanel, PanelTypes::GameRules, this);
    OpenOnTap(btnGetLeaderboard, PanelTypes::OverallRanking, this);
    OpenOnTap(btnSettings, PanelTypes::Settings, this);
    OpenOnTap(btnEnterPromoCode, PanelTypes::PromoCode, this);
    OpenOnTap(btnRecap, PanelTypes::Recap, this);
    // The contact entry only sounds its button, as every entry does.
    btnGetContactPanel->Clicked.Subscribe(this, [] {});
    btnGetProfilePanel->Clicked.Subscribe(this, &PanelSideBar::OnBtnGetProfilePanelClicked);
    btnHelpShiftContact->Clicked.Subscribe(this, &PanelSideBar::OnBtnHelpShiftContactClicked);
    btnClose->Clicked.Subscribe(this, &PanelSideBar::OnBtnCloseClicked);

    PanelInitialized.Subscribe(this, &PanelSideBar::OnPanelInitialized);
    GameManager::GameRestartAction.Subscribe(this, &PanelSideBar::DeActivate);
}

void PanelSideBar::OnShown()
{
    BasePanel::OnShown();
    SFXManager::SfxSoundAction(SfxSound::Swipe);
    MovingAction(targetAnchoredPos, _cts.Token());
}

void PanelSideBar::DeActivate()
{
    // Several events can ask for closing; after the first, the others end here.
    if (_closing)
        return;
    _closing = true;
    BasePanel::DeActivate();
    _cts.Cancel();
    SFXManager::SfxSoundAction(SfxSound::Swipe);
    MovingAction(_defaultAnchoredPos, _cts.Token());
}

Task<> PanelSideBar::ApplyCountryRestrictions()
{
    // The optional is empty until the answer is known. After that only a definite false hides the
    // entries.
    co_await WaitUntil(this, [] { return UserIdentity::Instance()->IsCountryAllowed().has_value(); });
    if (UserIdentity::Instance()->IsCountryAllowed() == false)
        SetAllVisible(restrictedObjects, false);
}

Task<> PanelSideBar::MovingAction(double target, CancellationToken token)
{
    // A cancelled token ends the call before anything moves, as happens when DeActivate has just
    // cancelled _cts.
    if (token.IsCancelled())
        co_return;
    _sliding = true;
    co_await Tween::MoveX(sideBar, target, SlideTime).SetEase(Ease::InOutQuad).Finished(token);
    _sliding = false;
    // Only a slide to the closed position ends the panel. qFuzzyCompare compares relatively and
    // does not work against zero, so both sides are raised by 1: a closed position of 0 is
    // compared as 1 with 1.
    if (qFuzzyCompare(target + 1, _defaultAnchoredPos + 1))
        Destroy();
}

void PanelSideBar::OnPanelInitialized(BasePanel* panel)
{
    // The menu's own initialisation is passed over, or it would close itself on opening.
    if (panel != this)
        DeActivate();
}

void PanelSideBar::OnBtnCloseClicked()
{
    // Still sliding in, the menu simply goes; at rest it slides out first.
    if (_sliding || _closing)
        return DeActivate();
    // Set before the slide, so that a restart or a new panel during it does not close the menu a
    // second time.
    _closing = true;
    _cts.Cancel();
    SFXManager::SfxSoundAction(SfxSound::Swipe);
    // A fresh token, because that of _cts is cancelled by now and would stop this slide, and the
    // Destroy after it, from happening.
    MovingAction(_defaultAnchoredPos, CancellationToken());
}

void PanelSideBar::OnBtnGetProfilePanelClicked()
{
    EventPublisher::NotifyObservers(EventsConstants::USER_PROFILE);
    PanelService::OpenPanel(PanelTypes::Profile,
                            PanelProfileProvider::Data{PanelProfileProvider::OwnTeamDetails(), ProfileState::Profile});
}

Task<> PanelSideBar::OnBtnHelpShiftContactClicked()
{
    const QString address = ServerSwitches::Instance()->HelpDeskUrl();
    if (address.isEmpty())
        co_return;
    co_await PanelService::OpenPanel(PanelTypes::WebPage, PanelWebPageProvider::Data{address});
    // Opening the page may have closed the menu already through OnPanelInitialized; _closing then
    // makes this call return at once.
    DeActivate();
}

} // namespace kestrova
