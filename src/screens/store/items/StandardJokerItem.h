#pragma once

#include "screens/store/items/BaseStoreItem.h"
#include "screens/store/items/SpecialOfferTimer.h"

namespace kestrova {

enum class JokerItemType
{
    Single,
    Triple
};

/// A joker on offer in the squad screen's dialog, which shows as bought when the squad on the pitch has it. Its
/// variant is a JokerItemType; both are rows for a column layout.
class StandardJokerItem : public BaseStoreItem
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(SpecialOfferTimer, specialOfferTimer)
    STATE(bool, purchased, Purchased, false)
    STATE(bool, showsTime, ShowsTime, false)

protected:
    void Registration() override;
    void SetView() override;

private:
    Task<> CheckIfHasBeenPurchased();
    void SetButtons(bool purchased);
};

/// A joker item that shows nothing but the price and the discount.
class TripleJokerItem : public BaseStoreItem
{
    Q_OBJECT
    QML_ELEMENT
};

} // namespace kestrova
