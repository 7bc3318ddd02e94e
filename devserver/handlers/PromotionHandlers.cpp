#include "devserver/Time.h"
#include "devserver/handlers/Router.h"
#include "protocol/ErrorCodes.h"
#include "protocol/records/AccountRecords.h"

namespace kestrova::devserver {

namespace {

// The one promotion that runs: a budget gift, once a week for each player.
constexpr auto WeeklyCode = "KESTROVA";
constexpr std::int64_t WeeklyGift = 2'000'000;

void RedeemCode(const Call<Opcodes::SendPromotionCode>& call)
{
    using enum PromotionErrorCodes;
    const QString code = Text(call.request.Code).trimmed();
    if (code.isEmpty())
        return call.Refuse(CannotEmptyError);
    if (!call.request.MissionId.IsEmpty())
        return call.Refuse(MissionAndCodeNotMatched);
    if (code.compare(WeeklyCode, Qt::CaseInsensitive) != 0)
        return call.Refuse(CodeIsNotValidError);
    Account& account = call.User();
    if (!account.SeeFirst(QString("promotion:%1:%2").arg(WeeklyCode).arg(call.CurrentWeek())))
        return call.Refuse(UserAlreadyUseCodeInCurrentWeek);
    account.ledger.push_back({call.CurrentWeek(), BudgetSource::Gift, WeeklyGift, Now().toSecsSinceEpoch()});
    call.Answer(DataPromotionCodeResponse{true, call.Say("Kod kabul edildi: bu haftaki bütçene 2 M eklendi.",
                                                         "Code accepted: 2 M added to this week's budget.")});
}

} // namespace

void AddPromotionHandlers(Router& router)
{
    router.Add(RedeemCode);
}

} // namespace kestrova::devserver
