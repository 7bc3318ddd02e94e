#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/PointRecords.h"
#include "ui/panels/base/BaseView.h"
#include "ui/panels/base/StandalonePanel.h"
#include "ui/panels/headers/TitleHeaderView.h"

namespace kestrova {

class PanelUserTeamPointDetails;

/// A week of the history: points, ranking, badge points, the squad's budget and the legend mark. A tap opens that
/// week's squad.
class ViewUserTeamWeeklyPointDetails : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnDetail)
    FIELD(Label, txtBadgePoint)
    FIELD(Label, txtRanking)
    FIELD(Label, txtWeeklyPoint)
    FIELD(Label, txtWeekNumber)
    FIELD(Label, txtWeekSquadBudget)
    STATE(bool, legend, Legend, false)

public:
    const ReceiveDataUserTeamSummaryWeeklyPointDetails& Data() const { return _data; }
    void SetData(const ReceiveDataUserTeamSummaryWeeklyPointDetails& data);
    void SetTotalPoint(int total) { _totalPoint = total; }

    /// The row tapped last anywhere; the squad screen takes its week.
    static ViewUserTeamWeeklyPointDetails* LastSelectionView() { return _lastSelectionView; }
    /// Kept for the screens that the back stack makes again once the row is gone, until the player signs out.
    static std::optional<ReceiveDataWeek> LastSelectedWeek() { return _lastSelectedWeek; }
    static void ForgetSelection() { _lastSelectedWeek.reset(); }

protected:
    void Registration() override;
    void OnShown() override;

private:
    void OnPointerClick();

    static inline QPointer<ViewUserTeamWeeklyPointDetails> _lastSelectionView;
    static inline std::optional<ReceiveDataWeek> _lastSelectedWeek;
    ReceiveDataUserTeamSummaryWeeklyPointDetails _data;
    int _totalSquadBudget = 0;
    int _totalPoint = 0;
};

/// A user's season week by week, newest first, under the season's total and its two halves.
class PanelUserTeamPointDetails : public StandalonePanel, public ITitleHeader
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, contentPanel)
    FIELD(Label, txtUserTotalPoint)
    FIELD(Label, txtUserOneSeasonTotalPoint)
    FIELD(Label, txtUserSecondSeasonTotalPoint)
    /// No week to list: the rows give way to the empty look.
    STATE(bool, empty, Empty, false)

public:
    const DataUserTeamSummaryWeeklyPointDetails& Datas() const { return _datas; }
    void SetDatas(const DataUserTeamSummaryWeeklyPointDetails& datas);

    bool NavbarEnabled() const override { return true; }
    TitleHeaderView::Data TitleHeaderData() override;

protected:
    void Registration() override;

private:
    Task<> DrawUserPointDetails();
    bool IsOwn() const;

    DataUserTeamSummaryWeeklyPointDetails _datas;
    int _drawing = 0;
};

} // namespace kestrova
