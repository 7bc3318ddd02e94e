#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/QuizRecords.h"
#include "ui/panels/base/BaseView.h"

namespace kestrova {

/// One answer of the quiz's question, with its letter. A tap on an open answer marks it as chosen and tells the quiz
/// screen, which decides whether the tap counts.
class ViewEventQuizAnswer : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnAnswer)
    FIELD(Label, txtAnswer)
    FIELD(Label, txtAltarnative)
    FIELD(QQuickItem, objMask)
    /// The look: 0 untouched, 1 chosen and waiting, 2 right, 3 wrong.
    STATE(int, look, Look, 0)

public:
    enum Looks
    {
        Default,
        Now,
        Correct,
        Wrong
    };
    Q_ENUM(Looks)

    static inline Event<ViewEventQuizAnswer*> AnswerSelectedForQuiz;

    const DataQuizQuestionAnswer& Data() const { return _data; }
    void SetData(const DataQuizQuestionAnswer& data);
    void SetStatus(AnswerStatus status);
    void SetAnswerType(bool isCorrectAnswer) { SetLook(isCorrectAnswer ? Correct : Wrong); }
    void SetAnswer(const QString& answer) { txtAnswer->SetText(answer); }
    void TextAltarnativeAction(const QString& letter) { txtAltarnative->SetText(letter); }
    Button* BtnAnswer() const { return btnAnswer; }

protected:
    void Registration() override;

private:
    void OnTapped();

    DataQuizQuestionAnswer _data;
};

} // namespace kestrova
