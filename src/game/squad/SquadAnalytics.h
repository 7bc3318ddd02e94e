#pragma once

namespace kestrova {

class SquadService;
struct SquadData;

/// What the analytics hear of the squads.
namespace SquadAnalytics {

/// Lets data-stream events read the first squad's budget for as long as `squads` lives.
void ProvideContext(const SquadService& squads);
void ReportSaved(const SquadData& squad);
void ReportCompleted();

} // namespace SquadAnalytics
} // namespace kestrova
