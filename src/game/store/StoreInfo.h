#pragma once

#include "protocol/records/StoreRecords.h"

namespace kestrova {

/// The popups that explain a category of the store, or some of its contents.
namespace StoreInfo {

using Contents = std::vector<DataProductContent>;

void ShowInfo(const DataProductsCategory& category);
/// Only what concerns `contents`; nothing for the packs that have no such popup.
void ShowInfo(const DataProductsCategory& category, const Contents& contents);
/// The popup of one product in a pack of that kind.
std::optional<DataStoreInfoPopup> InfoFor(const DataStoreInfoPopup& popup, const Contents& contents, PackType pack);
/// Every line on a single content, or the first line on each of several. None without contents.
std::optional<DataStoreInfoPopup> CreateInfoPopup(const DataStoreInfoPopup& popup, const Contents& contents);

} // namespace StoreInfo

} // namespace kestrova
