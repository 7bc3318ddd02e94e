/*
 * Holds the two consent toggles and raises Finished when the user continues; the owner then reads
 * the answers from the toggles. Only the terms toggle governs the continue button, so the notice
 * may stay off.
 */
#include "screens/onboarding/consent/PanelPrivacyPermissonScene.h"

#include "analytics/EventPublisher.h"
#include "analytics/EventsConstants.h"
#include "core/FrameLoop.h"
#include "ui/panels/navigation/PanelService.h"

#include <cmath>

namespace kestrova {

namespace {

void OpenLegalPage(PanelTypes page, const QString& event)
{
    PanelService::OpenPanel(page);
    EventPublisher::NotifyObservers(event);
}

} // namespace

void PanelPrivacyPermissonScene::Registration()
{
    BasePanel::Registration();
    tooglTermsOfUseValidationStatus->ValueChanged.Subscribe(this, &PanelPrivacyPermissonScene::OnTermsChanged);
    btnGetTermsOfUsePanel->Clicked.Subscribe(
        this, [] { OpenLegalPage(PanelTypes::TermOfUse, EventsConstants::TERMS_OF_USE_OPEN); });
    btnGetKvkkPanel->Clicked.Subscribe(this, [] { OpenLegalPage(PanelTypes::Kvkk, EventsConstants::PDPL_OPEN); });
    btnContinue->Clicked.Subscribe(this, [this] { Finished.Raise(); });
}

void PanelPrivacyPermissonScene::OnShown()
{
    BasePanel::OnShown();
    // Every showing starts from these values, so choices made in an earlier showing are not kept.
    tooglTermsOfUseValidationStatus->SetIsOn(true);
    tooglKvkkValidationStatus->SetIsOn(false);
}

void PanelPrivacyPermissonScene::OnUpdate(Seconds)
{
    // A triangle wave with a period of two seconds: time 0.5 gives 0.5, 1 gives 1, and 3.25 leaves
    // 1.25, which gives 0.75.
    SetPulse(1 - std::abs(std::fmod(FrameLoop::Instance()->Time().count(), 2) - 1));
}

void PanelPrivacyPermissonScene::OnTermsChanged(bool accepted)
{
    btnContinue->SetInteractable(accepted);
    SetUpdating(!accepted);
}

} // namespace kestrova
