/*
 * Passes the button's clicks to the subclass's OnBtnClicked() and copies each raycaster status
 * that UIManager raises onto the button.
 */
#include "ui/panels/base/BaseButton.h"

#include "foundation/views/UIManager.h"

namespace kestrova {

void BaseButton::Registration()
{
    MyUI::Registration();
    btn->Clicked.Subscribe(this, &BaseButton::OnBtnClicked);
    UIManager::OnGraphicRaycasterEnabledStatusChanged.Subscribe(this, [this](bool on) { btn->SetInteractable(on); });
}

} // namespace kestrova
