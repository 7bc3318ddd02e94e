#pragma once

#include <QString>

#include <optional>

namespace kestrova {

// An exact decimal amount, such as a price. It keeps its fractional digits: "49.90" equals "49.9" but prints as
// written.
class Decimal
{
public:
    Decimal() = default;
    // Decimal(4990, 2) is 49.90.
    explicit Decimal(qint64 units, int scale = 0);

    // Invariant text only: an optional "-", digits, and optionally "." and more digits.
    static std::optional<Decimal> Parse(const QString& text);

    QString ToString() const { return _text; }

    bool operator==(const Decimal& other) const { return Normalized() == other.Normalized(); }

private:
    QString Normalized() const;

    QString _text = QStringLiteral("0");
};

} // namespace kestrova
