#include "core/Secrets.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

using Secrets::Origin;

class SecretMask : public testing::Test
{
public:
    Secrets::Store store;

    static void ExpectLogged(const char* line, const char* logged)
    {
        EXPECT_EQ(Secrets::Masked(QString::fromUtf8(line)).toStdString(), logged) << line;
    }
};

TEST_F(SecretMask, AKeptValueIsMaskedInEachFormThatALineMayShowIt)
{
    for (const char* value : {"7001204000341230", "4821", " ayşe \"k\"@example.test ", "70012040", "ab"})
        Secrets::Keep(QString::fromUtf8(value));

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
        ExpectLogged(line, logged);
}

// No writer of the client makes most of these forms today; a value is found as what it is, so tomorrow's cannot
// either.
TEST_F(SecretMask, AValueIsFoundAsWhatItIsNotAsItWasKept)
{
    for (const char* value : {"5327418529", "7001204000341230", "derya@example.test", "Bağdat Caddesi No 214",
                              "Kestelköy", "34KIR12", "Karaosmanoğlu", "Of"})
        Secrets::Keep(QString::fromUtf8(value));

    const struct
    {
        const char* line;
        const char* logged;
    } cases[] = {
        // A number by its digits, however it is grouped.
        {"phone 532 741 85 29", "phone ***"},
        {"phone +90 (532) 741-85-29", "phone +90 (***"},
        {"card 7001 2040 0034 1230.", "card ***."},
        {"card=7001+2040+0034+1230", "card=***"},
        // Any other value by its letters, case-folded, without accents and with either i.
        {"to DERYA@EXAMPLE.TEST", "to ***"},
        {R"({"mail":"derya\u0040example.test"})", R"({"mail":"***"})"},
        {"50% off for derya%40example.test%", "50% off for ***%"},
        {"street=Ba%C4%9Fdat+Caddesi+No+214&", "street=***&"},
        {"street=ba%c4%9fdat%20caddesi%20no%20214", "street=***"},
        {R"({"address":"Ba\u011fdat Caddesi No 214"})", R"({"address":"***"})"},
        {"city KESTELKÖY", "city ***"},
        {"city=kestelk%c3%b6y", "city=***"},
        {"city Kestelkoy", "city ***"},
        {"plate 34kir12", "plate ***"},
        {"plate 34 KIR 12", "plate ***"},
        {"plate 34KİR12 and 34kır12", "plate *** and ***"},
        {"KARAOSMANOĞLU", "***"},
        // A short value only as a whole word, and one of two characters never.
        {"plate 34KIR123", "plate 34KIR123"},
        {"Of, Rize", "Of, Rize"},
    };
    for (const auto& [line, logged] : cases)
        ExpectLogged(line, logged);
}

TEST_F(SecretMask, AShortCodeIsMaskedWhereItStandsAloneButNotInADateOrATime)
{
    Secrets::Keep("2026");
    Secrets::Keep("0308");
    Secrets::Keep("1231");
    const struct
    {
        const char* line;
        const char* logged;
    } cases[] = {
        {R"({"code":"2026"})", R"({"code":"***"})"},
        {"code 2026, again 0308.", "code ***, again ***."},
        {R"({"time":"2026-12-31T03:08:17.000Z"})", R"({"time":"2026-12-31T03:08:17.000Z"})"},
        {"at 31.12.2026 03:08", "at 31.12.2026 03:08"},
        {"on 12/31/2026", "on 12/31/2026"},
        {"version 1.2026", "version 1.2026"},
        {"room 12 31", "room 12 31"},
    };
    for (const auto& [line, logged] : cases)
        ExpectLogged(line, logged);
}

// A peer that sends ever new secrets cannot make the masking of each line costlier, nor push out a value kept before
// the flood, such as the card's number that is logged again once the card is given up, nor crowd out the player's own
// that come after it, nor silence the log.
TEST_F(SecretMask, AFloodFromAPeerNeitherLetsAKeptValueGoNorSilencesTheLog)
{
    Secrets::Keep("7001204000341230", Origin::Peer);
    Secrets::Keep("Nevzat");
    for (int value = 0; value < 100; ++value)
        Secrets::Keep(QStringLiteral("value-%1").arg(value), Origin::Peer);
    // Values seen again take no more room.
    for (int round = 0; round < 10; ++round)
        Secrets::Keep(QStringLiteral("value-%1").arg(round), Origin::Peer);
    ExpectLogged("card 7001204000341230, value-99", "card ***, ***");

    for (int value = 0; value < 5'000; ++value)
        Secrets::Keep(QStringLiteral("flood-%1-x").arg(value), Origin::Peer);
    Secrets::Keep("5327418529");
    ExpectLogged(R"({"Integration": "7001204000341230"} value-99 Nevzat 532 741 85 29)",
                 R"({"Integration": "***"} *** *** ***)");
    ExpectLogged("flood-4999-x is logged", "flood-4999-x is logged");
    ExpectLogged("the next line", "the next line");
}

TEST(SecretStore, WhatItKeptGoesWithItAndWithoutOneNothingIsKept)
{
    Secrets::Keep("7001204000341230");
    SecretMask::ExpectLogged("card 7001204000341230", "card 7001204000341230");
    {
        const Secrets::Store store;
        Secrets::Keep("7001204000341230");
        SecretMask::ExpectLogged("card 7001204000341230", "card ***");
    }
    const Secrets::Store fresh;
    SecretMask::ExpectLogged("card 7001204000341230", "card 7001204000341230");
}

} // namespace
} // namespace kestrova
