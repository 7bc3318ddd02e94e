/*
 * Matches icons to kinds by position, up to the shorter list. Being shown greys them all, so a
 * week's jokers must be passed in after that.
 */
#include "screens/squad/bars/PurchasedJokerController.h"

#include "ui/widgets/products/ProductLook.h"

namespace kestrova {

void PurchasedJokerController::OnShown()
{
    MyObject::OnShown();
    CheckJokers({});
}

void PurchasedJokerController::CheckJokers(const JokerList& weeklyJokers)
{
    for (qsizetype i = 0; i < std::min(jokerIcons.size(), qsizetype(Kinds.size())); ++i) {
        jokerIcons[i]->SetArt(ProductLook::Of(Kinds[i]).art);
        jokerIcons[i]->SetGrey(!Holds(weeklyJokers, Kinds[i]));
    }
}

} // namespace kestrova
