/*
 * Requests the coupons and compares the answer with the codes in CouponHistory, then publishes the
 * result as a server switch and as an event. It does not write the history, so a coupon stays new
 * until its code is stored elsewhere.
 */
#include "game/coupons/CouponManager.h"

#include "game/coupons/CouponHistory.h"
#include "net/ServerManager.h"
#include "user/state/ServerSwitches.h"
#include "user/state/UserIdentity.h"

namespace kestrova {

void CouponManager::Initialize()
{
    // Drops the handler of an earlier call, so repeated calls leave one listener.
    Cleanup();
    ServerManager* server = ServerManager::Instance();
    _actionCouponServerListener = server->RegisterHandler<Opcodes::FreeKickGetCoupons>(this, &CouponManager::OnCoupons);
    server->Send<Opcodes::FreeKickGetCoupons>({.showLoading = false});
}

void CouponManager::OnCoupons(const std::optional<DataFreeKickCoupons>& answer, std::optional<bool> error)
{
    if (error.value_or(false))
        return;
    Cleanup();

    const QJsonArray seen = CouponHistory::Read(UserIdentity::Instance()->UserId());
    const auto isNew = [&seen](const DataFreeKickCoupon& coupon) { return !seen.contains(Text(coupon.Code)); };
    // An answer without data counts as nothing new, and listeners still hear false.
    const bool hasNew = answer && std::ranges::any_of(Items(answer->Coupons), isNew);
    ServerSwitches::Instance()->SetIsNewCoupon(hasNew);
    OnNewCouponAvailable.Raise(hasNew);
}

} // namespace kestrova
