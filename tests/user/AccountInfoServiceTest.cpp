/*
 * Checks what AccountInfoService keeps and when it asks the server again. Init loads the account
 * and the selection lists, GetAccountInfo answers from the kept copy, FetchAccountInfo goes to the
 * server, and Dispose ends the session's share of that state. The tests count requests per opcode
 * at the test server to tell a kept answer from a new one.
 */
#include "user/AccountInfoService.h"
#include "support/online/UserRig.h"
#include "user/state/UserIdentity.h"

namespace kestrova {
namespace {

class AccountInfoServiceTest : public UserRig
{
public:
    // Members are initialised before this body runs, so `service` is already bound when the
    // sign-in starts.
    AccountInfoServiceTest() { SignIn(); }

    AccountInfoService& service = *AccountInfoService::Instance();
};

TEST_F(AccountInfoServiceTest, ListsAreFetchedOncePerRunAndTheAccountOncePerSession)
{
    // Without Times::Once the failure lasts, so every attempt at this list fails.
    server.Fail(Opcodes::GetGenderList, 0);
    // Two overlapping calls share one start: the account is requested once and the failure logged
    // once. A missing gender list does not keep the service from becoming ready.
    Await(WhenAll(service.Init(), service.Init()));
    EXPECT_TRUE(service.IsReady());
    EXPECT_EQ(Await(service.GetAccountInfo()).email, server.Settings().demoEmail);
    EXPECT_EQ(server.Count(Opcodes::GetAccountInfo), 1);
    EXPECT_EQ(Logged("Gender list fetch failed after 3 retries"), 1);

    service.Dispose();
    EXPECT_FALSE(service.IsReady());
    Await(service.Init());
    EXPECT_EQ(server.Count(Opcodes::GetAccountInfo), 2);
    // Still the three attempts of the first start. Dispose drops the account, but the lists are
    // not asked for again, not even the one that failed.
    EXPECT_EQ(server.Count(Opcodes::GetGenderList), 3);
}

TEST_F(AccountInfoServiceTest, AFailedStartIsRepeatedByTheNextInit)
{
    // Only the first request fails. The second Init must send a new one instead of handing back
    // the failed start.
    server.Fail(Opcodes::GetAccountInfo, 0, devserver::Times::Once);
    EXPECT_THAT([&] { Await(service.Init()); }, testing::ThrowsMessage<AccountInfoServiceException>(
                                                    "Error(EmailIsNotValid) while fetching account data"));
    EXPECT_FALSE(service.IsReady());
    Await(service.Init());
    EXPECT_TRUE(service.IsReady());
}

TEST_F(AccountInfoServiceTest, AFetchRightAfterAnotherPassesTheSendGate)
{
    // Unlike Init, two direct fetches are not merged, and neither may be turned away for following
    // the other too closely.
    Await(WhenAll(service.FetchAccountInfo(), service.FetchAccountInfo()));
    EXPECT_EQ(server.Count(Opcodes::GetAccountInfo), 2);
}

TEST_F(AccountInfoServiceTest, AnAnswerAfterDisposeIsNotCached)
{
    const auto stale = service.FetchAccountInfo();
    // Disposed while the answer is still on its way. The fetch ends as cancelled, and the later
    // GetAccountInfo() stays pending because nothing was stored.
    service.Dispose();
    Settle();
    EXPECT_TRUE(stale.IsCancelled());
    EXPECT_FALSE(service.GetAccountInfo().IsDone());
}

TEST_F(AccountInfoServiceTest, SavingLeavesTheCacheAlone)
{
    const auto before = Await(service.GetAccountInfo());
    auto changed = before;
    changed.firstName = "Deniz";

    // The first save is refused with code 1, which the exception carries as PasswordIsNotValid;
    // the second goes through.
    server.Fail(Opcodes::SetAccountInfo, 1, devserver::Times::Once);
    EXPECT_THAT([&] { Await(service.SendAccountInfo(changed)); },
                testing::Throws<AccountInfoServiceException>(testing::Field(
                    &AccountInfoServiceException::errorCode, SetAccountInfoErrorCodes::PasswordIsNotValid)));
    EXPECT_TRUE(Await(service.SendAccountInfo(changed)).UpdatedProfile);
    // Even a successful save leaves the kept copy as it was. The new name arrives only with an
    // explicit fetch.
    EXPECT_EQ(Await(service.GetAccountInfo()), before);
    EXPECT_EQ(Await(service.FetchAccountInfo()).firstName, "Deniz");
}

TEST_F(AccountInfoServiceTest, TheKeptFormIsFetchedAgainOnceTheAccountHasChangedItsKind)
{
    const RegistrationTypes kind = Await(service.GetAccountInfo()).registrationType;
    EXPECT_EQ(kind, UserIdentity::Instance()->RegistrationType());
    Await(service.GetAccountInfo());
    EXPECT_EQ(server.Count(Opcodes::GetAccountInfo), 1);

    // As a guest's link does: the session's kind moves on, the kept form still has the old one.
    UserIdentity::Instance()->SetRegistrationType(kind == RegistrationTypes::Guest ? RegistrationTypes::Phone
                                                                                   : RegistrationTypes::Guest);
    // The kept form's kind no longer matches the session's, so this call goes to the server,
    // whereas the one above was answered from the copy.
    Await(service.GetAccountInfo());
    EXPECT_EQ(server.Count(Opcodes::GetAccountInfo), 2);
}

} // namespace
} // namespace kestrova
