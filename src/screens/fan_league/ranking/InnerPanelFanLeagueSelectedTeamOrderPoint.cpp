/*
 * Keeps the rows of the tribune ranking in step with the last list received. A chosen week goes to
 * the callback given to Init or, without one, out as a request from here. A good answer passes
 * through SetDatas, which stores the list and builds all rows anew.
 */
#include "screens/fan_league/ranking/InnerPanelFanLeagueSelectedTeamOrderPoint.h"

#include "foundation/views/Factory.h"
#include "net/ServerManager.h"
#include "screens/fan_league/ranking/ViewEventsFanLeagueSelectedTeamOrderPoint.h"

namespace kestrova {

void InnerPanelFanLeagueSelectedTeamOrderPoint::Init(WeekCallback onWeekSelected)
{
    _onWeekSelected = std::move(onWeekSelected);
}

void InnerPanelFanLeagueSelectedTeamOrderPoint::Registration()
{
    InnerPanel::Registration();
    // Every answer replaces the rows, whoever asked for it.
    ServerManager::Instance()->RegisterHandler<Opcodes::FanLeagueTribuneGetTribunes>(
        this, [this](const OptionalList<DataTribuneRanking>& list, std::optional<std::uint8_t> error) {
            // A failed answer leaves the earlier rows and count as they are.
            if (!error)
                SetDatas(Items(list));
        });
}

void InnerPanelFanLeagueSelectedTeamOrderPoint::OnWeekSelected(const QString& weekId)
{
    if (_onWeekSelected)
        return _onWeekSelected(weekId);
    // Text that does not parse as an id becomes a default Guid, and the request still goes out
    // with it.
    const Guid week = Guid::Parse(weekId).value_or(Guid());
    ServerManager::Instance()->Send<Opcodes::FanLeagueTribuneGetTribunes>(week);
}

void InnerPanelFanLeagueSelectedTeamOrderPoint::SetDatas(const std::vector<DataTribuneRanking>& datas)
{
    _datas = datas;
    Rebuild();
}

void InnerPanelFanLeagueSelectedTeamOrderPoint::Rebuild()
{
    // A row may have been destroyed elsewhere, which leaves its pointer null.
    for (const QPointer<ViewEventsFanLeagueSelectedTeamOrderPoint>& row : _views)
        if (row)
            row->Destroy();
    _views.clear();
    for (const DataTribuneRanking& tribune : _datas) {
        auto* row = Factory::GetObject<ViewEventsFanLeagueSelectedTeamOrderPoint>(contentPanel);
        if (!row)
            break;
        row->SetData(tribune);
        _views.emplace_back(row);
    }
    // An empty list sets 0, which differs from the initial -1, so an empty answer can be told from
    // none.
    SetCount(int(_datas.size()));
}

} // namespace kestrova
