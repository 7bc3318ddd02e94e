#pragma once

#include "engine/controls/Controls.h"
#include "game/squad/model/SquadPlayer.h"
#include "ui/panels/base/BaseView.h"

namespace kestrova {

/// The entry that the list puts after a tapped row.
struct DataSelectedPlayerDetail
{
    SquadPlayer member;
    /// He is not in the edited squad yet.
    bool isSelectable = false;
    bool isSlotEmpty = false;
};

/// The row under a tapped footballer: what keeps him from playing, and the buttons that pick him or tell more.
class ViewFilteredPlayerDetail : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnGetPlayerDetailPanel)
    FIELD(Button, btnChangePlayer)
    FIELD(Button, btnAddPlayer)
    // Both are empty for a fit footballer.
    STATE(QString, statusArt, StatusArt, {})
    STATE(QString, statusKey, StatusKey, {})
    STATE(bool, inSquad, InSquad, false)

public:
    void SetData(const DataSelectedPlayerDetail& detail);
    QQuickItem* GetButtonAdd() const { return btnAddPlayer; }

protected:
    void Registration() override;

private:
    void ShowStatus();

    SquadPlayer _member;
};

} // namespace kestrova
