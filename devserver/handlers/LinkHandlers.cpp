/*
 * Turns a guest account into a phone account in two steps, joined by a one-time code. The first
 * request stores the number as unverified and issues a code; a resend issues another for the same
 * number. Confirming the code marks the phone as verified and changes the registration type, after
 * which the first two requests are refused. The account holds the pending number between calls,
 * and the world's code store holds the code.
 */
#include "devserver/Time.h"
#include "devserver/handlers/Pushes.h"
#include "devserver/handlers/Router.h"
#include "devserver/views/Countries.h"
#include "protocol/ErrorCodes.h"
#include "protocol/records/SignInRecords.h"

// Keeping a guest account by linking it to a phone number.
namespace kestrova::devserver {

namespace {

// A little longer than the client counts, so that a code sent in its last second still arrives in time.
constexpr std::chrono::seconds LinkCodeLifetime{125};
constexpr std::int64_t LinkGift = 1'000'000;

// The key under which a code is issued and checked. Both sides must use the same purpose, or Check
// looks under a key that Issue never used.
QString CodeRecipient(const char* purpose, const Account& account)
{
    return QString::fromLatin1(purpose) + account.id.ToString();
}

void SendContactCode(const Caller& caller, const char* purpose, const QString& medium, const QString& address,
                     std::chrono::seconds lifetime)
{
    const QString code = caller.world.codes.Issue(CodeRecipient(purpose, caller.User()), lifetime);
    // The code goes to the server's printed output; medium and address only label that line.
    caller.world.Print(QString("%1 code for %2: %3").arg(medium, address, code));
}

// The budget that comes with the first link of an account, and the message that says so.
QString GiveLinkGift(const Caller& caller, Account& account)
{
    // SeeFirst lets the gift through once per account, so a later call returns the plain message
    // and adds nothing to the ledger.
    if (!account.SeeFirst("gift:link"))
        return caller.Say("Hesabın artık güvende.", "Your account is safe now.");
    account.ledger.push_back({caller.CurrentWeek(), BudgetSource::Gift, LinkGift, Now().toSecsSinceEpoch()});
    return caller
        .Say("Hesabın artık güvende. Hoş geldin hediyesi olarak bu haftaki bütçene %1 ekledik.",
             "Your account is safe now. As a welcome gift we've added %1 to this week's budget.")
        .arg(caller.Money(LinkGift));
}

// Only verified numbers of other accounts count, so a number still waiting for its code blocks
// nobody. The same digits under another country are a different phone.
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
    // Stored before confirmation because ResendLinkCode compares with this number and
    // ConfirmLinkCode verifies it.
    account.phone = number;
    account.phoneCountry = call.request.CountryId;
    account.phoneVerified = false;
    SendContactCode(call, "link:", "SMS", number, LinkCodeLifetime);
    call.Answer(true);
}

void ResendLinkCode(const Call<Opcodes::LinkGuestAccountToSmsResendVerificationSms>& call)
{
    using enum RegisterErrorCodes;
    const Account& account = call.User();
    if (account.registration != RegistrationTypes::Guest)
        return call.Refuse(AlreadyVerified);
    // The empty test matters when no number has been stored yet: without it, an empty number in
    // the request would equal the empty field.
    if (account.phone.isEmpty() || account.phone != Text(call.request.Number) ||
        account.phoneCountry != call.request.CountryId)
        return call.Refuse(NoUserWithGivenCredentials);
    SendContactCode(call, "link:", "SMS", account.phone, LinkCodeLifetime);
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
    // Checked again because two guests can wait for codes to the same number; the first to confirm
    // gets it and the second is refused here.
    if (PhoneIsTaken(call.world, account, account.phone, account.phoneCountry))
        return call.Refuse(PhoneNumberAlreadyExists);
    account.phoneVerified = true;
    account.registration = RegistrationTypes::Phone;
    // GiveLinkGift runs while the answer is being built, so the gift is in the ledger before
    // TellTotalBudget is called.
    call.Answer(DataLinkGuest{true, GiveLinkGift(call, account)});
    TellTotalBudget(call);
}

} // namespace

void AddLinkHandlers(Router& router)
{
    router.Add(LinkGuestPhone);
    router.Add(ResendLinkCode);
    router.Add(ConfirmLinkCode);
}

} // namespace kestrova::devserver
