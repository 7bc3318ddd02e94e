#pragma once

#include "engine/controls/Controls.h"
#include "net/ServerManager.h"
#include "protocol/records/QuestionRecords.h"
#include "ui/panels/base/BaseView.h"

namespace kestrova {

/// How a choice is marked once the player has chosen.
enum class ChoiceMark
{
    Plain,
    Wrong,
    Right,
    Chosen
};

/// One choice of a question or a survey. A tap sends it and then locks every choice on screen.
class ChoiceButton : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, _btn)
    FIELD(Label, txtContent)
    /// A ChoiceMark, which the look colours.
    STATE(int, mark, Mark, 0)

public:
    const ReceiveDataAnswer& Data() const { return _data; }
    void SetData(const ReceiveDataAnswer& data);
    ChoiceMark Marked() const { return static_cast<ChoiceMark>(Mark()); }
    Button* ButtonOf() const { return _btn; }

protected:
    void Registration() override;
    /// Sends the choice; a kind marks it and raises its own event.
    virtual void OnTapped() = 0;
    void Lock() { _btn->SetInteractable(false); }

private:
    ReceiveDataAnswer _data;
};

/// An answer of a question, of the variant of its page: red once it is known to be wrong, green for the right one.
/// An answer of the question of the day learns that from the server; one of the free joker's question knows it at
/// once.
class ViewBtnAnswer : public ChoiceButton
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// The tapped answer; every answer on screen locks.
    static inline Event<std::optional<Guid>> Answered;

    /// For the free joker's question: whether this is its right answer.
    void SetIsTrue(bool isTrue) { _isTrue = isTrue; }
    bool IsTrue() const { return _isTrue; }

    /// Also marks the day's free joker as used.
    void SetAsSelectedAnswer();
    /// Green, and the free joker box a moment later when the player has just spent the free joker on an answer.
    Task<> SetAsCorrectAnswer(bool openJokerBox);

protected:
    void Registration() override;
    void OnTapped() override;

private:
    void OnAnswered(const std::optional<Guid>& correctAnswerId, ErrorByte error);

    // The answer the player tapped, and whether the week's free joker was still open at that moment: any answer
    // spends an open free joker on its box, right or wrong.
    std::optional<Guid> _tapped;
    bool _freeJokerOpen = false;
    bool _isTrue = false;
};

/// An option of the weekly survey: there is no right one, only the one chosen.
class ViewBtnOption : public ChoiceButton
{
    Q_OBJECT
    QML_ELEMENT

public:
    static inline Event<std::optional<Guid>> Answered;

protected:
    void Registration() override;
    void OnTapped() override;
};

} // namespace kestrova
