#pragma once

#include "screens/leagues/rows/ViewMyLeagues.h"
#include "ui/panels/base/NavbarElement.h"
#include "ui/panels/base/StandalonePanel.h"
#include "ui/panels/headers/TitleHeaderView.h"

namespace kestrova {

/// The leagues that the user belongs to, behind the Leagues button of the bottom bar, with the ways to join or
/// create one. The server decides which leagues are listed and all their figures.
class PanelLeagues : public StandalonePanel, public INavbarElement, public ITitleHeader
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnJoinDefaultLeague)
    FIELD(Button, btnnCreateDefaultLeague)
    FIELD(RecyclingList, contentPanel)
    FIELD(QQuickItem, layoutNoJoinedLeague)

public:
    bool NavbarEnabled() const override { return true; }
    kestrova::NavbarButtonType NavbarButtonType() const override { return kestrova::NavbarButtonType::Leagues; }
    TitleHeaderView::Data TitleHeaderData() override;

    // For the league tutorial to point at.
    Button* GetJoinLeagueButton() const { return btnJoinDefaultLeague; }
    Button* GetCreateLeagueButton() const { return btnnCreateDefaultLeague; }

    void SendGetJoinedLeagueListRequest();
    /// Adds a row for the league at the end of the list.
    void OnNewLeagueCreated(const ReceiveDataMyLeagues& league);
    /// Opens the league search; the argument changes nothing.
    void JoinLeague(bool isLegendLeague);

protected:
    void Initialize() override;
    void Registration() override;
    void OnShown() override;
    void OnStart() override;
    void OnHidden() override;

private:
    void OnReceiveJoinedLeagueList(const OptionalList<ReceiveDataMyLeagues>& leagues,
                                   std::optional<std::uint8_t> error);
    void CreateLeague();

    std::vector<ReceiveDataMyLeagues> _leagues;
};

} // namespace kestrova
