/*
 * Ties RecordSelection to tournaments: Options() builds the entries, and Find() turns a chosen id
 * into the record that gets reported.
 */
#include "ui/panels/headers/TournamentSelectionHeaderView.h"

#include "core/Log.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "ui/panels/headers/HeaderViewUtil.h"

namespace kestrova {

DropdownOptions TournamentSelectionHeaderView::Options(std::vector<DataTournament> tournaments) const
{
    return HeaderViewUtil::GetTournamentOption(std::move(tournaments));
}

std::optional<DataTournament> TournamentSelectionHeaderView::Find(const Guid& id) const
{
    return EnvironmentVariable::Instance()->GetTournament(id);
}

void TournamentSelectionHeaderView::OnInvalidKey(const QString& key)
{
    // Stands in for the base's message, which is not called, so a bad key is logged once.
    Log::Error("Tournament Id : {0} is not valid", key);
}

} // namespace kestrova
