#pragma once

#include "core/Event.h"
#include "core/Service.h"
#include "ui/panels/links/DeepLinkHandleStrategy.h"

#include <map>

namespace kestrova {

/// Keeps the latest link that the system handed to the application, until the session is ready to follow it.
class DeepLinkManager : public Service<DeepLinkManager>
{
public:
    static constexpr auto Scheme = "kestrova";

    DeepLinkManager();

    bool HasPendingDeepLink() const { return !_pendingDeepLink.isEmpty(); }
    /// Hands the pending link out, once, as a function that follows it. Its task ends when the screen is left.
    std::function<Task<>()> GetPendingDeepLink();

    Event<> OnDeepLinkReceived;

private:
    void Receive(const QString& url);
    Task<> HandleDeepLink(const QString& url) const;

    std::map<QString, std::unique_ptr<DeepLinkHandleStrategy>> _strategyMap;
    QString _pendingDeepLink;
};

} // namespace kestrova
