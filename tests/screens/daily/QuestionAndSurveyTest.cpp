#include "devserver/Ids.h"
#include "devserver/World.h"
#include "devserver/season/Club.h"
#include "game/adverts/desktop/TestAdvert.h"
#include "game/squad/BudgetService.h"
#include "protocol/records/BudgetRecords.h"
#include "screens/daily/ChoiceButton.h"
#include "screens/daily/PanelQuestionOfTheDay.h"
#include "screens/daily/PanelSurvey.h"
#include "screens/settings/pages/InformationPages.h"
#include "screens/store/jokerbox/PanelJokerBox.h"
#include "support/journey/Journey.h"
#include "ui/dialogs/DialogOkay.h"
#include "ui/dialogs/DialogYesNo.h"
#include "ui/panels/navigation/PanelService.h"
#include "ui/panels/navigation/StandalonePanelService.h"
#include "user/state/UserJokers.h"

namespace kestrova {

namespace {

struct QuestionAndSurveyTest : Journey
{
    QuestionAndSurveyTest() { LaunchSignedIn(); }

    template <class Choice>
    QList<Choice*> Choices() const
    {
        return FindAll<Choice>();
    }

    // The question's answer button for today's right answer, or for another one.
    ViewBtnAnswer* OpenTheQuestionAndFind(bool right)
    {
        PanelService::OpenPanel(PanelTypes::DailyQuestion);
        WaitFor<InnerPanelQuestionInfo>();
        TapField("btnNowSeeQuestion");
        WaitFor<InnerPanelQuestion>();
        Settle();
        std::optional<Guid> leader;
        for (int club = 0; club < devserver::ClubCount; ++club)
            if (server.State().season.TablePlace(club) == 1)
                leader = devserver::IdOf(devserver::IdKind::Answer, club);
        for (ViewBtnAnswer* answer : Choices<ViewBtnAnswer>())
            if ((answer->Data().id == leader) == right)
                return answer;
        return nullptr;
    }

    void AnswerAndOpenTheBox(bool right)
    {
        const PanelTypes from = StandalonePanelService::CurrentPanelType();
        const auto asked = server.Count(Opcodes::GetShouldOpenQuestionPanel);
        ViewBtnAnswer* answer = OpenTheQuestionAndFind(right);
        ASSERT_TRUE(answer);
        Tap(answer);
        WaitFor<DialogYesNo>();
        EXPECT_EQ(answer->Marked(), right ? ChoiceMark::Right : ChoiceMark::Wrong);
        Advance(1s);
        auto* box = WaitFor<PanelJokerBox>();
        TapField("btnNo");
        WaitUntilGone<DialogYesNo>();
        Settle();
        Tap(Field("btn", box));
        Expect([this, box] { return Field("btnGetYourReward", box)->isVisible(); }, "the reward");

        TapField("btnGetYourReward");
        WaitUntilGone<PanelJokerBox>();
        Advance(1s);
        Settle();
        EXPECT_FALSE(Find<PanelQuestionOfTheDay>());
        EXPECT_EQ(server.Count(Opcodes::GetShouldOpenQuestionPanel), asked + 1);
        EXPECT_EQ(StandalonePanelService::CurrentPanelType(), from);
    }

