/*
 * Writes the end of the first offer into the shared world and sends joker gifts to those of a
 * player's connections that show the joker panel.
 */
#include "devserver/front/StoreControls.h"

#include "devserver/Time.h"
#include "devserver/front/ServerCore.h"
#include "protocol/records/JokerRecords.h"

namespace kestrova::devserver {

void StoreControls::SetFirstOfferEnd(std::int64_t seconds)
{
    Core().world.firstOfferEnd = Now().toSecsSinceEpoch() + seconds;
}

int StoreControls::GiftJoker(const Guid& userId, const QStringList& productIds)
{
    Account& account = Core().AccountOf(userId);
    std::vector<OptionalText> products(productIds.begin(), productIds.end());
    // Each gift is a referral of its own.
    const Guid giftId = Guid::NewGuid();
    int offered = 0;
    // The gift id and products are made before the loop, so matching connections share one gift;
    // with none matching, the result is 0.
    for (const Caller& caller : Core().Callers(&account)) {
        if (caller.connection.shownPanel != EnumNumber(PanelTypes::Joker))
            continue;
        caller.connection.Send<Opcodes::GiftJokerRefNo>(DataGiftJoker{giftId, products});
        ++offered;
    }
    return offered;
}

} // namespace kestrova::devserver
