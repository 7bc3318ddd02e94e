#pragma once

#include "engine/controls/Label.h"
#include "protocol/records/CouponRecords.h"
#include "ui/panels/base/BaseView.h"

namespace kestrova {

/// A promo code that the player has won, with its reward and when it was claimed.
class ViewMyPastFreeKickCodes : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtDateOfPurchase)
    FIELD(Label, txtTimeOfPurchase)
    FIELD(Label, txtAwardsCodes)
    FIELD(Label, txtRewardType)

public:
    const DataFreeKickCoupon& Data() const { return _data; }
    void SetData(const DataFreeKickCoupon& coupon);

private:
    DataFreeKickCoupon _data;
};

} // namespace kestrova
