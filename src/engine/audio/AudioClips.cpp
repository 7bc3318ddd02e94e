/*
 * Reads a folder's WAV files into lists of samples, keeping those whose header has the one layout
 * that is read here.
 */
#include "engine/audio/AudioClips.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

namespace kestrova {

namespace {

constexpr qsizetype WaveHeaderSize = 44;

bool IsPlayableWave(const QByteArray& wave)
{
    // The size is tested first, as the reads at fixed offsets need a whole header. A file that
    // could not be read arrives empty and fails here.
    return wave.size() > WaveHeaderSize && wave.startsWith("RIFF") && wave.sliced(36, 4) == "data" &&
           qFromLittleEndian<quint16>(wave.data() + 22) == 1 &&
           qFromLittleEndian<quint32>(wave.data() + 24) == AudioSampleRate &&
           qFromLittleEndian<quint16>(wave.data() + 34) == 16;
}

} // namespace

AudioClips LoadAudioClips(const QString& folder)
{
    AudioClips clips;
    for (const QFileInfo& entry : QDir(folder).entryInfoList({"*.wav"}, QDir::Files)) {
        QFile file(entry.filePath());
        const QByteArray wave = file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
        if (!IsPlayableWave(wave))
            continue;
        // Two bytes make a sample and an odd last byte is dropped: 49 bytes give (49 - 44) / 2 = 2
        // samples.
        AudioSamples samples((wave.size() - WaveHeaderSize) / 2);
        qFromLittleEndian<qint16>(wave.data() + WaveHeaderSize, samples.size(), samples.data());
        clips.insert(entry.baseName(), std::move(samples));
    }
    return clips;
}

} // namespace kestrova
