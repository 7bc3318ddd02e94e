/*
 * Acts as a person holding the phone: it finds what the scene shows, taps, drags, types and takes
 * pictures, on a clock that tests step by hand. Searches list the items in reversed paint order,
 * so the topmost match is found first. Pointer positions are canvas coordinates until they are
 * sent through Qt's window system. Waiting for an item or a state goes through Expect(), which
 * throws with the visible texts once the limit passes. The services must be there before
 * OpenWindow(), which gets its window from the Stage.
 */
#include "support/scene/SceneRig.h"

#include "engine/EngineServices.h"

#include <QAccessible>
#include <QDir>
#include <QQmlProperty>
#include <QQuickWindow>
#include <QTest>

#include <private/qquickaccessibleattached_p.h>
#include <private/qquickflickable_p.h>
#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

namespace kestrova {

namespace {

QQuickWindow* StageWindow()
{
    return Stage::Instance()->Window();
}

void CollectSeen(QQuickItem* item, QList<QQuickItem*>& seen)
{
    if (!item->isVisible() || item->opacity() == 0 || QQuickItemPrivate::get(item)->culled)
        return;
    seen.append(item);
    for (QQuickItem* child : QQuickItemPrivate::get(item)->paintOrderChildItems())
        CollectSeen(child, seen);
}

// Unlike CollectSeen(), this keeps items of zero opacity, for Qt Quick still gives them input.
void CollectTakers(QQuickItem* item, QList<QQuickItem*>& takers)
{
    if (!item->isVisible() || QQuickItemPrivate::get(item)->culled)
        return;
    takers.append(item);
    for (QQuickItem* child : QQuickItemPrivate::get(item)->paintOrderChildItems())
        CollectTakers(child, takers);
}

QString TextOf(const QQuickItem* item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput") ? item->property("text").toString()
                                                                             : QString();
}

QString AccessibleNameOf(const QQuickItem* item)
{
    const QQuickAccessibleAttached* accessible = QQuickAccessibleAttached::attachedProperties(item);
    return accessible ? accessible->name() : QString();
}

/// The stepped clock, but never running backwards from one test to the next: Qt's mouse outlives them.
ulong EventTime(Seconds elapsed)
{
    static ulong base = 1;
    static ulong last = 0;
    const auto now = ulong(elapsed / 1ms);
    // If a test ends with last at 5001 and the next starts at 0 ms, 1 + 0 is not past 5001, so
    // base becomes 6001. The gap of 1000 ms also keeps taps of two tests from passing for a double
    // click.
    if (base + now <= last)
        base = last + 1000;
    return last = base + now;
}

/// Notes the window's requests to draw, and serves them only if asked to.
class DrawingFilter : public QObject
{
public:
    DrawingFilter(QObject* parent, bool& asked, bool serves) : QObject(parent), _asked(asked), _serves(serves) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        const bool isRequest = event->type() == QEvent::UpdateRequest;
        _asked |= isRequest;
        // Returning true swallows the request, so the window does not draw by itself, though the
        // wish is still noted.
        return isRequest && !_serves;
    }

private:
    bool& _asked;
    const bool _serves;
};

} // namespace

void PlayerRig::OpenWindow()
{
    QQuickWindow* window = StageWindow();
    window->installEventFilter(new DrawingFilter(window, _wantsFrame, _drawEvery.has_value()));
    // Qt polishes items when a window renders. Frames here may pass without rendering, so layouts
    // are brought up to date at the frame's end; otherwise taps could aim at old positions.
    loop.Destroying.Subscribe(window, [window] { QQuickWindowPrivate::get(window)->polishItems(); });
    if (_drawEvery) {
        // Qt delivers a request by a real timer, which a stepped clock must not depend on: the end of a frame serves
        // it, as a phone's screen would after the frame's work, through the window's own rendering.
        _nextDrawing = {};
        loop.Destroying.Subscribe(window, [this, window] {
            if (clock.Elapsed() < _nextDrawing || !window->handle() || !window->handle()->hasPendingUpdateRequest())
                return;
            _nextDrawing = clock.Elapsed() + *_drawEvery;
            window->handle()->deliverUpdateRequest();
        });
    }
    window->show();
    window->requestActivate();
    QCoreApplication::processEvents();
}

