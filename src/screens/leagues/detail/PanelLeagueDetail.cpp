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
#include "user/UserManager.h"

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
        row.SetData(std::get<ReceiveDataLeagueDetailView>(_datas.at(std::size_t(index))), *this);
    });
    _scroller
        ->AddCells<ViewBannerSource>([this](ViewBannerSource& banner, int index) {
            const auto& item = std::get<LeagueBannerItem>(_datas.at(std::size_t(index)));
            banner.setObjectName(QString("Banner%1").arg(index));
            banner.SetBannerTypes(item.BannerType);
            banner.SetDynamicBannerId(item.DynamicBannerId);
            banner.Init();
            ++_bannerCellsHandedOut;
        })
        .When([this](int index) { return std::holds_alternative<LeagueBannerItem>(_datas.at(std::size_t(index))); });
    DrawOwnEmblem();
}

void PanelLeagueDetail::Registration()
{
    StandalonePanel::Registration();
    joinLeagueInnerPanel->Clicked.Subscribe(this, &PanelLeagueDetail::OnJoinLeagueClicked);
    btnRemovePlayerFromLeague->Clicked.Subscribe(this, &PanelLeagueDetail::OnBtnRemovePlayerFromLeagueClicked);
    btnCloseSelection->Clicked.Subscribe(this, &PanelLeagueDetail::CloseSelection);
    _scroller->EndReached.Subscribe(this, &PanelLeagueDetail::OnScrolledToEnd);

    UserUniformDetails& uniform = UserManager::Instance()->UniformDetails();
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
    server.RegisterHandler<Opcodes::SubscribeToUserLeagueEvents>(this, &PanelLeagueDetail::OnSubscribed);
    server.RegisterHandler<Opcodes::GetMyUserLeaguePointAndRanking>(this, &PanelLeagueDetail::OnOwnFigures);
    server.RegisterHandler<Opcodes::SendPopUp>(this, &PanelLeagueDetail::OnPopUp);
    server.RegisterHandler<Opcodes::GetUserTeamDetails>(this, &PanelTeamDetailsProvider::OpenAnswer);
    server.RegisterHandler<Opcodes::JoinLeague>(this, &PanelLeagueDetail::OnReceiveJoinLeague);
    server.RegisterHandler<Opcodes::KickFromLeague>(this, &PanelLeagueDetail::OnKicked);
    server.RegisterHandler<Opcodes::UserKickedFromUserLeague>(this, &PanelLeagueDetail::OnSelfKickedResponse);
    server.RegisterHandler<Opcodes::LeaveLeague>(
        this, [this](const std::optional<bool>& left, std::optional<std::uint8_t> error) { OnLeft(left, error); });
    // It only ends the loading wait of a leave.
    server.RegisterHandler<Opcodes::UserLeagueChanged>(this, [](const OptionalList<Guid>&) {});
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
    co_await WaitUntil(this, [] { return UserManager::Instance()->ArmaDataDetails().has_value(); });
    const ArmaData& arma = *UserManager::Instance()->ArmaDataDetails();
    imgLogo->SetImage(arma.IconSprite);
    imgDesignUniform->SetImage(arma.MaskSprite);
    imgDesignUniform->SetTint(arma.ColorOne);
    imgBaseUniform->SetTint(arma.ColorTwo);
}

void PanelLeagueDetail::OnStart()
{
    StandalonePanel::OnStart();
    ServerManager::Instance()->Send<Opcodes::SubscribeToUserLeagueEvents>({.LeagueId = _id, .IsSubscribeAction = true});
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
    _page = 1;
    _loadingNew = false;
    // An answer still on its way belongs to the earlier choice: it is dropped, and the first page follows it.
    ++_choice;
    if (!_responsed) {
        _firstPageWaiting = true;
        return;
    }
    GetData({Opcodes::GetMyUserLeaguePointAndRanking});
}

void PanelLeagueDetail::OnScrolledToEnd()
{
    if (_loadingNew || _stopped)
        return;
    _loadingNew = true;
    GetData();
}

Task<> PanelLeagueDetail::GetData(std::vector<Opcodes> extraOpcodes)
{
    if (_id.IsEmpty() || !_responsed)
        co_return;
    _responsed = false;
    const int choice = _choice;
    const int page = _page++;
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::GetLeagueParticipantList>(
        {_id, SelectedWeekId(), page}, {.extraOpcodes = std::move(extraOpcodes)});
    if (choice != _choice) {
        _responsed = true;
        if (std::exchange(_firstPageWaiting, false))
            GetData({Opcodes::GetMyUserLeaguePointAndRanking});
        co_return;
    }
    if (answer.HasError()) {
        // The same page is asked for again at the next end of the list.
        _page = page;
        _responsed = true;
        _loadingNew = false;
        co_return;
    }
    AddRows(kestrova::Items(answer.data));
    co_await NextFrame();
    _responsed = true;
    _loadingNew = false;
}

