/*
 * Builds a picker's cells from the asset and keeps one CustomizeData per thing, which picks of
 * pictures and colours edit. A picture pick sets the image index and shows that thing's colour
 * rows; a colour pick arrives from the colour controller as a pair. Both then raise ViewChanged
 * with the edited data. SpawnObjects must run before FillData, which ignores a type that has no
 * entry yet. After FillData the entry is the caller's own object, so edits reach the caller
 * without a copy.
 */
#include "screens/customisation/wizard/PanelController.h"

#include "core/Log.h"
#include "engine/scene/Templates.h"

namespace kestrova {

namespace {

SelectableUI& SpawnPictureCell(CustomizationPanelType type, QQuickItem* row)
{
    if (type == CustomizationPanelType::Stadium)
        return *Templates::Instance()->Create<SelectStadium>(row);
    return *Templates::Instance()->Create<SelectArma>(row);
}

} // namespace

void PanelController::SpawnObjects()
{
    const ProfileSpriteDatas& asset = ProfileSpriteDatas::Asset();
    const int colours = int(asset.ColorData.size());
    for (const PickerData* place : std::as_const(m_panelData)) {
        const CustomizationPanelType type = place->Type();
        auto& colorController = *Templates::Instance()->Create<CustomizationColorController>(place->ColorParent());
        colorController.Inject(this, type);
        colorController.SpawnColors(asset.ColorData);
        CustomizationPanelData built{type, &colorController, {}};

        // Starts with the first picture and the last two colours: 16 colours would give {0, 15,
        // 14}. An entry that the type already has is kept.
        _savedPanelData.try_emplace(type, std::make_shared<CustomizeData>(CustomizeData{0, colours - 1, colours - 2}));
        UpdateView(type);

        const std::vector<QString> sprites = asset.Sprites(type);
        for (int index = 0; index < int(sprites.size()); ++index) {
            SelectableUI& cell = SpawnPictureCell(type, place->Target());
            cell.Image().SetArt(sprites[index]);
            cell.Index = index;
            cell.OnSelected.Subscribe(this, &PanelController::OnClickedSelectable);
            cell.CustomizationPanelType = type;
            // Pushed in index order, so a cell's place in this list equals its Index; FillData
            // looks cells up by place.
            built.SelectableUI.push_back(&cell);
        }
        _customizationPanelDatas.push_back(std::move(built));
    }
    // The colour rows of one thing show at a time, at first those of the first thing.
    for (std::size_t index = 0; index < _customizationPanelDatas.size(); ++index)
        _customizationPanelDatas[index].CustomizationColorController->SetActive(index == 0);
}

void PanelController::OnClickedSelectable(SelectableUI* cell)
{
    for (CustomizationPanelData& built : _customizationPanelDatas) {
        const bool isCellsType = built.CustomizationPanelType == cell->CustomizationPanelType;
        // Done for the other things too, so that their colour rows are hidden.
        built.CustomizationColorController->SetActive(isCellsType);
        if (!isCellsType)
            continue;
        for (SelectableUI* other : built.SelectableUI)
            if (other->Index != cell->Index)
                other->DeSelect();
    }
    if (const auto saved = _savedPanelData.find(cell->CustomizationPanelType); saved != _savedPanelData.end()) {
        saved->second->FirstImageIndex = cell->Index;
        UpdateView(cell->CustomizationPanelType);
    }
}

void PanelController::OnColorUpdated(QPoint pair, CustomizationPanelType type)
{
    const auto saved = _savedPanelData.find(type);
    if (saved == _savedPanelData.end())
        return;
    saved->second->FirstColorIndex = pair.x();
    saved->second->SecondColorIndex = pair.y();
    UpdateView(type);
}

void PanelController::UpdateView(CustomizationPanelType type)
{
    if (const auto saved = _savedPanelData.find(type); saved != _savedPanelData.end())
        ViewChanged.Raise(type, *saved->second);
}

void PanelController::FillData(CustomizationPanelType type, std::shared_ptr<CustomizeData> data)
{
    const auto saved = _savedPanelData.find(type);
    if (saved == _savedPanelData.end())
        return;
    // The entry is replaced before the colours are marked, because the marks write through
    // OnColorUpdated into whatever object the entry points to; in the other order they would
    // change the old one.
    saved->second = data;
    for (CustomizationPanelData& built : _customizationPanelDatas) {
        if (built.CustomizationPanelType != type)
            continue;
        built.CustomizationColorController->FillColorData(type, {data->FirstColorIndex, data->SecondColorIndex});
        // With four pictures the places 0 to 3 pass; a 4 is logged, and the colours set above
        // stay.
        if (data->FirstImageIndex < 0 || data->FirstImageIndex >= int(built.SelectableUI.size())) {
            Log::Warning("The stored {0} picture {1} is not among the wizard's.", type, data->FirstImageIndex);
            continue;
        }
        OnClickedSelectable(built.SelectableUI[data->FirstImageIndex]);
    }
}

} // namespace kestrova
