#pragma once

#include "game/squad/SquadService.h"
#include "screens/pitch/PanelFormation.h"
#include "support/journey/Journey.h"

namespace kestrova {

/// A signed-in client with a pitch on a screen of the test's own, which stands in for the squad screen.
class PitchRig : public Journey, public IPitchHost
{
public:
    /// Signs in the demo player, who holds SecondCaptain but has named none, and shows his edited squad.
    void OpenPitch(const JokerList& moreJokers = {}, bool withSquad = true);
    /// Another pitch, made from `name`, on top of that screen.
    PanelFormation* AddPitch(const QString& name, QRectF area);

    static const SquadData& Edited() { return SquadService::Instance()->GetVirtualSquad(); }
    /// Changes the edited squad and announces it.
    static void Edit(const std::function<void(SquadData&)>& change);
    ViewPlayer* Card(int slot) const { return pitch->CardAt(slot); }
    QString NameAt(int slot) const { return Card(slot)->Member().Name; }
    /// Where the finger is when the dragged copy is over the card.
    QPointF Over(int slot) const;
    void DragCard(int from, int to) { Drag(CentreOf(Card(from)), Over(to)); }

    std::optional<ReceiveDataWeek> SelectedWeek() const override { return selectedWeek; }
    void ShowBudget(qint64 total) override { budgetShown = total; }
    QQuickItem* SaveButton() const override { return screen; }

    QQuickItem* screen = nullptr;
    PanelFormation* pitch = nullptr;
    std::optional<ReceiveDataWeek> selectedWeek;
    std::optional<qint64> budgetShown;
    std::vector<JokerRewardTypes> jokersOffered;
};

} // namespace kestrova
