#pragma once

#include "core/Service.h"
#include "game/coupons/CouponManager.h"
#include "screens/home/DeepLinkHandler.h"
#include "screens/home/NotificationHandler.h"
#include "screens/home/squad/OuterLayerInnerPanelCreateTeam.h"
#include "screens/home/topbar/NavbarTopHome.h"
#include "session/time/TimeManager.h"
#include "ui/panels/base/NavbarElement.h"
#include "ui/panels/base/StandalonePanel.h"

namespace kestrova {

/// The screen that a session lands on and returns to; others hide it without destroying it. It also owns the last
/// stage of start-up: once the first squad is there it opens the curtain and sets the queued popups going.
class PanelHome : public StandalonePanel, public INavbarElement, public Findable<PanelHome>
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(NavbarTopHome, header)
    FIELD(Label, timeText)
    FIELD(QQuickItem, newCouponIcon)
    FIELD(OuterLayerInnerPanelCreateTeam, outerLayerInnerPanelCreateTeam)

public:
    bool NavbarEnabled() const override { return true; }
    kestrova::NavbarButtonType NavbarButtonType() const override { return kestrova::NavbarButtonType::Home; }
    bool ClosesDialogs() const override { return true; }

    void Activate() override;
    void DeActivate() override { SetActive(false); }
    /// Lets the next first squad start the game again.
    void Reset();

    // For tutorials to point at.
    NavbarTopHome* GetHeader() const { return header; }
    Button* CreateTeamButtonObject() const { return header->ButtonCreateTeam(); }

    /// Early in every game start: the moment to queue the tutorials that the user has not finished.
    static inline Event<> QueueingTutorials;

protected:
    void Registration() override;
    void AfterInitialize() override;
    void OnUpdate(Seconds delta) override;

private:
    void OnCurrentWeekSquadChanged(const SquadData& squad);
    void StartGameOnce();
    Task<> StartGame(CancellationToken session);
    Task<> DequeueForGameStart(CancellationToken session);
    Task<> WaitForBundles(CancellationToken session);
    void OnPanelActivatedAndReadyToUse();
    void UpdateTimeText(std::chrono::seconds left);
    void UpdateCouponIcon(bool isNew) { newCouponIcon->setVisible(isNew); }

    DeepLinkHandler _deepLinkHandler;
    NotificationHandler _notificationHandler;
    CouponManager _couponManager;
    TimeManager _timeManager;
    bool _isInitialDataPosted = false;
    /// Ends a game start that a restart has overtaken.
    CancellationSource _session;
    Subscription _readyToUse;
    std::optional<std::chrono::seconds> _shownTime;
};

} // namespace kestrova
