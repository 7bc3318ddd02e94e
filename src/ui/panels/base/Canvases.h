#pragma once

#include "core/Service.h"
#include "ui/panels/base/MyUI.h"

namespace kestrova {

class Dialog;

/// What the canvases share: each fills one layer of the stage.
class LayerCanvas : public MyUI
{
    Q_OBJECT

public:
    ~LayerCanvas() override;

protected:
    void Initialize() override;
};

/// A canvas that holds dialogs.
class PopupCanvas : public LayerCanvas
{
    Q_OBJECT

public:
    /// Closes the dialogs, each with its animation, and leaves other children alone.
    void ClearChildren();
};

/// Holds the screens and, with a higher z, the bottom navigation bar.
class BaseCanvas : public LayerCanvas, public Findable<BaseCanvas>
{
    Q_OBJECT
};

/// The default parent of dialogs.
class DialogCanvas : public PopupCanvas, public Findable<DialogCanvas>
{
    Q_OBJECT

public:
    /// The child on top, if it is a dialog.
    Dialog* GetActiveDialog() const;

    /// The first visible T on this canvas, or null.
    template <class T>
    T* GetDialog()
    {
        return FindBelow<T>(this).value(0);
    }

protected:
    void Registration() override;
};

/// Holds the dialogs that lie above the ordinary ones.
class DialogImportantCanvas : public PopupCanvas, public Findable<DialogImportantCanvas>
{
    Q_OBJECT
};

/// Holds short feedback messages.
class ToastFeedbackCanvas : public LayerCanvas, public Findable<ToastFeedbackCanvas>
{
    Q_OBJECT
};

/// Holds the tutorial overlay and the dialogs shown during a tutorial.
class TutorialCanvas : public LayerCanvas, public Findable<TutorialCanvas>
{
    Q_OBJECT
};

/// Puts the five canvases on the stage. A scene that shows panels calls it first; they go with that scene.
void AddCanvases();

} // namespace kestrova
