/*
 * Turns lists of records into dropdown options. Each Get function picks the number field and the
 * label pattern for its record and leaves sorting and labelling to NumberedOptions(). Entries go
 * in through AddOption(), so a repeated key throws whichever list it came from.
 */
#include "ui/panels/headers/HeaderViewUtil.h"

#include "core/Error.h"
#include "foundation/language/Language.h"
#include "protocol/records/SeasonRecords.h"
#include "protocol/records/TournamentRecords.h"

namespace kestrova {

namespace {

/// `label` is a pattern with "{0}" for the number.
template <class Record, class Number>
DropdownOptions NumberedOptions(std::vector<Record> records, Number Record::*number, const QString& label,
                                DropdownOptions options = {})
{
    // Comparing with > puts the highest first: 1, 3, 2 becomes 3, 2, 1. Records with equal numbers
    // keep the order they came in.
    std::stable_sort(records.begin(), records.end(),
                     [number](const Record& a, const Record& b) { return a.*number > b.*number; });
    for (const Record& record : records)
        HeaderViewUtil::AddOption(options, ToText(record.Id), Format(label, record.*number));
    return options;
}

/// "{0}. Hafta" in Turkish, which writes the number as an ordinal before the word; "Week {0}" in English.
QString NumberedLabel(const char* key)
{
    // Nothing is put between number and word, so the translation must carry its own dot and space:
    // ". Hafta" gives "{0}. Hafta", and "Week " gives "Week {0}".
    const QString word = Language::GetValue(key);
    return Language::IsTurkish() ? "{0}" + word : word + "{0}";
}

} // namespace

DropdownOptions HeaderViewUtil::GetWeekOption(std::vector<ReceiveDataWeek> weeks, bool hasGeneralWeek)
{
    DropdownOptions options;
    // Goes in before the weeks, because NumberedOptions() appends to the options it is given and
    // sorts only the records.
    if (hasGeneralWeek)
        AddOption(options, Guid().ToString(), Language::GetValue("TXT_PANEL_LEAGUE_DETAIL_HEADER_DROPDOWN_LABEL"));
    // Weeks without an id are left out even if there is no general entry, so they cannot clash
    // with its empty key.
    std::erase_if(weeks, [](const ReceiveDataWeek& week) { return !week.Id; });
    return NumberedOptions(std::move(weeks), &ReceiveDataWeek::No, NumberedLabel("TXT_DROPDOWN_WEEK_TITLE"),
                           std::move(options));
}

DropdownOptions HeaderViewUtil::GetSeasonOption(std::vector<ReceiveDataGeneralSeason> seasons)
{
    return NumberedOptions(std::move(seasons), &ReceiveDataGeneralSeason::No,
                           NumberedLabel("TXT_RANKING_GENERAL_SEASON_TITLE"));
}

DropdownOptions HeaderViewUtil::GetArenaOption(std::vector<ReceiveDataArena> arenas)
{
    return NumberedOptions(std::move(arenas), &ReceiveDataArena::No, NumberedLabel("TXT_RANKING_RANKING_TITLE"));
}

DropdownOptions HeaderViewUtil::GetTournamentOption(std::vector<DataTournament> tournaments)
{
    return NumberedOptions(std::move(tournaments), &DataTournament::Number,
                           NumberedLabel("TXT_PANEL_TOURNAMENT_HEADER_DROPDOWN_TITLE"));
}

void HeaderViewUtil::AddOption(DropdownOptions& options, const QString& key, const QString& label)
{
    // Checked before anything is appended, so a duplicate leaves the options as they were.
    if (options.Contains(key))
        throw Error("The option {0} occurs twice", key);
    options.AppendNew(key) = label;
}

} // namespace kestrova
