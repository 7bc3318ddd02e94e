#pragma once

#include "core/Task.h"
#include "engine/controls/Controls.h"
#include "net/PagedList.h"
#include "protocol/records/TribuneRecords.h"
#include "ui/panels/base/InnerPanel.h"
#include "ui/widgets/dropdown/ViewDropdown.h"

namespace kestrova {

/// The fans of one tribune for the week of the screen's week bar, best first, in pages of 50 that come as the list
/// is scrolled to its end. A picker above it switches to another tribune.
class InnerPanelFanLeagueTribune : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(ViewDropdown, ddTeamSelect)
    FIELD(RecyclingList, scroller)
    FIELD(Picture, imgTribuneLogo)
    FIELD(Label, txtTribuneName)
    FIELD(Label, txtNumberOfFans)

public:
    static constexpr int PageSize = 50;

    /// The tribunes to pick from, and the one to open on (the player's own without one).
    void Init(const std::vector<DataTribuneRanking>& tribuneRankings, std::optional<Guid> first = std::nullopt);
    /// The week bar's choice, as the week id's text (empty: the whole season); the tribune stays.
    void OnWeekSelected(const QString& weekId);
    /// Starts a new list.
    void RequestFans(std::optional<Guid> tribuneId, std::optional<Guid> weekId);
    /// Asks for the next page of the list, if there is a tribune to ask for.
    void GetList();

    const std::vector<DataTribuneFan>& Fans() const { return _datas; }
    const DataTribuneFansRequest& SendingData() const { return _sendingData; }
    bool Stopped() const { return _paging.Stopped(); }

protected:
    void Initialize() override;
    void Registration() override;

private:
    void OnTribunePicked(const QString& key);
    void OnEndReached();
    Task<> OnFans(std::optional<DataTribuneFansRankingResponse> answer, std::optional<std::uint8_t> error);
    void ShowTribune(const DataTribuneFansRankingResponse& answer);

    std::vector<DataTribuneRanking> _tribuneRankings;
    std::optional<Guid> _first;
    std::vector<DataTribuneFan> _datas;
    DataTribuneFansRequest _sendingData;
    bool _hasRequest = false;
    std::optional<Guid> _weekId;
    /// Each new list starts it again; the handler receives the pages in the order asked.
    PagedList _paging{PageSize};
    AnswerOrder<PagedList::Page> _asked;
    std::optional<DataTribuneFansRankingResponse> _baseData;
};

} // namespace kestrova
