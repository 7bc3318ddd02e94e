#pragma once

#include "core/DateTime.h"
#include "core/Decimal.h"
#include "core/Guid.h"

#include <QByteArrayView>

#include <limits>
#include <string>
#include <vector>

namespace kestrova::wire {

// Aborts a read. Each record, list and map that it passes on its way out adds its step to the path.
struct ReadFailure
{
    std::string reason;
    std::string path{};
};

// Hands out the MessagePack values of one payload in order, each checked against the type that is asked for.
// It holds one flat token per value, so neither deep nesting nor a claimed count costs more than the payload's size.
class Reader
{
public:
    // The bytes must outlive the reader.
    explicit Reader(QByteArrayView payload);

    bool TryReadNil();
    bool ReadBool();
    std::int64_t ReadInteger(std::int64_t min, std::int64_t max);
    double ReadReal();
    QString ReadText();
    Guid ReadGuid();
    DateTime ReadDateTime();
    Decimal ReadDecimal();
    std::uint32_t ReadArrayHeader();
    std::uint32_t ReadMapHeader();
    // Passes over whole values, with everything nested in them.
    void Skip(std::uint64_t count);

private:
    enum class Kind : std::uint8_t
    {
        Nil,
        Bool,
        Integer,
        HugeInteger,
        Real,
        Text,
        Binary,
        Extension,
        Array,
        Map
    };

    union Value {
        std::int64_t integer;
        double real;
        const char* bytes;
    };

    struct Token
    {
        Kind kind;
        std::uint32_t size; // in bytes, elements or pairs
        Value value;
    };

    class Tokenizer;

    const Token& Next();
    const Token& Next(Kind kind, const char* expected);
    [[noreturn]] void FailAtEnd() const;
    [[noreturn]] static void FailOn(const Token& token, const char* expected);

    std::vector<Token> _tokens;
    std::size_t _position = 0;
    // Why there are no more tokens, should a read ask for one.
    const char* _endReason = "the payload ends too early";
};

} // namespace kestrova::wire
