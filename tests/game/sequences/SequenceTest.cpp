/*
 * Checks how a Sequence runs its items one after another, and how a run ends when it is cancelled,
 * superseded or broken by a failing step. Steps that note their names in a shared string show
 * which ones started and in what order, while their waits keep a run open for the test to
 * interfere. The last test uses the real items for dialogs and panels in a signed-in client.
 */
#include "core/Async.h"
#include "game/sequences/SequenceItems.h"
#include "support/journey/Journey.h"
#include "ui/dialogs/DialogOkay.h"
#include "ui/panels/navigation/Providers.h"

namespace kestrova {

namespace {

/// Notes its name, then waits as it is told.
class NotingStep : public SequenceItem
{
public:
    using Wait = std::function<Task<>(CancellationToken)>;

    // `trace` is held by reference, so the string must outlive the step; the fixture owns it.
    NotingStep(QString& trace, QString name, Wait wait) : _trace(trace), _name(name), _wait(wait) {}

    Task<> ExecuteAsync(CancellationToken token) override
    {
        _trace += _name;
        // Without a wait the step is done at once, and the sequence goes on within the same call.
        return _wait ? _wait(token) : Completed();
    }

private:
    QString& _trace;
    QString _name;
    Wait _wait;
};

struct SequenceTest : CoreRig
{
    std::shared_ptr<SequenceItem> Noting(const QString& name, NotingStep::Wait wait = {})
    {
        return std::make_shared<NotingStep>(trace, name, wait);
    }

    QString trace;
};

TEST_F(SequenceTest, RunsInOrderAndResumesWithinTheCompletingCall)
{
    const CompletionSource<> click;
    Sequence sequence({Noting("a"), nullptr, Noting("b", [&](auto) { return click.GetTask(); }), Noting("c")});
    // Cancelling before any run has no effect on the run that follows, and the null item in the
    // list is passed over.
    sequence.Cancel();
    const Task<> run = sequence.ExecuteAsync();
    EXPECT_EQ(trace, "ab");
    click.SetResult();
    EXPECT_EQ(trace, "abc");
    EXPECT_TRUE(run.Succeeded());
}

TEST_F(SequenceTest, ASupersededRunEndsEvenIfItsStepIgnoresTheToken)
{
    Sequence sequence({Noting("a", [](auto) { return Delay(1s); }), Noting("b")});
    const Task<> first = sequence.ExecuteAsync();
    sequence.Execute();
    Advance(2s);
    // Both runs note "a" and both delays finish, but only the second run goes on to "b". Had the
    // first gone on too, the trace would be "aabb".
    EXPECT_EQ(trace, "aab");
    EXPECT_TRUE(first.Succeeded());
}

TEST_F(SequenceTest, CancellationIsQuietAndAFailureReachesTheCaller)
{
    Sequence waiting({Noting("a", [](auto token) { return Delay(1s, token); }), Noting("b")});
    const Task<> cancelled = waiting.ExecuteAsync();
    waiting.Cancel();
    // The caller sees a cancelled run as a success, not as a cancellation; only a step's error is
    // passed on, below.
    EXPECT_TRUE(cancelled.Succeeded());

    Sequence failing({Noting("c", [](auto) -> Task<> { throw Error("broken"); }), Noting("d")});
    EXPECT_THROW(failing.ExecuteAsync().Result(), Error);
    // Neither "b" nor "d" was noted: a cancellation and a failure both keep the later steps from
    // starting.
    EXPECT_EQ(trace, "ac");
}

using SequenceItemsTest = Journey;

TEST_F(SequenceItemsTest, OpenDialogsAndPanelsAndACancelledOpeningGoesOn)
{
    LaunchSignedIn();
    // Registers a dialog under a panel's type, so that the panel step has something to open that
    // FindAll can count.
    Providers::Plain<DialogOkay>(PanelTypes::Survey);
    Sequence sequence({std::make_shared<OpenDialogSequenceItem>(nullptr), std::make_shared<TriggerTutorialStep>(),
                       std::make_shared<OpenDialogSequenceItem>(&DialogOkay::staticMetaObject, 41),
                       std::make_shared<OpenPanelSequenceItem>(PanelTypes::Survey)});
    const Task<> run = sequence.ExecuteAsync();
    EXPECT_EQ(Find<DialogOkay>()->Type(), DialogOkayType::Warning);
    EXPECT_FALSE(run.IsDone());
    sequence.Cancel();
    EXPECT_TRUE(run.Succeeded());
    Frames(2);
    // Cancelling ended the run but not the opening already begun: the second dialog is the one
    // from the panel step.
    EXPECT_EQ(FindAll<DialogOkay>().size(), 2);
}

} // namespace

} // namespace kestrova
