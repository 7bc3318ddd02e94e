#pragma once

#include "ui/panels/base/BasePanel.h"

namespace kestrova {

/// Hands an address to the system, which opens it outside the app, and closes at once.
class PanelWebPage : public BasePanel
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Redirect(const QString& url);
};

} // namespace kestrova
