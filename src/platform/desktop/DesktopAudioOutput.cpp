/*
 * Runs the speaker on a thread of its own: Open starts a thread that loads the module, makes the
 * speaker and runs an event loop, which the destructor ends before it waits for the thread.
 */
#include "platform/desktop/DesktopAudioOutput.h"

#include "platform/desktop/speaker/Speaker.h"

#include <QEventLoop>
#include <QLibrary>
#include <QThread>

namespace kestrova {

DesktopAudioOutput::DesktopAudioOutput() = default;

DesktopAudioOutput::~DesktopAudioOutput()
{
    if (!_thread)
        return;
    _thread->quit();
    _thread->wait();
}

void DesktopAudioOutput::Open(int sampleRate, Source source)
{
    const QString module = Folder() + "/libkestrova_speaker.so";
    _thread.reset(QThread::create([module, sampleRate, source = std::move(source)] {
        const auto open = reinterpret_cast<decltype(&KestrovaOpenSpeaker)>(QLibrary::resolve(module, SpeakerEntry));
        // The speaker is made and destroyed on this thread; without the module or its entry the
        // thread simply ends.
        if (const std::unique_ptr<QObject> speaker{open ? open(sampleRate, source) : nullptr})
            QEventLoop().exec();
    }));
    _thread->setObjectName("audio");
    _thread->start();
}

} // namespace kestrova
