/*
 * Carries out the squad screen's actions on the edited squad, which SquadService holds. Completing
 * fetches a filled squad and hands it back to the service, then raises events for the tutorial.
 * Saving passes through the checks in SaveChecks, one after another, and ends by starting
 * PopupAfterSaveSquad.
 */
#include "foundation/language/Language.h"
#include "game/squad/SquadService.h"
#include "game/squad/aftersave/PopupAfterSaveSquad.h"
#include "net/ServerManager.h"
#include "protocol/records/AnnouncementRecords.h"
#include "screens/pitch/PanelFormation.h"
#include "screens/pitch/PitchRules.h"
#include "screens/pitch/SaveChecks.h"
#include "session/GameManager.h"
#include "ui/dialogs/Dialogs.h"

// What the squad screen has its pitch do: name the captain, complete the squad and save it.
namespace kestrova {

namespace {

QString AutoFillErrorKey(std::uint8_t code)
{
    const auto error = static_cast<AutoFillSquadErrorCodes>(code);
    // A code without a named value falls back to ServerError.
    return EnumName(IsNamed(error) ? error : AutoFillSquadErrorCodes::ServerError);
}

} // namespace

void PanelFormation::OnCaptainSet(int slot)
{
    SquadService::Instance()->SetPlayerCaptain(slot);
    // The save button is asked for only when somebody listens.
    if (_host && CaptainSet.HasSubscribers())
        CaptainSet.Raise({_host->SaveButton()});
}

Task<> PanelFormation::CompleteFormation()
{
    try {
        SquadData completed = co_await SquadService::Instance()->AutoFillSquad();
        // A past week was chosen meanwhile, which dropped the edits.
        if (_type != Default)
            co_return;
        SquadService::Instance()->SetVirtualSquad(std::move(completed));
    } catch (const FetchSquadException& refusal) {
        OnAutoFillError.Raise();
        Dialogs::ShowWarning(Language::GetValue(AutoFillErrorKey(refusal.ErrorCode())));
        co_return;
    }

    // Looked up after the new squad is set; without a forward's card the event is not raised.
    if (ViewPlayer* forward = GetFirstForwardPlayer())
        OnAutoFillCompleted.Raise(forward->GetMaskObjects());
    if (PitchRules::OwnsJoker(JokerRewardTypes::AssistantAutoFill))
        ServerManager::Instance()->Send<Opcodes::CustomPopup>(static_cast<int>(CustomPopupTypes::AutofillAfter));
}

Task<bool> PanelFormation::SaveSquadData(bool isShowSaveDialog)
{
    IsShowSaveDialog = isShowSaveDialog;
    if (!SaveChecks::MaySave())
        co_return false;

    // The tutorial skips both questions, but not MaySave above.
    if (!GameManager::IsInTutorial()) {
        if (!co_await SaveChecks::AcceptsUnusedJokers()) {
            OnUserCanceledSquadSave.Raise();
            // True although nothing is sent: the event has already told the caller the end.
            co_return true;
        }
        if (!co_await SaveChecks::AcceptsInjuries()) {
            OnUserCanceledSquadSave.Raise();
            co_return false;
        }
    }
    // Read only after the awaits, so it is the squad as it stands once the questions are answered.
    PopupAfterSaveSquad::Instance()->Run(SquadService::Instance()->GetVirtualSquad());
    co_return true;
}

} // namespace kestrova
