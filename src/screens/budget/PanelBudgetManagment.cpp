/*
 * Shows the maximum budget and builds a row for each mission that has a known way of earning.
 * Showing the panel requests the missions; their answer goes to BuildRows, which replaces the rows
 * and then asks for the week's breakdown. That answer is raised through
 * DataUserTeamDetailBudgetChanged, to which the rows subscribe themselves. The total comes
 * separately, from BudgetService. The handler for earned partner-card budget lives only between
 * OnShown and OnHidden, while the others are set up in Registration.
 */
#include "screens/budget/PanelBudgetManagment.h"

#include "engine/scene/Items.h"
#include "foundation/formatting/Formatting.h"
#include "foundation/views/Factory.h"
#include "game/squad/BudgetService.h"
#include "net/ServerManager.h"
#include "screens/budget/ViewBudgetManagment.h"
#include "screens/missions/SeasonEnd.h"
#include "screens/popups/offers/NewDialogViRivoEarnedBudgetasas.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/UserManager.h"

namespace kestrova {

namespace {

// Kinds with buttons or rules of their own get a subclass; FanLeague, for one, falls through to
// the plain row. A class returned here has to derive from ViewBudgetManagment, or the cast in
// BuildRows drops the row.
const QMetaObject& RowClass(PanelTypes action)
{
    if (action == PanelTypes::WeeklyAds)
        return ViewBudgetManagementWatchEarn::staticMetaObject;
    if (action == PanelTypes::FootballSeerWoman)
        return ViewBudgetManagementWomanSeerEarn::staticMetaObject;
    if (action == PanelTypes::ViRivo)
        return ViewBudgetManagmentFuelEarn::staticMetaObject;
    return ViewBudgetManagment::staticMetaObject;
}

} // namespace

void PanelBudgetManagment::Initialize()
{
    StandalonePanel::Initialize();
    // Shows the value already held, without waiting for onMaxBudgetChanged.
    ShowTotal(BudgetService::Instance()->GetMaxBudget());
}

void PanelBudgetManagment::Registration()
{
    StandalonePanel::Registration();
    btnBack->Clicked.Subscribe(this, &PanelBudgetManagment::DeActivate);
    ServerManager& server = *ServerManager::Instance();
    // The budget screen shares the missions' answers, and the budgets' with the screens that ask for them.
    server.RegisterHandler<Opcodes::GetMissions>(this, [this](const OptionalList<ReceiveDataMissions>& missions) {
        if (missions)
            BuildRows(*missions);
    });
    server.RegisterHandler<Opcodes::GetWeeklyBudgetDetails>(
        this, [this](const std::optional<DataUserTeamDetailBudget>& data, ErrorByte error) {
            if (!error && data)
                DataUserTeamDetailBudgetChanged.Raise(*data);
        });
    // The server sends it unasked.
    server.RegisterHandler<Opcodes::SetUserDue>(this, [this](const std::optional<DataUserDue>&, ErrorByte error) {
        if (error)
            return;
        // The record in the answer is not read: the total is taken from BudgetService, and the
        // existing rows get a new breakdown without being rebuilt.
        ShowTotal(BudgetService::Instance()->GetMaxBudget());
        AskForBreakdown();
    });
    BudgetService::Instance()->onMaxBudgetChanged.Subscribe(this, &PanelBudgetManagment::ShowTotal);
}

void PanelBudgetManagment::OnShown()
{
    StandalonePanel::OnShown();
    ServerManager& server = *ServerManager::Instance();
    server.Send<Opcodes::OpenPanel>(int(PanelTypes::Budget), {.showLoading = false});
    // Sent at each showing, and its answer rebuilds the rows with the completion and season state
    // of that moment.
    server.Send<Opcodes::GetMissions>();
    _unregisterViRivoEarnedBudget =
        // Every answer redraws the row, also one to the partner card's request.
        server.RegisterHandler<Opcodes::GetEarnedPartnerCardBudget>(this, &PanelBudgetManagment::OnPartnerCardBudget);
}

void PanelBudgetManagment::OnHidden()
{
    // The exchange leaves an empty subscription in the member, so the cancelled one is not kept.
    std::exchange(_unregisterViRivoEarnedBudget, {}).Cancel();
    StandalonePanel::OnHidden();
}

void PanelBudgetManagment::ShowTotal(qint64 budget)
{
    txtTotalBudget->SetText(FormatPrice(std::uint32_t(budget)));
}

void PanelBudgetManagment::AskForBreakdown()
{
    // Without a current week there is no id to ask with, so nothing is sent and the rows keep the
    // look they have.
    if (const std::optional<Guid> week = UserManager::Instance()->CurrentWeekId())
        ServerManager::Instance()->Send<Opcodes::GetWeeklyBudgetDetails>(week, {.whenAllowed = true});
}

// The old rows go at once, so that they no longer follow the breakdown when the new ones do.
void PanelBudgetManagment::BuildRows(std::vector<ReceiveDataMissions> missions)
{
    // Stable, so missions of equal Order keep the sequence of the answer: orders 2, 1, 1 become 1,
    // 1, 2 with the two 1s as they came.
    std::ranges::stable_sort(missions, {}, &ReceiveDataMissions::Order);
    // childItems() returns a list of its own, so detaching rows inside the loop does not disturb
    // it.
    for (QQuickItem* row : content->childItems()) {
        DataUserTeamDetailBudgetChanged.Unsubscribe(row);
        row->setParentItem(nullptr);
        kestrova::Destroy(row);
    }
    const bool seasonFinished = UserManager::Instance()->IsSeasonFinished();
    for (const ReceiveDataMissions& mission : missions) {
        if (!mission.ButtonAction || SeasonEnd::IsIgnored(mission.ButtonAction, seasonFinished))
            continue;
        const BudgetEarnKind* kind = BudgetEarnKind::Of(*mission.ButtonAction);
        // An action that the kinds table does not hold gets no row, so a new way of earning needs
        // an entry there.
        if (!kind)
            continue;
        auto* row = qobject_cast<ViewBudgetManagment*>(Factory::GetObject(RowClass(kind->action), content, 0));
        if (!row)
            continue;
        row->SetKind(*kind);
        // This only stores the flag; it takes effect in CheckButtonStatus, once a breakdown is
        // applied. A mission that the season's end disables counts as completed even if it was not
        // done.
        row->SetIsCompleted(mission.IsCompleted || SeasonEnd::IsDisabled(mission.ButtonAction, seasonFinished));
    }
    // Comes last, because the new rows learn their amounts only from a breakdown raised after they
    // have subscribed.
    AskForBreakdown();
}

void PanelBudgetManagment::OnPartnerCardBudget(const std::optional<ViRivoEarnedBudget>& data, ErrorByte error)
{
    NewDialogViRivoEarnedBudgetasas::ShowEarnedBudget(data, error);
}

} // namespace kestrova
