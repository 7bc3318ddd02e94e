#pragma once

#include "core/DateTime.h"
#include "core/EnumNames.h"
#include "core/Guid.h"
#include "core/Secrets.h"
#include "protocol/OrderedMap.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// Ends a record with the list of its members in the order of their keys, inherited ones included. Encoding, decoding
// and the JSON of the logs all follow from this list. `Gap<N>` stands for N keys without a member, and
// `Secret(member)` keeps a member out of the JSON and out of every log. A new record also needs its line in
// RecordList.h. `isNilElement` marks the default record that holds the place of a nil in a list; it is written as nil
// again.
#define WIRE_RECORD(Name, ...)                                                                                         \
    bool isNilElement = false;                                                                                         \
    static constexpr const char* KeyNames = #__VA_ARGS__;                                                              \
    template <typename Visitor>                                                                                        \
    void VisitKeys(Visitor&& visit)                                                                                    \
    {                                                                                                                  \
        using namespace wire;                                                                                          \
        visit(__VA_ARGS__);                                                                                            \
    }                                                                                                                  \
    template <typename Visitor>                                                                                        \
    void VisitKeys(Visitor&& visit) const                                                                              \
    {                                                                                                                  \
        using namespace wire;                                                                                          \
        visit(__VA_ARGS__);                                                                                            \
    }                                                                                                                  \
    bool operator==(const Name&) const = default;

namespace kestrova {

// On the wire a text, a list and a map may each be nil, which is not the same as empty.
using OptionalText = std::optional<QString>;
template <typename T>
using OptionalList = std::optional<std::vector<T>>;
template <typename K, typename V>
using OptionalMap = std::optional<OrderedMap<K, V>>;

// A message whose whole payload is a secret (a one-time code, a session token, the address of a password reset),
// which the logs show masked as they do a record's `Secret(member)`.
struct SecretText : OptionalText
{
    using OptionalText::optional;
    SecretText(OptionalText text) : OptionalText(std::move(text)) {}
};

// The text, or an empty one for nil.
inline QString Text(const OptionalText& text)
{
    return text.value_or(QString());
}

// The list or map, or an empty one for nil.
template <typename Container>
const Container& Items(const std::optional<Container>& items)
{
    static const Container none;
    return items ? *items : none;
}

template <typename Container>
Container Items(std::optional<Container>&& items)
{
    return std::move(items).value_or(Container());
}

// The result of a record's CompareTo where the higher value comes first.
template <typename T>
constexpr int HighestFirst(T own, T other)
{
    return own > other ? -1 : own < other ? 1 : 0;
}

namespace wire {

template <int Count>
struct GapKeys
{};

template <int Count>
inline constexpr GapKeys<Count> Gap{};

template <typename T>
struct SecretKey
{
    T& member;
};

template <typename T>
SecretKey<T> Secret(T& member)
{
    return {member};
}

// Tells the logs a secret as it is read or written, in the forms in which they may show it.
inline void KeepSecret(const QString& value)
{
    Secrets::Keep(value);
}

inline void KeepSecret(const Guid& value)
{
    Secrets::Keep(value.ToString());
}

inline void KeepSecret(const DateTime& value)
{
    Secrets::Keep(value.ToIsoString().left(10));
}

template <typename T>
void KeepSecret(const std::optional<T>& value)
{
    if (value)
        KeepSecret(*value);
}

} // namespace wire
} // namespace kestrova
