#pragma once

#include "core/Service.h"

#include <QCoreApplication>

#include <functional>
#include <span>

namespace kestrova {

/// The device's loudspeaker. Where there is none, it stays silent and never asks for samples.
class AudioOutput : public Service<AudioOutput>
{
public:
    /// Fills its argument with the next mono samples. It is called on another thread.
    using Source = std::function<void(std::span<qint16>)>;

    /// Returns at once and plays from `source` for as long as the output lives. It is called once.
    virtual void Open(int sampleRate, Source source) = 0;

    /// Where the build, and an installation, put the sounds and the module that plays them.
    static QString Folder() { return QCoreApplication::applicationDirPath() + "/../lib/kestrova"; }
};

} // namespace kestrova
