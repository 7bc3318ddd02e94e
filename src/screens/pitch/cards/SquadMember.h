#pragma once

#include "engine/controls/Controls.h"
#include "game/squad/model/SquadPlayer.h"
#include "ui/panels/base/BaseView.h"
#include "ui/widgets/text/ScrollingTextController.h"

namespace kestrova {

class PanelFormation;

/// The kinds of card. The numbers are their templates' variants.
enum class ViewPlayerType
{
    None = -1,
    Coach = 1,
    Player = 2,
    GoldenSubstitute = 8
};

/// What the cards of footballers and of the coach have in common.
class SquadMember : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the cards")

public:
    enum class LayoutState
    {
        /// Price and preference rate.
        Default,
        Point
    };

    enum Look
    {
        Normal,
        /// An empty place in the eleven, or a footballer who should not stay in his.
        Warning,
        ValidDrop,
        InvalidDrop
    };
    Q_ENUM(Look)

private:
    FIELD(Picture, imgPlayer)
    FIELD(Picture, imgTeamIcon)
    FIELD(ScrollingTextController, scrollingTextController)
    FIELD(Label, txtPreferenceRate)
    FIELD(Label, txtValue)
    FIELD(Label, txtTotalPoint)
    STATE(bool, filled, Filled, false)
    /// Whether the card stands for an empty place. The look of one is built only for such a card.
    STATE(bool, vacant, Vacant, false)
    /// The text key of an empty place's caption.
    STATE(QString, captionKey, CaptionKey, {})
    /// The size of an empty place's ring, which swells while it pulses.
    STATE(double, pulse, Pulse, 1)
    STATE(bool, showsPoints, ShowsPoints, false)
    /// On a pitch that is only to look at, a long name elides rather than scrolls.
    STATE(bool, still, Still, false)
    STATE(Look, look, CurrentLook, Normal)
    /// Whether the card gives way under a finger.
    STATE(bool, pressable, Pressable, true)
    /// Whether an empty card can be filled from here, and so shows a plus.
    STATE(bool, editable, Editable, false)
    STATE(QString, accessibleName, AccessibleName, {})

public:
    ViewPlayerType Type() const { return static_cast<ViewPlayerType>(Variant()); }
    LayoutState CurrentLayoutState() const { return _showsPoints ? LayoutState::Point : LayoutState::Default; }

    /// The slot with whoever holds it, if anybody, under the slot's position: what the footballer list is opened with.
    virtual SquadPlayer Member() const = 0;
    /// The same under his own position: what the detail panel is opened with.
    virtual SquadPlayer Occupant() const { return Member(); }

    /// The pitch that the card lies on, or null.
    PanelFormation* Pitch() const;
    /// Taps on a card that is not interactable reach whatever lies below it.
    void SetInteractable(bool interactable) { SetInputEnabled(interactable); }
    void SetViewPlayerScale(double scale) { setScale(scale); }
    /// Asks again for the pictures of a filled card that have not come, as drawing it anew would.
    void ShowMissingPictures();

    /// An outer card belongs to a read-only pitch, or is the copy under the finger; nothing is dropped on it.
    bool IsOuter = false;

protected:
    void OnUpdate(Seconds delta) override;

    void DrawFilled(const SquadPlayer& member);
    void DrawEmpty(const QString& captionKey, bool pulsing);

private:
    void SetPulsing(bool pulsing);
};

} // namespace kestrova
