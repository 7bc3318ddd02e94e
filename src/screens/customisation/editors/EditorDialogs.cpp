/*
 * Passes on the choice made in an embedded editor: the editor's tutorial event is raised again as
 * the dialog's own, and then the dialog closes.
 */
#include "screens/customisation/editors/EditorDialogs.h"

#include "ui/dialogs/ReplaceOthers.h"

namespace kestrova {

QQuickItem* EditorDialog::GetButton()
{
    Button* save = Editor().GetSaveButton();
    save->Clicked.Subscribe(this, [save] { save->SetInteractable(false); });
    return save;
}

void DialogSetArma::Registration()
{
    EditorDialog::Registration();
    ReplaceOthers(this);
    editor->TutorialArmaColorSelected.Subscribe(this, [this](const DataSetUserEmblem& emblem) {
        ArmaSelected.Raise(emblem);
        DeActivate();
    });
}

void DialogSetStadium::Registration()
{
    EditorDialog::Registration();
    ReplaceOthers(this);
    editor->TutorialStadiumSelect.Subscribe(this, [this](const DataSetUserStadium& stadium) {
        StadiumSelected.Raise(stadium);
        // Listeners get the chosen stadium before the end of the tutorial is announced, and both
        // happen before the dialog starts to close.
        MainTutorialCompleted.Raise();
        DeActivate();
    });
}

} // namespace kestrova
