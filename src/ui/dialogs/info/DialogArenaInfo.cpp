/*
 * Keeps track of the newest poster in a shared pointer, and activates a poster only if its picture
 * could be shown.
 */
#include "ui/dialogs/info/DialogArenaInfo.h"

#include "foundation/pictures/RemotePicture.h"
#include "ui/panels/navigation/PanelService.h"

namespace kestrova {

Task<> DialogArenaInfo::SetImage(QString url)
{
    if (co_await ShowRemotePicture(fullInfoImage, url, Days(30)))
        SetActive(true);
}

void DialogArenaInfo::DeActivate()
{
    // An older poster that closes late must not clear the pointer to its successor.
    if (_instance == this)
        _instance.clear();
    DialogOkay::DeActivate();
}

void DialogArenaInfo::Initialize()
{
    SetTitle(TextOr({}, "TXT_DIALOG_ARENA_INFO_TITLE"));
    DialogOkay::Initialize();
    SetAutoClose(true);
    // The pointer already names this poster when the old one is destroyed; for the first poster
    // the old one is null.
    kestrova::Destroy(std::exchange(_instance, this));
}

void DialogArenaInfo::Registration()
{
    DialogOkay::Registration();
    fullInfoButton->Clicked.Subscribe(this, &DialogArenaInfo::OpenFullInformation);
}

Task<> DialogArenaInfo::OpenFullInformation()
{
    co_await PanelService::OpenPanel(PanelTypes::ViRivo);
    DeActivate();
}

} // namespace kestrova
