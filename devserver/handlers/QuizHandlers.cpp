/*
 * Runs a weekly ladder of ten questions, with a prize for each stage and up to three adverts that
 * forgive a wrong answer. The state is the account's QuizRun, which RunOf replaces when the week
 * changes. NextQuestion shows where the run stands, AnswerQuestion moves it on or records a wrong
 * answer, and CountAdvert clears that answer and skips its question. EndRun closes the run and
 * books the prize, after the last question or after a wrong answer that no advert can forgive.
 */
#include "devserver/Ids.h"
#include "devserver/Time.h"
#include "devserver/handlers/Pushes.h"
#include "devserver/handlers/Router.h"
#include "protocol/ErrorCodes.h"
#include "protocol/records/QuizRecords.h"

namespace kestrova::devserver {

namespace {

struct Question
{
    const char* textTr;
    const char* textEn;
    // Each pair is the Turkish text, then the English one. An answer's number is its place here
    // plus one, so reordering answers means changing the correct number too.
    std::array<std::pair<const char*, const char*>, 4> answers;
    int correct; // the answer's number, from 1
};

// Ten questions a week, in ladder order.
constexpr Question Questions[] = {
    {"Bir takım sahaya kaç oyuncuyla çıkar?",
     "How many players does a team start with?",
     {{{"9", "9"}, {"10", "10"}, {"11", "11"}, {"12", "12"}}},
     3},
    {"Penaltı noktası kaleye kaç metre uzaklıktadır?",
     "How far from the goal is the penalty spot?",
     {{{"9 metre", "9 metres"}, {"11 metre", "11 metres"}, {"13 metre", "13 metres"}, {"16 metre", "16 metres"}}},
     2},
    {"Bir maçın normal süresi kaç dakikadır?",
     "How long is a match in normal time?",
     {{{"80 dakika", "80 minutes"},
       {"85 dakika", "85 minutes"},
       {"90 dakika", "90 minutes"},
       {"100 dakika", "100 minutes"}}},
     3},
    {"İki sarı kartın sonunda oyuncu ne görür?",
     "What does a player see after two yellow cards?",
     {{{"Kırmızı kart", "A red card"},
       {"Mavi kart", "A blue card"},
       {"Uyarı", "A warning"},
       {"Hiçbir şey", "Nothing"}}},
     1},
    {"Hakem topun oyundan çıktığını ne zaman kabul eder?",
     "When is the ball out of play?",
     {{{"Çizgiye değince", "When it touches the line"},
       {"Çizgiyi tamamen geçince", "When it wholly crosses the line"},
       {"Havaya çıkınca", "When it goes up in the air"},
       {"Kaleciye gelince", "When the keeper holds it"}}},
     2},
    {"Kaleci topu elle hangi bölgede tutabilir?",
     "Where may the goalkeeper handle the ball?",
     {{{"Her yerde", "Anywhere"},
       {"Kendi yarı sahasında", "In his own half"},
       {"Kendi ceza sahasında", "In his own penalty area"},
       {"Kale çizgisinde", "On the goal line"}}},
     3},
    {"Taç atışından doğrudan gol olur mu?",
     "Can a goal be scored straight from a throw-in?",
     {{{"Evet", "Yes"},
       {"Hayır", "No"},
       {"Yalnız uzatmada", "Only in extra time"},
       {"Yalnız kaleciye", "Only against the keeper"}}},
     2},
    {"Ofsayt için oyuncu hangi anda değerlendirilir?",
     "At what moment is offside judged?",
     {{{"Topu aldığında", "When he receives the ball"},
       {"Pas verildiği anda", "When the ball is played"},
       {"Gol olduğunda", "When the goal is scored"},
       {"Maç sonunda", "At the final whistle"}}},
     2},
    {"Bir maçta en fazla kaç oyuncu değişikliği yapılabilir?",
     "How many substitutions may a team usually make?",
     {{{"3", "3"}, {"4", "4"}, {"5", "5"}, {"7", "7"}}},
     3},
    {"Kendi kalesine atılan gol kimin hanesine yazılır?",
     "Who is credited with an own goal?",
     {{{"Rakip takıma", "The other side"},
       {"Kaleciye", "The goalkeeper"},
       {"Hakeme", "The referee"},
       {"Hiç kimseye", "Nobody"}}},
     1},
};
// Follows the table, but StageOf and PrizeFor rest on ten: three stages of three questions, then a
// last stage of one.
constexpr int QuestionCount = int(std::size(Questions));
constexpr int MaxAdverts = 3;
// Each stage with its own prize, not a running sum: all four together make 3'000'000.
constexpr std::pair<std::uint8_t, std::uint32_t> StagePrizes[] = {
    {1, 250'000}, {2, 500'000}, {3, 750'000}, {4, 1'500'000}};
// The coupon of a perfect run is the code that the promo code screen takes.
constexpr auto PerfectRunCoupon = "KESTROVA";

// Questions 1 to 3 are stage 1, 4 to 6 stage 2, 7 to 9 stage 3, and the last one is stage 4.
// Question 6 gives (6 - 1) / 3 + 1 = 2.
int StageOf(int question)
{
    return question >= QuestionCount ? 4 : (question - 1) / 3 + 1;
}

// The prizes of the stages whose last question lies behind the player.
std::uint32_t PrizeFor(int questionsPassed)
{
    // The stages are complete at 3, 6, 9 and 10 questions: five passed give 250'000, six give
    // 250'000 + 500'000 = 750'000.
    std::uint32_t total = 0;
    for (const auto& [stage, prize] : StagePrizes)
        if (questionsPassed >= (stage == 4 ? QuestionCount : stage * 3))
            total += prize;
    return total;
}

Guid AnswerId(int week, int question, int answer)
{
    // Week, question and answer sit side by side as decimal digits: week 5, question 10, answer 3
    // gives 5103. That keeps the numbers apart as long as a question stays below 100 and an answer
    // below 10.
    return IdOf(IdKind::QuizAnswer, (week * 100 + question) * 10 + answer);
}

// This week's run, begun afresh when the week has moved on.
QuizRun& RunOf(const Caller& caller)
{
    // A reference into the account, so that what the handlers change is kept for the next request.
    QuizRun& run = caller.User().quiz;
    if (run.week != caller.CurrentWeek())
        run = {.week = caller.CurrentWeek()};
    return run;
}

// An empty result means that the quiz may be shown; otherwise it is the error to refuse with.
std::optional<QuizErrorCodes> Unavailable(const Caller& caller)
{
    if (caller.world.season.IsOver())
        return QuizErrorCodes::NoActiveQuizForCurrentWeek;
    return std::nullopt;
}

DataQuizQuestionWithAnswers QuestionRecord(const Caller& caller, const QuizRun& run)
{
    // A passed run stands at question 11. The limit keeps the index inside the table and shows the
    // tenth question again, with its result.
    const int number = std::min(run.question, QuestionCount);
    const Question& question = Questions[number - 1];
    DataQuizQuestionWithAnswers record{.Id = IdOf(IdKind::QuizQuestion, run.week * 100 + number),
                                       .Languages = caller.connection.language,
                                       .Question = caller.Say(question.textTr, question.textEn),
                                       .QuestionIndex = std::uint8_t(number),
                                       .IsAdJokerUsed = run.advertStage == StageOf(number),
                                       .IsQuizEnded = run.ended,
                                       .QuizName = caller.Say("Haftanın bilgi yarışması", "Quiz of the week"),
                                       .QuestionRefPoint = number};
    for (int answer = 1; answer <= int(question.answers.size()); ++answer) {
        const auto& [tr, en] = question.answers[answer - 1];
        record.Answers->push_back(
            {AnswerId(run.week, number, answer), caller.Say(tr, en), answer, AnswerStatus::Active});
    }
    // Passed to the end, by a right answer or by an advert on the tenth question: both leave the
    // question at 11 and no wrong answer.
    const bool passedLast = run.ended && run.wrongAnswer < 0 && run.question > QuestionCount;
    // The right answer is told only when the question has been answered; an open question goes out
    // without it.
    if (run.wrongAnswer >= 0 || passedLast) {
        // A passed run holds no wrong answer, so the correct one is shown as the player's own,
        // even where an advert got past the question.
        const int given = passedLast ? question.correct : run.wrongAnswer;
        record.UserAnswerId = AnswerId(run.week, number, given);
        record.UserAnswerRefPoint = given;
        record.CorrectAnswerId = AnswerId(run.week, number, question.correct);
        record.CorrectAnswerRefPoint = question.correct;
        // The same condition as the offer in AnswerQuestion: the run is open, adverts are left,
        // and none was used in this stage.
        record.UseGoalJokerForce = !run.ended && run.adverts < MaxAdverts && !record.IsAdJokerUsed;
    }
    if (run.ended) {
        // The question that ended the run does not count: a run lost on question 8 has 7 passed,
        // which is worth 750'000.
        const int passed = passedLast ? QuestionCount : number - 1;
        record.TotalBudget = PrizeFor(passed);
        // The coupon is for ten right answers: an advert is watched only to forgive a wrong one.
        record.IsWonExternalCode = passed == QuestionCount && run.adverts == 0;
        if (record.IsWonExternalCode)
            record.ResultMessage = PerfectRunCoupon;
    }
    return record;
}

// The prize goes into the week's budget when the run ends.
void EndRun(const Caller& caller, QuizRun& run, int passed)
{
    // Keeps the prize to one payment: AnswerQuestion and CountAdvert refuse an ended run before
    // they could come here again.
    run.ended = true;
    // Fewer than three questions passed earn nothing, so there is neither a ledger entry nor a
    // push.
    if (const std::uint32_t prize = PrizeFor(passed); prize > 0) {
        caller.User().ledger.push_back({run.week, BudgetSource::Quiz, prize, Now().toSecsSinceEpoch()});
        TellTotalBudget(caller);
    }
}

void DescribeQuiz(const Call<Opcodes::QuizGetQuizData>& call)
{
    if (const auto refusal = Unavailable(call))
        return call.Refuse(*refusal);
    const QuizRun& run = RunOf(call);
    DataQuiz quiz{.QuizId = IdOf(IdKind::Quiz, run.week),
                  .UserAdCount = MaxAdverts - run.adverts,
                  .AdDetails = DataQuizAdDetails{
                      .Title = call.Say("Yarışmaya devam et", "Stay in the quiz"),
                      .Desc = call.Say("Bir reklam izle, bu soruyu geç ve yarışmaya devam et. {0} hakkın kaldı.",
                                       "Watch an advert to get past this question and play on. {0} left."),
                      .AcceptButtonText = call.Say("İzle ve devam et", "Watch and play on"),
                      .DenyButtonText = call.Say("Vazgeç", "No, thanks"),
                      .MaxAddCount = MaxAdverts}};
    for (const auto& [stage, prize] : StagePrizes)
        quiz.QuizStagePrizes->AppendNew(stage) = prize;
    call.Answer(quiz);
}

void NextQuestion(const Call<Opcodes::NewQuizGetNextQuestion>& call)
{
    if (const auto refusal = Unavailable(call))
        return call.Refuse(*refusal);
    QuizRun& run = RunOf(call);
    // Showing a question does not move the run, so a repeated request gets the same one again.
    call.Answer(QuestionRecord(call, run));
    // The prize of a perfect run is announced once, after the record that ends it.
    if (run.ended && run.wrongAnswer < 0 && run.question > QuestionCount && !run.prizeAnnounced) {
        // Kept in the run, so that a later request gets the record without a second push. The
        // money itself was booked by EndRun.
        run.prizeAnnounced = true;
        call.connection.Send<Opcodes::QuizPrizeWon>(PrizeFor(QuestionCount));
    }
}

void AnswerQuestion(const Call<Opcodes::NewQuizAnswerQuestion>& call)
{
    using enum QuizErrorCodes;
    QuizRun& run = RunOf(call);
    const DataQuizAnswerQuestion& answer = call.request;
    // Has to come before the table is read: a passed run stands at question 11, and Questions[10]
    // would lie past the end.
    if (run.ended)
        return call.Refuse(AlreadyFinished);
    // Index and identifier must both name the question at hand. The identifier holds the week too,
    // so an answer to last week's question fails here.
    if (answer.QuestionIndex != run.question ||
        answer.QuestionId != IdOf(IdKind::QuizQuestion, run.week * 100 + run.question))
        return call.Refuse(QuestionIsNotExists);
    // A wrong answer stays until an advert clears it; there is no second try at the same question.
    if (run.wrongAnswer >= 0)
        return call.Refuse(UserAlreadyAnsweredSpecifiedQuestion);
    const Question& question = Questions[run.question - 1];
    // Only numbers from the answer list may be stored as the wrong answer, since a negative one
    // means that there is none.
    if (answer.AnswerRefPoint < 1 || answer.AnswerRefPoint > int(question.answers.size()))
        return call.Refuse(QuestionIsNotExists);

    const Guid correctId = AnswerId(run.week, run.question, question.correct);
    if (answer.AnswerRefPoint == question.correct) {
        // The tenth right answer takes the question to 11, which marks the ladder as passed.
        ++run.question;
        if (run.question > QuestionCount)
            EndRun(call, run, QuestionCount);
        return call.Answer(std::tuple(std::optional(correctId), std::optional(question.correct), false));
    }
    run.wrongAnswer = answer.AnswerRefPoint;
    // An advert on question 4 sets the stage to 2. A wrong answer on question 6 then gets no
    // offer, and the run ends with five passed and 250'000.
    const bool advertUsedInStage = run.advertStage == StageOf(run.question);
    const bool offer = !advertUsedInStage && run.adverts < MaxAdverts;
    // With an offer the run stays open, and the wrong answer waits for CountAdvert.
    if (!offer)
        EndRun(call, run, run.question - 1);
    call.Answer(std::tuple(std::optional(correctId), std::optional(question.correct), offer));
    // Without an offer the client asks for nothing more, so the end comes to it; after an advert used in this stage
    // it asks itself.
    if (!offer && !advertUsedInStage)
        call.connection.Send<Opcodes::NewQuizGetNextQuestion>(QuestionRecord(call, run));
}

// The watched advert forgives the wrong answer: the run goes on from the next question.
void CountAdvert(const Call<Opcodes::SetUserQuizAdCount>& call)
{
    using enum QuizErrorCodes;
    QuizRun& run = RunOf(call);
    if (call.request != IdOf(IdKind::Quiz, run.week))
        return call.Refuse(NoActiveQuizForCurrentWeek);
    if (run.ended)
        return call.Refuse(AlreadyFinished);
    // An advert counts only against a wrong answer that is waiting, so it cannot be used to skip
    // an open question.
    if (run.wrongAnswer < 0)
        return call.Refuse(UserNotAnsweredSpecifiedQuestion);
    if (run.adverts >= MaxAdverts)
        return call.Refuse(NoRemainingAdCount);
    if (run.advertStage == StageOf(run.question))
        return call.Refuse(AdJokerIsAlreadyUsed);
    ++run.adverts;
    // Taken before the question moves on: an advert on question 3 belongs to stage 1, while
    // question 4 is already stage 2. The latest stage is enough to remember, as a run never goes
    // back.
    run.advertStage = StageOf(run.question);
    run.wrongAnswer = -1;
    ++run.question;
    // An advert on the tenth question also passes the ladder and earns the full prize, but the
    // advert count is then above 0, so QuestionRecord gives no coupon.
    if (run.question > QuestionCount)
        EndRun(call, run, QuestionCount);
    call.Answer(MaxAdverts - run.adverts);
}

} // namespace

void AddQuizHandlers(Router& router)
{
    // No opcode is passed here: it stands in the type of each handler's parameter.
    router.Add(DescribeQuiz);
    router.Add(NextQuestion);
    router.Add(AnswerQuestion);
    router.Add(CountAdvert);
}

} // namespace kestrova::devserver
