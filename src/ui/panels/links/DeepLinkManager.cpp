/*
 * Receives links, keeps the latest one until it is asked for, then sends it by scheme and
 * authority to a strategy or to the URL opener. A newer link replaces one still waiting.
 */
#include "ui/panels/links/DeepLinkManager.h"

#include "core/Log.h"
#include "platform/AppLinks.h"
#include "platform/UrlOpener.h"

namespace kestrova {

DeepLinkManager::DeepLinkManager()
{
    auto panelOpen = std::make_unique<PanelOpenDeepLinkHandleStrategy>();
    const QString authority = panelOpen->Authority();
    _strategyMap[authority] = std::move(panelOpen);

    AppLinks& links = *AppLinks::Instance();
    links.LinkReceived.Subscribe(this, &DeepLinkManager::Receive);
    // A link that launched the app may precede the subscription above, so it is fetched here.
    if (!links.LaunchLink().isEmpty())
        Receive(links.LaunchLink());
}

void DeepLinkManager::Receive(const QString& url)
{
    Log::Info("deep link activated: {0}", url);
    _pendingDeepLink = url;
    OnDeepLinkReceived.Raise();
}

std::function<Task<>()> DeepLinkManager::GetPendingDeepLink()
{
    if (!HasPendingDeepLink()) {
        Log::Info("No pending deep link");
        return [] { return Completed(); };
    }
    // The link is taken out now, not when the function runs, so a second call finds nothing
    // pending.
    return [url = std::exchange(_pendingDeepLink, {})] { return Instance()->HandleDeepLink(url); };
}

Task<> DeepLinkManager::HandleDeepLink(const QString& url) const
{
    const QUrl uri(url);
    if (!uri.isValid() || uri.isRelative())
        Log::Error("Error handling deep link: {0} is no address", url);
    else if (uri.scheme() != Scheme)
        UrlOpener::Instance()->Open(url);
    else if (const auto strategy = _strategyMap.find(uri.authority()); strategy != _strategyMap.end())
        return strategy->second->HandleDeepLink(uri);
    else
        Log::Error("Error handling deep link: No strategy found for authority: {0}", uri.authority());
    return Completed();
}

} // namespace kestrova
