/*
 * Loads the user's stadium choices, shows them on a strip with two colour strips, and sends the
 * chosen combination back. The answer passes through Fill, which notes the stored choice and then
 * fills the strips. What is picked on a strip comes back through the selection handlers, which
 * update both the preview and _savedDataSelection. A save sends that selection, not the stored
 * choice, so the handlers must be subscribed before the strips report anything.
 */
#include "screens/customisation/editors/PanelStadiumController.h"

#include "core/Log.h"
#include "foundation/pictures/RemotePicture.h"
#include "net/ServerFetchHelper.h"
#include "screens/customisation/editors/EditorOutcome.h"
#include "session/GameManager.h"

namespace kestrova {

namespace {

/// The id of the last image that is marked, else of the last image.
Guid StoredImage(const OptionalList<DataStadiumLogo>& images)
{
    // With marks at places 1 and 3 the id at place 3 is returned, because later marks overwrite
    // earlier ones. An empty list gives an empty id.
    Guid stored;
    for (const DataStadiumLogo& image : Items(images))
        if (image.IsSelected)
            stored = image.Id;
    // The list is checked for being empty because back() on an empty vector is undefined.
    if (stored.IsEmpty() && !Items(images).empty())
        stored = Items(images).back().Id;
    return stored;
}

/// The picture at `place` of one of the server's lists, where it has one.
std::optional<SpriteData> PictureAt(const OptionalList<DataStadiumLogo>& images, std::size_t place)
{
    // The range check comes first, so a mask list shorter than the stadium list gives no picture
    // instead of a read past its end. An address of blanks counts as missing.
    if (place >= Items(images).size() || Text(Items(images)[place].ImageUrl).trimmed().isEmpty())
        return std::nullopt;
    const DataStadiumLogo& image = Items(images)[place];
    return SpriteData{image.Id, Text(image.ImageUrl)};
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
    // After an error the editor stays as it was: nothing is filled and FadeIn is not called.
    if (!error && answer)
        Fill(*answer);
}

void PanelStadiumController::Fill(DataStadiumLogoList answer)
{
    // The answer is stored first because everything below, LoadStadium included, reads the member
    // and not the parameter.
    _panelStadiumData = std::move(answer);
    selectedStadiumInfo.color1 = ColourIdOr(_panelStadiumData.ColorOne, 0);
    selectedStadiumInfo.color2 = ColourIdOr(_panelStadiumData.ColorTwo, 1);
    // This must be set before LoadStadium, which looks for this id among the cells.
    selectedStadiumInfo.stadiumID = StoredImage(_panelStadiumData.Logos);
    selectedStadiumInfo.maskID = StoredImage(_panelStadiumData.MaskOne);
    selectedStadiumInfo.mask2ID = StoredImage(_panelStadiumData.MaskTwo);
    FadeIn();
    LoadColors(selectedStadiumInfo.color1, selectedStadiumInfo.color2);
    LoadStadium();
}

// A stadium goes with the masks at its own place in the server's lists, and only where all three have a picture:
// pairing what is there would give the stadiums after a missing one the wrong masks. The pictures load as their
// cells come into sight.
void PanelStadiumController::LoadStadium()
{
    // With pictures at places 0 and 2 but a mask missing at place 1, two cells result, and the
    // second still carries the masks of place 2. A cell's position can therefore differ from its
    // place in the server's lists.
    std::vector<std::shared_ptr<StadiumCellData>> cells;
    for (std::size_t place = 0; place < Items(_panelStadiumData.Logos).size(); ++place) {
        const auto logo = PictureAt(_panelStadiumData.Logos, place);
        const auto one = PictureAt(_panelStadiumData.MaskOne, place);
        const auto two = PictureAt(_panelStadiumData.MaskTwo, place);
        if (!logo || !one || !two) {
            Log::Warning("Stadium {0} lacks a picture and is left out.", int(place));
            continue;
        }
        auto cell = std::make_shared<StadiumCellData>();
        cell->SpriteData = *logo;
        cell->SpriteData1 = *one;
        cell->SpriteData2 = *two;
        cells.push_back(cell);
    }
    stadiumScroller->GenerateData(cells);
    // The stored stadium is looked up by id, since left-out places shift the positions. If it was
    // itself left out, no cell matches and no initial jump is requested here.
    for (const auto& cell : stadiumScroller->Cells())
        if (cell->SpriteData.Guid == selectedStadiumInfo.stadiumID)
            return stadiumScroller->CheckInitialJump(cell);
}

void PanelStadiumController::OnStadiumSelection(const StadiumCellData& data)
{
    ShowRemotePicture(m_mainStadium, data.SpriteData.Url, SpriteData::Lifetime);
    ShowRemotePicture(m_mainStadiumMaskOne, data.SpriteData1.Url, SpriteData::Lifetime);
    ShowRemotePicture(m_mainStadiumMaskTwo, data.SpriteData2.Url, SpriteData::Lifetime);
    // Only the stadium's id is kept for the save; the masks' ids are not sent.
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
    // Without a selected stadium the first cell stands in. If there are no cells either, nothing
    // is sent.
    if (_savedDataSelection.StadiumLogoId.IsEmpty() && !stadiumScroller->Cells().empty())
        _savedDataSelection.StadiumLogoId = stadiumScroller->Cells().front()->SpriteData.Guid;
    if (_savedDataSelection.StadiumLogoId.IsEmpty())
        return Log::Warning("The stadium editor has no stadium to save.");
    // A colour that no strip has reported is sent as index 0 of the palette.
    if (Text(_savedDataSelection.ColorOne).isEmpty())
        _savedDataSelection.ColorOne = "0";
    if (Text(_savedDataSelection.ColorTwo).isEmpty())
        _savedDataSelection.ColorTwo = "0";
    if (GameManager::IsInTutorial())
        TutorialStadiumSelect.Raise(_savedDataSelection);
    // Save takes the selection by value, so a choice made while the request is under way does not
    // change what is sent.
    Save(_savedDataSelection);
}

void PanelStadiumController::OnSetStadiumData(bool saved, ErrorByte error)
{
    // A refusal without an error code counts as a failure too. Failures are shown in the tutorial
    // as well, while success is shown only outside it.
    if (error || !saved)
        return ShowEditorOutcome(EditorOutcome::StadiumFailed);
    if (!GameManager::IsInTutorial())
        ShowEditorOutcome(EditorOutcome::StadiumSaved);
}

} // namespace kestrova
