/*
 * Keeps the budget figures in step with the week and squad on show, and guards the change between
 * the two squads. On the current week the figures come from BudgetService and follow its events,
 * while a past week's are worked out from the total passed in and the shown squad. A click on
 * either squad button first holds the switch, then opens the other squad or the offer for it. The
 * hold ends by time, by a notice, when the question about edits closes, or when the change is
 * over. Attach must come first, as the handlers read the stored screen.
 */
#include "screens/squad/bars/NavbarTopCreateTeam.h"

#include "core/Async.h"
#include "foundation/formatting/Formatting.h"
#include "foundation/language/Language.h"
#include "game/squad/BudgetService.h"
#include "game/squad/FetchSquadException.h"
#include "game/squad/JokerService.h"
#include "game/squad/SquadService.h"
#include "game/store/PurchaseManager.h"
#include "net/ServerFetchHelper.h"
#include "screens/adverts/DialogWatchAndWin.h"
#include "screens/squad/PanelCreateTeam.h"
#include "screens/squad/SquadOffers.h"
#include "screens/squad/dialogs/DialogWeeklyRemainingBudgetDetails.h"
#include "session/notices/ForceRegistrationListener.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/panels/data/CommonPanelData.h"
#include "ui/panels/navigation/Providers.h"
#include "user/state/SessionWeek.h"
#include "user/state/UserBudget.h"