void PlayerRig::Expect(const std::function<bool()>& condition, const QString& what, Seconds limit)
{
    if (RunUntil(condition, limit))
        return;
    Shot(Format("failed-{0}", testing::UnitTest::GetInstance()->current_test_info()->name()).replace('/', '-'), 0s);
    throw Error("Waited in vain for {0}. On screen: {1}", what, VisibleTexts().join(" | "));
}

QQuickItem* PlayerRig::WithText(const QString& text, QQuickItem* root)
{
    QQuickItem* found = nullptr;
    // Frames run between tries and may destroy the root; the pointer then turns null and the whole
    // canvas is searched.
    const auto search = [&, within = QPointer(root)] {
        for (QQuickItem* item : SeenItems(within))
            if (TextOf(item) == text || AccessibleNameOf(item) == text)
                return found = item, true;
        return false;
    };
    Expect(search, '"' + text + '"');
    return found;
}

QQuickItem* PlayerRig::Field(const char* name, QQuickItem* root)
{
    QQuickItem* found = nullptr;
    const auto search = [&, within = QPointer(root)] {
        // The name is a property of some seen item that points to the field. The owner must pass
        // the checks of SeenItems(), while the field itself only needs isVisible().
        for (const QQuickItem* item : SeenItems(within))
            if (found = qobject_cast<QQuickItem*>(item->property(name).value<QObject*>()); found && found->isVisible())
                return true;
        return false;
    };
    Expect(search, Format("the field {0}", name));
    return found;
}

QList<QQuickItem*> PlayerRig::SeenItems(QQuickItem* root)
{
    QList<QQuickItem*> seen;
    CollectSeen(root ? root : Stage::Instance()->Canvas(), seen);
    std::ranges::reverse(seen);
    return seen;
}

QList<QQuickItem*> PlayerRig::PressTakers(QQuickItem* root)
{
    QList<QQuickItem*> takers;
    CollectTakers(root ? root : Stage::Instance()->Canvas(), takers);
    std::ranges::reverse(takers);
    return takers;
}

bool PlayerRig::Shows(const QString& text, QQuickItem* root) const
{
    return !VisibleTexts(root).filter(text).isEmpty();
}

QStringList PlayerRig::VisibleTexts(QQuickItem* root) const
{
    QStringList texts;
    // The items come topmost first, so prepending puts the texts back into paint order.
    for (const QQuickItem* item : SeenItems(root))
        if (const QString text = TextOf(item); !text.isEmpty())
            texts.prepend(text);
    return texts;
}

void PlayerRig::Tap(QQuickItem* item)
{
    // Waiting steps frames, in which the item may be destroyed, so it is held weakly and required
    // again before use.
    const QPointer<QQuickItem> target = &Require(item, "The item to tap");
    WaitUntilStill(target);
    ScrollIntoView(&Require(target, "The item to tap"));
    TapAt(CentreOf(target));
}

void PlayerRig::TapAt(QPointF point)
{
    Press(point);
    Release();
}

void PlayerRig::Press(QPointF point)
{
    SendMouse(QEvent::MouseButtonPress, point);
}

void PlayerRig::MoveTo(QPointF point)
{
    SendMouse(QEvent::MouseMove, point);
}

void PlayerRig::Release()
{
    SendMouse(QEvent::MouseButtonRelease, _finger);
}

void PlayerRig::Drag(QPointF from, QPointF to, Seconds duration)
{
    // Each move steps the clock, so the number of moves sets the speed of a flick. A very short
    // drag still gets two: one halfway and one at the end point.
    const int moves = std::max(2, int(duration / FrameLoop::FramePeriod));
    Press(from);
    for (int move = 1; move <= moves; ++move)
        MoveTo(from + (to - from) * move / moves);
    Release();
}

void PlayerRig::Type(const QString& text)
{
    // The letter travels as text with no key code, so that letters such as ğ need no key of their
    // own.
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, StageWindow(), Qt::Key_unknown, QString(letter), Qt::NoModifier);
    Step();
}

void PlayerRig::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(StageWindow(), key, modifiers);
    Step();
}

