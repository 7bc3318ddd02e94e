/*
 * Checks that an event survives what its handlers do to it during a raise, and how text
 * placeholders are filled; the event tests take their owner and log from the rig.
 */
#include "support/base/CoreRig.h"

namespace kestrova {
namespace {

using EventTest = CoreRig;

TEST_F(EventTest, ChangesDuringARaiseAreSafe)
{
    auto event = std::make_unique<Event<QString>>();
    auto shortLived = std::make_unique<QObject>();
    Subscription cancelled;
    QStringList heard;
    // This handler runs first and also destroys the event, so the raise must finish without
    // touching it again.
    event->Subscribe(&owner, [&] {
        cancelled.Cancel();
        shortLived.reset();
        event->Subscribe(&owner, [&] { heard << "added during the raise"; });
        event.reset();
        throw Error("first handler");
    });
    cancelled = event->Subscribe(&owner, [&] { heard << "cancelled"; });
    event->Subscribe(shortLived.get(), [&] { heard << "owner gone"; });
    event->Subscribe(&owner, [&](const QString& value) { heard << value; });

    event->Raise("last");
    EXPECT_THAT(heard, testing::ElementsAre("last"));
    EXPECT_EQ(Logged("first handler"), 1);
}

TEST_F(EventTest, OneShotHandlerRunsOnceEvenIfItRaisesAgain)
{
    Event<> event;
    int calls = 0;
    event.SubscribeOnce(&owner, [&] {
        ++calls;
        // The handler is unsubscribed before it runs, so this nested raise finds none.
        event.Raise();
    });
    event.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(FormatTest, FillsEachPlaceholderOnce)
{
    // The {1} that is filled in for {0} is not filled again.
    EXPECT_EQ(Format("{1} {0} {2} {x} {", "{1}", 2.5), "2.5 {1} {2} {x} {");
    EXPECT_EQ(Format("[{0}] {1}", std::optional<int>(), true), "[] True");
}

} // namespace
} // namespace kestrova
