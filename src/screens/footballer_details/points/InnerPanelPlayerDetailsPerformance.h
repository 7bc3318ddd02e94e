#pragma once

#include "ui/panels/base/InnerPanel.h"

namespace kestrova {

/// The performance tab. The weekly and the season breakdown in its template each follow the detail panel themselves.
class InnerPanelPlayerDetailsPerformance : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void Initialize() override;
};

} // namespace kestrova
