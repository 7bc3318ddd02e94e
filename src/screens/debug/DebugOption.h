#pragma once

#include <QStringList>

#include <functional>
#include <variant>

namespace kestrova {

/// One line of the debug options page. Its texts are for testers, and are not translated.
struct DebugOption
{
    struct Action
    {
        std::function<void()> run;
        /// For an action whose effect the page would hide.
        bool closesPage = false;
    };

    template <class T>
    struct Value
    {
        std::function<T()> get;
        std::function<void(T)> set;
    };
    using Switch = Value<bool>;
    using Text = Value<QString>;

    struct Choice
    {
        QStringList names;
        Value<int> index;
    };

    /// A value that is only kept in `variable`, which must outlive the option.
    template <class T>
    static Value<T> Of(T& variable)
    {
        return {[&variable] { return variable; }, [&variable](T value) { variable = value; }};
    }

    QString caption;
    std::variant<Action, Switch, Text, Choice> control;
};

struct DebugCategory
{
    QString name;
    std::vector<DebugOption> options;
};

} // namespace kestrova
