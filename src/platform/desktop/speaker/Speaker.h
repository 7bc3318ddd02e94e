#pragma once

#include "platform/AudioOutput.h"

namespace kestrova {

/// The speaker module's entry: an object that plays `source` on the calling thread's event loop until it is deleted,
/// or null if there is no device that can.
extern "C" Q_DECL_EXPORT QObject* KestrovaOpenSpeaker(int sampleRate, const AudioOutput::Source& source);

inline constexpr auto SpeakerEntry = "KestrovaOpenSpeaker";

} // namespace kestrova