    void WatchTheAdvert()
    {
        WaitFor<TestAdvert>();
        Advance(TestAdvert::Length);
        TapField("btnCloseAdvert");
        Settle();
    }
};

// Right or wrong, the answer offers an advert, whose budget the server's answer sets; the joker box that a right
// answer opens meanwhile does not stop it.
TEST_F(QuestionAndSurveyTest, AnAnswerLocksTheChoicesAndItsAdvertSetsTheBudget)
{
    PanelService::OpenPanel(PanelTypes::DailyQuestion);
    WaitFor<InnerPanelQuestionInfo>();
    Settle();
    Shot("question-intro");
    TapField("btnNowSeeQuestion");
    WaitFor<InnerPanelQuestion>();
    Settle();
    Shot("question");
    const QList<ViewBtnAnswer*> answers = Choices<ViewBtnAnswer>();
    ASSERT_GE(answers.size(), 2);
    EXPECT_FALSE(qvariant_cast<QQuickItem*>(Find<InnerPanelQuestion>()->property("resultPanel"))->isVisible());
    for (const ViewBtnAnswer* answer : answers)
        EXPECT_TRUE(answer->ButtonOf()->Interactable());

    const std::optional<Guid> tapped = answers.at(1)->Data().id;
    Tap(answers.at(1));
    for (const ViewBtnAnswer* answer : answers)
        EXPECT_FALSE(answer->ButtonOf()->Interactable());
    WaitFor<DialogYesNo>();
    EXPECT_EQ(server.Requests<Opcodes::AnswerDailyQuestion>().back(), tapped);
    int right = 0;
    std::optional<Guid> correct;
    for (const ViewBtnAnswer* answer : answers)
        if (answer->Marked() == ChoiceMark::Right) {
            ++right;
            correct = answer->Data().id;
        }
    EXPECT_EQ(right, 1);
    EXPECT_TRUE(UserJokers::Instance()->DataJokerUsages()->IsFreeUsed);
    EXPECT_EQ(Find<DialogYesNo>()->Type(),
              correct == tapped ? DialogYesNoType::Adswatchdone : DialogYesNoType::Adswatcherror);

    const qint64 budget = BudgetService::Instance()->GetMaxBudget();
    Advance(1s);
    Settle();
    TapField("btnYes");
    WatchTheAdvert();
    EXPECT_EQ(server.Count(Opcodes::AddQuestionAdBudget), 1);
    EXPECT_GT(BudgetService::Instance()->GetMaxBudget(), budget);
    ASSERT_TRUE(Find<DialogOkay>());
    EXPECT_EQ(Find<DialogOkay>()->Type(), DialogOkayType::Default);
}

// Either answer, while the week's free joker is open, spends it on the free joker box, and its ball holds a reward.
// The box replaced the question, so taking the reward goes back to the screen that the question was opened from, not
// to the question again.
TEST_F(QuestionAndSurveyTest, ARightAnswerOpensTheFreeJokerBox)
{
    AnswerAndOpenTheBox(true);
}

TEST_F(QuestionAndSurveyTest, AWrongAnswerOpensTheFreeJokerBoxToo)
{
    AnswerAndOpenTheBox(false);
}

// A refused answer is said, and offers no advert for it.
TEST_F(QuestionAndSurveyTest, ARefusedAnswerIsSaid)
{
    server.Fail(Opcodes::AnswerDailyQuestion, 88, devserver::Times::Once);
    ViewBtnAnswer* answer = OpenTheQuestionAndFind(true);
    ASSERT_TRUE(answer);
    Tap(answer);
    EXPECT_EQ(WaitFor<DialogOkay>()->Description(), Tr("TXT_KIT_REFUSED"));
    Settle();
    EXPECT_FALSE(Find<DialogYesNo>());
}

// The competition's conditions are read from the question and lead back to it; another full screen replaces it.
TEST_F(QuestionAndSurveyTest, TheConditionsLeadBackToTheQuestion)
{
    PanelService::OpenPanel(PanelTypes::DailyQuestion);
    WaitFor<InnerPanelQuestionInfo>();
    Settle();
    TapField("btnCompetitionConditions");
    WaitFor<PanelCompetitionCondition>();
    Settle();
    TapField("btnBack");
    WaitUntilGone<PanelCompetitionCondition>();
    WaitFor<InnerPanelQuestionInfo>();
    Settle();
    EXPECT_EQ(StandalonePanelService::CurrentPanelType(), PanelTypes::DailyQuestion);
}

// The budget of a question's or a survey's advert replaces the maximum; the day's limit has its own dialog.
TEST_F(QuestionAndSurveyTest, AnAdvertBudgetSetsTheMaximumAndTheDaysLimitSaysSo)
{
    server.Push<Opcodes::AddSurveyAdBudget>(
        RewardedAdsData{.TotalBudget = 123'000'000, .RemainingCount = 2, .EarnedBudget = 250'000});
    Settle();
    EXPECT_EQ(BudgetService::Instance()->GetMaxBudget(), 123'000'000);
    ASSERT_TRUE(Find<DialogOkay>());
    EXPECT_EQ(Find<DialogOkay>()->Type(), DialogOkayType::Default);
    TapField("btnOk");
    Settle();

    server.PushError(Opcodes::AddQuestionAdBudget, EnumNumber(AddBudgetErrorCodes::MaxLimitForDayExceded));
    Settle();
    ASSERT_TRUE(Find<DialogOkay>());
    EXPECT_EQ(Find<DialogOkay>()->Type(), DialogOkayType::QuestionQuizNotAds);
    TapField("btnOk");
    WaitUntilGone<DialogOkay>();
    // Any other refusal is said in its words, or in those of any refusal.
    for (const auto& [code, key] :
         {std::pair(EnumNumber(AddBudgetErrorCodes::NoActiveWeek), "NoActiveWeek"), std::pair(88, "TXT_KIT_REFUSED")}) {
        server.PushError(Opcodes::AddQuestionAdBudget, code);
        EXPECT_EQ(WaitFor<DialogOkay>()->Description(), Tr(key));
        TapField("btnOk");
        WaitUntilGone<DialogOkay>();
    }
    EXPECT_EQ(BudgetService::Instance()->GetMaxBudget(), 123'000'000);
}

// One tap answers the survey; its congratulation's OK closes it.
TEST_F(QuestionAndSurveyTest, ATapAnswersTheSurveyAndOkClosesIt)
{
    PanelService::OpenPanel(PanelTypes::Survey);
    WaitFor<InnerPanelSurvey>();
    Settle();
    Shot("survey");
    const QList<ViewBtnOption*> options = Choices<ViewBtnOption>();
    ASSERT_GE(options.size(), 2);
    EXPECT_FALSE(qvariant_cast<QQuickItem*>(Find<InnerPanelSurvey>()->property("resultPanel"))->isVisible());
    Tap(options.at(2));
    EXPECT_EQ(options.at(2)->Marked(), ChoiceMark::Chosen);
    EXPECT_EQ(options.at(0)->Marked(), ChoiceMark::Plain);
    for (const ViewBtnOption* option : options)
        EXPECT_FALSE(option->ButtonOf()->Interactable());
    WaitFor<DialogOkay>();
    EXPECT_EQ(server.Requests<Opcodes::AnswerSurvey>().back(), options.at(2)->Data().id);
    EXPECT_EQ(Find<DialogOkay>()->Type(), DialogOkayType::Adswatchdone);
    TapField("btnOk");
    WaitUntilGone<PanelSurvey>();
}

TEST_F(QuestionAndSurveyTest, ARefusedSurveyAnswerIsSaidAndKeepsTheScreen)
{
    server.Fail(Opcodes::AnswerSurvey, 255);
    PanelService::OpenPanel(PanelTypes::Survey);
    WaitFor<InnerPanelSurvey>();
    Settle();
    Tap(Choices<ViewBtnOption>().at(0));
    Settle();
    EXPECT_EQ(WaitFor<DialogOkay>()->Description(), Tr("TXT_KIT_REFUSED"));
    EXPECT_NE(Find<DialogOkay>()->Type(), DialogOkayType::Adswatchdone);
    TapField("btnOk");
    WaitUntilGone<DialogOkay>();
    EXPECT_TRUE(Find<PanelSurvey>());
    EXPECT_FALSE(Choices<ViewBtnOption>().at(1)->ButtonOf()->Interactable());
}

} // namespace

} // namespace kestrova
