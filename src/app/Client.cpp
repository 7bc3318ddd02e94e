#include "app/Client.h"

#include "analytics/AnalyticsServices.h"
#include "app/Features.h"
#include "core/AppLifecycle.h"
#include "engine/EngineServices.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "foundation/FoundationServices.h"
#include "game/GameServices.h"
#include "net/NetServices.h"
#include "session/SceneService.h"
#include "session/SessionServices.h"
#include "session/config/FirebaseRemoteConfigService.h"
#include "session/curtain/TransitionPanelHandler.h"
#include "ui/UiServices.h"
#include "ui/kit/Theme.h"
#include "user/UserServices.h"

namespace kestrova {

Client::Client(const PlatformOptions& options, QSize windowSize, const std::function<void(ServiceStack&)>& addFakes)
{
    _services.Add<AppLifecycle>();
    AddDesktopPlatform(_services, options);
    if (addFakes)
        addFakes(_services);
    // Before there is a window, which would lay all its texts out again for new typefaces.
    Theme::LoadFonts();
    AddEngineServices(_services, windowSize);
    AddNetServices(_services);
    AddFoundationServices(_services);
    AddUserServices(_services);
    AddAnalyticsServices(_services);
    AddUiServices(_services);
    AddSessionServices(_services);
    AddGameServices(_services);
    RegisterFeatures(_services);
}

Client::~Client()
{
    // What is on the stage, and free coroutines, may use any service to the last.
    AppLifecycle::Instance()->Quit();
    Stage::Instance()->Clear();
    UnwindTasks(nullptr);
}

void Client::Start()
{
    Templates& templates = *Templates::Instance();
    templates.Create<TransitionPanelHandler>(Stage::Instance()->LayerItem(Layer::Curtain));
    FirebaseRemoteConfigService::Instance()->InitAsync();
    SceneService::LoadSceneAsync(SceneDatabase::PermissionScene);
}

} // namespace kestrova
