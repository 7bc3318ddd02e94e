/*
 * Settles the answer to a claim in one of two ways. A refusal shows an error dialog and changes no
 * state; a grant is first recorded and reported, then announced in a dialog. The returned flag
 * tells the caller which way it went.
 */
#include "game/budget/WomenLeagueClaim.h"

#include "analytics/stream/KinesisEventsObject.h"
#include "foundation/formatting/Formatting.h"
#include "foundation/language/Language.h"
#include "game/squad/BudgetService.h"
#include "protocol/ErrorCodes.h"
#include "ui/dialogs/Dialogs.h"
#include "user/state/UserBudget.h"

namespace kestrova {

namespace {

// The first event has to go out before UserBudget is written, since GetMaxBudget reads its figure
// from there.
void RecordWomenLeagueClaim(std::uint32_t amount)
{
    KinesisEventsObject& stream = *KinesisEventsObject::Instance();
    // The budget as it stood before the claim.
    stream.SendDiffEvent({.itemAmount = amount,
                          .reason = "women-oracle",
                          .reasonAction = "women-oracle",
                          .lastValue = BudgetService::Instance()->GetMaxBudget()});
    UserBudget::Instance()->SetWLBudget(amount);
    UserBudget::Instance()->SetIsUserClaimedWLBudget(true);
    stream.SendClaimWomanSuperLeague(amount);
}

} // namespace

bool AnswerWomenLeagueClaim(std::optional<std::uint32_t> amount, std::optional<std::uint8_t> error)
{
    // An answer with neither an amount nor an error is a refusal too, named by code 0. An amount
    // of 0 without an error is a grant, because presence is tested and not the value.
    if (error || !amount) {
        const auto code = static_cast<ClaimWLOracleErrorCodes>(error.value_or(0));
        Dialogs::LookLike(Dialogs::Show(DialogOkayType::Default, Language::GetValue("TXT_DIALOG_ERROR_TITLE"),
                                        Dialogs::RefusalText(EnumName(code))),
                          DialogOkayType::Error);
        return false;
    }
    RecordWomenLeagueClaim(*amount);
    Dialogs::LookLike(Dialogs::Show(DialogOkayType::Default, Language::GetValue("TXT_DIALOG_SUCCESSFUL_TITLE"),
                                    Language::GetValue("TXT_VIEW_WOMEN_LEAGUE_BUDGET_EARNED", FormatPrice(*amount))),
                      DialogOkayType::Adswatchdone);
    return true;
}

} // namespace kestrova
