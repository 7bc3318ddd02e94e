/*
 * Shows and hides a cell's selection mark; selecting, by tap or from code, also raises OnSelected,
 * while removing the mark raises nothing.
 */
#include "screens/customisation/wizard/SelectableUI.h"

namespace kestrova {

void SelectableUI::Registration()
{
    MyUI::Registration();
    m_selectedImageGameObject->setVisible(false);
    m_buttonObject->Clicked.Subscribe(this, [this] { OnSelect(); });
}

void SelectableUI::OnSelect()
{
    m_selectedImageGameObject->setVisible(true);
    OnSelected.Raise(this);
}

void SelectableUI::DeSelect()
{
    m_selectedImageGameObject->setVisible(false);
}

} // namespace kestrova
