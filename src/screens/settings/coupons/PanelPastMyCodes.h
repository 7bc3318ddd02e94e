#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/CouponRecords.h"
#include "ui/panels/base/StandalonePanel.h"
#include "ui/panels/headers/TitleHeaderView.h"

namespace kestrova {

/// The coupons that the player has won, and the way to redeem a code. Showing them also notes them on this device, so
/// that none counts as new.
class PanelPastMyCodes : public StandalonePanel, public ITitleHeader
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(ScrollView, scroll)
    FIELD(QQuickItem, content)
    FIELD(QQuickItem, emptyOBJ)
    FIELD(Button, btnEnterCode)

public:
    bool NavbarEnabled() const override { return true; }
    TitleHeaderView::Data TitleHeaderData() override;

    void CodesHistoryCreated(const DataFreeKickCoupons& coupons);

protected:
    void Initialize() override;
    void Registration() override;

private:
    void UpdateJsonFile(const std::vector<OptionalText>& list);
    void MakeCardsInSight();
    void MakeCardsInSightLater();
    bool CardsReachBeyondSight() const;

    std::vector<DataFreeKickCoupon> _coupons;
    std::size_t _made = 0;
};

} // namespace kestrova
