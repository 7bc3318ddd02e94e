#include "screens/leagues/detail/PanelLeagueDetail.h"

#include "analytics/EventsConstants.h"
#include "core/Async.h"
#include "core/Culture.h"
#include "foundation/formatting/HtmlColor.h"
#include "foundation/language/Language.h"
#include "foundation/pictures/RemotePicture.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "foundation/sound/SFXManager.h"
#include "net/ServerFetchHelper.h"
#include "net/ServerManager.h"
#include "protocol/ErrorCodes.h"
#include "protocol/Refusals.h"
#include "screens/leagues/create/PanelCreateLeague.h"
#include "screens/leagues/detail/DialogCustomLeagueWelcome.h"
#include "screens/leagues/detail/DialogLeagueDetailAssistant.h"
#include "screens/leagues/detail/LeagueFactsPanel.h"
#include "screens/leagues/join/JoinErrors.h"
#include "session/notifications/NotificationHelper.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/panels/data/ProfilePanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "ui/panels/navigation/StandalonePanelService.h"
#include "user/state/LegendStatus.h"
#include "user/state/UserIdentity.h"
#include "user/state/UserProfile.h"

namespace kestrova {

namespace {

/// The settings replace the standings on the back stack. A league that they changed or deleted is not shown again
/// as it was, so going back from them passes over its standings.
Task<> OpenSettings(PanelCreateLeagueProvider::Data data)
{
    const QPointer<MyUI> opened = co_await PanelService::OpenPanel(PanelTypes::CreateLeague, std::move(data));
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
            _datas.BannerHandedOut();
        })
        .When([this](int index) { return _datas.IsBanner(index); });
    DrawOwnEmblem();
}

void PanelLeagueDetail::Registration()
{
    StandalonePanel::Registration();
    joinLeagueInnerPanel->Clicked.Subscribe(this, &PanelLeagueDetail::OnJoinLeagueClicked);
    btnRemovePlayerFromLeague->Clicked.Subscribe(this, &PanelLeagueDetail::OnBtnRemovePlayerFromLeagueClicked);
    btnCloseSelection->Clicked.Subscribe(this, &PanelLeagueDetail::CloseSelection);
    _scroller->EndReached.Subscribe(this, &PanelLeagueDetail::OnScrolledToEnd);

    UserUniformDetails& uniform = UserProfile::Instance()->UniformDetails();
    uniform.BaseUniformColorChanged.Subscribe(this, [this](const QColor& colour) { imgBaseUniform->SetTint(colour); });
    uniform.DesignUniformColorChanged.Subscribe(this,
                                                [this](const QColor& colour) { imgDesignUniform->SetTint(colour); });
    uniform.LogoUniformColorChanged.Subscribe(this, [this](const QColor& colour) { imgLogo->SetTint(colour); });
    uniform.UniformDesignSpriteChanged.Subscribe(this, [this](const QString& design) {
        // The drawn emblem gives way to the newly chosen design's art.
        imgDesignUniform->SetImage({});
        imgDesignUniform->SetArt(design);
    });

    ServerManager& server = *ServerManager::Instance();
    // The server sends it beside the first page of the standings.
    server.RegisterHandler<Opcodes::GetMyUserLeaguePointAndRanking>(this, &PanelLeagueDetail::OnOwnFigures);
    // The server sends it unasked after a join.
    server.RegisterHandler<Opcodes::SendPopUp>(this, &PanelLeagueDetail::OnPopUp);
    // The answers to its rows' requests, which open that team.
    server.RegisterHandler<Opcodes::GetUserTeamDetails>(this, &PanelTeamDetailsProvider::OpenAnswer);
    // The server sends it to the league's subscribers whenever its owner removes members.
    server.RegisterHandler<Opcodes::UserKickedFromUserLeague>(this, &PanelLeagueDetail::OnSelfKickedResponse);
}

void PanelLeagueDetail::Open(const PanelLeagueDetailProvider::Data& data)
{
    _id = data.id;
    SetData(data.leagueDetail.value_or(ReceiveDataLeagueDetail{}));
    SetState(data.state);
    _mySponsoredLeague = data.mySponsoredLeague;
    if (_mySponsoredLeague)
        DrawMySponsoredLeague(*_mySponsoredLeague);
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
    SetIsUserInTheLeague(data.isUserInThisLeague);
}

