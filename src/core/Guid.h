#pragma once

#include <QString>

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kestrova {

// A 128-bit identifier. A default one is the empty identifier, all zeros.
class Guid
{
public:
    static Guid NewGuid();
    // Always the same identifier for the same name.
    static Guid FromName(const QString& name);

    // Accepts 8-4-4-4-12 hexadecimal digits of either case, with all of the hyphens or none.
    static std::optional<Guid> Parse(const QString& text);
    static std::optional<Guid> ParseAscii(std::string_view text);

    bool IsEmpty() const { return *this == Guid(); }
    // Lower case, with hyphens and without braces.
    QString ToString() const;

    friend bool operator==(const Guid&, const Guid&) = default;
    friend std::strong_ordering operator<=>(const Guid&, const Guid&) = default;
    friend size_t qHash(const Guid& guid, size_t seed) noexcept;

private:
    static Guid FromBytes(const QByteArray& bytes);

    std::array<std::uint8_t, 16> _bytes{};
};

size_t qHash(const Guid& guid, size_t seed = 0) noexcept;

} // namespace kestrova

template <>
struct std::hash<kestrova::Guid>
{
    size_t operator()(const kestrova::Guid& guid) const noexcept { return qHash(guid); }
};
