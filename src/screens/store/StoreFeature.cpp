/*
 * Connects the store's screens and popups to the services that open them. RegisterStoreFeature
 * adds StoreDialogs as the implementation of StorePopups, then gives the panel types providers
 * whose callbacks fill the panel when it is asked for. The providers of the store screen share
 * PanelStore::Open and differ only in what they do with the screen afterwards; the offers, the
 * joker box and the question are separate panels filled from their own data.
 */
#include "game/store/PurchaseManager.h"
#include "game/store/StoreViews.h"
#include "screens/store/PanelStore.h"
#include "screens/store/dialogs/DialogLegendInfo.h"
#include "screens/store/dialogs/DialogStandardInfo.h"
#include "screens/store/jokerbox/PanelJokerBox.h"
#include "screens/store/offers/PanelSpecialOffer.h"
#include "screens/store/question/PanelQuestionFreeJoker.h"
#include "ui/panels/data/RewardPanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "ui/panels/navigation/Providers.h"

namespace kestrova {

namespace {

/// Shows the store's popups as its dialogs.
class StoreDialogs : public StorePopups
{
    void ShowLegendInfo(const DataStoreInfoPopup& popup) override
    {
        DialogLegendInfo& dialog =
            Require(PanelService::CreateDialog<DialogLegendInfo>(DialogOkayType::LegendInfo), "The dialog");
        dialog.SetAutoClose(true);
        dialog.SetInfoPopupData(popup);
    }

    void ShowInfo(const DataStoreInfoPopup& popup) override { DialogStandardInfo::Show(popup); }
    DialogYesNo& ShowSuccess(const DataStoreInfoPopup& popup) override { return Success(popup); }
    DialogYesNo& ShowSuccess(const DataCustomPopupPartnerShip& popup) override { return Success(popup); }

    // Serves both popup records, as DialogStandardInfo::Show takes either. The dialog is turned
    // into its success form after it is shown, and returned so that the caller can go on with it.
    template <class Popup>
    static DialogYesNo& Success(const Popup& popup)
    {
        DialogStandardInfo& dialog = DialogStandardInfo::Show(popup);
        dialog.ConvertToSuccessPopup();
        return dialog;
    }
};

} // namespace

void RegisterStoreFeature(ServiceStack& services)
{
    services.Add<StoreDialogs>();

    // Every way into the store shows the one store screen, kept between opens; some then scroll it to a pack.
    const auto store = [](PanelTypes type, std::function<void(PanelStore&)> fill) {
        // The provider holds its own copy of `fill`, since the parameter is gone by the time a
        // panel is opened.
        Providers::Custom(type, [fill]() -> MyUI* {
            PanelStore& shown = PanelStore::Open();
            fill(shown);
            return &shown;
        });
    };
    store(PanelTypes::Joker, [](PanelStore&) {});
    // The scroll waits for the packs: until they are built there is no pack to find.
    store(PanelTypes::TripleJoker, [](PanelStore& shown) { shown.ScrollToPackWhenBuilt(ProductRefType::JokerTriple); });
    const auto scrollTo = [](PanelStore& shown, const PanelScrollStoreProvider::Data& data) {
        shown.ScrollToPackWhenBuilt(data.ProductTypeToScroll);
    };
    // The kind to scroll to comes with the request, so this one panel type can lead to different
    // packs.
    Providers::CustomWithData<PanelScrollStoreProvider::Data>(
        PanelTypes::ScrollStore, [scrollTo](const std::shared_ptr<PanelScrollStoreProvider::Data>& data) -> MyUI* {
            PanelStore& shown = PanelStore::Open();
            scrollTo(shown, *data);
            return &shown;
        });
    // Shares `scrollTo` with the provider above, so a refill and an open scroll alike.
    Providers::Refill<PanelStore, PanelScrollStoreProvider::Data>(PanelTypes::ScrollStore, scrollTo);
    // Finds its pack by pack kind, where the scrolls above go by product kind.
    store(PanelTypes::FreeJoker,
          [](PanelStore& shown) { shown.WhenBuilt([](PanelStore& built) { built.ScrollToFreeJoker(); }); });
    store(PanelTypes::Legend,
          [](PanelStore& shown) { shown.WhenBuilt([](PanelStore& built) { built.OnBtnLegendInfoClicked(); }); });
    for (const PanelTypes type : {PanelTypes::Joker, PanelTypes::TripleJoker, PanelTypes::ScrollStore,
                                  PanelTypes::FreeJoker, PanelTypes::Legend})
        Providers::QueueTarget(type, TargetPanel::Store);

    // The offers show every running bundle unless they are given their own list.
    Providers::Plain<PanelSpecialOffer>(PanelTypes::SpecialOffer, [](PanelSpecialOffer& panel) {
        // Read when the panel is filled, not at registration, so it holds the bundles known by
        // then.
        panel.Init(PurchaseManager::Instance()->DataBundleList());
    });
    Providers::WithData<PanelSpecialOffer, PanelSpecialOfferProvider::Data>(
        PanelTypes::SpecialOffer,
        [](PanelSpecialOffer& panel, const PanelSpecialOfferProvider::Data& data) { panel.Init(data.bundleList); });

    Providers::WithData<PanelJokerBox, PanelJokerBoxProvider::Data>(
        PanelTypes::JokerBox,
        [](PanelJokerBox& box, const PanelJokerBoxProvider::Data& data) { box.SetFree(data.isFree); });
    Providers::WithData<PanelQuestionFreeJoker, PanelQuestionFreeJokerProvider::Data>(
        PanelTypes::QuestionFreeJoker,
        [](PanelQuestionFreeJoker& screen, const PanelQuestionFreeJokerProvider::Data& data) {
            screen.SetData(data.dataQuestionFreeJoker);
        });
}

} // namespace kestrova
