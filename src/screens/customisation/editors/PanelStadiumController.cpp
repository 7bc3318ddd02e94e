#include "screens/customisation/editors/PanelStadiumController.h"

#include "core/Log.h"
#include "net/ServerFetchHelper.h"
#include "screens/customisation/editors/EditorOutcome.h"
#include "session/GameManager.h"

namespace kestrova {

namespace {

/// The id of the last image that is marked, else of the last image.
Guid StoredImage(const OptionalList<DataStadiumLogo>& images)
{
    Guid stored;
    for (const DataStadiumLogo& image : Items(images))
        if (image.IsSelected)
            stored = image.Id;
    if (stored.IsEmpty() && !Items(images).empty())
        stored = Items(images).back().Id;
    return stored;
}

/// The loaded picture of the image at each place of the server's list; null where it did not load.
std::vector<std::optional<SpriteData>> ByServerPlace(const OptionalList<DataStadiumLogo>& images,
                                                     const std::vector<SpriteData>& loaded)
{
    std::vector<std::optional<SpriteData>> places;
    for (const DataStadiumLogo& image : Items(images)) {
        const auto found = std::ranges::find(loaded, image.Id, &SpriteData::Guid);
        places.push_back(found == loaded.end() ? std::nullopt : std::optional(*found));
    }
    return places;
}

void SortByServerPlace(std::vector<SpriteData>& loaded, const OptionalList<DataStadiumLogo>& images)
{
    std::map<Guid, int> places;
    for (const DataStadiumLogo& image : Items(images))
        places.emplace(image.Id, int(places.size()));
    std::ranges::stable_sort(loaded, {}, [&](const SpriteData& sprite) { return places.at(sprite.Guid); });
}

} // namespace

void PanelStadiumController::Registration()
{
    CustomisationEditor::Registration();
    stadiumScroller->OnSelection.Subscribe(this, &PanelStadiumController::OnStadiumSelection);
    colorScroller1->OnSelection.Subscribe(this, &PanelStadiumController::OnColor1Selection);
    colorScroller2->OnSelection.Subscribe(this, &PanelStadiumController::OnColor2Selection);
}

void PanelStadiumController::AfterInitialize()
{
    CustomisationEditor::AfterInitialize();
    LoadChoices();
}

Task<> PanelStadiumController::LoadChoices()
{
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::GetStadiumData>();
    OnGetStadiumData(answer.data, answer.error);
}

Task<> PanelStadiumController::Save(DataSetUserStadium stadium)
{
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::SetStadiumData>(stadium);
    OnSetStadiumData(answer.data, answer.error);
}

void PanelStadiumController::OnGetStadiumData(const std::optional<DataStadiumLogoList>& answer, ErrorByte error)
{
    if (!error && answer)
        Fill(*answer);
}

Task<> PanelStadiumController::Fill(DataStadiumLogoList answer)
{
    _panelStadiumData = std::move(answer);
    selectedStadiumInfo.color1 = ColourIdOr(_panelStadiumData.ColorOne, 0);
    selectedStadiumInfo.color2 = ColourIdOr(_panelStadiumData.ColorTwo, 1);
    co_await LoadImages();
    FadeIn();
    LoadColors(selectedStadiumInfo.color1, selectedStadiumInfo.color2);
    LoadStadium();
}

Task<> PanelStadiumController::LoadImages()
{
    m_panelStadiumOutput = {};
    selectedStadiumInfo.stadiumID = StoredImage(_panelStadiumData.Logos);
    selectedStadiumInfo.maskID = StoredImage(_panelStadiumData.MaskOne);
    selectedStadiumInfo.mask2ID = StoredImage(_panelStadiumData.MaskTwo);
    StadiumOutputData& output = m_panelStadiumOutput;
    const Task<> logos = CustomisationEditor::LoadImages(Items(_panelStadiumData.Logos), &output.StadiumOutput);
    const Task<> ones = CustomisationEditor::LoadImages(Items(_panelStadiumData.MaskOne), &output.MaskOneOutput);
    const Task<> twos = CustomisationEditor::LoadImages(Items(_panelStadiumData.MaskTwo), &output.MaskTwoOutput);
    co_await logos;
    co_await ones;
    co_await twos;
    SortByServerPlace(output.StadiumOutput, _panelStadiumData.Logos);
    SortByServerPlace(output.MaskOneOutput, _panelStadiumData.MaskOne);
    SortByServerPlace(output.MaskTwoOutput, _panelStadiumData.MaskTwo);
}

// A stadium goes with the masks at its own place in the server's lists, and only when all three pictures loaded:
// pairing what happened to load would give the stadiums after a failed picture the wrong masks.
void PanelStadiumController::LoadStadium()
{
    const auto logos = ByServerPlace(_panelStadiumData.Logos, m_panelStadiumOutput.StadiumOutput);
    const auto ones = ByServerPlace(_panelStadiumData.MaskOne, m_panelStadiumOutput.MaskOneOutput);
    const auto twos = ByServerPlace(_panelStadiumData.MaskTwo, m_panelStadiumOutput.MaskTwoOutput);
    std::vector<std::shared_ptr<StadiumCellData>> cells;
    for (std::size_t place = 0; place < logos.size(); ++place) {
        if (!logos[place] || place >= ones.size() || !ones[place] || place >= twos.size() || !twos[place]) {
            Log::Warning("Stadium {0} lacks a picture and is left out.", int(place));
            continue;
        }
        auto cell = std::make_shared<StadiumCellData>();
        cell->SpriteData = *logos[place];
        cell->SpriteData1 = *ones[place];
        cell->SpriteData2 = *twos[place];
        cells.push_back(cell);
    }
    stadiumScroller->GenerateData(cells);
    for (const auto& cell : stadiumScroller->Cells())
        if (cell->SpriteData.Guid == selectedStadiumInfo.stadiumID)
            return stadiumScroller->CheckInitialJump(cell);
}

void PanelStadiumController::OnStadiumSelection(const StadiumCellData& data)
{
    m_mainStadium->SetImage(data.SpriteData.Sprite);
    m_mainStadiumMaskOne->SetImage(data.SpriteData1.Sprite);
    m_mainStadiumMaskTwo->SetImage(data.SpriteData2.Sprite);
    _savedDataSelection.StadiumLogoId = data.SpriteData.Guid;
}

void PanelStadiumController::OnColor1Selection(const ColorCellData& data)
{
    m_mainStadiumMaskOne->SetTint(data.Color.color);
    _savedDataSelection.ColorOne = data.Color.id;
}

void PanelStadiumController::OnColor2Selection(const ColorCellData& data)
{
    _savedDataSelection.ColorTwo = data.Color.id;
    m_mainStadiumMaskTwo->SetTint(data.Color.color);
}

void PanelStadiumController::SaveButtonClicked()
{
    if (_savedDataSelection.StadiumLogoId.IsEmpty() && !stadiumScroller->Cells().empty())
        _savedDataSelection.StadiumLogoId = stadiumScroller->Cells().front()->SpriteData.Guid;
    if (_savedDataSelection.StadiumLogoId.IsEmpty())
        return Log::Warning("The stadium editor has no stadium to save.");
    if (Text(_savedDataSelection.ColorOne).isEmpty())
        _savedDataSelection.ColorOne = "0";
    if (Text(_savedDataSelection.ColorTwo).isEmpty())
        _savedDataSelection.ColorTwo = "0";
    if (GameManager::IsInTutorial())
        TutorialStadiumSelect.Raise(_savedDataSelection);
    Save(_savedDataSelection);
}

void PanelStadiumController::OnSetStadiumData(bool saved, ErrorByte error)
{
    if (error || !saved)
        return ShowEditorOutcome(EditorOutcome::StadiumFailed);
    if (!GameManager::IsInTutorial())
        ShowEditorOutcome(EditorOutcome::StadiumSaved);
}

} // namespace kestrova
