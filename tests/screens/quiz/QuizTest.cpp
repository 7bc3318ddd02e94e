#include "core/Culture.h"
#include "foundation/language/Language.h"
#include "game/adverts/desktop/TestAdvert.h"
#include "screens/quiz/DialogQuizEnd.h"
#include "screens/quiz/PanelQuiz.h"
#include "screens/quiz/QuizLayoutStageManager.h"
#include "screens/quiz/ViewEventQuizAnswer.h"
#include "screens/quiz/ViewEventsQuizCount.h"
#include "support/journey/Journey.h"
#include "ui/dialogs/DialogOkay.h"
#include "ui/dialogs/info/DialogWatchAndWinQuiz.h"
#include "ui/panels/navigation/PanelService.h"

namespace kestrova {

namespace {

struct QuizTest : Journey
{
    QuizTest() { LaunchSignedIn(); }

    PanelQuiz* OpenQuiz()
    {
        PanelService::OpenPanel(PanelTypes::Quiz);
        PanelQuiz* screen = WaitFor<PanelQuiz>();
        Settle();
        return screen;
    }

    // The answer of that number, which the development server takes as right or wrong by its question.
    void Answer(PanelQuiz* screen, int refPoint)
    {
        Tap(&Require(screen->AnswerView(refPoint), "The answer"));
        Settle();
    }

    static constexpr int RightAnswers[] = {3, 2, 3, 1, 2, 3, 2, 2, 3, 1};

    static int WrongAnswer(int question) { return RightAnswers[question - 1] == 1 ? 2 : 1; }

