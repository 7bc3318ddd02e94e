#pragma once

#include "core/Cancellation.h"
#include "engine/controls/Controls.h"
#include "protocol/records/QuestionRecords.h"
#include "ui/panels/base/InnerPanel.h"

namespace kestrova {

/// The free joker's question, its answers, and an advert for extra budget. A right answer opens the joker box;
/// either answer spends the week's free joker.
class InnerPanelQuestionFreeJoker : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtQuestion)
    FIELD(Label, txtAdditionalBudgetEarnedTitle)
    FIELD(Button, btnAds)
    FIELD(QQuickItem, answerContent)
    FIELD(QQuickItem, resultPanel)
    FIELD(Button, btnClose)
    /// Whether an advert is being shown, for the button's waiting look.
    STATE(bool, advertShowing, AdvertShowing, false)

public:
    void SetQuestionData(const DataQuestionAnswer& data) { _questionData = data; }
    const DataQuestionAnswer& QuestionData() const { return _questionData; }
    Task<> ShowQuestion();
    Task<> ShowAdvert();

protected:
    void Initialize() override;
    void Registration() override;
    void OnShown() override;
    void OnHidden() override;

private:
    void OnAnswerSet(const std::optional<DataSetAnswerQuestion>& data);
    void OnRightAnswer(std::optional<Guid> rightId, std::optional<std::uint8_t> error);
    void Close();

    DataQuestionAnswer _questionData;
    Guid _answerId;
    std::optional<CancellationSource> _cts;
};

} // namespace kestrova
