/*
 * Draws the golden substitute's card as a ViewPlayer does, then works out its lock and its
 * GoldenSubstitutePlus look anew.
 */
#include "screens/pitch/cards/ViewGoldenSubstituePlayer.h"

#include "screens/pitch/PitchRules.h"

namespace kestrova {

bool ViewGoldenSubstituePlayer::IsSlotOpen()
{
    return PitchRules::OwnsJoker(JokerRewardTypes::GoldenSubstitute) ||
           PitchRules::OwnsJoker(JokerRewardTypes::GoldenSubstitutePlus);
}

void ViewGoldenSubstituePlayer::SetView()
{
    ViewPlayer::SetView();
    // This week's jokers say nothing about a week that is over.
    const bool isThisWeek = CurrentLayoutState() == LayoutState::Default;
    // A slot that holds a footballer is not locked. An empty one in the Point layout is, even for
    // a user who owns a joker.
    SetLocked(!CurrentData() && !(isThisWeek && IsSlotOpen()));
    SetGoldenPlus(isThisWeek && PitchRules::OwnsJoker(JokerRewardTypes::GoldenSubstitutePlus));
    if (_locked)
        SetCaptionKey("TXT_VIEW_PLAYER_GoldenSubstitute");
    if (_goldenPlus)
        txtValue->SetTextKey("TXT_GOLDEN_SUBSGRITE_PLUS");
}

} // namespace kestrova
