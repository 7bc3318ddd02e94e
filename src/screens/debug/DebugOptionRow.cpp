/*
 * Binds one option to the control of its kind, through the Bind overload that matches the variant.
 * A control with a value writes what is entered through WriteOn, and leaves in _showValue a
 * function that Refresh calls to read it back.
 */
#include "screens/debug/DebugOptionRow.h"

namespace kestrova {

void DebugOptionRow::SetOption(const DebugOption& option)
{
    SetCaption(option.caption);
    std::visit([this](const auto& control) { Bind(control); }, option.control);
    Refresh();
}

void DebugOptionRow::Refresh() const
{
    // An action has no value to show and leaves _showValue empty.
    if (_showValue)
        _showValue();
}

void DebugOptionRow::Bind(const DebugOption::Action& action)
{
    btnAction->SetActive(true);
    btnAction->Clicked.Subscribe(this, [this, action] {
        // The action runs first, so that whoever hears Used sees its effect.
        action.run();
        Used.Raise(action.closesPage);
    });
}

void DebugOptionRow::Bind(const DebugOption::Switch& value)
{
    toggleValue->SetActive(true);
    WriteOn(toggleValue->ValueChanged, value);
    // Without notifying, or a refresh would write the value again and raise Used once more.
    _showValue = [this, value] { toggleValue->SetIsOnWithoutNotify(value.get()); };
}

void DebugOptionRow::Bind(const DebugOption::Text& value)
{
    inputValue->SetActive(true);
    WriteOn(inputValue->Changed, value);
    _showValue = [this, value] {
        // Setting the same text again would move the caret.
        if (inputValue->Text() != value.get())
            inputValue->SetTextWithoutNotify(value.get());
    };
}

void DebugOptionRow::Bind(const DebugOption::Choice& choice)
{
    SetChoices(choice.names);
    groupChoice->setVisible(true);
    WriteOn(groupChoice->SelectionChanged, choice.index);
    _showValue = [this, choice] { groupChoice->Select(choice.index.get(), false); };
}

} // namespace kestrova
