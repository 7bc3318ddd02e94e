#include "support/journey/Journey.h"

#include "engine/controls/Picture.h"
#include "engine/scene/Stage.h"
#include "foundation/language/Language.h"
#include "foundation/pictures/decoding/PictureDecoder.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "foundation/storage/LocalPrefs.h"
#include "net/ServerManager.h"
#include "session/GameManager.h"
#include "session/curtain/TransitionPanelHandler.h"
#include "support/journey/StandInScreen.h"
#include "ui/loading/PanelLoading.h"
#include "ui/panels/base/Canvases.h"
#include "ui/panels/navigation/PanelService.h"
#include "ui/panels/navigation/StandalonePanelService.h"
#include "user/UserManager.h"

#include <QBuffer>

namespace kestrova {

Journey::Journey(devserver::Options serverOptions)
    : server(std::move(serverOptions)),
      phoneLanguage(qgetenv("KESTROVA_LANGUAGE") == "en" ? QLocale::English : QLocale::Turkish)
{
    options.settings.PointAt("127.0.0.1", server.Port(), server.HttpPort());
    options.dataFolder = folder.path();
}

Journey::~Journey()
{
    Quit();
}

void Journey::Assemble()
{
    _client.emplace(options, WindowSize, [this](ServiceStack& platform) {
        // The language is read at each launch, so a change to phoneLanguage takes effect from the
        // next one on.
        platform.Add<FakeDevice>().language = phoneLanguage;
        urlOpener = &platform.Add<FakeUrlOpener>();
        webViews = &platform.Add<FakeWebViews>();
        if (addFakes)
            addFakes(platform);
    });
    // A screen that comes later then changes nothing for the journeys that lead to it.
    for (const PanelTypes type : EnumValues<PanelTypes>())
        if (type != PanelTypes::Default && !PanelService::IsRegistered(type)) {
            StandInScreen::Provide(type);
            standIns.insert(type);
        }
    OpenWindow();
}

void Journey::LeaveScreen(PanelTypes type)
{
    // DeActivate() closes whichever standalone panel is current, so the wait must come first or
    // another screen could be closed.
    Expect([type] { return StandalonePanelService::CurrentPanelType() == type; }, ToText(type));
    StandalonePanelService::CurrentStandalonePanel()->DeActivate();
    Settle();
}

void StandInScreen::Provide(PanelTypes type, Traits traits)
{
    const auto open = [traits] {
        auto* screen = new StandInScreen;
        screen->traits = traits;
        // In Qt Quick the two parents are separate: the first owns the object, the second places
        // it in the scene.
        screen->setParent(BaseCanvas::Instance());
        screen->setParentItem(BaseCanvas::Instance());
        SceneObject::BeginTree(screen);
        return Completed(QPointer<MyUI>(screen));
    };
    PanelProvider& provider = PanelService::ProviderOf(type);
    provider.open = open;
    provider.openWithData = [open](const PanelData&) { return open(); };
    provider.setData = {};
}

void Journey::Launch()
{
    Assemble();
    Start();
}

void Journey::GiveConsent()
{
    Expect([] { return !TransitionPanelHandler::Instance()->IsActive(); }, "the curtain to open");
    for (const char* button : {"btnFirstPanel", "btnSecondPanel", "btnContinue"})
        TapField(button);
    Expect([] { return TransitionPanelHandler::Instance()->IsHalfOpen(); }, "the entry screen", 30s);
    Settle();
}

void Journey::LaunchReturning(const std::optional<devserver::Player>& player)
{
    using namespace PlayerPrefConstants;
    Assemble();
    // The preferences are written after the unlocking and before Start(), so that the first scene
    // already finds them. Without a player the token is left as it is, so one stored by an earlier
    // run in the same folder stays.
    Await(LocalPrefs::WhenUnlocked());
    LocalPrefs::Set(PLAYER_PREFS_TOS, 1);
    LocalPrefs::Set(PLAYER_PREFS_KVKK, 1);
    LocalPrefs::Set(PLAYER_PREFS_PERMISSION, true);
    if (player)
        LocalPrefs::Set(TOKEN, player->token);
    Start();
}

void Journey::LaunchSignedIn(const devserver::Player& player)
{
    LaunchReturning(player);
    WaitUntilSignedIn();
}

void Journey::WaitUntilSignedIn()
{
    Expect([] { return UserManager::Instance()->IsInitialized(); }, "the initial data", 30s);
    Expect([] { return EnvironmentVariable::Instance()->IsGeneralSeasonSet(); }, "the reference lists");
    Expect([] { return !TransitionPanelHandler::Instance()->IsActive(); }, "the curtain to open");
    Settle();
}

QByteArray Journey::SquarePng(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

bool Journey::DecodedAtShownSize(const Picture& picture)
{
    // Compares the image's shorter side with the picture's longer side in device pixels. A picture
    // of 100 by 60 at a scale of 2 passes 200 to ShownSide(); if that returns 200, an image of 300
    // by 200 passes and one of 300 by 300 fails.
    const QImage& image = picture.Image();
    const int shown = ShownSide(std::max(picture.width(), picture.height()) * Stage::Instance()->PixelScale());
    return !image.isNull() && shown > 0 && std::min(image.width(), image.height()) <= shown;
}

void Journey::Restart()
{
    Await(GameManager::RestartGame());
    WaitUntilSignedIn();
}

void Journey::Settle()
{
    int quietFrames = 0;
    size_t requests = 0;
    const auto settled = [&] {
        // The exchange stores the new count and yields the old one, so this is true when requests
        // arrived since the last check. With five earlier requests the first check compares 0 with
        // 5 and resets the count; four quiet checks must follow.
        const bool asked = std::exchange(requests, server.Requests().size()) != server.Requests().size();
        const bool waiting = IsBusy() || !ServerManager::Instance()->PendingOpcodes().empty();
        quietFrames = asked || waiting ? 0 : quietFrames + 1;
        return quietFrames >= 4;
    };
    Expect(settled, "the end of loading");
}

bool Journey::IsBusy() const
{
    return PanelLoading::Instance() && PanelLoading::Instance()->isVisible();
}

void Journey::Start()
{
    if (beforeStart)
        beforeStart();
    _client->Start();
    Step();
}

void Journey::Quit()
{
    _client.reset();
    urlOpener = nullptr;
    Frames(2);
}

void Journey::Relaunch()
{
    Quit();
    Launch();
}

QString Journey::Tr(const QString& key)
{
    return Language::GetValue(key);
}

} // namespace kestrova
