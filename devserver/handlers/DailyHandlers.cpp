/*
 * Runs the daily and weekly extras: the sign-in calendar with its advert, the question of the day,
 * the survey and the report on the last week. Two records on the account hold the state. The
 * ledger holds paid rewards and is counted to enforce daily limits, and the set of seen keys
 * remembers answers and things done once. Handlers check their limits first, then write the
 * record, and then build the answer from it, so the order of these steps matters. PushReward sends
 * some of the same messages without a request.
 */
#include "devserver/Ids.h"
#include "devserver/Time.h"
#include "devserver/handlers/DailyRewards.h"
#include "devserver/handlers/Pushes.h"
#include "devserver/handlers/Router.h"
#include "devserver/views/AccountViews.h"
#include "protocol/ErrorCodes.h"
#include "protocol/PanelTypes.h"
#include "protocol/records/BudgetRecords.h"
#include "protocol/records/DailyLoginRecords.h"
#include "protocol/records/QuestionRecords.h"

namespace kestrova::devserver {

namespace {

constexpr std::int64_t DaySeconds = 24 * 3600;
constexpr int StreakDays = 7;
constexpr std::int64_t LoginPrize = 250'000;
constexpr std::int64_t LastDayPrize = 500'000;
constexpr std::int64_t LoginAdvertReward = 500'000;
constexpr std::int64_t QuestionAdvertReward = 250'000;
constexpr int QuestionAdvertsPerDay = 3;
constexpr std::int64_t SurveyReward = 300'000;
constexpr std::int64_t FirstWeekGift = 5'000'000;

// The number of whole days since the Unix epoch, so a day turns at midnight UTC. Ledger entries
// are divided by the same length, which makes the two comparable.
std::int64_t Today()
{
    return Now().toSecsSinceEpoch() / DaySeconds;
}

// Counting ledger entries replaces a stored counter, so nothing has to be reset when the day
// turns.
int CountToday(const Account& user, BudgetSource source)
{
    return int(std::ranges::count_if(user.ledger, [&](const LedgerEntry& entry) {
        return entry.source == source && entry.unixTime / DaySeconds == Today();
    }));
}

// Books the amount under the current week and sends nothing. The caller has to tell the client,
// through its answer or TellTotalBudget.
void Credit(const Caller& caller, BudgetSource source, std::int64_t amount)
{
    caller.User().ledger.push_back({caller.CurrentWeek(), source, amount, Now().toSecsSinceEpoch()});
}

std::int64_t PrizeOf(int day)
{
    return day == StreakDays ? LastDayPrize : LoginPrize;
}

// What the adverts of the calendar paid on that day.
std::int64_t AdvertsOn(const Account& user, std::int64_t day)
{
    std::int64_t paid = 0;
    for (const LedgerEntry& entry : user.ledger)
        if (entry.source == BudgetSource::DailyLoginAdvert && entry.unixTime / DaySeconds == day)
            paid += entry.amount;
    return paid;
}

// The streak runs over seven sign-in days, then starts again; today counts once it has been collected. A day's prize
// holds the advert's reward watched on it, as the advert's own answer shows it and the budget keeps it, so that every
// opening of the calendar agrees with the budget, on that day and on the later ones.
DataFollowUp Streak(const Caller& caller)
{
    const Account& user = caller.User();
    // The dates on which the days of the streak before today were collected, oldest first.
    std::vector<std::int64_t> dates;
    // Today's entry is left out, so the place in the streak is the same before and after today's
    // prize is collected.
    for (const LedgerEntry& entry : user.ledger)
        if (entry.source == BudgetSource::DailyLogin && entry.unixTime / DaySeconds != Today())
            dates.push_back(entry.unixTime / DaySeconds);
    // Counts collected days, not neighbouring dates, so a missed day does not break the streak.
    // With 9 earlier entries, 9 % 7 leaves 2: the last two dates are kept and today is day 3. With
    // 7 entries nothing is kept and today is day 1 again.
    const int before = int(dates.size()) % StreakDays;
    dates.erase(dates.begin(), dates.end() - before);
    const bool today = CountToday(user, BudgetSource::DailyLogin) > 0;
    DataFollowUp streak{.TodayIndex = before + 1};
    // Reads TodayIndex, so it must come after the streak is set up. Exactly TodayIndex - 1 dates
    // are left, which keeps dates[day - 1] in range for the earlier days. Days still to come show
    // their plain prize.
    const auto prizeOf = [&](int day) {
        const std::int64_t advert = day == streak.TodayIndex  ? AdvertsOn(user, Today())
                                    : day < streak.TodayIndex ? AdvertsOn(user, dates[day - 1])
                                                              : 0;
        return int(PrizeOf(day) + advert);
    };
    streak.TodayPrize = prizeOf(streak.TodayIndex);
    for (int day = 1; day <= StreakDays; ++day) {
        const bool claimed = day < streak.TodayIndex || (day == streak.TodayIndex && today);
        streak.DataDailyLoginGiftList->push_back(
            {.Index = day,
             .Prize = prizeOf(day),
             .Status = claimed ? DailyLoginStatusType::Claimed : DailyLoginStatusType::NotClaimed});
        // Without adverts the sum is 6 x 250,000 + 500,000 = 2,000,000; each calendar advert
        // watched in this streak adds its reward.
        streak.GiftTotalPrice += prizeOf(day);
    }
    return streak;
}

DataDailyLoginPopup DailyLoginRecord(const Caller& caller)
{
    const bool advertLeft = CountToday(caller.User(), BudgetSource::DailyLoginAdvert) == 0;
    DataDailyLoginPopup popup{
        .DataFollowUp = Streak(caller),
        .AdButtonInteractable = advertLeft && !caller.world.season.IsOver(),
        .AdButtonText = caller.Say("İzle, bütçeni büyüt", "Watch and grow your budget"),
        .AdButtonIconUrl = caller.world.Picture("icons/bolt-lime"),
        .PopupTitle = caller.Say("Günün ödülü bütçende", "Today's reward is in your budget"),
        .PopupDesc = caller.Say("Bir reklam izlersen bugün %1 daha eklenir.", "Watch an advert to add %1 more today.")
                         .arg(caller.Money(LoginAdvertReward))};
    popup.DatDailyLoginPopupItems->push_back(
        {.Title = caller.Say("Her gün gel, ödülün büyüsün", "Come every day, your reward grows"),
         .IconUrl = caller.world.Picture("cards/sun-gold")});
    popup.DatDailyLoginPopupItems->push_back(
        {.InGamePanelType = EnumNumber(PanelTypes::DailyQuestion),
         .Title = caller.Say("Günün sorusu", "Question of the day"),
         .Context = caller.Say("Bil, reklam izle, bütçe kazan.", "Answer, watch, earn budget."),
         .IconUrl = caller.world.Picture("cards/star-sky"),
         .InfoText = caller.Say("Her gün yeni bir soru", "A new question every day")});
    popup.DatDailyLoginPopupItems->push_back(
        {.InGamePanelType = EnumNumber(PanelTypes::Missions),
         .Title = caller.Say("Görevler", "Missions"),
         .Context = caller.Say("Bütçeni büyütmenin bütün yolları.", "Every way to grow your budget."),
         .IconUrl = caller.world.Picture("cards/trophy-gold")});
    return popup;
}

// The first sign-in of a day collects its prize and pushes the calendar with its popup, when popups come unasked. The
// session's data had the budget without the prize, and the client counts no prize of the calendar itself.
void SignInToday(const Call<Opcodes::GetDailyLogin>& call)
{
    // Sent before the checks, so the request is answered even when there is no prize to collect.
    call.Answer({});
    if (!call.world.options.popups || call.world.season.IsOver() ||
        CountToday(call.User(), BudgetSource::DailyLogin) > 0)
        return;
    // Takes the plain prize rather than TodayPrize, which would include the reward of an advert
    // already watched today and so pay it twice.
    Credit(call, BudgetSource::DailyLogin, PrizeOf(Streak(call).TodayIndex));
    TellTotalBudget(call);
    // Built after the credit, so that the calendar shows today as claimed.
    DataDailyLoginPopup popup = DailyLoginRecord(call);
    // The pushed popup alone gets an id; the same record answered by ShowDailyLogin goes out
    // without one.
    popup.PopupId = Guid::NewGuid();
    call.connection.Send<Opcodes::GetDailyLoginPopup>(popup);
}

void ShowDailyLogin(const Call<Opcodes::DailyLoginMission>& call)
{
    call.Answer(DailyLoginRecord(call));
}

void RewardDailyLoginAdvert(const Call<Opcodes::DailyLoginAdPopup>& call)
{
    using enum DailyLoginAdErrorCodes;
    if (call.world.season.IsOver())
        return call.Refuse(NoActiveWeek);
    // The entry that Credit writes below is what this check finds next time, which limits the
    // advert to one a day.
    if (CountToday(call.User(), BudgetSource::DailyLoginAdvert) > 0)
        return call.Refuse(AlreadyClaimed);
    Credit(call, BudgetSource::DailyLoginAdvert, LoginAdvertReward);
    call.Answer(DataDailyLoginAdPopup{.Title = call.Say("Tebrikler", "Congratulations"),
                                      .Description = call.Say("Reklamı izledin, bütçene %1 eklendi.",
                                                              "You watched the advert: %1 added to your budget.")
                                                         .arg(call.Money(LoginAdvertReward)),
                                      .RewardAmount = int(LoginAdvertReward)});
}

// The closing colon keeps days apart when matched as a prefix: "question:2:" does not match an
// entry of day 20, where "question:2" would.
QString AnswerKey()
{
    return QString("question:%1:").arg(Today());
}

// The chosen answer's id is stored in the seen key itself, after the day, so one entry tells both
// that the player answered and what was chosen.
std::optional<Guid> GivenAnswer(const Caller& caller)
{
    const QString key = AnswerKey();
    for (const QString& seen : caller.User().seen)
        if (seen.startsWith(key))
            return Guid::Parse(seen.mid(key.size()));
    return std::nullopt;
}

// The leader of the table at the moment of asking; the right answer is told only once the player has answered.
ReceiveDataQuestion TodaysQuestion(const Caller& caller)
{
    // The day's number is folded into 1 to 1000: day 20,000 gives 1 and day 20,999 gives 1000. The
    // survey shares this kind of id and uses 1000 plus the week, which stays above that range from
    // week 1 on.
    ReceiveDataQuestion question{.id = IdOf(IdKind::Question, int(Today() % 1000) + 1),
                                 .userAnswerId = GivenAnswer(caller),
                                 .question = caller.Say("Ligin lideri hangi kulüp?", "Which club leads the league?")};
    std::optional<Guid> right;
    for (int club = 0; club < ClubCount; ++club) {
        const int place = caller.world.season.TablePlace(club);
        // The first four of the table are the choices, listed by club number and not by place, so
        // their order does not follow the standings.
        if (place <= 4)
            question.answers->push_back({IdOf(IdKind::Answer, club), Clubs()[club].name});
        if (place == 1)
            right = IdOf(IdKind::Answer, club);
    }
    if (question.userAnswerId)
        question.correctAnswerId = right;
    return question;
}

void AskDailyQuestion(const Call<Opcodes::GetShouldOpenQuestionPanel>& call)
{
    call.Answer(TodaysQuestion(call));
}

void AnswerDailyQuestion(const Call<Opcodes::AnswerDailyQuestion>& call)
{
    using enum QustionOfTheDayErrorCodes;
    if (call.world.season.IsOver())
        return call.Refuse(NoActiveWeek);
    // An id that is absent or not a club's is refused before anything is stored, so it does not
    // use up the day's answer.
    const auto answer = NumberOf(IdKind::Answer, call.request, 0, ClubCount - 1);
    if (!answer)
        return call.Refuse(NoQuestion);
    if (GivenAnswer(call))
        return call.Refuse(AlreadyAnswered);
    // Must come before TodaysQuestion, which fills in the right answer only when it finds this
    // key. The other way round, right would be empty and no answer could count as correct.
    call.User().seen.insert(AnswerKey() + call.request->ToString());
    const std::optional<Guid> right = TodaysQuestion(call).correctAnswerId;
    if (right == call.request)
        call.User().seen.insert(RightAnswerKey(Today()));
    // Any answer while the week's free joker is still open spends it on the joker box, which the client opens.
    const int week = call.CurrentWeek();
    if (call.User().SeeFirst(FreeJokerKey(week)))
        call.User().seen.insert(JokerBoxKey(week));
    // Tells the right answer whichever one the player chose.
    call.Answer(right);
}

// Call it after Credit, since both the total and the count are read back from the ledger. Survey
// adverts are pushed without a limit, so the count may pass perDay: a fourth one gives 3 - 4 = -1,
// which would become 255 in eight bits if it were not raised to 0.
RewardedAdsData RewardOfAdvert(const Caller& caller, BudgetSource source, std::int64_t amount, int perDay)
{
    return {.TotalBudget = std::uint32_t(caller.User().Budget(caller.CurrentWeek())),
            .RemainingCount = std::uint8_t(std::max(0, perDay - CountToday(caller.User(), source))),
            .EarnedBudget = std::uint32_t(amount)};
}

// The one answer to an advert for extra budget, whichever screen offered it: the question of the day, the store's
// question or a mission card. Three a day.
void RewardQuestionAdvert(const Call<Opcodes::AddQuestionAdBudget>& call)
{
    using enum AddBudgetErrorCodes;
    if (call.world.season.IsOver())
        return call.Refuse(NoActiveWeek);
    // With three entries today the next is refused; the third itself is paid and answers a
    // RemainingCount of 0.
    if (CountToday(call.User(), BudgetSource::QuestionAdvert) >= QuestionAdvertsPerDay)
        return call.Refuse(MaxLimitForDayExceded);
    Credit(call, BudgetSource::QuestionAdvert, QuestionAdvertReward);
    call.Answer(RewardOfAdvert(call, BudgetSource::QuestionAdvert, QuestionAdvertReward, QuestionAdvertsPerDay));
}

// Holds the week's number, so the survey can be answered once in each week.
QString SurveyKey(const Caller& caller)
{
    return QString("survey:%1").arg(caller.CurrentWeek());
}

void ShowSurvey(const Call<Opcodes::GetSurvey>& call)
{
    ReceiveDataSurvey survey{
        .id = IdOf(IdKind::Question, 1000 + call.CurrentWeek()),
        .surveyQuestion = call.Say("Maçları en çok nereden izliyorsun?", "Where do you watch the matches most?")};
    const std::pair<const char*, const char*> options[] = {{"Stadyumda", "At the stadium"},
                                                           {"Evde, televizyonda", "At home, on television"},
                                                           {"Telefonumda", "On my phone"},
                                                           {"Arkadaşlarla kafede", "With friends at a café"}};
    // Raised before use, so the options get the ids 101 to 104. AnswerSurvey accepts exactly this
    // range, and a new option needs it widened there too.
    int index = 0;
    for (const auto& [turkish, english] : options)
        survey.answers->push_back({IdOf(IdKind::Answer, 100 + ++index), call.Say(turkish, english)});
    call.Answer(survey);
}

void AnswerSurvey(const Call<Opcodes::AnswerSurvey>& call)
{
    if (call.world.season.IsOver() || !NumberOf(IdKind::Answer, call.request, 101, 104))
        return call.Refuse(CannotServe);
    // SeeFirst also marks the survey as answered, so it comes after the checks above; a wrong id
    // would otherwise use up the week's reward.
    if (!call.User().SeeFirst(SurveyKey(call)))
        return call.Refuse(CannotServe);
    Credit(call, BudgetSource::Survey, SurveyReward);
    call.Answer(std::uint32_t(SurveyReward));
    TellTotalBudget(call);
}

// What the last finished week earned by the sources that are counted when a week closes.
void ReportLastWeek(const Call<Opcodes::WeeklyCalculatedRewards>& call)
{
    using enum WeeklyCalculatedRewardsErrorCodes;
    // In week 1 this is 0, so there is no finished week to report.
    const int week = call.CurrentWeek() - 1;
    if (week < 1)
        return call.Refuse(WeekNotCompleted);
    // Asking for the report marks it as seen, so a second request for the same week is refused.
    if (!call.User().SeeFirst(QString("weekly-report:%1").arg(week)))
        return call.Refuse(AlreadyClaimed);
    const Account& user = call.User();
    call.Answer(DataWeeklyCalculatedRewardsReport{
        .Oracle = std::uint32_t(user.Earned(week, BudgetSource::Oracle)),
        .FanLeague = std::uint32_t(user.Earned(week, BudgetSource::FanLeague)),
        .PartnerCardBudget = std::uint32_t(user.Earned(week, BudgetSource::FuelPurchase))});
}

} // namespace

// The message goes out on every call with a known opcode, whatever was paid before.
bool PushReward(const Caller& caller, Opcodes opcode)
{
    Connection& connection = caller.connection;
    switch (opcode) {
    case Opcodes::GetFirstWeekBudget:
        // Just the credit is limited to once a week. A repeated push still shows the gift's
        // message and the total but adds nothing to the budget.
        if (caller.User().SeeFirst(QString("first-week:%1").arg(caller.CurrentWeek())))
            Credit(caller, BudgetSource::Gift, FirstWeekGift);
        connection.Send<Opcodes::GetFirstWeekBudget>(
            DataBudgetFirstWeek{IdOf(IdKind::Week, caller.CurrentWeek()), std::uint32_t(FirstWeekGift)});
        // The gift's message only names it, so the client learns the budget that holds it from the new total.
        TellTotalBudget(caller);
        return true;
    case Opcodes::AddSurveyAdBudget:
        // Pays at each push; the limit passed below serves only to fill in RemainingCount.
        Credit(caller, BudgetSource::SurveyAdvert, QuestionAdvertReward);
        connection.Send<Opcodes::AddSurveyAdBudget>(
            RewardOfAdvert(caller, BudgetSource::SurveyAdvert, QuestionAdvertReward, QuestionAdvertsPerDay));
        return true;
    case Opcodes::GetShouldOpenQuestionPanel:
        connection.Send<Opcodes::GetShouldOpenQuestionPanel>(TodaysQuestion(caller));
        return true;
    default:
        return false;
    }
}

void AddDailyHandlers(Router& router)
{
    router.Add(SignInToday);
    router.Add(ShowDailyLogin);
    router.Add(RewardDailyLoginAdvert);
    router.Add(AskDailyQuestion);
    router.Add(AnswerDailyQuestion);
    router.Add(RewardQuestionAdvert);
    router.Add(ShowSurvey);
    router.Add(AnswerSurvey);
    router.Add(ReportLastWeek);
}

} // namespace kestrova::devserver
