#pragma once

#include "engine/controls/Controls.h"
#include "ui/panels/base/BaseView.h"

namespace kestrova {

/// One step of the question ladder, numbered in the template, which colours itself as the quiz comes past it.
class ViewEventsQuizCount : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtAnswerCount)
    SETTING(int, indexNumber, 0)
    /// 0 still to come, 1 the question in hand, 2 answered right, 3 answered wrongly.
    STATE(int, look, Look, 0)

public:
    enum Looks
    {
        Ahead,
        Now,
        Correct,
        Wrong
    };
    Q_ENUM(Looks)

    /// The look for question `index` and its (answered, answered correctly).
    void OnQuestionIndex(std::uint8_t index, std::pair<bool, bool> answer);

protected:
    void Initialize() override;
    void Registration() override;
};

} // namespace kestrova
