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
    server.RegisterHandler<Opcodes::JoinLeague>(this, &PanelJoinLeague::OnJoinLeague);
    server.RegisterHandler<Opcodes::LeaveLeague>(
        this, [this](const std::optional<bool>& left, std::optional<std::uint8_t> error) {
            if (!error && !SaysNo(left, error))
                StartAgain();
        });
    server.RegisterHandler<Opcodes::SendPopUp>(this, &PanelJoinLeague::OnPopUp);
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
    if (!_responsed)
        co_return;
    _responsed = false;
    const int search = _search;
    const DataLeagueFilter sent = _sendingData;
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::GetAllLeagueList>(sent);
    if (search != _search)
        co_return; // a new search has asked for its own first page
    _responsed = true;
    _loadingNew = false;
    if (answer.HasError())
        co_return; // the same page is asked for again next time
    const std::vector<ReceiveDataJoinLeagueView> rows = Items(answer.data);
    _sendingData.Page = sent.Page + 1;
    if (std::ssize(rows) < MAX_VIEW_COUNT)
        _stopped = true;
    _datas.insert(_datas.end(), rows.begin(), rows.end());
    scroller->Reload(std::ssize(_datas));
}

void PanelJoinLeague::OnScrolledToEnd()
{
    if (_loadingNew || _stopped)
        return;
    _loadingNew = true;
    GetData();
}

void PanelJoinLeague::Clear()
{
    scroller->JumpToIndex(0);
    _sendingData.Text = std::nullopt;
    _sendingData.Page = 1;
    _datas.clear();
    scroller->ReloadFromStart(0);
    _stopped = false;
    // Whatever is on its way answers the earlier search.
    ++_search;
    _responsed = true;
    _loadingNew = false;
}

void PanelJoinLeague::Search(const QString& text)
{
    Clear();
    _sendingData.Text = Culture::ToLower(text);
    GetData();
}

void PanelJoinLeague::StartAgain()
{
    Clear();
    _sendingData.IsLegend = State() == LeagueState::Legend;
    GetData();
}

Task<> PanelJoinLeague::OnJoinLeague(std::optional<DataReceiveJoinLeague> answer, std::optional<std::uint8_t> error)
{
    if (error) {
        Dialogs::Show(DialogOkayType::Warning, Language::GetValue("TXT_DIALOG_ERROR_TITLE"), JoinErrorText(*error));
        co_return;
    }
    if (answer && !answer->isJoined)
        co_return;
    co_await NextFrame();
    OnLockLeagueJoined.Raise();
}

void PanelJoinLeague::OnJoined(const Guid& leagueId)
{
    for (ReceiveDataJoinLeagueView& league : _datas)
        if (league.Id == leagueId)
            league.IsUserInLeague = true;
}

} // namespace kestrova
