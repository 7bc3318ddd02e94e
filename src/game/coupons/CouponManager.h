#pragma once

#include "core/Event.h"
#include "protocol/records/CouponRecords.h"

#include <QObject>

namespace kestrova {

/// Asks once for the user's free-kick coupons, and tells whether one of them is new to this device.
class CouponManager : public QObject
{
public:
    void Initialize();
    /// Stops waiting for the answer, as destruction does.
    void Cleanup() { _actionCouponServerListener.Cancel(); }

    Event<bool> OnNewCouponAvailable;

private:
    void OnCoupons(const std::optional<DataFreeKickCoupons>& answer, std::optional<bool> error);

    Subscription _actionCouponServerListener;
};

} // namespace kestrova
