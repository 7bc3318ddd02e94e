/*
 * Fetches prices from the development server and sends purchases to it over HTTP. Both calls build
 * their address first, and that step throws in a release build or without a configured server, so
 * no request goes out then.
 */
#include "game/store/DesktopBilling.h"

#include "core/Async.h"
#include "core/Build.h"
#include "foundation/http/CalvrethHttpClient.h"
#include "platform/BuildSettings.h"

#include <QJsonObject>

namespace kestrova {

namespace {

constexpr Seconds BillingTimeout = 15s;

QString BillingAddress(const char* path)
{
    const QString server = BuildSettings::Instance()->developmentServerUrl;
    if (!DevelopmentBuild || server.isEmpty())
        throw Error("The store is unavailable.");
    return server + path;
}

} // namespace

Task<> DesktopBilling::Connect()
{
    const HttpResponse answer =
        co_await WithTimeout(CalvrethHttpClient::Get(BillingAddress("/products")), BillingTimeout);
    const QJsonObject products = ParseJson(answer.body).object();
    QHash<QString, Price> prices;
    for (const QString& id : products.keys()) {
        // A price that is not a JSON number is treated like a missing one. The number is in
        // hundredths: 1999 stands for 19.99.
        const QJsonObject product = products[id].toObject();
        // A product without a price is not on sale.
        if (const QJsonValue price = product["price"]; price.isDouble())
            prices[id] = {.hundredths = price.toInteger(), .sign = product["currency"].toString()};
    }
    // Prices are handed over once the whole answer is read, so a request that throws does not
    // reach this line.
    SetPrices(prices);
}

Task<QString> DesktopBilling::Purchase(Order order)
{
    const QJsonDocument body(
        QJsonObject{{"userId", order.userId.ToString()}, {"productId", order.productId}, {"place", order.place}});
    const HttpResponse answer =
        co_await WithTimeout(CalvrethHttpClient::PostJson(BillingAddress("/purchase"), body.toJson()), BillingTimeout);
    // An answer without this field gives an empty string, not an exception.
    co_return ParseJson(answer.body)["transactionId"].toString();
}

} // namespace kestrova
