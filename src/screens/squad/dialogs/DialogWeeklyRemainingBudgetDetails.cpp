/*
 * Fills a dialog with one line per source of the week's budget and offers a way on to the
 * missions. Show creates the dialog and hands it the data at once. The way to the missions passes
 * the squad screen's unsaved edits first: with some pending, the user is asked, and the edits are
 * discarded only if he chooses to leave.
 */
#include "screens/squad/dialogs/DialogWeeklyRemainingBudgetDetails.h"

#include "foundation/formatting/Formatting.h"
#include "foundation/language/Language.h"
#include "game/squad/SquadService.h"
#include "screens/squad/PanelCreateTeam.h"
#include "screens/squad/SquadOffers.h"
#include "ui/panels/navigation/Providers.h"

namespace kestrova {

DialogWeeklyRemainingBudgetDetails& DialogWeeklyRemainingBudgetDetails::Show(const DataUserTeamDetailBudget& data,
                                                                             qint64 total)
{
    auto& dialog = Providers::Create<DialogWeeklyRemainingBudgetDetails>();
    dialog.Inject(data, total);
    return dialog;
}

void DialogWeeklyRemainingBudgetDetails::Registration()
{
    Dialog::Registration();
    btnClose->Clicked.Subscribe(this, &DialogWeeklyRemainingBudgetDetails::DeActivate);
    btnBackdrop->Clicked.Subscribe(this, &DialogWeeklyRemainingBudgetDetails::DeActivate);
    btnIncreaseBudget->Clicked.Subscribe(this, &DialogWeeklyRemainingBudgetDetails::OnBtnIncreaseBudget);
}

void DialogWeeklyRemainingBudgetDetails::Inject(const DataUserTeamDetailBudget& data, qint64 total)
{
    SetHeaderText(Language::GetValue("TXT_BUDGET_HEADER") + " " + FormatPrice(total));
    AddLine("TXT_BUDGETDETAIL_BaseBudget", data.BaseBudget);
    AddLine("TXT_BUDGETDETAIL_ViRivo", data.ViRivo);
    AddLine("TXT_BUDGETDETAIL_WatchAd", data.WatchAd);
    AddLine("TXT_BUDGETDETAIL_ViRivoRegistration", data.ViRivoRegistration);
    AddLine("TXT_BUDGETDETAIL_WomanLeague", data.WomenLeague);
    AddLine("TXT_BUDGETDETAIL_FootballSeer", data.FootballSeer);
    // The joker line depends on the free joker category being there, not on the amount, so a week
    // with joker budget goes without the line when that category is missing.
    if (SquadOffers::GetCategory(PackType::FreeJoker))
        AddLine("TXT_BUDGETDETAIL_Joker", data.Joker);
    AddLine("TXT_BUDGETDETAIL_FanLeague", data.FanLeague);
    AddLine("TXT_BUDGETDETAIL_Survey", data.Survey);
    AddLine("TXT_BUDGETDETAIL_DailyReward", data.DailyReward);
    AddLine("TXT_BUDGETDETAIL_FollowUpAd", data.DailyLoginAd);
    AddLine("TXT_BUDGETDETAIL_GiftReward", data.GiftReward);
}

// A source that brought nothing still gets its line, with a formatted zero and earned left false;
// any other amount, a negative one included, sets earned.
void DialogWeeklyRemainingBudgetDetails::AddLine(const char* key, qint64 amount)
{
    auto& line = Require(Factory::GetObject<TextBudgetController>(scrollContent), "The budget line");
    line.SetName(Language::GetValue(key));
    line.SetBudget(FormatPrice(amount));
    line.SetEarned(amount != 0);
}

void DialogWeeklyRemainingBudgetDetails::OnBtnIncreaseBudget()
{
    // Off while the question is open, so that a second press cannot ask twice. It comes back on
    // when the question closes, whatever the answer was.
    btnIncreaseBudget->SetInteractable(false);
    PanelCreateTeam* screen = PanelCreateTeam::Instance();
    if (!screen || !screen->HasUnsavedEdits())
        return OpenMissionPanel();
    // The edits go before the missions open, so the squad screen has none pending by then.
    const auto leave = [this] {
        SquadService::Instance()->DiscardEdits();
        OpenMissionPanel();
    };
    screen->AskAboutEdits({this, leave}).DeActivated.Subscribe(this, [this] {
        btnIncreaseBudget->SetInteractable(true);
    });
}

void DialogWeeklyRemainingBudgetDetails::OpenMissionPanel()
{
    PanelService::OpenPanel(PanelTypes::Missions);
    DeActivate();
}

} // namespace kestrova
