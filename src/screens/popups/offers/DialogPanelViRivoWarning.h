#pragma once

#include "ui/dialogs/DialogOkay.h"

namespace kestrova {

/// Explains, step by step, how the partner's fuel card earns budget.
class DialogPanelViRivoWarning : public DialogOkay
{
    Q_OBJECT
    QML_ELEMENT
    /// During the campaign the last step also promises legend membership.
    STATE(bool, legendCampaignActive, LegendCampaignActive, false)
};

} // namespace kestrova
