#pragma once

#include "protocol/records/QuestionRecords.h"
#include "screens/daily/InnerPanelQuestion.h"
#include "ui/panels/base/StandalonePanel.h"

namespace kestrova {

/// The screen of the free joker's question, the question page's free-joker variant. It holds the question itself, so
/// it needs no store behind it, and the first other full screen that opens closes it.
class PanelQuestionFreeJoker : public StandalonePanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, content)

public:
    bool NavbarEnabled() const override { return false; }
    void SetData(const DataQuestionAnswer& question);
    QQuickItem* Content() const { return content; }
    InnerPanelQuestion* Question() const { return _question; }

protected:
    void Registration() override;
    void AfterInitialize() override;

private:
    void OnPanelInitialized(BasePanel* panel);

    QPointer<InnerPanelQuestion> _question;
    bool _isFirstTime = false;
};

} // namespace kestrova
