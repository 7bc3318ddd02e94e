#pragma once

#include "screens/customisation/editors/CustomisationEditor.h"
#include "user/details/ArmaData.h"

namespace kestrova {

/// The stored crest of the last answer.
struct SelectedArmaInfo
{
    Guid armaID;
    Guid maskID;
    QString color1;
    QString color2;
};

/// The crest editor: an icon, a background shape and their two colours on four looping strips, over a live preview.
/// Saving shows the new crest everywhere at once, and takes it back if the server refuses it.
class PanelArmaController : public CustomisationEditor
{
    Q_OBJECT
    QML_ELEMENT
    /// For the copy inside the tutorial's dialog, which closes after a save instead of telling the outcome.
    SETTING(bool, tutorialVariant, false)
    FIELD(Picture, m_mainIcon)
    FIELD(Picture, m_mainArma)
    FIELD(Picture, m_mainArmaBackground)
    FIELD(SpriteScroller, spriteScroller)
    FIELD(SpriteScroller, spriteBackScroller)

public:
    bool NavbarEnabled() const override;
    const DataSetUserEmblem& Selection() const { return _armaSelectionData; }

    /// Raised at a save in the tutorial, after the choice has been sent.
    Event<DataSetUserEmblem> TutorialArmaColorSelected;

protected:
    QString TitleKey() const override { return "TXT_PANEL_PROFILE_PANEL_ARMA_HEADER"; }
    void Registration() override;
    void AfterInitialize() override;
    void SaveButtonClicked() override;

private:
    Task<> LoadChoices();
    Task<> Save(DataSetUserEmblem crest);
    void OnGetArmaData(const std::optional<DataEmblemListNew>& answer, ErrorByte error);
    void Fill(DataEmblemListNew answer);
    void TakeParts();
    void LoadArma();
    void OnSetArmaData(bool saved, ErrorByte error);

    void OnSpriteSelection(const SpriteCellData& data);
    void OnSelectionBack(const SpriteCellData& data);
    void OnColor1Selection(const ColorCellData& data);
    void OnColor2Selection(const ColorCellData& data);

    DataEmblemListNew _armaData;
    DataSetUserEmblem _armaSelectionData;
    SelectedArmaInfo selectedArmaInfo;
    std::vector<SpriteData> m_panelArmaFront;
    std::vector<SpriteData> m_panelArmaBack;
    /// The crest before the save that is on its way, to be shown again if the server refuses it.
    std::optional<std::optional<ArmaData>> _beforeSave;
    /// The saved crest waiting for its pictures before it goes up.
    CancellationSource _wearing;
};

} // namespace kestrova
