#pragma once

#include "screens/customisation/wizard/SelectableUI.h"

#include <QPoint>

namespace kestrova {

class PanelController;

/// The two colours of one thing in the profile wizard: a row of colour cells for each.
class CustomizationColorController : public MyUI
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, m_scrollRectFront)
    FIELD(QQuickItem, m_scrollRectBack)

public:
    void Inject(PanelController* controller, CustomizationPanelType type);
    void SpawnColors(const std::vector<QColor>& colours);
    /// Marks the stored colours, which passes them on as a tap would.
    void FillColorData(CustomizationPanelType type, QPoint pair);
    void OnColorUpdated(CustomizationPanelType type);

    QPoint SavedColorData() const { return _savedColorData; }
    const std::vector<SelectableUI*>& FrontCells() const { return _selectableUIFrontList; }
    const std::vector<SelectableUI*>& BackCells() const { return _selectableUIBackList; }

private:
    SelectableUI& SpawnCell(QQuickItem* row, int index, const QColor& colour);
    static void MarkOnly(const std::vector<SelectableUI*>& cells, int index);
    void OnClickedFrontSelectableUI(SelectableUI* cell);
    void OnClickedBackSelectableUI(SelectableUI* cell);
    /// Takes the mark from the other cells of the list.
    static void Choose(const std::vector<SelectableUI*>& cells, const SelectableUI& chosen);

    std::vector<SelectableUI*> _selectableUIFrontList;
    std::vector<SelectableUI*> _selectableUIBackList;
    QPoint _savedColorData{-1, -1};
    QPointer<PanelController> _panelController;
    CustomizationPanelType _customizationPanelType = CustomizationPanelType::Arma;
};

} // namespace kestrova
