#include "devserver/Time.h"
#include "devserver/handlers/Router.h"
#include "devserver/views/Countries.h"
#include "protocol/ErrorCodes.h"
#include "protocol/records/AccountRecords.h"
#include "protocol/records/SignInRecords.h"

// Keeping a guest account by a phone number or the game-services identity, and verifying the phone number or the
// e-mail address of the account form by a code.
namespace kestrova::devserver {

namespace {

// A little longer than the client counts, so that a code sent in its last second still arrives in time.
constexpr std::chrono::seconds PhoneCodeLifetime{125};
constexpr std::chrono::seconds MailCodeLifetime{305};
constexpr std::int64_t LinkGift = 1'000'000;

QString CodeRecipient(const char* purpose, const Account& account)
{
    return QString::fromLatin1(purpose) + account.id.ToString();
}

void SendContactCode(const Caller& caller, const char* purpose, const QString& medium, const QString& address,
                     std::chrono::seconds lifetime)
{
    const QString code = caller.world.codes.Issue(CodeRecipient(purpose, caller.User()), lifetime);
    caller.world.Print(QString("%1 code for %2: %3").arg(medium, address, code));
}

// The budget that comes with the first link of an account, and the message that says so.
QString GiveLinkGift(const Caller& caller, Account& account)
{
    if (!account.SeeFirst("gift:link"))
        return caller.Say("Hesabın artık güvende.", "Your account is safe now.");
    account.ledger.push_back({caller.CurrentWeek(), BudgetSource::Gift, LinkGift, Now().toSecsSinceEpoch()});
    return caller.Say("Hesabın artık güvende. Hoş geldin hediyesi olarak bu haftaki bütçene 1 M ekledik.",
                      "Your account is safe now. As a welcome gift we've added 1 M to this week's budget.");
}

bool PhoneIsTaken(World& world, const Account& asker, const QString& number, const Guid& country)
{
    return world.accounts.Find([&](const Account& account) {
        return &account != &asker && account.phoneVerified && account.phone == number &&
               account.phoneCountry == country;
    }) != nullptr;
}

void LinkGuestPhone(const Call<Opcodes::LinkGuestAccountToSms>& call)
{
    using enum RegisterErrorCodes;
    Account& account = call.User();
    const QString number = Text(call.request.Number);
    if (number.isEmpty())
        return call.Refuse(CannotBeEmpty);
    if (!CountryOf(call.request.CountryId))
        return call.Refuse(CountryIdIsInvalid);
    if (!call.request.Tos)
        return call.Refuse(TermsOfUsageCannotBeFalse);
    if (account.registration != RegistrationTypes::Guest)
        return call.Refuse(AlreadyVerified);
    if (PhoneIsTaken(call.world, account, number, call.request.CountryId))
        return call.Refuse(UserExists);
    account.phone = number;
    account.phoneCountry = call.request.CountryId;
    account.phoneVerified = false;
    SendContactCode(call, "link:", "SMS", number, PhoneCodeLifetime);
    call.Answer(true);
}

void ResendLinkCode(const Call<Opcodes::LinkGuestAccountToSmsResendVerificationSms>& call)
{
    using enum RegisterErrorCodes;
    const Account& account = call.User();
    if (account.registration != RegistrationTypes::Guest)
        return call.Refuse(AlreadyVerified);
    if (account.phone.isEmpty() || account.phone != Text(call.request.Number) ||
        account.phoneCountry != call.request.CountryId)
        return call.Refuse(NoUserWithGivenCredentials);
    SendContactCode(call, "link:", "SMS", account.phone, PhoneCodeLifetime);
    call.Answer(true);
}

void ConfirmLinkCode(const Call<Opcodes::LinkGuestAccountToSmsVerifyPhoneNumber>& call)
{
    using enum LinkGuestAccountErrorCodes;
    Account& account = call.User();
    if (Text(call.request).isEmpty())
        return call.Refuse(CannotBeEmpty);
    switch (call.world.codes.Check(CodeRecipient("link:", account), Text(call.request))) {
    case CodeVerdict::Wrong:
        return call.Refuse(CodeIsNotValid);
    case CodeVerdict::Expired:
        return call.Refuse(Expired);
    case CodeVerdict::NotIssued:
        return call.Refuse(VerificationCodeCannotBeFound);
    case CodeVerdict::Accepted:
        break;
    }
    if (PhoneIsTaken(call.world, account, account.phone, account.phoneCountry))
        return call.Refuse(PhoneNumberAlreadyExists);
    account.phoneVerified = true;
    account.registration = RegistrationTypes::Phone;
    call.Answer(DataLinkGuest{true, GiveLinkGift(call, account)});
}

void LinkGameServices(const Call<Opcodes::LinkGuestAccountToGoogle>& call)
{
    using enum LinkGuestAccountErrorCodes;
    Account& account = call.User();
    const QString id = Text(call.request.GoogleId);
    if (id.isEmpty())
        return call.Refuse(CannotBeEmpty);
    if (!call.request.Tos)
        return call.Refuse(TosMustBeAccepted);
    if (call.world.accounts.Find([&](const Account& other) { return other.gameServicesId == id; }))
        return call.Refuse(GoogleIdAlreadyExists);
    account.gameServicesId = id;
    account.registration = RegistrationTypes::Google;
    call.Answer(DataLinkGuest{true, GiveLinkGift(call, account)});
}

void SendAccountPhoneCode(const Call<Opcodes::SendGsmOtp>& call)
{
    if (call.User().phone.isEmpty() || call.User().phoneVerified)
        return call.Refuse(CannotServe);
    SendContactCode(call, "gsm:", "SMS", call.User().phone, PhoneCodeLifetime);
    call.Answer(true);
}

void SendAccountMailCode(const Call<Opcodes::SendEmailOtp>& call)
{
    if (call.User().email.isEmpty() || call.User().emailVerified)
        return call.Refuse(CannotServe);
    SendContactCode(call, "mail:", "E-mail", call.User().email, MailCodeLifetime);
    call.Answer(true);
}

// The first verification of an account brings a gift.
template <Opcodes Opcode>
void CheckContactCode(const Call<Opcode>& call, const char* purpose, bool& verified)
{
    Account& account = call.User();
    if (call.world.codes.Check(CodeRecipient(purpose, account), Text(call.request)) != CodeVerdict::Accepted)
        return call.Refuse(CannotServe);
    verified = true;
    const bool gift = account.SeeFirst(QString("gift:") + purpose);
    if (gift)
        account.ledger.push_back({call.CurrentWeek(), BudgetSource::Gift, LinkGift, Now().toSecsSinceEpoch()});
    call.Answer(DataProfileUpdate{.UpdatedProfile = true, .ProfileUpdateGift = gift});
}

void VerifyAccountPhone(const Call<Opcodes::VerifyGsmOtp>& call)
{
    CheckContactCode(call, "gsm:", call.User().phoneVerified);
}

void VerifyAccountMail(const Call<Opcodes::VerifyEmailOtp>& call)
{
    CheckContactCode(call, "mail:", call.User().emailVerified);
}

} // namespace

void AddLinkHandlers(Router& router)
{
    router.Add(LinkGuestPhone);
    router.Add(ResendLinkCode);
    router.Add(ConfirmLinkCode);
    router.Add(LinkGameServices);
    router.Add(SendAccountPhoneCode);
    router.Add(SendAccountMailCode);
    router.Add(VerifyAccountPhone);
    router.Add(VerifyAccountMail);
}

} // namespace kestrova::devserver
