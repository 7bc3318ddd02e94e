#pragma once

#include "core/Clock.h"
#include "core/Task.h"

#include <functional>

// The steps that the scenarios share. They run on the client's own frame loop, in real time.
namespace kestrova::bench {

/// Fails if `condition` does not come to hold within a minute.
Task<> Expect(std::function<bool()> condition, QString what);
/// Completes as the next frame that the client draws of its own accord reaches the screen.
Task<> FrameShown();
/// Has what has changed so far drawn, and completes when it is on screen.
Task<> Draw();
/// Completes when the client awaits nothing from the server.
Task<> AnswersIn();
/// Completes when Home takes taps.
Task<> HomeUsable();
Task<> Restart();

} // namespace kestrova::bench
