/*
 * Teaches the panel providers to open and to refill the footballer's detail panel. Both ways end
 * in SetData, but opening builds a new panel, while a refill works on an existing one.
 */
#include "screens/footballer_details/PanelPlayerDetails.h"
#include "ui/panels/navigation/Providers.h"

namespace kestrova {
namespace {

MyUI* OpenPlayerDetails(const std::shared_ptr<PanelPlayerDetailProvider::Data>& data)
{
    // This comes before the creation, so that Instance() can only mean the earlier panel.
    if (PanelPlayerDetails* open = PanelPlayerDetails::Instance())
        open->DeActivate();
    auto* panel = data->parent ? PanelService::CreatePanel<PanelPlayerDetails>(data->parent.data())
                               : PanelService::CreatePanel<PanelPlayerDetails>();
    Require(panel, "The panel").SetData(*data);
    return panel;
}

} // namespace

void RegisterFootballerDetailsFeature(ServiceStack&)
{
    using Data = PanelPlayerDetailProvider::Data;
    Providers::CustomWithData<Data>(PanelTypes::PlayerDetail, OpenPlayerDetails);
    Providers::Refill<PanelPlayerDetails, Data>(PanelTypes::PlayerDetail, &PanelPlayerDetails::SetData);
}

} // namespace kestrova
