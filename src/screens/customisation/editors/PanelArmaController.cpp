/*
 * Loads the crest's parts and colours, lets four strips change a preview, and saves the result.
 * Fill works out the stored ids and then fills the strips, whose selections arrive in the handlers
 * that update both the preview and _armaSelectionData. Saving puts the new crest on the user's
 * profile without waiting for the server. Until the answer comes, _beforeSave keeps the former
 * crest and _wearing can still stop a crest whose pictures are loading; OnSetArmaData uses both to
 * undo a failed save.
 */
#include "screens/customisation/editors/PanelArmaController.h"

#include "core/Log.h"
#include "foundation/pictures/RemotePicture.h"
#include "net/ServerFetchHelper.h"
#include "protocol/ErrorCodes.h"
#include "screens/customisation/editors/EditorOutcome.h"
#include "session/GameManager.h"
#include "user/state/UserProfile.h"

namespace kestrova {

namespace {

// Null when no cell has the id, as for a stored part that PartsOf dropped because it has no
// picture.
std::shared_ptr<SpriteCellData> FindPart(const SpriteScroller& strip, const Guid& id)
{
    for (const auto& cell : strip.Cells())
        if (cell->SpriteData.Guid == id)
            return cell;
    return nullptr;
}

void FillStrip(SpriteScroller& strip, const std::vector<SpriteData>& parts, const Guid& stored)
{
    std::vector<std::shared_ptr<SpriteCellData>> cells;
    for (const SpriteData& part : parts) {
        cells.push_back(std::make_shared<SpriteCellData>());
        cells.back()->SpriteData = part;
    }
    // The strip must have its cells before the search, which reads them from the strip itself.
    strip.GenerateData(cells);
    if (const auto storedCell = FindPart(strip, stored))
        strip.CheckInitialJump(storedCell);
}

/// The id of the last part that is marked, else of the first part.
Guid StoredPart(const OptionalList<DataEmblemList>& parts)
{
    Guid stored;
    for (const DataEmblemList& part : Items(parts))
        if (part.IsSelected)
            stored = part.Id;
    // With nothing marked, the first part stands in; an empty list leaves the id empty.
    if (stored.IsEmpty() && !Items(parts).empty())
        stored = Items(parts).front().Id;
    return stored;
}

/// The address of the part with `id`.
QString UrlOf(const std::vector<SpriteData>& parts, const Guid& id)
{
    const auto found = std::ranges::find(parts, id, &SpriteData::Guid);
    return found == parts.end() ? QString() : found->Url;
}

/// Puts the saved crest up once its pictures have come: at once where the preview shows them already, later where
/// the preview is still loading them. It goes on after the editor closes, unless the server has refused the crest.
Task<> WearCrest(Task<QImage> icon, Task<QImage> shape, QColor colourOne, QColor colourTwo, CancellationToken refused)
{
    // The initialisers run in order, so the icon is awaited before the shape. The colours were
    // copied at the call, so a colour tapped in the meantime does not get into this crest.
    ArmaData crest{
        .IconSprite = co_await icon, .MaskSprite = co_await shape, .ColorOne = colourOne, .ColorTwo = colourTwo};
    // Tested after both waits, since the refusal can arrive while the pictures are still loading.
    if (!refused.IsCancelled())
        UserProfile::Instance()->SetArmaDataDetails(crest);
}

} // namespace

bool PanelArmaController::NavbarEnabled() const
{
    return !GameManager::IsInTutorial();
}

void PanelArmaController::Registration()
{
    CustomisationEditor::Registration();
    spriteScroller->OnSelection.Subscribe(this, &PanelArmaController::OnSpriteSelection);
    spriteBackScroller->OnSelection.Subscribe(this, &PanelArmaController::OnSelectionBack);
    colorScroller1->OnSelection.Subscribe(this, &PanelArmaController::OnColor1Selection);
    colorScroller2->OnSelection.Subscribe(this, &PanelArmaController::OnColor2Selection);
}

void PanelArmaController::AfterInitialize()
{
    CustomisationEditor::AfterInitialize();
    // Not awaited, so the panel finishes its start and is filled when the answer comes.
    LoadChoices();
}

Task<> PanelArmaController::LoadChoices()
{
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::GetArmaData>();
    OnGetArmaData(answer.data, answer.error);
}

Task<> PanelArmaController::Save(DataSetUserEmblem crest)
{
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::SetArmaData>(crest);
    OnSetArmaData(answer.data, answer.error);
}

void PanelArmaController::OnGetArmaData(const std::optional<DataEmblemListNew>& answer, ErrorByte error)
{
    // After an error or an empty answer nothing is filled and FadeIn is not called, so content
    // that OnShown made transparent stays that way.
    if (!error && answer)
        Fill(*answer);
}

void PanelArmaController::Fill(DataEmblemListNew answer)
{
    _armaData = std::move(answer);
    // A user without stored colours starts with the palette's last colour for the icon and the one
    // before it for the background.
    selectedArmaInfo.color1 = ColourIdOr(_armaData.IconColor, 0);
    selectedArmaInfo.color2 = ColourIdOr(_armaData.BackgroundColor, 1);
    // Has to come before LoadArma, which fills the strips from the lists and ids set here.
    TakeParts();
    FadeIn();
    // Not awaited, so the part strips are filled without waiting for the colour strips to settle.
    LoadColors(selectedArmaInfo.color1, selectedArmaInfo.color2);
    LoadArma();
}

void PanelArmaController::TakeParts()
{
    // The stored ids are taken from the server's full lists, while the lists below keep only parts
    // with a picture.
    selectedArmaInfo.armaID = StoredPart(_armaData.Icons);
    selectedArmaInfo.maskID = StoredPart(_armaData.Backgrounds);
    m_panelArmaFront = PartsOf(Items(_armaData.Icons));
    m_panelArmaBack = PartsOf(Items(_armaData.Backgrounds));
}

void PanelArmaController::LoadArma()
{
    FillStrip(*spriteScroller, m_panelArmaFront, selectedArmaInfo.armaID);
    FillStrip(*spriteBackScroller, m_panelArmaBack, selectedArmaInfo.maskID);
}

void PanelArmaController::OnSpriteSelection(const SpriteCellData& data)
{
    // The id is noted at once and does not wait for the picture, so a save made while it loads
    // already sends the new part.
    _armaSelectionData.IconId = data.SpriteData.Guid;
    ShowRemotePicture(m_mainIcon, data.SpriteData.Url, SpriteData::Lifetime);
}

void PanelArmaController::OnSelectionBack(const SpriteCellData& data)
{
    _armaSelectionData.BackgroundId = data.SpriteData.Guid;
    ShowRemotePicture(m_mainArma, data.SpriteData.Url, SpriteData::Lifetime);
}

void PanelArmaController::OnColor1Selection(const ColorCellData& data)
{
    _armaSelectionData.IconColor = data.Color.id;
    // The tint also serves as a store: SaveButtonClicked reads the crest's first colour back from
    // this picture, and its second from m_mainArmaBackground.
    m_mainArma->SetTint(data.Color.color);
}

void PanelArmaController::OnColor2Selection(const ColorCellData& data)
{
    _armaSelectionData.BackgroundColor = data.Color.id;
    m_mainArmaBackground->SetTint(data.Color.color);
}

void PanelArmaController::SaveButtonClicked()
{
    // A part not chosen yet becomes the first one in its strip. With an empty strip the id stays
    // empty, and the save ends below before the profile is touched or anything is sent.
    if (_armaSelectionData.BackgroundId.IsEmpty() && !m_panelArmaBack.empty())
        _armaSelectionData.BackgroundId = m_panelArmaBack.front().Guid;
    if (_armaSelectionData.IconId.IsEmpty() && !m_panelArmaFront.empty())
        _armaSelectionData.IconId = m_panelArmaFront.front().Guid;
    if (_armaSelectionData.IconId.IsEmpty() || _armaSelectionData.BackgroundId.IsEmpty())
        return Log::Warning("The crest editor has no parts to save.");
    // Colours not chosen yet are sent as palette ids, here the first colour and below the second.
    if (Text(_armaSelectionData.IconColor).isEmpty())
        _armaSelectionData.IconColor = "0";
    if (Text(_armaSelectionData.BackgroundColor).isEmpty())
        _armaSelectionData.BackgroundColor = "1";

    // Must be read before WearCrest, which can replace the crest in the profile at once when the
    // pictures are already there.
    _beforeSave = UserProfile::Instance()->ArmaDataDetails();
    // The preview's own loads, which a picture that it already shows completes at once.
    const auto picture = [](const Picture* preview, const std::vector<SpriteData>& parts, const Guid& id) {
        return LoadRemotePictureFor(preview, UrlOf(parts, id), SpriteData::Lifetime);
    };
    // The token comes from _wearing, which is how a failed answer can still hold back this crest.
    WearCrest(picture(m_mainIcon, m_panelArmaFront, _armaSelectionData.IconId),
              picture(m_mainArma, m_panelArmaBack, _armaSelectionData.BackgroundId), m_mainArma->Tint(),
              m_mainArmaBackground->Tint(), _wearing.Renew());
    Save(_armaSelectionData);
    // The tutorial is told of the choice right after the request is started, not when the server
    // has confirmed it.
    if (GameManager::IsInTutorial())
        TutorialArmaColorSelected.Raise(_armaSelectionData);
}

void PanelArmaController::OnSetArmaData(bool saved, ErrorByte error)
{
    if (!error && saved) {
        // The new crest is now the valid one, so there is nothing left to go back to.
        _beforeSave.reset();
        if (tutorialVariant)
            return DeActivate();
        return ShowEditorOutcome(EditorOutcome::CrestSaved);
    }
    // The crest went up at once; one that the server refused must not stay, nor go up later.
    _wearing.Cancel();
    // The exchange empties _beforeSave while restoring it, so the same former crest is not put
    // back twice. If the profile had no crest before the save, this step is skipped.
    if (_beforeSave)
        UserProfile::Instance()->SetArmaDataDetails(*std::exchange(_beforeSave, std::nullopt));
    // Only the SetJersey code counts as a refusal by the server; other errors are shown as a
    // failed save.
    const bool refused = ErrorAs<JerseyErrorCodes>(error) == JerseyErrorCodes::SetJersey;
    ShowEditorOutcome(refused ? EditorOutcome::CrestRefused : EditorOutcome::CrestFailed);
}

} // namespace kestrova
