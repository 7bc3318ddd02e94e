#pragma once

#include "screens/customisation/editors/CustomisationEditor.h"

namespace kestrova {

/// The stored stadium of the last answer. Its masks go with the stadium; their marks are kept but not used.
struct SelectedStadiumInfo
{
    Guid stadiumID;
    Guid maskID;
    Guid mask2ID;
    QString color1;
    QString color2;
};

/// The stadium editor: a stadium and the colours of its two tinted areas, on three looping strips over a preview.
class PanelStadiumController : public CustomisationEditor
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Picture, m_mainStadium)
    FIELD(Picture, m_mainStadiumMaskOne)
    FIELD(Picture, m_mainStadiumMaskTwo)
    FIELD(StadiumScroller, stadiumScroller)

public:
    bool NavbarEnabled() const override { return false; }
    const DataSetUserStadium& Selection() const { return _savedDataSelection; }
    void OnBackButtonClicked() { DeActivate(); }

    /// Raised at a save in the tutorial, before the choice is sent.
    Event<DataSetUserStadium> TutorialStadiumSelect;

protected:
    QString TitleKey() const override { return "TXT_PANEL_STADIUM_HEADER_TITLE"; }
    void Registration() override;
    void AfterInitialize() override;
    void SaveButtonClicked() override;

private:
    Task<> LoadChoices();
    Task<> Save(DataSetUserStadium stadium);
    void OnGetStadiumData(const std::optional<DataStadiumLogoList>& answer, ErrorByte error);
    void Fill(DataStadiumLogoList answer);
    void LoadStadium();
    void OnSetStadiumData(bool saved, ErrorByte error);

    void OnStadiumSelection(const StadiumCellData& data);
    void OnColor1Selection(const ColorCellData& data);
    void OnColor2Selection(const ColorCellData& data);

    DataStadiumLogoList _panelStadiumData;
    DataSetUserStadium _savedDataSelection;
    SelectedStadiumInfo selectedStadiumInfo;
};

} // namespace kestrova
