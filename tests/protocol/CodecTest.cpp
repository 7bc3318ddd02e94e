/*
 * Pins the MessagePack form of values, byte for byte. ExpectWire checks both directions, encoding
 * a value to the bytes written in the test and decoding those bytes back to an equal value, while
 * Decode and DecodeFailure cover input that the encoder would not write itself. The tests go from
 * single numbers and texts to tuples, maps and records, and end with malformed input and its
 * messages. They share no state, so they can run in any order.
 */
#include "WireBytes.h"

#include "protocol/AllRecords.h"
#include "protocol/Catalogue.h"

namespace kestrova {

TEST(Codec, NumbersTakeTheirShortestFormButFloatsStayFloats)
{
    // The values sit on both sides of the limits where the form grows. 127 still fits the one-byte
    // form, while 128 needs the marker CC and a byte; -32 is the single byte E0, while -33 needs
    // D0.
    const std::pair<std::int64_t, const char*> integers[] = {
        {127, "7F"},
        {128, "CC 80"},
        {300, "CD 01 2C"},
        {65'536, "CE 00 01 00 00"},
        {-32, "E0"},
        {-33, "D0 DF"},
        {-129, "D1 FF 7F"},
        {-32'769, "D2 FF FF 7F FF"},
        {4'294'967'296, "CF 00 00 00 01 00 00 00 00"},
        {-2'147'483'649, "D3 FF FF FF FF 7F FF FF FF"},
    };
    for (const auto& [value, bytes] : integers)
        ExpectWire(value, bytes);
    // A whole float is not shortened to the integer 2: the marker CA or CB keeps its width. In the
    // notation "00*7" repeats just the zero byte, so the double has nine bytes in all.
    ExpectWire(2.0f, "CA 40 00 00 00");
    ExpectWire(2.0, "CB 40 00*7");
    ExpectWire(JokerRewardTypes::NoReward, "FF");
    // An enum travels as its number, so a value without a named enumerator survives the round trip
    // too.
    ExpectWire(static_cast<JokerRewardTypes>(300), "CD 01 2C");
}

TEST(Codec, NumbersAreReadFromAnyFormThatFits)
{
    // The range of the value decides, not the width it was sent in: eight bytes holding 5 fit a
    // uint8_t.
    EXPECT_EQ(Decode<std::uint8_t>(Bytes("D3 00*7 05")), 5);
    EXPECT_EQ(Decode<float>(Bytes("FD")), -3.0f);
    EXPECT_EQ(Decode<float>(Bytes("CB 40 04 00*6")), 2.5f);
    // 2^63 is one more than an int64_t can hold but is exact as a double, so the same bytes decode
    // here and fail on the next line.
    EXPECT_EQ(Decode<double>(Bytes("CF 80 00*7")), 0x1p63);
    EXPECT_NE(DecodeFailure<std::int64_t>("CF 80 00*7"), "decoded");
    EXPECT_NE(DecodeFailure<std::uint32_t>("FF"), "decoded");
    // A float is refused for an integer member even when it is whole, as 2.0f is here.
    EXPECT_NE(DecodeFailure<int>("CA 40 00 00 00"), "decoded");
    EXPECT_NE(DecodeFailure<bool>("01"), "decoded");
}

TEST(Codec, TextsKeepNilApartFromEmpty)
{
    ExpectWire(OptionalText(), "C0");
    ExpectWire(OptionalText(QString()), "A0");
    // The length counts UTF-8 bytes, not letters: these two letters take two bytes each, which
    // makes A4.
    ExpectWire(QString::fromUtf16(u"İı"), "A4 C4 B0 C4 B1");
    // The byte order mark is part of the text and must not be stripped on reading.
    ExpectWire(QString(QChar::ByteOrderMark) + u'a', "A4 EF BB BF 'a'");
    ExpectWire(QString(32, u'a'), "D9 20 'a'*32");
    ExpectWire(QString(256, u'a'), "DA 01 00 'a'*256");
}

TEST(Codec, GuidsAndDecimalsTravelAsText)
{
    ExpectWire(SampleId, SampleIdBytes);
    // Reading also takes the 32 digits without hyphens and in capitals, though writing gives the
    // 36 letter form. Lengths between the two, 36 digits without hyphens and a letter outside the
    // hexadecimal digits fail below.
    EXPECT_EQ(Decode<Guid>(Bytes("D9 20 '0A1B2C3D4E5F60718293A4B5C6D7E8F9'")), SampleId);
    for (const char* bad : {"C0", "D9 23 '0'*35", "D9 24 '0'*36", "D9 20 '0'*31 'g'"})
        EXPECT_NE(DecodeFailure<Guid>(bad), "decoded") << bad;

    // The scale is kept: 4990 with two decimals is written "-49.90", not "-49.9".
    ExpectWire(Decimal(-4990, 2), "A6 '-49.90'");
    // These are 29 digits, more than 64 bits can hold, so a detour through an integer or a double
    // would lose some of them.
    const QByteArray long29 = Bytes("BE '7922816251426433759354395033.5'");
    EXPECT_EQ(Encode(Decode<Decimal>(long29)), long29);
    for (const char* bad : {"A0", "A3 '1,5'", "A3 '1e3'", "A2 '1.'", "A2 '1' 0A", "01"})
        EXPECT_NE(DecodeFailure<Decimal>(bad), "decoded") << bad;
}

TEST(Codec, TimesUseTheShortestTimestampAndKeepEveryTick)
{
    ExpectWire(DateTime::FromUnixSeconds(1), "D6 FF 00 00 00 01");
    // One tick is 100 nanoseconds. The eight-byte form holds the nanoseconds shifted left by two
    // above the seconds, and 100 * 4 = 400 = 0x190.
    ExpectWire(DateTime::FromUnixSeconds(1) + DateTime::Duration(1), "D7 FF 00 00 01 90 00 00 00 01");
    ExpectWire(DateTime::FromUnixSeconds(4'294'967'296), "D7 FF 00 00 00 01 00 00 00 00");
    // The nanoseconds count forwards even before 1970: half a second earlier is second -1 plus
    // 500,000,000 nanoseconds, 0x1DCD6500.
    ExpectWire(DateTime::FromUnixMilliseconds(-500), "C7 0C FF 1D CD 65 00 FF*8");
    ExpectWire(DateTime::Min(), "C7 0C FF 00*4 FF FF FF F1 88 6E 09 00");
    ExpectWire(DateTime::Max(), "C7 0C FF 3B 9A C9 9C 00 00 00 3A FF F4 41 7F");
    // In order: a foreign extension type, two lengths that no timestamp has, seconds beyond the
    // range, more than 999,999,999 nanoseconds, and a plain integer.
    for (const char* bad : {"D6 01 00*4", "D5 FF 00 00", "C7 00 FF", "C7 0C FF 00*4 7F FF*7", "D7 FF FF*8", "01"})
        EXPECT_NE(DecodeFailure<DateTime>(bad), "decoded") << bad;
}

TEST(Codec, TuplesHaveExactlyTheirLength)
{
    using Saved = AnswerOf<Opcodes::SetSquad>;
    ExpectWire(Saved({SampleId, 1}), "92" + SampleIdBytes + "01");
    ExpectWire(Saved(), "C0");
    ExpectWire(AnswerOf<Opcodes::NewQuizAnswerQuestion>(std::nullopt, 7, true), "93 C0 07 C3");
    // A tuple refuses a surplus element, whereas a record skips it.
    EXPECT_EQ(DecodeFailure<Saved>("93" + SampleIdBytes + "01 01"), "expected 2 items, found 3");
    EXPECT_EQ(DecodeFailure<RequestOf<Opcodes::GetSquad>>("C0"), "expected an array, found nil");
}

TEST(Codec, MapsKeepTheirOrder)
{
    // Key 9 stands before key 2 on the wire and must stay there, so the map must not sort its
    // keys.
    ExpectWire(DataQuiz{.QuizId = SampleId, .QuizStagePrizes = {{{9, 1}, {2, 300}}}},
               "96" + SampleIdBytes + "82 09 01 02 CD 01 2C C0 C0 00 C0");
}

TEST(Codec, AShortArrayKeepsDefaultsAndNilClearsThem)
{
    // The array ends after the first member. Members that were not sent keep their defaults, which
    // for these optional ones means that they hold a value.
    const auto untouched = Decode<DataFollowUp>(Bytes("91 05"));
    EXPECT_EQ(untouched, DataFollowUp{.GiftTotalPrice = 5});
    EXPECT_TRUE(untouched.DataDailyLoginGiftList && untouched.DataFollowupTextsTr);

    const auto cleared = Decode<DataFollowUp>(Bytes("96 05 C0 00 00 C0 C0"));
    EXPECT_FALSE(cleared.DataDailyLoginGiftList || cleared.DataFollowupTextsTr);
    EXPECT_TRUE(cleared.DataFollowupTextsEn);
}

TEST(Codec, ANilInAListKeepsItsPlace)
{
    // The nil entry stays a list element, so the index of the later ones does not shift. It is
    // written again as nil rather than as a record of defaults.
    const QByteArray bytes = Bytes("93 C0 92 00 C0 92 02 C0");
    const auto formations = Decode<std::vector<ReceiveDataFormation>>(bytes);
    EXPECT_EQ(formations.at(2).presetId, 2);
    EXPECT_EQ(Hex(Encode(formations)), Hex(bytes));
    EXPECT_EQ(ToJson(formations).toStdString(), R"([null,{"presetId":0,"name":null},{"presetId":2,"name":null}])");

    ExpectWire(DataGiftJoker{SampleId, {{std::nullopt, QString()}}}, "92" + SampleIdBytes + "92 C0 A0");
}

TEST(Codec, GapsAndExtraElementsAreSkippedWhateverTheyHold)
{
    // One map that holds a text, an array, a further map, binary data and an extension. Skipping
    // has to consume it as a single element, or the 03 after it would be read at the wrong key.
    const std::string clutter = " 82 A1 'k' 92 01 81 01 C4 01 00 01 D4 07 00 ";
    const auto report = Decode<DataWeeklyCalculatedRewardsReport>(Bytes("94 01 02" + clutter + "03"));
    EXPECT_EQ(report.PartnerCardBudget, 3u);

    const auto formations =
        Decode<std::vector<ReceiveDataFormation>>(Bytes("92 95 01 C0" + clutter + "91*1000 00 DC 13 88 90*5000 91 02"));
    EXPECT_EQ(formations, (std::vector<ReceiveDataFormation>{{.presetId = 1}, {.presetId = 2}}));
}

TEST(Codec, BadInputFailsWithTheReasonAndTheMember)
{
    // The path in a message names the member being read when decoding stopped. Two cases announce
    // 4,294,967,295 entries or bytes that do not follow; they must end as a payload that is too
    // short.
    const std::pair<const char*, const char*> badges[] = {
        {"", "the payload ends too early"},
        {"A1 'x'", "expected an array, found a text"},
        {"92 01 CD 01", "the payload ends too early at NumberOfOwnedBadges"},
        {"91 CD 01 2C", "300 is not within 0 to 255 at TotalNumberOfBadges"},
        {"93 01 01 C0", "expected an integer, found nil at TotalPoint"},
        {"92 01 C1", "the bytes are not MessagePack at NumberOfOwnedBadges"},
        {"94 01 01 01 92 90 94 01 01 01 07", "expected a text, found an integer at Badges[1].Url"},
        {"94 01 01 01 DD FF*4 90", "the payload ends too early at Badges[1]"},
        {"94 01 01 01 91 94 01 01 01 DB FF*4", "the payload ends too early at Badges[0].Url"},
        {"91*60000", "expected an integer, found an array at TotalNumberOfBadges"},
    };
    for (const auto& [bytes, message] : badges)
        EXPECT_EQ(DecodeFailure<ReceiveDataBadge>(bytes), message);

    // The depth is reached through arrays and through maps; "8100" is a map whose key 0 holds the
    // next map. A thousand levels are still skipped without complaint in the test above.
    for (const char* extra : {"91*60000 00", "8100*30000 00", "DCFDE8*20000"})
        EXPECT_EQ(DecodeFailure<DataEventResponse>(std::string("92 C0 ") + extra), "the values are nested too deeply");
    for (const char* extra : {"DCFDE8*100", "DF FF*4"})
        EXPECT_EQ(DecodeFailure<DataEventResponse>(std::string("92 C0 ") + extra), "the payload ends too early");
    // CC 01 is a longer form of 1, so the keys are compared by value and not by their bytes.
    EXPECT_EQ(DecodeFailure<DataQuiz>("92" + SampleIdBytes + "82 01 01 CC 01 02"),
              "the map repeats a key at QuizStagePrizes[1]");
    EXPECT_EQ(DecodeFailure<SendDataAuthentication>("92 C0 01"), "expected a text, found an integer at token");
}

} // namespace kestrova
