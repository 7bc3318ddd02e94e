/*
 * Checks a typed promotion code and books its budget gift in the player's ledger, once a week for
 * each code. RedeemCode sorts a request by its code and its mission, and hands the campaign's pair
 * on to RedeemCampaignCode. Both ways mark the code as used first, then add the ledger entry,
 * answer, and push the new total.
 */
#include "core/Culture.h"
#include "devserver/Ids.h"
#include "devserver/Time.h"
#include "devserver/handlers/Pushes.h"
#include "devserver/handlers/Router.h"
#include "devserver/rules/Campaign.h"
#include "protocol/ErrorCodes.h"
#include "protocol/records/AccountRecords.h"

namespace kestrova::devserver {

namespace {

// The one promotion that runs: a budget gift, once a week for each player.
constexpr auto WeeklyCode = "KESTROVA";
constexpr std::int64_t WeeklyGift = 2'000'000;

// A code as it is typed, on a Turkish keyboard or another: neither case nor the dots of i and ı tell two codes apart.
bool SameCode(const QString& typed, const char* code)
{
    return Culture::Folded(typed) == Culture::Folded(QString::fromUtf8(code));
}

void RedeemCampaignCode(const Call<Opcodes::SendPromotionCode>& call)
{
    Account& account = call.User();
    // The key holds the code and the week, so the code opens again next week. Asking also marks
    // it, so nothing below may refuse any more.
    if (!account.SeeFirst(QString("promotion:%1:%2").arg(CampaignCode).arg(call.CurrentWeek())))
        return call.Refuse(PromotionErrorCodes::UserAlreadyUseCodeInCurrentWeek);
    account.ledger.push_back({call.CurrentWeek(), BudgetSource::Gift, CampaignGift, Now().toSecsSinceEpoch()});
    call.Answer(DataPromotionCodeResponse{true, call.Say("Kampanya kodun kabul edildi: bütçene %1 eklendi.",
                                                         "Your campaign code is accepted: %1 added to your budget.")
                                                    .arg(call.Money(CampaignGift))});
    // Comes after the ledger entry, since the total is read from the account.
    TellTotalBudget(call);
}

void RedeemCode(const Call<Opcodes::SendPromotionCode>& call)
{
    using enum PromotionErrorCodes;
    // Trimmed first, so that a code of mere spaces counts as empty.
    const QString code = Text(call.request.Code).trimmed();
    if (code.isEmpty())
        return call.Refuse(CannotEmptyError);
    const bool isCampaignCode = SameCode(code, CampaignCode);
    const bool fromCampaign = call.request.MissionId == IdOf(IdKind::Mission, CampaignMissionNumber);
    const bool isWeeklyCode = SameCode(code, WeeklyCode);
    if (fromCampaign && isCampaignCode)
        return RedeemCampaignCode(call);
    // An unknown code is refused as invalid whatever the mission; only a known one can be told
    // that it does not match.
    if (!isCampaignCode && !isWeeklyCode)
        return call.Refuse(CodeIsNotValidError);
    // Past this line there is only the weekly code sent without a mission.
    if (fromCampaign || isCampaignCode || !call.request.MissionId.IsEmpty())
        return call.Refuse(MissionAndCodeNotMatched);
    Account& account = call.User();
    // The last check, so that a refused attempt does not use up the week.
    if (!account.SeeFirst(QString("promotion:%1:%2").arg(WeeklyCode).arg(call.CurrentWeek())))
        return call.Refuse(UserAlreadyUseCodeInCurrentWeek);
    account.ledger.push_back({call.CurrentWeek(), BudgetSource::Gift, WeeklyGift, Now().toSecsSinceEpoch()});
    call.Answer(DataPromotionCodeResponse{true, call.Say("Kod kabul edildi: bu haftaki bütçene %1 eklendi.",
                                                         "Code accepted: %1 added to this week's budget.")
                                                    .arg(call.Money(WeeklyGift))});
    TellTotalBudget(call);
}

} // namespace

void AddPromotionHandlers(Router& router)
{
    router.Add(RedeemCode);
}

} // namespace kestrova::devserver
