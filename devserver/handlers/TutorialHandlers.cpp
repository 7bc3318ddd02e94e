#include "devserver/handlers/Router.h"
#include "protocol/records/InitialDataRecords.h"

namespace kestrova::devserver {

namespace {

// Keeps the tutorial as done for the player, and answers with its name. A name that no tutorial has is not kept.
void FinishTutorial(const Call<Opcodes::TutorialIsOver>& call)
{
    const QString name = Text(call.request);
    DataSideTutorials known;
    const bool isTutorial = known.FlagNamed(name) != nullptr;
    if (isTutorial)
        call.User().tutorials.insert(name);
    call.Answer(DataTutorialResponse{call.request, isTutorial});
}

} // namespace

void AddTutorialHandlers(Router& router)
{
    router.Add(FinishTutorial);
}

} // namespace kestrova::devserver
