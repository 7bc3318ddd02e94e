#include "engine/scene/Stage.h"

#include "core/Async.h"
#include "core/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QQuickWindow>

namespace kestrova {

namespace {

/// Moves QML's animations by frame time, so that they stop with it and tests can step them.
class FrameAnimationDriver : public QAnimationDriver
{
public:
    explicit FrameAnimationDriver(QObject* parent) : QAnimationDriver(parent)
    {
        install();
        FrameLoop::Instance()->LateUpdating.Subscribe(this, [this] {
            if (isRunning())
                advance();
        });
    }

    qint64 elapsed() const override { return std::llround((FrameLoop::Instance()->Time() - _startTime) / 1ms); }

protected:
    void start() override
    {
        _startTime = FrameLoop::Instance()->Time();
        QAnimationDriver::start();
    }

private:
    Seconds _startTime{};
};

} // namespace

Stage::Stage(QSize windowSize) : _window(std::make_unique<QQuickWindow>())
{
    new FrameAnimationDriver(this);
    _window->setColor(Qt::black);
    _window->resize(windowSize);
    _window->installEventFilter(this);

    _canvas = new QQuickItem(_window->contentItem());
    _canvas->setTransformOrigin(QQuickItem::TopLeft);
    for (int layer = 0; layer <= static_cast<int>(Layer::System); ++layer)
        _layers.push_back(new QQuickItem(_canvas));
    FitCanvas();
    connect(_window.get(), &QWindow::widthChanged, this, &Stage::FitCanvas);
    connect(_window.get(), &QWindow::heightChanged, this, &Stage::FitCanvas);

    FrameLoop::Instance()->Starting.Subscribe(this, &Stage::RunStarts);
    FrameLoop::Instance()->Destroying.Subscribe(this, &Stage::RunDestruction);
}

Stage::~Stage()
{
    Clear();
    _window->removeEventFilter(this);
}

double Stage::PixelScale() const
{
    return _canvas->scale() * _window->effectiveDevicePixelRatio();
}

Task<QQuickItem*> Stage::LoadScene(QString name)
{
    if (!Templates::Instance()->Has(name))
        throw Error("There is no scene {0}", name);
    co_await NextFrame();
    for (QQuickItem* layer : _layers) {
        for (QQuickItem* item : layer->childItems())
            if (const auto* object = qobject_cast<SceneObject*>(item); !object || !object->IsKeptAcrossScenes())
                Doom(item);
    }
    RunDestruction();
    co_return Templates::Instance()->Create(name, LayerItem(Layer::Screens));
}

void Stage::Clear()
{
    // An object may create another as it goes.
    const auto occupied = [](const QQuickItem* layer) { return !layer->childItems().isEmpty(); };
    while (std::ranges::any_of(_layers, occupied)) {
        std::for_each(_layers.rbegin(), _layers.rend(), DestroyChildren);
        RunDestruction();
    }
    // What QML handed to a later deletion, such as a delegate that a repeater dropped, goes now: its animations would
    // otherwise go on ticking once the engine and this stage's animation driver are gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Stage::ScheduleStart(QObject* owner, std::function<void()> start)
{
    _starts.emplace_back(owner, std::move(start));
}

void Stage::Doom(QQuickItem* item)
{
    if (!_doomed.contains(item))
        _doomed.append(item);
}

bool Stage::IsDoomed(const QQuickItem* item) const
{
    for (; item; item = item->parentItem())
        if (_doomed.contains(const_cast<QQuickItem*>(item)))
            return true;
    return false;
}

bool Stage::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin)
        Pressed.Raise(_canvas->mapFromScene(static_cast<QPointerEvent*>(event)->point(0).position()));
    else if (event->type() == QEvent::KeyPress)
        KeyPressed.Raise(static_cast<QKeyEvent*>(event)->key());
    return false;
}

void Stage::FitCanvas()
{
    const QRectF area = QRect(QPoint(), _window->size());
    if (area.isEmpty())
        return;
    const double scale = std::min(area.width() / CanvasWidth, area.height() / MinCanvasHeight);
    const QSizeF size(CanvasWidth, area.height() / scale);
    const double sideBar = (area.width() - CanvasWidth * scale) / 2;
    _canvas->setScale(scale);
    _canvas->setSize(size);
    _canvas->setPosition(area.topLeft() + QPointF(std::round(sideBar), 0));
    // Clipping keeps the side bars empty, and it makes the canvas the root of the scene's batches below its scale: a
    // screen's texts and rounded shapes can then share draw calls instead of each taking one of its own.
    _canvas->setClip(true);
    for (QQuickItem* layer : _layers)
        layer->setSize(size);
}

void Stage::RunStarts()
{
    // What a start step creates starts in the same frame.
    while (!_starts.empty()) {
        for (const auto& [owner, start] : std::exchange(_starts, {}))
            if (owner)
                Guarded(start);
    }
}

void Stage::RunDestruction()
{
    while (!_doomed.isEmpty()) {
        const QPointer<QQuickItem> item = _doomed.first();
        if (item && IsDoomed(item->parentItem())) {
            // A part waits for the whole, whose bindings would otherwise miss it.
            _doomed.append(item);
        } else if (item) {
            SceneObject::EndTree(item);
            delete item;
        }
        _doomed.removeFirst();
    }
}

} // namespace kestrova
