/*
 * Keeps the user's state current from server messages and gives the reference data its access to
 * the week and legend state. The constructor fills in missing sound settings, registers the
 * handlers and makes those links. When a week ends, OnWeekEnded moves the week, joker and legend
 * state on together. EndSession marks the session as not initialized and cancels the work still
 * under way.
 */
#include "user/UserManager.h"

#include "core/FrameLoop.h"
#include "foundation/reference/EnvironmentBuilder.h"
#include "foundation/storage/LocalPrefs.h"
#include "net/ServerManager.h"
#include "user/state/LegendStatus.h"
#include "user/state/SessionWeek.h"
#include "user/state/TutorialFlags.h"
#include "user/state/UserJokers.h"
#include "user/state/UserProfile.h"

namespace kestrova {

UserManager::UserManager()
{
    using namespace PlayerPrefConstants;
    // Writes 1 only where nothing is stored yet, so a choice that the player has made survives the
    // next start.
    for (const char* soundSwitch : {MAIN_MUSIC_STATUS, SOUND_EFFECT_STATUS}) {
        if (!LocalPrefs::TryGet(soundSwitch))
            LocalPrefs::Set(soundSwitch, 1);
    }
    RegisterHandlers();
    LinkReferenceData();
}

// The builder gets closures, so the reference data can use the week and the legend state without
// knowing their services. They capture plain pointers, so both services must live as long as the
// links are used.
void UserManager::LinkReferenceData()
{
    EnvironmentVariable::Builder* builder = EnvironmentVariable::Construction();
    SessionWeek* week = SessionWeek::Instance();
    LegendStatus* legend = LegendStatus::Instance();
    builder->links.currentWeek = [week] { return week->GetCurrentWeek(); };
    builder->links.setCurrentWeek = [week](const ReceiveDataWeek& current) { week->SetCurrentWeek(current); };
    builder->links.updateLegendState = [legend] { legend->UpdateLegendState(); };
    builder->links.legendStateName = [legend] { return EnumName(legend->LegendState()); };
    week->CurrentWeekChanged.Subscribe(builder, &EnvironmentVariable::Builder::OnCurrentWeekChanged);
}

// An answer with an error comes without data.
void UserManager::RegisterHandlers()
{
    ServerManager& server = *ServerManager::Instance();
    server.RegisterHandler<Opcodes::SetUsername>(this, [](const OptionalText& name) {
        if (!name)
            return;
        UserAccountDetails& account = UserProfile::Instance()->AccountDetails();
        account.SetUsername(*name);
        account.SetIsUsernameChanged(true);
    });
    server.RegisterHandler<Opcodes::JokerUsages>(this, [](const AnswerOf<Opcodes::JokerUsages>& usages) {
        if (usages)
            UserJokers::Instance()->SetDataJokerUsages(usages);
    });
    server.RegisterHandler<Opcodes::TutorialIsOver>(this, [](const std::optional<DataTutorialResponse>& tutorial) {
        // Where the answer is empty or FlagNamed gives null for its name, no flag is touched.
        TutorialFlags& flags = *TutorialFlags::Instance();
        if (bool* finished = tutorial ? flags.Tutorials().FlagNamed(Text(tutorial->Name)) : nullptr)
            *finished = tutorial->IsCompleted;
    });
    // OnWeekEnded runs only with a week that has passed both Require and CheckedWeek, so it does
    // no checks of its own.
    server.RegisterHandler<Opcodes::WeekEnded>(this, [this](const std::optional<ReceiveDataWeek>& week) {
        if (const auto checked = CheckedWeek(Require(week, "The new week"), "The new week"))
            OnWeekEnded(*checked);
    });
}

// The order matters: the new week is in place and the joker counts are reset before WeekEnded is
// raised, so its listeners read the new week's state. The legend state is worked out after they
// have run.
void UserManager::OnWeekEnded(const ReceiveDataWeek& week)
{
    EnvironmentVariable::Instance()->AppendWeek(week);
    SessionWeek::Instance()->SetCurrentWeek(week);
    UserJokers& jokers = *UserJokers::Instance();
    if (auto usages = jokers.DataJokerUsages()) {
        // One who took the ended week's free joker is past the offer of a first one, as the next session's tutorials
        // will say: the new week's free joker is no first joker to him.
        if (usages->IsFreeUsed)
            TutorialFlags::Instance()->SetIsJokerSideTutorial(true);
        // The free joker becomes available again and the paid count starts from 0; the other usage
        // fields carry over into the new week.
        usages->IsFreeUsed = false;
        usages->PaidUsageCount = 0;
        jokers.SetDataJokerUsages(usages);
    }
    SessionWeek::Instance()->WeekEnded.Raise(week);
    LegendStatus::Instance()->UpdateLegendState();
}

// The country check and the emblem load look at the token before they write, so neither changes
// the state once the session has ended.
void UserManager::EndSession()
{
    _isInitialized = false;
    _session.Cancel();
}

Seconds UserManager::SessionTime() const
{
    // Before the first initial data _sessionStart is zero, so the result is then the frame loop's
    // own time.
    return FrameLoop::Instance()->Time() - _sessionStart;
}

} // namespace kestrova
