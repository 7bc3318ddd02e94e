#pragma once

#include "core/Event.h"
#include "core/Guid.h"
#include "core/Service.h"
#include "core/Task.h"

#include <QHash>

namespace kestrova {

/// The platform's store: what is on sale, at what price, and the paying. It is the game server that grants a product.
class Billing : public Service<Billing>
{
public:
    struct Order
    {
        Guid userId;
        QString productId;
        std::optional<Guid> bundleId;
        /// Where the buying began: "store", "special_offer" or the screen that offered the product.
        QString place;
    };

    /// Asks what is on sale. It fails if the store cannot be reached.
    virtual Task<> Connect() = 0;
    /// Gives the transaction id once the order is paid, and fails otherwise.
    virtual Task<QString> Purchase(Order order) = 0;

    bool IsReady() const { return _isReady; }
    bool IsOnSale(const QString& productId) const { return _prices.contains(productId); }
    /// With its currency; empty for a product that is not on sale.
    QString PriceText(const QString& productId) const { return _prices.value(productId); }

    Event<> Ready;

protected:
    void SetPrices(QHash<QString, QString> prices)
    {
        _prices = std::move(prices);
        _isReady = true;
        Ready.Raise();
    }

private:
    QHash<QString, QString> _prices;
    bool _isReady = false;
};

} // namespace kestrova
