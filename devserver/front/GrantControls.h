#pragma once

#include "devserver/front/Controls.h"
#include "protocol/Catalogue.h"

namespace kestrova::devserver {

// What a player holds in the open week, given without a request.
class GrantControls : public Controls
{
public:
    void GrantJoker(const Guid& userId, JokerRewardTypes joker);
    // Pushes the new total.
    void GrantBudget(const Guid& userId, std::int64_t amount);
    // Saves a legal first squad, in 4-4-2.
    void SaveSquad(const Guid& userId);
    // Grants the product and pushes PurchaseCompleted. False for an unknown player or product.
    bool Purchase(const Guid& userId, const QString& productId);

protected:
    using Controls::Controls;
};

} // namespace kestrova::devserver
