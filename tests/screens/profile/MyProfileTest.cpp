/*
 * Drives the own profile's account tab by taps against the development server and checks both what
 * the screen shows and what the server was asked. Each test signs in, opens the profile and lets
 * it settle before it touches a button. Opening the profile clears the recorded requests, so later
 * counts cover the profile's own opening and the steps after it, but nothing from the launch.
 */
#include "ProfileJourney.h"
#include "foundation/storage/LocalPrefs.h"
#include "screens/profile/account/InnerPanelMyProfile.h"
#include "screens/profile/account/PanelPermissions.h"
#include "ui/dialogs/DialogOkay.h"
#include "ui/dialogs/DialogPrompt.h"
#include "user/UserManager.h"
#include "user/state/UserIdentity.h"
#include "user/state/UserProfile.h"

namespace kestrova {
namespace {

class MyProfile : public ProfileJourney
{
public:
    // Answers a prompt that is open or about to open. The field is emptied before the typing, so a
    // second attempt in the same prompt does not run on from the first one's text.
    void TypeIntoPrompt(const QString& text)
    {
        auto* prompt = WaitFor<DialogPrompt>();
        prompt->SetIfText(QString());
        Tap(Field("iFPrompt", prompt));
        Type(text);
        Tap(prompt->BtnYes());
        Settle();
    }
};

TEST_F(MyProfile, OpensOnTheAccountTabAndSwitchesTabs)
{
    LaunchSignedIn();
    OpenOwnProfileTab();
    Shot("profile-account-tab");
    EXPECT_EQ(Profile()->State(), ProfileState::Profile);
    EXPECT_TRUE(Find<InnerPanelMyProfile>());
    TapField("btnTeamDetail");
    EXPECT_FALSE(Find<InnerPanelMyProfile>());
    EXPECT_EQ(Profile()->State(), ProfileState::TeamDetail);
    EXPECT_TRUE(Shows(Tr("TXT_PANEL_PROFILE_CARD_POINTS")));
}

TEST_F(MyProfile, DeletingAsksForTheExactTeamNameTwiceAndThenForgetsTheUser)
{
    LaunchSignedIn();
    OpenOwnProfileTab();
    const QString name = UserProfile::Instance()->AccountDetails().Username();
    TapField("btnAccountDelete");
    // Lower case alone must count as a mismatch. This needs a name with at least one capital, or
    // the two texts would be equal.
    TypeIntoPrompt(name.toLower());
    EXPECT_TRUE(Shows(Tr("TXT_DIALOG_PANEL_ACCOUNT_DELETE_CANCEL_TEAM_DID_NOT_MATCH")));
    Shot("profile-delete-mismatch");
    Tap(Field("btnOk", WaitFor<DialogOkay>()));
    Settle();
    // The mismatch news lies over the prompt and leaves it open, so the next attempt goes into the
    // same prompt.
    ASSERT_TRUE(Find<DialogPrompt>());
    TypeIntoPrompt(name + " ");
    // A trailing space is not trimmed away but is a mismatch too. The zero covers both attempts so
    // far.
    EXPECT_EQ(server.Count(Opcodes::DeleteAccount), 0);
    Tap(Field("btnOk"));
    Settle();

    TypeIntoPrompt(name);
    // Even the exact name brings just a second question; the request goes out after its Yes.
    auto* sure = WaitFor<DialogYesNo>();
    EXPECT_EQ(sure->Type(), DialogYesNoType::Accountdeletesure);
    Tap(sure->BtnYes());
    Settle();
    EXPECT_EQ(server.Count(Opcodes::DeleteAccount), 1);
    EXPECT_TRUE(Shows(Tr("TXT_DIALOG_PANEL_ACCOUNT_DELETE_CANCEL_USER_DELETED_SUCCESSFUL")));
    // However the news is closed, the device forgets the account.
    WaitFor<DialogOkay>()->DeActivate();
    WaitForScreen(PanelTypes::Onset);
    EXPECT_FALSE(LocalPrefs::TryGet("Token"));
    EXPECT_FALSE(UserManager::Instance()->IsInitialized());
}

TEST_F(MyProfile, PermissionsAskAndSaveWithOneSuccessDialog)
{
    LaunchSignedIn();
    OpenOwnProfileTab();
    TapField("btnGetPermissionsPanel");
    WaitFor<PanelPermissions>();
    Settle();
    Shot("profile-permissions");
    EXPECT_EQ(server.Count(Opcodes::GetPermissions), 1);
    EXPECT_EQ(server.Count(Opcodes::GetAssistantConfig), 1);
    TapField("toggleIsSmsAllowed");
    TapField("btnSave");
    Settle();
    ASSERT_EQ(server.Requests<Opcodes::SetPermissions>().size(), 1);
    EXPECT_TRUE(server.Requests<Opcodes::SetPermissions>().back().isSmsAllowed);
    // Exactly one request, carrying 0: the save sends the assistant's setting along although only
    // the SMS toggle was tapped.
    EXPECT_EQ(server.Requests<Opcodes::SetAssistantConfig>(), std::vector{0});
    // Two requests were answered, yet their success is told once.
    EXPECT_EQ(FindAll<DialogOkay>().size(), 1);
    EXPECT_TRUE(Shows(Tr("TXT_DIALOG_ELECTION_REGISTRATION_SUCCESSFUL")));
}

TEST_F(MyProfile, AGuestLinksTheGameServicesAndLosesTheGuestLook)
{
    LaunchSignedIn(server.NewPlayer());
    OpenOwnProfileTab();
    auto* tab = Find<InnerPanelMyProfile>();
    ASSERT_TRUE(tab->IsGuest());
    Shot("profile-guest");
    TapField("btnGetAccountInfoPanel");
    // Checked before Settle, while the shake still runs. A guest's tap is turned down on the
    // device, so the count below stays at zero.
    EXPECT_TRUE(tab->IsShaking());
    Settle();
    EXPECT_EQ(server.Count(Opcodes::GetAccountInfo), 0);

    TapField("btnLinkGoogleAccount");
    Settle();
    ASSERT_EQ(server.Count(Opcodes::LinkGuestAccountToGoogle), 1);
    EXPECT_FALSE(tab->IsGuest());
    // The tab and the session's identity must change together, without a new sign-in.
    EXPECT_EQ(UserIdentity::Instance()->RegistrationType(), RegistrationTypes::Google);
    EXPECT_TRUE(Shows(Tr("TXT_OTP_ACOOUNT_SETTINGS_VERIFY")));
}

TEST_F(MyProfile, TheNameButtonOpensThePromptWithTheTeamsName)
{
    LaunchSignedIn();
    OpenOwnProfileTab();
    TapField("btnChangeTeamName");
    auto* prompt = WaitFor<DialogPrompt>();
    Settle();
    EXPECT_EQ(prompt->IfText(), UserProfile::Instance()->AccountDetails().Username());
    // Replaces the prefilled name outright. The letters beyond ASCII must come through the save
    // and back to the header unchanged.
    prompt->SetIfText("Yeni Şafak");
    Tap(prompt->BtnYes());
    Settle();
    EXPECT_EQ(TextOf("txtTeamName"), "Yeni Şafak");
}

} // namespace
} // namespace kestrova
