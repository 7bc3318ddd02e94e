/*
 * Checks that the texts are complete, by running the check-strings tool over source folders, and
 * that Language chooses, stores and switches the language. The tool's tests judge it by what it
 * writes to standard error, where nothing means no fault. The service's tests construct a Language
 * and read the outcome through its static functions, the stored preference and a label.
 */
#include "foundation/language/Language.h"

#include "ServicesRig.h"
#include "core/Culture.h"
#include "engine/controls/Label.h"
#include "protocol/ErrorCodes.h"

#include <QProcess>

namespace kestrova {

using LanguageTest = ServicesRig;

namespace {

/// What tools/check-strings finds wrong below `source`.
QString StringFaults(const QString& source)
{
    QProcess check;
    check.start(KESTROVA_SOURCE_DIR "/tools/check-strings", {source});
    // A tool that cannot start or finish in time yields its error text, so it is not mistaken for
    // one that found nothing.
    return check.waitForFinished() ? QString::fromUtf8(check.readAllStandardError()) : check.errorString();
}

} // namespace

TEST(StringsTest, EveryKeyInUseHasBothLanguages)
{
    EXPECT_EQ(StringFaults(KESTROVA_SOURCE_DIR "/src").toStdString(), "");
}

TEST(StringsTest, TheCheckSeesEachKindOfFault)
{
    const QTemporaryDir source;
    // ASSERT_TRUE returns from the function around it, here the lambda alone, so the test itself
    // goes on after a failed write.
    const auto write = [&](const QString& name, const QByteArray& content) {
        QFile file(source.filePath(name));
        ASSERT_TRUE(file.open(QFile::WriteOnly) && file.write(content));
    };
    // QFile::copy creates no directories. The real error codes are copied in because the check
    // wants texts for them too: strings.json has none, so MustBe11Players is reported.
    QDir(source.path()).mkdir("protocol");
    QFile::copy(KESTROVA_SOURCE_DIR "/src/protocol/ErrorCodes.h", source.filePath("protocol/ErrorCodes.h"));
    // A lacks a language, B has a placeholder in one text alone, C is defined twice, and E uses a
    // wrong term, found even with the suffix in kartı.
    write("strings.json", R"({"TXT_A": {"tr": "a"}, "TXT_B": {"tr": "{0}", "en": "b"},
                              "TXT_C": {"tr": "c", "en": "c"}, "TXT_C": {"tr": "c", "en": "c"},
                              "TXT_E": {"tr": "partner kartı", "en": "Partner card"}})");
    write("Screen.cpp", R"(Language::GetValue("Plain"); Show("TXT_C");)");
    write("Screen.qml", R"(Label { textKey: "TXT_D" })");

    const QString faults = StringFaults(source.path());
    for (const char* fault : {"TXT_A lacks en", "TXT_B has other placeholders", "TXT_C is also defined",
                              "Plain has no text", "TXT_D has no text", "MustBe11Players has no text",
                              "TXT_E says partner kart for Ortak Kart", "TXT_E says Partner card for Partner Card"})
        EXPECT_TRUE(faults.contains(fault)) << fault;
}

TEST_F(LanguageTest, StartsWithTheStoredLanguageOrThatOfTheDevice)
{
    // A stored English outweighs a Turkish device, and a stored Germany gives Turkish even on an
    // English one.
    const std::tuple<QString, QLocale::Language, QString, QString> cases[] = {
        {"", QLocale::German, "Turkish", "1.234"},         {"", QLocale::French, "English", "1,234"},
        {"English", QLocale::Turkish, "English", "1,234"}, {"Germany", QLocale::English, "Turkish", "1.234"},
        {"Elvish", QLocale::Turkish, "Turkish", "1.234"},
    };
    for (const auto& [stored, system, expected, number] : cases) {
        LocalPrefs::Set("CurrentLanguage", stored);
        device->language = system;
        // Preference and device must be set beforehand, as the constructor chooses from them and
        // stores its choice.
        const Language language;
        EXPECT_EQ(EnumName(Language::CurrentLanguages()), expected);
        EXPECT_EQ(LocalPrefs::GetString("CurrentLanguage"), expected);
        EXPECT_EQ(Culture::Grouped(1234), number);
    }
}

TEST_F(LanguageTest, ASwitchReachesSubscribersAndLabelsWithTheNewTexts)
{
    Language& language = services.Add<Language>();
    const auto* label = qobject_cast<Label*>(Create(R"(Label { textKey: "TXT_YES" })"));
    EXPECT_EQ(label->Text(), "Evet");
    QStringList heard;
    // Reading a text inside the callback shows that the new texts are in place before subscribers
    // hear of the switch.
    Language::LanguageChanged.Subscribe(&owner, [&] { heard.append(Language::GetValue("TXT_NO")); });

    language.SetLangTextsWithFile(AvailableLanguages::English);
    EXPECT_EQ(heard, QStringList{"No"});
    EXPECT_EQ(label->Text(), "Yes");
    EXPECT_EQ(Language::GetLanguages().first().text, "Turkish");
    EXPECT_TRUE(Language::GetValue(SetSquadErrorCodes::MustBe11Players).contains("coach"));

    // A key without a text is itself used as the text, with its placeholders filled, and is logged
    // unfilled.
    EXPECT_EQ(Language::GetValue("Nothing {0}", 7), "Nothing 7");
    // A key without a text of its own for one serves every count.
    EXPECT_EQ(Language::GetCount("TXT_YES", 1), "Yes");
    EXPECT_EQ(Logged("Key not exists!! Key : Nothing {0}"), 1);
}

} // namespace kestrova
