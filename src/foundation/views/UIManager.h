#pragma once

#include "core/Event.h"
#include "core/Service.h"

class QQuickItem;

namespace kestrova {

/// The root of the interface: whether the screens show and take input, and which web views are open.
class UIManager : public Service<UIManager>
{
public:
    /// Switches the screens' input, as they do while waiting for the server. Dialogs go on taking theirs.
    static void CanvasRaycasterEnabledChanged(bool isEnabled);
    static bool IsGraphicRaycasterEnabled() { return Instance()->_raycasterEnabled; }
    /// Switches all input, that of dialogs too.
    static void EventSystemEnabledChange(bool status);

    static void EnableMainCanvas() { Instance()->ShowMainCanvas(true); }
    static void DisableMainCanvas() { Instance()->ShowMainCanvas(false); }
    /// Brings back the game's backdrop and, if it is switched on, its music.
    static void ActivateGameSceneSpec();
    /// Hides the backdrop and the screens, and silences the music.
    static void DeactivateGameSceneSpec();

    /// A web view is listed while it is open. It stops loading when it is hidden.
    static void AddWebView(QQuickItem* view);
    static void RemoveWebView(QQuickItem* view);
    static void ClearWebViews();

    static inline Event<bool> OnGraphicRaycasterEnabledStatusChanged;

private:
    void ShowMainCanvas(bool shown);
    void ApplyScreensInput() const;

    bool _raycasterEnabled = true;
    bool _mainCanvasShown = true;
    QList<QPointer<QQuickItem>> _activeWebViews;
};

} // namespace kestrova
