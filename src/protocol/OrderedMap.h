/*
 * Keeps key and value pairs in a vector and finds a key by comparing one entry after another,
 * which suits small maps and needs only equality from the key. Keys stay unique as long as
 * AppendNew is called only for absent ones, since it does not check. Pointers and references to
 * values follow the vector's rules: adding or removing an entry may invalidate them.
 */
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace kestrova {

// A small map that keeps its entries in the order in which they were added or received.
template <typename K, typename V>
class OrderedMap
{
public:
    using Entry = std::pair<K, V>;

    OrderedMap() = default;
    // A repeated key keeps its first place and takes its last value: {a, 1}, {b, 2}, {a, 3}
    // becomes a = 3, b = 2.
    OrderedMap(std::initializer_list<Entry> entries)
    {
        for (const auto& [key, value] : entries)
            (*this)[key] = value;
    }

    const V* Find(const K& key) const
    {
        for (const Entry& entry : _entries) {
            if (entry.first == key)
                return &entry.second;
        }
        return nullptr;
    }
    // Casting the const away is sound because this overload runs only on a map that is itself not
    // const.
    V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
    bool Contains(const K& key) const { return Find(key) != nullptr; }
    // Returns a copy and, unlike operator[], adds nothing for an absent key.
    V Value(const K& key, V fallback = {}) const
    {
        const V* value = Find(key);
        return value ? *value : fallback;
    }

    // An absent key is added at the end with a default value, so even reading through this
    // operator can grow the map.
    V& operator[](const K& key)
    {
        V* value = Find(key);
        return value ? *value : AppendNew(key);
    }
    // For a key that the caller knows to be absent.
    V& AppendNew(K key) { return _entries.emplace_back(std::move(key), V{}).second; }
    // The remaining entries keep their order; the result tells whether the key was there.
    bool Remove(const K& key)
    {
        return std::erase_if(_entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }

    // Iteration is read-only, even on a map that is not const, so a loop cannot change a key and
    // make it a duplicate.
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    // Order counts: two maps with the same entries in a different order are not equal.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    std::vector<Entry> _entries;
};

} // namespace kestrova