void PanelLeagueDetail::DrawMySponsoredLeague(const MySponsoredLeague& sponsor)
{
    ShowRemotePicture(imgIconMySponsoredLeague, sponsor.LogoUrl, Days(30));
    imgIconMySponsoredLeague->setVisible(true);
    SetSponsored(true);
    SetGroundColor(ParseHtmlColor(Text(sponsor.BGColor)).value_or(Qt::transparent));
    SetTitleColor(ParseHtmlColor(Text(sponsor.FontTitleColor)).value_or(Qt::transparent));
}

Task<> PanelLeagueDetail::DrawOwnEmblem()
{
    co_await WaitUntil(this, [] { return UserProfile::Instance()->ArmaDataDetails().has_value(); });
    const ArmaData& arma = *UserProfile::Instance()->ArmaDataDetails();
    imgLogo->SetImage(arma.IconSprite);
    imgDesignUniform->SetImage(arma.MaskSprite);
    imgDesignUniform->SetTint(arma.ColorOne);
    imgBaseUniform->SetTint(arma.ColorTwo);
}

void PanelLeagueDetail::OnStart()
{
    StandalonePanel::OnStart();
    Subscribe({});
}

void PanelLeagueDetail::OnDestroy()
{
    ServerManager::Instance()->Send<Opcodes::SubscribeToUserLeagueEvents>({.LeagueId = _id, .IsSubscribeAction = false},
                                                                          {.showLoading = false, .force = true});
    StandalonePanel::OnDestroy();
}

WeekSelectionHeaderView::Data PanelLeagueDetail::WeekHeaderData()
{
    return {.weeks = EnvironmentVariable::Instance()->Weeks(),
            .hasGeneralWeek = true,
            .selectedOption = Guid().ToString(),
            .type = PanelDropdownType::Createteamchooseweek,
            .selectedWeekChangedAction = [this](const std::optional<ReceiveDataWeek>&) { OnWeekChanged(); },
            .buttons = {.infoAction = [this] { OnBtnInfoClicked(); }}};
}

// Membership

void PanelLeagueDetail::SetIsUserInTheLeague(bool isMember)
{
    _isUserInThisLeague = isMember;
    IsUserInThisLeagueChanged.Raise(isMember);
    bottomInfoPanel->setVisible(isMember);
    emptObj->setVisible(!isMember);
    if (!isMember)
        joinLeagueInnerPanel->setVisible(true);
}

Task<> PanelLeagueDetail::Subscribe(SendOptions options)
{
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::SubscribeToUserLeagueEvents>(
        {.LeagueId = _id, .IsSubscribeAction = true}, options);
    OnSubscribed(answer.data, answer.error);
}

