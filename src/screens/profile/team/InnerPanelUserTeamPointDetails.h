#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/PointRecords.h"
#include "screens/profile/ProfileDetailsCard.h"
#include "screens/profile/team/ViewUserTeamSummaryWeeklyPointSelection.h"

namespace kestrova {

/// The team-detail card of the shown user's weeks: a strip of bars, and the chosen week's ranking, badge points and
/// total beside the half-season's points. Its buttons open the whole history.
class InnerPanelUserTeamPointDetails : public ProfileDetailsCard
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtSeasonTitle)
    FIELD(Label, txtCurrentWeekPointTitle)
    FIELD(Label, txtCurrentWeekBadgeTitle)
    FIELD(Label, txtCurrentWeekRankingTitle)
    FIELD(Label, txtWeeklyRanking)
    FIELD(Label, txtTotalBadgePoint)
    FIELD(Label, txtOverallRanking)
    FIELD(Label, txtTotalPoint)
    FIELD(QQuickItem, contentPanel)
    FIELD(ScrollView, scRect)
    /// Whether a week is shown; until then the values are hidden.
    STATE(bool, shown, Shown, false)
    /// The own profile also shows this week's point as it comes in.
    STATE(bool, mine, Mine, false)

public:
    void SetSelectedData(const ReceiveDataUserTeamSummaryWeeklyPointDetails& summary);
    const std::optional<DataUserTeamSummaryWeeklyPointDetails>& Datas() const { return _datas; }

protected:
    void Initialize() override;
    void Registration() override;
    void AfterInitialize() override;
    void OnBtnDetailsClicked() override;
    void OnShown() override;

private:
    void OnSummary(const std::optional<DataUserTeamSummaryWeeklyPointDetails>& datas, ErrorByte error);
    void OnCellSelected(ViewUserTeamSummaryWeeklyPointSelection* cell);
    void ScrollToChild(QQuickItem* child);
    static int CurrentNumber();

    std::optional<DataUserTeamSummaryWeeklyPointDetails> _datas;
    std::optional<ReceiveDataUserTeamSummaryWeeklyPointDetails> _selectedData;
    std::map<int, QPointer<ViewUserTeamSummaryWeeklyPointSelection>> _views;
};

} // namespace kestrova
