/*
 * Fills the stage's layers with one canvas each and gives access to the dialogs on them.
 * AddCanvases() skips a canvas whose Instance() exists, so a repeated call adds no second one.
 */
#include "ui/panels/base/Canvases.h"

#include "analytics/AnalyticsContext.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "ui/dialogs/Dialog.h"

namespace kestrova {

namespace {

template <class T>
void AddCanvas(Layer layer)
{
    if (!T::Instance())
        CreateBare<T>(Stage::Instance()->LayerItem(layer));
}

} // namespace

LayerCanvas::~LayerCanvas()
{
    // Qt would orphan them first, and their bindings to `parent` would warn.
    qDeleteAll(findChildren<QQuickItem*>(Qt::FindDirectChildrenOnly));
}

void LayerCanvas::Initialize()
{
    MyUI::Initialize();
    FillParent();
}

void PopupCanvas::ClearChildren()
{
    // childItems() returns a list of its own, so a dialog may leave the canvas during the loop.
    for (QQuickItem* child : childItems())
        if (auto* dialog = qobject_cast<Dialog*>(child))
            dialog->DeActivate();
}

Dialog* DialogCanvas::GetActiveDialog() const
{
    // The last child counts as the top one. If it is no dialog, the result is null even with a
    // dialog below it.
    const QList<QQuickItem*> children = childItems();
    return children.isEmpty() ? nullptr : qobject_cast<Dialog*>(children.last());
}

void DialogCanvas::Registration()
{
    PopupCanvas::Registration();
    AnalyticsContext::Instance()->TopDialog.Provide(this, [this] { return GetActiveDialog(); });
}

void AddCanvases()
{
    AddCanvas<BaseCanvas>(Layer::Screens);
    AddCanvas<DialogCanvas>(Layer::Dialogs);
    AddCanvas<DialogImportantCanvas>(Layer::ImportantDialogs);
    AddCanvas<ToastFeedbackCanvas>(Layer::Toasts);
    AddCanvas<TutorialCanvas>(Layer::Tutorial);
}

} // namespace kestrova
