/*
 * Steps that open a piece of the interface: the dialog step completes at once, the panel step when
 * its panel has opened.
 */
#include "game/sequences/SequenceItems.h"

#include "core/Async.h"
#include "ui/panels/navigation/PanelService.h"

namespace kestrova {

Task<> OpenDialogSequenceItem::ExecuteAsync(CancellationToken)
{
    // A null dialog opens nothing, and the sequence goes on.
    if (_dialog)
        PanelService::CreateDialog(*_dialog, _variantId);
    return Completed();
}

Task<> OpenPanelSequenceItem::ExecuteAsync(CancellationToken cancellationToken)
{
    co_await WithCancellation(PanelService::OpenPanel(_panelType), cancellationToken);
}

} // namespace kestrova
