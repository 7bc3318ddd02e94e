#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/CustomisationRecords.h"
#include "screens/profile/ProfileDetailsCard.h"
#include "screens/profile/header/ProfileEmblem.h"

namespace kestrova {

/// The crest card. On the own profile it leads to the crest editor.
class InnerPanelUserTeamSummaryDetailUniform : public ProfileDetailsCard
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(ProfileEmblem, emblem)

public:
    /// Asks for the shown team's crest; every answer of that request is drawn, whoever asked.
    void UpdatePanel();

protected:
    void Registration() override;
    void AfterInitialize() override;
    void OnBtnDetailsClicked() override;

private:
    void OnEmblem(const std::optional<DataGetUserEmblem>& emblem, ErrorByte error);
};

} // namespace kestrova