void PanelLeagueDetail::OnSubscribed(bool subscribed, std::optional<std::uint8_t> error)
{
    if (error)
        return;
    // The server's word, not the opener's, decides whether the user is a member.
    _isSubscribed = subscribed;
    SetIsUserInTheLeague(subscribed);
    _scroller->Refresh();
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

void PanelLeagueDetail::OnClosePasswordLeague()
{
    // A member has no use for the join bar.
    if (_isUserInThisLeague)
        return;
    emptObj->setVisible(true);
    joinLeagueInnerPanel->setVisible(true);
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
    if (_paging.AnyOnItsWay()) {
        _firstPageWaiting = true;
        return;
    }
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
    const PagedList::Page page = _paging.Ask();
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::GetLeagueParticipantList>(
        {_id, SelectedWeekId(), page.number}, {.extraOpcodes = std::move(extraOpcodes)});
    if (!_paging.Answered(page)) {
        if (std::exchange(_firstPageWaiting, false))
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
    co_await NextFrame();
    _paging.Loaded();
}

void PanelLeagueDetail::AddRows(const std::vector<ReceiveDataLeagueDetailView>& rows)
{
    _paging.Arrived(rows.size());
    _datas.AddPage(rows, StandingsBanners(), _mySponsoredLeague);
    _scroller->Reload(std::ssize(_datas.All()));
}

void PanelLeagueDetail::Clear()
{
    _scroller->JumpToIndex(0);
    _datas.Clear();
    _scroller->ReloadFromStart(0);
    _selection.Forget();
}

// The info button

void PanelLeagueDetail::OnBtnInfoClicked()
{
    if (_isUserOwnerOfTheLeague) {
        auto* menu = PanelService::CreateDialog<DialogLeagueDetailAssistant>();
        Require(menu, "The owner's menu").SetAutoClose(true);
        menu->BtnLeagueDetailsClicked.Subscribe(this, [this](auto*) { ShowOwnerFacts(); });
        menu->BtnSettingsClicked.Subscribe(this, [this](auto*) { OpenSettings(); });
        menu->BtnSelectLeagueMembersClicked.Subscribe(this, [this](auto*) { StartSelection(); });
        return;
    }
    if (_isUserInThisLeague) {
        auto* facts = PanelService::CreatePanel<InnerPanelOtherLeaguePointDetail>(this);
        Require(facts, "The league's facts")
            .SetData({{.LeagueName = txtLeagueName->Text(),
                       .NumberOfTeam = _data.numberOfTeams,
                       .StartWeek = _data.startWeek},
                      txtLeagueDetail->Text()});
        facts->LeaveLeague.Subscribe(this, &PanelLeagueDetail::OnLeaveLeagueClicked);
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
    kestrova::OpenSettings({.receiveDataCreateLeague = ReceiveDataCreateLeague{.IsUpdateOrCreate = true, .Id = _id},
                            .currentLeagueName = txtLeagueName->Text(),
                            .currentLeagueDetail = txtLeagueDetail->Text()});
}

void PanelLeagueDetail::OnInnerPanelClosed()
{
    bottomInfoPanel->setVisible(_isUserInThisLeague);
    emptObj->setVisible(!_isUserInThisLeague);
}

// Removing members

void PanelLeagueDetail::StartSelection()
{
    _selection.Open();
    btnRemovePlayerFromLeague->setVisible(true);
    btnCloseSelection->setVisible(true);
    layoutBtnUsersDelete->setVisible(true);
    _scroller->Refresh();
}

void PanelLeagueDetail::CloseSelection()
{
    SFXManager::ButtonClickSoundAction();
    _selection.Close();
    btnRemovePlayerFromLeague->setVisible(false);
    btnCloseSelection->setVisible(false);
    _scroller->Refresh();
}

void PanelLeagueDetail::SetSelected(const Guid& member, bool selected)
{
    _selection.SetTicked(member, selected, UserIdentity::Instance()->UserId());
}

void PanelLeagueDetail::OnBtnRemovePlayerFromLeagueClicked()
{
    SFXManager::ButtonClickSoundAction();
    // Only those ticked who are still listed.
    OptionalList<Guid> ids = _datas.Listed(_selection.Ticked());
    if (ids->empty())
        return;
    RemoveMembers(std::move(ids));
}

Task<> PanelLeagueDetail::RemoveMembers(OptionalList<Guid> ids)
{
    const auto answer =
        co_await ServerFetchHelper::Fetch<Opcodes::KickFromLeague>({.LeagueId = _id, .UserIds = std::move(ids)});
    OnKicked(answer.data, answer.error);
}

void PanelLeagueDetail::OnKicked(bool removed, std::optional<std::uint8_t> error)
{
    if (SaysNo(removed, error)) {
        Dialogs::ShowRefusal();
        return;
    }
    if (error)
        return;
    Dialogs::Show(DialogOkayType::Default, Language::GetValue("TXT_DIALOG_SUCCESSFUL_TITLE"),
                  Language::GetValue("TXT_PANEL_LEAGUE_DETAIL_KICK_MEMBER"))
        .BtnOkClicked.Subscribe(this, [this](DialogOkay*) { ReloadAfterRemoval(); });
}

Task<> PanelLeagueDetail::ReloadAfterRemoval()
{
    Clear();
    _paging.Restart();
    co_await Delay(0.5s, _reloadWait.Renew());
    _selection.Close();
    ReloadFirstPage();
    btnRemovePlayerFromLeague->setVisible(false);
    btnCloseSelection->setVisible(false);
    layoutBtnUsersDelete->setVisible(false);
}

void PanelLeagueDetail::OnSelfKickedResponse(const OptionalList<Guid>& removed, std::optional<std::uint8_t> error)
{
    const std::vector<Guid> ids = kestrova::Items(removed);
    if (error || ids.empty())
        return;
    if (std::ranges::find(ids, UserIdentity::Instance()->UserId()) == ids.end()) {
        ReloadFirstPage();
        return;
    }
    LeftTheLeague("TXT_DIALOG_PANEL_KICK_USER_LEAGUE_HEADER", "TXT_DIALOG_PANEL_KICK_USER_LEAGUE_DESCRIPTION");
}

// Joining and leaving

void PanelLeagueDetail::OnJoinLeagueClicked()
{
    joinLeagueInnerPanel->setVisible(false);
    if (!_data.hasPassword) {
        OnPasswordEntered(QString());
        return;
    }
    auto* prompt = PanelService::CreatePanel<InnerPanelPasswordJoinLeague>(this);
    if (_innerPanelPasswordJoinLeague)
        _innerPanelPasswordJoinLeague->Destroy();
    _innerPanelPasswordJoinLeague = &Require(prompt, "The password prompt");
    prompt->PasswordEntered.Subscribe(this, &PanelLeagueDetail::OnPasswordEntered);
    prompt->BtnCloseClicked.Subscribe(this, &PanelLeagueDetail::OnClosePasswordLeague);
}

Task<> PanelLeagueDetail::OnPasswordEntered(QString password)
{
    const auto answer =
        co_await ServerFetchHelper::Fetch<Opcodes::JoinLeague>({.LeagueId = _id, .LeaguePassword = password});
    OnReceiveJoinLeague(answer.data, answer.error);
}

void PanelLeagueDetail::OnReceiveJoinLeague(const std::optional<DataReceiveJoinLeague>& answer,
                                            std::optional<std::uint8_t> error)
{
    if (error) {
        if (_innerPanelPasswordJoinLeague)
            _innerPanelPasswordJoinLeague->ClearText();
        else
            joinLeagueInnerPanel->setVisible(true); // for another try
        Dialogs::Show(DialogOkayType::Warning, Language::GetValue("TXT_DIALOG_ERROR_TITLE"), JoinErrorText(*error));
    } else if (!answer || answer->isJoined) {
        if (_mySponsoredLeague)
            NotificationHelper::TryDialogPromptNotificationPermission(
                [] { return NotificationHelper::ForcePromptPermission(EventsConstants::NOTIFICATION_LEAGUE_ALLOW); });
        if (_innerPanelPasswordJoinLeague)
            _innerPanelPasswordJoinLeague->Destroy();
    }
    // The renewed subscription's answer makes this the member's view.
    if (!_isSubscribed)
        Subscribe({.force = true});
}

Task<> PanelLeagueDetail::OnLeaveLeagueClicked()
{
    const auto answer =
        co_await ServerFetchHelper::Fetch<Opcodes::LeaveLeague>(_id, {.extraOpcodes = {Opcodes::UserLeagueChanged}});
    OnLeft(answer.data, answer.error);
}

void PanelLeagueDetail::OnLeft(const std::optional<bool>& left, std::optional<std::uint8_t> error)
{
    if (SaysNo(left, error)) {
        Dialogs::ShowRefusal();
        return;
    }
    if (error) {
        if (LeagueErrorCodes(*error) == LeagueErrorCodes::ExclusiveLeagueExitError)
            Dialogs::Show(DialogOkayType::Warning, Language::GetValue("TXT_DIALOG_WARNING_TITLE"),
                          Language::GetValue("TXT_PANEL_LEAGUE_DETAIL_PRIVATE_LEAGUE_LEAVE"))
                .SetAutoClose(true);
        return;
    }
    LeftTheLeague("TXT_DIALOG_PANEL_LEAVE_USER_LEAGUE_HEADER", "TXT_DIALOG_PANEL_LEAVE_USER_LEAGUE_DESCRIPTION");
}

void PanelLeagueDetail::LeftTheLeague(const char* titleKey, const char* textKey)
{
    Dialogs::Show(DialogOkayType::Default, Language::GetValue(titleKey), Language::GetValue(textKey))
        .BtnOkClicked.Subscribe(this, [this](DialogOkay*) { DeActivate(); });
    // The leagues list follows at once; the screen stays until the dialog's OK.
    ServerManager::Instance()->Send<Opcodes::GetJoinedLeagueList>(
        DataLeagueFilter{.IsLegend = LegendStatus::Instance()->LegendState() == LegendState::WorldClass, .Page = 1});
    _isUserInThisLeague = false;
    IsUserInThisLeagueChanged.Raise(false);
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
    return std::exchange(_rowTapOpen, false);
}

} // namespace kestrova
