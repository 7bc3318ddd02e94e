#pragma once

#include "net/PagedList.h"
#include "screens/banners/ViewBannerSource.h"
#include "screens/leagues/detail/LeagueMembership.h"
#include "screens/leagues/detail/LeagueRemovals.h"
#include "screens/leagues/detail/LeagueSponsorLook.h"
#include "screens/leagues/detail/LeagueStandingsItems.h"
#include "screens/leagues/detail/ViewLeagueDetail.h"
#include "ui/panels/base/StandalonePanel.h"
#include "ui/panels/data/LeaguePanelData.h"
#include "ui/panels/headers/WeekSelectionHeaderView.h"

namespace kestrova {

/// The standings of one user league, for the whole season or a week, with the user's own place at the foot. What the
/// user may do depends on the server's word about membership: a visitor may join, a member read the league's facts
/// and leave, and the owner change its settings or remove members. While it is open it follows the league's live
/// events, so that a member who is removed is told at once.
class PanelLeagueDetail : public StandalonePanel, public IWeekSelectionHeader
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtLeagueName)
    FIELD(Label, txtLeagueNameLegend)
    FIELD(Label, txtLeagueDetail)
    FIELD(QQuickItem, topbarLeagueName)
    FIELD(QQuickItem, topbarLeagueNameLegend)
    FIELD(QQuickItem, bottomInfoPanel)
    FIELD(Label, txtMyUserRanking)
    FIELD(Label, txtMyUsername)
    FIELD(Label, txtMyUserPoint)
    FIELD(Picture, imgLogo)
    FIELD(Picture, imgDesignUniform)
    FIELD(Picture, imgBaseUniform)
    FIELD(QQuickItem, emptObj)
    FIELD(Button, joinLeagueInnerPanel)
    FIELD(Button, btnRemovePlayerFromLeague)
    FIELD(Button, btnCloseSelection)
    FIELD(QQuickItem, layoutBtnUsersDelete)
    FIELD(Picture, imgIconMySponsoredLeague)
    FIELD(QQuickItem, imgBGMySponsoredLeague)
    FIELD(RecyclingList, _scroller)
    /// The sponsor's colours; a clear one leaves the template's own.
    STATE(bool, sponsored, Sponsored, false)
    STATE(QColor, groundColor, GroundColor, Qt::transparent)
    STATE(QColor, titleColor, TitleColor, Qt::transparent)
    STATE(bool, legend, Legend, false)

public:
    static constexpr int MAX_VIEW_COUNT = 50;
    static constexpr int BANNER_PREDEFINED_INDEX_1 = 3;
    static constexpr int BANNER_PREDEFINED_INDEX_2 = 7;
    static constexpr int MAX_BANNER_NUMBER = 2;
    static constexpr BannerTypes FIRST_BANNER_TYPE = BannerTypes::LeaguesDetailFirstBanner;
    static constexpr BannerTypes SECOND_BANNER_TYPE = BannerTypes::LeaguesDetailSecondBanner;

    bool NavbarEnabled() const override { return true; }
    WeekSelectionHeaderView::Data WeekHeaderData() override;

    /// What the provider does: the league, the opener's view of it, its kind and its sponsor.
    void Open(const PanelLeagueDetailProvider::Data& data);
    const Guid& Id() const { return _id; }
    bool IsUserOwnerOfTheLeague() const { return _isUserOwnerOfTheLeague; }
    bool IsUserInThisLeague() const { return _membership.IsMember(); }
    const std::vector<LeagueDetailItem>& Items() const { return _datas.All(); }
    /// The integer average of the points of the members listed now.
    int LeagueAverage() const { return _datas.Average(); }

    /// Shows the join area and its bar again, after the password prompt or a sponsor's popup has gone.
    void OnClosePasswordLeague() { _membership.ShowJoinBar(); }
    void OpenJoinLeagueButtonFromOutside() { OnClosePasswordLeague(); }

    // The owner's selection of members to remove, kept by member.
    bool IsSelecting() const { return _removals.Selection().IsOpen(); }
    bool IsSelected(const Guid& member) const { return _removals.Selection().IsTicked(member); }
    void SetSelected(const Guid& member, bool selected) { _removals.SetSelected(member, selected); }

    /// One tap on the rows at a time: false while one is being handled.
    bool TryBeginRowTap();
    void EndRowTap() { _rowTapOpen = true; }

    /// Whenever the screen changes its view of the user's membership.
    Event<bool> IsUserInThisLeagueChanged;

protected:
    void Initialize() override;
    void Registration() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    friend class LeagueMembership;
    friend class LeagueRemovals;
    friend class LeagueSponsorLook;

    void SetState(LeagueState state);
    void SetData(const ReceiveDataLeagueDetail& data);

    void OnWeekChanged();
    void OnScrolledToEnd();
    Task<> GetData(std::vector<Opcodes> extraOpcodes = {});
    void Clear();
    void ReloadFirstPage();
    void AddRows(const std::vector<ReceiveDataLeagueDetailView>& rows);
    Guid SelectedWeekId() const;

    void OnBtnInfoClicked();
    void ShowOwnerFacts();
    void OpenSettings();
    void OnInnerPanelClosed();
    void OnOwnFigures(const std::optional<DataUserLeaguePointAndRanking>& figures, std::optional<std::uint8_t> error);
    void OnPopUp(const std::optional<DataPopUp>& popup, std::optional<std::uint8_t> error);

    Guid _id;
    LeagueState _state = LeagueState::Default;
    ReceiveDataLeagueDetail _data;
    std::optional<MySponsoredLeague> _mySponsoredLeague;
    bool _isUserOwnerOfTheLeague = false;

    LeagueStandingsItems _datas;
    /// Each choice of week and each reload starts it again, so that an answer to an earlier one is dropped.
    PagedList _paging{MAX_VIEW_COUNT};
    bool _rowTapOpen = true;
    LeagueMembership _membership{*this};
    LeagueRemovals _removals{*this};
    LeagueSponsorLook _look{*this};
};

} // namespace kestrova
