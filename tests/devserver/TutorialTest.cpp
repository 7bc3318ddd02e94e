/*
 * Checks that a finished tutorial is echoed by name, kept for the next sign-in, and settable
 * through the HTTP control. The flags are read from initial data, so a server-side sign-in pushes
 * it anew after a change.
 */
#include "ServerRig.h"

#include "protocol/records/InitialDataRecords.h"

namespace kestrova::devserver {

namespace {

using TutorialTest = ServerRig;

TEST_F(TutorialTest, AFinishedTutorialIsEchoedAndKeptAndAFreshAccountHasNone)
{
    const Player player = server->NewPlayer();
    // A test player starts with the tutorials finished, so they are cleared first.
    server->SetTutorials(player.id, {});
    SignIn(player);
    server->SignIn(player.id);
    const DataSideTutorials fresh = *Receive<Opcodes::GetInitialData>()->Tutorials;
    EXPECT_FALSE(fresh.isMainTutorialFinished);
    EXPECT_FALSE(fresh.isPanelStoreTutorialFinished);

    const auto store = Ask<Opcodes::TutorialIsOver>(QString("PanelStore"));
    EXPECT_EQ(store->Name, "PanelStore");
    EXPECT_TRUE(store->IsCompleted);
    // An unknown name is no error: it is echoed as not completed.
    const auto unknown = Ask<Opcodes::TutorialIsOver>(QString("PanelNowhere"));
    EXPECT_EQ(unknown->Name, "PanelNowhere");
    EXPECT_FALSE(unknown->IsCompleted);

    server->SignIn(player.id);
    const DataSideTutorials kept = *Receive<Opcodes::GetInitialData>()->Tutorials;
    EXPECT_TRUE(kept.isPanelStoreTutorialFinished);
    EXPECT_FALSE(kept.isMainTutorialFinished);

    // The demo account has been through them all, and the control sets them back.
    EXPECT_EQ(Http("POST", "/control/tutorials?finished=Main,PanelTenToTen").first, 200);
    SignIn(server->DemoPlayer());
    server->SignIn(server->DemoPlayer().id);
    const DataSideTutorials demo = *Receive<Opcodes::GetInitialData>()->Tutorials;
    EXPECT_TRUE(demo.isMainTutorialFinished);
    EXPECT_TRUE(demo.isPanelTenToTenTutorialFinished);
    // PanelLeague was not in the control's list, so the list replaces what was finished instead of
    // adding to it.
    EXPECT_FALSE(demo.isPanelLeagueTutorialFinished);
}

} // namespace

} // namespace kestrova::devserver
