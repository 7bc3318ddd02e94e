/*
 * Serves the player's own account form and team name. The form is stored whole as an encoded
 * profile, while email, phone and their verified flags live in fields of the account; reading lays
 * those fields over the stored form, so they win wherever the two differ.
 */
#include "core/TextChecks.h"
#include "devserver/accounts/Credentials.h"
#include "devserver/handlers/Router.h"
#include "protocol/ErrorCodes.h"
#include "protocol/records/AccountRecords.h"
#include "protocol/records/InitialDataRecords.h"

namespace kestrova::devserver {

namespace {

void GetAccountInfo(const Call<Opcodes::GetAccountInfo>& call)
{
    const Account& account = call.User();
    // An empty profile means the form has not been saved yet, so decoding is skipped and a blank
    // form is filled instead.
    auto form = account.profile.isEmpty() ? ReceiveSendDataSetAccountInfo()
                                          : Decode<ReceiveSendDataSetAccountInfo>(account.profile);
    form.registrationType = account.registration;
    form.email = account.email;
    form.VerifiedEmail = account.emailVerified;
    form.phone = account.phone;
    form.VerifiedPhoneNumber = account.phoneVerified;
    form.countryIdForPhone = account.phone.isEmpty() ? std::nullopt : std::optional(account.phoneCountry);
    call.Answer(form);
}

void SetAccountInfo(const Call<Opcodes::SetAccountInfo>& call)
{
    Account& account = call.User();
    const QString email = Text(call.request.email);
    if (email != account.email) {
        const Account* owner = call.world.accounts.WithEmail(email);
        // An empty email is accepted and clears the address. Otherwise it must look like an email
        // and belong to no other account.
        if (!email.isEmpty() && (!LooksLikeEmail(email) || (owner && owner != &account)))
            return call.Refuse(SetAccountInfoErrorCodes::EmailIsNotValid);
        account.email = email;
        // The flag belonged to the old address, so a changed one starts unverified.
        account.emailVerified = false;
    }
    // A verified number is how its owner signs in, so the form cannot replace it.
    if (!account.phoneVerified) {
        account.phone = Text(call.request.phone);
        account.phoneCountry = call.request.countryIdForPhone.value_or(Guid());
    }
    // This may keep a phone that was ignored above; GetAccountInfo overwrites it with the
    // account's own.
    account.profile = Encode(call.request);
    call.Answer(DataProfileUpdate{.UpdatedProfile = true});
}

void Rename(const Call<Opcodes::SetUsername>& call)
{
    const QString name = Text(call.request).simplified();
    if (CheckAsTeamName(name) != TeamNameFault::None)
        return call.Refuse(UsernameOperationsErrorCodes::Validation);
    // The player's own account is left out, so changing just the letter case of one's name is
    // allowed.
    const auto hasTheName = [&](const Account& other) {
        return &other != &call.User() && other.teamName.compare(name, Qt::CaseInsensitive) == 0;
    };
    if (call.world.accounts.Find(hasTheName))
        return call.Refuse(UsernameOperationsErrorCodes::Exists);
    call.User().teamName = name;
    call.User().renamed = true;
    call.Answer(name);
}

} // namespace

void AddAccountHandlers(Router& router)
{
    router.Add(GetAccountInfo);
    router.Add(SetAccountInfo);
    router.Add(Rename);
}

} // namespace kestrova::devserver
