/*
 * Reads, writes and shows as JSON the types that hold other values: optionals, lists, maps, tuples
 * and the secret text. Each specialisation of Format handles its own header or nil and passes the
 * contents on to the Format of the inner type, so nested types work by recursion. Read, Write and
 * Show must agree on order and on nil, since a decoded value is expected to encode again in the
 * same form. A failure while reading travels outwards as a ReadFailure, to whose path lists and
 * maps add the index they had reached.
 */
#pragma once

#include "protocol/OrderedMap.h"
#include "protocol/codec/RecordFormat.h"

#include <set>
#include <tuple>

namespace kestrova::wire {

// Runs `readItem` for each item of a list or map, and names the item's index when one fails.
template <typename ReadItem>
void ReadItems(std::uint32_t count, ReadItem readItem)
{
    // Declared outside the try block so that the handler can still see which item failed.
    std::uint32_t index = 0;
    try {
        for (; index < count; ++index)
            readItem();
    } catch (ReadFailure& failure) {
        // The index goes in front because the innermost container handles the failure first: item
        // 4 of a list that is itself item 2 gives "[4]" and then "[2][4]". The failure is caught
        // by reference, so the plain throw passes on the changed object.
        failure.path.insert(0, '[' + std::to_string(index) + ']');
        throw;
    }
}

template <typename T>
struct Format<std::optional<T>>
{
    static void Read(Reader& in, std::optional<T>& value)
    {
        // Nil and an empty value stay apart: nil clears the optional, while an empty list is read
        // into a fresh, present one. The emplace also discards whatever the optional held before.
        if (in.TryReadNil())
            value.reset();
        else
            Format<T>::Read(in, value.emplace());
    }
    static void Write(Writer& out, const std::optional<T>& value)
    {
        value ? Format<T>::Write(out, *value) : out.WriteNil();
    }
    static void Show(JsonWriter& json, const std::optional<T>& value)
    {
        value ? Format<T>::Show(json, *value) : json.WriteNull();
    }
};

template <typename T>
struct Format<std::vector<T>>
{
    static void Read(Reader& in, std::vector<T>& list)
    {
        // Room for a typical page at once; a longer list has to prove its count element by element.
        constexpr std::uint32_t TrustedCount = 64;
        const std::uint32_t count = in.ReadArrayHeader();
        // The count comes from the payload and is not yet backed by data: a header that claims
        // 1,000,000 elements reserves room for 64, and the list grows further only as elements are
        // really read.
        list.reserve(std::min(count, TrustedCount));
        // Elements are appended without clearing the list, so it has to be empty at the start.
        ReadItems(count, [&] { ReadElement(in, list.emplace_back()); });
    }
    static void Write(Writer& out, const std::vector<T>& list)
    {
        out.WriteArrayHeader(list.size());
        for (const T& item : list)
            IsNil(item) ? out.WriteNil() : Format<T>::Write(out, item);
    }
    static void Show(JsonWriter& json, const std::vector<T>& list)
    {
        json.BeginArray();
        for (const T& item : list)
            IsNil(item) ? json.WriteNull() : Format<T>::Show(json, item);
        json.End();
    }

private:
    // A nil among records keeps its place, because some lists are read by position.
    static void ReadElement(Reader& in, T& item)
    {
        // For the wire list A, nil, B this makes three elements, the second a default record with
        // its flag set, so B keeps index 2 and Write puts the nil back. Element types that are not
        // records have no such flag, and a nil goes to their own Format.
        if constexpr (Record<T>)
            item.isNilElement = in.TryReadNil();
        if (!IsNil(item))
            Format<T>::Read(in, item);
    }

