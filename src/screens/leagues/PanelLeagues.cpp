/*
 * Keeps the user's leagues in _leagues and shows them in a recycling list whose cells read that
 * vector by index. OnShown asks the server for the list, the answer's handler replaces the vector
 * and reloads the rows, and a league made on the create screen is appended without a new request.
 * The vector has to change before the list is told, since cells look up their league with at(),
 * which throws for an index past the end.
 */
#include "screens/leagues/PanelLeagues.h"

#include "foundation/language/Language.h"
#include "foundation/queue/ActionQueueService.h"
#include "foundation/sound/SoundManager.h"
#include "net/ServerManager.h"
#include "screens/leagues/create/PanelCreateLeague.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/UserManager.h"

namespace kestrova {

namespace {

void PlayLeagueMusic()
{
    SoundManager::MainSoundAction({.primary = true, .secondary = true});
}

} // namespace

TitleHeaderView::Data PanelLeagues::TitleHeaderData()
{
    return {.title = Language::GetValue("TXT_PANEL_LEAUGE_HEADER_TITLE")};
}

void PanelLeagues::Initialize()
{
    StandalonePanel::Initialize();
    PlayLeagueMusic();
    contentPanel->AddCells<ViewMyLeagues>(
        [this](ViewMyLeagues& row, int index) { row.SetData(_leagues.at(std::size_t(index))); });
    // A second kind of cell for the same data, in the legend variant. The condition reads the
    // league's own LeagueState, which the create screen sets to true for a league made in its
    // legend form.
    contentPanel
        ->AddCells<ViewMyLeagues>(
            [this](ViewMyLeagues& row, int index) { row.SetData(_leagues.at(std::size_t(index))); },
            int(LeagueState::Legend))
        .When([this](int index) { return _leagues.at(std::size_t(index)).LeagueState; });
}

void PanelLeagues::Registration()
{
    StandalonePanel::Registration();
    btnJoinDefaultLeague->Clicked.Subscribe(this, [this] { JoinLeague(false); });
    btnnCreateDefaultLeague->Clicked.Subscribe(this, &PanelLeagues::CreateLeague);
    // Created is a static event, so this works before any create screen exists.
    PanelCreateLeague::Created.Subscribe(this, &PanelLeagues::OnNewLeagueCreated);
    // The league screens share this list: every answer redraws it, whoever asked for it.
    ServerManager::Instance()->RegisterHandler<Opcodes::GetJoinedLeagueList>(this,
                                                                             &PanelLeagues::OnReceiveJoinedLeagueList);
}

void PanelLeagues::OnShown()
{
    StandalonePanel::OnShown();
    ServerManager::Instance()->Send<Opcodes::OpenPanel>(EnumNumber(PanelTypes::Leagues), {.showLoading = false});
    SendGetJoinedLeagueListRequest();
}

void PanelLeagues::OnStart()
{
    StandalonePanel::OnStart();
    // A queued action may be waiting for this screen: the league tutorial.
    ActionQueueService::Instance()->TryInvokeNextAction();
}

void PanelLeagues::OnHidden()
{
    StandalonePanel::OnHidden();
    PlayLeagueMusic();
}

void PanelLeagues::SendGetJoinedLeagueListRequest()
{
    // The user's legend state is read for each request, so a change of it takes effect at the next
    // showing. Only the first page is asked for.
    const bool isLegend = UserManager::Instance()->LegendState() == LegendState::WorldClass;
    ServerManager::Instance()->Send<Opcodes::GetJoinedLeagueList>(
        DataLeagueFilter{.IsLegend = isLegend, .Page = 1, .Text = std::nullopt});
}

void PanelLeagues::OnReceiveJoinedLeagueList(const OptionalList<ReceiveDataMyLeagues>& leagues,
                                             std::optional<std::uint8_t> error)
{
    // A failed request leaves the rows and the empty-list notice as they were.
    if (error)
        return;
    _leagues = Items(leagues);
    layoutNoJoinedLeague->setVisible(_leagues.empty());
    contentPanel->ReloadFromStart(std::ssize(_leagues));
}

void PanelLeagues::OnNewLeagueCreated(const ReceiveDataMyLeagues& league)
{
    // The new cell reads its league from the vector, so the push comes before Insert. With three
    // leagues in the list the size becomes 4 and the inserted row is 3.
    _leagues.push_back(league);
    layoutNoJoinedLeague->setVisible(false);
    contentPanel->Insert(int(_leagues.size()) - 1);
}

void PanelLeagues::JoinLeague(bool /*isLegendLeague*/)
{
    PanelService::OpenPanel(PanelTypes::JoinLeague);
}

void PanelLeagues::CreateLeague()
{
    // False for IsUpdateOrCreate selects create mode, in which SetData shows the create button and
    // hides those for updating and deleting.
    PanelService::OpenPanel(
        PanelTypes::CreateLeague,
        PanelCreateLeagueProvider::Data{.receiveDataCreateLeague = ReceiveDataCreateLeague{.IsUpdateOrCreate = false},
                                        .currentLeagueName = QString(),
                                        .currentLeagueDetail = QString()});
}

} // namespace kestrova
