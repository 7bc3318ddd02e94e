/*
 * Lets one button, mark and picture serve the different pickers: the owner sets index and type
 * after creating a cell and hears of its selection through the event. The three subclasses add no
 * behaviour of their own, but let Templates create each kind by its class.
 */
#pragma once

#include "engine/controls/Controls.h"
#include "screens/customisation/wizard/ProfileSpriteDatas.h"
#include "ui/panels/base/MyUI.h"

namespace kestrova {

/// A cell of the profile wizard's pickers: a picture or a colour at a place of its list, with a selection mark.
class SelectableUI : public MyUI
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, m_selectedImageGameObject)
    FIELD(Button, m_buttonObject)
    FIELD(Picture, image)

public:
    virtual void OnSelect();
    virtual void DeSelect();
    // Qt reports effective visibility, so a marked cell inside a hidden parent reads as unmarked.
    bool IsMarked() const { return m_selectedImageGameObject->isVisible(); }
    Picture& Image() const { return *image; }

    Event<SelectableUI*> OnSelected;
    int Index = 0;
    // Tells a handler that serves several things, such as the picker's, to which of them the cell
    // belongs.
    CustomizationPanelType CustomizationPanelType = CustomizationPanelType::Arma;

protected:
    void Registration() override;
};

class SelectArma : public SelectableUI
{
    Q_OBJECT
    QML_ELEMENT

public:
    void OnSelect() override { SelectableUI::OnSelect(); }
    void DeSelect() override { SelectableUI::DeSelect(); }
};

class SelectColor : public SelectableUI
{
    Q_OBJECT
    QML_ELEMENT

public:
    void OnSelect() override { SelectableUI::OnSelect(); }
    void DeSelect() override { SelectableUI::DeSelect(); }
};

class SelectStadium : public SelectableUI
{
    Q_OBJECT
    QML_ELEMENT

public:
    void OnSelect() override { SelectableUI::OnSelect(); }
    void DeSelect() override { SelectableUI::DeSelect(); }
};

} // namespace kestrova
