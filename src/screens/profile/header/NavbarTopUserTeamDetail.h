#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/PointRecords.h"
#include "screens/profile/ProfileSection.h"
#include "screens/profile/header/ProfileEmblem.h"
#include "ui/panels/data/ProfilePanelData.h"

namespace kestrova {

/// The profile's header: crest, team name, registration date, the account number to copy, the legend mark, the
/// name's edit button and the two tabs. The last three only on the user's own profile.
class NavbarTopUserTeamDetail : public ProfileSection
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(ProfileEmblem, emblem)
    FIELD(Button, btnChangeTeamName)
    FIELD(Button, btnTeamDetail)
    FIELD(Button, btnProfile)
    FIELD(Button, btnAccountNumberCopy)
    FIELD(Label, txtTeamName)
    FIELD(Label, txtRegistrationDate)
    FIELD(Label, txtAccountNumber)
    FIELD(QQuickItem, navbarBtnsParent)
    FIELD(QQuickItem, objAccountNumber)
    FIELD(QQuickItem, m_legendImage)

public:
    /// Fills the header from the shown team. The own profile takes its name and legend mark from the session, which
    /// follows a rename or a new membership that the record does not know of.
    void SetData();
    void SetRegistrationDate(DateTime date);

protected:
    void Registration() override;
    void AfterInitialize() override;
    void OnShown() override;

private:
    bool IsMine() const;
    void OnStateChanged(ProfileState state);
    void OnBtnChangeTeamNameClicked();
    void OnBtnAccountNumberCopyClicked();
    void OnEmblem(const std::optional<DataGetUserEmblem>& emblem, ErrorByte error);

    bool _started = false;
};

} // namespace kestrova
