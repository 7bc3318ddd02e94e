/*
 * Plays mono 16-bit sound on the default output device. KestrovaOpenSpeaker sets the format and
 * creates a Speaker, whose timer then has Refill move samples from the source into the sink. The
 * timer needs a running event loop in the creating thread, and the caller must delete the returned
 * object, which has no parent.
 */
#include "platform/desktop/speaker/Speaker.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <QTimer>

namespace kestrova {

namespace {

using namespace std::chrono_literals;

/// Short enough for a tap's sound to feel immediate, long enough to ride out a late refill.
constexpr std::chrono::microseconds BufferLength = 70ms;
constexpr auto RefillPeriod = 10ms;

/// Keeps the buffer of an audio sink topped up.
class Speaker : public QObject
{
public:
    Speaker(const QAudioDevice& device, const QAudioFormat& format, AudioOutput::Source source)
        : _sink(device, format), _source(std::move(source))
    {
        // At 48000 Hz, 70 ms is 3360 samples of two bytes, so 6720 bytes.
        _sink.setBufferSize(format.bytesForDuration(BufferLength.count()));
        _stream = _sink.start();
        _refill.setTimerType(Qt::PreciseTimer);
        _refill.callOnTimeout(this, &Speaker::Refill);
        _refill.start(RefillPeriod);
    }

private:
    void Refill()
    {
        if (!_stream || _sink.state() == QAudio::StoppedState) {
            _refill.stop();
            return;
        }
        // The source is asked for exactly the free space, in samples: 960 free bytes make 480.
        _samples.resize(_sink.bytesFree() / sizeof(qint16));
        if (_samples.empty())
            return;
        _source(_samples);
        _stream->write(reinterpret_cast<const char*>(_samples.data()), std::ssize(_samples) * sizeof(qint16));
    }

    QAudioSink _sink;
    AudioOutput::Source _source;
    QIODevice* _stream = nullptr;
    QTimer _refill;
    std::vector<qint16> _samples;
};

} // namespace

QObject* KestrovaOpenSpeaker(int sampleRate, const AudioOutput::Source& source)
{
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    return device.isNull() ? nullptr : new Speaker(device, format, source);
}

} // namespace kestrova
