#pragma once

#include "core/Guid.h"
#include "devserver/front/Controls.h"

#include <QStringList>

namespace kestrova::devserver {

// The store's offers and gifts, set without a request.
class StoreControls : public Controls
{
public:
    explicit StoreControls(DevServer& server) : Controls(server) {}

    // The first special offer ends so many seconds from now, the others an hour apart after it.
    void SetFirstOfferEnd(std::int64_t seconds);
    // Offers the player a joker of these products for a referral, on every connection where the store is open.
    // Returns how many connections got it.
    int GiftJoker(const Guid& userId, const QStringList& productIds);
};

} // namespace kestrova::devserver