    static bool IsNil([[maybe_unused]] const T& item)
    {
        if constexpr (Record<T>)
            return item.isNilElement;
        else
            return false;
    }
};

template <typename K, typename V>
struct Format<OrderedMap<K, V>>
{
    static void Read(Reader& in, OrderedMap<K, V>& map)
    {
        // Looks for repeated keys without scanning the entries each time, and so meets AppendNew's
        // condition that the key be absent.
        std::set<K> keys;
        ReadItems(in.ReadMapHeader(), [&] {
            K key{};
            Format<K>::Read(in, key);
            // Keeping both entries would hide one of them from Find. ReadItems adds the entry's
            // position to the path, so a second entry that repeats the first one's key is reported
            // at "[1]".
            if (!keys.insert(key).second)
                throw ReadFailure{"the map repeats a key"};
            // The key can be moved only now, because the set above needed its own copy.
            Format<V>::Read(in, map.AppendNew(std::move(key)));
        });
    }
    static void Write(Writer& out, const OrderedMap<K, V>& map)
    {
        out.WriteMapHeader(map.size());
        // The map's own order is written, so the entries go out as they were received or added.
        for (const auto& [key, value] : map) {
            Format<K>::Write(out, key);
            Format<V>::Write(out, value);
        }
    }
    static void Show(JsonWriter& json, const OrderedMap<K, V>& map)
    {
        json.BeginObject();
        for (const auto& [key, value] : map) {
            json.Name(KeyText(key).toStdString());
            Format<V>::Show(json, value);
        }
        json.End();
    }

private:
    // JSON names have to be texts: an enumeration gives its name, an integer its digits, so 7
    // becomes "7", and a Guid its text form. Any other key type must itself convert to QString.
    static QString KeyText(const K& key)
    {
        if constexpr (NamedEnum<K>)
            return EnumName(key);
        else if constexpr (std::integral<K>)
            return QString::number(key);
        else if constexpr (std::same_as<K, Guid>)
            return key.ToString();
        else
            return key;
    }
};

template <typename... T>
struct Format<std::tuple<T...>>
{
    static void Read(Reader& in, std::tuple<T...>& tuple)
    {
        const std::uint32_t count = in.ReadArrayHeader();
        // A tuple has a fixed length, so both a shorter and a longer array are refused; a pair
        // that meets three items fails with "expected 2 items, found 3".
        if (count != sizeof...(T))
            throw ReadFailure{"expected " + std::to_string(sizeof...(T)) + " items, found " + std::to_string(count)};
        // The fold over the comma operator runs from left to right, which keeps the items in wire
        // order. ReadItems is not involved, so a failure inside a tuple adds no index to the path.
        std::apply([&](T&... items) { (Format<T>::Read(in, items), ...); }, tuple);
    }
    static void Write(Writer& out, const std::tuple<T...>& tuple)
    {
        out.WriteArrayHeader(sizeof...(T));
        std::apply([&](const T&... items) { (Format<T>::Write(out, items), ...); }, tuple);
    }
    static void Show(JsonWriter& json, const std::tuple<T...>& tuple)
    {
        json.BeginArray();
        std::apply([&](const T&... items) { (Format<T>::Show(json, items), ...); }, tuple);
        json.End();
    }
};

// SecretText derives from an optional text, but the specialisation for optionals does not match a
// derived type, so it needs its own. It delegates the wire form and adds the masking.
template <>
struct Format<SecretText>
{
    static void Read(Reader& in, SecretText& value)
    {
        Format<OptionalText>::Read(in, value);
        // Registered as soon as the text is known, as a peer's secret because it was received;
        // Write registers it as the player's own. A nil registers nothing.
        KeepSecret(value, Secrets::Origin::Peer);
    }
    static void Write(Writer& out, const SecretText& value)
    {
        KeepSecret(value, Secrets::Origin::Own);
        Format<OptionalText>::Write(out, value);
    }
    static void Show(JsonWriter& json, const SecretText& value)
    {
        // A nil is shown as null, so the log still tells an absent secret from a present one; an
        // empty text is masked like any other.
        value ? json.WriteText(SecretMask) : json.WriteNull();
    }
};

} // namespace kestrova::wire
