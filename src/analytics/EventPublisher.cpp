#include "analytics/EventPublisher.h"

#include "analytics/outlets/HandOff.h"
#include "analytics/outlets/HardalObserver.h"
#include "analytics/outlets/ServiceOutlets.h"

#include <QLocale>

namespace kestrova {

namespace {

/// The value as the player's culture writes it; none for an absent one.
std::optional<QString> TextForm(const EventValue& value)
{
    return std::visit(
        []<class T>(const T& held) -> std::optional<QString> {
            if constexpr (std::is_same_v<T, std::monostate>)
                return std::nullopt;
            else if constexpr (std::is_floating_point_v<T>)
                return ToText(held).replace('.', QLocale().decimalPoint());
            else
                return ToText(held);
        },
        value);
}

/// None when a key is repeated, or `convert` gives nothing for a value.
template <class Value, class Convert>
std::optional<OrderedMap<QString, Value>> TableOf(const EventDataList& data, Convert convert)
{
    OrderedMap<QString, Value> table;
    for (const EventData& parameter : data) {
        const std::optional<Value> value = convert(parameter.Value);
        if (!value || table.Contains(parameter.Key))
            return std::nullopt;
        table.AppendNew(parameter.Key) = *value;
    }
    return table;
}

template <class Outlet, class Table>
void Notify(const QString& eventName, const std::optional<Table>& table)
{
    if (table)
        Outlet::SendEvent(eventName, *table);
    else
        LogFailedHandOff(eventName, Outlet::Tag);
}

} // namespace

void EventPublisher::NotifyObservers(const QString& eventName)
{
    CleverTapObserver::SendEvent(eventName);
    AppsFlyerObserver::SendEvent(eventName);
    FirebaseObserver::SendEvent(eventName);
    HardalObserver::SendEvent(eventName);
}

void EventPublisher::NotifyObservers(const QString& eventName, const EventDataList& data)
{
    Notify<CleverTapObserver>(eventName, TableOf<EventValue>(data, std::identity()));
    const auto texts = TableOf<QString>(data, TextForm);
    Notify<AppsFlyerObserver>(eventName, texts);
    Notify<FirebaseObserver>(eventName, texts);
    Notify<HardalObserver>(eventName, texts);
}

} // namespace kestrova
