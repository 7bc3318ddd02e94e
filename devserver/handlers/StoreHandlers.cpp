#include "devserver/handlers/Router.h"
#include "devserver/views/StoreViews.h"

namespace kestrova::devserver {

namespace {

void GetStore(const Call<Opcodes::GetNewStore>& call)
{
    call.Answer(Catalogue(call));
}

void ListOffers(const Call<Opcodes::GetBundles>& call)
{
    call.Answer(RunningOffers(call));
}

void FindOfferFor(const Call<Opcodes::GetBundlesWithProductId>& call)
{
    for (const DataBundle& offer : RunningOffers(call)) {
        if (ProductKey(*FindProduct(*offer.MainProductName)) == call.request)
            return call.Answer(offer);
    }
    call.Answer(std::nullopt);
}

} // namespace

void AddStoreHandlers(Router& router)
{
    router.Add(GetStore);
    router.Add(ListOffers);
    router.Add(FindOfferFor);
}

} // namespace kestrova::devserver
