#pragma once

#include "net/MyObject.h"

namespace kestrova {

class AuthenticationManager;
class ConnectionController;
class ServerStarter;

/// The game scene. It sets up the canvases and the loading overlay, and owns what connects and signs in.
class SplashScene : public MyObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    SplashScene();
    ~SplashScene() override;

protected:
    void Initialize() override;
    void UnRegistration() override;
    void OnDestroy() override;

private:
    std::unique_ptr<ConnectionController> _connection;
    std::unique_ptr<ServerStarter> _starter;
    std::unique_ptr<AuthenticationManager> _authentication;
};

} // namespace kestrova
