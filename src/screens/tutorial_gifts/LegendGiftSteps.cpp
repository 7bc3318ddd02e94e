#include "core/Async.h"
#include "foundation/language/Language.h"
#include "game/store/PurchaseManager.h"
#include "game/tutorial/TutorialConstants.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/overlay/TutorialMask.h"
#include "screens/rewards/ProtectionRewardDialog.h"
#include "screens/squad/PanelCreateTeam.h"
#include "screens/store/PanelStore.h"
#include "screens/store/items/PackStoreItems.h"
#include "screens/tutorial_gifts/GiftSteps.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/panels/base/Canvases.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/UserManager.h"

// The steps of a legend's gift, in the order in which they run.
namespace kestrova {

namespace {

using namespace TutorialConstants;

/// The gift's dialog: the one that is open, or a new one. Its OK button leads to the store. Until the success popup
/// the user counts as no legend, so that the store offers the membership.
class LegendRewardDialogSequenceItem : public SequenceItem
{
    Task<> ExecuteAsync(CancellationToken token) override
    {
        UserManager::Instance()->SetTutorialLegendState(true);
        co_await GiftSteps::TapGiftDialog(
            GiftSteps::FindOrCreateDialog<LegendRewardDialog>(), [] { PanelService::OpenPanel(PanelTypes::Joker); },
            token);
    }
};

/// The store's first legend item, whose buy button the steps point at, and every legend buy button, which they
/// unlock.
struct LegendLookup
{
    QPointer<LegendStoreItem> item;
    QList<QPointer<BaseStoreItem>> legends;

    static LegendLookup Find(PanelStore& store)
    {
        LegendLookup lookup;
        for (const QPointer<BaseStoreItem>& item : store.StoreItems()) {
            if (!item || item->PackType() != PackType::Legend)
                continue;
            if (!lookup.item)
                lookup.item = qobject_cast<LegendStoreItem*>(item.data());
            item->SetButtonBuyInteractable(true);
            lookup.legends.append(item);
        }
        lookup.Require();
        return lookup;
    }

    /// Fails once the item or its button has gone.
    void Require() const
    {
        if (!item || !item->ButtonBuy())
            throw Error("legend button object null");
    }

    QQuickItem* Target() const { return item->ButtonBuy(); }
};

/// Shows the membership in the store as free. It waits for no tap: the next step takes it over the same button.
class LegendRewardStoreSequenceItem : public SequenceItem
{
    Task<> ExecuteAsync(CancellationToken token) override
    {
        try {
            co_await GiftSteps::WaitFor([] { return PanelStore::Instance() && PanelStore::Instance()->IsBuilt(); },
                                        token);
            PanelStore& store = *PanelStore::Instance();
            const LegendLookup lookup = LegendLookup::Find(store);
            store.ScrollToLegendPack();
            const QPointer<TutorialMask> mask =
                co_await GiftSteps::Show({TUTORIAL_LEGEND_REWARD_STORE, {lookup.Target()}, false, true}, token);
            lookup.Require();
            lookup.item->OldPriceObject()->setVisible(false);
            co_await WithCancellation(mask->MaskOpenAnimationAsync(), token);
            lookup.Require();
            co_await WithCancellation(lookup.item->InitLegendTutorial(), token);
        } catch (const OperationCanceled&) {
            // The overlay or the item went while they moved.
            GiftSteps::EndUnlessCancelled(token);
        }
    }
};

/// The tap on the free membership: its buttons lock, its price comes back and the success popup opens.
class LegendRewardStoreSecondSequenceItem : public SequenceItem
{
    Task<> ExecuteAsync(CancellationToken token) override
    {
        const LegendLookup lookup = LegendLookup::Find(Require(PanelStore::Instance(), "The store"));
        co_await GiftSteps::ShowAndAwaitTap(
            {TUTORIAL_LEGEND_REWARD_STORE_SECOND, {lookup.Target()}}, [lookup] { Take(lookup); }, token);
    }

