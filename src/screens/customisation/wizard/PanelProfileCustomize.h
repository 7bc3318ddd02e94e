#pragma once

#include "screens/customisation/wizard/PanelController.h"
#include "ui/panels/base/StandalonePanel.h"

namespace kestrova {

/// The profile wizard: the team's name on its first page, which the server must accept before the user goes on,
/// then a crest, a team logo and a stadium from the app's own pictures, each with two colours, over a live preview.
class PanelProfileCustomize : public StandalonePanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnBackToHomePanel)
    FIELD(Button, m_leftArrowButton)
    FIELD(Button, m_rightArrowButton)
    FIELD(Label, m_headerTitleText)
    /// The text key of each page's title.
    SETTING(QStringList, m_titleNames, {})
    FIELD_LIST(QQuickItem, m_middlePanels)
    FIELD(Label, m_warningUsernameText)
    FIELD(InputField, m_inputField)
    FIELD(Picture, m_selectedArmaFront)
    FIELD(Picture, m_selectedArmaMaskOne)
    FIELD(Picture, m_selectedArmaMaskTwo)
    FIELD(Picture, m_selectedTeamLogoFront)
    FIELD(Picture, m_selectedTeamLogoBack)
    FIELD(Picture, m_selectedStadium)
    FIELD(Picture, m_selectedStadiumMaskOne)
    FIELD(Picture, m_selectedStadiumMaskTwo)
    FIELD(Button, m_saveButton)
    FIELD_LIST(PanelController, m_panelController)
    /// For the page dots.
    STATE(int, currentPageIndex, CurrentPageIndex, 0)
    STATE(int, pageCount, PageCount, 0)

public:
    bool NavbarEnabled() const override { return false; }

    void ChangeTheView(CustomizationPanelType type, const CustomizeData& data);
    void OnLeftPageButtonClicked();
    void OnRightPageButtonClicked();
    void OnSaveButtonClicked();

    /// The choice being edited, as it would be saved.
    PanelProfileCustomizationData Choice() const;
    bool IsUsernameChecked() const { return _usernameChecked; }

protected:
    void Registration() override;
    void AfterInitialize() override;

private:
    void UpdateActivePanel();
    void CheckTheInputField();
    Task<> LoadChoices();
    Task<> Rename(QString name);
    Task<> Save(PanelProfileCustomizationData choice);
    void OnUsernameChanged(const OptionalText& name, ErrorByte error);
    void OnDataFetched(const std::optional<PanelProfileCustomizationData>& answer, ErrorByte error);
    void FillData();
    std::shared_ptr<CustomizeData>& MemberOf(CustomizationPanelType type);

    struct Choices
    {
        std::shared_ptr<CustomizeData> ArmaData;
        std::shared_ptr<CustomizeData> TeamBackgroundData;
        std::shared_ptr<CustomizeData> StadiumData;
    };
    std::optional<Choices> _panelProfileCustomizationData;
    bool _usernameChecked = false;
    QString _userName;
};

} // namespace kestrova
