/*
 * Links a fuel card to an account and removes it again, each step confirmed by an SMS code, and
 * credits budget earned with the card. AskForCode issues a code under a recipient string, and
 * LinkCard or RemoveCard must rebuild the same string to check it. The account's fuelCardNumber is
 * the shared state: empty means no card, and each handler here tests it. Changes to the account
 * come before the answer, and a new budget total is announced after it.
 */
#include "devserver/Time.h"
#include "devserver/handlers/Pushes.h"
#include "devserver/handlers/Router.h"
#include "devserver/rules/FuelCard.h"
#include "devserver/views/AccountViews.h"
#include "protocol/ErrorCodes.h"

namespace kestrova::devserver {

namespace {

using enum ViRivoErrorCodes;

// Link and removal codes share this lifetime and the digit count below, so a change here alters
// both flows.
constexpr std::chrono::seconds FuelCodeLifetime{180};
constexpr int FuelCodeDigits = 6;

// A code names what it confirms, so that one asked for a plate cannot link another.
QString LinkRecipient(const Account& account, const QString& plate)
{
    // The plate goes in through PlateKey, so asking and linking meet on the same recipient as long
    // as both spellings give the same key.
    return QString("fuel-card-link/%1/%2").arg(account.id.ToString(), PlateKey(plate));
}

QString RemovalRecipient(const Account& account)
{
    return "fuel-card-removal/" + account.id.ToString();
}

bool PlateTakenByAnother(const World& world, const Account& account, const QString& plate)
{
    bool taken = false;
    world.accounts.ForEach([&](const Account& other) {
        // The card number decides whether a plate is in use, as RemoveCard clears it. The caller's
        // own account is left out, and the |= keeps an earlier hit while ForEach goes on through
        // the other accounts.
        taken |= other.id != account.id && PlateKey(other.fuelCardPlate) == PlateKey(plate) &&
                 !other.fuelCardNumber.isEmpty();
    });
    return taken;
}

void AskForLinkCode(const Call<Opcodes::GetViRivoOtp>& call, const QString& plate)
{
    Account& account = call.User();
    if (!account.fuelCardNumber.isEmpty())
        return call.Refuse(UserAlreadyHasACardRegistered);
    if (plate.isEmpty())
        return call.Refuse(DataCannotBeEmpty);
    if (!FindFuelCard(plate))
        return call.Refuse(CardNotFound);
    if (PlateTakenByAnother(call.world, account, plate))
        return call.Refuse(CardIsAlreadyInUse);
    const QString code = call.world.codes.Issue(LinkRecipient(account, plate), FuelCodeLifetime, FuelCodeDigits);
    call.world.Print(QString("SMS code for the fuel card of %1: %2").arg(plate, code));
    call.Answer(true);
}

void AskForRemovalCode(const Call<Opcodes::GetViRivoOtp>& call)
{
    Account& account = call.User();
    if (account.fuelCardNumber.isEmpty())
        return call.Refuse(CardAlreadyDeleted);
    // RemoveCard sets this flag and nothing here clears it, so an account may link, remove and
    // link again, but its second removal is refused at this point.
    if (account.fuelCardRemoved)
        return call.Refuse(NoRightToRemoveVIRivo);
    const QString code = call.world.codes.Issue(RemovalRecipient(account), FuelCodeLifetime, FuelCodeDigits);
    call.world.Print(QString("SMS code for removing the fuel card of %1: %2").arg(account.fuelCardPlate, code));
    call.Answer(true);
}

void AskForCode(const Call<Opcodes::GetViRivoOtp>& call)
{
    // One opcode serves both flows. A removal needs no plate from the request, because the account
    // already holds it.
    if (call.request.DeleteTransaction)
        return AskForRemovalCode(call);
    AskForLinkCode(call, Text(call.request.PlateNo).trimmed());
}

void LinkCard(const Call<Opcodes::RegisterViRivoNew>& call)
{
    Account& account = call.User();
    const QString plate = Text(call.request.PlateNo).trimmed();
    // The plate is trimmed just as in AskForCode before it enters the recipient. A code issued for
    // removal, for another plate key or for another account is filed under a different string and
    // does not match.
    if (call.world.codes.Check(LinkRecipient(account, plate), Text(call.request.PinId)) != CodeVerdict::Accepted)
        return call.Refuse(InvalidOTP);
    const KnownFuelCard* card = FindFuelCard(plate);
    if (!card)
        return call.Refuse(CardNotFound);
    // A code may have been asked for before a card was linked, so the test from AskForLinkCode is
    // repeated here. Without it a second link would overwrite the first card.
    if (!account.fuelCardNumber.isEmpty())
        return call.Refuse(UserAlreadyHasACardRegistered);
    // Number and plate are taken from the known card, not from the request, so the account keeps
    // the card's own spelling of the plate.
    account.fuelCardNumber = QString::fromUtf8(card->number);
    account.fuelCardPlate = QString::fromUtf8(card->plate);
    // The sign-up pays once a season, however often the card comes and goes.
    if (std::ranges::none_of(account.ledger,
                             [](const LedgerEntry& entry) { return entry.source == BudgetSource::FuelCardSignUp; })) {
        account.ledger.push_back(
            {call.CurrentWeek(), BudgetSource::FuelCardSignUp, FuelCardSignUpBudget, Now().toSecsSinceEpoch()});
        account.fuelCardSignUpReported = false;
    }
    // The grant runs before the answer is built, since LegendWeeks and JokerRecord read the
    // account that it may have changed.
    const bool legend = GrantPlateCampaignLegend(call.world.season, account);
    call.Answer(ViRivoRegisterReturnData{.ViRivoNo = account.fuelCardNumber,
                                         .IsRewardedLegend = legend,
                                         .VipWeeks = LegendWeeks(account),
                                         .OwnedJokers = JokerRecord(account, call.CurrentWeek())});
    TellTotalBudget(call);
}

void RemoveCard(const Call<Opcodes::RemoveViRivo>& call)
{
    Account& account = call.User();
    if (call.world.codes.Check(RemovalRecipient(account), Text(call.request)) != CodeVerdict::Accepted)
        return call.Refuse(InvalidOTP);
    if (account.fuelCardNumber.isEmpty())
        return call.Refuse(CardAlreadyDeleted);
    account.fuelCardNumber.clear();
    account.fuelCardPlate.clear();
    account.fuelCardRemoved = true;
    call.Answer(true);
}

void CheckFuelPurchases(const Call<Opcodes::GetEarnedPartnerCardBudget>& call)
{
    Account& account = call.User();
    if (account.fuelCardNumber.isEmpty())
        return call.Refuse(CardNotFound);
    // Tested before the settlement, which books its purchases to the current week.
    if (call.world.season.IsOver())
        return call.Refuse(NoActiveWeek);
    call.Answer(SettleFuelPurchases(account, call.CurrentWeek(), Now().toSecsSinceEpoch()));
    TellTotalBudget(call);
}

} // namespace

void AddPartnerCardHandlers(Router& router)
{
    router.Add(AskForCode);
    router.Add(LinkCard);
    router.Add(RemoveCard);
    router.Add(CheckFuelPurchases);
}

} // namespace kestrova::devserver
