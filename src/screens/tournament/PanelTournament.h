#pragma once

#include "engine/controls/Controls.h"
#include "protocol/Catalogue.h"
#include "protocol/records/TournamentRecords.h"
#include "screens/tournament/leaderboard/InnerPanelTournamentLeaderboard.h"
#include "screens/tournament/matches/InnerPanelTournamentMatches.h"
#include "ui/panels/base/NavbarElement.h"
#include "ui/panels/base/StandalonePanel.h"
#include "ui/panels/headers/HeaderTabs.h"
#include "ui/panels/headers/TournamentSelectionHeaderView.h"
#include "ui/panels/headers/WeekSelectionHeaderView.h"

namespace kestrova {

class SquadMember;

KESTROVA_ENUM(TournamentState, Default = -1, Leaderboard = 0, Match = 1);

/// The one-on-one tournament: the leaderboard of a tournament on one tab and the user's matches of a week on the
/// other, each with its own header bar. It opens the footballer, team and information screens that its parts ask for.
class PanelTournament : public StandalonePanel,
                        public IWeekSelectionHeader,
                        public ITournamentSelectionHeader,
                        public INavbarElement
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(HeaderTabs, headerTabs)
    FIELD(InnerPanelTournamentLeaderboard, panelLeaderboard)
    FIELD(InnerPanelTournamentMatches, panelTournamentMatches)
    FIELD(QQuickItem, matchContent)
    FIELD(QQuickItem, rankingContent)

public:
    /// The live tournament screen, if any.
    static PanelTournament* Instance() { return _instance; }

    TournamentState State() const { return _tournamentState; }
    void TournamentStateChanged(TournamentState state);
    /// The week that the week header shows, or none.
    std::optional<ReceiveDataWeek> SelectedWeek() const;

    bool NavbarEnabled() const override { return true; }
    kestrova::NavbarButtonType NavbarButtonType() const override { return NavbarButtonType::Tournament; }
    WeekSelectionHeaderView::Data WeekHeaderData() override;
    TournamentSelectionHeaderView::Data TournamentHeaderData() override;

protected:
    void Initialize() override;
    void Registration() override;
    void AfterInitialize() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void HeaderCheck();
    void OnSelectedWeekChanged(const std::optional<ReceiveDataWeek>& week);
    void OnTournamentLeaderBoardSelected(const DataTournament& tournament);
    void InfoAction();
    void OnCardSelected(SquadMember* card);
    HeaderViewData Buttons();

    static inline QPointer<PanelTournament> _instance;
    std::optional<DataTournament> _dataTournament;
    TournamentState _tournamentState = TournamentState::Default;
};

} // namespace kestrova
