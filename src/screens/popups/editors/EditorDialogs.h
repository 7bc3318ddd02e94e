#pragma once

#include "core/Service.h"
#include "engine/controls/Controls.h"
#include "protocol/records/CustomisationRecords.h"
#include "ui/dialogs/Dialog.h"

// The dialogs in which the main tutorial shows the crest editor and the stadium editor. Their templates come with the
// editors, which they embed.
namespace kestrova {

/// What a dialog needs of the editor inside it. During the tutorial an editor reports the selection that it has sent.
class TutorialEditor : public MyUI
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnSave)

public:
    Button* SaveButton() const { return btnSave; }

    Event<DataSetUserEmblem> TutorialArmaColorSelected;
    Event<DataSetUserStadium> TutorialStadiumSelect;
};

/// A dialog around an editor.
class EditorDialog : public Dialog
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(TutorialEditor, editor)

public:
    /// The save button, for the tutorial to point at. From now on it takes one tap only.
    QQuickItem* GetButton();
};

/// Closes once a crest has been chosen.
class DialogSetArma : public EditorDialog, public Findable<DialogSetArma>
{
    Q_OBJECT
    QML_ELEMENT

public:
    Event<DataSetUserEmblem> ArmaSelected;

protected:
    void Registration() override;
};

/// Closes once a stadium has been chosen, which ends the main tutorial.
class DialogSetStadium : public EditorDialog, public Findable<DialogSetStadium>
{
    Q_OBJECT
    QML_ELEMENT

public:
    Event<DataSetUserStadium> StadiumSelected;
    /// For the tutorial to report to the server.
    static inline Event<> MainTutorialCompleted;

protected:
    void Registration() override;
};

} // namespace kestrova
