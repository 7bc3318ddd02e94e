/*
 * Shows the guides with the music off and gives the earlier music back on closing. Registration
 * sets the address and starts ChangeSound, which remembers the playing layers; UnRegistration
 * restores them only while the silent choice is still in force.
 */
#include "ui/widgets/web/PanelTutorialWebview.h"

#include "core/Async.h"
#include "foundation/language/Language.h"
#include "platform/BuildSettings.h"
#include <QCoreApplication>

namespace kestrova {

void PanelTutorialWebview::Registration()
{
    StandalonePanel::Registration();
    btnBack->Clicked.Subscribe(this, &PanelTutorialWebview::DeActivate);
    // An embedded web view needs shared OpenGL contexts, so without this attribute the address
    // stays empty.
    if (QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts))
        SetGuidesAddress(BuildSettings::Instance()->contentBaseUrl +
                         (Language::IsTurkish() ? "guides/tr/" : "guides/en/"));
    ChangeSound();
}

void PanelTutorialWebview::UnRegistration()
{
    StandalonePanel::UnRegistration();
    // The next screen may have chosen its own music already.
    if (_earlierMusic && SoundManager::CurrentLayers() == MusicLayerChoice())
        SoundManager::MainSoundAction(*_earlierMusic);
}

Task<> PanelTutorialWebview::ChangeSound()
{
    // The layers are read a frame later, so a choice made during the current frame is the one
    // remembered.
    co_await NextFrame();
    _earlierMusic = SoundManager::CurrentLayers();
    SoundManager::MainSoundAction(MusicLayerChoice{});
}

} // namespace kestrova
