#pragma once

#include "app/Client.h"
#include "devserver/DevServer.h"
#include "support/platform/FakePlatform.h"
#include "support/scene/SceneRig.h"

namespace kestrova {

/// The real client against the in-process development server, on a stepped clock and a temporary data folder.
/// KESTROVA_LANGUAGE=en runs a journey on an English phone, for its screenshots.
class Journey : public PlayerRig
{
public:
    Journey();
    ~Journey() override;

    /// Starts the client as a newcomer would, or as it was left by Quit().
    void Launch();
    void Quit();
    void Relaunch();

    /// The text of `key` in the client's language, so that a journey reads the same in both.
    static QString Tr(const QString& key);

    devserver::DevServer server;
    /// What the next Launch() starts with.
    PlatformOptions options;
    QLocale::Language phoneLanguage;
    /// Lets a test add fakes of its own at each launch.
    std::function<void(ServiceStack&)> addFakes;
    /// The running client's; it notes the addresses that were opened.
    FakeUrlOpener* urlOpener = nullptr;

protected:
    /// Builds the client without loading its first scene.
    void Assemble();

private:
    std::optional<Client> _client;
};

} // namespace kestrova
