#include "protocol/codec/Reader.h"

#include "protocol/codec/Timestamp.h"

#include <msgpack.hpp>

namespace kestrova::wire {

// Collects what the MessagePack parser meets. It takes no count on trust and allocates nothing for one.
class Reader::Tokenizer : public msgpack::null_visitor
{
public:
    explicit Tokenizer(Reader& reader) : _reader(reader) {}

    bool visit_nil() { return Add(Kind::Nil, 0, {}); }
    bool visit_boolean(bool value) { return Add(Kind::Bool, 0, {.integer = value}); }
    bool visit_negative_integer(std::int64_t value) { return Add(Kind::Integer, 0, {.integer = value}); }
    bool visit_positive_integer(std::uint64_t value)
    {
        if (value > std::numeric_limits<std::int64_t>::max())
            return Add(Kind::HugeInteger, 0, {.real = static_cast<double>(value)});
        return Add(Kind::Integer, 0, {.integer = static_cast<std::int64_t>(value)});
    }
    bool visit_float32(float value) { return visit_float64(value); }
    bool visit_float64(double value) { return Add(Kind::Real, 0, {.real = value}); }
    bool visit_str(const char* bytes, std::uint32_t size) { return Add(Kind::Text, size, {.bytes = bytes}); }
    bool visit_bin(const char* bytes, std::uint32_t size) { return Add(Kind::Binary, size, {.bytes = bytes}); }
    bool visit_ext(const char* bytes, std::uint32_t size) { return Add(Kind::Extension, size, {.bytes = bytes}); }
    bool start_array(std::uint32_t size) { return Open(Kind::Array, size); }
    bool start_map(std::uint32_t size) { return Open(Kind::Map, size); }
    bool end_array() { return Close(); }
    bool end_map() { return Close(); }
    void parse_error(std::size_t, std::size_t) { _reader._endReason = "the bytes are not MessagePack"; }

private:
    // No record comes near this, so anything deeper is an attack, even where it would only be skipped.
    static constexpr int MaxDepth = 4096;

    bool Open(Kind kind, std::uint32_t size)
    {
        if (++_depth <= MaxDepth)
            return Add(kind, size, {});
        _reader._endReason = "the values are nested too deeply";
        return false;
    }

    bool Close()
    {
        --_depth;
        return true;
    }

    bool Add(Kind kind, std::uint32_t size, Value value)
    {
        // Filling the token in place is measurably quicker than pushing a finished one.
        Token& token = _reader._tokens.emplace_back();
        token.kind = kind;
        token.size = size;
        token.value = value;
        return true;
    }

    Reader& _reader;
    int _depth = 0;
};

Reader::Reader(QByteArrayView payload)
{
    constexpr std::size_t TypicalBytesPerValue = 8;
    const auto size = static_cast<std::size_t>(payload.size());
    _tokens.reserve(size / TypicalBytesPerValue);

    // A fault ends the tokens early and is reported when a read gets there, so that the error names the member.
    Tokenizer tokenizer(*this);
    if (size > 0)
        msgpack::parse(payload.data(), size, tokenizer);
}

bool Reader::TryReadNil()
{
    if (_position == _tokens.size() || _tokens[_position].kind != Kind::Nil)
        return false;
    ++_position;
    return true;
}

bool Reader::ReadBool()
{
    return Next(Kind::Bool, "a bool").value.integer != 0;
}

std::int64_t Reader::ReadInteger(std::int64_t min, std::int64_t max)
{
    const std::int64_t value = Next(Kind::Integer, "an integer").value.integer;
    if (value < min || value > max)
        throw ReadFailure{std::to_string(value) + " is not within " + std::to_string(min) + " to " +
                          std::to_string(max)};
    return value;
}

double Reader::ReadReal()
{
    const Token& token = Next();
    if (token.kind == Kind::Integer)
        return static_cast<double>(token.value.integer);
    if (token.kind != Kind::Real && token.kind != Kind::HugeInteger)
        FailOn(token, "a number");
    return token.value.real;
}

QString Reader::ReadText()
{
    const Token& token = Next(Kind::Text, "a text");
    QString text = QString::fromUtf8(token.value.bytes, token.size);
    // Qt's conversion swallows a leading byte order mark.
    if (std::string_view(token.value.bytes, token.size).starts_with("\xEF\xBB\xBF"))
        text.prepend(QChar::ByteOrderMark);
    return text;
}

Guid Reader::ReadGuid()
{
    const Token& token = Next(Kind::Text, "a Guid");
    if (const auto guid = Guid::ParseAscii({token.value.bytes, token.size}))
        return *guid;
    throw ReadFailure{"the text is not a Guid"};
}

DateTime Reader::ReadDateTime()
{
    const Token& token = Next(Kind::Extension, "a time");
    if (token.value.bytes[0] != TimestampType)
        FailOn(token, "a time");
    if (const auto time = ParseTimestamp(QByteArrayView(token.value.bytes, token.size).sliced(1)))
        return *time;
    throw ReadFailure{"the timestamp is not a time within the years 1 to 9999"};
}

Decimal Reader::ReadDecimal()
{
    if (const auto amount = Decimal::Parse(ReadText()))
        return *amount;
    throw ReadFailure{"the text is not a decimal amount"};
}

std::uint32_t Reader::ReadArrayHeader()
{
    return Next(Kind::Array, "an array").size;
}

std::uint32_t Reader::ReadMapHeader()
{
    return Next(Kind::Map, "a map").size;
}

void Reader::Skip(std::uint64_t count)
{
    for (; count > 0; --count) {
        const Token& token = Next();
        if (token.kind == Kind::Array)
            count += token.size;
        else if (token.kind == Kind::Map)
            count += std::uint64_t{2} * token.size;
    }
}

const Reader::Token& Reader::Next()
{
    if (_position == _tokens.size())
        FailAtEnd();
    return _tokens[_position++];
}

const Reader::Token& Reader::Next(Kind kind, const char* expected)
{
    const Token& token = Next();
    if (token.kind != kind)
        FailOn(token, expected);
    return token;
}

void Reader::FailAtEnd() const
{
    throw ReadFailure{_endReason};
}

void Reader::FailOn(const Token& token, const char* expected)
{
    static constexpr const char* KindNames[] = {"nil",        "a bool", "an integer",  "one beyond 63 bits",
                                                "a fraction", "a text", "binary data", "an extension",
                                                "an array",   "a map"};
    throw ReadFailure{std::string("expected ") + expected + ", found " + KindNames[static_cast<int>(token.kind)]};
}

} // namespace kestrova::wire
