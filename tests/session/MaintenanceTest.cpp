/*
 * Pushes maintenance samples into a running session and into a sign-in that is held open, then
 * checks what is left on the screen.
 */
#include "session/curtain/TransitionPanelHandler.h"
#include "support/journey/Journey.h"
#include "ui/dialogs/info/DialogMaintenance.h"

namespace kestrova {

using MaintenanceTest = Journey;

TEST_F(MaintenanceTest, APushReplacesTheGameWithTheNoticeAndNothingFollows)
{
    LaunchSignedIn();
    server.PushSample(Opcodes::MaintenanceV2);
    // The second push must not stack a second notice: one Dialog remains 15 s later.
    server.PushSample(Opcodes::MaintenanceV2);
    WaitFor<DialogMaintenance>();
    Advance(15s);

    Shot("maintenance");
    EXPECT_TRUE(Shows(phoneLanguage == QLocale::English ? "under maintenance" : "bakıma aldık"));
    EXPECT_EQ(FindAll<Dialog>().size(), 1);
}

TEST_F(MaintenanceTest, APushDuringTheSignInOpensTheCurtain)
{
    // Without an answer the sign-in stays pending, so the push arrives while the curtain is still
    // closed.
    server.Silence(Opcodes::Authentication);
    LaunchReturning(server.DemoPlayer());
    Expect([this] { return server.Count(Opcodes::Authentication) > 0; }, "the sign-in");
    Shot("curtain-version");
    EXPECT_TRUE(Shows(Format("{0} ({1})", options.settings.version, options.settings.versionCode)));

    server.PushSample(Opcodes::MaintenanceV2);

    WaitFor<DialogMaintenance>();
    Expect([] { return !TransitionPanelHandler::Instance()->IsActive(); }, "the curtain to open");
}

} // namespace kestrova
