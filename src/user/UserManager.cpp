#include "user/UserManager.h"

#include "core/FrameLoop.h"
#include "foundation/reference/EnvironmentBuilder.h"
#include "foundation/storage/LocalPrefs.h"
#include "net/ServerManager.h"

namespace kestrova {

namespace {

template <class Entry>
const std::optional<Entry>& HeldOrNewest(std::optional<Entry>& held, const std::vector<Entry>& ascending)
{
    if (!held && !ascending.empty())
        held = ascending.back();
    return held;
}

} // namespace

UserManager::UserManager()
{
    using namespace PlayerPrefConstants;
    SetIsTermOfUseAccepted(!LocalPrefs::TryGet(PLAYER_PREFS_TOS) || LocalPrefs::GetInt(PLAYER_PREFS_TOS) != 0);
    SetIsKvkkAccepted(!LocalPrefs::TryGet(PLAYER_PREFS_KVKK) || LocalPrefs::GetInt(PLAYER_PREFS_KVKK) != 0);
    for (const char* soundSwitch : {MAIN_MUSIC_STATUS, SOUND_EFFECT_STATUS}) {
        if (!LocalPrefs::TryGet(soundSwitch))
            LocalPrefs::Set(soundSwitch, 1);
    }
    RegisterHandlers();
    LinkReferenceData();
}

void UserManager::LinkReferenceData()
{
    EnvironmentVariable::Builder* builder = EnvironmentVariable::Construction();
    builder->links.currentWeek = [this] { return GetCurrentWeek(); };
    builder->links.setCurrentWeek = [this](const ReceiveDataWeek& week) { SetCurrentWeek(week); };
    builder->links.updateLegendState = [this] { UpdateLegendState(); };
    builder->links.legendStateName = [this] { return EnumName(LegendState()); };
    CurrentWeekChanged.Subscribe(builder, &EnvironmentVariable::Builder::OnCurrentWeekChanged);
}

// An answer with an error comes without data.
void UserManager::RegisterHandlers()
{
    ServerManager& server = *ServerManager::Instance();
    server.RegisterHandler<Opcodes::SetUsername>(this, [this](const OptionalText& name) {
        if (!name)
            return;
        _accountDetails.SetUsername(*name);
        _accountDetails.SetIsUsernameChanged(true);
    });
    server.RegisterHandler<Opcodes::JokerUsages>(this, [this](const AnswerOf<Opcodes::JokerUsages>& usages) {
        if (usages)
            SetDataJokerUsages(usages);
    });
    server.RegisterHandler<Opcodes::TutorialIsOver>(this, [this](const std::optional<DataTutorialResponse>& tutorial) {
        if (bool* finished = tutorial ? Tutorials().FlagNamed(Text(tutorial->Name)) : nullptr)
            *finished = tutorial->IsCompleted;
    });
    server.RegisterHandler<Opcodes::WeekEnded>(this, [this](const std::optional<ReceiveDataWeek>& week) {
        if (const auto checked = CheckedWeek(Require(week, "The new week"), "The new week"))
            OnWeekEnded(*checked);
    });
}

void UserManager::OnWeekEnded(const ReceiveDataWeek& week)
{
    EnvironmentVariable::Instance()->AppendWeek(week);
    SetCurrentWeek(week);
    if (auto usages = DataJokerUsages()) {
        usages->IsFreeUsed = false;
        usages->PaidUsageCount = 0;
        SetDataJokerUsages(usages);
    }
    WeekEnded.Raise(week);
    UpdateLegendState();
}

void UserManager::EndSession()
{
    _isInitialized = false;
    _session.Cancel();
}

Seconds UserManager::SessionTime() const
{
    return FrameLoop::Instance()->Time() - _sessionStart;
}

const std::optional<ReceiveDataWeek>& UserManager::GetCurrentWeek()
{
    return HeldOrNewest(_currentWeek, EnvironmentVariable::Instance()->Weeks());
}

std::optional<Guid> UserManager::CurrentWeekId()
{
    const auto& week = GetCurrentWeek();
    return week ? week->Id : std::nullopt;
}

void UserManager::SetCurrentWeek(std::optional<ReceiveDataWeek> week)
{
    _currentWeek = std::move(week);
    SetIsCurrentWeeksMatchesFinished(_currentWeek && _currentWeek->IsCompleted);
    CurrentWeekChanged.Raise(_currentWeek);
}

std::optional<ReceiveDataWeek> UserManager::GetLastWeek() const
{
    const auto& weeks = EnvironmentVariable::Instance()->Weeks();
    return weeks.size() < 2 ? std::nullopt : std::optional(weeks[weeks.size() - 2]);
}

const std::optional<ReceiveDataWeek>& UserManager::CurrentWomanLeagueWeek()
{
    return HeldOrNewest(_womanLeagueWeek, EnvironmentVariable::Instance()->WomanLeagueWeeks());
}

const std::optional<ReceiveDataGeneralSeason>& UserManager::GeneralSeason()
{
    return HeldOrNewest(_generalSeason, EnvironmentVariable::Instance()->GeneralSeasons());
}

void UserManager::SetGeneralSeason(std::optional<ReceiveDataGeneralSeason> season)
{
    _generalSeason = std::move(season);
    GeneralSeasonChanged.Raise(_generalSeason);
}

LegendState UserManager::LegendState() const
{
    return _tutorialHidesLegend ? LegendState::Default : _legendState;
}

void UserManager::SetLegendState(kestrova::LegendState state)
{
    const auto before = LegendState();
    _legendState = state;
    AnnounceLegendState(before);
}

void UserManager::UpdateLegendState()
{
    const auto week = CurrentWeekId();
    if (week && VipWeeks())
        SetLegendState(VipWeeks()->Contains(*week) ? LegendState::WorldClass : LegendState::Default);
}

void UserManager::SetTutorialLegendState(bool tutorialState)
{
    const auto before = LegendState();
    _tutorialHidesLegend = tutorialState;
    AnnounceLegendState(before);
}

void UserManager::AnnounceLegendState(kestrova::LegendState before)
{
    if (LegendState() != before)
        IsLegendStateChanged.Raise(LegendState());
    LegendLookRequested.Raise(IsLegend());
}

void UserManager::SetTribuneId(std::optional<Guid> id)
{
    _tribuneId = id;
    TribuneIdChanged.Raise(id.value_or(Guid()));
}

} // namespace kestrova
