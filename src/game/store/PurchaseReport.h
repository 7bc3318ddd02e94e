#pragma once

#include "analytics/stream/KinesisEventsObject.h"
#include "protocol/records/StoreRecords.h"

namespace kestrova {

/// What analytics is told about one completed purchase.
class PurchaseReport
{
public:
    /// `transaction` gives the transaction id: the server's grant can overtake the billing's answer.
    PurchaseReport(QString storeId, bool isSpecialOffer, Task<QString> transaction);

    /// The item names of the jokers in `owned` that the user does not hold yet.
    static QStringList GetRecentlyAddedProductsForEventData(const DataOwnedJokers& owned);

    void SendNewJokers(const DataOwnedJokers& owned) const;
    void SendCompleted() const;
    /// Before the budget is raised.
    void SendPass(qint64 reward, qint64 maxBudget) const;

private:
    static Task<> Send(KinesisEventsObject::Diff diff, Task<QString> transaction);

    QString _storeId;
    QString _source;
    Task<QString> _transaction;
};

} // namespace kestrova
