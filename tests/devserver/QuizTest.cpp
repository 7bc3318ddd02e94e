#include "ServerRig.h"

#include "protocol/records/QuizRecords.h"

namespace kestrova::devserver {

namespace {

class QuizTest : public ServerRig
{
public:
    static constexpr int RightAnswers[] = {3, 2, 3, 1, 2, 3, 2, 2, 3, 1};

    // Plays the week's ten questions, answering wrong at `wrongAt` (0 for none) and watching the advert that
    // forgives it; gives the record that ends the run.
    DataQuizQuestionWithAnswers PlayRun(int wrongAt)
    {
        const DataQuiz quiz = Ask<Opcodes::QuizGetQuizData>().value();
        for (int question = 1; question <= 10; ++question) {
            const auto record = Ask<Opcodes::NewQuizGetNextQuestion>().value();
            EXPECT_EQ(record.QuestionIndex, question);
            const int right = RightAnswers[question - 1];
            const int given = question == wrongAt ? right % 4 + 1 : right;
            const auto [correctId, correctRefPoint, offer] = Ask<Opcodes::NewQuizAnswerQuestion>(
                {record.Id, record.QuestionIndex, (*record.Answers)[given - 1].Id, record.QuestionRefPoint, given});
            EXPECT_EQ(correctRefPoint, right) << question;
            if (given != right) {
                EXPECT_TRUE(offer) << "the first wrong answer may be forgiven";
                Ask<Opcodes::SetUserQuizAdCount>(quiz.QuizId);
            }
        }
        return Ask<Opcodes::NewQuizGetNextQuestion>().value();
    }
};

// The coupon is for ten right answers: a run passed with an answer forgiven by an advert earns the same prize
// without it.
TEST_F(QuizTest, OnlyARunWithTenRightAnswersWinsTheCoupon)
{
    const struct
    {
        int wrongAt;
        bool winsCoupon;
    } runs[] = {{4, false}, {0, true}};
    for (const auto& [wrongAt, winsCoupon] : runs) {
        Connect();
        SignIn(server->NewPlayer());
        const auto end = PlayRun(wrongAt);
        EXPECT_TRUE(end.IsQuizEnded) << wrongAt;
        EXPECT_EQ(end.TotalBudget, 3'000'000u) << wrongAt;
        EXPECT_EQ(end.IsWonExternalCode, winsCoupon) << wrongAt;
        EXPECT_EQ(Text(end.ResultMessage).isEmpty(), !winsCoupon) << wrongAt;
    }
}

} // namespace

} // namespace kestrova::devserver
