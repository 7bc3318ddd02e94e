/*
 * Raises JokerInfo or silently drops the request, so callers need not ask the store first.
 */
#include "screens/pitch/PitchHost.h"

#include "game/store/PurchaseManager.h"

namespace kestrova {

void PitchRequests::OfferJoker(JokerRewardTypes joker)
{
    if (PurchaseManager::StoreButtonsHasInfo())
        JokerInfo.Raise(joker);
}

} // namespace kestrova
