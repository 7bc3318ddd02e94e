/*
 * Turns the bar's clicks into changes of the virtual squad that SquadService holds, or into work
 * for the screen's pitch. Attach stores the screen first, because the set-up steps after it and
 * the button handlers reach the pitch through it. Formation changes run in a circle: a choice goes
 * to SquadService, whose change event brings ShowFormation back to write the dropdown. Saving
 * spans several events: the click disables the save button, and a failed start or one of the save
 * chain's end events enables it again.
 */
#include "screens/squad/bars/NavbarBottomCreateTeam.h"

#include "core/Async.h"
#include "foundation/formatting/Formatting.h"
#include "foundation/language/Language.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "game/squad/SquadService.h"
#include "game/squad/aftersave/PopupAfterSaveSquad.h"
#include "net/ServerManager.h"
#include "screens/squad/PanelCreateTeam.h"
#include "session/GameManager.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/LegendStatus.h"
#include "user/state/SessionWeek.h"
#include "user/state/TutorialFlags.h"

namespace kestrova {
namespace {

// An error, an empty answer, another popup type or a finished season ends here without a word to
// the user. What passes is handed on through PartnerOfferReceived, so this handler opens nothing
// itself.
void OnAutoFillSquadPopupResponse(const std::optional<DataCustomPopupPartnerShip>& popup,
                                  std::optional<std::uint8_t> error)
{
    if (!error && popup && popup->Type == EnumNumber(CustomPopupTypes::AutofillAfter) &&
        !SessionWeek::Instance()->IsSeasonFinished())
        PopupAfterSaveSquad::PartnerOfferReceived.Raise(*popup);
}

} // namespace

void NavbarBottomCreateTeam::Attach(PanelCreateTeam& screen)
{
    _screen = &screen;
    SetUpFormations();
    SetUpSaving();
    btnGetMatchCenter->Clicked.Subscribe(this, [this] { _screen->OpenCheckPanel(PanelTypes::Fixtures); });
    btnClearFormation->Clicked.Subscribe(this, &NavbarBottomCreateTeam::OnBtnClearFormation);
    btnAutoFormationComplete->Clicked.Subscribe(this, &NavbarBottomCreateTeam::ButtonAutoFillSquadClicked);
    // The formation actions send the autofill's request and wait for nothing; this bar acts on its answer, and leaves
    // the save chain's answers of the same kind, which that chain awaits itself, to it.
    ServerManager::Instance()->RegisterHandler<Opcodes::CustomPopup>(this, OnAutoFillSquadPopupResponse);
    LegendStatus::Instance()->IsLegendStateChanged.Subscribe(this, &NavbarBottomCreateTeam::CheckLegendState);
    // The subscription reports later changes; this call takes over the state that holds at the
    // moment of attaching.
    CheckLegendState();
}

void NavbarBottomCreateTeam::SetUpFormations()
{
    DropdownOptions options;
    for (const ReceiveDataFormation& formation : EnvironmentVariable::Instance()->Formations())
        options[QString::number(formation.presetId)] = kestrova::Text(formation.name);
    ddGetFormations->SetType(PanelDropdownType::Createteamtactics);
    ddGetFormations->SetOptions(std::move(options));
    ddGetFormations->Selected.Subscribe(this, &NavbarBottomCreateTeam::OnDDFormationSelected);
    SquadService::Instance()->virtualSquadChangedAction.Subscribe(this, &NavbarBottomCreateTeam::ShowFormation);
    // Leaving the current week drops the edits without an event.
    IPitchHost::WeekChanged.Subscribe(this, &NavbarBottomCreateTeam::ShowFormation);
}

// The save chain can end in several places: cancelled on the pitch, cancelled or completed after
// the save, or with the squad's answer. Each of these events must lead to OnSaveSquadOperationEnd,
// or the save button would stay disabled after that ending.
void NavbarBottomCreateTeam::SetUpSaving()
{
    btnSaveFormation->Clicked.Subscribe(this, &NavbarBottomCreateTeam::OnBtnSaveFormation);
    for (Event<>* end :
         {&_screen->FormationPanel().OnUserCanceledSquadSave, &PopupAfterSaveSquad::OnSquadSaveOperationCanceled,
          &PopupAfterSaveSquad::OnSquadSaveOperationCompleted, &PopupAfterSaveSquad::OnCreateTeamSquadResponse})
        end->Subscribe(this, &NavbarBottomCreateTeam::OnSaveSquadOperationEnd);
}

void NavbarBottomCreateTeam::ShowFormation()
{
    const int presetId = EnumNumber(SquadService::Instance()->GetVirtualSquad().Formation());
    const QString key = QString::number(presetId);
    ddGetFormations->SetValue(key);
    // A squad may have a formation that is not among the options. Its text then comes from
    // GetFormationString, so the label still names what is on the pitch.
    ddGetFormations->SetShownText(ddGetFormations->Options().Value(key, GetFormationString(presetId)));
}

void NavbarBottomCreateTeam::CheckLegendState()
{
    SetAdvancedAutofill(LegendStatus::Instance()->IsLegend());
}

// A key that is no number, such as an empty one, and a choice after the season's end change
// nothing in the squad. ShowFormation then puts the dropdown back to the squad's own formation,
// which would otherwise differ from what the control shows.
void NavbarBottomCreateTeam::OnDDFormationSelected(const QString& key)
{
    bool isNumber = false;
    const int presetId = key.toInt(&isNumber);
    if (isNumber && !SessionWeek::Instance()->IsSeasonFinished())
        SquadService::Instance()->SetVirtualSquadFormationChanged(presetId);
    else
        ShowFormation();
}

Task<> NavbarBottomCreateTeam::OnBtnClearFormation()
{
    if (co_await Dialogs::Ask(DialogYesNoType::Createteamclearsquad, Language::GetValue("TXT_DIALOG_WARNING_TITLE"),
                              Language::GetValue("TXT_PANEL_FORMATION_CLEAR_CADRE")))
        SquadService::Instance()->ClearVirtualSquad();
}

void NavbarBottomCreateTeam::ButtonAutoFillSquadClicked()
{
    if (SessionWeek::Instance()->IsSeasonFinished())
        return;
    // The suggestion panel receives this callback and may call it after the pitch is gone, hence
    // the guarded pointer instead of a plain one.
    const auto complete = [pitch = QPointer(&_screen->FormationPanel())] {
        if (pitch)
            pitch->CompleteFormation();
    };
    // The tutorial's overlay fades, and the squad is completed without the suggestions' question.
    if (GameManager::IsInTutorial()) {
        TutorialButtonClicked.Raise();
        return complete();
    }
    // With the flag set or suggestions not visible, the squad is completed at once. Otherwise the
    // panel gets `complete` to carry on with, and the flag set below sends the next click straight
    // to completion.
    if (TutorialFlags::Instance()->SuggestionPopupSeen() || !SquadService::IsPlayerSuggestionVisible())
        return complete();
    PanelService::OpenPanel(PanelTypes::SuggestionPlayer, PanelSuggestionPlayerProvider::Data{complete, true});
    TutorialFlags::Instance()->SetSuggestionPopupSeen(true);
}

Task<> NavbarBottomCreateTeam::OnBtnSaveFormation()
{
    btnSaveFormation->SetInteractable(false);
    const Task<bool> started = _screen->FormationPanel().SaveSquadData(true);
    // The result is read only once the task has succeeded. A start that fails or yields false
    // enables the button here; after a true result it stays disabled until an event from
    // SetUpSaving arrives.
    if (!co_await Succeeds(started) || !started.Result())
        OnSaveSquadOperationEnd();
}

} // namespace kestrova
