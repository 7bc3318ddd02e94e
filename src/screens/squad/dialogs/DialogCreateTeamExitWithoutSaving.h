#pragma once

#include "core/Guid.h"
#include "engine/controls/Button.h"
#include "ui/dialogs/Dialog.h"

namespace kestrova {

class PanelFormation;

/// Stands between unsaved edits and whatever would drop them: save, go on without saving, or stay.
class DialogCreateTeamExitWithoutSaving : public Dialog
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnCancel)
    FIELD(Button, btnSave)
    FIELD(Button, btnWithoutSaving)

public:
    /// The pitch that saves.
    void SetPitch(PanelFormation* pitch);

    /// The user gives the edits up.
    Event<> WithoutSaveAction;
    Event<> Canceled;
    /// The server took the squad while this dialog still lived. Otherwise the after-save chain tells.
    Event<> Saved;
    /// Nothing was sent.
    Event<> SaveRefused;

protected:
    void Registration() override;

private:
    Task<> OnBtnSaveClicked();
    Task<> OnSetSquadResponse(std::optional<std::tuple<Guid, std::uint8_t>> answer, std::optional<std::uint8_t> error);

    QPointer<PanelFormation> _pitch;
};

} // namespace kestrova
