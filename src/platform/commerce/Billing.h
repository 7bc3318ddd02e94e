#pragma once

#include "core/Culture.h"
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
    struct Price
    {
        qint64 hundredths = 0;
        /// The currency's sign, such as "₺".
        QString sign;
    };

    /// Asks what is on sale. It fails if the store cannot be reached.
    virtual Task<> Connect() = 0;
    /// Gives the transaction id once the order is paid, and fails otherwise.
    virtual Task<QString> Purchase(Order order) = 0;

    bool IsReady() const { return _isReady; }
    bool IsOnSale(const QString& productId) const { return _prices.contains(productId); }
    /// With its currency, in the player's language, which may have changed since the prices came; empty for a
    /// product that is not on sale.
    QString PriceText(const QString& productId) const
    {
        const auto price = _prices.constFind(productId);
        return price == _prices.cend() ? QString() : Culture::Price(price->hundredths, price->sign);
    }

    Event<> Ready;

protected:
    void SetPrices(QHash<QString, Price> prices)
    {
        _prices = std::move(prices);
        _isReady = true;
        Ready.Raise();
    }

private:
    QHash<QString, Price> _prices;
    bool _isReady = false;
};

} // namespace kestrova
