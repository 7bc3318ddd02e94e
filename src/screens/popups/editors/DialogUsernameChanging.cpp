/*
 * Sends the typed name to the server and acts on the answer. The yes button is off at first,
 * follows the text as it changes, and goes off again when a name is sent. Rename waits for the
 * server and passes the result to OnAnswer: a refusal leaves the dialog open for another try,
 * while an accepted name is announced through UsernameChanged before the dialog closes.
 */
#include "screens/popups/editors/DialogUsernameChanging.h"

#include "core/TextChecks.h"
#include "foundation/language/Language.h"
#include "net/ServerFetchHelper.h"
#include "protocol/ErrorCodes.h"
#include "session/GameManager.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/ReplaceOthers.h"

namespace kestrova {

void DialogUsernameChanging::Initialize()
{
    DialogPrompt::Initialize();
    const bool first = Variant() == int(DialogProfileInfoType::Tutorial);
    SetTitle(Language::GetValue(first ? "TXT_TEAM_NAME_FIRST_TITLE" : "TXT_TEAM_NAME_CHANGE_TITLE"));
    SetDescription(Language::GetValue("TXT_TEAM_NAME_DESCRIPTION"));
    SetTxtButtonYes(Language::GetValue("TXT_SAVE"));
    SetTxtButtonNo(Language::GetValue("TXT_CANCEL"));
}

void DialogUsernameChanging::Registration()
{
    DialogPrompt::Registration();
    // Stays off until OnIFPromptValueChanged sees a text that is more than blanks.
    SetYesBtnInteractable(false);
    ReplaceOthers(this);
}

void DialogUsernameChanging::OnBtnYesClicked()
{
    DialogPrompt::OnBtnYesClicked();
    // If the server refuses the name, OnAnswer turns the button on again.
    SetYesBtnInteractable(false);
    Rename(IfText());
}

// Takes the name by value, since it is needed again after the wait, when a caller's string could
// be gone.
Task<> DialogUsernameChanging::Rename(QString name)
{
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::SetUsername>(name);
    OnAnswer(name, answer.data, answer.error);
}

void DialogUsernameChanging::OnBtnNoClicked()
{
    DialogPrompt::OnBtnNoClicked();
    DeActivate();
}

void DialogUsernameChanging::OnIFPromptValueChanged(const QString& text)
{
    DialogPrompt::OnIFPromptValueChanged(text);
    // Trims for this test only: three blanks leave the button off, " ab " turns it on.
    SetYesBtnInteractable(!text.trimmed().isEmpty());
}

namespace {

/// The broken rule's sentence, or the whole rule when the name breaks none that the client knows of.
const char* RuleBrokenBy(const QString& name)
{
    switch (CheckAsTeamName(name)) {
    case TeamNameFault::Characters:
        return "TXT_DIALOG_SET_TEAM_NAME_RULE_CHARACTERS";
    case TeamNameFault::Start:
        return "TXT_DIALOG_SET_TEAM_NAME_RULE_START";
    case TeamNameFault::Length:
        return "TXT_DIALOG_SET_TEAM_NAME_RULE_LENGTH";
    case TeamNameFault::None:
        break;
    }
    return "TXT_DIALOG_SET_TEAM_NAME_RULE_INCOMPATIBLE_DESCRIPTION";
}

/// Why the server refused the name: taken, against the rules, or for a fault of its own, which is no fault of the name.
QString RefusalOf(const QString& sent, std::uint8_t error)
{
    switch (static_cast<UsernameOperationsErrorCodes>(error)) {
    case UsernameOperationsErrorCodes::Exists:
        return Language::GetValue("TXT_DIALOG_SET_TEAM_NAME_HEADER_NICK_NAME_TXT_RESULT");
    // The code says only that some rule is broken, so the rule is worked out from the name that
    // was sent.
    case UsernameOperationsErrorCodes::Validation:
        return Language::GetValue(RuleBrokenBy(sent));
    }
    return Dialogs::RefusalText();
}

} // namespace

void DialogUsernameChanging::OnAnswer(const QString& sent, const OptionalText& name, ErrorByte error)
{
    // Tests whether there is an error at all, not its number, so even a code of 0 would be a
    // refusal.
    if (error) {
        SetYesBtnInteractable(true);
        Dialogs::ShowWarning(RefusalOf(sent, *error));
        return;
    }
    // Passes on the name from the server's answer, not the one that was typed.
    UsernameChanged.Raise(Text(name));
    if (!GameManager::IsInTutorial()) {
        Dialogs::Show(DialogOkayType::Default, Language::GetValue("TXT_DIALOG_SUCCESSFUL_TITLE"),
                      Language::GetValue("TXT_DIALOG_TEAM_NAME_EDDIT_SUCCESSFUL"));
    }
    DeActivate();
}

} // namespace kestrova
