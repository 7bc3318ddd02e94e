/*
 * Fills Home's pitch with a squad fetched from the server. Changed points, new weekly summaries
 * and Home's own activation all lead to FetchSquad, which waits for the squads, lets ChooseSquad
 * pick the index and week, and hands the result to the formation. Where a stage yields nothing, it
 * logs a warning and leaves the pitch alone.
 */
#include "screens/home/squad/OuterLayerInnerPanelCreateTeam.h"

#include "core/Async.h"
#include "core/Log.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "game/squad/PointCalculationService.h"
#include "game/squad/SquadService.h"
#include "session/GameManager.h"
#include "ui/panels/data/SquadPanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/UserManager.h"

namespace kestrova {

namespace {

struct SquadChoice
{
    int squadIndex = 0;
    std::optional<Guid> weekId;
};

/// None until last week's summary is known.
std::optional<SquadChoice> ChooseSquad()
{
    const GameManager& game = *GameManager::Instance();
    const auto& summaries = game.UserTeamSummaryWeeklyPointDetails();
    const auto lastWeek = std::ranges::find(summaries, EnvironmentVariable::Instance()->TryGetPenultimateWeek().Id,
                                            &ReceiveDataUserTeamSummaryWeeklyPointDetails::weekId);
    // Without that summary it is unknown which squad counted. WeeklySummariesReceived brings
    // another FetchSquad once the summaries arrive.
    if (lastWeek == summaries.end())
        return std::nullopt;
    // If last week's summary names squad 2, this asks for squad 2 of that week. A user with no
    // squad last week gets index 0 of the current week instead.
    if (game.HasLastWeekSquad())
        return SquadChoice{lastWeek->squadIndex, lastWeek->weekId};
    return SquadChoice{0, Require(UserManager::Instance()->GetCurrentWeek(), "The current week").Id};
}

} // namespace

void OuterLayerInnerPanelCreateTeam::Initialize()
{
    InnerPanel::Initialize();
    Log::Warning("Initialize OuterLayerInnerPanelCreateTeam");
    FetchSquad();
}

void OuterLayerInnerPanelCreateTeam::Registration()
{
    InnerPanel::Registration();
    // Makes one handler per reason, so the log shows which event asked. Only the pointer is
    // captured, so the text must outlive the subscription, as string literals do.
    const auto refetch = [this](const char* reason) {
        return [this, reason] {
            Log::Warning("{0}", reason);
            FetchSquad();
        };
    };
    PointCalculationService::Instance()->OnUpdate.Subscribe(this, refetch("Calculation Changed"));
    UserManager::Instance()->RankingDetails().WeeklyPointChanged.Subscribe(this, refetch("Weekly Point Changed"));
    // The summaries may come after the squads.
    GameManager::WeeklySummariesReceived.Subscribe(this, &OuterLayerInnerPanelCreateTeam::FetchSquad);

    btnPitch->Clicked.Subscribe(this, [] {
        // HasLastWeekSquad is read at the moment of the tap, since the answer may have changed
        // since registration.
        PanelService::OpenPanel(PanelTypes::CreateTeam,
                                PanelCreateTeamProvider::Data{GameManager::Instance()->HasLastWeekSquad()});
    });
}

Task<> OuterLayerInnerPanelCreateTeam::FetchSquad()
{
    // Whatever asks while the session is starting is served by one request.
    if (std::exchange(_isWaitingForSquads, true))
        co_return;
    co_await WaitUntil(this, [] { return SquadService::Instance()->IsReady(); });
    // Cleared before the fetch rather than after it: a change reported while the request is on its
    // way must start a new one, or the pitch would miss it.
    _isWaitingForSquads = false;

    // Checked ahead of ChooseSquad, which looks up the penultimate week and so relies on the weeks
    // being known.
    if (EnvironmentVariable::Instance()->GetWeekCount() == 0)
        co_return Log::Warning("Penultimate week data is null.");
    const std::optional<SquadChoice> choice = ChooseSquad();
    if (!choice)
        co_return Log::Warning("No matching week data found.");
    // The task is kept in a variable because its result is read again after the await.
    const Task<SquadData> fetch = SquadService::Instance()->FetchSquad(choice->squadIndex, choice->weekId,
                                                                       UserManager::Instance()->UserId(), false);
    // A refusal leaves the pitch as it was.
    if (!co_await SucceedsElseWarns(fetch, "Failed to fetch squad data"))
        co_return;
    Log::Info("Setted Home Squad Data for{0}", int(fetch.Result().SquadIndex));
    panelFormation->SetCurrentSquadData(fetch.Result());
}

} // namespace kestrova
