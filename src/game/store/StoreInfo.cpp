/*
 * Chooses which explanation popup a store category gets and cuts its lines down to the contents in
 * question.
 */
#include "game/store/StoreInfo.h"

#include "game/store/StoreViews.h"

namespace kestrova {

namespace {

bool ExplainsContents(PackType pack)
{
    return pack != PackType::FreeJoker && pack != PackType::KPass && pack != PackType::Mono;
}

} // namespace

void StoreInfo::ShowInfo(const DataProductsCategory& category)
{
    const DataStoreInfoPopup& popup = Require(category.PopupInfo, "The category's popup");
    if (category.PackId == PackType::Legend)
        StorePopups::Instance()->ShowLegendInfo(popup);
    else
        StorePopups::Instance()->ShowInfo(popup);
}

void StoreInfo::ShowInfo(const DataProductsCategory& category, const Contents& contents)
{
    // Checked before the popup is required, so these packs may come without one.
    if (!ExplainsContents(category.PackId))
        return;
    if (const auto popup = CreateInfoPopup(Require(category.PopupInfo, "The category's popup"), contents))
        StorePopups::Instance()->ShowInfo(*popup);
}

std::optional<DataStoreInfoPopup> StoreInfo::InfoFor(const DataStoreInfoPopup& popup, const Contents& contents,
                                                     PackType pack)
{
    // Packs that are not explained by content keep the whole popup here, whereas ShowInfo shows
    // nothing for them.
    return ExplainsContents(pack) ? CreateInfoPopup(popup, contents) : popup;
}

std::optional<DataStoreInfoPopup> StoreInfo::CreateInfoPopup(const DataStoreInfoPopup& popup, const Contents& contents)
{
    if (contents.empty())
        return std::nullopt;
    std::vector<DataLine> lines;
    // The lines follow the order of the contents. For contents A and B and popup lines B1, A1, A2
    // the result is A1, B1; for A alone it is A1, A2. Contents that match no line still give a
    // popup, with just the info text.
    for (const DataProductContent& content : contents) {
        for (const DataLine& line : Items(popup.Lines)) {
            if (line.ProductContentType != content.ProductContentType)
                continue;
            lines.push_back(line);
            if (contents.size() > 1)
                break;
        }
    }
    return DataStoreInfoPopup{lines, popup.InfoText};
}

} // namespace kestrova
