#pragma once

#include "core/EnumNames.h"
#include "engine/controls/Controls.h"
#include "protocol/records/PointRecords.h"
#include "protocol/records/TribuneRecords.h"
#include "screens/fan_league/InnerPanelEventsFanLeaguePopUp.h"
#include "ui/panels/base/StandalonePanel.h"
#include "ui/panels/headers/TitleHeaderView.h"
#include "ui/panels/headers/WeekSelectionHeaderView.h"

namespace kestrova {

class InnerPanel;

KESTROVA_ENUM(PanelFanLeagueState, SelectedTeam = 0, SelectedTeamOrderPoint = 1, Tribune = 2)

/// Present and all zero: the player has not joined a tribune yet. An absent id counts as having one.
bool HasNoTribune();

/// The fan league: the clubs to choose a tribune from, the ranking of the tribunes, or the fans of one, with the
/// player's own standing beneath. The chooser shows the title bar, the two rankings the week bar.
class PanelFanLeague : public StandalonePanel, public ITitleHeader, public IWeekSelectionHeader
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, imgHandle)
    FIELD(Button, btnPointStatus)
    FIELD(Button, btnTribunes)
    FIELD(QQuickItem, contentInnerPanelPopUpTransform)
    FIELD(QQuickItem, contentPanel)
    FIELD(InnerPanelEventsFanLeaguePopUp, bottomPanel)
    FIELD(Button, btnChangeTribune)
    FIELD(Picture, imgAssistantPanel)
    // Which tab is the current one; the template draws the marker beneath it.
    STATE(bool, rankingTab, RankingTab, true)

public:
    PanelFanLeagueState State() const { return _state; }
    void SetState(PanelFanLeagueState value);
    void SetDatas(const std::vector<DataTribuneRanking>& datas);
    const std::vector<DataTribuneRanking>& Datas() const { return _datas; }
    /// The screen's own copy of the last ranking, which the fans list takes its tribunes from.
    const std::vector<DataTribuneRanking>& DatasTribuneRanking() const { return _datasTribuneRanking; }
    InnerPanel* ActivatedPanel() const { return _activatedPanel; }

    /// After a join: the ranking of the tribunes.
    void OpenInnerPanelSelectedTeamOrderPoint();
    /// Asks for the ranking of a week (the empty id's text: the whole season), unless the fans list shows.
    void OnWeekSelectedCallback(const QString& weekId);

    bool NavbarEnabled() const override { return true; }
    TitleHeaderView::Data TitleHeaderData() override;
    WeekSelectionHeaderView::Data WeekHeaderData() override;

protected:
    void Initialize() override;
    void Registration() override;
    void AfterInitialize() override;

private:
    void OnRankingTabClicked();
    void OnTribuneTabClicked();
    void OnChangeTribuneClicked();
    void SetUpHeaders();
    /// The ranking or fans list just made follows the week bar, which starts on the whole season.
    void HookWeekHeader();
    void SetActivatedPanel(InnerPanel* panel);
    void SetTabs(bool rankingCurrent);
    void ShowChangeButton(bool shown);
    void OpenInfo();
    void OnTribunes(const OptionalList<DataTribuneRanking>& list, std::optional<std::uint8_t> error);

    PanelFanLeagueState _state = PanelFanLeagueState::SelectedTeam;
    bool _isTribuneClicked = false;
    std::vector<DataTribuneRanking> _datas;
    std::vector<DataTribuneRanking> _datasTribuneRanking;
    QPointer<InnerPanel> _activatedPanel;
    std::optional<Guid> _tappedTribune;
};

} // namespace kestrova
