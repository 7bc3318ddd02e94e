#pragma once

#include "game/sequences/Sequence.h"
#include "protocol/PanelTypes.h"

namespace kestrova {

/// Opens a dialog and does not wait for it: `OpenDialogSequenceItem(&DialogOkay::staticMetaObject, 1)`.
class OpenDialogSequenceItem : public SequenceItem
{
public:
    explicit OpenDialogSequenceItem(const QMetaObject* dialog, int variantId = 0)
        : _dialog(dialog), _variantId(variantId)
    {}

    Task<> ExecuteAsync(CancellationToken cancellationToken) override;

private:
    const QMetaObject* _dialog;
    int _variantId;
};

/// Opens a screen and waits until it is ready. A cancellation ends the wait, not the opening.
class OpenPanelSequenceItem : public SequenceItem
{
public:
    explicit OpenPanelSequenceItem(PanelTypes panelType) : _panelType(panelType) {}

    Task<> ExecuteAsync(CancellationToken cancellationToken) override;

private:
    PanelTypes _panelType;
};

/// Marks the place of a tutorial step in a script; running it takes no time.
class TriggerTutorialStep : public SequenceItem
{
public:
    Task<> ExecuteAsync(CancellationToken) override { return Completed(); }
};

} // namespace kestrova
