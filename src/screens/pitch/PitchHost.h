#pragma once

#include "core/Event.h"
#include "protocol/Enumerations.h"
#include "protocol/records/SeasonRecords.h"

class QQuickItem;

namespace kestrova {

/// What the pitch needs of the squad screen, which derives from this and calls PanelFormation::SetHost().
class IPitchHost
{
public:
    virtual ~IPitchHost() = default;

    /// The squad screen raises it with the number of the week that it now shows.
    static inline Event<int> WeekChanged;

    virtual std::optional<ReceiveDataWeek> SelectedWeek() const = 0;
    /// The pitch has been given a squad: the top bar is to show this total, and then the remainder.
    virtual void ShowBudget(qint64 weeklyTotalBudget) = 0;
    /// What the tutorial points at once a captain is named.
    virtual QQuickItem* SaveButton() const = 0;
};

/// What the pitch asks of the features that are built on it. Each subscribes as it registers.
struct PitchRequests
{
    /// For the joker information dialog on this joker. Raised only while the store's info buttons are on.
    static inline Event<JokerRewardTypes> JokerInfo;
    /// For the joker products dialog.
    static inline Event<> JokerProducts;
    /// For the notice that squads cannot be saved at present.
    static inline Event<> SavingOffNotice;
    /// A footballer's card was tapped during the main tutorial, which counts it as its button.
    static inline Event<> TutorialCardTapped;

    /// Raises JokerInfo if the store allows it.
    static void OfferJoker(JokerRewardTypes joker);
};

} // namespace kestrova
