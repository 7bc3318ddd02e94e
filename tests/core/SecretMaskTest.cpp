#include "core/Secrets.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

TEST(SecretMask, AKeptValueIsMaskedInEachFormThatALineMayShowIt)
{
    Secrets::Keep("7001204000341230");
    Secrets::Keep("4821");
    Secrets::Keep(" ayşe \"k\"@example.test ");
    Secrets::Keep("70012040");
    Secrets::Keep("ab");

    const struct
    {
        const char* line;
        const char* logged;
    } cases[] = {
        {R"({"Integration": "7001204000341230"})", R"({"Integration": "***"})"},
        {"card 7001204000341230x", "card ***x"},
        // The longer value is masked whole, not around the shorter one inside it.
        {"70012040003412309", "***9"},
        {"code 4821.", "code ***."},
        {"at 14821 and 4821x", "at 14821 and 4821x"},
        {R"(to "ayşe \"k\"@example.test")", R"(to "***")"},
        {"to ayşe \"k\"@example.test", "to ***"},
        {"mail=ay%C5%9Fe%20%22k%22%40example.test", "mail=***"},
        {"ab cd", "ab cd"},
    };
    for (const auto& [line, logged] : cases)
        EXPECT_EQ(Secrets::Masked(QString::fromUtf8(line)), QString::fromUtf8(logged)) << line;
}

// A peer that sends ever new secrets cannot make the masking of each line costlier, nor push out one kept before the
// flood, such as the card's number that is logged again once the card is given up.
TEST(SecretMask, AFloodOfValuesWithholdsTheLogRatherThanLetAKeptOneGo)
{
    Secrets::Keep("7001204000341230");
    for (int value = 0; value < 100; ++value)
        Secrets::Keep(QStringLiteral("value-%1").arg(value));
    // Values seen again take no more room.
    for (int round = 0; round < 10; ++round)
        Secrets::Keep(QStringLiteral("value-%1").arg(round));
    EXPECT_EQ(Secrets::Masked("card 7001204000341230, value-99"), "card ***, ***");

    for (int value = 0; value < 5'000; ++value)
        Secrets::Keep(QStringLiteral("flooded-%1").arg(value));
    const QString logged = Secrets::Masked(R"({"Integration": "7001204000341230"} flooded-4999)");
    EXPECT_FALSE(logged.contains("7001204000341230")) << logged.toStdString();
    EXPECT_FALSE(logged.contains("flooded-4999")) << logged.toStdString();
}

} // namespace
} // namespace kestrova
