/*
 * Builds two matching rows of colour cells and turns a pick in either into a pair of colour
 * indexes, x for the front row and y for the back. Inject comes before SpawnColors, because each
 * cell is stamped with the injected type. A cell's OnSelected leads to the handler of its row,
 * which clears the other marks, updates its half of the pair and hands the whole pair to the panel
 * controller. FillColorData takes the same path by marking cells from code.
 */
#include "screens/customisation/wizard/CustomizationColorController.h"

#include "engine/scene/Templates.h"
#include "screens/customisation/wizard/PanelController.h"

namespace kestrova {

void CustomizationColorController::Inject(PanelController* controller, CustomizationPanelType type)
{
    _panelController = controller;
    _customizationPanelType = type;
}

void CustomizationColorController::SpawnColors(const std::vector<QColor>& colours)
{
    for (int index = 0; index < int(colours.size()); ++index) {
        SelectableUI& front = SpawnCell(m_scrollRectFront, index, colours[index]);
        front.OnSelected.Subscribe(this, &CustomizationColorController::OnClickedFrontSelectableUI);
        _selectableUIFrontList.push_back(&front);
        SelectableUI& back = SpawnCell(m_scrollRectBack, index, colours[index]);
        back.OnSelected.Subscribe(this, &CustomizationColorController::OnClickedBackSelectableUI);
        _selectableUIBackList.push_back(&back);
    }
}

SelectableUI& CustomizationColorController::SpawnCell(QQuickItem* row, int index, const QColor& colour)
{
    SelectableUI& cell = *Templates::Instance()->Create<SelectColor>(row);
    cell.Image().SetTint(colour);
    cell.Index = index;
    cell.CustomizationPanelType = _customizationPanelType;
    return cell;
}

// An index without a cell, such as -1, leaves the row unmarked and raises no event.
void CustomizationColorController::MarkOnly(const std::vector<SelectableUI*>& cells, int index)
{
    for (SelectableUI* cell : cells)
        if (cell->Index != index)
            cell->DeSelect();
    for (SelectableUI* cell : cells)
        if (cell->Index == index)
            cell->OnSelect();
}

void CustomizationColorController::FillColorData(CustomizationPanelType type, QPoint pair)
{
    if (type != _customizationPanelType)
        return;
    // The marks pass the colours on as taps do; with the pair stored first, a colour that matches no cell is not
    // replaced by the one that was there before.
    _savedColorData = pair;
    // With the pair (14, 13) both marks report (14, 13), the front one already with the new back
    // colour.
    MarkOnly(_selectableUIFrontList, pair.x());
    MarkOnly(_selectableUIBackList, pair.y());
}

void CustomizationColorController::OnClickedFrontSelectableUI(SelectableUI* cell)
{
    // The cell has set its own mark before raising the event, so only the others need clearing.
    Choose(_selectableUIFrontList, *cell);
    _savedColorData.setX(cell->Index);
    OnColorUpdated(cell->CustomizationPanelType);
}

void CustomizationColorController::OnClickedBackSelectableUI(SelectableUI* cell)
{
    Choose(_selectableUIBackList, *cell);
    _savedColorData.setY(cell->Index);
    OnColorUpdated(cell->CustomizationPanelType);
}

void CustomizationColorController::Choose(const std::vector<SelectableUI*>& cells, const SelectableUI& chosen)
{
    for (SelectableUI* other : cells)
        if (other->Index != chosen.Index)
            other->DeSelect();
}

void CustomizationColorController::OnColorUpdated(CustomizationPanelType type)
{
    // The pointer is null before Inject and once the picker is destroyed; the pair is then kept
    // but not reported.
    if (_panelController)
        _panelController->OnColorUpdated(_savedColorData, type);
}

} // namespace kestrova
