/*
 * Asks the server for the ranking list of the chosen week, season or arena, caches the answers and
 * fills a recycling list with rows and banners. A choice enters through OnTabSelection or
 * OnArenaChanged, which record the selected id; Ask then notes the cache key and sends. AnswerKey
 * later pairs an answer with its key, and the handlers draw it only if that key is still the
 * active one. SetState has to come before a choice, because both the key and the acceptance of an
 * id depend on _state.
 */
#include "screens/rankings/list/NewInnerPanelRanking.h"

#include "core/TextChecks.h"
#include "foundation/language/Language.h"
#include "foundation/pictures/RemotePicture.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "net/ServerManager.h"
#include "protocol/ErrorCodes.h"
#include "screens/banners/BannerPlaces.h"
#include "screens/banners/ViewBannerSource.h"
#include "ui/dialogs/info/DialogArenaInfo.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/LegendStatus.h"
#include "user/state/ServerSwitches.h"
#include "user/state/SessionWeek.h"
#include "user/state/UserIdentity.h"
#include "user/state/UserProfile.h"

namespace kestrova {

namespace {

void LogArenaError(std::uint8_t error)
{
    Log::Error("Error: {0}", EnumName(static_cast<ArenaErrorCodes>(error)));
}

/// The own row of a user whom the server has not ranked.
ReceiveDataUserRankingDetails UnrankedSelf()
{
    return {.userId = UserIdentity::Instance()->UserId(),
            .teamName = UserProfile::Instance()->AccountDetails().Username(),
            .isLegend = LegendStatus::Instance()->IsLegend()};
}

void ShowArenaPicture(Picture* picture, const QString& url)
{
    if (url.isEmpty() || !picture) {
        Log::Warning("Invalid image URL or Image component is null.");
        return;
    }
    ShowRemotePicture(picture, url, Days(30));
}

} // namespace

void NewInnerPanelRanking::Initialize()
{
    BasePanel::Initialize();
    scroller->AddCells<ViewUserRankingDetail>([this](ViewUserRankingDetail& row, int index) {
        // std::get throws if the entry is a banner, so this relies on the When test below to send
        // those indexes to the banner cells.
        row.SetData(std::get<ReceiveDataUserRankingDetails>(_datas.at(index)));
    });
    scroller
        ->AddCells<ViewBannerSource>([this](ViewBannerSource& banner, int index) {
            banner.SetBannerTypes(std::get<BannerTypes>(_datas.at(index)));
            banner.Init();
        })
        .When([this](int index) { return std::holds_alternative<BannerTypes>(_datas.at(index)); });
}

void NewInnerPanelRanking::Registration()
{
    BasePanel::Registration();
    ServerManager& server = *ServerManager::Instance();
    // Matched to their requests by their order: a new choice may overtake an answer on its way.
    server.RegisterHandler<Opcodes::GetUserRankingDetails>(this, &NewInnerPanelRanking::OnGetUserRankingDetails);
    // The server sends it unasked.
    server.RegisterHandler<Opcodes::UserRankingSummary>(
        this, [this](const auto& row, std::optional<std::uint8_t> error) {
            HandleUserRankingData(row, error, false, AnswerKey(Opcodes::UserRankingSummary));
        });
    // The server sends it unasked.
    server.RegisterHandler<Opcodes::GetArenaUserDetail>(
        this, [this](const auto& row, std::optional<std::uint8_t> error) {
            HandleUserRankingData(row, error, true, AnswerKey(Opcodes::GetArenaUserDetail));
        });
    // Matched to their requests by their order: a new choice may overtake an answer on its way.
    server.RegisterHandler<Opcodes::GetArenaById>(this, &NewInnerPanelRanking::OnGetUserRankingArenaDetails);
    arenaInfoButton->Clicked.Subscribe(this, [] { PanelService::OpenPanel(PanelTypes::ViRivo); });
    iFSearchUsername->EditEnded.Subscribe(this, &NewInnerPanelRanking::OnIFSearchUsernameValueChanged);
}

// The tab's name leads the key, so General and Weekly stay apart even while both selections are
// the default Guid. The Empty state falls through to the arena id.
QString NewInnerPanelRanking::ActiveCacheKey() const
{
    const Guid& selection = _state == PanelRankingStates::Weekly    ? _selectedWeekId
                            : _state == PanelRankingStates::General ? _selectedSeasonId
                                                                    : _selectedArenaId;
    return EnumName(_state) + selection.ToString();
}

void NewInnerPanelRanking::OnWeekChanged(const Guid& id)
{
    OnTabSelection(PanelRankingStates::Weekly, _selectedWeekId, id);
}

void NewInnerPanelRanking::OnSeasonChanged(const Guid& id)
{
    OnTabSelection(PanelRankingStates::General, _selectedSeasonId, id);
}

void NewInnerPanelRanking::OnTabSelection(PanelRankingStates tab, Guid& selection, const Guid& id)
{
    if (_state != tab)
        return;
    // This writes through to _selectedWeekId or _selectedSeasonId, which ActiveCacheKey reads, so
    // it has to happen before the key is built.
    selection = id;
    const QString key = ActiveCacheKey();
    // An entry can exist with only an own row in it, so ListData is tested too; without a list the
    // server is asked.
    if (const auto cached = _dataCache.find(key); cached != _dataCache.end() && cached->second.ListData) {
        ShowList(cached->second.ListData);
        // Comes after ShowList, which on an empty list puts up the unranked row and would
        // overwrite the cached one.
        ShowOwnRow(cached->second.SelfData.value_or(UnrankedSelf()));
        return;
    }
    StandardLayoutActive();
    // A season's id travels in WeekId as well, and RankingType tells the two apart: 3 for weekly,
    // 1 for general.
    const ReceiveDataRankingDetails request{.WeekId = id, .RankingType = tab == PanelRankingStates::Weekly ? 3 : 1};
    Ask(Opcodes::GetUserRankingDetails, key,
        [request] { ServerManager::Instance()->Send<Opcodes::GetUserRankingDetails>(request, {.force = true}); });
}

void NewInnerPanelRanking::OnArenaChanged(const Guid& id)
{
    if (_state != PanelRankingStates::Arena)
        return;
    _selectedArenaId = id;
    _selectedArena = EnvironmentVariable::Instance()->GetArena(id);
    if (!_selectedArena) {
        Log::Error("Arena with ID {0} not found.", id.ToString());
        return;
    }
    const std::optional<ReceiveDataWeek>& week = SessionWeek::Instance()->GetCurrentWeek();
    // The list opens for an arena that the user has joined or whose last week is past: with an
    // EndNumber of 10, week 11 opens it and week 10 does not. Without a current week only having
    // joined counts.
    if ((week && week->No > _selectedArena->EndNumber) || _selectedArena->IsPlayerJoined) {
        Ask(Opcodes::GetArenaById, ActiveCacheKey(),
            [id] { ServerManager::Instance()->Send<Opcodes::GetArenaById>(id, {.force = true}); });
        StandardLayoutActive();
        return;
    }
    ShowArenaPicture(arenaInfoImage, Text(_selectedArena->BannerImage));
    _selectedArenaPopupUrl = Text(_selectedArena->PopupImage);
    lockedText->SetText(Text(_selectedArena->LockText));
    _selectedArenalockUrl = Text(_selectedArena->LockUrl);
    // Comes last because it reads the lock and popup urls set just above.
    LockLayoutActive();
}

void NewInnerPanelRanking::Ask(Opcodes opcode, const QString& key, const std::function<void()>& send)
{
    AnswerOrder<QString>& asked = _asked[opcode];
    // The header and the tab may both choose the same thing in one step; one answer serves both.
    if (asked.Contains(key))
        return;
    // Noted before sending, so that even an answer handled inside send would find its key waiting.
    asked.Asked(key);
    send();
}

QString NewInnerPanelRanking::AnswerKey(Opcodes opcode)
{
    // An own row follows the list that it goes with.
    if (opcode == Opcodes::UserRankingSummary || opcode == Opcodes::GetArenaUserDetail) {
        const Opcodes list =
            opcode == Opcodes::UserRankingSummary ? Opcodes::GetUserRankingDetails : Opcodes::GetArenaById;
        const auto answered = _answered.find(list);
        return answered != _answered.end() ? answered->second : ActiveCacheKey();
    }
    const QString key = _asked[opcode].Take().value_or(ActiveCacheKey());
    // Recorded for a failed answer too, so an own row that follows a failed list still gets that
    // list's key and not an older one.
    _answered[opcode] = key;
    return key;
}

void NewInnerPanelRanking::OnGetUserRankingDetails(const OptionalList<ReceiveDataUserRankingDetails>& data,
                                                   std::optional<std::uint8_t> error)
{
    // The key is taken before the error test because each answer has to use up one waiting key. If
    // A and B are asked and A fails without taking its key, B's list would be filed under A.
    const QString key = AnswerKey(Opcodes::GetUserRankingDetails);
    if (error)
        return;
    Entry(key).ListData = Items(data);
    // A list for a choice already left is only stored, and OnTabSelection shows it when the user
    // comes back.
    if (key == ActiveCacheKey())
        ShowList(Entry(key).ListData);
}

void NewInnerPanelRanking::OnGetUserRankingArenaDetails(const OptionalList<ReceiveDataUserRankingDetails>& data,
                                                        std::optional<std::uint8_t> error)
{
    const QString key = AnswerKey(Opcodes::GetArenaById);
    if (error)
        return LogArenaError(*error);
    // Unlike a week's or season's list, an answer without data is not stored, nor is one that
    // arrives while the locked layout is up. Its key has been used up all the same.
    if (!data || lockedLayout->isVisible())
        return;
    Entry(key).ListData = *data;
    if (key == ActiveCacheKey())
        ShowList(Entry(key).ListData);
}

void NewInnerPanelRanking::HandleUserRankingData(const std::optional<ReceiveDataUserRankingDetails>& data,
                                                 std::optional<std::uint8_t> error, bool isArena, const QString& key)
{
    if (error)
        return LogArenaError(*error);
    const ReceiveDataUserRankingDetails row = data.value_or(UnrankedSelf());
    Entry(key).SelfData = row;
    if (key != ActiveCacheKey())
        return;
    ShowOwnRow(row);
    // An arena without a LockText goes to the standard layout once its own row arrives; one with a
    // LockText keeps the layout it has.
    if (isArena && _selectedArena && !_selectedArena->LockText)
        StandardLayoutActive();
}

void NewInnerPanelRanking::ShowOwnRow(const ReceiveDataUserRankingDetails& row)
{
    myDetails->SetData(Text(row.teamName), row.userPoint, row.userRanking, row.isLegend);
}

void NewInnerPanelRanking::ShowList(const std::optional<std::vector<ReceiveDataUserRankingDetails>>& data)
{
    if (!data || data->empty())
        ShowOwnRow(UnrankedSelf());
    SetSearched(false);
    Fill(data.value_or(std::vector<ReceiveDataUserRankingDetails>{}));
}

// The banners are those of the tab shown: as the list is made, since the tab is chosen after the panel's start.
void NewInnerPanelRanking::Fill(const std::vector<ReceiveDataUserRankingDetails>& rows)
{
    // The arena tab has to be excluded here, because GetBannerType answers with the general
    // banners for every tab but Weekly.
    const bool withBanners = _state == PanelRankingStates::General || _state == PanelRankingStates::Weekly;
    const bool withFirst = withBanners && CheckBannerStatus(BANNER_PREDEFINED_INDEX);
    const bool withSecond = withBanners && CheckBannerStatus(BANNER_PREDEFINED_INDEX_2);
    const BannerTypes first = GetBannerType(BANNER_PREDEFINED_INDEX);
    const BannerRule rule{.banners = {{BANNER_PREDEFINED_INDEX, first},
                                      {BANNER_PREDEFINED_INDEX_2, GetBannerType(BANNER_PREDEFINED_INDEX_2)}}};
    const auto shows = [withFirst, withSecond, first](BannerTypes place) {
        return place == first ? withFirst : withSecond;
    };
    _datas.clear();
    AppendWithBanners(_datas, rows, PlaceBanners(rows.size(), rule, shows), [](BannerTypes place) { return place; });
    // _datas must be complete by now: the cell callbacks index into it, and its size, banners
    // included, is the cell count.
    scroller->ReloadFromStart(std::ssize(_datas));
}

void NewInnerPanelRanking::OnIFSearchUsernameValueChanged(const QString& text)
{
    // Only the list of what is chosen now: earlier lists are of other weeks and tabs.
    const auto cached = _dataCache.find(ActiveCacheKey());
    // Matches go into a vector of their own, so the cached list stays whole for the next search.
    std::vector<ReceiveDataUserRankingDetails> matches;
    if (cached != _dataCache.end() && cached->second.ListData)
        std::ranges::copy_if(
            *cached->second.ListData, std::back_inserter(matches),
            [&text](const ReceiveDataUserRankingDetails& row) { return row.teamName && Like(text, *row.teamName); });
    // An empty text lists every row, so only a typed one can find nothing.
    SetSearched(!text.isEmpty());
    // Calls Fill and not ShowList, which would switch the search flag off and, when nothing
    // matched, replace the user's own row with the unranked one.
    Fill(matches);
}

void NewInnerPanelRanking::StandardLayoutActive()
{
    lockedLayout->setVisible(false);
    standardLayout->setVisible(true);
    if (_state != PanelRankingStates::Arena) {
        playerInfo->setVisible(true);
        return;
    }
    playerInfo->setVisible(_selectedArena && _selectedArena->IsPlayerJoined);
    if (!_selectedArena)
        return;
    // English has no word after the number, which its table writes as a space.
    const QString week = Language::GetValue("TXT_INNER_PANEL_LEAGUE_START_WEEK_TXT_TITLE");
    arenaStartDate->SetText(
        (Language::GetValue("TXT_PANEL_TOURNAMENT_START_DATE") + QString::number(_selectedArena->StartNumber) + week)
            .trimmed());
    arenaEndDate->SetText(
        (Language::GetValue("TXT_PANEL_TOURNAMENT_END_DATE") + QString::number(_selectedArena->EndNumber) + week)
            .trimmed());
}

void NewInnerPanelRanking::LockLayoutActive()
{
    arenaInfoImage->setVisible(false);
    lockedLayout->setVisible(true);
    standardLayout->setVisible(false);
    ShowArenaPicture(arenaLockedImage, _selectedArenalockUrl);
    if (_selectedArenaPopupUrl.isEmpty())
        return;
    auto* dialog = PanelService::CreateDialog<DialogArenaInfo>();
    if (!dialog)
        return;
    dialog->SetImage(_selectedArenaPopupUrl);
    // The info image, hidden at the start of this method, comes back once the user has confirmed
    // the dialog.
    dialog->BtnOkClicked.Subscribe(this, [this](DialogOkay*) { arenaInfoImage->setVisible(true); });
}

bool NewInnerPanelRanking::CheckBannerStatus(int index) const
{
    if (!UserIdentity::Instance()->IsCountryAllowed().value_or(false))
        return false;
    const BannerTypes type = GetBannerType(index);
    // The first source of the wanted type decides: if it has no ImageUrl the result is false, even
    // when a later source of that type has one.
    for (const DataBannerSource& banner : ServerSwitches::Instance()->DataBannerSource())
        if (banner.BannerType == type)
            return banner.ImageUrl.has_value();
    return false;
}

// The argument is a place in the list, not a number of banners: 3 gives the tab's first banner and
// any other value its second, so 7 on the weekly tab gives WeeklyRankingSecondBanner.
BannerTypes NewInnerPanelRanking::GetBannerType(int count) const
{
    const bool weekly = _state == PanelRankingStates::Weekly;
    if (count == BANNER_PREDEFINED_INDEX)
        return weekly ? BannerTypes::WeeklyRankingFirstBanner : BannerTypes::GeneralRankingFirstBanner;
    return weekly ? BannerTypes::WeeklyRankingSecondBanner : BannerTypes::GeneralRankingSecondBanner;
}

} // namespace kestrova
