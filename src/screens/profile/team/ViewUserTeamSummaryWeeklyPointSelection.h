#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/PointRecords.h"
#include "ui/panels/base/BaseView.h"

namespace kestrova {

/// One week of the points summary: the week's points as a bar against the best week. One cell in the whole
/// application is the selected one.
class ViewUserTeamSummaryWeeklyPointSelection : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnSelf)
    FIELD(Label, txtTotalPoint)
    FIELD(Label, txtWeek)
    STATE(bool, selected, Selected, false)
    STATE(double, fillAmount, FillAmount, 0)

public:
    static ViewUserTeamSummaryWeeklyPointSelection* SelectedView() { return _selectedView; }
    /// Raises SelectedChanged at every change, also to none.
    static void SetSelectedView(ViewUserTeamSummaryWeeklyPointSelection* cell);
    static inline Event<ViewUserTeamSummaryWeeklyPointSelection*> SelectedChanged;

    /// The best week's points; 0 counts as 1.
    void SetMax(int max) { _max = max == 0 ? 1 : max; }
    const ReceiveDataUserTeamSummaryWeeklyPointDetails& SummaryData() const { return _summaryData; }
    void SetSummaryData(const ReceiveDataUserTeamSummaryWeeklyPointDetails& summary);

protected:
    void Registration() override;
    void OnDestroy() override;

private:
    static inline QPointer<ViewUserTeamSummaryWeeklyPointSelection> _selectedView;
    int _max = 1;
    ReceiveDataUserTeamSummaryWeeklyPointDetails _summaryData;
};

} // namespace kestrova
