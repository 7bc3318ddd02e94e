#pragma once

#include "devserver/handlers/Call.h"
#include "devserver/rules/Products.h"
#include "protocol/records/StoreRecords.h"

namespace kestrova::devserver {

// The store as a signed-in caller sees it: what he already holds this week cannot be bought again.
DataStore Catalogue(const Caller& caller);
std::vector<DataBundle> RunningOffers(const Caller& caller);
Guid ProductKey(const Product& product);

// What the caller holds once the product has been granted.
DataBuyStoreProduct Receipt(const Caller& caller, const Product& product);

} // namespace kestrova::devserver
