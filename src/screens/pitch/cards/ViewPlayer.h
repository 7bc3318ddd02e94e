#pragma once

#include "screens/pitch/cards/SquadMember.h"

namespace kestrova {

class FootballerStatusHandler;

/// The card of one footballer's slot, filled or empty.
class ViewPlayer : public SquadMember
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum Armband
    {
        NoArmband,
        Captain,
        SecondCaptain
    };
    Q_ENUM(Armband)

    struct Data
    {
        LayoutState layoutState = LayoutState::Default;
        PositionPreset slot{};
        std::optional<ReceiveDataGetSquadPlayer> player{};
    };

private:
    FIELD(DragArea, touchArea)
    /// Where the status icons go, once there is one to show.
    FIELD(QQuickItem, statusHolder)
    STATE(Armband, armband, CurrentArmband, NoArmband)
    STATE(bool, substituted, Substituted, false)
    /// A dragged footballer would land here.
    STATE(bool, targeted, Targeted, false)
    /// This is the copy that follows the finger.
    STATE(bool, lifted, Lifted, false)

public:
    /// The card tapped last, until it is filled anew or goes.
    static ViewPlayer* SelectedPlayer() { return _selectedPlayer; }
    static void SetSelectedPlayer(ViewPlayer* card);
    static inline Event<ViewPlayer*> PlayerSelected;
    /// Any footballer's card has been drawn anew.
    static inline Event<> PlayerDataChanged;
    /// The protection card's icon on the squad screen's pitch while that shows it, for a tutorial to point at; else
    /// null.
    static QQuickItem* protectionCardSelectIcon() { return _protectionCardSelectIcon; }
    static void SetProtectionCardSelectIcon(QQuickItem* icon) { _protectionCardSelectIcon = icon; }
    /// A card that is not clickable lets taps through to the pitch below it.
    void SetClickable(bool clickable) { SetInteractable(clickable); }

    void Init(Data data);
    /// Keeps the slot and the layout.
    void SetCurrentData(std::optional<ReceiveDataGetSquadPlayer> player);

    const std::optional<ReceiveDataGetSquadPlayer>& CurrentData() const { return _currentData; }
    int Index() const { return _slot.id; }
    PositionType FormationPositionType() const { return _slot.type; }
    SquadPlayer Member() const override;
    SquadPlayer Occupant() const override;

    /// What the tutorial cuts out of its overlay.
    QList<QQuickItem*> GetMaskObjects() { return {this}; }
    /// Whether the card's footballer is of the current week; an empty card is if its squad is.
    bool IsOfCurrentWeek() const;

    void SetTotalPoint(bool protectedPoint);
    /// Gives the card the warning look or the normal one, which also ends a drop look.
    void CheckAnimation();

    /// Leaves the protection icon out until RevealProtection(). Call it before Init().
    void ConcealProtection() { _isProtectionConcealed = true; }
    Task<> RevealProtection();

protected:
    void Initialize() override;
    virtual void SetView();

private:
    void DrawArmband();
    void ShowIcons();

    static inline QPointer<ViewPlayer> _selectedPlayer;
    static inline QPointer<QQuickItem> _protectionCardSelectIcon;
    PositionPreset _slot;
    std::optional<ReceiveDataGetSquadPlayer> _currentData;
    FootballerStatusHandler* _statusHandler = nullptr;
    bool _isProtectionConcealed = false;
};

} // namespace kestrova
