/*
 * Offers the protection reveal through the action queue and remembers in local preferences that it
 * was played. QueueProtectionReveal enqueues the offer, OfferProtectionReveal shows the overlay
 * and waits until it closes, and the overlay's play button starts PlayProtectionAnimation, which
 * closes it.
 */
#include "foundation/queue/ActionQueueService.h"
#include "foundation/storage/LocalPrefs.h"
#include "screens/pitch/PanelFormation.h"
#include "screens/pitch/PitchRules.h"
#include "user/state/SessionWeek.h"
#include "user/state/UserIdentity.h"

// The protection card's reveal, which each user sees once a week.
namespace kestrova {

namespace {

QString RevealPlayedKey()
{
    const auto week = SessionWeek::Instance()->CurrentWeekId();
    // User and week are both part of the key, so a new week starts unplayed. The text must stay as
    // spelled, or stored marks would no longer be found.
    return "ParotectionAnimationPlayed" + UserIdentity::Instance()->UserId().ToString() +
           (week ? week->ToString() : "");
}

} // namespace

bool PanelFormation::IsProtectionAnimationPlayed()
{
    return LocalPrefs::GetInt(RevealPlayedKey()) == 1;
}

bool PanelFormation::IsRevealDue() const
{
    // Reads the stored squad without a test, so one must have been given before.
    return _type == Default && protectionCardAnimObj && PitchRules::IsCurrentWeek(_currentSquadData->WeekId) &&
           PitchRules::OwnsJoker(JokerRewardTypes::ProtectionCard) && !IsProtectionAnimationPlayed();
}

void PanelFormation::QueueProtectionReveal()
{
    // Played over another week's cards, the reveal would be used up for nothing.
    if (protectionCardAnimObj && _type != Default)
        protectionCardAnimObj->SetActive(false);
    if (_isRevealQueued || !IsRevealDue())
        return;
    // Keeps a second squad from queueing a second offer; cleared once the offer has had its turn,
    // shown or not.
    _isRevealQueued = true;
    ActionQueueService::Instance()->Enqueue(
        {"ProtectionReveal", this, [this] { return OfferProtectionReveal(); }, TargetPanel::CreateTeam},
        Priority::Tutorial);
}

Task<> PanelFormation::OfferProtectionReveal()
{
    // Another week may have been chosen while this waited for its turn.
    if (IsRevealDue()) {
        // An earlier reveal leaves this true, which would skip the introduction.
        protectionCardAnimObj->SetPlaying(false);
        protectionCardAnimObj->SetActive(true);
        co_await WaitUntil(this, [this] { return !IsActiveSelf(protectionCardAnimObj); });
    }
    _isRevealQueued = false;
}

Task<> PanelFormation::PlayProtectionAnimation()
{
    ProtectionReveal& overlay = Require(protectionCardAnimObj, "The protection overlay");
    // Marked before the cards start, so a reveal that breaks off is not offered again.
    LocalPrefs::Set(RevealPlayedKey(), 1);
    overlay.SetPlaying(true);

    std::vector<Task<>> reveals;
    for (ViewPlayer* card : std::as_const(_views))
        reveals.push_back(card->RevealProtection());
    co_await Succeeds(WhenAll(std::move(reveals)));
    overlay.SetActive(false);
}

} // namespace kestrova
