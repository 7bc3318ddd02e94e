#pragma once

#include "engine/controls/Controls.h"
#include "game/squad/model/SquadData.h"
#include "screens/pitch/JokerButton.h"
#include "screens/pitch/PitchHost.h"
#include "screens/pitch/ProtectionReveal.h"
#include "screens/pitch/cards/ViewCoach.h"
#include "screens/pitch/cards/ViewPlayer.h"
#include "ui/panels/base/InnerPanel.h"

namespace kestrova {

class PositionField;

/// The pitch: one squad as cards placed by its formation. A screen embeds PanelFormationTemplate (with the bench and
/// the jokers) or PanelFormationCompactTemplate (the eleven and the coach, to look at) and gives it a size.
class PanelFormation : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum PanelFormationType
    {
        /// The edited squad, whose changes the cards follow.
        Default,
        /// A saved squad, or the notice that there is none.
        Viewer,
        /// A squad inside another panel, without the jokers.
        Outer
    };
    Q_ENUM(PanelFormationType)

private:
    STATE(PanelFormationType, type, Type, Default)
    /// Whether cards take taps: all of them on the squad screen, elsewhere the filled ones.
    SETTING(bool, tappable, true)
    /// The template sets it from the room that a row has.
    STATE_THEN(double, cardScale, CardScale, 1, ScaleCards())
    /// Whether the cards show points rather than prices.
    STATE(bool, showsPoints, ShowsPoints, false)
    /// There was no squad in the week shown.
    STATE(bool, squadMissing, SquadMissing, false)
    STATE(bool, ownSquad, OwnSquad, true)
    STATE(QString, formationName, FormationName, {})
    /// The first is shown only while the store has something to sell.
    FIELD_LIST(JokerButton, jokers)
    OPTIONAL_FIELD(ProtectionReveal, protectionCardAnimObj)

public:
    /// The pitch of the squad screen, or null.
    static PanelFormation* OnSquadScreen() { return _onSquadScreen; }

    /// The squad screen, which holds this pitch, calls it before it gives the first squad.
    void SetHost(IPitchHost* host);
    /// Whether this is the squad screen's pitch and the current week is selected there, or an earlier one.
    bool IsOnCurrentWeek() const;
    bool IsOnPastWeek() const;

    /// Absent until a squad is given. On a Default pitch it keeps up with the edits.
    const std::optional<SquadData>& CurrentSquadData() const { return _currentSquadData; }
    /// Builds all cards anew. Set the type first.
    void SetCurrentSquadData(SquadData squad);
    /// Takes all cards off the pitch.
    void ResetSquad();

    /// The footballers' cards, by slot.
    const QList<ViewPlayer*>& CurrentSquadViews() const { return _views; }
    // These give null where there is no such card.
    ViewPlayer* CardAt(int slot) const;
    ViewPlayer* GetFirstForwardPlayer() const;
    ViewCoach* CoachView() const { return _coachView; }
    /// Gives every card back the taps that the pitch gave it, after a tutorial has held some back.
    void RestoreCardTaps();

    void OnCaptainSet(int slot);
    /// Has the server complete the edited squad, and shows a refusal. Nobody needs to await it.
    Task<> CompleteFormation();

    /// Checks the edited squad, asks what there is to ask and starts the send. False if the save was refused or the
    /// question about injuries declined; after true, one of the chain's events or OnUserCanceledSquadSave tells the
    /// end.
    Task<bool> SaveSquadData(bool isShowSaveDialog);
    /// The argument of the last save.
    bool IsShowSaveDialog = false;
    /// The user declined one of the questions of a save.
    Event<> OnUserCanceledSquadSave;

    static bool IsProtectionAnimationPlayed();
    Task<> PlayProtectionAnimation();

    // For the tutorial, with what it is to point at.
    Event<QList<QQuickItem*>> OnAutoFillCompleted;
    Event<> OnAutoFillError;
    Event<QList<QQuickItem*>> CaptainSet;

protected:
    void Registration() override;
    void OnShown() override;

private:
    /// What the cards show besides the squad itself.
    struct Look
    {
        PanelFormationType type{};
        bool showsPoints = false;
        bool squadMissing = false;
        bool ownSquad = false;
        /// Cards of the current week warn of footballers who would not play.
        std::optional<Guid> currentWeek;
        /// Cards write their points and prices in the language of the moment they were drawn.
        AvailableLanguages language{};
        bool operator==(const Look&) const = default;
    };

    std::optional<int> WeeksFromCurrent() const;
    void DrawJokers();
    /// The squad screen's pitch shows where the protection card is.
    void PublishProtectionIcon();
    void BuildCards();
    void AddPlayerCard(const QList<PositionField*>& rows, PositionPreset slot);
    void AddCoachCard(const QList<PositionField*>& rows);
    void Admit(SquadMember& card);
    bool TakesTaps(const SquadMember& card) const;
    void ScaleCards();
    SquadMember::LayoutState CardLayout() const;
    void ReportBudget();

    bool TakeEdit();
    void OnPlayerPlaced(const ReceiveDataGetSquadPlayer& player);
    void OnCoachPlaced(const ReceiveDataGetCoach& coach);
    void OnSlotEmptied(int slot);

    bool IsRevealDue() const;
    void QueueProtectionReveal();
    Task<> OfferProtectionReveal();

    static inline QPointer<PanelFormation> _onSquadScreen;
    IPitchHost* _host = nullptr;
    std::optional<SquadData> _currentSquadData;
    /// Absent while no cards stand for the squad.
    std::optional<Look> _shownLook;
    QList<ViewPlayer*> _views;
    ViewCoach* _coachView = nullptr;
    bool _buildsWhenShown = false;
    bool _isRevealQueued = false;
};

using PanelFormationType = PanelFormation::PanelFormationType;

} // namespace kestrova
