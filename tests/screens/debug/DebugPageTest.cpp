#include "screens/debug/DebugPage.h"
#include "foundation/storage/LocalPrefs.h"
#include "game/adverts/desktop/TestAdvert.h"
#include "platform/Clipboard.h"
#include "protocol/PanelTypes.h"
#include "screens/onboarding/legal/PanelTermsOfUse.h"
#include "session/config/FirebaseRemoteConfigService.h"
#include "support/journey/Journey.h"

namespace kestrova {

using namespace PlayerPrefConstants;

class DebugPageTest : public Journey
{
public:
    DebugPageTest()
    {
        LaunchSignedIn();
        PressKey(Qt::Key_F12);
        WaitFor<DebugPage>();
    }

    InputField* Box(const QString& caption)
    {
        for (DebugOptionRow* row : FindAll<DebugOptionRow>()) {
            if (row->Caption().trimmed().startsWith(caption))
                return FindBelow<InputField>(row).first();
        }
        throw Error("There is no option {0}", caption);
    }

    void Enter(const QString& caption, const QString& text)
    {
        Tap(Box(caption));
        PressKey(Qt::Key_A, Qt::ControlModifier);
        Type(text);
    }
};

TEST_F(DebugPageTest, SettingsAreStoredWhereTheirReadersLook)
{
    Shot("debug-top");
    Tap("STORE_BUTTON_CONFIG");
    Tap("STORE_BUTTON_CONFIG");
    EXPECT_FALSE(FirebaseRemoteConfigService::IsSwitchOn(RemoteConfigKeys::StoreButtons));
    Tap("ResetRemoteConfigs");
    EXPECT_FALSE(LocalPrefs::TryGet(RemoteConfigKeys::StoreButtons));

    Enter("Custom Server IP", "10.0.0.1");
    EXPECT_FALSE(LocalPrefs::TryGet(SR_CUSTOM_IP_PREF));
    EXPECT_EQ(Box("Custom Server IP")->Text(), "IP not editable in non-custom mode");
    Tap("Custom");
    EXPECT_EQ(Box("Custom Server IP")->Text(), "Please enter a valid IP");
    Enter("Custom Server IP", "10.0.0.1:9100");
    EXPECT_EQ(LocalPrefs::GetString(SR_CUSTOM_IP_PREF), "10.0.0.1:9100");
    EXPECT_EQ(LocalPrefs::GetString(SR_SERVER_TYPE_PREF), "2");

    Tap("IncreaseDayCount");
    Tap("IncreaseDayCount");
    EXPECT_EQ(LocalPrefs::GetInt(DAY_COUNT), 2);
    Shot("debug-server");

    PressKey(Qt::Key_F12);
    WaitUntilGone<DebugPage>();
}

TEST_F(DebugPageTest, CredentialsAreCopiedButNeverPrinted)
{
    // Nor where the player connects from.
    LocalPrefs::Set(IP_CACHE, "198.51.100.23");
    LocalPrefs::Set(CITY_CACHE, QString::fromUtf8("Kestelköy"));
    Enter("Key", "Token");
    Tap("GetLocalPrefs");
    Enter("Key", IP_CACHE);
    Tap("GetLocalPrefs");
    Enter("Key", "missing");
    Tap("GetLocalPrefs");
    Tap("GetAllJson");
    Tap("Copy Authentication token");

    EXPECT_EQ(Clipboard::Instance()->Text(), LocalPrefs::GetString(TOKEN));
    EXPECT_EQ(Logged("[Local Prefs] Value for key 'missing': No Valid Key"), 1);
    EXPECT_EQ(Logged("[Local Prefs] All JSON"), 1);
    EXPECT_EQ(Logged(LocalPrefs::GetString(TOKEN)) + Logged(LocalPrefs::GetString(FCM_PREF)), 0);
    EXPECT_EQ(Logged("198.51.100.23") + Logged(QString::fromUtf8("Kestelköy")), 0);

    Tap("OpenTestSuite");
    WaitFor<TestAdvert>();
}

TEST_F(DebugPageTest, ATappedNotificationOpensItsPanelAfterARestart)
{
    Enter("external_link", "https://kestrova.test/news");
    Tap("Engagement");
    Tap("Tap Notification");
    EXPECT_EQ(urlOpener->opened, QStringList{"https://kestrova.test/news"});

    Tap("Messaging");
    Enter("panel_link", QString::number(EnumNumber(PanelTypes::TermOfUse)));
    Tap("Tap Notification");
    Shot("debug-push");
    Tap("Restart Game");

    WaitFor<PanelTermsOfUse>(30s);
    EXPECT_FALSE(Find<DebugPage>());
}

} // namespace kestrova
