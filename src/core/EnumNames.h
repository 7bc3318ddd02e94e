/*
 * Gives enums their names at run time by keeping the text of their declaration. The macro declares
 * the enum and an `EnumDefinition` overload that returns the enumerator list as a string, which
 * argument-dependent lookup finds in the enum's own namespace. `Parse` splits that string at
 * compile time into numbers and names, and `Entries` holds one such table per enum. The lookups
 * walk the table in declaration order, so a number with two names yields the one declared first.
 */
#pragma once

#include <QString>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

// Declares a 32-bit `enum class` together with its name tables, at namespace scope:
//
//     KESTROVA_ENUM(Weather, Unknown = -1, Sunny = 0, Rainy)
//
// Numbers are decimal literals. A value may hold a number that has no name.
#define KESTROVA_ENUM(Name, ...)                                                                                       \
    enum class Name : int                                                                                              \
    {                                                                                                                  \
        __VA_ARGS__                                                                                                    \
    };                                                                                                                 \
    [[maybe_unused]] constexpr std::string_view EnumDefinition(Name)                                                   \
    {                                                                                                                  \
        return {#__VA_ARGS__, sizeof(#__VA_ARGS__) - 1};                                                               \
    }

namespace kestrova {

template <typename E>
concept NamedEnum = requires(E value)
{
    EnumDefinition(value);
};

namespace enum_names {

struct Entry
{
    int number = 0;
    std::string_view name;
};

consteval std::string_view Trimmed(std::string_view text)
{
    // The `#` operator turns white space between tokens, line breaks included, into single spaces,
    // so nothing else needs trimming.
    const auto first = text.find_first_not_of(' ');
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

consteval int ParseNumber(std::string_view text)
{
    if (text.starts_with('-'))
        return -ParseNumber(text.substr(1));
    int number = 0;
    for (const char digit : text) {
        // A throw reached during constant evaluation stops the build, so a value such as `0x10` or
        // `1 << 2` is refused at compile time.
        if (digit < '0' || digit > '9')
            throw "KESTROVA_ENUM takes decimal literals only";
        number = number * 10 + (digit - '0');
    }
    return number;
}

consteval std::size_t CountEntries(std::string_view definition)
{
    const auto commas = static_cast<std::size_t>(std::count(definition.begin(), definition.end(), ','));
    // A trailing comma ends the last entry and starts no new one: "A, B" and "A, B," both count 2.
    return definition.empty() || definition.ends_with(',') ? commas : commas + 1;
}

template <NamedEnum E>
consteval auto Parse()
{
    // `E{}` only selects the overload; its value is not used.
    std::array<Entry, CountEntries(EnumDefinition(E{}))> entries{};
    std::string_view rest = EnumDefinition(E{});
    int next = 0;
    for (Entry& entry : entries) {
        const std::string_view item = rest.substr(0, rest.find(','));
        const auto equals = item.find('=');
        // Without an "=" the entry takes the number after the previous one, as the language
        // counts: "Unknown = -1, Sunny = 0, Rainy" gives -1, 0 and 1.
        entry = {equals == item.npos ? next : ParseNumber(Trimmed(item.substr(equals + 1))),
                 Trimmed(item.substr(0, equals))};
        next = entry.number + 1;
        // The last item may have no comma behind it, and removing more than is left would be
        // undefined, hence the limit.
        rest.remove_prefix(std::min(item.size() + 1, rest.size()));
    }
    return entries;
}

template <NamedEnum E>
inline constexpr auto Entries = Parse<E>();

inline QLatin1String NameOf(const Entry& entry)
{
    // The name is a slice of a longer string literal with no terminator of its own, so its size
    // must go along. The literal lives as long as the program, so the view stays valid.
    return QLatin1String(entry.name.data(), static_cast<qsizetype>(entry.name.size()));
}

} // namespace enum_names

template <NamedEnum E>
constexpr int EnumNumber(E value)
{
    return static_cast<int>(value);
}

// Every named value, in the order of the declaration.
template <NamedEnum E>
constexpr auto EnumValues()
{
    std::array<E, enum_names::Entries<E>.size()> values{};
    auto value = values.begin();
    for (const auto& entry : enum_names::Entries<E>)
        *value++ = static_cast<E>(entry.number);
    return values;
}

template <NamedEnum E>
constexpr bool IsNamed(E value)
{
    for (const auto& entry : enum_names::Entries<E>) {
        if (entry.number == EnumNumber(value))
            return true;
    }
    return false;
}

// The value's name, or its decimal digits when it has none.
template <NamedEnum E>
QString EnumName(E value)
{
    for (const auto& entry : enum_names::Entries<E>) {
        if (entry.number == EnumNumber(value))
            return enum_names::NameOf(entry);
    }
    return QString::number(EnumNumber(value));
}

// Only declared names match; the digits that `EnumName` writes for an unnamed value give nullopt.
template <NamedEnum E>
std::optional<E> EnumFromName(const QString& name, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive)
{
    for (const auto& entry : enum_names::Entries<E>) {
        if (name.compare(enum_names::NameOf(entry), sensitivity) == 0)
            return static_cast<E>(entry.number);
    }
    return std::nullopt;
}

} // namespace kestrova
