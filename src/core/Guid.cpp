/*
 * Creates, parses and prints identifiers held as 16 bytes in RFC 4122 order, the order in which
 * the text shows them. QUuid generates and prints them, while parsing reads the digits directly
 * through a lookup table.
 */
#include "core/Guid.h"

#include <QHashFunctions>
#include <QUuid>

#include <cstring>

namespace kestrova {
namespace {

constexpr std::uint8_t NotAHexDigit = 0xFF;

constexpr auto HexDigitValues = [] {
    std::array<std::uint8_t, 256> values{};
    values.fill(NotAHexDigit);
    for (std::uint8_t digit = 0; digit < 16; ++digit) {
        values[static_cast<std::uint8_t>("0123456789abcdef"[digit])] = digit;
        values[static_cast<std::uint8_t>("0123456789ABCDEF"[digit])] = digit;
    }
    return values;
}();

constexpr std::array<std::uint8_t, 16> HyphenatedOffsets{0, 2, 4, 6, 9, 11, 14, 16, 19, 21, 24, 26, 28, 30, 32, 34};

} // namespace

Guid Guid::NewGuid()
{
    return FromBytes(QUuid::createUuid().toRfc4122());
}

Guid Guid::FromName(const QString& name)
{
    // The namespace is hashed with the name, so changing it would change every identifier made
    // here.
    return FromBytes(QUuid::createUuidV5(QUuid(), name).toRfc4122());
}

std::optional<Guid> Guid::Parse(const QString& text)
{
    // Characters outside ASCII become UTF-8 bytes of 0x80 and above, which the table rejects.
    return ParseAscii(text.toStdString());
}

std::optional<Guid> Guid::ParseAscii(std::string_view text)
{
    const bool hyphenated =
        text.size() == 36 && text[8] == '-' && text[13] == '-' && text[18] == '-' && text[23] == '-';
    if (!hyphenated && text.size() != 32)
        return std::nullopt;

    Guid guid;
    for (size_t i = 0; i < guid._bytes.size(); ++i) {
        // Without hyphens byte 4 starts at character 8; with them it starts at 9, past the first
        // hyphen.
        const size_t offset = hyphenated ? HyphenatedOffsets[i] : 2 * i;
        const auto high = HexDigitValues[static_cast<std::uint8_t>(text[offset])];
        const auto low = HexDigitValues[static_cast<std::uint8_t>(text[offset + 1])];
        // Two valid digits combine to at most 0x0F, so only an invalid one gives 0xFF. "3a" passes
        // and becomes 0x3A.
        if ((high | low) == NotAHexDigit)
            return std::nullopt;
        guid._bytes[i] = static_cast<std::uint8_t>(high << 4 | low);
    }
    return guid;
}

QString Guid::ToString() const
{
    return QUuid::fromRfc4122(QByteArrayView(_bytes)).toString(QUuid::WithoutBraces);
}

// Needs at least 16 bytes, which toRfc4122() supplies.
Guid Guid::FromBytes(const QByteArray& bytes)
{
    Guid guid;
    std::memcpy(guid._bytes.data(), bytes.constData(), guid._bytes.size());
    return guid;
}

size_t qHash(const Guid& guid, size_t seed) noexcept
{
    return qHashBits(guid._bytes.data(), guid._bytes.size(), seed);
}

} // namespace kestrova
