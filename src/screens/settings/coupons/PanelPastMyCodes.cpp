#include "screens/settings/coupons/PanelPastMyCodes.h"

#include "core/FrameLoop.h"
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
    scroll->Scrolled.Subscribe(this, [this](double) { MakeCardsInSightLater(); });
    connect(scroll, &QQuickItem::heightChanged, this, &PanelPastMyCodes::MakeCardsInSightLater);
}

TitleHeaderView::Data PanelPastMyCodes::TitleHeaderData()
{
    return {.title = Language::GetValue("TXT_PANEL_SIDEBAR_PROMO_CODE")};
}

void PanelPastMyCodes::CodesHistoryCreated(const DataFreeKickCoupons& coupons)
{
    _coupons = Items(coupons.Coupons);
    std::vector<OptionalText> codes;
    for (const DataFreeKickCoupon& coupon : _coupons)
        codes.push_back(coupon.Code);
    // The empty look, after the cards, shows only when there are none.
    emptyOBJ->setVisible(codes.empty());
    if (!codes.empty())
        UpdateJsonFile(codes);
    MakeCardsInSight();
}

// The cards are made in their order, as far as a screen beyond what is in sight; the rest as the list is scrolled
// towards them.
void PanelPastMyCodes::MakeCardsInSight()
{
    while (_made < _coupons.size()) {
        scroll->UpdateLayout();
        if (CardsReachBeyondSight())
            return;
        if (PastCodeBase* card = Factory::GetObject<PastCodeBase>(content))
            card->SetData(_coupons[_made]);
        ++_made;
    }
}

// At the next frame, since scrolling and a new size may come in the middle of laying out.
void PanelPastMyCodes::MakeCardsInSightLater()
{
    FrameLoop::Instance()->Post(this, [this] { MakeCardsInSight(); });
}

// Before the list has its size, every card counts as in sight.
bool PanelPastMyCodes::CardsReachBeyondSight() const
{
    const double sight = scroll->ViewportSize();
    if (sight <= 0)
        return false;
    const double end = content->mapToItem(scroll->Content(), QPointF(0, content->height())).y();
    return end > scroll->ScrollPosition() + 2 * sight;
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
