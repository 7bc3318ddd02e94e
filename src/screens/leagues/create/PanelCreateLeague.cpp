/*
 * One form serves both to create a league and to change or delete one, with IsUpdateOrCreate as
 * the switch: false creates, true edits. Open stores the mode, the id and the current texts, and
 * must come before OnStart, which copies those texts into the fields. Creating, updating and
 * deleting each await a server answer and pass it to a matching handler, which shows a dialog and,
 * on success, raises Created or IsLeagueUpdated for the other screens.
 */
#include "screens/leagues/create/PanelCreateLeague.h"

#include "foundation/language/Language.h"
#include "net/ServerFetchHelper.h"
#include "protocol/ErrorCodes.h"
#include "protocol/Refusals.h"
#include "ui/dialogs/Dialogs.h"
#include "user/state/LegendStatus.h"

namespace kestrova {

namespace {

/// The message of a creation error, or that of any refusal for a code that has none.
QString CreationErrorText(std::uint8_t code)
{
    // Two keys differ from the names of their codes, those for LeagueNameAlreadyExist and
    // ServerError, so the keys cannot be derived from the enum.
    static const std::map<LeagueErrorCodes, const char*> keys = {
        {LeagueErrorCodes::NotExists, "NotExists"},
        {LeagueErrorCodes::UserAlreadyJoinedToSpecifiedLeague, "UserAlreadyJoinedToSpecifiedLeague"},
        {LeagueErrorCodes::NotALegend, "NotALegend"},
        {LeagueErrorCodes::AlreadyHasALeague, "AlreadyHasALeague"},
        {LeagueErrorCodes::MissingData, "MissingData"},
        {LeagueErrorCodes::PasswordsNotMatch, "PasswordsNotMatch"},
        {LeagueErrorCodes::LeagueNameAlreadyExist, "ThereIsALeagueWithGivenName"},
        {LeagueErrorCodes::ServerError, "LeagueServerError"},
        {LeagueErrorCodes::ExclusiveLeagueExitError, "ExclusiveLeagueExitError"}};
    const auto found = keys.find(LeagueErrorCodes(code));
    return found == keys.end() ? Dialogs::RefusalText() : Language::GetValue(found->second);
}

// Asks for the first page, as PanelLeagues does, so the answer can replace the whole list that it
// shows.
DataLeagueFilter JoinedLeaguesFilter()
{
    return {.IsLegend = LegendStatus::Instance()->LegendState() == LegendState::WorldClass, .Page = 1};
}

} // namespace

void PanelCreateLeague::SetData(const ReceiveDataCreateLeague& data)
{
    _data = data;
    btnCreateLeague->SetActive(!data.IsUpdateOrCreate);
    btnUpdateLeague->SetActive(data.IsUpdateOrCreate);
    btnDeleteLeague->SetActive(data.IsUpdateOrCreate);
    // Gives TXT_PANEL_LEAGUE_SETTINGS_HEADER_TITLE when editing and
    // TXT_PANEL_CREATE_LEAGUE_HEADER_TITLE when creating.
    txtSettingsOrCreateLeague->SetTextKey(
        QString("TXT_PANEL_") + (data.IsUpdateOrCreate ? "LEAGUE_SETTINGS" : "CREATE_LEAGUE") + "_HEADER_TITLE");
    // The update and delete requests name their league by this id.
    _currentLeagueId = data.Id;
}

void PanelCreateLeague::Open(const PanelCreateLeagueProvider::Data& data)
{
    // Without league data a default record is used, and its own default for IsUpdateOrCreate then
    // decides the mode.
    SetData(data.receiveDataCreateLeague.value_or(ReceiveDataCreateLeague{}));
    _currentLeagueName = data.currentLeagueName;
    _currentLeagueDetail = data.currentLeagueDetail;
}

void PanelCreateLeague::Registration()
{
    StandalonePanel::Registration();
    ifLeagueName->Changed.Subscribe(this, &PanelCreateLeague::OnNameChanged);
    btnCreateLeague->Clicked.Subscribe(this, &PanelCreateLeague::CreateLeague);
    btnUpdateLeague->Clicked.Subscribe(this, &PanelCreateLeague::UpdateLeague);
    btnDeleteLeague->Clicked.Subscribe(this, &PanelCreateLeague::DeleteLeague);
    btnBack->Clicked.Subscribe(this, &PanelCreateLeague::GoBack);
}

void PanelCreateLeague::OnStart()
{
    StandalonePanel::OnStart();
    if (btnCreateLeague->isVisible())
        btnCreateLeague->SetInteractable(false);
    // Filled in silently, so that OnNameChanged does not run for text the user has not typed and
    // the button keeps the state set above.
    ifLeagueName->SetTextWithoutNotify(_currentLeagueName);
    ifLeagueDetail->SetTextWithoutNotify(_currentLeagueDetail);
}

void PanelCreateLeague::OnNameChanged(const QString& name)
{
    // A name of one character keeps the button off; two are the least that can turn it on. Spaces
    // count here, so two blanks pass this test and are stopped by the trimmed check in
    // CreateLeague.
    btnCreateLeague->SetInteractable(btnCreateLeague->isVisible() && btnCreateLeague->isEnabled() && name.size() > 1);
}

void PanelCreateLeague::CreateLeague()
{
    const QString name = ifLeagueName->Text().trimmed();
    if (name.isEmpty()) {
        Dialogs::Show(DialogOkayType::Warning, Language::GetValue("TXT_DIALOG_WARNING_TITLE"),
                      Language::GetValue("TXT_PANEL_DIALOG_LEAGUE_CREATE_NOT_NAME"));
        return;
    }
    // The repeat matters only once a password is typed; it must then match exactly, with nothing
    // trimmed.
    if (!ifPassword->Text().isEmpty() && ifPassword->Text() != ifPasswordRepeat->Text()) {
        Dialogs::Show(DialogOkayType::Default, Language::GetValue("TXT_DIALOG_ERROR_TITLE"),
                      Language::GetValue("TXT_PANEL_DIALOG_LEAGUE_CREATE_NOT_PASSWORD"));
        return;
    }
    Create({.LeagueName = name,
            .LeagueDetail = ifLeagueDetail->Text(),
            .IsLegend = State() == LeagueState::Legend,
            .LeaguePassword = ifPassword->Text()});
    // Off while the answer is awaited, so that a second click does not send the same league again.
    btnCreateLeague->SetInteractable(false);
}

// The league is taken by value so that the coroutine owns it across the await; a reference would
// point to CreateLeague's temporary, which is gone by then.
Task<> PanelCreateLeague::Create(SendDataCreateLeague league)
{
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::CreateLeague>(league);
    OnCreated(answer.data, answer.error);
}

void PanelCreateLeague::OnCreated(const std::optional<Guid>& id, std::optional<std::uint8_t> error)
{
    if (error) {
        Dialogs::Show(DialogOkayType::Default, Language::GetValue("TXT_DIALOG_ERROR_TITLE"), CreationErrorText(*error));
        return;
    }
    // The answer brings only an id, so the row for the other screens is put together here from the
    // form, with one team and no points yet.
    ReceiveDataMyLeagues league;
    league.Id = id.value_or(Guid());
    league.LeagueName = ifLeagueName->Text();
    league.LeagueState = State() == LeagueState::Legend;
    league.NumberOfTeamInLeague = 1;
    league.AveragePoint = 0;
    Dialogs::Show(DialogOkayType::Default, Language::GetValue("TXT_DIALOG_PANEL_LEAGUE_CREATED_TITLE"),
                  Language::GetValue("TXT_DIALOG_PANEL_LEAGUE_CREATED_DESCRIPTION"))
        .BtnOkClicked.Subscribe(this, [this](DialogOkay*) { GoBack(); });
    btnCreateLeague->SetInteractable(true);
    // Raised without waiting for the dialog's OK, so PanelLeagues gets its new row while the
    // dialog is still open.
    Created.Raise(league);
}

Task<> PanelCreateLeague::UpdateLeague()
{
    if (ifPassword->Text() != ifPasswordRepeat->Text())
        co_return;
    const QString name = ifLeagueName->Text();
    const QString slogan = ifLeagueDetail->Text();
    // A field left empty keeps its old value: with "Stars" as the current name and nothing in the
    // box, "Stars" is sent. The password goes out as typed, even when empty.
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::UpdateLeague>(
        {.Id = _currentLeagueId,
         .Name = name.isEmpty() ? _currentLeagueName : name,
         .Slogan = slogan.isEmpty() ? _currentLeagueDetail : slogan,
         .Password = ifPassword->Text()});
    OnUpdated(answer.data, answer.error);
}

void PanelCreateLeague::OnUpdated(const std::optional<bool>& updated, std::optional<std::uint8_t> answerError)
{
    if (const auto error = RefusedAs(updated, answerError, LeagueErrorCodes::ServerError)) {
        ShowLeagueRefusal(*error);
        return;
    }
    // Listeners hear of the change before the user confirms the dialog. Its OK then calls
    // DeActivate and not GoBack, which would raise a false after this true.
    IsLeagueUpdated.Raise(true);
    Dialogs::Show(DialogOkayType::Default, Language::GetValue("TXT_DIALOG_PANEL_LEAGUE_UPDATED_TITLE"),
                  Language::GetValue("TXT_DIALOG_PANEL_LEAGUE_UPDATED_DESCRIPTION"))
        .BtnOkClicked.Subscribe(this, [this](DialogOkay*) { DeActivate(); });
}

Task<> PanelCreateLeague::DeleteLeague()
{
    // The coroutine waits here for the user's choice, and nothing is sent to the server unless it
    // is yes.
    const bool sure = co_await Dialogs::Ask(DialogYesNoType::Leaguedelete,
                                            Language::GetValue("TXT_DIALOG_PANEL_LEAGUE_DELETED_TITLE"),
                                            Language::GetValue("TXT_DIALOG_PANEL_LEAGUE_DELETED_DESCRIPTION"));
    if (!sure)
        co_return;
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::DeleteLeague>(_currentLeagueId);
    OnDeleted(answer.data, answer.error);
}

void PanelCreateLeague::OnDeleted(const std::optional<bool>& deleted, std::optional<std::uint8_t> error)
{
    // The order sorts the failures: whatever SaysNo accepts gets the general refusal, and only the
    // errors that remain are shown by their code.
    if (SaysNo(deleted, error)) {
        Dialogs::ShowRefusal();
        return;
    }
    if (error) {
        ShowLeagueRefusal(*error);
        return;
    }
    IsLeagueUpdated.Raise(true);
    Dialogs::Show(DialogOkayType::Default, Language::GetValue("TXT_DIALOG_SUCCESSFUL_TITLE"),
                  Language::GetValue("TXT_DIALOG_PANEL_LEAGUE_DELETED_SUCCESSFUL_DESCRIPTION"))
        .BtnOkClicked.Subscribe(this, [this](DialogOkay*) { DeActivate(); });
    // The answer is not handled on this screen: PanelLeagues has registered for this opcode and
    // redraws its list from it, without the deleted league.
    ServerManager::Instance()->Send<Opcodes::GetJoinedLeagueList>(JoinedLeaguesFilter());
}

void PanelCreateLeague::ShowLeagueRefusal(std::uint8_t error)
{
    // The code becomes part of the text key, in digits: error 7 looks for
    // TXT_DIALOG_PANEL_LEAGUE_ERROR_7.
    Dialogs::Show(DialogOkayType::Warning, Language::GetValue("TXT_DIALOG_WARNING_TITLE"),
                  Dialogs::RefusalText(QString(LEAGUE_ERROR_DESC).replace("{0}", QString::number(error))));
}

// Also the way out after a creation. Listeners get false then too, since Created has already
// announced the new league.
void PanelCreateLeague::GoBack()
{
    IsLeagueUpdated.Raise(false);
    DeActivate();
}

} // namespace kestrova
