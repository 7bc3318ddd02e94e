#pragma once

#include "net/PagedList.h"
#include "protocol/records/AnnouncementRecords.h"
#include "screens/leagues/join/ViewJoinLeague.h"
#include "ui/panels/base/StandalonePanel.h"
#include "ui/panels/headers/TitleHeaderView.h"

namespace kestrova {

/// The league search: the leagues that the server offers, page by page, filtered by a name. The legend variant (1)
/// asks for legend leagues only.
class PanelJoinLeague : public StandalonePanel, public ITitleHeader
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(InputField, iFLeagueNameFilter)
    FIELD(RecyclingList, scroller)

public:
    static constexpr int MAX_VIEW_COUNT = 50;
    static constexpr double CELL_VIEW_SIZE = 205.0;

    bool NavbarEnabled() const override { return true; }
    TitleHeaderView::Data TitleHeaderData() override;
    LeagueState State() const { return Variant() == 1 ? LeagueState::Legend : LeagueState::Default; }

    /// After a successful join, whichever row or screen asked for it.
    static inline Event<> OnLockLeagueJoined;

protected:
    void Initialize() override;
    void Registration() override;

private:
    /// Asks for the next page of the current search, unless one is on its way.
    Task<> GetData();
    void OnScrolledToEnd();
    void Search(const QString& text);
    void Clear();
    void StartAgain();
    Task<> OnJoinLeague(std::optional<DataReceiveJoinLeague> answer, std::optional<std::uint8_t> error);
    void OnJoined(const Guid& leagueId);
    void OnJoinedLeagues(const OptionalList<ReceiveDataMyLeagues>& joined, std::optional<std::uint8_t> error);
    void OnPopUp(const std::optional<DataPopUp>& popup, std::optional<std::uint8_t> error);

    std::vector<ReceiveDataJoinLeagueView> _datas;
    DataLeagueFilter _sendingData;
    /// Each search starts it again, so that the answer to an earlier one is dropped.
    PagedList _paging{MAX_VIEW_COUNT};
};

} // namespace kestrova
