#include "screens/customisation/editors/PanelArmaController.h"
#include "screens/customisation/editors/PanelStadiumController.h"
#include "ui/panels/navigation/Providers.h"

namespace kestrova {

namespace {

/// The stadium editor opens only once the server has answered for its stadiums.
PanelTask OpenStadiumEditor()
{
    // Only a refusal keeps the editor shut: the list itself is not read, so an answer without one opens it too.
    const auto answer = co_await PanelService::WhileConnected(ServerFetchHelper::Fetch<Opcodes::GetStadiums>());
    if (answer.HasError())
        throw Error("{0}", answer.error);
    co_return &Providers::Create<PanelStadiumController>();
}

} // namespace

void RegisterCustomisationFeature(ServiceStack&)
{
    Providers::Plain<PanelArmaController>(PanelTypes::Jersey);
    Providers::Custom(PanelTypes::Stadium, OpenStadiumEditor);
}

} // namespace kestrova
