#include "bench/Readings.h"
#include "bench/client/Driving.h"
#include "bench/client/Scenarios.h"
#include "bench/client/Screens.h"
#include "devserver/Options.h"
#include "foundation/storage/LocalPrefs.h"
#include "game/squad/SquadService.h"
#include "screens/onboarding/email/EmailForm.h"
#include "ui/panels/navigation/StandalonePanelService.h"

#include <algorithm>
#include <filesystem>
#include <map>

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

/// The screens to open: all of them, or those that KESTROVA_SCREENS names, separated by commas.
std::vector<Screen> ScreensToOpen()
{
    std::vector<Screen> screens = Screens();
    const QStringList named = qEnvironmentVariable("KESTROVA_SCREENS").split(',', Qt::SkipEmptyParts);
    if (!named.isEmpty())
        std::erase_if(screens, [&](const Screen& screen) { return !named.contains(EnumName(screen.type)); });
    return screens;
}

Task<> MeasureOpens()
{
    co_await HomeUsable();
    const std::vector<Screen> screens = ScreensToOpen();
    // Repeated opens beyond the second (KESTROVA_AGAIN of them) report the median of their times.
    const int repeats = std::max(1, qEnvironmentVariableIntValue("KESTROVA_AGAIN"));
    // Home, and each screen before it closes, stay so many seconds (KESTROVA_HOLD), so that what they load in that
    // time is in a reading of the program's memory taken from outside.
    const Seconds hold(qEnvironmentVariableIntValue("KESTROVA_HOLD"));
    if (hold > 0s)
        co_await Delay(hold);
    std::map<PanelTypes, std::vector<double>> again;
    for (int round = 0; round <= repeats; ++round) {
        for (const Screen& screen : screens) {
            co_await Approach(screen);
            const double before = OpeningCpuMs();
            const QPointer<MyUI> panel = co_await Open(screen);
            const double took = OpeningCpuMs() - before;
            if (hold > 0s)
                co_await Delay(hold);
            if (round == 0)
                Report("first:" + EnumName(screen.type).toUtf8(), took);
            else
                again[screen.type].push_back(took);
            co_await Close(panel);
        }
    }
    for (auto& [type, times] : again) {
        std::ranges::sort(times);
        Report("again:" + EnumName(type).toUtf8(), times[times.size() / 2]);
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
