#pragma once

#include "core/Event.h"
#include "core/Service.h"
#include "core/Task.h"
#include "game/squad/model/SquadData.h"
#include "protocol/records/AnnouncementRecords.h"
#include "protocol/records/LeagueRecords.h"

namespace kestrova {

/// Sends the edited squad and shows what follows: the refusal, the week's point popup, the day's partner popup and
/// joker suggestion, or a toast. It belongs to no screen, and every run ends with one of the first three events.
class PopupAfterSaveSquad : public Service<PopupAfterSaveSquad>
{
public:
    /// The dialogs that the squad feature supplies. Each task ends when its dialog has closed.
    struct Popups
    {
        /// True if the user confirmed it.
        std::function<Task<bool>()> weeklyPoint{};
        std::function<Task<>(JokerRewardTypes)> jokerSuggestion{};
    };

    /// The save and its popups are over.
    static inline Event<> OnSquadSaveOperationCompleted;
    /// The squad was refused, by the server or by the checks before the send, or could not be sent.
    static inline Event<> OnSquadSaveOperationCanceled;
    /// The squad was saved during the main tutorial, which goes on from here.
    static inline Event<> OnCreateTeamSquadResponse;

    /// Asks for the redirection dialog, with the league to offer if there is one. That dialog ends the chain: its OK
    /// raises OnSquadSaveOperationCompleted, and its close button calls OpenSuggestedJokerPopup().
    static inline Event<DataCustomPopupPartnerShip, std::optional<ReceiveDataJoinLeagueView>> RedirectionRequested;
    /// The squad screen asks for the partner's popup that follows an automatic completion.
    static inline Event<DataCustomPopupPartnerShip> PartnerOfferReceived;

    void SetPopups(Popups popups) { _popups = std::move(popups); }

    /// `squad` is the edited squad, which has passed the local checks. Nobody needs to await it.
    Task<> Run(SquadData squad);
    /// The last step: the joker suggestion once a day, or else the toast.
    Task<> OpenSuggestedJokerPopup();

    /// The joker to suggest for a squad that leaves `remainingBudget`, or NoReward.
    static JokerRewardTypes SuggestionFor(const SquadData& squad, qint64 remainingBudget);

private:
    /// Whether the server took the squad; a refusal has been shown.
    Task<bool> Send();
    Task<> ShowPopups(SquadData squad);
    Task<> CheckDailyPopup(bool isFromPointPopup);
    /// Whether the redirection dialog has taken the chain over.
    Task<bool> TryRedirect(DataCustomPopupPartnerShip popup);
    Task<> ShowJokerPopup();

    Popups _popups;
    /// It keeps its last choice while the store offers no jokers.
    JokerRewardTypes _jokerRewardType = JokerRewardTypes::SecondCaptain;
};

} // namespace kestrova
