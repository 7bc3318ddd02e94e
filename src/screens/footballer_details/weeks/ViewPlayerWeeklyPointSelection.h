#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/PointRecords.h"
#include "ui/panels/base/BaseView.h"

namespace kestrova {

/// One week of the strip: its points as a bar once it is played, its opponent before that. A tap asks for the week's
/// breakdown, and the strip selects the cell when that arrives.
class ViewPlayerWeeklyPointSelection : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnSelf)
    FIELD(Label, txtTotalPoint)
    FIELD(Label, txtWeek)
    FIELD(Picture, imgOpponentTeamIcon)
    STATE(bool, selected, Selected, false)
    STATE(bool, played, Played, false)
    STATE(bool, hasOpponent, HasOpponent, false)
    /// The week's points against those of the best week, from 0 to 1.
    STATE(double, fillAmount, FillAmount, 0)

public:
    static ViewPlayerWeeklyPointSelection* SelectedView() { return _selectedView; }
    static void SetSelectedView(ViewPlayerWeeklyPointSelection& cell);
    static inline Event<ViewPlayerWeeklyPointSelection*> SelectedViewChanged;

    /// Asks the server for one week's breakdown of a footballer or a coach.
    static void RequestWeek(bool isPlayer, std::optional<Guid> weekId, std::optional<Guid> memberId);
    void RequestOwnWeek() const;

    const ISquadMemberSummaryWeeksPointDetails& SummaryData() const { return _summaryData; }
    /// `max` is the largest weekly total of the strip.
    void SetSummaryData(ISquadMemberSummaryWeeksPointDetails summary, int max);

    // The week's breakdown, once it has been received.
    std::optional<ReceiveDataPlayerWeeklyPointDetails> PlayerData;
    std::optional<ReceiveDataCoachWeeklyPointDetails> CoachData;

protected:
    void Registration() override;
    void OnHidden() override;

private:
    static inline QPointer<ViewPlayerWeeklyPointSelection> _selectedView;
    ISquadMemberSummaryWeeksPointDetails _summaryData;
};

} // namespace kestrova
