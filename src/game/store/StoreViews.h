#pragma once

#include "core/Event.h"
#include "core/Service.h"
#include "protocol/records/StoreRecords.h"

namespace kestrova {

class DialogYesNo;

/// The popups that PurchaseManager shows; the store feature supplies them. All close by themselves.
class StorePopups : public Service<StorePopups>
{
public:
    virtual void ShowLegendInfo(const DataStoreInfoPopup& popup) = 0;
    virtual void ShowInfo(const DataStoreInfoPopup& popup) = 0;
    virtual DialogYesNo& ShowSuccess(const DataStoreInfoPopup& popup) = 0;
    virtual DialogYesNo& ShowSuccess(const DataCustomPopupPartnerShip& popup) = 0;
};

/// What PurchaseManager needs of the special-offer panel, which derives from this too.
class ISpecialOfferView
{
public:
    virtual ~ISpecialOfferView() = default;

    /// The offer has gone without being bought.
    Event<> OfferClosed;
};

} // namespace kestrova
