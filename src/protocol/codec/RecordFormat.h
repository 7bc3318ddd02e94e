#pragma once

#include "protocol/Record.h"
#include "protocol/codec/Format.h"

namespace kestrova::wire {

template <typename T>
concept Record = requires
{
    T::KeyNames;
};

// Walks the names of a WIRE_RECORD list, one for each of its entries.
class KeyNameCursor
{
public:
    explicit KeyNameCursor(std::string_view list) : _rest(list) {}

    std::string_view Next();
    std::string_view At(int entry);

private:
    std::string_view _rest;
};

// Fills a fresh record from its array. Members that the array does not reach keep their defaults, and whatever
// stands in a gap or beyond the last key is skipped.
class RecordReader
{
public:
    explicit RecordReader(Reader& in) : _in(in), _elementsLeft(in.ReadArrayHeader()) {}

    template <typename... Entries>
    void operator()(Entries&&... entries)
    {
        ((Read(entries), ++_entry), ...);
    }
    void SkipRest() { _in.Skip(_elementsLeft); }
    void AddMemberTo(ReadFailure& failure, std::string_view keyNames) const;

private:
    template <typename T>
    void Read(T& member)
    {
        if (Take(1))
            Format<T>::Read(_in, member);
    }
    template <typename T, bool IsKept>
    void Read(SecretKey<T, IsKept>& secret)
    {
        Read(secret.member);
        if constexpr (IsKept)
            KeepSecret(secret.member, Secrets::Origin::Peer);
    }
    template <int Count>
    void Read(const GapKeys<Count>&)
    {
        _in.Skip(Take(Count));
    }
    std::uint32_t Take(std::uint32_t wanted)
    {
        const std::uint32_t taken = wanted < _elementsLeft ? wanted : _elementsLeft;
        _elementsLeft -= taken;
        return taken;
    }

    Reader& _in;
    std::uint32_t _elementsLeft;
    int _entry = 0;
};

// Writes a record as an array in which element i is key i, with nil in the gaps.
class RecordWriter
{
public:
    explicit RecordWriter(Writer& out) : _out(out) {}

    template <typename... Entries>
    void operator()(const Entries&... entries)
    {
        _out.WriteArrayHeader((KeyCount<Entries> + ...));
        (Write(entries), ...);
    }

private:
    template <typename T>
    static constexpr int KeyCount = 1;
    template <int Count>
    static constexpr int KeyCount<GapKeys<Count>> = Count;

    template <typename T>
    void Write(const T& member)
    {
        Format<T>::Write(_out, member);
    }
    template <typename T, bool IsKept>
    void Write(const SecretKey<T, IsKept>& secret)
    {
        if constexpr (IsKept)
            KeepSecret(secret.member, Secrets::Origin::Own);
        Write(secret.member);
    }
    template <int Count>
    void Write(const GapKeys<Count>&)
    {
        for (int key = 0; key < Count; ++key)
            _out.WriteNil();
    }

    Writer& _out;
};

// Shows a record as a JSON object by member name, with its secrets masked.
class RecordShower
{
public:
    RecordShower(JsonWriter& json, std::string_view keyNames) : _json(json), _names(keyNames) {}

    template <typename... Entries>
    void operator()(const Entries&... entries)
    {
        _json.BeginObject();
        (Show(entries), ...);
        _json.End();
    }

private:
    template <typename T>
    void Show(const T& member)
    {
        _json.Name(_names.Next());
        Format<T>::Show(_json, member);
    }
    template <typename T, bool IsKept>
    void Show(const SecretKey<T, IsKept>& secret)
    {
        _json.Name(_names.Next());
        if constexpr (std::same_as<T, const OptionalText>) {
            if (!secret.member)
                return _json.WriteNull();
        }
        _json.WriteText(SecretMask);
    }
    template <int Count>
    void Show(const GapKeys<Count>&)
    {
        _names.Next();
    }

    JsonWriter& _json;
    KeyNameCursor _names;
};

template <Record T>
struct Format<T>
{
    static void Read(Reader& in, T& record)
    {
        RecordReader reader(in);
        try {
            record.VisitKeys(reader);
        } catch (ReadFailure& failure) {
            reader.AddMemberTo(failure, T::KeyNames);
            throw;
        }
        reader.SkipRest();
    }
    static void Write(Writer& out, const T& record) { record.VisitKeys(RecordWriter(out)); }
    static void Show(JsonWriter& json, const T& record) { record.VisitKeys(RecordShower(json, T::KeyNames)); }
};

} // namespace kestrova::wire
