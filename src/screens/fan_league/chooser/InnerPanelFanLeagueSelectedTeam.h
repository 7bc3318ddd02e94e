#pragma once

#include "core/Task.h"
#include "engine/controls/Controls.h"
#include "protocol/records/SeasonRecords.h"
#include "ui/panels/base/InnerPanel.h"

namespace kestrova {

class PanelFanLeague;
class ViewEventsFanLeagueSelectedTeam;

/// The clubs to support, in name order, and the button that joins the chosen club's tribune (or moves to it).
class InnerPanelFanLeagueSelectedTeam : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnAccept)
    FIELD(QQuickItem, contentPanel)

public:
    /// The screen that shows the ranking after a join.
    void SetOwner(PanelFanLeague* owner) { _owner = owner; }
    /// Sorts the clubs by name and builds their cards one by one.
    void SetDatas(const std::vector<DataTeamOfSuperLeague>& teams);
    static const std::vector<DataTeamOfSuperLeague>& Datas() { return _datas; }
    const std::vector<QPointer<ViewEventsFanLeagueSelectedTeam>>& Views() const { return _views; }

protected:
    void Registration() override;
    void AfterInitialize() override;

private:
    Task<> BuildCards();
    void UpdateAccept();
    void OnAccept();
    Task<> Join(Guid teamId);
    void OnJoined(const std::optional<Guid>& tribune, std::optional<std::uint8_t> error);

    QPointer<PanelFanLeague> _owner;
    std::vector<QPointer<ViewEventsFanLeagueSelectedTeam>> _views;
    QString _joining;
    static inline std::vector<DataTeamOfSuperLeague> _datas;
};

} // namespace kestrova
