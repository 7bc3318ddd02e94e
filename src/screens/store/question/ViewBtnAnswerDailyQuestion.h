#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/QuestionRecords.h"
#include "ui/panels/base/BaseView.h"

namespace kestrova {

/// One answer of the free-joker question. Tapping it sends it and locks every answer; its colour says at once
/// whether it was right.
class ViewBtnAnswerDailyQuestion : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btn)
    FIELD(Label, txtContent)
    /// 0 before the answer, 1 right, 2 wrong.
    STATE(int, verdict, Verdict, 0)

public:
    void SetData(const ReceiveDataAnswer& data);
    const ReceiveDataAnswer& Data() const { return _data; }
    void SetIsTrue(bool isTrue) { _isTrue = isTrue; }
    bool IsTrue() const { return _isTrue; }
    Button* ButtonObject() const { return btn; }

    /// An answer was chosen, with its id.
    static inline Event<std::optional<Guid>> Answered;

protected:
    void Registration() override;

private:
    void OnClicked();

    ReceiveDataAnswer _data;
    bool _isTrue = false;
};

} // namespace kestrova
