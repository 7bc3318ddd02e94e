/*
 * Carries a save from the request to the last dialog. Run sends the squad, and ShowPopups then
 * chooses between the weekly popup, the daily chain and the toast by the flags of SquadSavePopup.
 * The daily chain asks the server for a partner popup, hands over to the redirection dialog if
 * that applies, and otherwise goes on to the joker suggestion. The joker is chosen early and kept
 * in _jokerRewardType, because OpenSuggestedJokerPopup can also be entered later from the
 * redirection dialog.
 */
#include "game/squad/aftersave/PopupAfterSaveSquad.h"

#include "core/Async.h"
#include "core/Log.h"
#include "foundation/language/Language.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "game/squad/BudgetService.h"
#include "game/squad/SquadService.h"
#include "game/squad/aftersave/SquadSavePopup.h"
#include "game/store/PurchaseManager.h"
#include "net/ServerFetchHelper.h"
#include "session/GameManager.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/panels/data/CommonPanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/ServerSwitches.h"
#include "user/state/SessionWeek.h"

namespace kestrova {
namespace {

constexpr qint64 GoldenSubstituteBudget = 5'000'000;
constexpr Seconds FlagsLoadLimit = 3s;

// Refers to the live flags, so a read after an await sees what MarkSeen, a load or Dispose has
// changed meanwhile.
const SquadSavePopup::Flags& SeenFlags()
{
    return SquadSavePopup::Instance()->Current();
}

Task<> CompleteWithToast()
{
    // Raised before the toast opens, so listeners do not wait for it. Callers drop this task,
    // which is why an Error from the toast is caught and logged here.
    PopupAfterSaveSquad::OnSquadSaveOperationCompleted.Raise();
    try {
        const PanelToastFeedbackProvider::Data toast{"TXT_SAVED_SQUAD_SUCCESS"};
        co_await PanelService::OpenPanel(PanelTypes::ToastFeedback, toast);
    } catch (const Error& error) {
        Log::Error("Message: {0}", error);
    }
}

void ShowRefusal(SetSquadErrorCodes code)
{
    if (code == SetSquadErrorCodes::InsufficientBudget)
        Dialogs::Show(DialogOkayType::CreateTeamNoBudget);
    else
        Dialogs::Show(DialogOkayType::Createteam, Language::GetValue("TXT_DIALOG_ERROR_TITLE"),
                      Dialogs::RefusalText(EnumName(code)));
}

// The arena with the highest EndNumber counts, and its last week is included: EndNumber 12 still
// passes in week 12 but not in week 13. An empty list yields end(), which is tested before
// `latest` is dereferenced.
bool CanJoinLatestArena()
{
    const auto& arenas = EnvironmentVariable::Instance()->ArenaList();
    const auto latest = std::ranges::max_element(arenas, {}, &ReceiveDataArena::EndNumber);
    const auto& week = SessionWeek::Instance()->GetCurrentWeek();
    return latest != arenas.end() && ServerSwitches::Instance()->IsArenaActive() && week &&
           latest->EndNumber >= week->No && !latest->IsPlayerJoined;
}

bool IsSuggestion(JokerRewardTypes kind)
{
    using enum JokerRewardTypes;
    return kind == SecondCaptainSuggestion || kind == GoldenSubstituteSuggestion || kind == ProtectionCardSuggestion;
}

} // namespace

Task<> PopupAfterSaveSquad::Run(SquadData squad)
{
    // The task is kept so that its result can be read once Succeeds has awaited it. After a
    // refusal Run just returns, since Send has already raised the cancel event. If the popups
    // fail, the save still counts as completed because the server has taken the squad by then.
    const Task<bool> sent = Send();
    if (!co_await Succeeds(sent))
        OnSquadSaveOperationCanceled.Raise();
    else if (!sent.Result())
        co_return;
    else if (GameManager::IsInTutorial())
        OnCreateTeamSquadResponse.Raise();
    else if (!co_await Succeeds(ShowPopups(std::move(squad))))
        OnSquadSaveOperationCompleted.Raise();
}

Task<bool> PopupAfterSaveSquad::Send()
{
    const SquadError refusal = co_await SquadService::Instance()->SendVirtualSquad();
    if (refusal) {
        ShowRefusal(*refusal);
        OnSquadSaveOperationCanceled.Raise();
    }
    co_return !refusal;
}

// The first match wins. With 5,000,000 left and no golden substitute joker, that one is suggested;
// with 4,999,999 and a footballer booked last week it is the protection card, unless the squad
// already has it. Otherwise it is the second captain, or NoReward if that joker is in use too.
JokerRewardTypes PopupAfterSaveSquad::SuggestionFor(const SquadData& squad, qint64 remainingBudget)
{
    using enum JokerRewardTypes;
    const bool hasGolden = squad.HasWeeklyJoker(GoldenSubstitute) || squad.HasWeeklyJoker(GoldenSubstitutePlus);
    if (remainingBudget >= GoldenSubstituteBudget && !hasGolden)
        return GoldenSubstituteSuggestion;
    const bool isAtRisk = std::ranges::any_of(squad.Players, &ReceiveDataGetSquadPlayer::IsGotYellowCardLastWeek);
    if (isAtRisk && !squad.HasWeeklyJoker(ProtectionCard))
        return ProtectionCardSuggestion;
    return squad.HasWeeklyJoker(SecondCaptain) ? NoReward : SecondCaptainSuggestion;
}

Task<> PopupAfterSaveSquad::ShowPopups(SquadData squad)
{
    if (PurchaseManager::StoreButtonsHasInfo())
        _jokerRewardType = SuggestionFor(squad, BudgetService::Instance()->GetRemainingBudget(squad.SquadIndex));
    // Waits three seconds at most. If the load is late or fails, the flags are used as they stand;
    // when all are still false, the chain ends with the toast.
    co_await WhenAny(Succeeds(SquadSavePopup::Instance()->CheckCache()), Delay(FlagsLoadLimit));

    if (SeenFlags().firstSaveOfTheWeek && !SeenFlags().weeklySavePopupSeen) {
        SquadSavePopup::Instance()->MarkSeen(SquadSavePopup::Popup::Weekly);
        if (co_await _popups.weeklyPoint())
            co_await CheckDailyPopup(true);
        else
            OnSquadSaveOperationCompleted.Raise();
    } else if (SeenFlags().firstSaveOfTheDay) {
        co_await CheckDailyPopup(false);
    } else {
        CompleteWithToast();
    }
}

// A failed request ends the chain without the toast if the weekly popup came before it, and with
// the toast otherwise. An answer without data is no failure and leads to the joker suggestion.
Task<> PopupAfterSaveSquad::CheckDailyPopup(bool isFromPointPopup)
{
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::CustomPopup>(EnumNumber(PanelTypes::CreateTeam));
    if (answer.HasError() && isFromPointPopup)
        OnSquadSaveOperationCompleted.Raise();
    else if (answer.HasError())
        CompleteWithToast();
    else if (!answer.data || !co_await TryRedirect(*answer.data))
        co_await OpenSuggestedJokerPopup();
}

Task<bool> PopupAfterSaveSquad::TryRedirect(DataCustomPopupPartnerShip popup)
{
    // Without a subscriber no dialog would open to continue the chain, so it is not handed over.
    if (SeenFlags().redirectionPopupSeen || !RedirectionRequested.HasSubscribers())
        co_return false;
    std::optional<ReceiveDataJoinLeagueView> league;
    // An ExtraInfo that parses as a Guid names a league, which must be found and not yet include
    // the user. Any other text makes it an arena offer, which needs a nonzero OpenPanelType and a
    // joinable arena.
    if (const std::optional<Guid> leagueId = Guid::Parse(Text(popup.ExtraInfo))) {
        league = (co_await ServerFetchHelper::Fetch<Opcodes::GetSpecificLeague>(*leagueId)).data;
        if (!league)
            Log::Warning("No league info received.");
        if (!league || league->IsUserInLeague)
            co_return false;
    } else if (popup.OpenPanelType == 0 || !CanJoinLatestArena()) {
        co_return false;
    }
    SquadSavePopup::Instance()->MarkSeen(SquadSavePopup::Popup::Redirection);
    RedirectionRequested.Raise(popup, league);
    co_return true;
}

Task<> PopupAfterSaveSquad::OpenSuggestedJokerPopup()
{
    if (_jokerRewardType == JokerRewardTypes::NoReward || SeenFlags().jokerSuggestionPopupSeen) {
        CompleteWithToast();
        co_return;
    }
    // _jokerRewardType starts as SecondCaptain, which is not a suggestion, so until the store has
    // had information this step opens no dialog and only completes. Succeeds keeps a failing
    // dialog from blocking the completion event.
    if (IsSuggestion(_jokerRewardType) && SeenFlags().firstSaveOfTheDay) {
        SquadSavePopup::Instance()->MarkSeen(SquadSavePopup::Popup::JokerSuggestion);
        co_await Succeeds(ShowJokerPopup());
    }
    OnSquadSaveOperationCompleted.Raise();
}

Task<> PopupAfterSaveSquad::ShowJokerPopup()
{
    if (PurchaseManager::StoreButtonsHasInfo())
        co_await _popups.jokerSuggestion(_jokerRewardType);
}

} // namespace kestrova