    static DataQuizQuestionWithAnswers PerfectEnd()
    {
        const Guid right = Guid::NewGuid();
        return {.Id = Guid::NewGuid(),
                .Question = QString("Last"),
                .Answers = std::vector<DataQuizQuestionAnswer>{{right, QString("Yes"), 1, AnswerStatus::Active}},
                .QuestionIndex = 10,
                .UserAnswerId = right,
                .CorrectAnswerId = right,
                .IsQuizEnded = true,
                .QuizName = QString("Quiz"),
                .TotalBudget = 3'000'000,
                .CorrectAnswerRefPoint = 1,
                .UserAnswerRefPoint = 1,
                .IsWonExternalCode = true,
                .ResultMessage = QString("COUPON-10")};
    }
};

TEST_F(QuizTest, OpeningAsksForTheQuizThenItsQuestionAndLabelsTheLadder)
{
    PanelQuiz* screen = OpenQuiz();
    Shot("quiz");
    EXPECT_EQ(server.Count(Opcodes::QuizGetQuizData), 1);
    EXPECT_EQ(server.Count(Opcodes::NewQuizGetNextQuestion), 1);
    const QList<ViewEventQuizAnswer*> answers = screen->AnswerViews();
    ASSERT_EQ(answers.size(), 4);
    EXPECT_TRUE(Shows("A:"));
    EXPECT_TRUE(Shows("D:"));
    // Stage prizes of 250K, 500K, 750K and 1.5M add up along the ladder.
    EXPECT_TRUE(Shows(QuizLayoutStageManager::ConvertShortAmount(250'000)));
    EXPECT_TRUE(Shows(QuizLayoutStageManager::ConvertShortAmount(1'500'000)));
    EXPECT_TRUE(Shows(QuizLayoutStageManager::ConvertShortAmount(3'000'000)));
    EXPECT_EQ(FindAll<ViewEventsQuizCount>().size(), 10);
}

TEST_F(QuizTest, LettersTheStageRuleAndTheCountOfRightAnswers)
{
    const std::pair<int, QString> letters[] = {{0, "A:"}, {1, "B:"}, {3, "D:"}, {4, "D:"}};
    for (const auto& [index, letter] : letters)
        EXPECT_EQ(PanelQuiz::Letter(index), letter);
    const std::pair<int, std::optional<int>> stages[] = {{1, 1}, {3, 1}, {4, 2},  {6, 2},
                                                         {7, 3}, {9, 3}, {10, 4}, {11, std::nullopt}};
    for (const auto& [question, stage] : stages)
        EXPECT_EQ(QuizLayoutStageManager::StageOf(question), stage) << question;

    const Guid one = Guid::NewGuid();
    const Guid other = Guid::NewGuid();
    DataQuizQuestionWithAnswers record{.QuestionIndex = 6};
    EXPECT_EQ(PanelQuiz::CorrectAnswers(record), 6);
    record.UserAnswerId = one;
    EXPECT_EQ(PanelQuiz::CorrectAnswers(record), 5);
    record.CorrectAnswerId = one;
    EXPECT_EQ(PanelQuiz::CorrectAnswers(record), 6);
    record.CorrectAnswerId = other;
    EXPECT_EQ(PanelQuiz::CorrectAnswers(record), 5);
    EXPECT_EQ(EventsQuizCongratulationsVfx::ConvertAmountStringFormat(1'500'000), Culture::Grouped(1'500'000) + " €");
}

// A wrong answer with the offer: the offer after half a second, counting what is left first; the advert reports to
// the server, the right answer shows and the next question follows half a second later.
TEST_F(QuizTest, AWrongAnswerOffersAnAdvertThatLetsThePlayerGoOn)
{
    PanelQuiz* screen = OpenQuiz();
    Answer(screen, RightAnswers[0]);
    ASSERT_EQ(screen->Datas()->QuestionIndex, 2);
    Answer(screen, WrongAnswer(2));
    EXPECT_EQ(screen->AnswerView(WrongAnswer(2))->Look(), ViewEventQuizAnswer::Wrong);
    EXPECT_FALSE(Find<DialogWatchAndWinQuiz>());
    Advance(PanelQuiz::ShortWait);
    auto* offer = WaitFor<DialogWatchAndWinQuiz>();
    Shot("quiz-offer");
    EXPECT_EQ(offer->CounterString(), "3/3");
    const int asked = server.Count(Opcodes::NewQuizGetNextQuestion);
    Tap(offer->BtnYes());
    WaitFor<TestAdvert>();
    Advance(TestAdvert::Length);
    TapField("btnCloseAdvert");
    Settle();
    ASSERT_EQ(server.Requests<Opcodes::SetUserQuizAdCount>().size(), 1u);
    EXPECT_EQ(server.Requests<Opcodes::SetUserQuizAdCount>().back(), screen->DatasQuiz()->QuizId);
    EXPECT_EQ(screen->UserAdCount(), 2);
    Advance(PanelQuiz::ShortWait);
    Settle();
    EXPECT_EQ(server.Count(Opcodes::NewQuizGetNextQuestion), asked + 1);
    EXPECT_EQ(screen->Datas()->QuestionIndex, 3);

    // One advert in each stage, and the count stays with the server: declining closes the quiz, and a new opening
    // offers two of three again.
    Answer(screen, RightAnswers[2]);
    Answer(screen, WrongAnswer(4));
    Advance(PanelQuiz::ShortWait);
    offer = WaitFor<DialogWatchAndWinQuiz>();
    EXPECT_EQ(offer->CounterString(), "2/3");
    Tap(offer->BtnNo());
    WaitUntilGone<PanelQuiz>();
    screen = OpenQuiz();
    Advance(PanelQuiz::ShortWait);
    offer = WaitFor<DialogWatchAndWinQuiz>();
    EXPECT_EQ(offer->CounterString(), "2/3");
    EXPECT_EQ(screen->AnswerView(WrongAnswer(4))->Look(), ViewEventQuizAnswer::Wrong);
}

// The offer belongs to the quiz: a back tap that lands as it opens takes both away, and the player is never left
// under an offer whose buttons no screen answers.
TEST_F(QuizTest, TheOfferClosesWithTheQuiz)
{
    PanelQuiz* screen = OpenQuiz();
    Answer(screen, WrongAnswer(1));
    Advance(PanelQuiz::ShortWait);
    ASSERT_TRUE(Find<DialogWatchAndWinQuiz>());
    // The header's back, taken in the frame that opens the offer, before the offer's backdrop holds the taps.
    screen->DeActivate();
    WaitUntilGone<PanelQuiz>();
    WaitUntilGone<DialogWatchAndWinQuiz>();
    EXPECT_EQ(server.Count(Opcodes::SetUserQuizAdCount), 0);
}

// Without the offer the client asks for nothing more; the server's ended question brings the end half a second later.
TEST_F(QuizTest, AWrongAnswerWithoutAnOfferEndsTheQuizWhenTheServerSaysSo)
{
    PanelQuiz* screen = OpenQuiz();
    Answer(screen, RightAnswers[0]);
    server.Override<Opcodes::NewQuizAnswerQuestion>(std::tuple(std::optional(Guid::NewGuid()), std::optional(3), false),
                                                    devserver::Times::Once);
    Answer(screen, WrongAnswer(2));
    EXPECT_FALSE(Find<DialogWatchAndWinQuiz>());
    EXPECT_EQ(screen->AnswerView(WrongAnswer(2))->Look(), ViewEventQuizAnswer::Wrong);

    DataQuizQuestionWithAnswers ended = *screen->Datas();
    ended.IsQuizEnded = true;
    ended.CorrectAnswerId = Guid::NewGuid();
    ended.TotalBudget = 0;
    server.Push<Opcodes::NewQuizGetNextQuestion>(ended);
    Settle();
    EXPECT_FALSE(Find<DialogQuizEnd>());
    Advance(PanelQuiz::ShortWait);
    Settle();
    WaitFor<DialogQuizEnd>();
    Shot("quiz-end-none");
    EXPECT_TRUE(Shows(Tr("TXT_DIALOG_QUIZ_WRONG_TITLE")));
    EXPECT_TRUE(Shows(Tr("TXT_DIALOG_QUIZ_NO_CORRECT")));
}

struct PerfectRunTest : QuizTest, testing::WithParamInterface<bool>
{};

// The coupon shows whether or not the prize message comes; when it does, the celebration comes first.
TEST_P(PerfectRunTest, ShowsTheCoupon)
{
    const bool prizeComes = GetParam();
    server.Override<Opcodes::NewQuizGetNextQuestion>(PerfectEnd());
    OpenQuiz();
    if (prizeComes) {
        server.Push<Opcodes::QuizPrizeWon>(3'000'000);
        Settle();
        WaitFor<EventsQuizCongratulationsVfx>();
        Shot("quiz-celebration");
        Advance(PanelQuiz::PrizeWait);
        Settle();
        EXPECT_FALSE(Find<DialogQuizEnd>());
        Advance(EventsQuizCongratulationsVfx::Lifetime);
    } else {
        Advance(PanelQuiz::PrizeWait);
    }
    Settle();
    WaitFor<DialogQuizEnd>();
    EXPECT_EQ(FindAll<DialogQuizEnd>().size(), 1);
    EXPECT_TRUE(Shows("COUPON-10"));
    EXPECT_TRUE(Shows(Tr("TXT_DIALOG_QUIZ_TITLE")));
    if (prizeComes) {
        Shot("quiz-end-coupon");
        Tap(Tr("TXT_DIALOG_QUIZ_USE_COUPON"));
        LeaveScreen(PanelTypes::PromoCode);
    }
}

INSTANTIATE_TEST_SUITE_P(QuizTest, PerfectRunTest, testing::Bool());

// Nine right show no coupon, even with the flag set.
TEST_F(QuizTest, NineRightShowNoCoupon)
{
    DataQuizQuestionWithAnswers nine = PerfectEnd();
    nine.CorrectAnswerId = Guid::NewGuid();
    server.Override<Opcodes::NewQuizGetNextQuestion>(nine);
    OpenQuiz();
    Advance(PanelQuiz::ShortWait);
    Settle();
    WaitFor<DialogQuizEnd>();
    EXPECT_FALSE(Shows("COUPON-10"));
    EXPECT_TRUE(Shows(Language::GetValue("TXT_DIALOG_QUIZ_DONE_QUESTION_COUNT").replace("{0}", "9")));
}

// The last question's number counts the answers that an advert forgave as right: two forgiven of ten are eight right,
// and no perfect run's coupon.
TEST_F(QuizTest, AForgivenWrongAnswerIsNotCountedRight)
{
    server.Override<Opcodes::QuizGetQuizData>(
        DataQuiz{.QuizId = Guid::NewGuid(), .UserAdCount = 1, .AdDetails = DataQuizAdDetails{.MaxAddCount = 3}});
    server.Override<Opcodes::NewQuizGetNextQuestion>(PerfectEnd());
    OpenQuiz();
    Advance(PanelQuiz::PrizeWait);
    Advance(EventsQuizCongratulationsVfx::Lifetime);
    Settle();
    WaitFor<DialogQuizEnd>();
    EXPECT_TRUE(Shows(Language::GetValue("TXT_DIALOG_QUIZ_DONE_QUESTION_COUNT").replace("{0}", "8")));
    EXPECT_FALSE(Shows("COUPON-10"));
}

// A refusal is told in words under a title, never as a bare number, and its OK closes the quiz.
TEST_F(QuizTest, AnErrorIsToldInWordsAndClosesTheQuiz)
{
    const struct
    {
        Opcodes refused;
        int error;
        const char* text;
    } cases[] = {
        {Opcodes::QuizGetQuizData, int(QuizErrorCodes::AlreadyFinished), "QUIZ_ERROR_2"},
        {Opcodes::NewQuizAnswerQuestion, int(QuizErrorCodes::UserAlreadyAnsweredSpecifiedQuestion), "QUIZ_ERROR_5"},
        {Opcodes::NewQuizAnswerQuestion, 200, "TXT_KIT_REFUSED"}};
    for (const auto& [refused, error, text] : cases) {
        server.Fail(refused, error, devserver::Times::Once);
        PanelQuiz* screen = OpenQuiz();
        if (refused == Opcodes::NewQuizAnswerQuestion)
            Answer(screen, RightAnswers[0]);
        auto* dialog = WaitFor<DialogOkay>();
        Settle();
        EXPECT_TRUE(Shows(Tr("TXT_DIALOG_ERROR_TITLE"), dialog)) << error;
        EXPECT_TRUE(Shows(Tr(text), dialog)) << error;
        EXPECT_FALSE(Shows(QString::number(error), dialog)) << error;
        Tap(Field("btnOk", dialog));
        WaitUntilGone<PanelQuiz>();
    }
}

// By taps: the missions' quiz card leads here.
TEST_F(QuizTest, TheMissionsLeadToTheQuiz)
{
    PanelService::OpenPanel(PanelTypes::Missions);
    Settle();
    Tap(Tr("TXT_NAVBAR_MISSIONS"));
    Settle();
    Tap(WithText(QString("Bilgi yarışması")));
    WaitFor<PanelQuiz>();
}

} // namespace

} // namespace kestrova
