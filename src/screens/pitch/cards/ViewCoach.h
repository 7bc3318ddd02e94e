/*
 * Declares the coach's card, which holds an optional coach and shares one selection with the other
 * cards of its class.
 */
#pragma once

#include "screens/pitch/cards/SquadMember.h"

namespace kestrova {

/// The coach's card, filled or empty.
class ViewCoach : public SquadMember
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, touchArea)

public:
    struct Data
    {
        LayoutState layoutState = LayoutState::Default;
        std::optional<ReceiveDataGetCoach> coach{};
    };

    static ViewCoach* SelectedCoach() { return _selectedCoach; }
    static void SetSelectedCoach(ViewCoach* card);
    static inline Event<ViewCoach*> CoachSelected;

    void Init(Data data);
    /// Keeps the layout.
    void SetCurrentData(std::optional<ReceiveDataGetCoach> coach);

    const std::optional<ReceiveDataGetCoach>& CurrentData() const { return _currentData; }
    SquadPlayer Member() const override;

protected:
    void Registration() override;

private:
    // A QPointer turns null when the card is deleted, so SelectedCoach() does not dangle. Filling
    // the card anew leaves the selection alone, unlike in ViewPlayer.
    static inline QPointer<ViewCoach> _selectedCoach;
    std::optional<ReceiveDataGetCoach> _currentData;
};

} // namespace kestrova
