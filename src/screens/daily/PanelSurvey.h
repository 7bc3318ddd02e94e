#pragma once

#include "engine/controls/Controls.h"
#include "net/ServerManager.h"
#include "protocol/records/QuestionRecords.h"
#include "screens/daily/IntroPanel.h"
#include "ui/panels/base/StandalonePanel.h"

namespace kestrova {

/// The survey of the week: one question, and the budget that answering it earns.
class PanelSurvey : public StandalonePanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, content)

public:
    bool NavbarEnabled() const override { return false; }

    ReceiveDataSurvey Data;
    void Init();
    QQuickItem* Content() const { return content; }

protected:
    void Registration() override;
    void OnDestroy() override;
};

/// The survey's question and its options; one tap answers it.
class InnerPanelSurvey : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtQuestion)
    FIELD(QQuickItem, answerContent)
    FIELD(QQuickItem, resultPanel)
    FIELD(Button, _btnClose)

public:
    /// The survey screen closes on it.
    Event<> ButtonNoClicked;

    ReceiveDataSurvey QuestionData;
    Task<> ShowQuestion();
    Label* TxtQuestion() const { return txtQuestion; }

protected:
    void Registration() override;

private:
    Task<> SendAnswer(std::optional<Guid> option);
    void OnAnswered(std::optional<std::uint32_t> budget, ErrorByte error);
};

/// The introduction of the weekly survey, shown only when there is none: the survey opens on its question.
class InnerPanelSurveyInfo : public IntroPanel
{
    Q_OBJECT
    QML_ELEMENT

public:
    ReceiveDataSurvey QuestionData;

protected:
    void CloseScreen() override;
    void SeeQuestion() override;
};

} // namespace kestrova
