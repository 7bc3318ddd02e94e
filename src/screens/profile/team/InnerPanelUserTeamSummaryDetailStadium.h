#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/CustomisationRecords.h"
#include "screens/profile/ProfileDetailsCard.h"

namespace kestrova {

/// The stadium card: the picture and its two tinted masks. On the own profile it leads to the stadium editor.
class InnerPanelUserTeamSummaryDetailStadium : public ProfileDetailsCard
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Picture, imgStadium)
    FIELD(Picture, imgStadiumMaskOne)
    FIELD(Picture, imgStadiumMaskTwo)

public:
    void UpdatePanel();

protected:
    void Registration() override;
    void AfterInitialize() override;
    void OnBtnDetailsClicked() override;

private:
    Task<> OnStadium(std::optional<DataGetUserStadiumLogo> stadium, ErrorByte error);
};

} // namespace kestrova
