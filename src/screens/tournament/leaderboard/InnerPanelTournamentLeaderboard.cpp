/*
 * Loads one tournament's leaderboard and builds it as rows with banners between them, while the
 * user's own row is fed by a separate message. OpenLeaderboard clears what another tournament left
 * and starts the loading; FetchRows waits for the answer and hands accepted records to BuildRows.
 * _tournament tells which leaderboard is shown, and _paging whether an answer still belongs to it.
 * Hiding the panel clears the views and the tournament, so the next opening loads afresh.
 */
#include "screens/tournament/leaderboard/InnerPanelTournamentLeaderboard.h"

#include "core/Async.h"
#include "engine/scene/Items.h"
#include "foundation/language/Language.h"
#include "foundation/views/Factory.h"
#include "net/ServerFetchHelper.h"
#include "net/ServerManager.h"
#include "screens/banners/BannerPlaces.h"
#include "screens/banners/ViewBannerSource.h"
#include "screens/profile/header/ProfileEmblem.h"
#include "screens/tournament/leaderboard/ViewTournamentRanking.h"
#include "user/state/UserProfile.h"

namespace kestrova {

namespace {

/// Those of the views that are neither gone nor about to go.
template <class T>
QList<T*> Alive(const QList<QPointer<T>>& views)
{
    // A QPointer turns null once its object is destroyed, but a view that is about to go still has
    // a valid pointer; hence both tests.
    QList<T*> alive;
    for (T* view : views)
        if (view && !IsDoomed(view))
            alive.append(view);
    return alive;
}

} // namespace

void InnerPanelTournamentUserDetail::SetData(const std::optional<DataTournamentRankingDetail>& record)
{
    userRankingText->SetText(record ? QString::number(record->Ranking) : "0");
    userNameText->SetText(record ? Text(record->UserName) : UserProfile::Instance()->AccountDetails().Username());
    userPoint->SetText(record ? ViewTournamentRanking::PointText(record->UserPoint) : "0");
    userBadgeCount->SetText(ViewTournamentRanking::BadgeText(record ? record->UserBadgeCount : std::nullopt));
    // The crest comes from the user's profile even when there is a record, so it does not depend
    // on the server's answer.
    const auto& crest = UserProfile::Instance()->ArmaDataDetails();
    if (crest)
        userArma->ShowStored(crest);
    else
        userArma->Show(std::nullopt);
}

void InnerPanelTournamentLeaderboard::Registration()
{
    InnerPanel::Registration();
    // The server sends it unasked, beside the leaderboard.
    ServerManager::Instance()->RegisterHandler<Opcodes::TournamentUserDetail>(
        this, [this](const std::optional<DataTournamentRankingDetail>& record, ErrorByte error) {
            // An error drops any record that came with it, and the row falls back to its look
            // without one.
            panelUserDetail->SetData(error ? std::nullopt : record);
        });
}

void InnerPanelTournamentLeaderboard::OnHidden()
{
    InnerPanel::OnHidden();
    Clear();
}

void InnerPanelTournamentLeaderboard::Clear()
{
    // An answer still on its way belongs to the tournament shown until now.
    _paging.Restart();
    // The pointers are tested because a view may have been destroyed elsewhere since it was
    // listed. Rows are deactivated, whereas banners are destroyed.
    for (ViewTournamentRanking* row : _rows)
        if (row)
            row->DeActivate();
    for (ViewBannerSource* banner : _banners)
        if (banner)
            banner->Destroy();
    _rows.clear();
    _banners.clear();
    // If this stayed set, OpenLeaderboard would take the same tournament as still shown and return
    // early, leaving the list empty.
    _tournament.reset();
}

void InnerPanelTournamentLeaderboard::OpenLeaderboard(const DataTournament& tournament)
{
    // Compared by Id, so choosing the same tournament again keeps the rows and the scroll
    // position.
    if (_tournament && _tournament->Id == tournament.Id)
        return;
    if (_tournament)
        Clear();
    _tournament = tournament;
    // English has no word after the number, which its table writes as a space.
    const QString weekWord = Language::GetValue("TXT_INNER_PANEL_LEAGUE_START_WEEK_TXT_TITLE");
    startWeekText->SetText(
        (Language::GetValue("TXT_PANEL_TOURNAMENT_START_DATE") + QString::number(tournament.StartNumber) + weekWord)
            .trimmed());
    endWeekText->SetText(
        (Language::GetValue("TXT_PANEL_TOURNAMENT_END_DATE") + QString::number(tournament.EndNumber) + weekWord)
            .trimmed());
    SetActive(true);
    // Reset before the request goes out, so that it cannot wipe the record the server sends beside
    // the leaderboard.
    panelUserDetail->SetData(std::nullopt);
    LoadLeaderboard();
}

// Back to the top, then the rows of the answer. A failed fetch leaves the list empty.
void InnerPanelTournamentLeaderboard::LoadLeaderboard()
{
    leaderboardScroll->SetScrollPosition(0);
    SetLoading(true);
    SetEmpty(false);
    _paging.Restart();
    // An earlier request may still be waiting. Nothing is sent then, and FetchRows asks for the
    // shown tournament once that answer has come.
    if (_paging.FirstPageDue())
        FetchRows(*_tournament);
}

// The tournament is taken by value, since _tournament may be replaced or reset while the coroutine
// waits. If a second tournament is opened before the first one's answer, that answer builds no
// rows and only triggers the second request. If the panel was hidden meanwhile, nothing more is
// asked for.
Task<> InnerPanelTournamentLeaderboard::FetchRows(DataTournament tournament)
{
    const PagedList::Page page = _paging.Ask();
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::GetTournamentLeaderboard>(tournament.Id);
    if (!_paging.Answered(page)) {
        // The answer of a tournament shown before: the one shown now is asked for now that it has come.
        if (_tournament && _paging.FirstPageDue())
            FetchRows(*_tournament);
        co_return;
    }
    // Only an accepted answer gets here, so the loading look lasts until the shown tournament's
    // own answer comes.
    SetLoading(false);
    if (answer.HasError()) {
        SetEmpty(true);
        co_return;
    }
    BuildRows(tournament, Items(answer.data));
}

void InnerPanelTournamentLeaderboard::BuildRows(const DataTournament& tournament,
                                                const std::vector<DataTournamentRankingDetail>& records)
{
    SetEmpty(records.empty());
    // A banner stands before the row of its index, so one never closes the list.
    const BannerRule rule{.banners = {{FirstBannerIndex, BannerTypes::VSPanelLeaderboardFirstBanner},
                                      {SecondBannerIndex, BannerTypes::VSPanelLeaderboardSecondBanner}},
                          .mayEndList = false};
    const auto shows = [&tournament](BannerTypes place) {
        return place == BannerTypes::VSPanelLeaderboardFirstBanner ? tournament.HasBannerOnLeaderboardFirst
                                                                   : tournament.HasBannerOnLeaderboardSecond;
    };
    // With both flags set and ten records the list is rows 0 to 2, a banner, rows 3 to 6, a
    // banner, rows 7 to 9. With three records no row has index 3, so there is no banner.
    for (const BannerCell& cell : PlaceBanners(records.size(), rule, shows)) {
        // A cell holds either a banner's place or the index of a record.
        if (const auto* place = std::get_if<BannerTypes>(&cell)) {
            AddBanner(*place);
            continue;
        }
        auto* row = &Require(Factory::GetObject<ViewTournamentRanking>(leaderboardContent), "A leaderboard row");
        row->SetData(records.at(std::get<std::size_t>(cell)));
        _rows.append(row);
    }
}

void InnerPanelTournamentLeaderboard::AddBanner(BannerTypes place)
{
    auto* banner = &Require(Factory::GetObject<ViewBannerSource>(leaderboardContent), "A banner");
    banner->SetBannerTypes(place);
    banner->Init();
    // Listed so that Clear can destroy it.
    _banners.append(banner);
}

QList<ViewTournamentRanking*> InnerPanelTournamentLeaderboard::Rows() const
{
    // The result is a filtered copy; _rows itself can hold null pointers until Clear empties it.
    return Alive(_rows);
}

QList<ViewBannerSource*> InnerPanelTournamentLeaderboard::Banners() const
{
    return Alive(_banners);
}

} // namespace kestrova
