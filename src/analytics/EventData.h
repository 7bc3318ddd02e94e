#pragma once

#include "core/Format.h"
#include "platform/analytics/EventTables.h"

#include <vector>

namespace kestrova {

/// One parameter of an analytics event. The value is a number, a boolean, anything that ToText() takes, or an
/// optional of these.
struct EventData
{
    template <class T>
    EventData(QString key, const T& value) : Key(std::move(key)), Value(Box(value))
    {}

    QString Key;
    EventValue Value;

private:
    template <class T>
    static EventValue Box(const T& value)
    {
        if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T>)
            return value;
        else if constexpr (std::is_integral_v<T>)
            return std::conditional_t<std::is_signed_v<T>, qint64, quint64>{value};
        else if constexpr (requires { value.has_value(); })
            return value ? Box(*value) : EventValue();
        else
            return ToText(value);
    }
};

using EventDataList = std::vector<EventData>;

} // namespace kestrova
