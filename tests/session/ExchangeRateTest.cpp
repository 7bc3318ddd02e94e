/*
 * Stubs the web answer for TRY and reads single currencies from it through the client, first with
 * one numeric and one text entry, then with the request refused.
 */
#include "foundation/http/CurrencyHelper.h"
#include "support/journey/Journey.h"

namespace kestrova {

using ExchangeRate = Journey;

TEST_F(ExchangeRate, IsZeroWithoutANumberAndFailsWithTheRequest)
{
    Assemble();
    const auto rateOf = [this](const char* currency) {
        return Await(CurrencyHelper::GetExchangeRate("TRY", currency)).ToString();
    };
    server.OverrideWeb("/rates/v4/latest/TRY", R"({"rates": {"USD": 0.000023, "EUR": "high"}})");
    EXPECT_EQ(rateOf("USD"), "0.000023");
    EXPECT_EQ(rateOf("EUR"), "0");
    // GBP is absent from the stubbed answer, which gives the same zero as the text in EUR.
    EXPECT_EQ(rateOf("GBP"), "0");

    server.RestoreAll();
    server.FailWeb("/rates", 404);
    EXPECT_THROW(rateOf("USD"), Error);
}

} // namespace kestrova
