#pragma once

// The screens of this feature that no other screen opens, for the development build's debug options.
namespace kestrova::CustomisationShowcase {

void OpenProfileCustomize();
/// Gives the session a sample level ladder, which nothing else fills, and opens its journey.
void OpenLevelJourney();
void OpenStadiumCrowd();

} // namespace kestrova::CustomisationShowcase
