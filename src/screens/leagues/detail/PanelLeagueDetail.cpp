/*
 * Shows a league's standings: it takes in the opening data, loads the members page by page and
 * answers the info button, while membership, removals, look and list items are left to member
 * objects. A change of week or a removal goes through ReloadFirstPage(), which empties the list
 * and restarts the paging; GetData() then fetches and AddRows() appends. Open() has to come before
 * any load, as an empty _id stops both OnWeekChanged() and GetData().
 */
#include "screens/leagues/detail/PanelLeagueDetail.h"

#include "core/Async.h"
#include "core/Culture.h"
#include "foundation/language/Language.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "net/ServerFetchHelper.h"
#include "screens/leagues/create/PanelCreateLeague.h"
#include "screens/leagues/detail/DialogCustomLeagueWelcome.h"
#include "screens/leagues/detail/DialogLeagueDetailAssistant.h"
#include "screens/leagues/detail/LeagueFactsPanel.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/panels/data/ProfilePanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "ui/panels/navigation/StandalonePanelService.h"

namespace kestrova {

namespace {

/// The settings replace the standings on the back stack. A league that they changed or deleted is not shown again
/// as it was, so going back from them passes over its standings.
Task<> OpenSettings(PanelCreateLeagueProvider::Data data)
{
    const QPointer<MyUI> opened = co_await PanelService::OpenPanel(PanelTypes::CreateLeague, std::move(data));
    // A panel that did not open gives null here, and nothing is subscribed. The handler is bound
    // to the settings and captures nothing of the standings, which may be destroyed before the
    // update is reported.
    if (auto* settings = qobject_cast<PanelCreateLeague*>(opened.data()))
        settings->IsLeagueUpdated.Subscribe(settings, [](bool updated) {
            if (updated)
                StandalonePanelService::DropFromStack(PanelTypes::LeagueDetail);
        });
}

/// The sponsor's or the generic banners, after the 3rd and the 7th row of each page, until two cells have been shown.
BannerRule StandingsBanners()
{
    return {.banners = {{PanelLeagueDetail::BANNER_PREDEFINED_INDEX_1, PanelLeagueDetail::FIRST_BANNER_TYPE},
                        {PanelLeagueDetail::BANNER_PREDEFINED_INDEX_2, PanelLeagueDetail::SECOND_BANNER_TYPE}},
            .handOutLimit = PanelLeagueDetail::MAX_BANNER_NUMBER};
}

} // namespace

void PanelLeagueDetail::Initialize()
{
    StandalonePanel::Initialize();
    emptObj->setVisible(false);
    btnRemovePlayerFromLeague->setVisible(false);
    btnCloseSelection->setVisible(false);
    layoutBtnUsersDelete->setVisible(false);
    // std::get throws when the item is of the other kind, so the When() test below must send
    // banner indices, and no others, to the second kind of cell.
    _scroller->AddCells<ViewLeagueDetail>([this](ViewLeagueDetail& row, int index) {
        row.setObjectName(QString("LeaguePlayer%1").arg(index));
        row.SetData(std::get<ReceiveDataLeagueDetailView>(_datas.At(index)), *this);
    });
    _scroller
        ->AddCells<ViewBannerSource>([this](ViewBannerSource& banner, int index) {
            const auto& item = std::get<LeagueBannerItem>(_datas.At(index));
            banner.setObjectName(QString("Banner%1").arg(index));
            banner.SetBannerTypes(item.BannerType);
            banner.SetDynamicBannerId(item.DynamicBannerId);
            banner.Init();
            // Each filling of a banner cell counts, and pages added later see the count.
            _datas.BannerHandedOut();
        })
        .When([this](int index) { return _datas.IsBanner(index); });
    _look.DrawOwnCrest();
}

void PanelLeagueDetail::Registration()
{
    StandalonePanel::Registration();
    joinLeagueInnerPanel->Clicked.Subscribe(&_membership, &LeagueMembership::OnJoinClicked);
    btnRemovePlayerFromLeague->Clicked.Subscribe(&_removals, &LeagueRemovals::RemoveTicked);
    btnCloseSelection->Clicked.Subscribe(&_removals, &LeagueRemovals::CloseSelection);
    _scroller->EndReached.Subscribe(this, &PanelLeagueDetail::OnScrolledToEnd);
    _look.FollowOwnCrest();
    _removals.Listen();

    ServerManager& server = *ServerManager::Instance();
    // The server sends it beside the first page of the standings.
    server.RegisterHandler<Opcodes::GetMyUserLeaguePointAndRanking>(this, &PanelLeagueDetail::OnOwnFigures);
    // The server sends it unasked after a join.
    server.RegisterHandler<Opcodes::SendPopUp>(this, &PanelLeagueDetail::OnPopUp);
    // The answers to its rows' requests, which open that team.
    server.RegisterHandler<Opcodes::GetUserTeamDetails>(this, &PanelTeamDetailsProvider::OpenAnswer);
}

void PanelLeagueDetail::Open(const PanelLeagueDetailProvider::Data& data)
{
    _id = data.id;
    // The membership in this data is provisional; the subscription's answer, asked for in
    // OnStart(), replaces it. Without a record the labels are filled from a default one.
    SetData(data.leagueDetail.value_or(ReceiveDataLeagueDetail{}));
    SetState(data.state);
    // Kept beyond the drawing: AddRows() picks the banners by it, and LeagueMembership prompts for
    // notifications after a join only when it is set.
    _mySponsoredLeague = data.mySponsoredLeague;
    if (_mySponsoredLeague)
        _look.DrawSponsor(*_mySponsoredLeague);
}

void PanelLeagueDetail::SetState(LeagueState state)
{
    _state = state;
    SetLegend(state == LeagueState::Legend);
    topbarLeagueName->setVisible(state == LeagueState::Default);
    topbarLeagueNameLegend->setVisible(state != LeagueState::Default);
}

void PanelLeagueDetail::SetData(const ReceiveDataLeagueDetail& data)
{
    _data = data;
    txtLeagueName->SetText(Text(data.leagueName));
    txtLeagueNameLegend->SetText(Text(data.leagueName));
    txtLeagueDetail->SetText(Text(data.leagueDetail));
    txtMyUsername->SetText(Text(data.username));
    _isUserOwnerOfTheLeague = data.isUserOwnerOfTheLeague;
    _membership.SetMember(data.isUserInThisLeague);
}

void PanelLeagueDetail::OnStart()
{
    StandalonePanel::OnStart();
    _membership.Subscribe();
}

void PanelLeagueDetail::OnDestroy()
{
    _membership.Unsubscribe();
    StandalonePanel::OnDestroy();
}

WeekSelectionHeaderView::Data PanelLeagueDetail::WeekHeaderData()
{
    // The option selected at first has the empty Guid, the same value that SelectedWeekId() gives
    // when no week with an id is chosen.
    return {.weeks = EnvironmentVariable::Instance()->Weeks(),
            .hasGeneralWeek = true,
            .selectedOption = Guid().ToString(),
            .type = PanelDropdownType::Createteamchooseweek,
            .selectedWeekChangedAction = [this](const std::optional<ReceiveDataWeek>&) { OnWeekChanged(); },
            .buttons = {.infoAction = [this] { OnBtnInfoClicked(); }}};
}

void PanelLeagueDetail::OnOwnFigures(const std::optional<DataUserLeaguePointAndRanking>& figures,
                                     std::optional<std::uint8_t> error)
{
    if (error || !figures)
        return;
    // Rank 0 is a member still unranked, who is last for now.
    txtMyUserRanking->SetText(QString::number(figures->Rank != 0 ? int(figures->Rank) : _data.userRanking));
    txtMyUserPoint->SetText(Culture::Number(float(figures->Point)));
}

// Paging

Guid PanelLeagueDetail::SelectedWeekId() const
{
    const auto& week = WeekHeader() ? WeekHeader()->SelectedWeek() : std::nullopt;
    return week ? week->Id.value_or(Guid()) : Guid();
}

void PanelLeagueDetail::OnWeekChanged()
{
    if (_id.IsEmpty())
        return;
    ReloadFirstPage();
}

void PanelLeagueDetail::ReloadFirstPage()
{
    Clear();
    // Until the first page has come, the standings are not empty but unknown.
    _scroller->SetLoading(true);
    // An answer still on its way belongs to the earlier choice: it is dropped, and the first page follows it.
    _paging.Restart();
    // GetData() runs one request at a time. If week A's page is still on its way when week B is
    // chosen, B's first page is asked for once A's answer has come and been dropped. The user's
    // own figures are requested with first pages only.
    if (_paging.FirstPageDue())
        GetData({Opcodes::GetMyUserLeaguePointAndRanking});
}

void PanelLeagueDetail::OnScrolledToEnd()
{
    if (_paging.BeginLoadMore())
        GetData();
}

Task<> PanelLeagueDetail::GetData(std::vector<Opcodes> extraOpcodes)
{
    if (_id.IsEmpty() || _paging.AnyOnItsWay())
        co_return;
    // Noted before the suspension, since a restart during the wait moves the paging on; Answered()
    // then tells by this page that the answer is stale.
    const PagedList::Page page = _paging.Ask();
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::GetLeagueParticipantList>(
        {_id, SelectedWeekId(), page.number}, {.extraOpcodes = std::move(extraOpcodes)});
    if (!_paging.Answered(page)) {
        if (_paging.FirstPageDue())
            GetData({Opcodes::GetMyUserLeaguePointAndRanking});
        co_return;
    }
    if (answer.HasError()) {
        // The same page is asked for again at the next end of the list.
        _paging.Failed(page);
        _scroller->SetLoading(false);
        co_return;
    }
    AddRows(kestrova::Items(answer.data));
    // Loaded() waits, so that the list has had a frame with the new rows before the paging counts
    // the page as finished.
    co_await NextFrame();
    _paging.Loaded();
}

void PanelLeagueDetail::AddRows(const std::vector<ReceiveDataLeagueDetailView>& rows)
{
    _paging.Arrived(rows.size());
    _datas.AddPage(rows, StandingsBanners(), _mySponsoredLeague);
    // The items must be in place first, because filling a cell reads them by index. The count
    // includes banners: 10 rows with both banners make 12 items.
    _scroller->Reload(std::ssize(_datas.All()));
}

void PanelLeagueDetail::Clear()
{
    // The jump comes while the items still exist: filling a cell reads _datas.At(), which throws
    // for an index past the end. Once the items are gone, the scroller is told at once that there
    // are 0 of them.
    _scroller->JumpToIndex(0);
    _datas.Clear();
    _scroller->ReloadFromStart(0);
    _removals.Forget();
}

// The info button

void PanelLeagueDetail::OnBtnInfoClicked()
{
    // The owner is tested first, so that he gets the menu rather than the member's sheet with its
    // way out. A visitor falls through to the warning at the end.
    if (_isUserOwnerOfTheLeague) {
        auto* menu = PanelService::CreateDialog<DialogLeagueDetailAssistant>();
        Require(menu, "The owner's menu").SetAutoClose(true);
        menu->BtnLeagueDetailsClicked.Subscribe(this, [this](auto*) { ShowOwnerFacts(); });
        menu->BtnSettingsClicked.Subscribe(this, [this](auto*) { OpenSettings(); });
        menu->BtnSelectLeagueMembersClicked.Subscribe(this, [this](auto*) { _removals.StartSelection(); });
        return;
    }
    if (_membership.IsMember()) {
        auto* facts = PanelService::CreatePanel<InnerPanelOtherLeaguePointDetail>(this);
        Require(facts, "The league's facts")
            .SetData({{.LeagueName = txtLeagueName->Text(),
                       .NumberOfTeam = _data.numberOfTeams,
                       .StartWeek = _data.startWeek},
                      txtLeagueDetail->Text()});
        // The receiver is _removals and not the sheet, which closes itself right after raising the
        // event.
        facts->LeaveLeague.Subscribe(&_removals, &LeagueRemovals::Leave);
        facts->Closed.Subscribe(this, &PanelLeagueDetail::OnInnerPanelClosed);
        emptObj->setVisible(false);
        return;
    }
    Dialogs::Show(DialogOkayType::Warning, Language::GetValue("TXT_DIALOG_WARNING_TITLE"),
                  Language::GetValue("TXT_DIALOG_PANEL_LEAGUE_JOIN"))
        .SetAutoClose(true);
}

void PanelLeagueDetail::ShowOwnerFacts()
{
    bottomInfoPanel->setVisible(false);
    auto* facts = PanelService::CreatePanel<InnerPanelLeaguePointDetail>(this);
    Require(facts, "The league's facts")
        .SetData(
            {{.LeagueName = txtLeagueName->Text(), .NumberOfTeam = _data.numberOfTeams, .StartWeek = _data.startWeek},
             float(LeagueAverage())});
    facts->Closed.Subscribe(this, &PanelLeagueDetail::OnInnerPanelClosed);
    emptObj->setVisible(false);
}

void PanelLeagueDetail::OpenSettings()
{
    // The qualified name is needed: inside the class, OpenSettings alone finds this member
    // function and not the free one above.
    kestrova::OpenSettings({.receiveDataCreateLeague = ReceiveDataCreateLeague{.IsUpdateOrCreate = true, .Id = _id},
                            .currentLeagueName = txtLeagueName->Text(),
                            .currentLeagueDetail = txtLeagueDetail->Text()});
}

void PanelLeagueDetail::OnInnerPanelClosed()
{
    // Membership is read at closing time, not remembered from the opening, as the server may have
    // changed it in between. A member gets the bottom panel and a visitor emptObj, not both.
    bottomInfoPanel->setVisible(_membership.IsMember());
    emptObj->setVisible(!_membership.IsMember());
}

// Other answers

void PanelLeagueDetail::OnPopUp(const std::optional<DataPopUp>& popup, std::optional<std::uint8_t> error)
{
    if (error || !popup)
        return;
    if (auto* dialog = PanelService::CreateDialog<DialogCustomLeagueWelcome>())
        dialog->Show(*popup);
}

bool PanelLeagueDetail::TryBeginRowTap()
{
    // The flag is read and lowered in one step: of two taps in a row the first gets true and the
    // second false, until the flag is raised again.
    return std::exchange(_rowTapOpen, false);
}

} // namespace kestrova
