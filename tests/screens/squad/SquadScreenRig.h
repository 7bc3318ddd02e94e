#pragma once

#include "game/squad/SquadService.h"
#include "screens/squad/PanelCreateTeam.h"
#include "support/journey/Journey.h"

namespace kestrova {

/// The demo player on the squad screen. He holds the second captain and the second squad.
class SquadScreenRig : public Journey
{
public:
    enum Squad
    {
        Empty,
        Saved
    };

    void SignIn(Squad squad);
    void Open(bool isFromHome = false);
    void SignInAndOpen(Squad squad);

    static PanelCreateTeam& Screen() { return Require(PanelCreateTeam::Instance(), "The squad screen"); }
    static PanelFormation& Pitch() { return Screen().FormationPanel(); }
    static const SquadData& Edited() { return SquadService::Instance()->GetVirtualSquad(); }
    bool CanSave() const { return Screen().BottomNavBar().BtnSaveFormation()->Interactable(); }

    /// Takes a substitute out through his card, which leaves a squad that can be saved.
    void RemoveSubstitute(int slot = 14);
    /// Taps Save, here or in the question about unsaved edits, and says yes to whatever the save asks.
    void TapSave(const char* button = "btnSaveFormation");
    /// The same, and waits for the answers.
    void Save(const char* button = "btnSaveFormation");
    /// Confirms the week's point popup.
    void ConfirmPoints();
    /// A screenshot under the client's language.
    void Snap(const QString& name);
};

} // namespace kestrova
