#pragma once

#include "protocol/records/TribuneRecords.h"
#include "ui/panels/base/InnerPanel.h"

namespace kestrova {

class ViewEventsFanLeagueSelectedTeamOrderPoint;

/// The ranking of the tribunes for the week of the screen's week bar, in the server's order. Every ranking that
/// arrives while it lives replaces its rows.
class InnerPanelFanLeagueSelectedTeamOrderPoint : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, contentPanel)
    // Whether the list has had an answer, for its empty look.
    STATE(int, count, Count, -1)

public:
    using WeekCallback = std::function<void(const QString&)>;
    void Init(WeekCallback onWeekSelected);
    /// The week bar's choice: through the screen, or sent from here without one.
    void OnWeekSelected(const QString& weekId);
    void SetDatas(const std::vector<DataTribuneRanking>& datas);
    const std::vector<DataTribuneRanking>& Datas() const { return _datas; }
    const std::vector<QPointer<ViewEventsFanLeagueSelectedTeamOrderPoint>>& Views() const { return _views; }

protected:
    void Registration() override;

private:
    void Rebuild();

    WeekCallback _onWeekSelected;
    std::vector<DataTribuneRanking> _datas;
    std::vector<QPointer<ViewEventsFanLeagueSelectedTeamOrderPoint>> _views;
};

} // namespace kestrova