namespace kestrova {
namespace {

QString WatchWinTitle()
{
    return Language::GetValue("TXT_PANEL_CREATE_TEAM_HEADER_WATCHWIN_TITLE",
                              FormatPrice(UserBudget::Instance()->RewardAmountWatchWin(), false, true));
}

/// Writes `text` over the label's, letter by letter.
Tween TypeOver(Label* label, const QString& text)
{
    // The longer of the two texts sets the pace, so that leftovers of a longer old text vanish
    // too. With "120" over "95.5", half way gives 2 typed letters and shows "12.5"; at the end, 4
    // covers both lengths and leaves "120". The old text is taken when the tween is made, not when
    // it starts to play.
    return Tween::Value(label, 0, 1, 1s, [label, text, before = label->Text()](double progress) {
        const auto typed = std::lround(progress * static_cast<double>(std::max(text.size(), before.size())));
        label->SetText(text.left(typed) + before.mid(typed));
    });
}

void OnApproveShareBudgetResponse(bool isApproved, std::optional<std::uint8_t> error)
{
    if (error || !isApproved)
        return;
    if (UserBudget::Instance()->IsUserEarnedShareBudget())
        Dialogs::Show(DialogOkayType::Default,
                      Language::GetValue("TXT_DIALOG_CREATE_TEAM_SOCIAL_MEDIA_SHARE_NOT_REWARD_TITLE"),
                      Language::GetValue("TXT_DIALOG_CREATE_TEAM_SOCIAL_MEDIA_SHARE_REWARD"));
    else
        Dialogs::Show(DialogOkayType::Default,
                      Language::GetValue("TXT_DIALOG_CREATE_TEAM_SOCIAL_MEDIA_SHARE_REWARD_TITLE"),
                      Language::GetValue("TXT_DIALOG_CREATE_TEAM_SOCIAL_MEDIA_SHARE_REWARD_EARNED"));
}

// Only a FetchSquadException carries a code to explain. Other errors get the general refusal text.
QString SwitchFailureText(const Error& error)
{
    const auto* refusal = dynamic_cast<const FetchSquadException*>(&error);
    return refusal ? Dialogs::RefusalText(EnumName(static_cast<SetSquadErrorCodes>(refusal->ErrorCode())))
                   : Dialogs::RefusalText();
}

} // namespace

void NavbarTopCreateTeam::Attach(PanelCreateTeam& screen)
{
    _screen = &screen;
    SetUpButtons();
    BudgetService::Instance()->onMaxBudgetChanged.Subscribe(this, &NavbarTopCreateTeam::FollowEditedBudget);
    BudgetService::Instance()->onVirtualBudgetChanged.Subscribe(this, &NavbarTopCreateTeam::FollowEditedBudget);
    JokerService::Instance()->onHasJokerChanged.Subscribe(this, &NavbarTopCreateTeam::CheckSecondSquadState);
    ForceRegistrationListener::NotificationAction.Subscribe(this, &NavbarTopCreateTeam::ReleaseSwitch);
    // The server sends it unasked.
    ServerManager::Instance()->RegisterHandler<Opcodes::ApproveShareBudget>(this, OnApproveShareBudgetResponse);
}

void NavbarTopCreateTeam::SetUpButtons()
{
    btnBudgetDetail->Clicked.Subscribe(this, &NavbarTopCreateTeam::OnBtnBudgetDetailClicked);
    btnJokerAdd->Clicked.Subscribe(this, &NavbarTopCreateTeam::OnBtnJokerAddClicked);
    btnIncreaseBudget->Clicked.Subscribe(this, [this] { _screen->OpenCheckPanel(PanelTypes::Missions); });
    btnWatchWin->Clicked.Subscribe(this, &NavbarTopCreateTeam::OnBtnWatchWin);
    switchSquadBtn->Clicked.Subscribe(this, &NavbarTopCreateTeam::ButtonSecondSquadClicked);
    secondSquadBtn->Clicked.Subscribe(this, &NavbarTopCreateTeam::ButtonSecondSquadClicked);

    // The season and the suggestions are looked at once, while attaching; these buttons do not
    // follow later changes.
    const bool isSeasonOn = !SessionWeek::Instance()->IsSeasonFinished();
    btnWatchWin->SetInteractable(isSeasonOn);
    btnIncreaseBudget->SetInteractable(isSeasonOn);
    btnJokerAdd->SetInteractable(SquadService::IsPlayerSuggestionVisible());
    txtWatchWinTitle->SetText(WatchWinTitle());
}

// On the current week the argument is ignored in favour of BudgetService. For a past week without
// a squad or without players the remainder is 0, which also keeps a null squad from being
// dereferenced.
void NavbarTopCreateTeam::ShowBudget(qint64 weeklyTotalBudget)
{
    if (_screen->IsOnCurrentWeek())
        return FollowEditedBudget();
    const SquadData* squad = _screen->ShownSquad();
    const bool isEmpty = !squad || squad->Players.empty();
    ShowFigures(weeklyTotalBudget, isEmpty ? 0 : BudgetService::CalculatorRemainingBudget(*squad));
}

// Both budget events and ShowBudget end here. Without a squad, on a past week or before
// BudgetService is ready, the figures stay as they are, so an edit's event cannot overwrite those
// of a played week.
void NavbarTopCreateTeam::FollowEditedBudget()
{
    const BudgetService& budget = *BudgetService::Instance();
    if (const SquadData* squad = _screen->ShownSquad(); squad && _screen->IsOnCurrentWeek() && budget.IsReady())
        ShowFigures(budget.GetMaxBudget(), budget.GetVirtualRemainingBudget(squad->SquadIndex));
}

// A running typing tween would write over the new figures, so it is stopped first. With a total of
// 100 and a remainder of -10 the share is 110 / 100 = 1.1. A total of 0 gives a share of 0 instead
// of a division by zero.
void NavbarTopCreateTeam::ShowFigures(qint64 total, qint64 remaining)
{
    _typing.Kill();
    txtTotalBudget->SetText(FormatPrice(total));
    txtRemainderBudget->SetText(FormatPrice(remaining));
    SetSpentShare(total > 0 ? static_cast<double>(total - remaining) / static_cast<double>(total) : 0);
}

void NavbarTopCreateTeam::AddBudgetText(qint64 budget)
{
    const QString raised = FormatPrice(BudgetService::Instance()->GetMaxBudget() + budget);
    // An earlier animation must stop before the new one reads the labels' present texts, or both
    // would write to them. The tween is kept in `_typing` so that ShowFigures can end it.
    _typing.Kill();
    _typing = Tween::Sequence(this).Append(TypeOver(txtTotalBudget, raised)).Join(TypeOver(txtRemainderBudget, raised));
}

Task<> NavbarTopCreateTeam::OnBtnBudgetDetailClicked()
{
    btnBudgetDetail->SetInteractable(false);
    // The breakdown of the week on show: a played week's tab tells what that week had, not what the open one has.
    const std::optional<ReceiveDataWeek> shown = _screen->SelectedWeek();
    // With no week selected, the request falls back to the current week.
    const bool isPast = shown && !_screen->IsOnCurrentWeek();
    const auto answer = ServerFetchHelper::Fetch<Opcodes::GetWeeklyBudgetDetails>(
        isPast ? shown->Id : SessionWeek::Instance()->CurrentWeekId(), {.whenAllowed = true});
    const bool isAnswered = co_await Succeeds(answer);
    // Enabled before the answer is judged, so a failed request leaves the button ready for another
    // try.
    btnBudgetDetail->SetInteractable(true);
    if (!isAnswered || answer.Result().HasError())
        co_return;
    const DataUserTeamDetailBudget& data = Require(answer.Result().data, "The budget details");
    // The open week's total comes from BudgetService, as on the bar itself; a past week's comes
    // with the answer.
    DialogWeeklyRemainingBudgetDetails::Show(data,
                                             isPast ? data.TotalBudget : BudgetService::Instance()->GetMaxBudget());
}

void NavbarTopCreateTeam::OnBtnJokerAddClicked()
{
    if (_screen->IsOnCurrentWeek() && !SessionWeek::Instance()->IsSeasonFinished())
        return SquadOffers::OpenSuggestions();
    PanelService::OpenPanel(
        PanelTypes::ToastFeedback,
        PanelToastFeedbackProvider::Data{"NAVBAR_TOP_CREATETEAM_PLAYER_SUGGESTION_LAST_WEEK_WARNING"});
}

Task<> NavbarTopCreateTeam::OnBtnWatchWin()
{
    co_await DialogWatchAndWin::OpenFromButton("FromSquad", AdScreenName::CreateTeam, btnWatchWin, txtWatchWinTitle);
    // The dialog was given this label, so the title is written anew with the reward amount that
    // holds afterwards.
    txtWatchWinTitle->SetText(WatchWinTitle());
}

void NavbarTopCreateTeam::CheckSecondSquadState()
{
    // A joker event that arrives while a past week is on show leaves the buttons as they are.
    if (_screen->IsOnCurrentWeek())
        SetSecondSquad(JokerService::Instance()->HasJoker(JokerRewardTypes::SecondSquad));
}

void NavbarTopCreateTeam::ButtonSecondSquadClicked()
{
    // Held before the outcome is known. If the offer is opened, nothing here releases the switch,
    // so the time limit or a registration notice does.
    HoldSwitch();
    const SquadData* squad = _screen->ShownSquad();
    if (squad && squad->HasWeeklyJoker(JokerRewardTypes::SecondSquad))
        OpenOtherSquad();
    else
        SquadOffers::OfferSecondSquad();
}

Task<> NavbarTopCreateTeam::HoldSwitch()
{
    // The older hold is cancelled first, so its timer cannot end the new one early. The selling
    // button is not disabled, so it can be clicked at 0 and again at 2 seconds: the hold then
    // lasts until second 5, not 3.
    ReleaseSwitch();
    switchSquadBtn->SetInteractable(false);
    co_await Delay(MaxInteractableDuration, _switchHold.Token());
    switchSquadBtn->SetInteractable(true);
}

void NavbarTopCreateTeam::ReleaseSwitch()
{
    // A fresh source takes the old one's place, because a cancelled one would end the next hold at
    // once.
    std::exchange(_switchHold, {}).Cancel();
    switchSquadBtn->SetInteractable(true);
}

void NavbarTopCreateTeam::OpenOtherSquad()
{
    if (!_screen->HasUnsavedEdits()) {
        ChangeSquadOperation();
        return;
    }
    // The edits are dropped before the change, so they cannot be carried over into it.
    const auto change = [this] {
        SquadService::Instance()->DiscardEdits();
        ChangeSquadOperation();
    };
    // The question's closing releases the switch whichever way the user answers, staying included.
    _screen->AskAboutEdits({this, change}).DeActivated.Subscribe(this, &NavbarTopCreateTeam::ReleaseSwitch);
}

Task<> NavbarTopCreateTeam::ChangeSquadOperation()
{
    // The callers do not await this task, so the error has to be caught and shown here. The
    // release below is reached on both paths. The default index leads to squad 1, another one to
    // 0.
    try {
        const int other = Require(_screen->ShownSquad(), "The shown squad").SquadIndex == DefaultSquadIndex ? 1 : 0;
        co_await _screen->ShowSquad(other, false);
    } catch (const Error& error) {
        Dialogs::ShowWarning(SwitchFailureText(error));
    }
    ReleaseSwitch();
}

} // namespace kestrova
