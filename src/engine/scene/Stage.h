#pragma once

#include "core/Event.h"
#include "core/Service.h"
#include "core/Task.h"

#include <QQuickItem>

class QQuickWindow;

namespace kestrova {

/// What is drawn over what, from the back to the front.
enum class Layer
{
    Background,
    Screens,
    Dialogs,
    ImportantDialogs,
    Tutorial,
    Toasts,
    Loading,
    Curtain,
    /// What must take taps above the curtain and the loading overlay.
    Alerts,
    /// What stands in for the system's own surfaces: adverts, permission prompts, debug tools.
    System,
};

/// The window and its canvas: 1080 units wide, at least 1920 high, scaled to fit inside the safe area, in layers.
/// It also runs the start and destruction steps of the frame, and drives QML's animations from frame time.
class Stage : public Service<Stage>
{
public:
    static constexpr double CanvasWidth = 1080;
    static constexpr double MinCanvasHeight = 1920;

    explicit Stage(QSize windowSize);
    ~Stage() override;

    QQuickWindow* Window() const { return _window.get(); }
    QQuickItem* Canvas() const { return _canvas; }
    /// The layer's item, as large as the canvas.
    QQuickItem* LayerItem(Layer layer) const { return _layers[static_cast<size_t>(layer)]; }
    /// Device pixels per canvas unit.
    double PixelScale() const;

    /// Whether touches reach the layer. Its looks do not change.
    void SetInputEnabled(Layer layer, bool enabled) { LayerItem(layer)->setEnabled(enabled); }

    /// In the next frame, destroys what the layers hold (unless it is kept across scenes) and creates the template
    /// `name` on Layer::Screens. Fails, and destroys nothing, if there is no such template.
    Task<QQuickItem*> LoadScene(QString name);
    /// Destroys everything on the stage now. The client calls it before its services go.
    void Clear();

    /// Every press, in canvas units, before any item sees it.
    Event<QPointF> Pressed;
    /// Every key press (a Qt::Key), before any item sees it.
    Event<int> KeyPressed;

    // For SceneObject and Destroy().
    void ScheduleStart(QObject* owner, std::function<void()> start);
    void Doom(QQuickItem* item);
    bool IsDoomed(const QQuickItem* item) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitCanvas();
    void RunStarts();
    void RunDestruction();

    std::unique_ptr<QQuickWindow> _window;
    QQuickItem* _canvas = nullptr;
    std::vector<QQuickItem*> _layers;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> _starts;
    QList<QPointer<QQuickItem>> _doomed;
};

} // namespace kestrova
