/*
 * Covers the settings screen: the sound switches, the choice of language and the linking of a
 * guest account. The switches are followed from the tap to the stored preference, over a relaunch
 * and down to the sound that comes out. The language and linking tests compare what the screens
 * show with the requests that reached the test server. Each test launches its own session and
 * reaches the screen through the side menu.
 */
#include "SettingsJourney.h"
#include "foundation/sound/SFXManager.h"
#include "foundation/storage/LocalPrefs.h"
#include "screens/home/PanelHome.h"
#include "screens/home/fixtures/ViewFixtureDate.h"
#include "screens/settings/linking/PanelGSMLinkYourAccount.h"
#include "screens/settings/linking/PanelGSMLinkYourAccountOTP.h"
#include "screens/settings/preferences/PanelSettings.h"
#include "ui/widgets/verification/CodeEntry.h"
#include "user/state/UserIdentity.h"

namespace kestrova {

namespace {

class SettingsTest : public SettingsJourney
{
public:
    void OpenSettings() { OpenFromMenu("btnSettings", PanelTypes::Settings); }

    // The cast is unchecked, so the name must be that of a Toggle.
    bool IsOn(const char* toggle) { return static_cast<Toggle*>(Field(toggle))->IsOn(); }
};

} // namespace

TEST_F(SettingsTest, TheSwitchesAreStoredAndKeptOverARelaunch)
{
    LaunchSignedIn();
    OpenSettings();
    Shot("settings");
    EXPECT_TRUE(IsOn("toggleMusicSetting"));
    EXPECT_TRUE(IsOn("toggleSoundSetting"));

    // Counts how often the event is raised: one tap on the music switch must raise it once.
    int heard = 0;
    PanelSettings::IsMainSoundActivited.Subscribe(&owner, [&heard] { ++heard; });
    TapField("toggleMusicSetting");
    EXPECT_EQ(LocalPrefs::GetString("MainMusicStatus"), "0");
    EXPECT_EQ(heard, 1);
    TapField("toggleSoundSetting");
    EXPECT_EQ(LocalPrefs::GetString("SoundEffectStatus"), "0");

    // The relaunched app must take both switches from the stored "0" values, as nothing in the
    // test sets them again.
    Relaunch();
    WaitUntilSignedIn();
    OpenSettings();
    EXPECT_FALSE(IsOn("toggleMusicSetting"));
    EXPECT_FALSE(IsOn("toggleSoundSetting"));
    TapField("toggleSoundSetting");
    EXPECT_EQ(LocalPrefs::GetString("SoundEffectStatus"), "1");
}

// Each switch is heard at once: the music goes quiet, and then so do the effects.
TEST_F(SettingsTest, TheSwitchesReachTheMusicAndTheEffects)
{
    FakeSpeaker* speaker = nullptr;
    // The hook must be set before the launch that runs it. The pointer is captured by reference
    // and stays null until the fake speaker has been added.
    addFakes = [&speaker](ServiceStack& platform) { speaker = &platform.Add<FakeSpeaker>(); };
    LaunchSignedIn();
    Expect([&speaker] { return bool(speaker->source); }, "the loudspeaker");
    OpenSettings();
    // The music must be audible first, or the silence measured later would prove nothing.
    EXPECT_GT(speaker->Peak(2s), 1000) << "the music";

    TapField("toggleMusicSetting");
    // Long enough for the fade and for the tap's own sound.
    speaker->Peak(2s);
    EXPECT_EQ(speaker->Peak(1s), 0) << "the music, switched off";

    TapField("toggleSoundSetting");
    speaker->Peak(2s);
    // Asks for the click sound directly. The music is already off, so a level above 0 here could
    // only come from an effect.
    SFXManager::ButtonClickSoundAction();
    EXPECT_EQ(speaker->Peak(1s), 0) << "an effect, switched off";
}

TEST_F(SettingsTest, ChoosingALanguageTellsTheServerAndRestartsInIt)
{
    LaunchSignedIn();
    // The Turkish round starts in the English that the first round left behind, so the second
    // choice is sure to be a real change.
    for (const auto language : {AvailableLanguages::English, AvailableLanguages::Turkish}) {
        OpenSettings();
        // The server's count runs on over both rounds, so each one compares with the count taken
        // just before its own choice.
        const int sent = server.Count(Opcodes::ChangeLanguage);
        TapField("ddLanguage");
        Settle();
        // The entry is tapped by its visible text: index 1 of the list is English and index 0 is
        // Turkish.
        Tap(Language::GetLanguages().at(language == AvailableLanguages::English ? 1 : 0).text);
        // Choosing a language restarts the app, so the test waits for a new sign-in and for Home
        // before it looks at anything.
        WaitUntilSignedIn();
        WaitFor<PanelHome>();
        EXPECT_EQ(server.Count(Opcodes::ChangeLanguage), sent + 1);
        EXPECT_EQ(server.Requests<Opcodes::ChangeLanguage>().back(), language);
        EXPECT_EQ(Language::CurrentLanguages(), language);
        EXPECT_EQ(LocalPrefs::GetString("CurrentLanguage"), EnumName(language));
        EXPECT_FALSE(Find<PanelSettings>());
        EXPECT_TRUE(Shows(Language::GetValue("TXT_PANEL_HOME_SQUAD_TITLE")));
        // Home's strip of this week's matches names its days in the new language too.
        Settle();
        const QLocale culture(language == AvailableLanguages::English ? "en_US" : "tr_TR");
        QStringList dayNames;
        // QLocale numbers the days from 1 for Monday to 7 for Sunday.
        for (int day = 1; day <= 7; ++day)
            dayNames.append(culture.dayName(day));
        const QList<ViewFixtureDate*> days = FindAll<ViewFixtureDate>();
        ASSERT_FALSE(days.isEmpty());
        for (ViewFixtureDate* day : days)
            EXPECT_TRUE(dayNames.contains(TextOf("txtWeekday", day))) << TextOf("txtWeekday", day).toStdString();
        Shot(QString("settings-home-%1").arg(EnumName(language)).toLower());
    }
}

TEST_F(SettingsTest, AGuestLinksTheAccountToAPhoneNumber)
{
    LaunchSignedIn(server.NewPlayer());
    OpenSettings();
    ASSERT_TRUE(Field("btnGSMLinkYourAccount")->isVisible());
    TapField("btnGSMLinkYourAccount");
    WaitFor<PanelGSMLinkYourAccount>();
    Settle();
    // With no number entered, the button cannot be used.
    EXPECT_FALSE(CanTap("btnLinkYourAccount"));

    Fill("iFgsmNo", "4551234567");
    TapField("btnLinkYourAccount");
    Answer("TXT_DIALOG_CORRECT_GSM_FORMAT");
    Fill("iFgsmNo", "5551234567");
    // A refused check is said, and leaves the same number to be tried again.
    server.Fail(Opcodes::CheckIfPhoneNumberExists, 1, devserver::Times::Once);
    // The failure is set for one request, so this tap is refused and the next one, with the number
    // unchanged, goes through.
    TapField("btnLinkYourAccount");
    Answer("TXT_KIT_REFUSED");
    EXPECT_TRUE(CanTap("btnLinkYourAccount"));
    Shot("link-number");
    TapField("btnLinkYourAccount");
    WaitFor<PanelGSMLinkYourAccountOTP>();
    Settle();
    EXPECT_FALSE(Find<PanelGSMLinkYourAccount>());
    // Opened by the number screen as it closes, the boxes take the keyboard at once, without a tap on them.
    EXPECT_TRUE(Find<CodeEntry>()->findChild<InputField*>()->IsEditing());
    // The code is taken from the test server, which keeps the last one it issued.
    Type(server.LastCode());
    Shot("link-code");
    TapField("btnSend");
    Answer("TXT_OTP_ACOOUNT_SETTINGS_VERIFY");

    WaitForScreen(PanelTypes::Settings);
    Settle();
    EXPECT_FALSE(PartShown<PanelSettings>("btnGSMLinkYourAccount"));
    EXPECT_EQ(UserIdentity::Instance()->RegistrationType(), RegistrationTypes::Phone);
    EXPECT_TRUE(Reported("guest_phone_register"));
    using enum Opcodes;
    // Three checks are expected: for the number with the wrong format, for the refused try and for
    // the one that succeeds. Only then come the link request and its verification.
    const std::vector expected{CheckIfPhoneNumberExists, CheckIfPhoneNumberExists, CheckIfPhoneNumberExists,
                               LinkGuestAccountToSms, LinkGuestAccountToSmsVerifyPhoneNumber};
    auto sent = server.RequestOpcodes();
    // Drops the kinds of request that are not in the expected list, such as those of the sign-in.
    // Order and repeats among the rest are kept, so an extra check would still fail the
    // comparison.
    std::erase_if(sent, [&](Opcodes opcode) { return std::ranges::count(expected, opcode) == 0; });
    EXPECT_EQ(sent, expected);
}

TEST_F(SettingsTest, AWrongLinkCodeIsNamedAndTheGameServicesLinkHidesTheGroup)
{
    LaunchSignedIn(server.NewPlayer());
    OpenSettings();
    TapField("btnGSMLinkYourAccount");
    WaitFor<PanelGSMLinkYourAccount>();
    Settle();
    Fill("iFgsmNo", "5559876543");
    TapField("btnLinkYourAccount");
    WaitFor<PanelGSMLinkYourAccountOTP>();
    Settle();
    TapField("btnBoxes");
    // Picks a code that is sure to be wrong: 0000, or 1111 if 0000 happens to be the real one.
    Type(server.LastCode() == "0000" ? "1111" : "0000");
    TapField("btnSend");
    Answer("ErrLinkYourGSMCodeIsNotValid");
    TapField("btnBack");
    WaitForScreen(PanelTypes::Settings);
    Settle();

    // The failed phone link has left the account a guest, so the other way of linking must still
    // be open to it.
    TapField("btnGoogleLinkYourAccount");
    Answer("TXT_OTP_ACOOUNT_SETTINGS_VERIFY");
    EXPECT_EQ(UserIdentity::Instance()->RegistrationType(), RegistrationTypes::Google);
    EXPECT_FALSE(PartShown<PanelSettings>("btnGoogleLinkYourAccount"));
    EXPECT_TRUE(Reported("guest_google_register"));
}

} // namespace kestrova
