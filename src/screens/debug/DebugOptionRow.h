#pragma once

#include "engine/controls/Controls.h"
#include "engine/scene/SceneObject.h"
#include "screens/debug/DebugOption.h"

namespace kestrova {

/// Shows one debug option with the control of its kind.
class DebugOptionRow : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnAction)
    FIELD(Toggle, toggleValue)
    FIELD(InputField, inputValue)
    FIELD(ToggleGroup, groupChoice)
    STATE(QString, caption, Caption, QString())
    STATE(QStringList, choices, Choices, QStringList())

public:
    void SetOption(const DebugOption& option);
    /// Shows the option's present value.
    void Refresh() const;

    /// The option has been run or changed; with whether the page is to close.
    Event<bool> Used;

private:
    void Bind(const DebugOption::Action& action);
    void Bind(const DebugOption::Switch& value);
    void Bind(const DebugOption::Text& value);
    void Bind(const DebugOption::Choice& choice);

    template <class T>
    void WriteOn(Event<T>& changed, const DebugOption::Value<T>& value)
    {
        changed.Subscribe(this, [this, value](const T& entered) {
            value.set(entered);
            Used.Raise(false);
        });
    }

    std::function<void()> _showValue;
};

} // namespace kestrova
