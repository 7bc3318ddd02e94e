#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace kestrova {

/// Every clip is mono, in 16 bits, at this rate.
inline constexpr int AudioSampleRate = 32000;

using AudioSamples = QList<qint16>;
/// By file name, without its suffix.
using AudioClips = QHash<QString, AudioSamples>;

/// The WAV files of `folder`, as tools/make-sounds writes them. A file in another format is left out.
AudioClips LoadAudioClips(const QString& folder);

} // namespace kestrova
