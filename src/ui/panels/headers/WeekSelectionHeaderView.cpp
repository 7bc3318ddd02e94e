/*
 * Runs a dropdown of weeks whose choice is reported as an optional record. OnIdSelected() resolves
 * the id and SetSelectedWeek() stores and raises the result, even when it is empty.
 */
#include "ui/panels/headers/WeekSelectionHeaderView.h"

#include "foundation/reference/EnvironmentVariable.h"
#include "ui/panels/headers/HeaderViewUtil.h"

namespace kestrova {

void WeekSelectionHeaderView::Init(const Data& data)
{
    InitButtons(data.buttons);
    // Subscribed before InitDropdown(), so on a shown bar the new handler hears the entry selected
    // there.
    ReplaceHandler(SelectedWeekChanged, data.selectedWeekChangedAction);
    InitDropdown(data.type, HeaderViewUtil::GetWeekOption(data.weeks, data.hasGeneralWeek), data.selectedOption,
                 data.title);
}

void WeekSelectionHeaderView::SetSelectedWeek(std::optional<ReceiveDataWeek> week)
{
    _selectedWeek = std::move(week);
    SelectedWeekChanged.Raise(_selectedWeek);
}

void WeekSelectionHeaderView::OnIdSelected(const Guid& id)
{
    const EnvironmentVariable& reference = *EnvironmentVariable::Instance();
    const std::optional<ReceiveDataWeek> week = reference.GetWeek(id);
    // The second league is asked only if the first lookup finds nothing; an id unknown to both is
    // reported as no week.
    SetSelectedWeek(week ? week : reference.GetWomanLeagueWeek(id));
}

// An empty key is the dropdown with nothing chosen yet, as a screen without a week builds it: nothing to report.
void WeekSelectionHeaderView::OnInvalidKey(const QString& key)
{
    if (!key.isEmpty())
        SelectionHeaderView::OnInvalidKey(key);
}

void WeekSelectionHeaderView::OnShown()
{
    // The base subscribes to the dropdown first, so a choice made by a handler of OnPanelActivated
    // is already heard.
    SelectionHeaderView::OnShown();
    OnPanelActivated.Raise();
}

} // namespace kestrova
