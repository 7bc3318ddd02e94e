/*
 * Turns the presses that Control tracks into clicks, and keeps the caption, the accessible name
 * and the change signal in step. A fixed caption and one that follows a key both end in Show().
 */
#include "engine/controls/Button.h"

#include "engine/scene/Items.h"

#include <QAccessible>

#include <private/qquickflickable_p.h>

namespace kestrova {

void Button::SetText(const QString& text)
{
    _key.Drop();
    Show(text);
}

void Button::SetTextKey(const QString& key)
{
    _key.Follow(this, key, [this](const QString& text) { Show(text); });
}

void Button::Click()
{
    if (!Interactable())
        return;
    OnClick();
    emit clicked();
    Clicked.Raise();
}

void Button::OnMove(QPointF point)
{
    // Straying over 24 units drops the press only outside the touch target or beneath a
    // QQuickFlickable; elsewhere it can still click.
    const bool dragged = QLineF(PressPoint(), point).length() > DragThreshold;
    if (dragged && (!contains(ToLocal(point)) || FindAbove<QQuickFlickable>(this)))
        EndPress(false);
}

void Button::OnRelease(bool completed)
{
    if (completed && !IsDoomed(this))
        Click();
}

void Button::Show(const QString& text)
{
    if (std::exchange(_text, text) == text)
        return;
    Describe(QAccessible::Button, text);
    emit textChanged();
}

} // namespace kestrova
