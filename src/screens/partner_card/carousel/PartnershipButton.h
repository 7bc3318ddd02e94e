#pragma once

#include "engine/controls/Controls.h"
#include "engine/tween/Tween.h"
#include "ui/kit/Badge.h"
#include "ui/panels/base/MyUI.h"

namespace kestrova {

class PanelPartnership;

/// Home's button to the partner carousel, with the number of slides that the user has not seen yet. It shows once
/// the slides are fetched after sign-in, where the user's country allows them.
class PartnershipButton : public MyUI
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, partnershipButtonImage)
    FIELD(Badge, partnershipRedObject)
    FIELD(Button, partnershipButton)

public:
    PanelPartnership* Carousel() const { return panelPartnership; }
    /// The endless pulse of the button's picture.
    void SetAnimation();

protected:
    void Registration() override;
    void OnDestroy() override;

private:
    Task<> OnInitialData();
    void SetPanelPartnership();
    void UpdatePartnershipNotification();
    void OnPartnershipButtonClicked();

    QPointer<PanelPartnership> panelPartnership;
    CancellationSource _fetch;
};

} // namespace kestrova
