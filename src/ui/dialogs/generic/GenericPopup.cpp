/*
 * Builds one item per block under a shared parent, which is shown while it is in use and hidden on
 * closing.
 */
#include "ui/dialogs/generic/GenericPopup.h"

#include "engine/scene/Templates.h"

namespace kestrova {

void GenericPopup::Setup(const std::vector<ContainerData>& blocks)
{
    DestroyChildren(containerParent);
    containerParent->setVisible(true);
    for (const ContainerData& block : blocks)
        Templates::Instance()->Create<ContainerPopup>(containerParent)->Setup(block);
}

void GenericPopup::ClosePopup()
{
    containerParent->setVisible(false);
    DestroyChildren(containerParent);
}

void GenericPopup::Testing()
{
    // The button's action closes the popup, and so destroys the very block that the button belongs
    // to.
    Setup({{.title = "Test Title"},
           {.icon = "sports_soccer"},
           {.description = "Some descript bla bla bla"},
           {.onButtonAction = [this] { ClosePopup(); }, .buttonText = "OK"}});
}

} // namespace kestrova
