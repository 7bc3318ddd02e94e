/*
 * Passes a tapped part's side to the live card, asking for the fuller card first and the lighter
 * one second; with neither alive, only the click sounds.
 */
#include "screens/predictions/card/ViewEventsAnimationSeerParts.h"

#include "foundation/sound/SFXManager.h"
#include "screens/predictions/Matches.h"
#include "screens/predictions/card/ViewEventsAnimationFootballSeerMan.h"
#include "screens/predictions/card/ViewEventsAnimationFootballSeerWoman.h"

namespace kestrova {

namespace {

// A template, since the two card classes share these handler names but no common interface for
// them. A side that matches none of the three does nothing.
template <typename Card>
void Pick(Card& card, const QString& side)
{
    if (side == MatchSides::HOME)
        card.OnHomeTeamBtnSelfClicked();
    else if (side == MatchSides::AWAY)
        card.OnAwayTeamBtnSelfClicked();
    else if (side == MatchSides::DRAW)
        card.OnBtnDrawCLicked();
}

} // namespace

void ViewEventsAnimationSeerParts::OnBtnClicked()
{
    SFXManager::ButtonClickSoundAction();
    if (auto* card = ViewEventsAnimationFootballSeerMan::Instance())
        Pick(*card, tag);
    else if (auto* other = ViewEventsAnimationFootballSeerWoman::Instance())
        Pick(*other, tag);
}

} // namespace kestrova
