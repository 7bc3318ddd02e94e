#pragma once

#include "platform/AudioOutput.h"

#include <memory>

class QThread;

namespace kestrova {

/// Plays through Qt Multimedia on a thread of its own. That library and the sound system behind it are slow to load,
/// so they are linked only to a module (see speaker/) which that thread loads.
class DesktopAudioOutput : public AudioOutput
{
public:
    DesktopAudioOutput();
    ~DesktopAudioOutput() override;

    void Open(int sampleRate, Source source) override;

private:
    std::unique_ptr<QThread> _thread;
};

} // namespace kestrova
