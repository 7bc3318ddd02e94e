/*
 * Drives the pitch through the squad service and a test server, then judges it by what its cards,
 * texts, shields and drawn frames show. A test opens the pitch, changes the virtual squad with
 * Edit or SquadService, lets frames or time pass, and looks again. The editable pitch follows that
 * shared squad, while added compact pitches keep the squad they were given. Looks may be animated,
 * so checks made without waiting first can see the state before the change.
 */
#include "engine/scene/Items.h"
#include "foundation/language/Language.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "screens/pitch/PitchRig.h"
#include "ui/dialogs/DialogOkay.h"
#include "ui/widgets/status/IconHierarchy.h"

#include <QQuickWindow>
#include <QTest>

namespace kestrova {

class PitchTest : public PitchRig
{
protected:
    SquadData LastWeeksSquad()
    {
        const auto week = EnvironmentVariable::Instance()->TryGetPenultimateWeek();
        // Await turns the asynchronous fetch into a plain value, so the tests can read the squad
        // at once.
        return Await(SquadService::Instance()->FetchSquad(0, week.Id, {}, false));
    }

    int ShieldsShown() const
    {
        // The projection compares the type of every icon below the pitch, and the cast lets
        // callers compare the count with an int.
        return int(
            std::ranges::count(FindBelow<IconHierarchy>(pitch), IconHierarchy::Protected, &IconHierarchy::GetIconType));
    }
};

TEST_F(PitchTest, EveryFormationFitsEveryHeightWithoutOverlap)
{
    OpenPitch();
    Edit([](SquadData& squad) {
        squad.PlayerAt(6)->isSecondCaptain = true;
        squad.PlayerAt(2)->PlayerStatus = SuspendedPlayerReasons::Suspicious;
        // Takes out the players at multiples of 7, such as 7 and 14. Index 0 also satisfies the
        // modulo, so the second condition keeps it.
        std::erase_if(squad.Players, [](const auto& player) {
            return player.formationPresetIndex % 7 == 0 && player.formationPresetIndex;
        });
    });
    Shot("pitch", 2s);

    for (const int height : {1050, 1800}) {
        pitch->setHeight(height);
        for (const FormationType formation : EnumValues<FormationType>()) {
            SCOPED_TRACE(Format("{0} at {1}", formation, height).toStdString());
            SquadService::Instance()->SetVirtualSquadFormationChanged(EnumNumber(formation));
            // The cards must be laid out for the new formation before their geometry is read.
            Frames(2);
            QList<QRectF> areas;
            for (const SquadMember* card : FindBelow<SquadMember>(pitch)) {
                // Brings the card into the pitch's coordinates, so that cards can be compared with
                // the pitch and with one another.
                const QRectF area = card->mapRectToItem(pitch, card->boundingRect());
                EXPECT_TRUE(pitch->boundingRect().contains(area));
                // Comparing with the cards already seen covers every pair once. Cards that merely
                // touch pass, since intersects asks for a shared area.
                EXPECT_TRUE(std::ranges::none_of(areas, [&](const QRectF& other) { return other.intersects(area); }));
                areas.append(area);
            }
            // Without this count the loop would also pass on a pitch that has no cards. The
            // players removed above still count, because an empty place keeps its card.
            EXPECT_EQ(areas.size(), Slots::Count);
        }
        Shot(Format("pitch-{0}", height));
    }
}

TEST_F(PitchTest, AnEmptyPitchIsCompletedByTheServerOrToldWhyNot)
{
    OpenPitch({JokerRewardTypes::AssistantAutoFill}, false);
    Shot("pitch-empty");
    // An empty place in the starting line is marked as a problem, whereas an empty substitute's
    // place is not.
    EXPECT_EQ(Card(1)->CurrentLook(), SquadMember::Warning);
    EXPECT_EQ(Card(12)->CurrentLook(), SquadMember::Normal);
    Tap(Card(1));
    // Tapping a place without a footballer selects a placeholder that carries the place's index
    // and position, here 1 and defender.
    EXPECT_EQ(ViewPlayer::SelectedPlayer()->Member(), SquadPlayer::EmptySlot({1, PositionType::Defender}));
    Tap(pitch->CoachView());
    EXPECT_EQ(ViewCoach::SelectedCoach()->Member().Index, Slots::Coach);

    for (const auto& [code, key] : {std::pair(2, "InsufficientBudget"), std::pair(77, "ServerError")}) {
        // The failure is used up by one request, so the completion after the loop gets the
        // server's normal answer.
        server.Fail(Opcodes::AutoFillSquad, code, devserver::Times::Once);
        pitch->CompleteFormation();
        EXPECT_TRUE(Shows(Tr(key), WaitFor<DialogOkay>()));
        TapField("btnOk");
        WaitUntilGone<DialogOkay>();
    }

    QList<QQuickItem*> pointedAt;
    pitch->OnAutoFillCompleted.Subscribe(screen, [&](const QList<QQuickItem*>& parts) { pointedAt = parts; });
    pitch->CompleteFormation();
    Settle();
    EXPECT_TRUE(Card(1)->Filled() && pitch->CoachView()->Filled());
    // After a successful completion the pitch hands its listeners the parts of card 9 to point at.
    EXPECT_EQ(pointedAt, Card(9)->GetMaskObjects());
    EXPECT_EQ(server.Requests<Opcodes::CustomPopup>(), std::vector{1});
}

TEST_F(PitchTest, OnlyTheEditablePitchFollowsEdits)
{
    OpenPitch();
    PanelFormation* viewer = AddPitch("PanelFormationCompact", {72, 0, 936, 500});
    // The squad is given while this pitch is hidden, so the cards have to come from the later
    // activation and not from the setter.
    viewer->SetActive(false);
    viewer->SetCurrentSquadData(Edited());
    viewer->SetActive(true);
    ASSERT_TRUE(viewer->CardAt(3)) << "a pitch that was hidden builds its cards when it is shown";

    // Both pitches start from the same squad. The removals change the virtual squad, which empties
    // the editable pitch and leaves the viewer's own data as it was.
    SquadService::Instance()->RemovePlayerToVirtualSquad(Card(3)->Member());
    SquadService::Instance()->RemovePlayerToVirtualSquad(pitch->CoachView()->Member());
    EXPECT_FALSE(Card(3)->Filled() || pitch->CoachView()->Filled());
    EXPECT_EQ(pitch->CurrentSquadData(), Edited());
    EXPECT_TRUE(viewer->CardAt(3)->Filled() && viewer->CoachView()->Filled());
    // A compact pitch has no card for place 12, and CardAt answers null for it, so callers must
    // check.
    EXPECT_EQ(viewer->CardAt(12), nullptr);
}

TEST_F(PitchTest, APastWeekShowsPointsOrThatThereWasNoSquad)
{
    OpenPitch();
    const SquadData played = LastWeeksSquad();
    selectedWeek = EnvironmentVariable::Instance()->GetWeek(played.WeekId);
    pitch->SetType(PanelFormation::Viewer);
    pitch->SetCurrentSquadData(played);
    EXPECT_TRUE(Shows(
        Format(Tr("TXT_PANEL_INNER_SEASON_FOOTBALLER_DETAIL_BOTTOM_POINT"), played.PlayerAt(4)->weeklyPoint), Card(4)));
    // A past week shows points in place of prices, so no currency sign may remain.
    EXPECT_FALSE(Shows("€", pitch));
    EXPECT_EQ(budgetShown, played.WeeklyTotalBudget);
    Shot("pitch-past");

    // The budget of 5 is there to be ignored: without players the pitch must report 0, whatever
    // the data says.
    SquadData none{.WeekId = played.WeekId, .OwnerUserId = played.OwnerUserId, .WeeklyTotalBudget = 5};
    pitch->SetCurrentSquadData(none);
    EXPECT_TRUE(Shows(Tr("TXT_PITCH_NO_SQUAD_MINE")));
    EXPECT_TRUE(FindBelow<SquadMember>(pitch).isEmpty());
    EXPECT_EQ(budgetShown, 0);
    // The same empty squad under another owner's id must choose the other text.
    none.OwnerUserId = Guid::NewGuid();
    pitch->SetCurrentSquadData(none);
    EXPECT_TRUE(Shows(Tr("TXT_PITCH_NO_SQUAD_OTHER")));
    Shot("pitch-none");

    pitch->SetActive(false);
    PanelFormation* compact = AddPitch("PanelFormationCompact", {72, 200, 936, 744});
    compact->SetCurrentSquadData(played);
    AddPitch("PanelFormationCompact", {72, 1000, 936, 744})->SetCurrentSquadData(Edited());
    Shot("pitch-compact");
    Tap(compact->CardAt(4));
    // Cards of a compact pitch do not answer a tap with a selection.
    EXPECT_EQ(ViewPlayer::SelectedPlayer(), nullptr);

    // In English a single point is "1 pt", more are "pts". The squad that Home gives again after a change of
    // language is drawn anew in it.
    Language::Instance()->SetLangTextsWithFile(AvailableLanguages::English);
    compact->SetCurrentSquadData(played);
    EXPECT_TRUE(Shows(
        Language::GetCount("TXT_PANEL_INNER_SEASON_FOOTBALLER_DETAIL_BOTTOM_POINT", played.PlayerAt(4)->weeklyPoint),
        compact->CardAt(4)));
    // Fixed points of 1 and 2 meet the singular and the plural, whatever the sample week happens
    // to hold.
    SquadData scored = played;
    scored.PlayerAt(4)->weeklyPoint = 1;
    scored.PlayerAt(5)->weeklyPoint = 2;
    compact->SetCurrentSquadData(scored);
    EXPECT_TRUE(Shows("1 pt", compact->CardAt(4)) && Shows("2 pts", compact->CardAt(5)));
}

TEST_F(PitchTest, ProtectionIsRevealedOnceAWeek)
{
    OpenPitch({JokerRewardTypes::ProtectionCard});
    Edit([](SquadData& squad) {
        for (auto& player : squad.Players) {
            player.isProtected = true;
            player.PlayerStatus.reset();
        }
    });
    WaitFor<ProtectionReveal>();
    // While the reveal is on offer the shields are held back, although the squad data already
    // marks every player as protected.
    EXPECT_EQ(ShieldsShown(), 0);
    Shot("protection-offer");

    Tap(Tr("TXT_PITCH_PROTECTION_PLAY"));
    Shot("protection-playing", 1200ms);
    WaitUntilGone<ProtectionReveal>();
    EXPECT_EQ(ShieldsShown(), int(Edited().Players.size()));

    // Gives the same protected squad again and leaves two seconds for a second reveal to turn up.
    // The shields must stay without one.
    pitch->SetCurrentSquadData(Edited());
    Advance(2s);
    EXPECT_FALSE(Find<ProtectionReveal>());
    EXPECT_EQ(ShieldsShown(), int(Edited().Players.size()));
}

// These looks are built only while a card shows them, so a card must build them and take them down as it changes.
TEST_F(PitchTest, ACardShowsAnEmptyPlaceOrAnArmbandOnlyWhileItHasOne)
{
    OpenPitch();
    Edit([](SquadData& squad) {
        // Assigning the comparison clears any earlier captain as well, so exactly place 3 can wear
        // the armband.
        for (auto& player : squad.Players)
            player.isCaptain = player.formationPresetIndex == 3;
    });
    Advance(1s);
    const QString captain = Tr("TXT_PITCH_CAPTAIN_MARK");
    const QString defender = Tr("TXT_VIEW_PLAYER_Defender");
    EXPECT_TRUE(VisibleTexts(Card(3)).contains(captain));
    EXPECT_FALSE(VisibleTexts(Card(4)).contains(captain));

    // A copy is needed, because the removal below empties the card and the footballer is put back
    // afterwards.
    const SquadPlayer footballer = Card(3)->Occupant();
    SquadService::Instance()->RemovePlayerToVirtualSquad(Card(3)->Member());
    Advance(1s);
    EXPECT_TRUE(VisibleTexts(Card(3)).contains(defender));
    EXPECT_FALSE(VisibleTexts(Card(3)).contains(captain));
    EXPECT_FALSE(VisibleTexts(Card(4)).contains(defender));

    // The call gives a false value when it accepts the footballer. If he were refused, the checks
    // below would mean nothing.
    ASSERT_FALSE(SquadService::Instance()->AddPlayerToVirtualSquad(footballer));
    Advance(1s);
    EXPECT_FALSE(VisibleTexts(Card(3)).contains(defender));
    EXPECT_TRUE(VisibleTexts(Card(3)).contains(footballer.Name));
}

TEST_F(PitchTest, ASettledPitchDrawsNothing)
{
    OpenPitch();
    // Lets the opening animations end, so that the four seconds measured next show a pitch at
    // rest.
    Advance(2s);
    EXPECT_EQ(FramesDrawnIn(4s), 0);

    SquadService::Instance()->RemovePlayerToVirtualSquad(Card(3)->Member());
    Advance(1s);
    EXPECT_GT(FramesDrawnIn(4s), 0) << "an empty place pulses";

    // Covered by a screen above it, as the footballer list covers the squad screen, the pulse asks for no frames.
    QQuickItem* pitch = Card(3)->parentItem();
    // Card 3 is still empty here, so the wish to pulse remains and only the drawing is taken away.
    SetDrawn(pitch, false);
    Advance(1s);
    EXPECT_EQ(FramesDrawnIn(4s), 0);
    SetDrawn(pitch, true);
    EXPECT_GT(FramesDrawnIn(4s), 0) << "and pulses again once it is uncovered";
}

} // namespace kestrova
