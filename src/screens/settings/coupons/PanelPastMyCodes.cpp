#include "screens/settings/coupons/PanelPastMyCodes.h"

#include "core/Log.h"
#include "foundation/language/Language.h"
#include "foundation/views/Factory.h"
#include "game/coupons/CouponHistory.h"
#include "screens/settings/coupons/DialogEnterPromoCode.h"
#include "screens/settings/coupons/PastCodeBase.h"
#include "user/state/ServerSwitches.h"
#include "user/state/UserIdentity.h"

namespace kestrova {

void PanelPastMyCodes::Initialize()
{
    StandalonePanel::Initialize();
    ServerSwitches::Instance()->SetIsNewCoupon(false);
}

void PanelPastMyCodes::Registration()
{
    StandalonePanel::Registration();
    // A code won elsewhere, such as the quiz's, is redeemed from here.
    btnEnterCode->Clicked.Subscribe(this, [] { DialogEnterPromoCode::Show(); });
}

TitleHeaderView::Data PanelPastMyCodes::TitleHeaderData()
{
    return {.title = Language::GetValue("TXT_PANEL_SIDEBAR_PROMO_CODE")};
}

void PanelPastMyCodes::CodesHistoryCreated(const DataFreeKickCoupons& coupons)
{
    std::vector<OptionalText> codes;
    for (const DataFreeKickCoupon& coupon : Items(coupons.Coupons)) {
        codes.push_back(coupon.Code);
        if (PastCodeBase* card = Factory::GetObject<PastCodeBase>(content))
            card->SetData(coupon);
    }
    // The empty look, after the cards, shows only when there are none.
    emptyOBJ->setVisible(codes.empty());
    if (!codes.empty())
        UpdateJsonFile(codes);
}

void PanelPastMyCodes::UpdateJsonFile(const std::vector<OptionalText>& list)
{
    try {
        CouponHistory::Write(UserIdentity::Instance()->UserId(), list);
    } catch (const Error& error) {
        // The cards are shown already; the coupons only count as new again at the next start.
        Log::Warning("[PanelPastMyCodes] The coupon history cannot be written: {0}", error.what());
    }
    ServerSwitches::Instance()->SetIsNewCoupon(false);
}

} // namespace kestrova
