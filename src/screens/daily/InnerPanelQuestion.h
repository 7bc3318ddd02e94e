#pragma once

#include "core/Cancellation.h"
#include "engine/controls/Controls.h"
#include "net/ServerManager.h"
#include "protocol/records/QuestionRecords.h"
#include "ui/panels/base/InnerPanel.h"

namespace kestrova {

/// The two questions that one page shows: the question of the day, and the store's question for the week's free joker.
enum class QuestionVariant
{
    OfTheDay = 0,
    FreeJoker = 1
};

/// A question with its answers, what has been answered before, and the advert that earns more budget. Its variant
/// says which question it is: the answer goes to that question's server message, and the free joker's question opens
/// the joker box itself once the server has taken a right answer.
class InnerPanelQuestion : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtQuestion)
    FIELD(Label, txtAdditionalBudgetEarnedTitle)
    FIELD(Button, btnAds)
    FIELD(QQuickItem, answerContent)
    FIELD(QQuickItem, resultPanel)
    FIELD(Button, _btnClose)
    /// Whether the advert can be asked for now.
    STATE(bool, adAvailable, AdAvailable, true)

public:
    using VariantType = QuestionVariant;

    /// The free joker's question, as the page reads a question.
    static ReceiveDataQuestion FromFreeJoker(const DataQuestionAnswer& question);

    /// The player declined the advert after answering: the screen closes.
    Event<> ButtonNoClicked;

    QuestionVariant Kind() const { return static_cast<QuestionVariant>(Variant()); }
    ReceiveDataQuestion QuestionData;
    Task<> ShowQuestion();
    Label* TxtQuestion() const { return txtQuestion; }

protected:
    void Initialize() override;
    void Registration() override;
    void OnShown() override;
    void OnHidden() override;

private:
    void OnAnswered(const std::optional<Guid>& correctAnswerId, ErrorByte error);
    void OnAnswerSet(const std::optional<DataSetAnswerQuestion>& data);
    void Close();
    Task<> WatchAdvert();

    CancellationSource _cts;
    Guid _answerId;
};

} // namespace kestrova
