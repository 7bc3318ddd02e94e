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

// A peer that sends ever new secrets cannot make the masking of each line costlier, nor push out one still in use.
TEST(SecretMask, AFloodOfValuesLetsTheLongestUnseenGo)
{
    Secrets::Keep("session-token-in-use");
    Secrets::Keep("first-of-the-flood");
    for (int value = 0; value < 5'000; ++value) {
        Secrets::Keep(QStringLiteral("flooded-%1").arg(value));
        if (value % 100 == 0)
            Secrets::Keep("session-token-in-use");
    }
    EXPECT_EQ(Secrets::Masked("session-token-in-use flooded-4999 first-of-the-flood"), "*** *** first-of-the-flood");
}

} // namespace
} // namespace kestrova
