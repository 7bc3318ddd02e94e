#pragma once

#include "platform/analytics/EventTables.h"

#include <nlohmann/json_fwd.hpp>

/// What stands in for the outside analytics services on a desktop. A development build writes each call to
/// "analytics.jsonl" in the data folder, one JSON object a line; in a release build the services are unavailable.
namespace kestrova::AnalyticsJournal {

using Entry = nlohmann::ordered_json;

/// Writes `{"time", "service", "call"}` and the fields of `details`. A call that cannot be written is logged and lost,
/// as an outside service's would be, and gives false.
bool Append(const char* service, const char* call, const Entry& details);

Entry ToJson(const std::optional<TextTable>& table);
Entry ToJson(const std::optional<ValueTable>& table);

/// The id by which `service` knows this data folder; empty in a release build.
QString InstallId(const char* service);

} // namespace kestrova::AnalyticsJournal
