/*
 * Walks through the consent steps of a first run and checks what they leave in the local
 * preferences and in the analytics journal. Several tests relaunch on the same stored data, since
 * that data decides whether the steps are shown again or the entry screen opens at once.
 */
#include "OnboardingJourney.h"
#include "foundation/storage/LocalPrefs.h"
#include "platform/NotificationPermission.h"
#include "screens/onboarding/consent/PanelGameInitialPermission.h"
#include "screens/onboarding/legal/PanelTermsOfUse.h"
#include "ui/widgets/web/PanelKvkk1.h"
#include "user/state/UserConsents.h"

namespace kestrova {

using ConsentTest = OnboardingJourney;

TEST_F(ConsentTest, TheFirstRunStoresTheConsentsAndTheSecondSkipsTheSteps)
{
    Launch();
    GiveConsent();
    // The default of -1 tells a value that was never written from a refusal stored as 0. UserKVKK
    // is such a refusal here: GiveConsent accepts the terms and leaves the KVKK consent off.
    EXPECT_EQ(LocalPrefs::GetInt("UserTOS", -1), 1);
    EXPECT_EQ(LocalPrefs::GetInt("UserKVKK", -1), 0);
    EXPECT_EQ(LocalPrefs::GetInt("NotificationPermissions", -1), 1);
    EXPECT_FALSE(UserConsents::Instance()->IsKvkkAccepted());
    for (const char* event : {"permission_open", "permission_complete", "allow_notification", "privacy_complete"})
        EXPECT_TRUE(Reported(event)) << event;
    EXPECT_FALSE(Reported("splash_start"));

    Relaunch();
    WaitFor<PanelOnset>();
    EXPECT_TRUE(Reported("splash_start"));
    EXPECT_FALSE(Reported("initial_notification_allow"));
}

TEST_F(ConsentTest, TheTermsAreRequiredAndReadingLeavesTheStepAsItWas)
{
    Launch();
    Shot("first-run-welcome", 1s);
    TapField("btnFirstPanel");
    Shot("first-run-notifications");
    TapField("btnNext");
    WaitFor<PanelPrivacyPermissonScene>();
    TapField("tooglKvkkValidationStatus");
    Shot("first-run-consent");
    TapField("tooglTermsOfUseValidationStatus");
    // The terms toggle starts switched on, so the single tap above turned it off. The KVKK toggle
    // is on by now, which shows that it cannot stand in for the terms.
    EXPECT_FALSE(CanTap("btnContinue"));

    Open<PanelTermsOfUse>("btnGetTermsOfUsePanel");
    Shot("terms");
    TapField("btnBackToPrevPanel");
    WaitUntilGone<PanelTermsOfUse>();
    Open<PanelKvkk1>("btnGetKvkkPanel");
    Shot("notice");
    TapField("btnBackToPrevPanel");
    WaitUntilGone<PanelKvkk1>();
    // Opening and closing both texts must not count as accepting them, so the button is still
    // locked until the toggle is tapped again.
    EXPECT_FALSE(CanTap("btnContinue"));
    Shot("first-run-consent-refused");

    TapField("tooglTermsOfUseValidationStatus");
    TapField("btnContinue");
    WaitFor<PanelOnset>();
    EXPECT_EQ(LocalPrefs::GetInt("UserKVKK", -1), 1);
}

TEST_F(ConsentTest, LeavingHalfwayStartsOver)
{
    Launch();
    Advance(1s);
    TapField("btnFirstPanel");
    TapField("btnSecondPanel");
    WaitFor<PanelPrivacyPermissonScene>();
    // Leaves before the consent screen is confirmed. GiveConsent then has to find the steps from
    // the first one on, and would fail if the new run resumed halfway.
    Relaunch();
    GiveConsent();
}

TEST_F(ConsentTest, ALaterRunReportsAPermissionThatWasTakenAway)
{
    Launch();
    GiveConsent();
    // The file stands for the granted permission, and removing it plays a player who withdrew it
    // between two runs. If there were nothing to remove, the rest would prove nothing, hence the
    // assertion.
    ASSERT_TRUE(QFile::remove(folder.filePath("notifications-allowed")));
    Relaunch();
    WaitFor<PanelOnset>();
    EXPECT_FALSE(NotificationPermission::Instance()->IsGranted()) << "The next prompt is three days away";
    EXPECT_TRUE(Reported("initial_notification_deny"));
    EXPECT_EQ(LocalPrefs::GetInt("NotificationPermissions", -1), 0);
}

} // namespace kestrova
