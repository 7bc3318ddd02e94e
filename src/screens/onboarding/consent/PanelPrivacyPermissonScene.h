#pragma once

#include "engine/controls/Controls.h"
#include "ui/panels/base/BasePanel.h"

namespace kestrova {

/// The consent step of the first run: the terms of use, which must be accepted, and the personal-data notice.
class PanelPrivacyPermissonScene : public BasePanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Toggle, tooglTermsOfUseValidationStatus)
    FIELD(Toggle, tooglKvkkValidationStatus)
    FIELD(Button, btnGetTermsOfUsePanel)
    FIELD(Button, btnGetKvkkPanel)
    FIELD(Button, btnContinue)
    /// Swings from 0 to 1 and back while the terms are not accepted, to draw the eye to their box.
    STATE(double, pulse, Pulse, 0)

public:
    bool IsTermOfUseAccepted() const { return tooglTermsOfUseValidationStatus->IsOn(); }
    bool IsKvkkAccepted() const { return tooglKvkkValidationStatus->IsOn(); }

    void DeActivate() override { SetActive(false); }

    Event<> Finished;

protected:
    void Registration() override;
    void OnShown() override;
    void OnUpdate(Seconds delta) override;

private:
    void OnTermsChanged(bool accepted);
};

} // namespace kestrova
