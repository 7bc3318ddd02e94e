/*
 * Turns one completed purchase into analytics events. The constructor fixes the store id, the
 * source and the pending transaction, and the joker and pass reports go through Send, which holds
 * each event back until the transaction id is known. What changed is worked out at the time of the
 * call, so the reports must be made before the new jokers and budget are stored.
 */
#include "game/store/PurchaseReport.h"

#include "analytics/EventPublisher.h"
#include "game/squad/JokerService.h"
#include "user/state/UserBudget.h"
#include "user/state/UserJokers.h"

namespace kestrova {

PurchaseReport::PurchaseReport(QString storeId, bool isSpecialOffer, Task<QString> transaction)
    : _storeId(std::move(storeId)), _source(isSpecialOffer ? "special_offer" : "store"),
      _transaction(std::move(transaction))
{}

// Compares by kind, not by number: if the user holds a second captain and now owns that and a
// pass, the result is just "k_pass". Another copy of a held joker adds nothing.
QStringList PurchaseReport::GetRecentlyAddedProductsForEventData(const DataOwnedJokers& owned)
{
    using enum JokerRewardTypes;
    static constexpr std::pair<JokerRewardTypes, const char*> ItemNames[] = {
        {GoldenSubstitute, "golden_substitute"},
        {GreatQuintet, "great_quintet"},
        {SecondCaptain, "second_captain"},
        {GoldenSubstitutePlus, "golden_substitute_plus"},
        {ProtectionCard, "protection_card"},
        {KPass, "k_pass"},
        {SecondSquad, "second_squad"},
        {AssistantAutoFill, "assistant_autofill"},
        {ExtraTournamentMatch, "extra_tournament_match"}};

    const JokerList& before = JokerService::Instance()->GetHasJokerList();
    const JokerList after = owned.OwnedJokersList();
    QStringList added;
    for (const auto& [kind, name] : ItemNames)
        if (Holds(after, kind) && !Holds(before, kind))
            added.append(name);
    return added;
}

void PurchaseReport::SendNewJokers(const DataOwnedJokers& owned) const
{
    for (const QString& name : GetRecentlyAddedProductsForEventData(owned)) {
        Send({.itemId = name,
              .itemType = "joker",
              .itemAmount = 1,
              .reason = _source,
              .reasonAction = "purchase",
              .reasonId = _storeId},
             _transaction);
    }
}

void PurchaseReport::SendCompleted() const
{
    // Only the part after the last dot counts: "shop.joker.triple" gives "triple_completed". An id
    // without a dot is used whole.
    EventPublisher::NotifyObservers(_storeId.section('.', -1) + "_completed");
    EventPublisher::NotifyObservers("iap_completed");
}

// Two events: the budget gained, with the maximum from before the gain, and the adverts used up,
// as a negative amount. An amount of 20 is sent as -20.
void PurchaseReport::SendPass(qint64 reward, qint64 maxBudget) const
{
    Send({.itemAmount = reward,
          .reason = _source,
          .reasonAction = "purchase",
          .reasonId = _storeId,
          .lastValue = maxBudget},
         _transaction);
    Send({.diffType = KinesisEventsObject::DiffTypes::REMOVE,
          .itemId = "weekly_ad_count",
          .itemAmount = -qint64(UserJokers::Instance()->KPassAmount()),
          .reason = "purchase",
          .reasonAction = _storeId,
          .lastValue = UserBudget::Instance()->CurrentWeeklyAdCount()},
         _transaction);
}

// Static, with its parameters by value, because the wait can outlast the report object, which is a
// local of OnPurchaseCompleted. After a failed payment the event still goes out, with an empty id.
Task<> PurchaseReport::Send(KinesisEventsObject::Diff diff, Task<QString> transaction)
{
    diff.transactionId = co_await transaction;
    KinesisEventsObject::Instance()->SendDiffEvent(diff);
}

} // namespace kestrova
