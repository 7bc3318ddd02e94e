#pragma once

#include "ui/widgets/web/NoticePanel.h"

namespace kestrova {

/// The terms of use, over the screen they are opened from.
class PanelTermsOfUse : public NoticePanel
{
    Q_OBJECT
    QML_ELEMENT
};

} // namespace kestrova
