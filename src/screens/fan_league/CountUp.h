#pragma once

#include "core/Culture.h"
#include "engine/controls/Label.h"
#include "engine/tween/Tween.h"

namespace kestrova {

/// Counts `label` up from 0 to `to` in a second, grouping thousands the player's way, or the same way in every
/// language when `invariant`.
inline void CountUp(Label* label, int to, bool invariant = false)
{
    QLocale fixed = QLocale::c();
    fixed.setNumberOptions(QLocale::DefaultNumberOptions);
    Tween::KillTarget(label);
    Tween::Value(label, 0, to, 1s, [label, invariant, fixed](double value) {
        const double whole = std::round(value);
        label->SetText(invariant ? fixed.toString(qint64(whole)) : Culture::Grouped(whole));
    });
}

} // namespace kestrova
