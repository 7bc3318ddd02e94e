/*
 * Leads the user through match predictions for the men's or the women's league, one card at a
 * time, and sends the picks together. Choosing a week asks for its matches; OnList sorts and
 * stores them, then opens a card for the first match still to predict, or the list if there is
 * none. Each pick comes back through SetList, which opens the next card or, when none is left,
 * calls SendPicks. OnSent tells the outcome and asks for the week again. _isSendManLeagueRequest
 * selects the league in play, so it must be set before a week is asked for.
 */
#include "screens/predictions/PanelSeer.h"

#include "analytics/EventPublisher.h"
#include "analytics/stream/KinesisEventsObject.h"
#include "foundation/language/Language.h"
#include "foundation/queue/ActionQueueService.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/views/Factory.h"
#include "net/ServerFetchHelper.h"
#include "protocol/ErrorCodes.h"
#include "protocol/Refusals.h"
#include "screens/predictions/Matches.h"
#include "screens/predictions/card/ViewEventsAnimationFootballSeerMan.h"
#include "screens/predictions/list/InnerPanelSeerList.h"
#include "screens/predictions/summary/InnerPanelFootballerSeerDetail.h"
#include "ui/dialogs/DialogOkay.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/panels/data/CommonPanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/SessionWeek.h"

namespace kestrova {

namespace {

// A missing week and a week without an id both give the empty Guid.
Guid IdOf(const std::optional<ReceiveDataWeek>& week)
{
    return week ? week->Id.value_or(Guid()) : Guid();
}

CompetitionType LeagueOf(bool man)
{
    return man ? CompetitionType::SuperLeague : CompetitionType::WomenLeague;
}

// Codes without a text of their own, ServerError among them, get the general message that nothing
// was saved.
QString RefusalText(std::uint8_t error)
{
    switch (static_cast<OracleErrorCodes>(error)) {
    case OracleErrorCodes::MatchAlreadyStarted:
        return Language::GetValue("MatchAlreadyStarted");
    case OracleErrorCodes::EstimationsCannotBeLesserThanMatchCount:
        return Language::GetValue("EstimationsCannotBeLesserThanMatchCount");
    case OracleErrorCodes::NoActiveWeek:
        return Language::GetValue("TXT_SEER_NO_ACTIVE_WEEK");
    default:
        return Language::GetValue("TXT_SEER_NOT_SAVED");
    }
}

} // namespace

void PanelSeer::Initialize()
{
    // One panel at a time: an older one is destroyed before this one takes its place.
    if (_instance && _instance != this)
        _instance->Destroy();
    StandalonePanel::Initialize();
    _instance = this;
}

void PanelSeer::Registration()
{
    StandalonePanel::Registration();
    ServerManager& server = *ServerManager::Instance();
    // Asked again for each week and league shown, maybe before the last answer: each answer is kept for its league.
    server.RegisterHandler<Opcodes::OracleListEstimations>(
        this, [this](const auto& answer, std::optional<std::uint8_t> error) { OnList(answer, error, true); });
    server.RegisterHandler<Opcodes::WomenLeagueOracleListEstimations>(
        this, [this](const auto& answer, std::optional<std::uint8_t> error) { OnList(answer, error, false); });
}

void PanelSeer::AfterInitialize()
{
    StandalonePanel::AfterInitialize();
    ActionQueueService::Instance()->TryInvokeNextAction();
}

void PanelSeer::OnShown()
{
    StandalonePanel::OnShown();
    SoundManager::MainSoundAction({.primary = true, .filtered = true});
}

void PanelSeer::OnHidden()
{
    StandalonePanel::OnHidden();
    if (SoundManager::Instance())
        SoundManager::MainSoundAction({.primary = true, .secondary = true});
}

void PanelSeer::OnDestroy()
{
    StandalonePanel::OnDestroy();
    // An older panel may be destroyed after a newer one has registered itself, and must not clear
    // the newer one's entry.
    if (_instance == this)
        _instance = nullptr;
}

void PanelSeer::SetIsManLeague(bool man)
{
    SetManLeague(man);
    SetIsSendManLeagueRequest(man);
}

// Changes the league that requests, lists and cards work on, but not the header and the info
// texts, which follow IsManLeague. SetIsManLeague changes both. An open card belongs to the league
// chosen before, so it goes.
void PanelSeer::SetIsSendManLeagueRequest(bool man)
{
    _isSendManLeagueRequest = man;
    DestroyCard();
}

void PanelSeer::DestroyCard()
{
    if (auto* card = ViewEventsAnimationFootballSeerMan::Instance())
        card->Destroy();
}

WeekSelectionHeaderView::Data PanelSeer::WeekHeaderData()
{
    const EnvironmentVariable& reference = *EnvironmentVariable::Instance();
    const bool man = IsManLeague();
    return {.title = man ? "TXT_PANEL_EVENTS_SEER_DROPDOWN_TITLE" : "TXT_PANEL_EVENTS_SEER_WOMAN_TITLE",
            .weeks = man ? reference.Weeks() : reference.WomanLeagueWeeks(),
            .selectedOption = IdOf(man ? SessionWeek::Instance()->GetCurrentWeek()
                                       : SessionWeek::Instance()->CurrentWomanLeagueWeek())
                                  .ToString(),
            .type = man ? PanelDropdownType::Footballerseer : PanelDropdownType::WomanSeerWeekSelected,
            .selectedWeekChangedAction = [this](const auto& week) { OnSelectedWeekChanged(week); },
            .buttons = {.infoAction = [this] { InfoAction(); }}};
}

void PanelSeer::InfoAction()
{
    const bool man = IsManLeague();
    PanelService::OpenPanel(
        PanelTypes::InfoDetail,
        PanelInfoDetailProvider::Data{
            Language::GetValue(man ? "TXT_PANEL_INFO_ORACLE_TITLE" : "TXT_PANEL_INFO_WOMENLEAGUE_TITLE"),
            Language::GetValue(man ? "TXT_PANEL_INFO_ORACLE_DESCRIPTION" : "TXT_PANEL_INFO_WOMENLEAGUE_DESCRIPTION")});
}

// Clears the card, the summary and the list of the previous week before asking for the new one, so
// that nothing stale stays on screen while the answer is on its way. Only a week that is not
// active gets a summary and a request for its budget.
void PanelSeer::OnSelectedWeekChanged(const std::optional<ReceiveDataWeek>& week)
{
    if (!week)
        return;
    DestroyCard();
    if (_summary)
        _summary->Destroy();
    ClearDetail();
    AskForWeek();
    if (week->IsActive)
        return;
    _summary = Factory::GetObject<InnerPanelFootballerSeerDetail>(summaryPlace);
    Require(_summary.data(), "The week's summary").Init({.IsManLeague = _isSendManLeagueRequest});
    ServerManager::Instance()->Send<Opcodes::GetWeeklyOracleBudget>(
        DataOracleListRequest::For(week->Id, LeagueOf(_isSendManLeagueRequest)), {.force = true});
}

// Both lists are asked for with the men's competition type: the number of the message tells the league.
void PanelSeer::AskForWeek()
{
    // Without a header or a selected week, the request carries the empty Guid.
    const auto request = DataOracleListRequest::For(IdOf(WeekHeader() ? WeekHeader()->SelectedWeek() : std::nullopt),
                                                    CompetitionType::SuperLeague);
    ServerManager& server = *ServerManager::Instance();
    if (_isSendManLeagueRequest)
        server.Send<Opcodes::OracleListEstimations>(request, {.force = true});
    else
        server.Send<Opcodes::WomenLeagueOracleListEstimations>(request, {.force = true});
}

bool PanelSeer::SelectedWeekIsActive() const
{
    const auto& week = WeekHeader() ? WeekHeader()->SelectedWeek() : std::nullopt;
    return week && week->IsActive;
}

void PanelSeer::OnList(const std::optional<DataOracleEstimationResponse>& answer, std::optional<std::uint8_t> error,
                       bool man)
{
    // A failed or empty answer leaves the stored matches and the screen as they were.
    if (error || !answer)
        return;
    std::vector<DataOracleMatchEstimationDetails> matches = Items(answer->MatchDetails);
    // Matches without a date come first, and equal times keep the server's order. Dates of none,
    // 20:00 and 18:00 end up as none, 18:00 and 20:00.
    std::ranges::stable_sort(matches, [](const auto& left, const auto& right) {
        return left.matchDate.value_or(DateTime::Min()) < right.matchDate.value_or(DateTime::Min());
    });
    (man ? _men : _women) = matches;
    // An answer for the league not in play is stored but must not replace what is on screen.
    if (man != _isSendManLeagueRequest)
        return;
    // If the first match has kicked off, the second is picked and the third is open, this gives
    // index 2 and the card for the third match. In a week that is not active the list is shown
    // even if such a match exists.
    const auto next = NextToPredict(matches);
    if (SelectedWeekIsActive() && next)
        return OpenCard(matches[*next], int(*next), false);
    ClearDetail();
    _list = Factory::GetObject<InnerPanelSeerList>(content);
    Require(_list.data(), "The list of matches").Init(matches, SelectedWeekIsActive(), man);
}

void PanelSeer::OpenCard(const DataOracleMatchEstimationDetails& match, int index, bool completed)
{
    auto& card = Require(Factory::GetObject<ViewEventsAnimationFootballSeerMan>(content), "The prediction card");
    card.InitData(match, _isSendManLeagueRequest);
    // The total comes from the stored list, so callers store the matches before they open a card.
    // The index counts from 0.
    card.SetIndexView(int(ShownList().size()), index, completed);
}

const std::vector<DataOracleMatchEstimationDetails>& PanelSeer::ShownList() const
{
    return _isSendManLeagueRequest ? _men : _women;
}

void PanelSeer::SetShownList(std::vector<DataOracleMatchEstimationDetails> list)
{
    SetList(std::move(list), _isSendManLeagueRequest);
}

// Changes a copy and passes it on through SetShownList, so writing a pick also moves on to the
// next card or sends the picks. An unknown match id changes no pick but still takes that step.
void PanelSeer::WritePick(const Guid& matchId, const QString& estimation)
{
    std::vector<DataOracleMatchEstimationDetails> list = ShownList();
    const auto match = std::ranges::find(list, matchId, &DataOracleMatchEstimationDetails::MatchId);
    if (match != list.end())
        match->Estimation = estimation;
    SetShownList(std::move(list));
}

void PanelSeer::SetListMatchDetailsMan(std::vector<DataOracleMatchEstimationDetails> list)
{
    SetList(std::move(list), true);
}

void PanelSeer::SetListMatchDetailsWoman(std::vector<DataOracleMatchEstimationDetails> list)
{
    SetList(std::move(list), false);
}

void PanelSeer::SetList(std::vector<DataOracleMatchEstimationDetails> list, bool man)
{
    (man ? _men : _women) = std::move(list);
    // Read back from the member, because the parameter has just been moved from.
    const auto& matches = man ? _men : _women;
    if (const auto next = NextToPredict(matches); next && SelectedWeekIsActive())
        return OpenCard(matches[*next], int(*next), false);
    SendPicks(man);
}

// Sends for the league's current week, not for the one selected in the header. The request is
// complete before the wait, so later changes to the stored lists do not affect it.
Task<> PanelSeer::SendPicks(bool man)
{
    DataOracleEstimationRequest request{.WeekId = IdOf(man ? SessionWeek::Instance()->GetCurrentWeek()
                                                           : SessionWeek::Instance()->CurrentWomanLeagueWeek()),
                                        .Type = LeagueOf(man)};
    // The kick-off is checked again here, since a match may have started after it was picked. Of
    // ten matches with eight picked, one of which has since started, seven are sent.
    for (const DataOracleMatchEstimationDetails& match : man ? _men : _women)
        if (IsPicked(match) && CanBeSent(match))
            request.MatchDetails->push_back({match.MatchId, match.Estimation});
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::OracleEstimate>(request);
    OnSent(RefusedAs(answer.data, answer.error, OracleErrorCodes::ServerError));
}

// Success and refusal both end by asking for the week again. After a refusal the server's answer
// thus replaces the local picks, and in an active week the cards resume at the first open match
// for which the server has no pick.
void PanelSeer::OnSent(std::optional<std::uint8_t> error)
{
    const bool man = _isSendManLeagueRequest;
    if (!error) {
        // The success is not dressed as a warning.
        Dialogs::Show(DialogOkayType::Default, Language::GetValue("TXT_DIALOG_SUCCESSFUL_TITLE"),
                      Language::GetValue("TXT_DIALOG_SEER_SAVE_SUCCESSFUL_DESCRIPTION"));
        EventPublisher::NotifyObservers(man ? "oracle_join" : "women_join");
        if (man)
            KinesisEventsObject::Instance()->SendTeamSelectedMenLeague();
        else
            KinesisEventsObject::Instance()->SendTeamSelectedWomanLeague();
    } else {
        Dialogs::Show(DialogOkayType::Warning, Language::GetValue("TXT_DIALOG_WARNING_TITLE"), RefusalText(*error));
    }
    // The week again, which now shows its list with the picks.
    AskForWeek();
}

void PanelSeer::ClearDetail()
{
    if (_list)
        _list->Destroy();
    // Reset so that a second call finds nothing to destroy.
    _list = nullptr;
}

// Empties the list view but keeps it in place, unlike ClearDetail, which destroys it. The stored
// matches stay in both cases.
void PanelSeer::ClearLeagueViews()
{
    if (_list)
        _list->Clear();
}

} // namespace kestrova
