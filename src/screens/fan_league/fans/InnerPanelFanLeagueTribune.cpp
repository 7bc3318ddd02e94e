/*
 * Loads and shows the fans of one tribune page by page. A new tribune or week goes through
 * RequestFans, which empties the list and restarts the paging, while a scroll to the end goes
 * straight to GetList for the next page. OnFans pairs each answer with the page asked for, drops
 * it if the list has been restarted since, and otherwise appends its rows to _datas, from which
 * the scroller's cells read.
 */
#include "screens/fan_league/fans/InnerPanelFanLeagueTribune.h"

#include "core/Async.h"
#include "foundation/language/Language.h"
#include "foundation/pictures/RemotePicture.h"
#include "net/ServerManager.h"
#include "screens/fan_league/CountUp.h"
#include "screens/fan_league/fans/ViewEventsFanLeagueTribune.h"
#include "user/UserManager.h"

namespace kestrova {

namespace {

// A full page of 50 pauses after rows 0 to 19 and after row 39, 21 times in all, so it takes at
// least 210 ms to append.
constexpr auto AppendStep = 10ms;

// A long page joins the list in steps, so that the frames keep coming.
bool PausesAfter(std::size_t fan)
{
    return fan < 19 || fan % 20 == 19;
}

} // namespace

void InnerPanelFanLeagueTribune::Initialize()
{
    InnerPanel::Initialize();
    scroller->AddCells<ViewEventsFanLeagueTribune>([this](ViewEventsFanLeagueTribune& row, int index) {
        row.setObjectName(QString("ViewPlayer%1").arg(index));
        // Rows are read by index when a cell is filled, so the count given to the scroller must
        // never exceed the size of _datas; at() throws otherwise.
        row.SetFan(_datas.at(std::size_t(index)));
    });
}

void InnerPanelFanLeagueTribune::Registration()
{
    InnerPanel::Registration();
    // Pages are matched to their requests by their order: a new start may overtake an answer on its way.
    ServerManager::Instance()->RegisterHandler<Opcodes::FanLeagueTribuneGetFansOfTribune>(
        this, &InnerPanelFanLeagueTribune::OnFans);
    scroller->EndReached.Subscribe(this, &InnerPanelFanLeagueTribune::OnEndReached);
    ddTeamSelect->Selected.Subscribe(this, &InnerPanelFanLeagueTribune::OnTribunePicked);
}

void InnerPanelFanLeagueTribune::Init(const std::vector<DataTribuneRanking>& tribuneRankings, std::optional<Guid> first)
{
    _tribuneRankings = tribuneRankings;
    _first = first;
    DropdownOptions options;
    // The key is the id's text, which OnTribunePicked parses back and ShowTribune looks up.
    for (const DataTribuneRanking& tribune : _tribuneRankings)
        options[tribune.Id.ToString()] = Text(tribune.Name);
    // Tribunes are the clubs': the picker is the club chooser, searchable by name.
    ddTeamSelect->SetType(PanelDropdownType::Teamselect);
    ddTeamSelect->SetOptions(std::move(options));
    ddTeamSelect->SetTxtLabel(Language::GetValue("TXT_PANEL_FAN_LEAUGE_INNER_TRIBUNE_PANEL_HEADER_TITLE"));
}

void InnerPanelFanLeagueTribune::OnWeekSelected(const QString& weekId)
{
    // The opening tribune counts only until the first request; after that the tribune of the last
    // request stays, including one picked by hand.
    std::optional<Guid> tribune = _first ? _first : UserManager::Instance()->TribuneId();
    if (_hasRequest)
        tribune = _sendingData.TeamId;
    RequestFans(tribune, weekId.isEmpty() ? Guid() : Guid::Parse(weekId).value_or(Guid()));
}

void InnerPanelFanLeagueTribune::OnTribunePicked(const QString& key)
{
    // Keeps the week on show. A key that does not parse gives no tribune, and GetList then sends
    // nothing.
    RequestFans(Guid::Parse(key), _weekId.value_or(Guid()));
    scroller->JumpToIndex(0);
}

void InnerPanelFanLeagueTribune::RequestFans(std::optional<Guid> tribuneId, std::optional<Guid> weekId)
{
    // Restarted first, so that pages still on their way for the old list are turned down in
    // OnFans.
    _paging.Restart();
    // The zero id stands for no tribune; the one named in the last answer takes its place, if
    // there has been one.
    if (tribuneId && tribuneId->IsEmpty() && _baseData)
        tribuneId = _baseData->TribuneId;
    _weekId = weekId.value_or(Guid());
    _sendingData = {.TeamId = tribuneId, .Page = 1, .Size = PageSize, .WeekId = _weekId};
    _hasRequest = true;
    _datas.clear();
    // Follows the clearing at once, so no cell asks for a row that is gone.
    scroller->ReloadFromStart(0);
    GetList();
}

void InnerPanelFanLeagueTribune::GetList()
{
    if (!_sendingData.TeamId || _sendingData.TeamId->IsEmpty())
        return;
    const PagedList::Page page = _paging.Ask();
    // Noted once for each request sent, in the same order; a send without it would pair later
    // answers with the wrong pages.
    _asked.Asked(page);
    _sendingData.Page = page.number;
    if (page.number == 1)
        scroller->SetLoading(true);
    ServerManager::Instance()->Send<Opcodes::FanLeagueTribuneGetFansOfTribune>(_sendingData, {.force = true});
    _sendingData.Page = _paging.NextPage();
}

void InnerPanelFanLeagueTribune::OnEndReached()
{
    if (_hasRequest && _paging.BeginLoadMore())
        GetList();
}

Task<> InnerPanelFanLeagueTribune::OnFans(std::optional<DataTribuneFansRankingResponse> answer,
                                          std::optional<std::uint8_t> error)
{
    // An answer that nobody awaits belongs to the list shown now.
    const PagedList::Page page = _asked.Take().value_or(_paging.Latest());
    // A page of a tribune or week no longer shown does not join this list.
    if (!_paging.Answered(page))
        co_return;
    if (error || !answer) {
        // The same page is asked for at the next scroll to the end.
        _paging.Failed(page);
        _sendingData.Page = _paging.NextPage();
        // The rows loaded so far stay; only the failed page is missing.
        scroller->Reload(std::ssize(_datas));
        co_return;
    }
    const std::vector<DataTribuneFan> fans = Items(answer->Fans);
    _paging.Arrived(fans.size());
    ShowTribune(*answer);
    for (std::size_t k = 0; k < fans.size(); ++k) {
        _datas.push_back(fans[k]);
        if (PausesAfter(k)) {
            co_await Delay(AppendStep);
            // RequestFans may have emptied _datas during the pause; going on would mix the old
            // tribune's fans into the new list.
            if (!_paging.IsCurrent(page))
                co_return;
        }
    }
    scroller->Reload(std::ssize(_datas));
    // The load counts as finished one frame after the scroller has received the new rows.
    co_await NextFrame();
    _paging.Loaded();
}

void InnerPanelFanLeagueTribune::ShowTribune(const DataTribuneFansRankingResponse& answer)
{
    _baseData = answer;
    // An answer without a tribune id matches no entry, and the logo and name then stay as they
    // were.
    const auto tribune = std::ranges::find_if(
        _tribuneRankings, [&answer](const DataTribuneRanking& ranking) { return answer.TribuneId == ranking.Id; });
    if (tribune != _tribuneRankings.end()) {
        ShowRemotePicture(imgTribuneLogo, Text(tribune->TeamImageUrl), Days(90));
        txtTribuneName->SetText(Text(tribune->Name));
    }
    // The picker names the tribune shown.
    if (const QString key = answer.TribuneId.value_or(Guid()).ToString(); ddTeamSelect->Options().Contains(key)) {
        ddTeamSelect->SetValue(key);
        ddTeamSelect->SetText(key);
    }
    CountUp(txtNumberOfFans, int(answer.CountOfFans));
}

} // namespace kestrova
