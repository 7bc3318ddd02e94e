#include "devserver/Ids.h"
#include "devserver/Time.h"
#include "devserver/handlers/Pushes.h"
#include "devserver/handlers/Router.h"
#include "devserver/views/AccountViews.h"
#include "devserver/views/StoreViews.h"
#include "protocol/records/BudgetRecords.h"
#include "protocol/records/JokerRecords.h"
#include "protocol/records/QuestionRecords.h"

namespace kestrova::devserver {

namespace {

void GetStore(const Call<Opcodes::GetNewStore>& call)
{
    call.Answer(Catalogue(call));
}

void ListOffers(const Call<Opcodes::GetBundles>& call)
{
    call.Answer(RunningOffers(call));
}

void FindOfferFor(const Call<Opcodes::GetBundlesWithProductId>& call)
{
    for (const DataBundle& offer : RunningOffers(call)) {
        if (ProductKey(*FindProduct(*offer.MainProductName)) == call.request)
            return call.Answer(offer);
    }
    call.Answer(std::nullopt);
}

// The free joker's questions, one a week in turn, with the index of the right answer.
struct JokerQuestion
{
    const char* text[2];
    const char* answers[3][2];
    int right;
};

constexpr JokerQuestion JokerQuestions[] = {
    {{"Bir kadroda aynı kulüpten en fazla kaç futbolcu olabilir?",
      "How many footballers of one club can a squad hold at most?"},
     {{"Üç", "Three"}, {"Dört", "Four"}, {"Beş", "Five"}},
     1},
    {{"Kaptanın puanı kaçla çarpılır?", "What are the captain's points multiplied by?"},
     {{"İki", "Two"}, {"Üç", "Three"}, {"Dört", "Four"}},
     0},
    {{"Muhteşem Beşli jokeri neye izin verir?", "What does the Great Quintet joker allow?"},
     {{"Beş kaptan", "Five captains"},
      {"Bir kulüpten beş futbolcu", "Five footballers of one club"},
      {"Beş yedek", "Five substitutes"}},
     1},
};

const JokerQuestion& JokerQuestionOf(int week)
{
    return JokerQuestions[week % std::size(JokerQuestions)];
}

Guid AnswerId(int week, int answer)
{
    return IdOf(IdKind::Answer, 900 + week * 3 + answer);
}

bool FreeJokerUsed(const Caller& caller)
{
    return caller.User().seen.contains(FreeJokerKey(caller.CurrentWeek()));
}

// Nothing when the week's free joker is spent: the store then opens the box or nothing.
void AskQuestion(const Call<Opcodes::GetQuestionAnswer>& call)
{
    if (FreeJokerUsed(call) || call.world.season.IsOver())
        return call.Answer(std::nullopt);
    const int week = call.CurrentWeek();
    const JokerQuestion& question = JokerQuestionOf(week);
    DataQuestionAnswer record{.Id = IdOf(IdKind::Question, 2000 + week),
                              .Question = call.Say(question.text[0], question.text[1]),
                              .CorrectAnswerId = AnswerId(week, question.right)};
    for (int answer = 0; answer < 3; ++answer) {
        const auto& text = question.answers[answer];
        record.Answers->push_back({AnswerId(week, answer), call.Say(text[0], text[1])});
    }
    call.Answer(record);
}

// Either answer spends the free joker; the right answer also comes on its own, as for the daily question.
void TakeAnswer(const Call<Opcodes::SetQuestionAnswer>& call)
{
    const int week = call.CurrentWeek();
    if (!call.User().SeeFirst(FreeJokerKey(week)))
        return call.Refuse(CannotServe);
    const Guid right = AnswerId(week, JokerQuestionOf(week).right);
    if (call.request == right)
        call.User().seen.insert(JokerBoxKey(week));
    call.Answer(DataSetAnswerQuestion{.IsCorrect = call.request == right});
    call.connection.Send<Opcodes::AnswerDailyQuestion>(right);
}

// What the balls of the joker box hold, in turn for each player and week.
constexpr JokerRewardTypes BoxRewards[] = {JokerRewardTypes::SecondCaptain, JokerRewardTypes::MoneyReward1M,
                                           JokerRewardTypes::GoldenSubstitute, JokerRewardTypes::GreatQuintet,
                                           JokerRewardTypes::MoneyReward500K};

std::int64_t MoneyOf(JokerRewardTypes reward)
{
    return reward == JokerRewardTypes::MoneyReward1M     ? 1'000'000
           : reward == JokerRewardTypes::MoneyReward500K ? 500'000
                                                         : 0;
}

// The free box opens once, after its question is answered. The answer comes under the reward's number alone.
void OpenJokerBox(const Call<Opcodes::HandlePurchase>& call)
{
    Account& account = call.User();
    const int week = call.CurrentWeek();
    if (!call.request.IsFree || call.request.ProductId != QString("kestrova.free_joker") ||
        account.seen.erase(JokerBoxKey(week)) == 0)
        return call.connection.Send(ErrorFrame(Opcodes::RequestJokerReward, 1));
    const JokerRewardTypes reward = BoxRewards[(account.number.right(2).toInt() + week) % std::size(BoxRewards)];
    const std::int64_t money = MoneyOf(reward);
    if (money)
        account.ledger.push_back({week, BudgetSource::JokerBox, money, Now().toSecsSinceEpoch()});
    else
        account.jokers[week].insert(reward);
    call.connection.Send<Opcodes::RequestJokerReward>(reward);
    call.connection.Send<Opcodes::JokerUsages>(JokerUsages(account, week));
    // The box only names its reward, so the client learns a budget one from the new total.
    if (money)
        TellTotalBudget(call);
}

// The joker of a referral: the product's jokers for the open week.
void SelectGiftJoker(const Call<Opcodes::GiftJokerSelected>& call)
{
    const Product* product = call.request.ProductId ? FindProduct(*call.request.ProductId) : nullptr;
    if (!product || product->pack == PackType::Legend || product->pack == PackType::KPass ||
        !call.User().SeeFirst("referral gift " + call.request.UserReferenceId.ToString()))
        return call.Answer(false);
    GrantProduct(*product, call.User(), call.CurrentWeek());
    call.Answer(true);
}

} // namespace

void AddStoreHandlers(Router& router)
{
    router.Add(GetStore);
    router.Add(ListOffers);
    router.Add(FindOfferFor);
    router.Add(AskQuestion);
    router.Add(TakeAnswer);
    router.Add(OpenJokerBox);
    router.Add(SelectGiftJoker);
}

} // namespace kestrova::devserver
