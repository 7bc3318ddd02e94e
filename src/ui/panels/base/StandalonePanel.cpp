/*
 * Accepts the presses and wheel turns that reach the screen so that they go no further, and lets
 * the action queue go on when an overlay outside the back stack is destroyed.
 */
#include "ui/panels/base/StandalonePanel.h"

#include "foundation/queue/ActionQueueService.h"

namespace kestrova {

StandalonePanel::StandalonePanel()
{
    // Without this, Qt delivers no mouse presses to the item and mousePressEvent() would not run.
    setAcceptedMouseButtons(Qt::AllButtons);
}

void StandalonePanel::componentComplete()
{
    BasePanel::componentComplete();
    FillParent();
    SetHasNavbar(NavbarEnabled());
}

void StandalonePanel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void StandalonePanel::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

void StandalonePanel::OnDestroy()
{
    BasePanel::OnDestroy();
    if (auto* queue = ActionQueueService::Instance(); queue && IgnoreJoinStack())
        queue->TryInvokeNextAction();
}

} // namespace kestrova
