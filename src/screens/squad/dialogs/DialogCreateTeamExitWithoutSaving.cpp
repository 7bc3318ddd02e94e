#include "screens/squad/dialogs/DialogCreateTeamExitWithoutSaving.h"

#include "core/Async.h"
#include "net/ServerManager.h"
#include "screens/pitch/PanelFormation.h"

namespace kestrova {

void DialogCreateTeamExitWithoutSaving::SetPitch(PanelFormation* pitch)
{
    _pitch = pitch;
}

void DialogCreateTeamExitWithoutSaving::Registration()
{
    Dialog::Registration();
    btnCancel->Clicked.Subscribe(this, [this] {
        Canceled.Raise();
        DeActivate();
    });
    btnWithoutSaving->Clicked.Subscribe(this, [this] {
        DeActivate();
        WithoutSaveAction.Raise();
    });
    btnSave->Clicked.Subscribe(this, &DialogCreateTeamExitWithoutSaving::OnBtnSaveClicked);
    // The answer to the squad service's save, which this dialog waits for.
    ServerManager::Instance()->RegisterHandler<Opcodes::SetSquad>(
        this, &DialogCreateTeamExitWithoutSaving::OnSetSquadResponse);
}

Task<> DialogCreateTeamExitWithoutSaving::OnBtnSaveClicked()
{
    if (!_pitch)
        co_return;
    btnSave->SetInteractable(false);
    const Task<bool> started = _pitch->SaveSquadData(true);
    if (!co_await Succeeds(started) || !started.Result())
        SaveRefused.Raise();
    DeActivate();
}

Task<> DialogCreateTeamExitWithoutSaving::OnSetSquadResponse(std::optional<std::tuple<Guid, std::uint8_t>> answer,
                                                             std::optional<std::uint8_t> error)
{
    DeActivate();
    if (error || !answer)
        co_return;
    // Whoever goes on resets the edited squad to the saved one, so the squad service must have had this answer too.
    co_await EndOfFrame();
    Saved.Raise();
}

} // namespace kestrova
