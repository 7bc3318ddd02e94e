#pragma once

#include "core/Service.h"
#include "core/Task.h"

namespace kestrova {

/// Remembers for each user which of the popups that follow a save were shown today and this week.
class SquadSavePopup : public Service<SquadSavePopup>
{
public:
    enum class Popup
    {
        Weekly,
        Redirection,
        JokerSuggestion
    };

    struct Flags
    {
        bool firstSaveOfTheWeek = false;
        bool firstSaveOfTheDay = false;
        bool redirectionPopupSeen = false;
        bool jokerSuggestionPopupSeen = false;
        bool weeklySavePopupSeen = false;
    };

    SquadSavePopup();

    const Flags& Current() const { return _flags; }
    /// Loads the flags for the server's day and week, or joins the load that is under way.
    Task<> CheckCache();
    /// Records `popup`, and the save itself once the day's or the week's popups are done.
    Task<> MarkSeen(Popup popup);
    void Dispose() { _flags = {}; }

private:
    Task<> Load();
    Task<> RecordFinishedSaves();

    Flags _flags;
    Task<> _load = Completed();
};

} // namespace kestrova
