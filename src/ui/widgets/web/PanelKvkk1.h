#pragma once

#include "ui/widgets/web/NoticePanel.h"

namespace kestrova {

/// The personal-data notice.
class PanelKvkk1 : public NoticePanel
{
    Q_OBJECT
    QML_ELEMENT
};

} // namespace kestrova
