#pragma once

#include "core/Cancellation.h"
#include "engine/controls/Controls.h"
#include "protocol/Catalogue.h"
#include "protocol/records/QuizRecords.h"
#include "ui/panels/base/StandalonePanel.h"
#include "ui/panels/headers/TitleHeaderView.h"

namespace kestrova {

class DialogQuizEnd;
class DialogYesNo;
class EventsQuizCongratulationsVfx;
class ViewEventQuizAnswer;

/// The quiz of the week: one question after another with its answers, the answer marked right or wrong, a rewarded
/// advert offered after a wrong one, and the end with the questions answered right, the budget and the coupon. Every
/// rule is the server's; the screen keeps only what it needs to draw.
class PanelQuiz : public StandalonePanel, public ITitleHeader
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtQuiz)
    FIELD(Label, txtQuizConseptName)
    FIELD(QQuickItem, contentAnswer)
    FIELD(QQuickItem, resultPanel)
    FIELD(Picture, imgEarningsChart)
    FIELD(QQuickItem, objJokerLayout)
    FIELD(QQuickItem, objForClosing)
    FIELD(QQuickItem, rtMiddleContent)
    FIELD(QQuickItem, vfxContent)
    // The chart's art for a question in hand, answered right and answered wrongly.
    SETTING(QString, nowQuestion, QString())
    SETTING(QString, correctQuestion, QString())
    SETTING(QString, wrongQuestion, QString())

public:
    static constexpr auto LOADING_TEXT_KEY = "TXT_LOADING";
    static constexpr Seconds ShortWait = 500ms;
    static constexpr Seconds PrizeWait = 1000ms;

    /// The question's number and (answered, answered correctly), once per question record.
    static inline Event<std::uint8_t, std::pair<bool, bool>> QuestionIndex;
    /// The stage prizes, when the quiz record arrives.
    static inline Event<OrderedMap<std::uint8_t, std::uint32_t>> ComeQuizGetData;
    /// Whether the quiz is over, once per question record.
    static inline Event<bool> QuizEnded;
    /// At the end of the handling of every question record.
    Event<PanelQuiz*> OnFinished;

    const std::optional<DataQuizQuestionWithAnswers>& Datas() const { return _datas; }
    const std::optional<DataQuiz>& DatasQuiz() const { return _datasQuiz; }
    int UserAdCount() const { return _userAdCount; }
    /// The adverts watched in this week's run, each of which forgave a wrong answer.
    int WatchedAdverts() const;
    QList<ViewEventQuizAnswer*> AnswerViews() const;
    ViewEventQuizAnswer* AnswerView(int refPoint) const;
    QQuickItem* GetMidContent() const { return rtMiddleContent; }
    /// The answers' letters: "A:" to "D:", and "D:" for any after the fourth.
    static QString Letter(int index);
    /// The questions answered right by the end of the quiz, leaving out the wrong answers that adverts forgave.
    static int CorrectAnswers(const DataQuizQuestionWithAnswers& record, int forgiven = 0);

    bool NavbarEnabled() const override { return false; }
    TitleHeaderView::Data TitleHeaderData() override;

protected:
    void Registration() override;
    void OnShown() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Task<> LoadQuiz();
    Task<> SendAnswer(DataQuizAnswerQuestion choice);
    Task<> CountAdvert(Guid quizId);
    void OnQuiz(const std::optional<DataQuiz>& quiz, std::optional<int> error);
    void OnQuestion(const std::optional<DataQuizQuestionWithAnswers>& record, std::optional<int> error);
    void OnAnswerResult(const std::tuple<std::optional<Guid>, std::optional<int>, bool>& result,
                        std::optional<int> error);
    void OnAdCount(int remaining, std::optional<int> error);
    void OnPrizeWon(std::uint32_t prize);
    void OnAnswerSelected(ViewEventQuizAnswer* view);
    void DrawAnswers(const DataQuizQuestionWithAnswers& record);
    void ResultPanelActivated(bool shown) { resultPanel->setVisible(shown); }
    Task<> WaitForPrize();
    Task<> EndAfterShortWait();
    Task<> OfferAdvert();
    Task<> ShowAdd(QPointer<DialogYesNo> dialog);
    Task<> NextQuestionAfterShortWait();
    void EndOfQuiz();
    void ShowError(int error);
    void InfoAction();
    void Mark(std::optional<int> refPoint, bool correct);

    std::optional<DataQuizQuestionWithAnswers> _datas;
    std::optional<DataQuiz> _datasQuiz;
    int _userAdCount = 0;
    std::map<int, QPointer<ViewEventQuizAnswer>> _answerViews;
    QPointer<ViewEventQuizAnswer> _answerDatas;
    QPointer<EventsQuizCongratulationsVfx> _prizeVfxPanel;
    std::optional<CompletionSource<bool>> _prizeWon;
    QPointer<DialogQuizEnd> _endDialog;
    // The advert offer lies on the dialog canvas but belongs to this screen, and closes with it.
    QPointer<DialogYesNo> _offer;
    CancellationSource _cts;
    CancellationSource _waits;
};

} // namespace kestrova
