/*
 * Switches a card's status icons on or off from the player's data and lets several take turns.
 * With two or more icons in play, an endless sequence turns each into view, holds it and turns it
 * away, while the point text fades in and out with it. Starting anew first resets both tweens,
 * since stopping one midway would leave an icon tilted or the text faint. The sequence is paused
 * while the card is hidden.
 */
#include "ui/widgets/status/FootballerStatusHandler.h"

#include "protocol/records/SquadRecords.h"

namespace kestrova {

namespace {

// Turned this far an icon shows only its edge, so one can replace another without a visible jump.
constexpr double EdgeOn = 90;
constexpr Seconds HalfFlipTime = 1s;

bool HasStatus(const ReceiveDataGetSquadPlayer& player, IconHierarchy::IconType type)
{
    // The first four types read the same field, so a player shows at most one of them. The rest
    // are independent: an injured player with a yellow card and protection has three icons.
    switch (type) {
    case IconHierarchy::UnAvailable:
        return player.PlayerStatus == SuspendedPlayerReasons::Bay;
    case IconHierarchy::Injured:
        return player.PlayerStatus == SuspendedPlayerReasons::Injured;
    case IconHierarchy::Suspicious:
        return player.PlayerStatus == SuspendedPlayerReasons::Suspicious;
    case IconHierarchy::RedCard:
        return player.PlayerStatus == SuspendedPlayerReasons::RedCard;
    case IconHierarchy::YellowCard:
        return player.yellowCard;
    case IconHierarchy::SubIn:
        // 1 means in and -1 means out; with any other value neither icon shows.
        return player.substitutionDirection == 1;
    case IconHierarchy::SubOut:
        return player.substitutionDirection == -1;
    case IconHierarchy::Protected:
        return player.isProtected;
    }
    return false;
}

} // namespace

bool FootballerStatusHandler::HasAnyStatus(const ReceiveDataGetSquadPlayer& player)
{
    // Walks the enum by number, so a type declared outside RedCard to Protected would be missed
    // here.
    for (int type = IconHierarchy::RedCard; type <= IconHierarchy::Protected; ++type)
        if (HasStatus(player, static_cast<IconHierarchy::IconType>(type)))
            return true;
    return false;
}

void FootballerStatusHandler::Init(const ReceiveDataGetSquadPlayer* data)
{
    // Every icon is set, not just those that apply, so a card used for another player loses the
    // earlier statuses. The null test comes first and guards the dereference.
    for (IconHierarchy* icon : std::as_const(statusIcons))
        icon->SetStatus(data && HasStatus(*data, icon->GetIconType()));
    FlipAnimation();
}

void FootballerStatusHandler::ResetSequence()
{
    _flipping.Kill();
    for (IconHierarchy* icon : std::as_const(statusIcons))
        icon->SetTurn(0);
    _pointFade.Kill();
    if (txtTotalPoint)
        txtTotalPoint->setOpacity(1);
}

void FootballerStatusHandler::FlipAnimation()
{
    ResetSequence();
    const QList<IconHierarchy*> icons = ActiveIcons();
    // A single icon needs no turns and stays flat, with the points fully visible after the reset.
    if (icons.size() < 2)
        return;

    _flipping = Tween::Sequence(this).SetLoops(Tween::Forever);
    for (IconHierarchy* icon : icons) {
        // All start hidden; the callback at the head of each turn shows its own icon.
        icon->setVisible(false);
        AppendTurnOf(icon);
    }
    // The sequence would otherwise run unseen; OnShown resumes it.
    if (!isVisible())
        _flipping.Pause();
}

QList<IconHierarchy*> FootballerStatusHandler::ActiveIcons() const
{
    QList<IconHierarchy*> icons = statusIcons;
    icons.removeIf([](const IconHierarchy* icon) {
        const IconHierarchy::IconType type = icon->GetIconType();
        // Substitution icons take no turn, so the flips leave their visibility alone.
        return !icon->GetStatus() || type == IconHierarchy::SubIn || type == IconHierarchy::SubOut;
    });
    // Highest priority first; icons of equal priority keep their order from statusIcons.
    std::ranges::stable_sort(icons, std::greater(), &IconHierarchy::GetPriority);
    return icons;
}

void FootballerStatusHandler::AppendTurnOf(IconHierarchy* icon)
{
    const auto turn = [icon](double degrees) { icon->SetTurn(degrees); };
    // A turn takes 1 s in, 1 s of rest and 1 s out, with 4 s of rest for protection, so a yellow
    // card and protection together repeat every 3 + 6 = 9 s. The fade to 0 is a tween of its own
    // and runs alongside the turn out.
    _flipping.AppendCallback([this, icon] { ShowAlone(icon); })
        .Append(Tween::Value(this, EdgeOn, 0, HalfFlipTime, turn).SetEase(Ease::OutSine))
        .AppendInterval(icon->GetIconType() == IconHierarchy::Protected ? 4s : 1s)
        .AppendCallback([this] { FadePoints(0); })
        .Append(Tween::Value(this, 0, EdgeOn, HalfFlipTime, turn).SetEase(Ease::InSine));
}

void FootballerStatusHandler::ShowAlone(IconHierarchy* icon)
{
    for (IconHierarchy* other : ActiveIcons())
        other->setVisible(other == icon);
    icon->SetTurn(EdgeOn);
    // After the first turn the text has faded out by now, so the card can rewrite it before it
    // fades back in.
    TotalPointRequested.Raise(icon->GetIconType() == IconHierarchy::Protected);
    FadePoints(1);
    if (txtTotalPoint)
        txtTotalPoint->setScale(1);
}

void FootballerStatusHandler::FadePoints(double opacity)
{
    // The fades in and out share one tween, so a new one must end the other before it sets the
    // opacity.
    _pointFade.Kill();
    if (txtTotalPoint)
        _pointFade = Tween::Fade(txtTotalPoint, opacity, HalfFlipTime);
}

} // namespace kestrova
