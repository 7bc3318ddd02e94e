#pragma once

#include "core/Service.h"
#include "screens/customisation/editors/PanelArmaController.h"
#include "screens/customisation/editors/PanelStadiumController.h"
#include "ui/dialogs/Dialog.h"

// The dialogs in which the main tutorial shows the crest editor and the stadium editor.
namespace kestrova {

/// A dialog around an editor.
class EditorDialog : public Dialog
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// The save button, for the tutorial to point at. From now on it takes one tap only.
    QQuickItem* GetButton();

protected:
    virtual CustomisationEditor& Editor() const = 0;
};

/// Closes once a crest has been chosen.
class DialogSetArma : public EditorDialog, public Findable<DialogSetArma>
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(PanelArmaController, editor)

public:
    Event<DataSetUserEmblem> ArmaSelected;

protected:
    CustomisationEditor& Editor() const override { return *editor; }
    void Registration() override;
};

/// Closes once a stadium has been chosen, which ends the main tutorial.
class DialogSetStadium : public EditorDialog, public Findable<DialogSetStadium>
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(PanelStadiumController, editor)

public:
    Event<DataSetUserStadium> StadiumSelected;
    /// For the tutorial to report to the server.
    static inline Event<> MainTutorialCompleted;

protected:
    CustomisationEditor& Editor() const override { return *editor; }
    void Registration() override;
};

} // namespace kestrova
