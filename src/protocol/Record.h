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
// `Secret(member)` keeps a member out of the JSON and out of every log, and `Personal(member)` a choice that tells of
// the player out of the JSON (see below). A new record also needs its line in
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

template <typename T, bool IsKept = true>
struct SecretKey
{
    T& member;
};

template <typename T>
SecretKey<T> Secret(T& member)
{
    return {member};
}

// A choice from a list that every player gets, such as a city, a club or a gender, that tells of the player where a
// record holds it as theirs. It is masked there, by its place; its value is not kept for the logs to mask, since
// masked wherever the lists and the fixtures name it, it would point out the very entry.
template <typename T>
SecretKey<T, false> Personal(T& member)
{
    return {member};
}

// Tells the logs a secret as it is read or written, in the forms in which they may show it: as the player's own where
// the client writes it, as a peer's where it reads it.
inline void KeepSecret(const QString& value, Secrets::Origin origin)
{
    Secrets::Keep(value, origin);
}

inline void KeepSecret(const Guid& value, Secrets::Origin origin)
{
    Secrets::Keep(value.ToString(), origin);
}

inline void KeepSecret(const DateTime& value, Secrets::Origin origin)
{
    Secrets::Keep(value.ToIsoString().left(10), origin);
}

template <typename T>
void KeepSecret(const std::optional<T>& value, Secrets::Origin origin)
{
    if (value)
        KeepSecret(*value, origin);
}

} // namespace wire
} // namespace kestrova
