/*
 * Ties RecordSelection to general seasons: the entries come from the list a screen passes in, but
 * a choice is reported only if the reference data holds that season.
 */
#include "ui/panels/headers/SeasonSelectionHeaderView.h"

#include "foundation/reference/EnvironmentVariable.h"
#include "ui/panels/headers/HeaderViewUtil.h"

namespace kestrova {

DropdownOptions SeasonSelectionHeaderView::Options(std::vector<ReceiveDataGeneralSeason> seasons) const
{
    return HeaderViewUtil::GetSeasonOption(std::move(seasons));
}

std::optional<ReceiveDataGeneralSeason> SeasonSelectionHeaderView::Find(const Guid& id) const
{
    return EnvironmentVariable::Instance()->GetgeneralSeason(id);
}

} // namespace kestrova
