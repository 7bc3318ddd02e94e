#pragma once

#include "ui/panels/base/InnerPanel.h"

namespace kestrova {

/// The team-detail tab: a column of cards. A tab switch hides it rather than closing it, so its cards keep their state.
class InnerPanelUserTeamDetail : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Activate() override { SetActive(true); }
    void DeActivate() override { SetActive(false); }
};

} // namespace kestrova
