#pragma once

#include "core/Task.h"

// What tools/bench can have the client do. Each reports its readings on standard output.
namespace kestrova::bench {

// These three leave a data folder that starts into Home, with a full squad.
Task<> GiveConsent();
Task<> SignInAsDemo();
Task<> SaveSquad();

Task<> MeasureStart();
Task<> MeasureOpens();
Task<> MeasureGrowth();
Task<> MeasureScroll();
Task<> MeasureIdle();

/// Opens the live widget of a match under way in the real web engine; it fails unless the server's page loads.
Task<> FollowLiveMatch();

} // namespace kestrova::bench
