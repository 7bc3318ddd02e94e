/*
 * Pins down the small value types: enum names, identifiers, points in time and decimals. Each is
 * checked for its round trip through text and for what it does with input outside its range or
 * form.
 */
#include "core/DateTime.h"
#include "core/Decimal.h"
#include "core/EnumNames.h"
#include "core/Guid.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace kestrova {

// The values have gaps, so a number such as 7 can lie between two names and belong to none.
KESTROVA_ENUM(SampleWeather, Unknown = -1, Sunny, Rainy = 40, Snowy)

TEST(EnumNames, WorkBothWaysAndFallBackToDigits)
{
    using enum SampleWeather;
    EXPECT_EQ(EnumValues<SampleWeather>(), (std::array{Unknown, Sunny, Rainy, Snowy}));
    EXPECT_EQ(EnumName(Snowy), "Snowy");
    EXPECT_EQ(EnumName(static_cast<SampleWeather>(7)), "7");
    EXPECT_FALSE(IsNamed(static_cast<SampleWeather>(7)));
    EXPECT_EQ(EnumFromName<SampleWeather>("Unknown"), Unknown);
    EXPECT_EQ(EnumFromName<SampleWeather>("rainy"), std::nullopt);
    EXPECT_EQ(EnumFromName<SampleWeather>("rainy", Qt::CaseInsensitive), Rainy);
}

TEST(Guid, ReadsBackWhatItPrints)
{
    const Guid guid = Guid::NewGuid();
    EXPECT_FALSE(guid.IsEmpty());
    EXPECT_EQ(Guid::Parse(guid.ToString().toUpper()), guid);
    EXPECT_EQ(Guid::Parse('{' + guid.ToString() + '}'), std::nullopt);
    EXPECT_EQ(Guid().ToString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(Guid::FromName("a"), Guid::FromName("a"));
    EXPECT_NE(Guid::FromName("a"), Guid::FromName("b"));
}

TEST(DateTime, ConvertsThroughUtcAndStopsAtTheEndsOfItsRange)
{
    using namespace std::chrono_literals;
    const DateTime kickOff = DateTime::FromUtc(2026, 3, 1, 17);
    // 20:00 at three hours ahead of UTC is 17:00 UTC; the next text names no offset and is read as
    // UTC.
    EXPECT_EQ(DateTime::ParseIso("2026-03-01T20:00:00+03:00"), kickOff);
    EXPECT_EQ(DateTime::ParseIso("2026-03-01T17:00:00"), kickOff);
    EXPECT_EQ(DateTime::ParseIso("soon"), std::nullopt);
    EXPECT_EQ(DateTime::FromQDateTime(kickOff.ToQDateTime().toOffsetFromUtc(3600)), kickOff);
    EXPECT_EQ((kickOff + 1.5s) - kickOff, 1500ms);
    // Rounds down, not towards zero: one millisecond before the epoch lies in second -1.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(-1).ToUnixSeconds(), -1);

    EXPECT_EQ(DateTime::Max().ToIsoString(), "9999-12-31T23:59:59.9999999Z");
    // Results beyond either end stop at that end instead of overflowing.
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX), DateTime::Max());
    EXPECT_EQ(kickOff - std::chrono::hours::max(), DateTime::Min());
}

TEST(Decimal, KeepsItsDigitsAndComparesByValue)
{
    // The second argument counts the decimal places: -5 with three is -0.005.
    EXPECT_EQ(Decimal(-5, 3).ToString(), "-0.005");
    EXPECT_EQ(Decimal::Parse("0049.90")->ToString(), "49.90");
    EXPECT_EQ(Decimal::Parse("100.00"), Decimal(100));
    // Zeros are dropped from a comparison only behind the point, so 100 does not become 1.
    EXPECT_NE(Decimal(100), Decimal(1));
}

} // namespace kestrova
