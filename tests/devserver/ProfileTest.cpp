/*
 * Follows an account through its profile opcodes: verifying contact details by code, keeping
 * consents, deleting the account and linking it to a game service. Order matters in each test,
 * since a step such as sending a code or deleting the account decides whether the next request is
 * answered or refused.
 */
#include "ServerRig.h"

#include "protocol/ErrorCodes.h"
#include "protocol/records/AccountRecords.h"
#include "protocol/records/PointRecords.h"
#include "protocol/records/SignInRecords.h"

namespace kestrova::devserver {

namespace {

using ProfileTest = ServerRig;

TEST_F(ProfileTest, CodesVerifyTheAddressOnceWithAGiftAndWrongOnesAreRefused)
{
    SignIn(server->DemoPlayer());
    Ask<Opcodes::SetAccountInfo>({.email = "yeni@kestrova.test", .phone = "5550000001"});
    // No code has been sent yet, which is a different refusal from a wrong code.
    EXPECT_EQ(ErrorFor<Opcodes::VerifyEmailOtp>("1234"),
              int(LinkGuestAccountErrorCodes::VerificationCodeCannotBeFound));
    EXPECT_TRUE(Ask<Opcodes::SendEmailOtp>());
    // A wrong code does not use up the one that was sent: the right one is still accepted next.
    EXPECT_EQ(ErrorFor<Opcodes::VerifyEmailOtp>("no"), int(LinkGuestAccountErrorCodes::CodeIsNotValid));
    const auto first = Ask<Opcodes::VerifyEmailOtp>(server->LastCode());
    EXPECT_TRUE(first->ProfileUpdateGift);
    EXPECT_EQ(Ask<Opcodes::GetAccountInfo>()->VerifiedEmail, true);

    EXPECT_TRUE(Ask<Opcodes::SendGsmOtp>());
    // The gift comes once per account, not once per address, so verifying the phone after the
    // e-mail brings none.
    EXPECT_FALSE(Ask<Opcodes::VerifyGsmOtp>(server->LastCode())->ProfileUpdateGift);
}

TEST_F(ProfileTest, ConsentsAndTheAssistantAreKept)
{
    SignIn(server->NewPlayer());
    EXPECT_TRUE(Ask<Opcodes::GetPermissions>()->isNotificationAllowed);
    // Turns notifications off, the opposite of what a new player starts with, so a lost write
    // would show.
    Ask<Opcodes::SetPermissions>({false, true, true});
    Ask<Opcodes::SetAssistantConfig>(1);
    const ReceiveDataPermissions kept = *Ask<Opcodes::GetPermissions>();
    EXPECT_EQ(std::tuple(kept.isNotificationAllowed, kept.isSmsAllowed, kept.isEmailAlowed),
              std::tuple(false, true, true));
    EXPECT_TRUE(Ask<Opcodes::GetAssistantConfig>());
    EXPECT_EQ(ErrorFor<Opcodes::SetAssistantConfig>(2), CannotServe);
}

TEST_F(ProfileTest, ADeletedAccountKeepsItsTeamAndCannotSignInAgain)
{
    const Player player = server->NewPlayer();
    SignIn(player);
    EXPECT_TRUE(Ask<Opcodes::DeleteAccount>());
    // The open connection loses its access at once, and the old token cannot open another session.
    EXPECT_EQ(ErrorFor<Opcodes::GetPermissions>(), CannotServe);
    EXPECT_EQ(ErrorFor<Opcodes::Authentication>({.udId = "device", .token = player.token}),
              int(AuthenticationErrorCodes::TokenIsNotValid));

    // The deleted player can no longer ask, so another account looks at the team.
    SignIn(server->DemoPlayer());
    const DataUserTeamDetails team = *Ask<Opcodes::GetUserTeamDetails>(player.id);
    EXPECT_TRUE(team.isDeletedAccount);
    EXPECT_EQ(team.userId, player.id);
}

TEST_F(ProfileTest, AGuestLinksTheGameServicesOnce)
{
    const Player guest = server->NewPlayer();
    SignIn(guest);
    EXPECT_EQ(ErrorFor<Opcodes::LinkGuestAccountToGoogle>({.GoogleId = "g-1", .Tos = false}),
              int(LinkGuestAccountErrorCodes::TosMustBeAccepted));
    // The refusal above did not claim the id, so the same one can still be linked once the terms
    // are accepted.
    EXPECT_TRUE(Ask<Opcodes::LinkGuestAccountToGoogle>({.GoogleId = "g-1", .Tos = true})->IsLinked);
    SignIn(server->NewPlayer());
    // An id linked to one account is refused to a second one, even with the terms accepted.
    EXPECT_EQ(ErrorFor<Opcodes::LinkGuestAccountToGoogle>({.GoogleId = "g-1", .Tos = true}),
              int(LinkGuestAccountErrorCodes::GoogleIdAlreadyExists));
}

} // namespace
} // namespace kestrova::devserver
