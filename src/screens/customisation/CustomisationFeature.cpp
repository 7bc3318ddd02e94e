#include "screens/customisation/editors/PanelArmaController.h"
#include "screens/customisation/editors/PanelStadiumController.h"
#include "ui/panels/navigation/Providers.h"

namespace kestrova {

namespace {

/// The stadium editor opens only once the server has answered for its stadiums.
PanelTask OpenStadiumEditor()
{
    co_await Providers::Fetch<Opcodes::GetStadiums>();
    co_return &Providers::Create<PanelStadiumController>();
}

} // namespace

void RegisterCustomisationFeature(ServiceStack&)
{
    Providers::Plain<PanelArmaController>(PanelTypes::Jersey);
    Providers::Custom(PanelTypes::Stadium, OpenStadiumEditor);
}

} // namespace kestrova
