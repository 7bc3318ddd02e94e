/*
 * Keeps a copy of a claimed coupon for Data() and fills the four labels from it.
 */
#include "ui/widgets/views/ViewMyPastFreeKickCodes.h"

#include <QDateTime>

namespace kestrova {

void ViewMyPastFreeKickCodes::SetData(const DataFreeKickCoupon& coupon)
{
    _data = coupon;
    // Without a claim time the QDateTime is invalid and formats to an empty string, so both labels
    // go blank.
    const QDateTime claimed = coupon.ClaimedAt ? coupon.ClaimedAt->ToQDateTime().toLocalTime() : QDateTime();
    txtDateOfPurchase->SetText(claimed.toString("dd.MM.yyyy"));
    txtTimeOfPurchase->SetText(claimed.toString("HH:mm:ss"));
    txtAwardsCodes->SetText(Text(coupon.Code));
    txtRewardType->SetText(Text(coupon.FreeKickTitle));
}

} // namespace kestrova
