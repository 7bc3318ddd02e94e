/*
 * Drives the tutorial manager inside a signed-in client and checks geometry and step parsing on
 * their own. The fixture gives the manager a small step table and places two buttons on the
 * canvas; its show helper raises a step aimed at the first button and waits for the overlay. Taps
 * then land either on the overlay, which adds to a click count, or on a button, which adds its
 * name to a string, and the tests tell from these two who took each press. The sequence tests
 * instead start a run through the action queue and watch the game state.
 */
#include "game/tutorial/TutorialManager.h"
#include "engine/controls/Button.h"
#include "foundation/queue/ActionQueueService.h"
#include "game/tutorial/overlay/TutorialGeometry.h"
#include "session/GameManager.h"
#include "support/journey/Journey.h"
#include "ui/panels/base/Canvases.h"

namespace kestrova {

namespace {

TutorialStep Step(QString next = "None", QString prerequisite = {})
{
    TutorialStep step;
    step.nextStep = std::move(next);
    step.prerequisiteStep = std::move(prerequisite);
    step.fingerDirection = Directions::Up;
    step.dialogDirection = Directions::Bottom;
    return step;
}

// Each step differs in the one property its test needs. FIRST and SECOND form a chain, while OWN
// names a next step that the table does not hold, so a tap leaves its overlay standing.
TutorialStepTable Table()
{
    TutorialStepTable steps{{"FIRST", Step("SECOND")}, {"SECOND", Step("None", "FIRST")},
                            {"TAP", Step()},           {"THROUGH", Step()},
                            {"ANYWHERE", Step()},      {"OWN", Step("OTHER")}};
    steps["TAP"].clickability = false;
    steps["ANYWHERE"].ignoreClickAreaCheck = true;
    steps["OWN"].clickability = false;
    // The map key is copied into the step, so that the two cannot disagree.
    for (auto& [id, step] : steps)
        step.stepIdentifier = id;
    return steps;
}

struct TutorialManagerTest : Journey
{
    void SetUp() override
    {
        // The client must run before the buttons are made, since they are placed on its canvas.
        LaunchSignedIn();
        manager = std::make_unique<TutorialManager>(Table());
        // The target spans y 300 to 420 and the other button y 700 to 820, so a tap at the second
        // one's centre, (200, 760), falls outside a hole cut around the first.
        target = Button("target", {100, 300, 200, 120});
        below = Button("below", {100, 700, 200, 120});
    }

    // The return type is qualified because this method's name hides the class within the fixture.
    // Each press appends the name, so two presses of the target would read "targettarget" and a
    // comparison with "target" also proves a single press.
    kestrova::Button* Button(const QString& name, QRectF place)
    {
        auto* button = CreateBare<kestrova::Button>(BaseCanvas::Instance());
        button->setObjectName(name);
        button->setZ(1000);
        button->setPosition(place.topLeft());
        button->setSize(place.size());
        button->Clicked.Subscribe(button, [this, name] { pressed += name; });
        return button;
    }

    // Gives null when the manager shows nothing. The guarded pointer turns null once the overlay
    // is deleted, which is how the tests see it close.
    QPointer<TutorialMask> Show(const QString& id, bool force = true, bool isPanelMask = true, bool isSequence = false)
    {
        const auto shown = manager->HandleTutorialEvent({id, {target}}, force, isPanelMask, isSequence);
        EXPECT_TRUE(RunUntil([&] { return shown.IsDone(); }));
        const QPointer<TutorialMask> mask = shown.Result();
        if (mask)
            mask->Clicked.Subscribe(mask.data(), [this](TutorialMask*) { ++clicks; });
        Frames(2);
        return mask;
    }

