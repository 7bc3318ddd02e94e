#pragma once

#include "engine/controls/Controls.h"
#include "net/PagedList.h"
#include "protocol/records/TournamentRecords.h"
#include "screens/profile/header/ProfileEmblem.h"
#include "ui/panels/base/InnerPanel.h"

namespace kestrova {

class ViewBannerSource;
class ViewTournamentRanking;

/// The user's own place above a tournament's leaderboard: rank, name, points, dare badges and crest.
class InnerPanelTournamentUserDetail : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, userRankingText)
    FIELD(Label, userNameText)
    FIELD(Label, userPoint)
    FIELD(Label, userBadgeCount)
    FIELD(ProfileEmblem, userArma)

public:
    /// Without a record: zeros, the user's own name and crest.
    void SetData(const std::optional<DataTournamentRankingDetail>& record);
};

/// One tournament's leaderboard: its first and last week, a row per ranked user in the server's order, the sponsor's
/// banners after the third and the seventh row when the tournament asks for them, and the user's own row.
class InnerPanelTournamentLeaderboard : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, leaderboardContent)
    FIELD(ScrollView, leaderboardScroll)
    FIELD(Label, startWeekText)
    FIELD(Label, endWeekText)
    FIELD(InnerPanelTournamentUserDetail, panelUserDetail)
    /// Whether a leaderboard answer is awaited, for the list's loading look.
    STATE(bool, loading, Loading, false)
    STATE(bool, empty, Empty, false)

public:
    static constexpr int FirstBannerIndex = 3;
    static constexpr int SecondBannerIndex = 7;

    /// Shows that tournament's leaderboard, unless it is the one shown.
    void OpenLeaderboard(const DataTournament& tournament);
    const std::optional<DataTournament>& Tournament() const { return _tournament; }
    QList<ViewTournamentRanking*> Rows() const;
    QList<ViewBannerSource*> Banners() const;

protected:
    void Registration() override;
    void OnHidden() override;

private:
    void LoadLeaderboard();
    /// Asks for the tournament's rows, one request at a time: every one waiting would take the first answer to come.
    Task<> FetchRows(DataTournament tournament);
    void BuildRows(const DataTournament& tournament, const std::vector<DataTournamentRankingDetail>& records);
    void AddBanner(BannerTypes place);
    void Clear();

    std::optional<DataTournament> _tournament;
    QList<QPointer<ViewTournamentRanking>> _rows;
    QList<QPointer<ViewBannerSource>> _banners;
    /// The list of one page, started again for each tournament shown.
    PagedList _paging{0};
};

} // namespace kestrova
