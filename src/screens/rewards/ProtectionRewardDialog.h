#pragma once

#include "screens/rewards/RewardDialog.h"

namespace kestrova {

/// Hands over a protection card as a gift.
class ProtectionRewardDialog : public RewardDialog
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnOk() override { Destroy(); }
};

/// Hands over a legend membership as a gift.
class LegendRewardDialog : public ProtectionRewardDialog
{
    Q_OBJECT
    QML_ELEMENT
};

} // namespace kestrova