    std::unique_ptr<TutorialManager> manager;
    kestrova::Button* target = nullptr;
    kestrova::Button* below = nullptr;
    QString pressed;
    // Runs on across all the overlays of a test, so later checks expect 2 and 3 unless the test
    // resets it.
    int clicks = 0;
};

TEST_F(TutorialManagerTest, UnforcedStepsShowOnceAndOnlyAfterTheirPrerequisite)
{
    EXPECT_EQ(Show("NOWHERE"), nullptr);
    EXPECT_EQ(Show("SECOND", false), nullptr);
    EXPECT_NE(Show("FIRST", false), nullptr);
    EXPECT_EQ(Show("FIRST", false), nullptr);
    EXPECT_NE(Show("FIRST"), nullptr);
    EXPECT_NE(Show("SECOND", false), nullptr);
    // A step counts as completed once shown, for nothing was tapped here. The forced repeat is
    // recorded too, hence FIRST twice.
    EXPECT_EQ(manager->CompletedSteps(), (QStringList{"FIRST", "FIRST", "SECOND"}));
    // Only the newest overlay stays.
    Frames(2);
    EXPECT_EQ(FindAll<TutorialMask>().size(), 1);

    // Disposing also forgets the completed steps: the unforced FIRST refused above is shown again
    // below.
    manager->Dispose();
    Frames(2);
    EXPECT_EQ(FindAll<TutorialMask>().size(), 0);
    EXPECT_NE(Show("FIRST", false), nullptr);
}

TEST_F(TutorialManagerTest, PressesReachTheControlThroughTheLastHoleOnlyWhenTheStepIsClickable)
{
    const QPointF inside = CentreOf(target);
    const QPointF outside = CentreOf(below);

    const QPointer<TutorialMask> tap = Show("TAP");
    TapAt(outside);
    TapAt(inside);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(pressed, "");
    EXPECT_TRUE(RunUntil([&] { return !tap; })) << "a tap on a last step closes it";

    const QPointer<TutorialMask> through = Show("THROUGH");
    through->SetFade(0, 0s);
    Frames(2);
    TapAt(outside);
    TapAt(inside);
    EXPECT_EQ(pressed, "target") << "a transparent overlay still holds what lies outside its hole";
    // The press that went through to the button is not counted as a tap on the overlay, so the
    // count stays at 1.
    EXPECT_EQ(clicks, 1);

    Show("ANYWHERE");
    TapAt(outside);
    EXPECT_EQ(clicks, 2);

    const QPointer<TutorialMask> open = Show("OWN", true, false);
    TapAt(outside);
    EXPECT_EQ(clicks, 3) << "a transparent layer takes a press anywhere as the tap";
    // The name of the lower button was not added, so the layer kept the press from it.
    EXPECT_EQ(pressed, "target");
    Frames(2);
    EXPECT_TRUE(open) << "a step with a next one stays for its sequence to replace";
}

TEST_F(TutorialManagerTest, AHoleThatCannotBeTappedLeavesATapAnywhereAsTheWayOn)
{
    // The target is hidden or off the screen, as a card that is not shown this week: a player could tap nothing else.
    for (const QRectF place : {QRectF(100, 300, 0, 0), QRectF(100, -600, 200, 120)}) {
        SCOPED_TRACE(place.y());
        target->setPosition(place.topLeft());
        target->setSize(place.size());
        // Reset for each place, so that both passes expect exactly one tap.
        clicks = 0;
        const QPointer<TutorialMask> mask = Show("TAP");
        ASSERT_TRUE(mask);
        TapAt(CentreOf(below));
        EXPECT_EQ(clicks, 1);
        EXPECT_TRUE(RunUntil([&] { return !mask; }));
    }
}

TEST_F(TutorialManagerTest, TheHoleEndsBeforeItsRightAndTopBorders)
{
    Show("TAP");
    const QRectF hole = *manager->ActiveTutorialMask()->FingerHole();
    EXPECT_EQ(hole, QRectF(100, 300, 200, 120));
    // The hole covers x from 100 up to but not including 300, and y from just past 300 down to and
    // including 420. So (300, 360) and (200, 300) miss, while the corner (100, 420) below counts.
    TapAt({hole.right(), hole.center().y()});
    TapAt({hole.center().x(), hole.top()});
    EXPECT_EQ(clicks, 0);
    TapAt({hole.left(), hole.bottom()});
    EXPECT_EQ(clicks, 1);
}

TEST_F(TutorialManagerTest, ASequenceClickChangesNothingAndAMainTutorialEndIsTheGameState)
{
    TutorialStepTable steps = Table();
    steps["FIRST"].mainTutorialCompleted = true;
    steps["FIRST"].nextStep = "None";
    manager = std::make_unique<TutorialManager>(steps);
    // Set beforehand, so that the change to the Game state at the end can be seen.
    TutorialManager::Instance()->SetGameState(GameState::Tutorial);

    QPointer<TutorialMask> mask = Show("FIRST", true, true, true);
    // Raised directly, so the result does not depend on where a tap would land.
    mask->Clicked.Raise(mask);
    Frames(2);
    EXPECT_TRUE(mask);
    EXPECT_EQ(GameManager::Instance()->CurrentGameState(), GameState::Tutorial);

    mask = Show("FIRST");
    mask->Clicked.Raise(mask);
    Frames(2);
    EXPECT_FALSE(mask);
    EXPECT_TRUE(manager->CompletedSteps().isEmpty());
    EXPECT_EQ(GameManager::Instance()->CurrentGameState(), GameState::Game);
}

/// Waits for a tap on the overlay of its step.
class TapStep : public SequenceItem
{
public:
    Task<> ExecuteAsync(CancellationToken token) override
    {
        const QPointer<TutorialMask> mask = co_await TutorialManager::Instance()->HandleTutorialEvent({"OWN"});
        const CompletionSource<> tapped;
        mask->Clicked.Subscribe(mask.data(), [tapped](TutorialMask*) { tapped.SetResult(); });
        // The test never taps this overlay, so only the token can end the wait when the game
        // restarts.
        co_await WithCancellation(tapped.GetTask(), token);
    }
};

TEST_F(TutorialManagerTest, ARestartEndsTheRunsAndLeavesNoOverlayNorBlockedInput)
{
    manager->SetSequence(TutorialSequences::GuideTutorial, {std::make_shared<TapStep>()});
    manager->TriggerHomeTutorial();
    ActionQueueService::Instance()->TryInvokeNextAction();
    EXPECT_TRUE(RunUntil([] { return GameManager::IsInTutorial(); }));
    WaitFor<TutorialMask>();

    Restart();
    EXPECT_EQ(FindAll<TutorialMask>().size(), 0);
    EXPECT_EQ(GameManager::Instance()->CurrentGameState(), GameState::Game);
    // The press reaches the button only if no overlay or input block is left above it.
    TapAt(CentreOf(below));
    EXPECT_EQ(pressed, "below");
}

TEST_F(TutorialManagerTest, AFailedRunLeavesNoOverlay)
{
    /// Shows a step, then breaks.
    struct BrokenStep : SequenceItem
    {
        Task<> ExecuteAsync(CancellationToken) override
        {
            co_await TutorialManager::Instance()->HandleTutorialEvent({"OWN"});
            // Thrown while the overlay is up, so removing it falls to the handling of the failed
            // run.
            throw Error("broken");
        }
    };
    manager->SetSequence(TutorialSequences::GuideTutorial, {std::make_shared<BrokenStep>()});
    manager->TriggerHomeTutorial();
    ActionQueueService::Instance()->TryInvokeNextAction();
    // The start must be seen first: the next wait would otherwise pass at once, before the run had
    // begun.
    EXPECT_TRUE(RunUntil([] { return GameManager::IsInTutorial(); }));
    EXPECT_TRUE(RunUntil([] { return !GameManager::IsInTutorial(); }));
    Frames(2);
    EXPECT_EQ(FindAll<TutorialMask>().size(), 0);
    TapAt(CentreOf(below));
    EXPECT_EQ(pressed, "below");
}

TEST(TutorialGeometryTest, DirectionsAreFlippedToTheScreensAndDialogsStayOnIt)
{
    const QRectF target(100, 100, 40, 20);
    const struct
    {
        Directions direction;
        QPointF point;
        double rotation;
    } edges[] = {{Directions::None, {120, 110}, 0},         {Directions::Up, {120, 100}, 180},
                 {Directions::UpperLeft, {100, 100}, 135},  {Directions::UpperRight, {140, 100}, 225},
                 {Directions::Right, {140, 110}, 270},      {Directions::Left, {100, 110}, 90},
                 {Directions::Bottom, {120, 120}, 0},       {Directions::BottomLeft, {100, 120}, 45},
                 {Directions::BottomRight, {140, 120}, 315}};
    for (const auto& edge : edges) {
        EXPECT_EQ(EdgeOf(target, edge.direction).point, edge.point) << EnumName(edge.direction).toStdString();
        EXPECT_EQ(EdgeOf(target, edge.direction).rotation, edge.rotation) << EnumName(edge.direction).toStdString();
    }
    // The table above covers the named directions; a value outside them is refused rather than
    // treated as None. None itself has a point, the centre (120, 110), but no push.
    EXPECT_THROW(EdgeOf(target, Directions(9)), Error);
    EXPECT_THROW(PushOf(Directions::None), Error);

    const QSizeF screen(800, 600);
    // For a dialog of 100 by 50 this keeps the centre within x 75 to 725 and y 50 to 550: the
    // spacing plus half the size from each side.
    const QSizeF spacing(25, 25);
    // Pushed a tenth of the screen: 80 right and 60 down.
    EXPECT_EQ(DialogCentre({400, 300}, Directions::BottomRight, {100, 50}, screen, spacing), QPointF(480, 360));
    // Held inside the screen by the spacing and half its size.
    EXPECT_EQ(DialogCentre({790, 10}, Directions::UpperRight, {100, 50}, screen, spacing), QPointF(725, 50));
    // The push gives (-80, 660), and each coordinate is then held to its nearest limit.
    EXPECT_EQ(DialogCentre({0, 600}, Directions::BottomLeft, {100, 50}, screen, spacing), QPointF(75, 550));
    // A step's offset is given y-up: (10, -5) moves its dialog 80 right and 30 down.
    EXPECT_EQ(DialogOffset({10, -5}, screen), QPointF(80, 30));
}

TEST(TutorialStepTest, StepNamesGiveTheirIndex)
{
    // The number is read as decimal despite its leading zero. A name too short for the prefix, or
    // without digits after it, gives -1 instead of an error.
    for (const auto& [name, index] : std::initializer_list<std::pair<QString, int>>{
             {"step07_ChooseCaptain", 7}, {"step15_BackButton", 15}, {"step_x", -1}, {"ste", -1}, {"stepXY_A", -1}})
        EXPECT_EQ(TutorialManager::StepIndexOf(name), index) << name.toStdString();
}

TEST(TutorialStepTest, AStepTableRefusesRepeatsAndUnknownFields)
{
    // Shared by all the reads below, which add to it: A is refused in the second text because the
    // first has already put it there.
    TutorialStepTable steps;
    ReadTutorialSteps(R"({"A": {"category": "Store", "fingerDirection": "UpperLeft", "dialogOffset": [10, -5],
                          "clickability": false, "nextStep": "B"}})",
                      "first", steps);
    EXPECT_EQ(steps.at("A").category, TutorialCategory::Store);
    EXPECT_EQ(steps.at("A").fingerDirection, Directions::UpperLeft);
    EXPECT_EQ(steps.at("A").dialogOffset, QPointF(10, -5));
    EXPECT_FALSE(steps.at("A").clickability);
    // Left out of the text, so it keeps its default.
    EXPECT_TRUE(steps.at("A").ignoreClickAreaCheck == false);
    EXPECT_THROW(ReadTutorialSteps(R"({"A": {}})", "second", steps), Error);
    EXPECT_THROW(ReadTutorialSteps(R"({"B": {"finger": "Up"}})", "third", steps), Error);
    EXPECT_THROW(ReadTutorialSteps(R"({"C": {"dialogDirection": "Sideways"}})", "fourth", steps), Error);
    EXPECT_NO_THROW(LoadTutorialSteps());
}

} // namespace

} // namespace kestrova
