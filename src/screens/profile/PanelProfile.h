#pragma once

#include "core/Service.h"
#include "screens/profile/account/InnerPanelMyProfile.h"
#include "screens/profile/team/InnerPanelUserTeamDetail.h"
#include "screens/profile/team/InnerPanelUserTeamSummaryDetailStadium.h"
#include "screens/profile/team/InnerPanelUserTeamSummaryDetailUniform.h"
#include "ui/panels/base/StandalonePanel.h"
#include "ui/panels/data/ProfilePanelData.h"
#include "ui/panels/headers/TitleHeaderView.h"

namespace kestrova {

/// One team's profile, the user's own or another's: the header with the crest, and the team-detail tab; the own one
/// also has the tab of the account.
class PanelProfile : public StandalonePanel, public ITitleHeader, public Findable<PanelProfile>
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(InnerPanelUserTeamDetail, innerPanelUserTeamDetail)
    FIELD(InnerPanelMyProfile, innerPanelMyProfile)
    FIELD(InnerPanelUserTeamSummaryDetailUniform, m_armaPanel)
    FIELD(InnerPanelUserTeamSummaryDetailStadium, m_stadiumPanel)
    STATE(bool, isMine, IsMine, false)
    /// The tab shown, as a ProfileState.
    STATE(int, tab, Tab, 0)

public:
    void SetData(const DataUserTeamDetails& data);
    const DataUserTeamDetails& Data() const { return _data; }
    /// The id of the team shown, or the empty id when the record has none.
    Guid ShownUserId() const { return _data.userId.value_or(Guid()); }

    ProfileState State() const { return _state; }
    /// Raises StateChanged also for the tab already shown.
    void SetState(ProfileState state);
    Event<ProfileState> StateChanged;

    MyObject& TeamDetailTab() const;
    MyObject& MyProfileTab() const;

    /// Asks the crest and the stadium cards to draw themselves anew.
    void UpdateProfilInfo();

    bool NavbarEnabled() const override { return true; }
    bool IgnoreClearStack() const override { return IsMine(); }
    TitleHeaderView::Data TitleHeaderData() override;

protected:
    void AfterInitialize() override;

private:
    DataUserTeamDetails _data;
    ProfileState _state = ProfileState::TeamDetail;
};

} // namespace kestrova
