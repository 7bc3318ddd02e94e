#pragma once

#include "protocol/records/PredictionRecords.h"
#include "screens/predictions/list/InnerPanelSeerList.h"
#include "screens/predictions/summary/InnerPanelFootballerSeerDetail.h"
#include "ui/panels/base/StandalonePanel.h"
#include "ui/panels/headers/WeekSelectionHeaderView.h"

namespace kestrova {

/// The predictions of one league's week: while the week is open, a card for each match still to predict, one after
/// another, and then all the picks go to the server at once; otherwise the week's matches in a list, with the week's
/// summary beneath when it is over. One screen serves the men's league and the women's.
class PanelSeer : public StandalonePanel, public IWeekSelectionHeader
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, content)
    FIELD(QQuickItem, summaryPlace)
    STATE(bool, manLeague, ManLeague, true)

public:
    static PanelSeer* Instance() { return _instance; }

    bool IsManLeague() const { return ManLeague(); }
    /// Also the league of the requests.
    void SetIsManLeague(bool man);
    bool IsSendManLeagueRequest() const { return _isSendManLeagueRequest; }
    void SetIsSendManLeagueRequest(bool man);

    const std::vector<DataOracleMatchEstimationDetails>& ListMatchDetailsMan() const { return _men; }
    const std::vector<DataOracleMatchEstimationDetails>& ListMatchDetailsWoman() const { return _women; }
    /// Opens the card of the next match to predict, or sends the picks once none is left.
    void SetListMatchDetailsMan(std::vector<DataOracleMatchEstimationDetails> list);
    void SetListMatchDetailsWoman(std::vector<DataOracleMatchEstimationDetails> list);
    /// The list of the league that the requests are for.
    const std::vector<DataOracleMatchEstimationDetails>& ShownList() const;
    void SetShownList(std::vector<DataOracleMatchEstimationDetails> list);
    /// A card's pick joins the list of the league that the requests are for, which brings the next card.
    void WritePick(const Guid& matchId, const QString& estimation);

    QQuickItem* ContentAnim() const { return content; }
    /// Removes the list of match cards.
    void ClearDetail();
    /// Empties the list of its match cards.
    void ClearLeagueViews();
    /// A card for `match`, its dots at `index`, all done after it when `completed`.
    void OpenCard(const DataOracleMatchEstimationDetails& match, int index, bool completed);
    InnerPanelSeerList* List() const { return _list; }
    InnerPanelFootballerSeerDetail* Summary() const { return _summary; }

    void OnSelectedWeekChanged(const std::optional<ReceiveDataWeek>& week);

    bool NavbarEnabled() const override { return true; }
    WeekSelectionHeaderView::Data WeekHeaderData() override;

protected:
    void Initialize() override;
    void Registration() override;
    void AfterInitialize() override;
    void OnShown() override;
    void OnHidden() override;
    void OnDestroy() override;

private:
    void OnList(const std::optional<DataOracleEstimationResponse>& answer, std::optional<std::uint8_t> error, bool man);
    void SetList(std::vector<DataOracleMatchEstimationDetails> list, bool man);
    Task<> SendPicks(bool man);
    void OnSent(std::optional<std::uint8_t> error);
    void AskForWeek();
    bool SelectedWeekIsActive() const;
    void DestroyCard();
    void InfoAction();

    bool _isSendManLeagueRequest = false;
    std::vector<DataOracleMatchEstimationDetails> _men;
    std::vector<DataOracleMatchEstimationDetails> _women;
    QPointer<InnerPanelSeerList> _list;
    QPointer<InnerPanelFootballerSeerDetail> _summary;
    static inline QPointer<PanelSeer> _instance;
};

} // namespace kestrova
