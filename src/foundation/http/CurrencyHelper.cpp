/*
 * Asks the exchange rate service for the rates of one currency and picks out the other's, with
 * zero for an answer that gives no usable rate.
 */
#include "foundation/http/CurrencyHelper.h"

#include "core/Log.h"
#include "foundation/http/Util.h"
#include "platform/BuildSettings.h"

#include <QLocale>
#include <QUrl>

namespace kestrova {

Task<Decimal> CurrencyHelper::GetExchangeRate(QString fromCurrency, QString toCurrency)
{
    const QString base = QString::fromLatin1(QUrl::toPercentEncoding(fromCurrency));
    const Util::Payload answer =
        co_await Util::SendGetRequest(Format(BuildSettings::Instance()->exchangeRateUrl, base));
    if (answer.statusCode != 200 || !answer.response)
        co_return Decimal();

    const QJsonValue rate = answer.response->value("rates").toObject().value(toCurrency);
    if (!rate.isDouble()) {
        Log::Error("The exchange rates of {0} hold no number for {1}.", fromCurrency, toCurrency);
        co_return Decimal();
    }
    // Written with the fewest digits that read back as the same double, and no exponent, so 0.1
    // does not bring its binary expansion along.
    co_return Decimal::Parse(QString::number(rate.toDouble(), 'f', QLocale::FloatingPointShortest)).value_or(Decimal());
}

} // namespace kestrova
