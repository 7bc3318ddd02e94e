#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "ui/widgets/status/IconHierarchy.h"

namespace kestrova {

struct ReceiveDataGetSquadPlayer;

/// The status icons of a footballer's card. Several take turns by flipping, and the card's points fade with them.
class FootballerStatusHandler : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    FIELD_LIST(IconHierarchy, statusIcons)
    /// The card's point text, which the card's template assigns.
    OPTIONAL_FIELD(QQuickItem, txtTotalPoint)

public:
    /// Whether any icon would show for `player`.
    static bool HasAnyStatus(const ReceiveDataGetSquadPlayer& player);

    /// Shows the statuses of `data`; null, for an empty card, shows none.
    void Init(const ReceiveDataGetSquadPlayer* data);
    void ResetSequence();
    void FlipAnimation();

    /// At each flip, for the card to rewrite its points: true while the protection icon is the one shown.
    Event<bool> TotalPointRequested;

protected:
    void OnShown() override { _flipping.Play(); }
    void OnHidden() override { _flipping.Pause(); }

private:
    QList<IconHierarchy*> ActiveIcons() const;
    void AppendTurnOf(IconHierarchy* icon);
    void ShowAlone(IconHierarchy* icon);
    void FadePoints(double opacity);

    Tween _flipping;
    Tween _pointFade;
};

} // namespace kestrova
