#include "screens/leagues/join/PanelJoinLeague.h"

#include "core/Async.h"
#include "core/Culture.h"
#include "foundation/language/Language.h"
#include "net/ServerFetchHelper.h"
#include "net/ServerManager.h"
#include "protocol/ErrorCodes.h"
#include "protocol/Refusals.h"
#include "screens/leagues/detail/DialogCustomLeagueWelcome.h"
#include "screens/leagues/detail/PanelLeagueDetail.h"
#include "screens/leagues/join/JoinErrors.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/panels/navigation/PanelService.h"
#include "ui/panels/navigation/StandalonePanelService.h"

namespace kestrova {

TitleHeaderView::Data PanelJoinLeague::TitleHeaderData()
{
    return {.title = Language::GetValue(State() == LeagueState::Legend ? "TXT_PANEL_LEGEND_JOIN_LEAGUE_TITLE"
                                                                       : "TXT_PANEL_JOIN_LEAGUE_TITLE")};
}

void PanelJoinLeague::Initialize()
{
    StandalonePanel::Initialize();
    scroller->AddCells<ViewJoinLeague>([this](ViewJoinLeague& row, int index) {
        row.setObjectName(QString("LeaguePlayer%1").arg(index));
        row.SetData(_datas.at(std::size_t(index)));
    });
    StartAgain();
}

void PanelJoinLeague::Registration()
{
    StandalonePanel::Registration();
    iFLeagueNameFilter->EditEnded.Subscribe(this, &PanelJoinLeague::Search);
    scroller->EndReached.Subscribe(this, &PanelJoinLeague::OnScrolledToEnd);
    ViewJoinLeague::Joined.Subscribe(this, &PanelJoinLeague::OnJoined);
    ServerManager& server = *ServerManager::Instance();
    // The answers to its rows' requests and to the standings' join, made over this screen.
    server.RegisterHandler<Opcodes::JoinLeague>(this, &PanelJoinLeague::OnJoinLeague);
    // A league left on its standings, over this screen, starts the list again.
    server.RegisterHandler<Opcodes::LeaveLeague>(
        this, [this](const std::optional<bool>& left, std::optional<std::uint8_t> error) {
            if (!error && !SaysNo(left, error))
                StartAgain();
        });
    // The server sends it unasked after a join.
    server.RegisterHandler<Opcodes::SendPopUp>(this, &PanelJoinLeague::OnPopUp);
    // The answer to the request that a row's join sends, for the leagues list.
    server.RegisterHandler<Opcodes::GetJoinedLeagueList>(this, &PanelJoinLeague::OnJoinedLeagues);
}

// A league just joined shows its members and average as the player's leagues do, the new member counted in both.
void PanelJoinLeague::OnJoinedLeagues(const OptionalList<ReceiveDataMyLeagues>& joined,
                                      std::optional<std::uint8_t> error)
{
    if (error)
        return;
    bool changed = false;
    for (const ReceiveDataMyLeagues& mine : Items(joined)) {
        for (ReceiveDataJoinLeagueView& league : _datas) {
            if (league.Id != mine.Id || !league.IsUserInLeague)
                continue;
            league.NumberOfTeamInLeague = mine.NumberOfTeamInLeague;
            league.AveragePoint = mine.AveragePoint;
            changed = true;
        }
    }
    if (changed)
        scroller->Refresh();
}

void PanelJoinLeague::OnPopUp(const std::optional<DataPopUp>& popup, std::optional<std::uint8_t> error)
{
    // Open standings show the welcome themselves.
    if (error || !popup || StandalonePanelService::TryGetPanel<PanelLeagueDetail>())
        return;
    if (auto* dialog = PanelService::CreateDialog<DialogJoinSponsor>())
        dialog->Show(*popup);
}

Task<> PanelJoinLeague::GetData()
{
    // One request at a time: every one waiting would take the first answer to come as its own.
    if (_paging.AnyOnItsWay())
        co_return;
    const PagedList::Page page = _paging.Ask();
    DataLeagueFilter sent = _sendingData;
    sent.Page = page.number;
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::GetAllLeagueList>(sent);
    if (!_paging.Answered(page)) {
        // The answer of an earlier search: the new one's first page is asked for now.
        if (_paging.FirstPageDue())
            GetData();
        co_return;
    }
    if (answer.HasError()) {
        _paging.Failed(page);
        scroller->SetLoading(false);
        co_return;
    }
    const std::vector<ReceiveDataJoinLeagueView> rows = Items(answer.data);
    _paging.Arrived(rows.size());
    _paging.Loaded();
    _datas.insert(_datas.end(), rows.begin(), rows.end());
    scroller->Reload(std::ssize(_datas));
}

void PanelJoinLeague::OnScrolledToEnd()
{
    if (_paging.BeginLoadMore())
        GetData();
}

void PanelJoinLeague::Clear()
{
    scroller->JumpToIndex(0);
    _sendingData.Text = std::nullopt;
    _datas.clear();
    scroller->ReloadFromStart(0);
    // Until the first page of the new search has come, the list is not empty but unknown.
    scroller->SetLoading(true);
    // Whatever is on its way answers the earlier search, and the first page of the new one waits for it.
    _paging.Restart();
}

void PanelJoinLeague::Search(const QString& text)
{
    Clear();
    _sendingData.Text = Culture::ToLower(text);
    if (_paging.FirstPageDue())
        GetData();
}

void PanelJoinLeague::StartAgain()
{
    Clear();
    _sendingData.IsLegend = State() == LeagueState::Legend;
    if (_paging.FirstPageDue())
        GetData();
}

Task<> PanelJoinLeague::OnJoinLeague(std::optional<DataReceiveJoinLeague> answer, std::optional<std::uint8_t> error)
{
    if (error) {
        Dialogs::Show(DialogOkayType::Warning, Language::GetValue("TXT_DIALOG_ERROR_TITLE"), JoinErrorText(*error));
        co_return;
    }
    // The row that asked stays as it was, for another try.
    if (answer && !answer->isJoined) {
        Dialogs::ShowRefusal();
        co_return;
    }
    co_await NextFrame();
    OnLockLeagueJoined.Raise();
}

void PanelJoinLeague::OnJoined(const Guid& leagueId)
{
    for (ReceiveDataJoinLeagueView& league : _datas)
        if (league.Id == leagueId && !std::exchange(league.IsUserInLeague, true))
            ++league.NumberOfTeamInLeague;
}

} // namespace kestrova
