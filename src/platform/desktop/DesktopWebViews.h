#pragma once

#include "platform/WebViews.h"

namespace kestrova {

/// The web engine's views. A process that cannot run the engine (a test's) gets views that show nothing.
class DesktopWebViews : public WebViews
{
public:
    std::unique_ptr<WebView> Add(QQuickItem* area) override;
};

} // namespace kestrova
