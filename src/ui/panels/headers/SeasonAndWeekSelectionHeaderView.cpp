/*
 * Merges seasons and weeks into one dropdown and, on a choice, asks the reference data which kind
 * the id belongs to. Subscribers get the key as text with that flag, not a record.
 */
#include "ui/panels/headers/SeasonAndWeekSelectionHeaderView.h"

#include "foundation/reference/EnvironmentVariable.h"
#include "ui/panels/headers/HeaderViewUtil.h"

namespace kestrova {

void SeasonAndWeekSelectionHeaderView::Init(const Data& data)
{
    InitButtons(data.buttons);
    ReplaceHandler(SelectedChanged, data.selectedChangedAction);
    DropdownOptions options = HeaderViewUtil::GetSeasonOption(data.seasons);
    // Weeks follow the seasons; a week with the id of a season makes AddOption() throw.
    for (const auto& [key, label] : HeaderViewUtil::GetWeekOption(data.weeks, data.hasGeneralWeek))
        HeaderViewUtil::AddOption(options, key, label);
    InitDropdown(data.type, std::move(options), data.selectedOption, data.title);
}

void SeasonAndWeekSelectionHeaderView::SetSelected(const QString& key)
{
    _selected = key;
    SelectedChanged.Raise(_selected, _isGeneral);
}

void SeasonAndWeekSelectionHeaderView::OnIdSelected(const Guid& id)
{
    const EnvironmentVariable& reference = *EnvironmentVariable::Instance();
    // Set before SetSelected(), which raises the flag together with the key.
    _isGeneral = reference.GetgeneralSeason(id).has_value();
    if (_isGeneral || reference.GetWeek(id))
        SetSelected(id.ToString());
}

} // namespace kestrova
