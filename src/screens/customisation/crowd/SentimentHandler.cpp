/*
 * Changes the pictures of a group of spectators to looks drawn at random from their variations.
 * The child pictures are gathered once at the start, and the position of each in that list fixes
 * its variation from then on.
 */
#include "screens/customisation/crowd/SentimentHandler.h"

#include "core/Log.h"

#include <QRandomGenerator>

namespace kestrova {

void SentimentHandler::AfterInitialize()
{
    MyUI::AfterInitialize();
    for (QQuickItem* child : childItems())
        if (auto* spectator = qobject_cast<Picture*>(child))
            spectatorGO.append(spectator);
    if (spectators.isEmpty() && !spectatorGO.isEmpty()) {
        Log::Warning("The crowd has spectators but no variations to show them in.");
        return;
    }
    // VariationOf cannot give null here: after the check above there are either variations or no
    // spectators to loop over.
    for (int index = 0; index < spectatorGO.size(); ++index)
        if (const QStringList& looks = VariationOf(index)->Looks(); !looks.isEmpty())
            spectatorGO[index]->SetArt(looks.front());
}

const Spectators* SentimentHandler::VariationOf(int spectator) const
{
    return spectators.isEmpty() ? nullptr : spectators[spectator % spectators.size()];
}

void SentimentHandler::Cheering()
{
    // The floor of a number from 0 up to 1.9 is 0 or 1, the cheering looks, with 0 slightly more
    // likely.
    Show(0, 1.9);
}

void SentimentHandler::Dissapointed()
{
    Show(2, 3.9);
}

void SentimentHandler::Show(double from, double to)
{
    for (int index = 0; index < spectatorGO.size(); ++index) {
        const Spectators* variation = VariationOf(index);
        if (!variation)
            return;
        const QStringList& looks = variation->Looks();
        const int look = int(std::floor(from + QRandomGenerator::global()->generateDouble() * (to - from)));
        // A variation with too few looks leaves its spectator's picture as it was.
        if (look < looks.size())
            spectatorGO[index]->SetArt(looks[look]);
    }
}

} // namespace kestrova
