#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/QuestionRecords.h"
#include "screens/daily/InnerPanelQuestion.h"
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

} // namespace kestrova
