#pragma once

#include "devserver/DevServer.h"
#include "support/platform/FakePlatform.h"
#include "support/scene/SceneRig.h"

namespace kestrova {

/// A SceneRig with the platform's, the connection's and the foundation's services, on the temporary folder and pointed
/// at a development server in the same process. Nothing connects until the test does.
class OnlineRig : public SceneRig
{
public:
    explicit OnlineRig(devserver::Options options = {});

    void Connect();
    /// Connects if need be and signs in without a request. Returns once the initial data has been handled.
    void SignIn(const Guid& userId);
    void SignIn() { SignIn(server.DemoPlayer().id); }
    /// The server closes the connection. Returns once the client knows.
    void DropConnection();
    /// Runs frames until the loading state awaits no more answers and the last of them has been handled.
    void Settle();

    devserver::DevServer server;
    FakeDevice* device = nullptr;
    FakeUrlOpener* urlOpener = nullptr;
};

} // namespace kestrova
