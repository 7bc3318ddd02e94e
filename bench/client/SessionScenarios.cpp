#include "bench/Readings.h"
#include "bench/client/Driving.h"
#include "bench/client/Scenarios.h"
#include "bench/client/Screens.h"
#include "devserver/Options.h"
#include "foundation/storage/LocalPrefs.h"
#include "game/squad/SquadService.h"
#include "screens/onboarding/email/EmailForm.h"
#include "ui/panels/navigation/StandalonePanelService.h"

#include <filesystem>

namespace kestrova::bench {

namespace {

/// The CPU time of the main thread, and of QML's loader thread: the first waits for it to load a template.
double OpeningCpuMs()
{
    double total = ThreadCpuMs();
    for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        double nanoseconds = 0;
        if (std::ifstream(thread.path() / "comm") >> name && name == "QQmlThread")
            std::ifstream(thread.path() / "schedstat") >> nanoseconds;
        total += nanoseconds / 1e6;
    }
    return total;
}

} // namespace

Task<> GiveConsent()
{
    using namespace PlayerPrefConstants;
    co_await LocalPrefs::WhenUnlocked();
    LocalPrefs::Set(PLAYER_PREFS_TOS, 1);
    LocalPrefs::Set(PLAYER_PREFS_KVKK, 1);
    LocalPrefs::Set(PLAYER_PREFS_PERMISSION, true);
}

Task<> SignInAsDemo()
{
    co_await Expect([] { return StandalonePanelService::CurrentPanelType() == PanelTypes::Onset; }, "the entry screen");
    const devserver::Options demo;
    ServerManager::Instance()->Send<Opcodes::LoginWithEmailPassword>(EmailForm(demo.demoEmail, demo.demoPassword));
    co_await Expect([] { return LocalPrefs::TryGet(PlayerPrefConstants::TOKEN); }, "the token");
}

Task<> SaveSquad()
{
    co_await HomeUsable();
    SquadService& squads = *SquadService::Instance();
    squads.ResetVirtualSquad(0);
    squads.SetVirtualSquad(co_await squads.AutoFillSquad());
    if (co_await squads.SendVirtualSquad())
        throw Error("The server refused the squad");
}

Task<> MeasureStart()
{
    co_await FrameShown();
    Report("first_frame_at", WallMs());
    co_await HomeUsable();
    co_await Draw();
    Report("cpu", ThreadCpuMs());
    Report("memory", PeakResidentMiB());
}

Task<> MeasureOpens()
{
    co_await HomeUsable();
    const std::vector<Screen> screens = Screens();
    for (const char* round : {"first:", "again:"}) {
        for (const Screen& screen : screens) {
            co_await Approach(screen);
            const double before = OpeningCpuMs();
            const QPointer<MyUI> panel = co_await Open(screen);
            Report(round + EnumName(screen.type).toUtf8(), OpeningCpuMs() - before);
            co_await Close(panel);
        }
    }
}

Task<> MeasureGrowth()
{
    constexpr int OpensPerRestart = 10;
    constexpr int LeastRestarts = 20;
    constexpr int LeastRounds = 5;

    co_await HomeUsable();
    const std::vector<Screen> screens = Screens();
    // The early reading comes at the first restart after every screen has opened once, so that what a screen loads on
    // its first open is in both readings; the late one after as many opens again, several times over.
    const int earlyOpens = int(screens.size() + OpensPerRestart - 1) / OpensPerRestart * OpensPerRestart;
    const int rounds = std::max(LeastRounds, (LeastRestarts * OpensPerRestart + earlyOpens - 1) / earlyOpens);
    const int opens = rounds * earlyOpens;
    for (int count = 1; count <= opens; ++count) {
        const Screen& screen = screens[(count - 1) % screens.size()];
        co_await Approach(screen);
        co_await Close(co_await Open(screen));
        if (count % OpensPerRestart == 0)
            co_await Restart();
        if (count == earlyOpens || count == opens)
            Report(count == opens ? "late" : "early", ResidentMiB());
    }
    Report("early_opens", earlyOpens);
    Report("late_opens", opens);
}

} // namespace kestrova::bench
