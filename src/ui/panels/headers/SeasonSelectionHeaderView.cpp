#include "ui/panels/headers/SeasonSelectionHeaderView.h"

#include "foundation/reference/EnvironmentVariable.h"
#include "ui/panels/headers/HeaderViewUtil.h"

namespace kestrova {

void SeasonSelectionHeaderView::Init(const Data& data)
{
    InitButtons(data.buttons);
    ReplaceHandler(SelectedSeasonChanged, data.selectedSeasonChangedAction);
    InitDropdown(data.type, HeaderViewUtil::GetSeasonOption(data.seasons), data.selectedOption, data.title);
}

void SeasonSelectionHeaderView::SetSelectedSeason(const ReceiveDataGeneralSeason& season)
{
    _selectedSeason = season;
    SelectedSeasonChanged.Raise(season);
}

void SeasonSelectionHeaderView::OnIdSelected(const Guid& id)
{
    if (const auto season = EnvironmentVariable::Instance()->GetgeneralSeason(id))
        SetSelectedSeason(*season);
}

} // namespace kestrova
