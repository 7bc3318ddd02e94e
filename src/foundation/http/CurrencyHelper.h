#pragma once

#include "core/Decimal.h"
#include "core/Task.h"

namespace kestrova::CurrencyHelper {

/// The latest rate between two currencies, by their three-letter codes; 0 if the service's answer holds none.
/// It fails when the request does.
Task<Decimal> GetExchangeRate(QString fromCurrency, QString toCurrency);

} // namespace kestrova::CurrencyHelper
