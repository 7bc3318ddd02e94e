#pragma once

#include "core/Service.h"
#include "game/squad/model/SquadPlayer.h"
#include "ui/panels/base/InnerPanel.h"
#include "ui/panels/data/SquadPanelData.h"

namespace kestrova {

/// One footballer or coach, over the screen that opened him: his figures, his points, the league table and what the
/// edited squad can do with him. Its bars and tabs find it above them and follow its events.
class PanelPlayerDetails : public InnerPanel, public Findable<PanelPlayerDetails>
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// The panel that `part` lies in. It fails outside one.
    static PanelPlayerDetails& Around(const QQuickItem* part);

    void SetData(const PanelPlayerDetailProvider::Data& data);

    /// Null until the data is given.
    const SquadPlayer* SquadMemberData() const { return _squadMemberData.get(); }
    /// For viewing only, without the squad actions.
    bool IsUseless() const { return _isUseless; }
    bool IsFromAlreadySelectedPlayer() const { return _isFromAlreadySelectedPlayer; }
    void SetIsFromAlreadySelectedPlayer(bool selected);

    /// Takes the member of a pitch card out of the edited squad, and returns to the squad screen.
    void RemoveSquad(const SquadPlayer& card);
    /// Closes this panel and, unless that is the squad screen, the one it lies over.
    void DependentPanelDeactivate();

    /// With a new member, and with the same one whenever the panel is shown again.
    Event<SquadPlayer> PlayerDataChanged;
    Event<bool> IsFromAlreadySelectedPlayerChanged;

protected:
    void Initialize() override;
    void Registration() override;
    void OnShown() override;

private:
    void TakePlace();
    void AnnounceMember();

    std::shared_ptr<const SquadPlayer> _squadMemberData;
    bool _isUseless = false;
    bool _isFromAlreadySelectedPlayer = false;
};

} // namespace kestrova
