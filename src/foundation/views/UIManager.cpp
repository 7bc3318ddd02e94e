/*
 * Switches what the root of the interface shows and what takes input, and keeps the list of open
 * web views. The screens' input depends on two flags, one for the raycaster and one for the main
 * canvas; whoever changes either stores it and then calls ApplyScreensInput().
 */
#include "foundation/views/UIManager.h"

#include "core/Log.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "foundation/sound/SoundManager.h"

namespace kestrova {

void UIManager::CanvasRaycasterEnabledChanged(bool isEnabled)
{
    // Stored before the event is raised, so that subscribers who ask IsGraphicRaycasterEnabled()
    // get the new state.
    Instance()->_raycasterEnabled = isEnabled;
    Instance()->ApplyScreensInput();
    OnGraphicRaycasterEnabledStatusChanged.Raise(isEnabled);
    Log::Info("Canvas Raycaster Enable Changed :  {0}", isEnabled);
}

void UIManager::EventSystemEnabledChange(bool status)
{
    Stage::Instance()->Canvas()->setEnabled(status);
    Log::Info("Event System Enable Changed :  {0}", status);
}

void UIManager::ActivateGameSceneSpec()
{
    // The screens are not touched: after DeactivateGameSceneSpec() they come back through
    // EnableMainCanvas().
    Stage::Instance()->LayerItem(Layer::Background)->setVisible(true);
    SoundManager::RestoreMusic();
}

void UIManager::DeactivateGameSceneSpec()
{
    SoundManager::SetMainMute(false);
    DisableMainCanvas();
}

void UIManager::AddWebView(QQuickItem* view)
{
    // Removing first keeps a view from being listed twice.
    RemoveWebView(view);
    Instance()->_activeWebViews.append(view);
}

void UIManager::RemoveWebView(QQuickItem* view)
{
    // A view that is hidden as the client closes may outlast the manager.
    if (UIManager* manager = Instance())
        manager->_activeWebViews.removeIf([view](const auto& listed) { return !listed || listed == view; });
}

void UIManager::ClearWebViews()
{
    // The list is emptied before the walk, so a RemoveWebView() call made while a view hides does
    // not alter the list being walked.
    for (const auto& view : std::exchange(Instance()->_activeWebViews, {})) {
        if (view)
            view->setVisible(false);
        Destroy(view);
    }
}

void UIManager::ShowMainCanvas(bool shown)
{
    _mainCanvasShown = shown;
    // By opacity, so that the screens do not run their hidden and shown steps.
    Stage::Instance()->LayerItem(Layer::Screens)->setOpacity(shown ? 1 : 0);
    Stage::Instance()->LayerItem(Layer::Background)->setVisible(shown);
    // An item of opacity 0 still takes input in Qt Quick, so it has to be switched off separately.
    ApplyScreensInput();
}

void UIManager::ApplyScreensInput() const
{
    // Enabling the raycaster while the canvas is hidden leaves the input off until the canvas
    // shows.
    Stage::Instance()->SetInputEnabled(Layer::Screens, _raycasterEnabled && _mainCanvasShown);
}

} // namespace kestrova
