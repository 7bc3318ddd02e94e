#pragma once

#include "app/Client.h"
#include "devserver/DevServer.h"
#include "support/platform/FakePlatform.h"
#include "support/scene/SceneRig.h"

#include <set>

namespace kestrova {

class Picture;

/// The real client against the in-process development server, on a stepped clock and a temporary data folder.
/// KESTROVA_LANGUAGE=en runs a journey on an English phone, for its screenshots.
class Journey : public PlayerRig
{
public:
    explicit Journey(devserver::Options serverOptions = {});
    ~Journey() override;

    /// Starts the client as a newcomer would, or as it was left by Quit().
    void Launch();
    void Quit();
    void Relaunch();

    /// After Launch(): taps through the steps of the first run, as far as the entry screen.
    void GiveConsent();
    /// Starts the client of one who has given the consents, with the player's token stored if there is one.
    void LaunchReturning(const std::optional<devserver::Player>& player = {});
    /// The same, and returns once the player could begin to play. It is the demo player unless another is given.
    void LaunchSignedIn(const devserver::Player& player);
    void LaunchSignedIn() { LaunchSignedIn(server.DemoPlayer()); }
    /// Runs until the initial data and the reference lists are in, the curtain is open and nothing is loading.
    void WaitUntilSignedIn();
    /// Restarts the game in place, and waits for the new session.
    void Restart();
    /// Runs until the client has awaited no answer, and sent no request, for a few frames.
    void Settle();
    /// Runs until the screen of `type` is in front, a stand-in or the real one, closes it as the back button does and
    /// settles on the screen below.
    void LeaveScreen(PanelTypes type);

    /// The text of `key` in the client's language, so that a journey reads the same in both.
    static QString Tr(const QString& key);
    /// Replaces the text of a field, as a player would.
    void Fill(const char* field, const QString& text)
    {
        TapField(field);
        PressKey(Qt::Key_A, Qt::ControlModifier);
        PressKey(Qt::Key_Backspace);
        Type(text);
    }
    /// A PNG of `side` x `side` pixels, a few hundred bytes that decode to many, for a host that serves large pictures.
    static QByteArray SquarePng(int side);
    /// Whether `picture` shows an image that was decoded no larger than it is shown.
    static bool DecodedAtShownSize(const Picture& picture);
    /// What the visible item of that field says.
    QString TextOf(const char* field, QQuickItem* root = nullptr)
    {
        return Field(field, root)->property("text").toString();
    }

    devserver::DevServer server;
    /// What the next Launch() starts with.
    PlatformOptions options;
    QLocale::Language phoneLanguage;
    /// Lets a test add fakes of its own at each launch.
    std::function<void(ServiceStack&)> addFakes;
    /// Runs at each launch between the making of the services and the first scene: the place to store preferences.
    std::function<void()> beforeStart;
    /// The running client's; it notes the addresses that were opened.
    FakeUrlOpener* urlOpener = nullptr;
    /// The running client's; it notes what its web views loaded.
    FakeWebViews* webViews = nullptr;
    /// The screen numbers that no feature registers, which a stand-in opens.
    std::set<PanelTypes> standIns;

protected:
    /// Builds the client without loading its first scene.
    void Assemble();
    bool IsBusy() const override;

private:
    void Start();

    std::optional<Client> _client;
};

} // namespace kestrova
