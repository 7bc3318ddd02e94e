/*
 * Lists a user's points week by week and opens the squad of a tapped week. SetDatas stores and
 * sorts the history, then DrawUserPointDetails builds the rows one by one with short pauses. A
 * tapped row records its week in state shared by all rows, and PanelUserSelectionWeekSquad reads
 * it from there for its fetch. SignOut clears that selection through ForgetSelection.
 */
#include "screens/profile/points/PanelUserTeamPointDetails.h"

#include "core/Async.h"
#include "engine/scene/Items.h"
#include "foundation/formatting/Formatting.h"
#include "foundation/language/Language.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "foundation/views/Factory.h"
#include "ui/panels/data/ProfilePanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/UserIdentity.h"
#include "user/state/UserProfile.h"

namespace kestrova {

void ViewUserTeamWeeklyPointDetails::Registration()
{
    BaseView::Registration();
    btnDetail->Clicked.Subscribe(this, &ViewUserTeamWeeklyPointDetails::OnPointerClick);
}

void ViewUserTeamWeeklyPointDetails::OnShown()
{
    BaseView::OnShown();
    // Undoes the lock that OnPointerClick puts on the button.
    btnDetail->SetInteractable(true);
}

void ViewUserTeamWeeklyPointDetails::SetData(const ReceiveDataUserTeamSummaryWeeklyPointDetails& data)
{
    _data = data;
    txtBadgePoint->SetText(QString::number(data.weeklyTotalBadgePoint));
    txtRanking->SetText(QString::number(data.weeklyRanking));
    txtWeeklyPoint->SetText(QString::number(data.weeklyTotalPoint));
    // A summary without a week leaves the week label as it is.
    if (data.Week)
        txtWeekNumber->SetText(Language::GetValue("TXT_WEEKLY_POINT_SELECTION_DROPDOWN_LABEL", data.Week->No));
    _totalSquadBudget = data.squadBudget;
    txtWeekSquadBudget->SetText(FormatPrice(data.squadBudget, true));
    SetLegend(data.isUserVip);
}

// A row opens its squad once, until the user comes back to the history.
void ViewUserTeamWeeklyPointDetails::OnPointerClick()
{
    if (!btnDetail->Interactable())
        return;
    btnDetail->SetInteractable(false);
    _lastSelectionView = this;
    // Has to be recorded before OpenPanel, because the squad panel takes the week's id from here
    // and gets only the week's number in its data.
    _lastSelectedWeek = _data.Week;
    const QString week = _data.Week ? QString::number(_data.Week->No) : QString();
    // A missing user id is passed as a default Guid and a missing week as empty text.
    PanelService::OpenPanel(PanelTypes::UserTeam, PanelUserTeamProvider::Data{.userId = _data.userId.value_or(Guid()),
                                                                              .isUserVip = _data.isUserVip,
                                                                              .totalSquadBudget = _totalSquadBudget,
                                                                              .squadIndex = _data.squadIndex,
                                                                              .totalPoint = _totalPoint,
                                                                              .selectedWeek = week});
}

void PanelUserTeamPointDetails::Registration()
{
    StandalonePanel::Registration();
    UserProfile::Instance()->RankingDetails().TotalPointChanged.Subscribe(this, [this](int total) {
        if (IsOwn())
            txtUserTotalPoint->SetText(QString::number(total));
    });
}

TitleHeaderView::Data PanelUserTeamPointDetails::TitleHeaderData()
{
    return {.title = Language::GetValue("TXT_PANEL_MYPOINTS_HEADER_TITLE")};
}

// Only the signed-in user's own history follows the session's total.
bool PanelUserTeamPointDetails::IsOwn() const
{
    // The first row speaks for the whole history. An empty history counts as not own, so changes
    // of the session's total pass it by.
    const auto& weeks = Items(_datas.UserTeamSummaryWeeklyPointDetails);
    return !weeks.empty() && weeks.front().userId == UserIdentity::Instance()->UserId();
}

void PanelUserTeamPointDetails::SetDatas(const DataUserTeamSummaryWeeklyPointDetails& datas)
{
    _datas = datas;
    // A missing list is replaced by an empty one, so the sort below always has a list to work on.
    auto& weeks = _datas.UserTeamSummaryWeeklyPointDetails ? *_datas.UserTeamSummaryWeeklyPointDetails
                                                           : _datas.UserTeamSummaryWeeklyPointDetails.emplace();
    // Ascending by week number, with summaries lacking a week in front as -1: weeks 3, none, 1
    // become none, 1, 3. The drawing sorts its own copy the other way.
    std::ranges::stable_sort(weeks, {}, [](const auto& summary) { return summary.Week ? summary.Week->No : -1; });
    // Not awaited, so the totals below do not wait for the last row.
    DrawUserPointDetails();
    txtUserTotalPoint->SetText(QString::number(_datas.TotalPoint));
    txtUserOneSeasonTotalPoint->SetText(QString::number(_datas.FirstSeasonTotalPoint));
    txtUserSecondSeasonTotalPoint->SetText(QString::number(_datas.SecondSeasonTotalPoint));
}

// Newest week first; a week that the season does not know goes last, and one without an id is not shown.
Task<> PanelUserTeamPointDetails::DrawUserPointDetails()
{
    // Each drawing takes a new number. If drawing 1 is pausing when drawing 2 starts, it finds 1
    // against 2 on waking and stops, instead of adding old rows to the list that the newer one has
    // emptied.
    const int drawing = ++_drawing;
    DestroyChildren(contentPanel);
    std::map<Guid, int> numbers;
    for (const ReceiveDataWeek& week : EnvironmentVariable::Instance()->Weeks()) {
        if (week.Id)
            numbers[*week.Id] = week.No;
    }
    // The rows are copies, so SetDatas may replace _datas during a pause without disturbing the
    // loop below.
    std::vector<ReceiveDataUserTeamSummaryWeeklyPointDetails> rows;
    for (const auto& summary : Items(_datas.UserTeamSummaryWeeklyPointDetails)) {
        if (summary.weekId)
            rows.push_back(summary);
    }
    // May read weekId unchecked, because only summaries that have one were copied into rows.
    const auto numberOf = [&](const auto& summary) {
        const auto found = numbers.find(*summary.weekId);
        return found == numbers.end() ? -1 : found->second;
    };
    // Numbers 2, unknown, 5 come out as 5, 2, unknown; rows with equal numbers keep the order that
    // SetDatas gave them.
    std::ranges::stable_sort(rows, std::greater<>(), numberOf);
    // Judged by the rows to be shown, so a history whose summaries all lack a week id also counts
    // as empty.
    SetEmpty(rows.empty());
    for (const auto& summary : rows) {
        auto* row = Factory::GetObject<ViewUserTeamWeeklyPointDetails>(contentPanel);
        // If a row cannot be made, the drawing ends here and the remaining weeks are left out.
        if (!row)
            co_return;
        // The total is not part of the weekly summary, but the row needs it to pass on to the
        // squad panel when tapped.
        row->SetTotalPoint(_datas.TotalPoint);
        row->SetData(summary);
        // Spreads the building of the rows over time: 30 rows add about 0.3 seconds of pauses.
        co_await Delay(Seconds(0.01));
        if (drawing != _drawing)
            co_return;
    }
}

} // namespace kestrova
