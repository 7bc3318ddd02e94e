/*
 * Pins the exact text of prices, countdowns, dates and numbers, and what searches and input checks
 * accept. The formatting follows the Language service that the fixture adds, so expectations are
 * Turkish until a test switches it; Money can be given a locale instead.
 */
#include "foundation/formatting/Formatting.h"

#include "ServicesRig.h"
#include "core/Culture.h"
#include "core/TextChecks.h"
#include "foundation/formatting/PositionType.h"
#include "foundation/language/Language.h"

namespace kestrova {

class FormattingTest : public ServicesRig
{
public:
    Language& language = services.Add<Language>();
};

TEST_F(FormattingTest, Prices)
{
    // From 10,000 on, thousands are rounded whole, so 12,500 gives 13K. 999,999 stays in thousands
    // as 1000K, while 999,999,999 goes up to 1,00B. A double holds 1.005 as slightly less, so
    // plain rounding of it would give 1,00 and not 1,01.
    const std::pair<qint64, QString> cases[] = {
        {0, "€0"},           {9'999, "€9.999"},     {10'000, "€10K"},      {12'500, "€13K"},        {-15'000, "€-15K"},
        {999'999, "€1000K"}, {1'005'000, "€1,01M"}, {5'000'000, "€5,00M"}, {999'999'999, "€1,00B"},
    };
    for (const auto& [price, text] : cases)
        EXPECT_EQ(FormatPrice(price), text);
    // The first flag adds the currency sign; the second drops decimals that are zero, so 5,00M
    // becomes 5M while 1,25M stays.
    EXPECT_EQ(FormatPrice(5'000'000, false, true), "5M");
    EXPECT_EQ(FormatPrice(1'250'000, true, true), "€1,25M");
    // The development server writes money in the player's language, whatever its own.
    EXPECT_EQ(Culture::Money(100'000'000, true, true, QLocale("en-US")), "€100M");
    EXPECT_EQ(Culture::Money(1'250'000, true, false, QLocale("en-US")), "€1.25M");
    EXPECT_EQ(Culture::Money(9'999, true, false, QLocale("en-US")), "€9,999");
}

TEST_F(FormattingTest, Countdowns)
{
    EXPECT_EQ(GetTimerString(0s), " 00 : 00");
    // 51 h is 2 days and 3 h, and the fraction of a second is cut off, not rounded.
    EXPECT_EQ(GetTimerString(51h + 4min + 5.9s), "02 : 03 : 04 : 05");
    // Hours of zero are left out even after a day, so these parts are days, minutes and seconds.
    EXPECT_EQ(GetTimerString(24h + 5min + 9s), "01 : 05 : 09");
    EXPECT_EQ(GetTimerString(-5s, TimerLayout::Zeros), " 00 : 00 : 00 : -05\n");
    EXPECT_EQ(GetTimerString(45s, TimerLayout::Symbols, 20), " 00<size=20>dk</size> 45<size=20>sn</size>");
    EXPECT_TRUE(GetTimerString(1s, TimerLayout::UnitsBelow, 30)
                    .startsWith("00 : 00 : 00 : 01\n\n <size=26,5><pos=0%>Gün</pos>"));
}

TEST_F(FormattingTest, NumbersDatesAndLettersFollowTheLanguage)
{
    const DateTime day = DateTime::FromUtc(2026, 2, 7);
    EXPECT_EQ(GetOrdinal(3), "3.");
    EXPECT_EQ(Culture::Fixed(1234.5, 2), "1234,50");
    EXPECT_EQ(Culture::Fixed(-0.001, 1), "0,0");
    EXPECT_EQ(Culture::Number(12.5), "12,5");
    EXPECT_EQ(Culture::Percent(Culture::Number(13.9)), "%13,9");
    // The slash in the pattern stands for the language's own separator, a dot in Turkish.
    EXPECT_EQ(DateSpecifyKind(day, "dd/MM/yyyy MMMM"), "07.02.2026 Şubat");
    EXPECT_EQ(Culture::ToUpper("iı"), "İI");
    // Turkish sorts ç as a letter of its own after c, so cz precedes ça; English sees a c with a
    // mark, which reverses them.
    EXPECT_TRUE(Culture::Less("cz", "ça") && Culture::Less("ça", "Da"));
    // The search text is taken literally: a dot is no wildcard and a lone bracket no error.
    EXPECT_TRUE(Like("ışık", "IŞIKLAR") && Like("inter", "INTER") && Like("(", "a(b") && !Like(".", "ab"));

    language.SetLangTextsWithFile(AvailableLanguages::English);
    EXPECT_EQ(DateSpecifyKind(day, "dd/MM/yyyy MMMM"), "07/02/2026 February");
    EXPECT_TRUE(Culture::Less("ça", "cz"));
    EXPECT_EQ(Culture::Percent(Culture::Number(13.9)), "13.9%");
    QStringList ordinals;
    for (const int number : {0, 1, 4, 12, 22, 103, 111})
        ordinals.append(GetOrdinal(number));
    EXPECT_EQ(ordinals.join(' '), "0 1st 4th 12th 22nd 103rd 111th");
}

// Whatever the phone's language, a search finds a name typed without its accents, in either case, with either i.
TEST_F(FormattingTest, EverySearchFoldsTurkishLettersAlike)
{
    struct Case
    {
        const char* typed;
        const char* name;
        bool found;
    };
    const Case cases[] = {
        {"CARSAMBA", "çarşamba Ligi", true},
        {"carsamba", "ÇARŞAMBA LİGİ", true},
        {"ığd", "Iğdır", true},
        {"IGDIR", "Iğdır", true},
        {"Yildizlari", "Karadeniz Yıldızları", true},
        {"İZMİR", "izmir", true},
        {"isik", "IŞIK", true},
        {"göz", "Gözde", true},
        {"Mavi  Şimşek", "mavi şimşek", true},
        {"gozde", "Gazi", false},
        {"(", "a(b", true},
        {".", "ab", false},
        {"", "Kartal", true},
    };
    // The same table has to hold in both languages, so the folding must not depend on the current
    // one.
    for (const AvailableLanguages spoken : {AvailableLanguages::Turkish, AvailableLanguages::English}) {
        language.SetLangTextsWithFile(spoken);
        for (const auto& [typed, name, found] : cases)
            EXPECT_EQ(Like(QString::fromUtf8(typed), QString::fromUtf8(name)), found)
                << typed << " in " << name << ", " << EnumName(spoken).toStdString();
    }
}

TEST_F(FormattingTest, TypedPasswordsAndAddresses)
{
    EXPECT_TRUE(CheckAsPassword("Abc12-"));
    // In turn: five characters, no capital, no digit, no symbol, a letter outside ASCII, a space,
    // a final line break, and 33 characters. The line break has its own case because `$` in a
    // regular expression can match just before it.
    for (const QString& password : QStringList{"Ab1!x", "abc12!", "Abcde!", "Abc123", "Abş12!x", "Ab 12!", "Abc12!\n",
                                               "Abc12!" + QString(27, u'x')})
        EXPECT_FALSE(CheckAsPassword(password)) << password.toStdString();
    EXPECT_TRUE(CheckAsEmail("a.b+c@mail-1.com.tr"));
    for (const char* address : {"a@b", "a@b.c1", " a@b.co", "a@b.co\n", "@b.co"})
        EXPECT_FALSE(CheckAsEmail(address)) << address;
}

TEST_F(FormattingTest, SmallHelpers)
{
    // Half a second before the epoch gives 0, where rounding down would give -1.
    EXPECT_EQ(ToEpoch(DateTime::FromUnixMilliseconds(-500)), 0);
    EXPECT_EQ(GetFormationString(6), "3-5-2");
    EXPECT_EQ(GetFormationString(7), "4-4-2");
    EXPECT_EQ(GetPositionTypeFromName("Forward"), PositionType::Forward);
    EXPECT_THROW(GetPositionTypeFromName("forward"), Error);
    try {
        throw Error("inner");
    } catch (const Error&) {
        // throw_with_nested picks up the exception being handled, so it has to run inside the
        // catch block for inner to join the chain.
        Guarded([] { std::throw_with_nested(Error("outer")); });
    }
    EXPECT_EQ(Logged("outer\n\t->\tinner"), 1);
}

} // namespace kestrova
