/*
 * Decides whether a save may go on. MaySave answers at once and tells the user about a refusal
 * itself, while the two Accepts functions return a task that is already complete when there is
 * nothing to ask, and otherwise the user's answer.
 */
#include "screens/pitch/SaveChecks.h"

#include "foundation/language/Language.h"
#include "game/squad/JokerService.h"
#include "game/squad/SquadService.h"
#include "game/squad/aftersave/PopupAfterSaveSquad.h"
#include "screens/pitch/PitchHost.h"
#include "ui/dialogs/Dialogs.h"

namespace kestrova::SaveChecks {

namespace {

QString UnusedJokersKey(UnusedJokerFlags unused)
{
    // The flags are compared as one number: UnusedSecondCaptain alone finds its case, but together
    // with UnusedProtectionCard it equals neither and gets the general text.
    switch (static_cast<UnusedJokerFlag>(unused.toInt())) {
    case UnusedJokerFlag::UnusedGoldenSubstitute:
    case UnusedJokerFlag::UnusedGoldenSubstitutePlus:
        return "TXT_DIALOG_CREATE_TEAM_NOT_USE_JOKER_GOLDEN_SUBSTITUTE";
    case UnusedJokerFlag::UnusedSecondCaptain:
        return "TXT_DIALOG_CREATE_TEAM_NOT_USE_JOKER_SECOND_CAPTAIN";
    case UnusedJokerFlag::UnusedProtectionCard:
        return "TXT_DIALOG_CREATE_TEAM_NOT_USE_JOKER_PROTECTION_CARD";
    case UnusedJokerFlag::UnusedGreatQueintet:
        return "TXT_DIALOG_CREATE_TEAM_NOT_USE_JOKER_GREATE_QUINTET";
    default: // several at once
        return "TXT_DIALOG_CREATE_TEAM_NOT_USE_JOKER";
    }
}

} // namespace

bool MaySave()
{
    if (!SquadService::CanUserSaveSquad()) {
        PitchRequests::SavingOffNotice.Raise();
        return false;
    }
    const SquadService* squads = SquadService::Instance();
    SquadError error = squads->SaveVirtualSquad();
    // Positions are checked only if the first check found nothing, so the user sees one error at a
    // time.
    if (!error)
        error = squads->CheckIfPlayerIsInWrongPosition();
    if (!error)
        return true;

    Dialogs::Show(DialogOkayType::Createteam, Language::GetValue("TXT_DIALOG_WARNING_TITLE"),
                  Language::GetValue(*error));
    // Besides the dialog, tells subscribers that this save ends here.
    PopupAfterSaveSquad::OnSquadSaveOperationCanceled.Raise();
    return false;
}

Task<bool> AcceptsUnusedJokers()
{
    const UnusedJokerFlags unused = JokerService::Instance()->CheckUnusedJokers();
    // No flag set means no question, and the awaiting save goes straight on.
    if (!unused)
        return Completed(true);
    return Dialogs::Ask(DialogYesNoType::CreateTeamSaveWithoutUsingJokers,
                        Language::GetValue("TXT_DIALOG_WARNING_TITLE"), Language::GetValue(UnusedJokersKey(unused)));
}

Task<bool> AcceptsInjuries()
{
    // A true result is the cause to ask, not the permission to save.
    if (!SquadService::Instance()->CheckCardAndInjuries())
        return Completed(true);
    return Dialogs::Ask(DialogYesNoType::Createteamredandinjured);
}

} // namespace kestrova::SaveChecks
