#pragma once

#include "protocol/records/CustomisationRecords.h"
#include "screens/customisation/wizard/CustomizationColorController.h"

#include <map>

namespace kestrova {

/// One thing of a picker, as its template lays it out. (The framework already has a PanelData, the record of an
/// open.)
class PickerData : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// A CustomizationPanelType.
    SETTING(int, customizationPanelType, 0)
    /// The row that receives the picture cells.
    FIELD(QQuickItem, targetGameObject)
    /// Where the thing's colour controller goes.
    FIELD(QQuickItem, colorParent)

public:
    CustomizationPanelType Type() const { return CustomizationPanelType(customizationPanelType); }
    QQuickItem* Target() const { return targetGameObject; }
    QQuickItem* ColorParent() const { return colorParent; }
};

/// What a picker built for one thing.
struct CustomizationPanelData
{
    CustomizationPanelType CustomizationPanelType;
    QPointer<kestrova::CustomizationColorController> CustomizationColorController;
    std::vector<SelectableUI*> SelectableUI;
};

/// A picker of the profile wizard: for each of its things a row of pictures and the thing's two colours. Every pick
/// goes through ViewChanged to the wizard's preview and to the choice that it will save.
class PanelController : public MyUI
{
    Q_OBJECT
    QML_ELEMENT
    FIELD_LIST(PickerData, m_panelData)

public:
    void SpawnObjects();
    /// Shows a stored choice. From now on the picker edits `data` itself.
    void FillData(CustomizationPanelType type, std::shared_ptr<CustomizeData> data);
    void OnColorUpdated(QPoint pair, CustomizationPanelType type);
    void UpdateView(CustomizationPanelType type);

    const std::vector<CustomizationPanelData>& Built() const { return _customizationPanelDatas; }

    /// The wizard's ChangeTheView.
    Event<CustomizationPanelType, const CustomizeData&> ViewChanged;

private:
    void OnClickedSelectable(SelectableUI* cell);

    std::vector<CustomizationPanelData> _customizationPanelDatas;
    std::map<CustomizationPanelType, std::shared_ptr<CustomizeData>> _savedPanelData;
};

} // namespace kestrova
