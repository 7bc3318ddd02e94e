/*
 * Serves the budget's advert allowance and the breakdown of a week's budget. No counters are
 * stored: AdvertDue works out what is left and what was earned from the account's ledger, and the
 * other handlers build on it. Watching an advert appends a ledger entry, which by itself lowers
 * the next result. Two opcodes lead to the same reward, one directly and one through UseDue.
 */
#include "devserver/Time.h"
#include "devserver/handlers/Router.h"
#include "devserver/rules/FuelCard.h"
#include "devserver/rules/Products.h"
#include "devserver/views/SeasonViews.h"
#include "protocol/ErrorCodes.h"
#include "protocol/records/BudgetRecords.h"

namespace kestrova::devserver {

namespace {

constexpr int AdvertsPerDay = 5;
constexpr int AdvertsPerWeek = 20;
constexpr std::int64_t SecondsPerDay = 24 * 3600;

// Starts from the full allowances of 5 a day and 20 a week and takes off what the ledger shows for
// the given week. Days are counted in whole days since the Unix epoch, so they turn at midnight
// UTC: at second 90,000, 3,600 seconds of the day are gone and RemainingTime is 82,800.
DataUserDue AdvertDue(const Caller& caller, int week)
{
    const std::int64_t now = Now().toSecsSinceEpoch();
    DataUserDue due{.DueCount = AdvertsPerDay,
                    .MainCycleCount = AdvertsPerWeek,
                    .RemainingTime = int(SecondsPerDay - now % SecondsPerDay),
                    .CycleDue = AdvertsPerDay,
                    .RewardAmount = AdvertReward,
                    .MainCycleDue = AdvertsPerWeek,
                    .DueType = EnumNumber(DueConfigTypes::WATCH_AND_WIN),
                    .RemainingTimeWeekly = int(caller.world.season.Deadline(week).toSecsSinceEpoch() - now)};
    for (const LedgerEntry& entry : caller.User().ledger) {
        if (entry.source != BudgetSource::Advert && entry.source != BudgetSource::Pass)
            continue;
        // Entries from other weeks count towards this overall total and nothing else.
        due.TotalEarnedAmount += entry.amount;
        if (entry.week != week)
            continue;
        due.EarnedAmount += std::uint32_t(entry.amount);
        // A pass adds to the amounts earned but uses up none of the allowance. An advert takes one
        // from the week, and one from the day if it was watched today, as the comparison yields 1
        // or 0.
        if (entry.source == BudgetSource::Advert) {
            --*due.MainCycleCount;
            *due.DueCount -= entry.unixTime / SecondsPerDay == now / SecondsPerDay;
        }
    }
    return due;
}

// The client raises its own budget by the reward, so no new total is pushed.
template <Opcodes Opcode>
void RewardAdvert(const Call<Opcode>& call)
{
    // The limits are checked before the entry is written. After five adverts today DueCount is 0,
    // so a sixth is refused even if the week has some left.
    const DataUserDue due = AdvertDue(call, call.CurrentWeek());
    if (call.world.season.IsOver() || due.DueCount < 1 || due.MainCycleCount < 1)
        return call.Refuse(UserDueErrorCodes::UserDueNotEnough);
    call.User().ledger.push_back({call.CurrentWeek(), BudgetSource::Advert, AdvertReward, Now().toSecsSinceEpoch()});
    // Worked out again after the push, so that the answer counts the advert just rewarded.
    call.Answer(AdvertDue(call, call.CurrentWeek()));
}

void GetAdvertLimits(const Call<Opcodes::AdLimitsGetConfig>& call)
{
    call.Answer(AdvertDue(call, call.CurrentWeek()));
}

void UseDue(const Call<Opcodes::SetUserDue>& call)
{
    if (call.request == DueConfigTypes::WATCH_AND_WIN)
        return RewardAdvert(call);
    if (call.request != DueConfigTypes::AD_TICKET)
        return call.Refuse(UserDueErrorCodes::NotSupportedDueType);
    // The pass is held per week, so one bought for an earlier week does not count here.
    if (!call.User().Holds(JokerRewardTypes::KPass, call.CurrentWeek()))
        return call.Refuse(UserDueErrorCodes::NotBought);
    // A pass pays out whole when it is bought, so none of its tickets is ever left.
    call.Answer(DataUserDue{.DueCount = 0,
                            .MainCycleCount = 0,
                            .RewardAmount = AdvertReward,
                            .MainCycleDue = AdvertsInPass,
                            .DueType = EnumNumber(DueConfigTypes::AD_TICKET)});
}

void BreakDownBudget(const Call<Opcodes::GetWeeklyBudgetDetails>& call)
{
    const auto week = WeekOf(call.world.season, call.request);
    if (!week)
        return call.Refuse(CannotServe);
    // Its EarnedAmount joins adverts and pass payouts, so WatchAd covers both sources, while
    // MainCycleCount is what remains of that week's 20.
    const DataUserDue adverts = AdvertDue(call, *week);
    const auto earned = [&](BudgetSource source) { return std::uint32_t(call.User().Earned(*week, source)); };
    call.Answer(DataUserTeamDetailBudget{.WatchAd = adverts.EarnedAmount,
                                         .DailyReward = earned(BudgetSource::DailyLogin),
                                         .DailyQuestionAd = earned(BudgetSource::QuestionAdvert),
                                         .ViRivoRegistration = earned(BudgetSource::FuelCardSignUp),
                                         .ViRivo = earned(BudgetSource::FuelPurchase),
                                         .TotalBudget = std::uint32_t(call.User().Budget(*week)),
                                         .BaseBudget = Account::BaseBudget,
                                         .FanLeague = earned(BudgetSource::FanLeague),
                                         .FootballSeer = earned(BudgetSource::Oracle),
                                         .GiftReward = earned(BudgetSource::Gift),
                                         .Joker = earned(BudgetSource::JokerBox),
                                         .WomenLeague = earned(BudgetSource::WomenLeague),
                                         .WatchAdCount = std::uint32_t(*adverts.MainCycleCount),
                                         .MiniCardGame = earned(BudgetSource::Quiz),
                                         .Survey = earned(BudgetSource::Survey) + earned(BudgetSource::SurveyAdvert),
                                         .DailyLoginAd = earned(BudgetSource::DailyLoginAdvert),
                                         .ViRivoIntegrationBudgetDetail = FuelCardTerms()});
}

} // namespace

void AddBudgetHandlers(Router& router)
{
    router.Add(GetAdvertLimits);
    router.Add(RewardAdvert<Opcodes::AdLimitsWatch>);
    router.Add(UseDue);
    router.Add(BreakDownBudget);
}

} // namespace kestrova::devserver
