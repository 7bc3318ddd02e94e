#pragma once

#include "core/Cancellation.h"
#include "engine/controls/Controls.h"
#include "ui/panels/base/BasePanel.h"

namespace kestrova {

/// The menu that slides in over Home with the secondary destinations. It never joins the back stack: opening any
/// panel from it closes it, and each opening makes a new one.
class PanelSideBar : public BasePanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, sideBar)
    FIELD(Button, btnGetAwardsPanel)
    FIELD(Button, btnGetFaqPanel)
    FIELD(Button, btnGetGameRulesPanel)
    FIELD(Button, btnGetContactPanel)
    FIELD(Button, btnGetProfilePanel)
    FIELD(Button, btnGetLeaderboard)
    FIELD(Button, btnHelpShiftContact)
    FIELD(Button, btnClose)
    FIELD(Button, btnSettings)
    FIELD(Button, btnEnterPromoCode)
    FIELD(Button, btnRecap)
    FIELD(QQuickItem, objNewCouponStar)
    FIELD_LIST(QQuickItem, objRecaplist)
    FIELD_LIST(QQuickItem, objsPromo)
    FIELD_LIST(QQuickItem, objHelpDesc)
    FIELD_LIST(QQuickItem, restrictedObjects)
    /// The open position of the sliding rectangle; where it rests at creation is its closed one.
    SETTING(double, targetAnchoredPos, 0)

public:
    static constexpr Seconds SlideTime = 350ms;

    void DeActivate() override;

protected:
    void Initialize() override;
    void Registration() override;
    void OnShown() override;

private:
    Task<> ApplyCountryRestrictions();
    Task<> MovingAction(double target, CancellationToken token);
    void OnPanelInitialized(BasePanel* panel);
    void OnBtnCloseClicked();
    void OnBtnGetProfilePanelClicked();
    Task<> OnBtnHelpShiftContactClicked();

    double _defaultAnchoredPos = 0;
    CancellationSource _cts;
    bool _sliding = false;
    bool _closing = false;
};

} // namespace kestrova
