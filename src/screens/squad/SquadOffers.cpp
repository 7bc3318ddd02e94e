/*
 * Decides which offers the squad screen makes and opens the panels for them. The free joker and
 * the player suggestions go through the action queue, bound to the screen and to the squad panel
 * as target, while the second squad is offered at once. The tutorial flags and the joker state
 * decide whether an offer is due.
 */
#include "screens/squad/SquadOffers.h"

#include "foundation/queue/ActionQueueService.h"
#include "game/squad/JokerService.h"
#include "game/squad/SquadService.h"
#include "game/store/PurchaseManager.h"
#include "net/ServerFetchHelper.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/panels/data/RewardPanelData.h"
#include "ui/panels/data/SquadPanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/TutorialFlags.h"
#include "user/state/UserJokers.h"

namespace kestrova::SquadOffers {
namespace {

Task<> ShowFreeJoker()
{
    DialogOkay& dialog = Dialogs::Show(DialogOkayType::FirstTimeJoker);
    dialog.BtnOkClicked.Subscribe(&dialog, [] { PanelService::OpenPanel(PanelTypes::FreeJoker); });
    // The task ends when the dialog closes, so the queued action lasts as long as the dialog is
    // open.
    return dialog.Closed();
}

Task<> FetchPlayerSuggestion(QPointer<const QObject> screen)
{
    if (!SquadService::IsPlayerSuggestionVisible())
        co_return;
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::OpenPanel>(EnumNumber(PanelTypes::CreateTeam));
    // The screen may have gone and the popup may have been seen during the fetch, so both are
    // tested after the wait; the QPointer is null if the screen was destroyed.
    if (screen && !answer.HasError() && !TutorialFlags::Instance()->SuggestionPopupSeen())
        OpenSuggestions();
}

void Queue(const QString& name, const QObject* screen, std::function<Task<>()> action)
{
    ActionQueueService::Instance()->Enqueue({name, screen, std::move(action), TargetPanel::CreateTeam, {}},
                                            Priority::Default);
}

} // namespace

void QueueFreeJoker(const QObject* screen)
{
    // Without a usage record the free joker counts as not yet used.
    const bool isFreeUsed =
        UserJokers::Instance()->DataJokerUsages() && UserJokers::Instance()->DataJokerUsages()->IsFreeUsed;
    // It offers the first joker: one who already holds a joker, bought since the session began, is past it.
    const bool holdsJokers = !JokerService::Instance()->GetHasJokerList().empty();
    // All conditions must hold, the last being that the store has a free joker category; before
    // the store data arrives GetCategory finds none and nothing is queued.
    if (TutorialFlags::Instance()->IsMainTutorial() && !TutorialFlags::Instance()->IsJokerSideTutorial() &&
        !isFreeUsed && !holdsJokers && GetCategory(PackType::FreeJoker))
        Queue("ShowFreeJoker", screen, ShowFreeJoker);
}

void QueueSuggestions(const QObject* screen)
{
    Queue("FetchPlayerSuggestion", screen, [screen] { return FetchPlayerSuggestion(screen); });
}

void OpenSuggestions()
{
    PanelService::OpenPanel(PanelTypes::SuggestionPlayer, PanelSuggestionPlayerProvider::Data{});
    // Marking the popup as seen here covers every caller, so a fetch that finishes later does not
    // open it again.
    TutorialFlags::Instance()->SetSuggestionPopupSeen(true);
}

void OfferSecondSquad()
{
    // The filter works on a local vector: of three bundles, one a visible LegendOffer, one hidden
    // and one of another type, only the first remains.
    std::vector<DataBundle> offers = Items(PurchaseManager::Instance()->DataBundleList());
    std::erase_if(offers, [](const DataBundle& bundle) {
        return !bundle.CanSee || bundle.BundleType != BundleType::LegendOffer;
    });
    // Without a fitting bundle the user is led to the second squad's place in the store instead.
    if (offers.empty())
        PanelService::OpenPanel(PanelTypes::ScrollStore, PanelScrollStoreProvider::Data{ProductRefType::SecondSquad});
    else
        PanelService::OpenPanel(PanelTypes::SpecialOffer, PanelSpecialOfferProvider::Data{std::move(offers)});
}

// Returns a copy of the first category with that pack. An empty result means either that the store
// data is not there or that no category matches.
std::optional<DataProductsCategory> GetCategory(PackType pack)
{
    if (const auto& store = PurchaseManager::Instance()->DataStore())
        for (const DataProductsCategory& category : Items(store->ListCategories))
            if (category.PackId == pack)
                return category;
    return std::nullopt;
}

} // namespace kestrova::SquadOffers