    static void Take(const LegendLookup& lookup)
    {
        for (const QPointer<BaseStoreItem>& item : lookup.legends)
            if (item)
                item->SetButtonBuyInteractable(false);
        if (!lookup.item)
            return;
        lookup.item->EndLegendTutorial();
        PurchaseManager& purchases = *PurchaseManager::Instance();
        purchases.CreateSuccessPopup(lookup.item->Id());
        // A membership has no success popup of its own.
        purchases.dialogSuccess = &Dialogs::ShowSuccess(Language::GetValue("TXT_LEGEND_GIFT_SUCCESS_DESC"),
                                                        Language::GetValue("TXT_LEGEND_GIFT_SUCCESS_TITLE"));
    }
};

/// The success popup; its OK button leads to the squad screen, where the user is a legend again.
class LegendRewardSuccessPopupSequenceItem : public SequenceItem
{
public:
    explicit LegendRewardSuccessPopupSequenceItem(QString buttonSprite) : _buttonSprite(std::move(buttonSprite)) {}

private:
    Task<> ExecuteAsync(CancellationToken token) override
    {
        co_await GiftSteps::WaitFor(
            [] { return PurchaseManager::Instance() && PurchaseManager::Instance()->dialogSuccess; }, token);
        const QPointer<DialogOkay> dialog = PurchaseManager::Instance()->dialogSuccess;
        Button& ok = Require(dialog->BtnOk(), "The success popup's button");
        ok.SetIcon(_buttonSprite);
        dialog->SetBtnText(Language::GetValue("TXT_PANEL_STORE_PURCHASE_SUCCESS_BTN_TITLE"));
        co_await GiftSteps::ShowAndAwaitTap(
            {TUTORIAL_LEGEND_REWARD_SUCCESS_POPUP, {dialog, &ok}},
            [dialog] {
                UserManager::Instance()->SetTutorialLegendState(false);
                if (dialog)
                    dialog->DeActivate();
                PanelService::OpenPanel(PanelTypes::CreateTeam);
            },
            token);
    }

    QString _buttonSprite;
};

/// The switch to the second squad, which a legend has.
class LegendRewardCreateTeamSecondSquadSequenceItem : public SequenceItem
{
    Task<> ExecuteAsync(CancellationToken token) override
    {
        co_await GiftSteps::WaitFor([] { return PanelCreateTeam::Instance() != nullptr; }, token);
        const QPointer<NavbarTopCreateTeam> bar = &PanelCreateTeam::Instance()->GetNavbarTopCreateTeam();
        co_await GiftSteps::ShowAndPress(TUTORIAL_LEGEND_REWARD_SECOND_SQUAD, bar->GetObjectSecondSquad(), bar,
                                         &NavbarTopCreateTeam::ButtonSecondSquadClicked, token);
    }
};

/// The assistant that fills the second squad.
class LegendRewardCreateTeamAutoFillSequenceItem : public SequenceItem
{
    Task<> ExecuteAsync(CancellationToken token) override
    {
        PanelCreateTeam& screen = Require(PanelCreateTeam::Instance(), "The squad screen");
        const QPointer<NavbarBottomCreateTeam> bar = &screen.BottomNavBar();
        co_await GiftSteps::ShowAndPress(TUTORIAL_LEGEND_REWARD_AUTOFILL, bar->BtnAutoFormationComplete(), bar,
                                         &NavbarBottomCreateTeam::ButtonAutoFillSquadClicked, token);
    }
};

} // namespace

void GiftSteps::RestoreLegendOffers()
{
    PanelStore* store = PanelStore::Instance();
    if (!store)
        return;
    for (const QPointer<BaseStoreItem>& item : store->StoreItems())
        if (auto* legend = qobject_cast<LegendStoreItem*>(item.data()))
            legend->EndLegendTutorial();
}

Sequence::Items GiftSteps::LegendGift()
{
    return {std::make_shared<LegendRewardDialogSequenceItem>(),
            std::make_shared<LegendRewardStoreSequenceItem>(),
            std::make_shared<LegendRewardStoreSecondSequenceItem>(),
            std::make_shared<LegendRewardSuccessPopupSequenceItem>("workspace_premium"),
            std::make_shared<LegendRewardCreateTeamSecondSquadSequenceItem>(),
            std::make_shared<LegendRewardCreateTeamAutoFillSequenceItem>()};
}

} // namespace kestrova
