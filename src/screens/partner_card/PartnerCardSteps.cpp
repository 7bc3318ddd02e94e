#include "screens/partner_card/PartnerCardSteps.h"

#include "core/Error.h"
#include "core/Log.h"
#include "engine/tween/Tween.h"
#include "foundation/storage/LocalPrefs.h"
#include "foundation/storage/PlayerPrefConstants.h"
#include "platform/UrlOpener.h"
#include "user/state/UserProfile.h"

namespace kestrova {

namespace {

constexpr Seconds FadeTime{0.2};
constexpr double ShownOpacity = 0.9;
constexpr double LockedOpacity = 0.7;

const char* NameOf(PanelViRivoViewStateType state)
{
    switch (state) {
    case PanelViRivoViewStateType::Active:
        return "Active";
    case PanelViRivoViewStateType::Passive:
        return "Passive";
    case PanelViRivoViewStateType::Success:
        return "Success";
    }
    return "?";
}

} // namespace

PanelViRivoViewStateType DetermineState(bool completed, bool previousCompleted)
{
    if (!previousCompleted)
        return PanelViRivoViewStateType::Passive;
    return completed ? PanelViRivoViewStateType::Success : PanelViRivoViewStateType::Active;
}

bool PanelViRivoBaseView::IsCompleted() const
{
    throw Error("{0} does not say when it is completed", metaObject()->className());
}

void PanelViRivoBaseView::SetState(PanelViRivoViewStateType state)
{
    bool applied = false;
    switch (state) {
    case PanelViRivoViewStateType::Active:
        applied = UpdateActiveState();
        break;
    case PanelViRivoViewStateType::Passive:
        applied = UpdatePassiveState();
        break;
    case PanelViRivoViewStateType::Success:
        applied = UpdateSuccessState();
        break;
    }
    if (!applied) {
        Log::Error("Invalid state transition: {0} is not supported on {1}", NameOf(state), metaObject()->className());
        return;
    }
    _state = state;
}

void PanelViRivoBaseView::FadeGround(double opacity)
{
    Tween::KillTarget(bgImage);
    Tween::Fade(bgImage, opacity, FadeTime);
}

bool EnterPlateView::IsCompleted() const
{
    return UserProfile::Instance()->AccountDetails().HasPartnerCard();
}

void EnterPlateView::ShowEntry(bool usable)
{
    FadeGround(usable ? ShownOpacity : LockedOpacity);
    saveButton->SetInteractable(usable);
    iFLicensePlate->SetInteractable(usable);
    activeContent->setVisible(true);
    activeAndPassiveIndicator->setVisible(true);
    passiveAndSuccessContent->setVisible(false);
    successIndicator->setVisible(false);
}

bool EnterPlateView::UpdateActiveState()
{
    ShowEntry(true);
    return true;
}

bool EnterPlateView::UpdatePassiveState()
{
    ShowEntry(false);
    return true;
}

bool EnterPlateView::UpdateSuccessState()
{
    FadeGround(ShownOpacity);
    passiveAndSuccessContent->setVisible(true);
    successIndicator->setVisible(true);
    fuelButton->SetActive(true);
    activeContent->setVisible(false);
    activeAndPassiveIndicator->setVisible(false);
    return true;
}

bool PartnerMobileView::IsCompleted() const
{
    return LocalPrefs::TryGet(prefKey) && LocalPrefs::GetInt(prefKey) == 1;
}

void PartnerMobileView::Registration()
{
    PanelViRivoBaseView::Registration();
    redirectButton->Clicked.Subscribe(this, &PartnerMobileView::OnRedirectClicked);
}

void PartnerMobileView::Show(PanelViRivoViewStateType state)
{
    using enum PanelViRivoViewStateType;
    FadeGround(state == Active ? ShownOpacity : LockedOpacity);
    activeContent->setVisible(state == Active);
    passiveContent->setVisible(state == Passive);
    successContent->setVisible(state == Success);
    activeAndPassiveIndicator->setVisible(state != Success);
    successIndicator->setVisible(state == Success);
}

bool PartnerMobileView::UpdateActiveState()
{
    Show(PanelViRivoViewStateType::Active);
    return true;
}

bool PartnerMobileView::UpdatePassiveState()
{
    Show(PanelViRivoViewStateType::Passive);
    return true;
}

bool PartnerMobileView::UpdateSuccessState()
{
    Show(PanelViRivoViewStateType::Success);
    return true;
}

void PartnerMobileView::OnRedirectClicked()
{
    LocalPrefs::Set(prefKey, 1);
    PlayerPrefConstants::AddDeleteOnUserChanged(prefKey);
    SetState(PanelViRivoViewStateType::Success);
    if (!UrlOpener::Instance()->Open(url.trimmed()))
        Log::Warning("The system did not open {0}", url.trimmed());
    ViewClicked.Raise(this);
}

} // namespace kestrova
