/*
 * Ties Home into panel navigation: opening PanelTypes::Home runs OpenHome, queued actions aimed at
 * TargetPanel::Home are matched to that panel type, and the navbar is made once authentication is
 * announced.
 */
#include "core/Log.h"
#include "screens/home/PanelHome.h"
#include "screens/home/navbar/Navbar.h"
#include "session/boot/AuthenticationManager.h"
#include "ui/panels/base/Canvases.h"
#include "ui/panels/navigation/Providers.h"

namespace kestrova {

namespace {

/// Home is made once and shown again at every later open.
MyUI* OpenHome()
{
    PanelHome* home = PanelHome::Instance();
    if (IsDoomed(home)) {
        Log::Warning("PanelHomeProviderPanelHome is null, creating a new instance.");
        return &Providers::Create<PanelHome>();
    }
    // Only a reused Home is activated here; a newly created one has already been returned above.
    home->Activate();
    return home;
}

void EnsureNavbar()
{
    // Should Authenticated be raised again, this check keeps a second bar from being made.
    if (IsDoomed(Navbar::Instance()))
        PanelService::CreatePanel<Navbar>(BaseCanvas::Instance());
}

} // namespace

void RegisterHomeFeature(ServiceStack& services)
{
    Providers::Custom(PanelTypes::Home, OpenHome);
    Providers::QueueTarget(PanelTypes::Home, TargetPanel::Home);
    AuthenticationManager::Authenticated.Subscribe(&services.Add<QObject>(), EnsureNavbar);
}

} // namespace kestrova
