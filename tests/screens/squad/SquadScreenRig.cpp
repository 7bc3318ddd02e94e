/*
 * Drives the squad screen for the tests built on it, from sign-in to the popups after a save. The
 * steps wait for what they set off, so that they can be chained; TapSave alone returns without
 * waiting for the server.
 */
#include "screens/squad/SquadScreenRig.h"

#include "foundation/language/Language.h"
#include "screens/pitch/popup/DialogPlayerDetails.h"
#include "screens/rewards/TutorialPointRewardDialog.h"
#include "ui/dialogs/DialogYesNo.h"
#include "ui/panels/navigation/PanelService.h"

namespace kestrova {

void SquadScreenRig::SignIn(Squad squad)
{
    if (squad == Saved)
        server.SaveSquad(server.DemoPlayer().id);
    LaunchSignedIn();
}

void SquadScreenRig::Open(bool isFromHome)
{
    Await(PanelService::OpenPanel(PanelTypes::CreateTeam, PanelCreateTeamProvider::Data{isFromHome}));
    Settle();
}

void SquadScreenRig::SignInAndOpen(Squad squad)
{
    SignIn(squad);
    Open();
}

void SquadScreenRig::RemoveSubstitute(int slot)
{
    Tap(Pitch().CardAt(slot));
    TapField("btnRemoveFromTactics");
    WaitUntilGone<DialogPlayerDetails>();
    ASSERT_TRUE(Screen().HasUnsavedEdits());
}

void SquadScreenRig::TapSave(const char* button)
{
    TapField(button);
    // One save can raise several questions in a row, and each gets a yes. A question already
    // closing can still be found, so the loop ends there instead of tapping it twice.
    while (const QPointer question = Find<DialogYesNo>()) {
        if (question->IsClosing())
            break;
        Tap(question->BtnYes());
    }
}

void SquadScreenRig::Save(const char* button)
{
    TapSave(button);
    Settle();
}

void SquadScreenRig::ConfirmPoints()
{
    auto* popup = WaitFor<TutorialPointRewardDialog>();
    // The popup is on screen before its points are, and its button is tapped only after they are
    // revealed.
    Expect([&] { return popup->Revealed(); }, "the points");
    Tap(popup->GetButton());
    WaitUntilGone<TutorialPointRewardDialog>();
    Settle();
}

void SquadScreenRig::Snap(const QString& name)
{
    Shot("squad-" + name + (Language::IsTurkish() ? "-tr" : "-en"));
}

} // namespace kestrova
