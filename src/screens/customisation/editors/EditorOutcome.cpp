/*
 * Shows how a save ended by looking the outcome up in a table and filling a dialog from the row
 * found. The row holds language keys and not texts, so the wording is fetched in the language in
 * use when the dialog opens.
 */
#include "screens/customisation/editors/EditorOutcome.h"

#include "foundation/language/Language.h"
#include "ui/dialogs/DialogOkay.h"
#include "ui/panels/base/Canvases.h"
#include "ui/panels/navigation/PanelService.h"

namespace kestrova {

namespace {

struct OutcomeLook
{
    EditorOutcome outcome;
    DialogOkayType type;
    const char* title;
    const char* description;
    bool overTutorial;
};

// Every EditorOutcome needs a row here, because ShowEditorOutcome dereferences the search result
// without testing for a miss.
constexpr std::array OutcomeLooks{
    OutcomeLook{EditorOutcome::CrestSaved, DialogOkayType::Done, "TXT_DIALOG_SUCCESSFUL_TITLE",
                "TXT_PANEL_UNIFORM_DIALOG_SUCCESSFUL", true},
    OutcomeLook{EditorOutcome::CrestRefused, DialogOkayType::Error, "TXT_DIALOG_ERROR_TITLE", "JerseyServerError2",
                true},
    OutcomeLook{EditorOutcome::CrestFailed, DialogOkayType::Error, "TXT_DIALOG_ERROR_TITLE", "JerseyServerError", true},
    OutcomeLook{EditorOutcome::StadiumSaved, DialogOkayType::Done, "TXT_DIALOG_SUCCESSFUL_TITLE",
                "TXT_DIALOG_STADIUM_SUCCESSFULL", false},
    OutcomeLook{EditorOutcome::StadiumFailed, DialogOkayType::Error, "TXT_DIALOG_ERROR_TITLE", "StadiumServerError",
                false},
};

} // namespace

void ShowEditorOutcome(EditorOutcome outcome)
{
    const OutcomeLook& look = *std::ranges::find(OutcomeLooks, outcome, &OutcomeLook::outcome);
    // Null both for outcomes that do not belong over the tutorial and when no tutorial layer
    // exists; either way the dialog is created without a given parent.
    QQuickItem* tutorial = look.overTutorial ? TutorialCanvas::Instance() : nullptr;
    DialogOkay* dialog = tutorial ? PanelService::CreateDialog<DialogOkay>(tutorial, look.type)
                                  : PanelService::CreateDialog<DialogOkay>(look.type);
    if (!dialog)
        return;
    dialog->SetAutoClose(true);
    dialog->SetTitle(Language::GetValue(look.title));
    dialog->SetDescription(Language::GetValue(look.description));
}

} // namespace kestrova
