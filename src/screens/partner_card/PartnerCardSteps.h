#pragma once

#include "engine/controls/Controls.h"
#include "ui/panels/base/BaseView.h"

namespace kestrova {

/// The look of a step of the partner card: the one to do now, one locked behind the step before, or one done.
enum class PanelViRivoViewStateType
{
    Active = 0,
    Passive = 1,
    Success = 2
};

/// A step on the way to a linked fuel card. The screen decides each step's look; a step that the user completes
/// raises ViewClicked so that the screen can unlock the next one.
class PanelViRivoBaseView : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    /// The step's ground, whose opacity tells the looks apart.
    FIELD(QQuickItem, bgImage)

public:
    Event<PanelViRivoBaseView*> ViewClicked;

    /// Every step kind says what done means for it.
    virtual bool IsCompleted() const;
    void SetState(PanelViRivoViewStateType state);
    std::optional<PanelViRivoViewStateType> State() const { return _state; }

protected:
    // A kind supports the looks that it overrides; asking another is logged and changes nothing.
    virtual bool UpdateActiveState() { return false; }
    virtual bool UpdatePassiveState() { return false; }
    virtual bool UpdateSuccessState() { return false; }
    /// Stops the fade of the previous look first, so that two never fight over the ground.
    void FadeGround(double opacity);

private:
    std::optional<PanelViRivoViewStateType> _state;
};

/// The plate step: the plate input and its button while no card is linked, the linked plate and the fuel check after.
class EnterPlateView : public PanelViRivoBaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, activeContent)
    FIELD(QQuickItem, passiveAndSuccessContent)
    FIELD(QQuickItem, activeAndPassiveIndicator)
    FIELD(QQuickItem, successIndicator)
    FIELD(Button, saveButton)
    FIELD(Button, fuelButton)
    FIELD(InputField, iFLicensePlate)

public:
    /// A card is linked to the account.
    bool IsCompleted() const override;

protected:
    bool UpdateActiveState() override;
    bool UpdatePassiveState() override;
    bool UpdateSuccessState() override;

private:
    void ShowEntry(bool usable);
};

/// A step done outside the game, such as installing the card issuer's app: its button opens `url` and remembers,
/// under `prefKey`, that the step is done.
class PartnerMobileView : public PanelViRivoBaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, activeContent)
    FIELD(QQuickItem, passiveContent)
    FIELD(QQuickItem, successContent)
    FIELD(QQuickItem, activeAndPassiveIndicator)
    FIELD(QQuickItem, successIndicator)
    FIELD(Button, redirectButton)
    SETTING(QString, url, {})
    SETTING(QString, prefKey, {})

public:
    bool IsCompleted() const override;
    Button* RedirectButton() const { return redirectButton; }

protected:
    void Registration() override;
    bool UpdateActiveState() override;
    bool UpdatePassiveState() override;
    bool UpdateSuccessState() override;

private:
    void OnRedirectClicked();
    void Show(PanelViRivoViewStateType state);
};

/// The decision of the unregistered layout: a step is done, the one to do now, or still locked.
PanelViRivoViewStateType DetermineState(bool completed, bool previousCompleted);

} // namespace kestrova
