#pragma once

#include "core/Task.h"
#include "protocol/PanelTypes.h"

#include <QObject>

namespace kestrova {

/// Follows a tapped push notification, or a link from outside, once Home is ready. A link that arrives while the game
/// runs restarts the session, so that it is followed from a clean Home.
class DeepLinkHandler : public QObject
{
public:
    void Initialize();
    /// Queues the step ahead of every popup, unless the user has yet to finish the main tutorial.
    void TryEnqueueDeepLink();

private:
    static Task<> Follow();
    /// The panel that a push has chosen, or Default. Each choice is handed out once.
    static PanelTypes TakePushChosenPanel();
};

} // namespace kestrova
