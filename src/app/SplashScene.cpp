/*
 * Builds the game scene and ties sign-in to the version check. The starter's events decide: an
 * opened gate creates the authentication, a required update removes it together with the
 * connection controller.
 */
#include "app/SplashScene.h"

#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "session/GameManager.h"
#include "session/boot/AuthenticationManager.h"
#include "session/boot/ConnectionController.h"
#include "session/boot/ServerStarter.h"
#include "ui/loading/PanelLoading.h"
#include "ui/panels/base/Canvases.h"
#include "ui/widgets/background/BackgroundManager.h"
#include "ui/widgets/paging/ScrollSwipe.h"

namespace kestrova {

// Defined here, where the owned classes are complete, as the unique_ptr members need.
SplashScene::SplashScene() = default;
SplashScene::~SplashScene() = default;

void SplashScene::Initialize()
{
    MyObject::Initialize();
    AddBackground();
    AddCanvases();
    Templates::Instance()->Create<PanelLoading>(Stage::Instance()->LayerItem(Layer::Loading));
    GameManager::Instance()->Start();
    GameManager::GameRestartAction.Subscribe(this, [] { ScrollSwipe::HomeReset.Raise(); });

    // Subscribed before the starter exists, so that nothing it raises is missed.
    ServerStarter::VersionGateOpened.Subscribe(this,
                                               [this] { _authentication = std::make_unique<AuthenticationManager>(); });
    // A client that is too old must neither sign in nor offer a way past the update dialog.
    ServerStarter::UpdateRequired.Subscribe(this, [this] {
        _authentication.reset();
        _connection.reset();
    });
    _connection = std::make_unique<ConnectionController>();
    _starter = std::make_unique<ServerStarter>();
}

void SplashScene::UnRegistration()
{
    MyObject::UnRegistration();
    GameManager::Instance()->Stop();
}

// Goes in reverse order of creation, so the connection controller outlasts the two made after it.
void SplashScene::OnDestroy()
{
    MyObject::OnDestroy();
    _authentication.reset();
    _starter.reset();
    _connection.reset();
}

} // namespace kestrova
