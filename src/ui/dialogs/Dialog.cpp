/*
 * Carries a dialog from creation to destruction. Frame parts climb their parents to the nearest
 * dialog and hand it their animations. Showing the dialog plays the appear sequence; closing it
 * blocks input, plays the disappear animations and then destroys it. A static list holds the
 * dialogs from Initialize() until OnDestroy().
 */
#include "ui/dialogs/Dialog.h"

#include "ui/panels/base/BasePanel.h"

namespace kestrova {

void DialogPart::componentComplete()
{
    Guarded([this] {
        for (QObject* above = parent(); above; above = above->parent()) {
            if (auto* dialog = qobject_cast<Dialog*>(above)) {
                HandTo(*dialog);
                return;
            }
        }
        throw Error("A {0} lies in no dialog", metaObject()->className());
    });
}

void FrameMotion::HandTo(Dialog& dialog)
{
    dialog.preAppearAnimations += appear;
    dialog.preDisappearAnimations += disappear;
}

void Dialog::DestroyAll()
{
    // ActiveDialogs() returns a copy, so the loop is not disturbed when OnDestroy() removes
    // entries from the list itself.
    for (Dialog* dialog : ActiveDialogs())
        kestrova::Destroy(dialog);
}

void Dialog::DeActivate()
{
    if (!std::exchange(_closing, true))
        Disappear();
}

void Dialog::PlayAppearSequence()
{
    if (_closing || preAppearAnimations.isEmpty())
        return;
    // Stops a sequence that is still running, so that a replay does not animate the same items
    // twice at once.
    _preAppearSequence.Kill();
    _preAppearSequence = AnimationBase::Sequence(this, preAppearAnimations);
}

void Dialog::componentComplete()
{
    MyUI::componentComplete();
    FillParent();
}

void Dialog::Initialize()
{
    MyUI::Initialize();
    _activeDialogs.append(this);
}

void Dialog::Registration()
{
    MyUI::Registration();
    BasePanel::PanelInitialized.Subscribe(this, [this](const BasePanel* panel) {
        if (panel->ClosesDialogs() && ClosesWithNewHome())
            DeActivate();
    });
}

void Dialog::OnShown()
{
    MyUI::OnShown();
    PlayAppearSequence();
}

void Dialog::OnDestroy()
{
    MyUI::OnDestroy();
    // Also drops entries whose dialog is already gone and whose pointer has turned null.
    _activeDialogs.removeIf([this](const Dialog* dialog) { return !dialog || dialog == this; });
}

void Dialog::CloseIfAutomatic()
{
    if (_autoClose)
        DeActivate();
}

Task<> Dialog::Disappear()
{
    // A second tap must not buy, send or restart twice.
    SetInputEnabled(false);
    _preAppearSequence.Kill();
    // All tweens are created before the first is awaited, so they run side by side: 0.2 s and 0.3
    // s take 0.3 s together, not 0.5 s.
    std::vector<Task<>> animations;
    for (const AnimationBase* animation : std::as_const(preDisappearAnimations))
        animations.push_back(animation->CreateTween().GetTask());
    for (const Task<>& animation : animations)
        co_await animation;
    Destroy();
}

} // namespace kestrova
