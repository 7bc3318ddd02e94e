#pragma once

#include "core/Cancellation.h"
#include "engine/controls/Controls.h"
#include "net/ServerManager.h"
#include "protocol/records/QuestionRecords.h"
#include "screens/daily/IntroPanel.h"
#include "ui/panels/base/StandalonePanel.h"

namespace kestrova {

/// The question of the day: an introduction, then the question. Whatever the answer, an advert for more budget is
/// offered.
class PanelQuestionOfTheDay : public StandalonePanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, content)

public:
    bool NavbarEnabled() const override { return false; }

    ReceiveDataQuestion QuestionData;
    void Init();
    QQuickItem* Content() const { return content; }

protected:
    void Registration() override;
    void OnShown() override;
    void OnHidden() override;

private:
    void OnPanelInitialized(BasePanel* panel);

    bool _isFirstTime = false;
};

/// The introduction of the question of the day.
class InnerPanelQuestionInfo : public IntroPanel
{
    Q_OBJECT
    QML_ELEMENT

public:
    ReceiveDataQuestion QuestionData;

protected:
    void CloseScreen() override;
    void SeeQuestion() override;
};

/// The question with its answers, what has been answered before, and the advert that earns more budget.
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
    /// The player declined the advert after answering: the screen closes.
    Event<> ButtonNoClicked;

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
    Task<> WatchAdvert();

    CancellationSource _cts;
    Guid _answerId;
};

} // namespace kestrova
