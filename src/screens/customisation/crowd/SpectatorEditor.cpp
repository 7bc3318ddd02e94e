/*
 * Settles a spectator's shirt colour once at the start and, separately, keeps an item turning by
 * starting a new tween whenever one ends.
 */
#include "screens/customisation/crowd/SpectatorEditor.h"

#include "engine/tween/Tween.h"
#include "user/details/ProfileColorList.h"

#include <QRandomGenerator>

namespace kestrova {

// A look indexes the palette directly, so the two sizes must agree.
static_assert(ProfileColorList::colors.size() == SpectatorEditor::Looks);

void SpectatorEditor::AfterInitialize()
{
    MyUI::AfterInitialize();
    if (Index < 0)
        Index = int(QRandomGenerator::global()->bounded(Looks));
    // A chosen index past the end takes the last look: 20 becomes 15.
    _look = std::clamp(Index, 0, Looks - 1);
    m_meshRenderer->SetTint(ProfileColorList::colors[_look]);
}

void Space::AfterInitialize()
{
    MyObject::AfterInitialize();
    TurnOn();
}

// Each lap adds ten degrees to where the last one ended.
void Space::TurnOn()
{
    Tween::Rotate(this, rotation() + 10, 5s).SetEase(QEasingCurve::Linear).OnComplete([this] { TurnOn(); });
}

} // namespace kestrova