QPointF PlayerRig::CentreOf(const QQuickItem* item) const
{
    return CentreIn(&Require(item, "The item"), Stage::Instance()->Canvas());
}

void PlayerRig::Shot(const QString& name, Seconds settle)
{
    Advance(settle);
    const QString directory = qEnvironmentVariable("KESTROVA_SHOTS");
    if (directory.isEmpty())
        return;
    QDir().mkpath(directory);
    EXPECT_TRUE(StageWindow()->grabWindow().save(Format("{0}/{1}.png", directory, name)));
}

int PlayerRig::FramesDrawnIn(Seconds span)
{
    QQuickWindow* window = StageWindow();
    // Qt delivers a request by a real timer, which a stepped clock must not depend on.
    const auto takeRequest = [&] {
        if (window->handle()->hasPendingUpdateRequest())
            window->handle()->deliverUpdateRequest();
        return std::exchange(_wantsFrame, false);
    };
    // Draws once and discards what was asked until now, so that only requests from the stepped
    // frames count.
    window->grabWindow();
    takeRequest();

    int frames = 0;
    for (const Seconds end = clock.Elapsed() + span; clock.Elapsed() < end;) {
        Step();
        if (takeRequest()) {
            ++frames;
            window->grabWindow();
            takeRequest();
        }
    }
    return frames;
}

void PlayerRig::ScrollIntoView(QQuickItem* item)
{
    for (auto* view = FindAbove<QQuickFlickable>(item); view; view = FindAbove<QQuickFlickable>(view)) {
        const QPointF centre = CentreIn(item, view);
        const auto scrolled = [](double at, double by, double origin, double room) {
            // For a view 400 high over content of 1000, at 0 with the item's centre at 950, 0 +
            // 750 is clamped to 600 and the centre lands at 350. Content smaller than its view
            // gives negative room; without the floor of 0 the clamp's bounds would cross.
            return std::clamp(at + by, origin, origin + std::max(room, 0.0));
        };
        if (centre.x() < 0 || centre.x() > view->width())
            view->setContentX(scrolled(view->contentX(), centre.x() - view->width() / 2, view->originX(),
                                       view->contentWidth() - view->width()));
        if (centre.y() < 0 || centre.y() > view->height())
            view->setContentY(scrolled(view->contentY(), centre.y() - view->height() / 2, view->originY(),
                                       view->contentHeight() - view->height()));
    }
}

void PlayerRig::WaitUntilStill(QQuickItem* item)
{
    const QPointer<QQuickItem> target = item;
    QPointF before(-1, -1);
    int stillFrames = 0;
    const auto still = [&] {
        // A destroyed item counts as still, which leaves the complaint to the caller. An item that
        // never rests is waited for until the limit, with no error.
        const QPointF now = target ? CentreOf(target) : before;
        stillFrames = std::exchange(before, now) == now ? stillFrames + 1 : 0;
        return stillFrames >= 2 && !IsBusy();
    };
    (void)RunUntil(still, 2s);
}

void PlayerRig::SendMouse(QEvent::Type type, QPointF point)
{
    // Stamped with the stepped clock, so that flicks have the speed the test means.
    _finger = point;
    const QPointF local = Stage::Instance()->Canvas()->mapToScene(point);
    // Delivery is synchronous, so the handlers have run before the frame is stepped. A move names
    // the left button as held but none as changed; a release does the reverse.
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
        StageWindow(), EventTime(clock.Elapsed()), local, StageWindow()->mapToGlobal(local),
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, type);
    Step();
}

SceneRig::SceneRig()
{
    AddEngineServices(services, WindowSize);
    OpenWindow();
}

SceneRig::~SceneRig()
{
    // Empties the scene while the services that its items may use still exist.
    Stage::Instance()->Clear();
}

QQuickItem* SceneRig::Create(const QByteArray& qml)
{
    // Counts over the whole process, so that each inline template gets a name of its own: Inline1,
    // Inline2 and so on.
    static int count = 0;
    const QString name = Format("Inline{0}", ++count);
    Templates::Instance()->Add(name, "import QtQuick\nimport Kestrova.Engine\n" + qml);
    return Templates::Instance()->Create(name, Stage::Instance()->LayerItem(Layer::Screens));
}

} // namespace kestrova
