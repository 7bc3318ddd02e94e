/*
 * Reports saved and completed squads to the analytics outlets, and gives the analytics context a
 * way to read the first squad's budget. The budget is computed when the context asks for it, while
 * the reports are sent at once with the current week's number.
 */
#include "game/squad/SquadAnalytics.h"

#include "analytics/AnalyticsContext.h"
#include "analytics/EventPublisher.h"
#include "analytics/outlets/ServiceOutlets.h"
#include "analytics/stream/KinesisEventsObject.h"
#include "game/squad/BudgetService.h"
#include "game/squad/JokerService.h"
#include "game/squad/SquadService.h"
#include "user/state/SessionWeek.h"
#include "user/state/UserIdentity.h"

namespace kestrova::SquadAnalytics {

namespace {

int CurrentWeekNumber()
{
    const auto& week = SessionWeek::Instance()->GetCurrentWeek();
    // Events sent without a current week carry week 0.
    return week ? week->No : 0;
}

} // namespace

void ProvideContext(const SquadService& squads)
{
    using SquadBudget = AnalyticsContext::SquadBudget;
    AnalyticsContext::Instance()->FirstSquad.Provide(&squads, [&squads]() -> std::optional<SquadBudget> {
        // GetSquad throws before the service is ready, so the context gets no budget until then.
        if (!squads.IsReady())
            return std::nullopt;
        // List prices: a free golden substitute counts here too.
        return SquadBudget{.weeklyMaximum = BudgetService::Instance()->GetMaxBudget(),
                           .spent = SquadCosts(squads.GetSquad(DefaultSquadIndex)).Spent({})};
    });
}

void ReportSaved(const SquadData& squad)
{
    const int week = CurrentWeekNumber();
    FirebaseObserver::SendEvent("SaveSquad", {{"TeamId", UserIdentity::Instance()->UserId().ToString()}});
    EventPublisher::NotifyObservers(EventsConstants::SQUAD_SAVED, {{"week", week}});
    // A save of the second squad sends both events, so SQUAD_SAVED counts saves of either squad.
    if (squad.SquadIndex != DefaultSquadIndex)
        EventPublisher::NotifyObservers(EventsConstants::SECOND_SQUAD_SAVED, {{"week", week}});
    // The held jokers are passed to Spent here, so this sum can differ from the one that the
    // context gives for the same squad.
    KinesisEventsObject::Instance()->SendSquadSavedLogEvent(
        week, BudgetService::Instance()->GetMaxBudget(),
        SquadCosts(squad).Spent(JokerService::Instance()->GetHasJokerList()));
}

void ReportCompleted()
{
    EventPublisher::NotifyObservers(EventsConstants::SQUAD_COMPLETE, {{"week", CurrentWeekNumber()}});
}

} // namespace kestrova::SquadAnalytics
