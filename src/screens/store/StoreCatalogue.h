#pragma once

#include "protocol/records/StoreRecords.h"

#include <QByteArray>

#include <optional>
#include <vector>

namespace kestrova::StoreCatalogue {

/// The shown categories, each with its products on sale, in display order.
using Packs = std::vector<std::pair<DataProductsCategory, std::vector<DataProduct>>>;

/// The shown categories with the products on sale, in display order. Products not on sale leave the catalogue.
Packs OnSale(DataStore& store);
/// Everything that a build of the packs reads: the packs with their products and whether each has ended, and the
/// player's state that the packs and their items show.
QByteArray BuildInputs(const Packs& packs);
/// The store id of the catalogue's first product of that kind.
std::optional<QString> FirstProductOf(ProductRefType type);

} // namespace kestrova::StoreCatalogue
