/*
 * Signs players in and up by e-mail, phone, game services or as guests. A successful sign-in ends
 * in Admit, which issues a token and opens the session; Authenticate later opens a session from
 * such a token. Phone sign-up and sign-in take two requests: the first issues a code and the
 * second checks it, with the code held in world.codes under the account's id in between. Text
 * messages and e-mails are printed by the server, so whoever runs it reads the codes and links
 * there.
 */
#include "devserver/accounts/Credentials.h"
#include "devserver/accounts/TutorialAccounts.h"
#include "devserver/handlers/Pushes.h"
#include "devserver/handlers/Router.h"
#include "devserver/views/Countries.h"
#include "protocol/ErrorCodes.h"
#include "protocol/records/SignInRecords.h"

#include <QUrl>

namespace kestrova::devserver {

namespace {

// How long an issued SMS code lasts: 125 seconds, or two minutes and five seconds.
constexpr std::chrono::seconds SmsLifetime{125};
constexpr std::chrono::hours MailLifetime{1};

// The last step shared by the sign-in handlers that end in a new token. A request without a
// language keeps the one the connection already has. The token is answered before OpenSession
// runs, so it precedes whatever that sends.
template <Opcodes Opcode>
void Admit(const Call<Opcode>& call, Account& account, std::optional<AvailableLanguages> language)
{
    call.connection.language = language.value_or(call.connection.language);
    call.Answer(call.world.accounts.IssueToken(account));
    OpenSession(call, account);
}

// Matches number and country together, since the same digits may exist in two countries. Accounts
// without a phone are skipped, or an empty number in the form could match one of them. Unverified
// accounts are found as well, so callers check phoneVerified themselves.
Account* OwnerOfPhone(World& world, const DataLoginWithSms& form)
{
    return world.accounts.Find([&](const Account& account) {
        return !account.phone.isEmpty() && account.phone == Text(form.Number) && account.phoneCountry == form.CountryId;
    });
}

// Has no guard against an empty id, which would match an account whose gameServicesId is empty.
// Both callers therefore refuse an empty id first.
Account* OwnerOfGameServicesId(World& world, const QString& id)
{
    return world.accounts.Find([&](const Account& account) { return account.gameServicesId == id; });
}

// The code is issued under the bare account id, and VerifyPhone and SignInByCode must check it
// under the same key.
void TextCode(World& world, const Account& account)
{
    world.Print(
        QString("SMS code for %1: %2").arg(account.phone, world.codes.Issue(account.id.ToString(), SmsLifetime)));
}

void MailLink(World& world, const Account& account, const QString& purpose, const QString& rest = {})
{
    // The purpose is part of the key, which keeps a confirmation code, a reset code and the SMS
    // code of one account apart.
    const QString code = world.codes.Issue(purpose + account.id.ToString(), MailLifetime);
    // Percent-encoding keeps signs such as + and & in the address from breaking the query. All
    // values go into a single arg call because chained calls would scan inserted text again, and
    // an encoded plus, %2B, would be taken for placeholder %2.
    world.Print(QString("E-mail for %1: %2/%3?email=%4&code=%5%6")
                    .arg(account.email, world.webAddress, purpose,
                         QString::fromLatin1(QUrl::toPercentEncoding(account.email)), code, rest));
}

void Authenticate(const Call<Opcodes::Authentication>& call)
{
    using enum AuthenticationErrorCodes;
    // The old account is dropped before any check, so a failed attempt leaves the connection
    // signed out instead of on the previous player.
    call.connection.account = nullptr;
    if (Text(call.request.token).isEmpty())
        return call.Refuse(TokenIsNull);
    if (Text(call.request.udId).isEmpty())
        return call.Refuse(DeviceIdNull);
    Account* account = call.world.accounts.WithToken(*call.request.token);
    if (!account)
        return call.Refuse(TokenIsNotValid);
    call.connection.language = call.request.language.value_or(call.connection.language);
    OpenSession(call, *account);
}

void SignInByEmail(const Call<Opcodes::LoginWithEmailPassword>& call)
{
    using enum LoginErrorCodes;
    const QString email = Text(call.request.email);
    if (email.isEmpty() || Text(call.request.password).isEmpty())
        return call.Refuse(CannotBeEmpty);
    if (!LooksLikeEmail(email))
        return call.Refuse(EmailIsNotValid);
    Account* account = call.world.accounts.WithEmail(email);
    // An unknown address and a wrong password get the same refusal. The null test must come first,
    // since the password check reads the account.
    if (!account || !PasswordMatches(*call.request.password, account->passwordHash))
        return call.Refuse(NoUserWithGivenCredentials);
    // Checked after the password, so only someone who knows it learns that the address is
    // unconfirmed.
    if (!account->emailVerified)
        return call.Refuse(EmailIsNotVerified);
    Admit(call, *account, call.request.language);
}

void ResendConfirmation(const Call<Opcodes::ResendVerificationEmail>& call)
{
    const Account* account = call.world.accounts.WithEmail(Text(call.request.email));
    if (account && !account->emailVerified && PasswordMatches(Text(call.request.password), account->passwordHash))
        MailLink(call.world, *account, "confirm-email");
    // The answer is the same whether or not a link was issued, so it tells nothing about the
    // account or the password.
    call.Answer({});
}

void ForgetPassword(const Call<Opcodes::ForgotPassword>& call)
{
    const QString email = Text(call.request);
    if (email.isEmpty())
        return call.Refuse(ForgotPasswordErrorCodes::CannotBeEmpty);
    if (!LooksLikeEmail(email))
        return call.Refuse(ForgotPasswordErrorCodes::EmailIsNotValid);
    if (const Account* account = call.world.accounts.WithEmail(email))
        MailLink(call.world, *account, "reset-password", "&password=NEW-PASSWORD");
    // True is answered for an unknown address too; only the printed link shows that an account was
    // found.
    call.Answer(true);
}

void SignInByGameServices(const Call<Opcodes::LoginWithGoogle>& call)
{
    if (Text(call.request.GoogleSocialId).isEmpty())
        return call.Refuse(LoginErrorCodes::CannotBeEmpty);
    Account* account = OwnerOfGameServicesId(call.world, *call.request.GoogleSocialId);
    if (!account)
        return call.Refuse(LoginErrorCodes::NoUserWithGivenCredentials);
    Admit(call, *account, call.request.Language);
}

void SignUpByGameServices(const Call<Opcodes::RegisterWithGoogle>& call)
{
    using enum RegisterErrorCodes;
    const QString id = Text(call.request.GoogleSocialId);
    if (id.isEmpty())
        return call.Refuse(CannotBeEmpty);
    if (call.request.TermsOfUse != true)
        return call.Refuse(TermsOfUsageCannotBeFalse);
    if (OwnerOfGameServicesId(call.world, id))
        return call.Refuse(UserExists);
    // The account is created only after the checks above, so a refused sign-up leaves none behind.
    Account& account = call.world.accounts.Create(RegistrationTypes::Google);
    account.gameServicesId = id;
    WelcomeNewPlayer(call.world, account);
    Admit(call, account, call.request.Language);
}

// A device keeps its guest account.
void SignInAsGuest(const Call<Opcodes::LoginAsGuest>& call)
{
    const QString device = Text(call.request.DeviceId);
    if (device.isEmpty())
        return call.Refuse(LoginErrorCodes::CannotBeEmpty);
    // Only the first sign-in from a device creates an account; later ones find it by guestDevice.
    // An empty device was refused above because it could match an account that has none.
    Account* account = call.world.accounts.Find([&](const Account& held) { return held.guestDevice == device; });
    if (!account) {
        account = &call.world.accounts.Create(RegistrationTypes::Guest);
        account->guestDevice = device;
        WelcomeNewPlayer(call.world, *account);
    }
    Admit(call, *account, call.request.Language);
}

void CheckPhone(const Call<Opcodes::CheckIfPhoneNumberExists>& call)
{
    const Account* account = OwnerOfPhone(call.world, call.request);
    // A number whose sign-up was never verified counts as free, in step with SignUpByPhone, which
    // lets it register again.
    call.Answer(account && account->phoneVerified);
}

void SignUpByPhone(const Call<Opcodes::RegisterWithSms>& call)
{
    using enum RegisterErrorCodes;
    if (Text(call.request.Number).isEmpty())
        return call.Refuse(CannotBeEmpty);
    if (!CountryOf(call.request.CountryId))
        return call.Refuse(CountryIdIsInvalid);
    if (!call.request.Tos)
        return call.Refuse(TermsOfUsageCannotBeFalse);
    Account* account = OwnerOfPhone(call.world, call.request);
    if (account && account->phoneVerified)
        return call.Refuse(UserExists);
    // A repeated sign-up for an unverified number reuses the account and merely issues another
    // code, so no duplicate arises. Nobody is signed in yet; that happens in VerifyPhone.
    if (!account) {
        account = &call.world.accounts.Create(RegistrationTypes::Phone);
        account->phone = *call.request.Number;
        account->phoneCountry = call.request.CountryId;
        WelcomeNewPlayer(call.world, *account);
    }
    TextCode(call.world, *account);
    call.Answer(true);
}

void ResendSignUpCode(const Call<Opcodes::ResendVerificationSms>& call)
{
    const Account* account = OwnerOfPhone(call.world, call.request);
    if (!account)
        return call.Refuse(RegisterErrorCodes::NoUserWithGivenCredentials);
    if (account->phoneVerified)
        return call.Refuse(RegisterErrorCodes::AlreadyVerified);
    TextCode(call.world, *account);
    call.Answer(true);
}

void VerifyPhone(const Call<Opcodes::VerifyPhoneNumber>& call)
{
    using enum RegisterErrorCodes;
    Account* account = OwnerOfPhone(call.world, call.request);
    if (!account)
        return call.Refuse(NoUserWithGivenCredentials);
    // Must come before the code check: sign-in codes share the same key, and a verified player has
    // to use SignInByCode.
    if (account->phoneVerified)
        return call.Refuse(AlreadyVerified);
    const CodeVerdict verdict = call.world.codes.Check(account->id.ToString(), Text(call.request.SmsVerificationCode));
    // A code that was never issued is reported as expired here, whereas SignInByCode has a
    // separate refusal for it.
    if (verdict != CodeVerdict::Accepted)
        return call.Refuse(verdict == CodeVerdict::Wrong ? CodeIsNotValid : CodeExpired);
    account->phoneVerified = true;
    Admit(call, *account, call.request.Language);
}

// Only issues the code; the session starts once SignInByCode accepts it.
void SignInByPhone(const Call<Opcodes::LoginWithSms>& call)
{
    using enum LoginErrorCodes;
    if (!CountryOf(call.request.CountryId))
        return call.Refuse(CountryIdIsInvalid);
    const Account* account = OwnerOfPhone(call.world, call.request);
    if (!account)
        return call.Refuse(NoUserWithGivenCredentials);
    if (!account->phoneVerified)
        return call.Refuse(PhoneIsNotVerified);
    TextCode(call.world, *account);
    call.Answer(true);
}

void SignInByCode(const Call<Opcodes::LoginWithSmsotp>& call)
{
    using enum LoginErrorCodes;
    Account* account = OwnerOfPhone(call.world, call.request);
    if (!account)
        return call.Refuse(NoUserWithGivenCredentials);
    if (!account->phoneVerified)
        return call.Refuse(PhoneIsNotVerified);
    // There is no default case, so a new CodeVerdict needs its own case here, or the request would
    // end without an answer.
    switch (call.world.codes.Check(account->id.ToString(), Text(call.request.SmsVerificationCode))) {
    case CodeVerdict::Wrong:
        return call.Refuse(CodeIsNotValid);
    case CodeVerdict::Expired:
        return call.Refuse(Expired);
    case CodeVerdict::NotIssued:
        return call.Refuse(NoVerificationCode);
    case CodeVerdict::Accepted:
        return Admit(call, *account, call.request.Language);
    }
}

void CheckReferral(const Call<Opcodes::RefNoCheck>& call)
{
    call.Answer(call.world.accounts.Find([&](const Account& account) { return account.number == call.request; }) !=
                nullptr);
}

} // namespace

// All are public, since a player has no account on the connection until one of them succeeds.
void AddSignInHandlers(Router& router)
{
    router.AddPublic(Authenticate);
    router.AddPublic(SignInByEmail);
    router.AddPublic(ResendConfirmation);
    router.AddPublic(ForgetPassword);
    router.AddPublic(SignInByGameServices);
    router.AddPublic(SignUpByGameServices);
    router.AddPublic(SignInAsGuest);
    router.AddPublic(CheckPhone);
    router.AddPublic(SignUpByPhone);
    router.AddPublic(ResendSignUpCode);
    router.AddPublic(VerifyPhone);
    router.AddPublic(SignInByPhone);
    router.AddPublic(SignInByCode);
    router.AddPublic(CheckReferral);
}

} // namespace kestrova::devserver
