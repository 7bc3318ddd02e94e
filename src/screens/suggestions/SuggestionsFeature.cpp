/*
 * Registers the suggestions' entry point, which asks before starting the squad over. On Yes the
 * virtual squad is cleared, the suggestions are fetched and grouped into pages, and the dialog
 * opens on them. A failed fetch, a missing answer and an answer without usable players all end in
 * the same message.
 */
#include "foundation/language/Language.h"
#include "foundation/lookup/ServerFetchException.h"
#include "game/squad/FootballerPlayerForSuggestionService.h"
#include "game/squad/SquadService.h"
#include "screens/suggestions/DialogFootballerPlayerForSuggestion.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/panels/data/SquadPanelData.h"
#include "ui/panels/navigation/Providers.h"

namespace kestrova {

namespace {

using SuggestionData = PanelSuggestionPlayerProvider::Data;

// A refusal and an empty answer alike, in words under the general title: a bare code tells the player nothing.
void ShowNoSuggestions()
{
    Dialogs::Show(DialogOkayType::Default, Language::GetValue("TXT_DIALOG_ERROR_TITLE"),
                  Language::GetValue("ServerError"));
}

Task<> StartOverWithSuggestions(bool isFromAutoFill)
{
    SquadService::Instance()->ClearVirtualSquad();
    try {
        const auto answer = co_await FootballerPlayerForSuggestionService::Instance()->GetPlayersSuggestion();
        const SuggestionPages pages = answer ? GroupByPosition(Items(answer->Players)) : SuggestionPages();
        // Past this check the answer is known to exist, since a missing one gives no pages; that
        // is why it can be read below without another test.
        if (pages.empty())
            co_return ShowNoSuggestions();
        Providers::Create<DialogFootballerPlayerForSuggestion>().Init(
            pages, answer->Config ? answer->Config->BackgroundUrl : std::nullopt, isFromAutoFill);
    } catch (const ServerFetchException&) {
        ShowNoSuggestions();
    }
}

// An empty squad has nothing to lose, so the question speaks only of starting with the suggestions.
QString StartOverQuestion()
{
    const SquadService* squads = SquadService::Instance();
    // A squad service that is missing or not ready counts as a squad with players, so the user
    // then gets the question about clearing.
    const bool empty = squads && squads->IsReady() && squads->GetVirtualSquad().IsEmpty();
    return Language::GetValue(empty ? "PLAYER_SUGGESTION_START_POPUP_DESC"
                                    : "PLAYER_SUGGESTION_CLEAR_SQUAD_POPUP_DESC");
}

MyUI* AskToStartOver(const std::shared_ptr<SuggestionData>& data)
{
    DialogYesNo& question = Dialogs::Show(DialogYesNoType::SuggestionPlayer,
                                          Language::GetValue("PLAYER_SUGGESTION_TITLE"), StartOverQuestion());
    // The handler holds its own share of the data, which therefore lives on after this function
    // returns.
    question.BtnYesClicked.Subscribe(&question, [data] { StartOverWithSuggestions(data->isFromAutoFill); });
    if (data->noClickedAction)
        question.BtnNoClicked.Subscribe(&question, data->noClickedAction);
    return &question;
}

} // namespace

void RegisterSuggestionsFeature(ServiceStack&)
{
    Providers::CustomWithData<SuggestionData>(PanelTypes::SuggestionPlayer, AskToStartOver);
}

} // namespace kestrova