void PanelLeagueDetail::AddRows(const std::vector<ReceiveDataLeagueDetailView>& rows)
{
    if (std::ssize(rows) < MAX_VIEW_COUNT)
        _stopped = true;
    const std::optional<bool>& countryAllowed = UserManager::Instance()->IsCountryAllowed();
    const QString bannerId = _mySponsoredLeague ? Text(_mySponsoredLeague->SponsorBannerID) : QString();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        _datas.emplace_back(rows[index]);
        if (!countryAllowed.value_or(false) || _bannerCellsHandedOut >= MAX_BANNER_NUMBER)
            continue;
        for (const auto& [place, type] : {std::pair{BANNER_PREDEFINED_INDEX_1, FIRST_BANNER_TYPE},
                                          std::pair{BANNER_PREDEFINED_INDEX_2, SECOND_BANNER_TYPE}}) {
            if (int(index) + 1 == place && HasThatBannerType(type)) {
                _datas.emplace_back(LeagueBannerItem{type, bannerId});
            }
        }
    }
    _scroller->Reload(std::ssize(_datas));
}

bool PanelLeagueDetail::HasThatBannerType(BannerTypes type) const
{
    // A sponsored league shows its sponsor's banners only; any other the generic ones.
    const auto& banners = UserManager::Instance()->DataBannerSource();
    return std::ranges::any_of(banners, [&](const DataBannerSource& banner) {
        return banner.BannerType == type &&
               (!_mySponsoredLeague || banner.DynamicBannerId == _mySponsoredLeague->SponsorBannerID);
    });
}

void PanelLeagueDetail::Clear()
{
    _bannerCellsHandedOut = 0;
    _scroller->JumpToIndex(0);
    _datas.clear();
    _scroller->ReloadFromStart(0);
    _stopped = false;
    _selected.clear();
}

int PanelLeagueDetail::LeagueAverage() const
{
    int total = 0;
    int count = 0;
    for (const LeagueDetailItem& item : _datas) {
        if (const auto* member = std::get_if<ReceiveDataLeagueDetailView>(&item)) {
            total += int(member->UserPoint);
            ++count;
        }
    }
    return count == 0 ? 0 : total / count;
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
    _selecting = true;
    _selected.clear();
    btnRemovePlayerFromLeague->setVisible(true);
    btnCloseSelection->setVisible(true);
    layoutBtnUsersDelete->setVisible(true);
    _scroller->Refresh();
}

void PanelLeagueDetail::CloseSelection()
{
    SFXManager::ButtonClickSoundAction();
    _selecting = false;
    _selected.clear();
    btnRemovePlayerFromLeague->setVisible(false);
    btnCloseSelection->setVisible(false);
    _scroller->Refresh();
}

void PanelLeagueDetail::SetSelected(const Guid& member, bool selected)
{
    if (selected && _selecting && member != UserManager::Instance()->UserId())
        _selected.insert(member);
    else
        _selected.erase(member);
}

void PanelLeagueDetail::OnBtnRemovePlayerFromLeagueClicked()
{
    SFXManager::ButtonClickSoundAction();
    // Only those ticked who are still listed.
    OptionalList<Guid> ids{std::in_place};
    for (const LeagueDetailItem& item : _datas)
        if (const auto* member = std::get_if<ReceiveDataLeagueDetailView>(&item); member && IsSelected(member->Id))
            ids->push_back(member->Id);
    if (ids->empty())
        return;
    ServerManager::Instance()->Send<Opcodes::KickFromLeague>({.LeagueId = _id, .UserIds = std::move(ids)});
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
    _page = 1;
    co_await Delay(0.5s, _reloadWait.Renew());
    _selecting = false;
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
    if (std::ranges::find(ids, UserManager::Instance()->UserId()) == ids.end()) {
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

void PanelLeagueDetail::OnPasswordEntered(const QString& password)
{
    ServerManager::Instance()->Send<Opcodes::JoinLeague>({.LeagueId = _id, .LeaguePassword = password});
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
        ServerManager::Instance()->Send<Opcodes::SubscribeToUserLeagueEvents>(
            {.LeagueId = _id, .IsSubscribeAction = true}, {.force = true});
}

void PanelLeagueDetail::OnLeaveLeagueClicked()
{
    ServerManager::Instance()->Send<Opcodes::LeaveLeague>(_id, {.extraOpcodes = {Opcodes::UserLeagueChanged}});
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
        DataLeagueFilter{.IsLegend = UserManager::Instance()->LegendState() == LegendState::WorldClass, .Page = 1});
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
