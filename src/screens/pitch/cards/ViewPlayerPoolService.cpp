/*
 * Builds a card of the requested kind from its template, decides whether it takes taps, and takes
 * cards down again. Create() serves the header's Get(), which casts the result to the class its
 * caller names.
 */
#include "screens/pitch/cards/ViewPlayerPoolService.h"

#include "engine/scene/Templates.h"
#include "screens/pitch/cards/ViewCoach.h"
#include "screens/pitch/cards/ViewGoldenSubstituePlayer.h"

namespace kestrova {

namespace {

SquadMember* Instantiate(ViewPlayerType kind, QQuickItem* parent)
{
    // The enum's value doubles as the template variant, so renumbering ViewPlayerType changes
    // which template is asked for.
    const int variant = static_cast<int>(kind);
    switch (kind) {
    case ViewPlayerType::Coach:
        return Templates::Instance()->Create<ViewCoach>(parent, variant);
    case ViewPlayerType::Player:
        return Templates::Instance()->Create<ViewPlayer>(parent, variant);
    case ViewPlayerType::GoldenSubstitute:
        return Templates::Instance()->Create<ViewGoldenSubstituePlayer>(parent, variant);
    default:
        throw Error("positionType is out of range: {0}", variant);
    }
}

} // namespace

SquadMember* ViewPlayerPoolService::Create(ViewPlayerType kind, bool isOuter, QQuickItem* parent)
{
    SquadMember* card = Instantiate(kind, parent);
    card->IsOuter = isOuter;
    card->SetInteractable(!isOuter);
    return card;
}

void ViewPlayerPoolService::Return(SquadMember* card)
{
    if (!card)
        return;
    // The card is still used after Destroy(), which therefore must not delete it on the spot.
    card->Destroy();
    card->SetActive(false);
}

} // namespace kestrova
