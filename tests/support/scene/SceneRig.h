#pragma once

#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "support/base/CoreRig.h"

namespace kestrova {

/// A test that uses the window as a player does: it sees what is visible and touches it through real input events.
/// Whatever looks something up waits a few (stepped) seconds for it, then ends the test saying what is on screen.
class PlayerRig : public CoreRig
{
public:
    static constexpr QSize WindowSize{540, 1170};

    /// The frontmost visible T, or null.
    template <class T>
    T* Find() const
    {
        const QList<T*> all = FindAll<T>();
        return all.isEmpty() ? nullptr : all.last();
    }

    template <class T>
    QList<T*> FindAll() const
    {
        return FindBelow<T>(Stage::Instance()->Canvas());
    }

    template <class T>
    T* WaitFor(Seconds limit = 10s)
    {
        Expect([this] { return Find<T>() != nullptr; }, Templates::ShortName(T::staticMetaObject), limit);
        return Find<T>();
    }

    template <class T>
    void WaitUntilGone(Seconds limit = 10s)
    {
        Expect([this] { return !Find<T>(); }, "the end of " + Templates::ShortName(T::staticMetaObject), limit);
    }

    /// The frontmost visible item with this text or accessible name, below `root` if one is given.
    QQuickItem* WithText(const QString& text, QQuickItem* root = nullptr);
    /// The visible item that the frontmost object with such a field has assigned to it: `Field("btnSave")`.
    QQuickItem* Field(const char* name, QQuickItem* root = nullptr);
    /// Whether any visible text contains `text`, now.
    bool Shows(const QString& text, QQuickItem* root = nullptr) const;
    QStringList VisibleTexts(QQuickItem* root = nullptr) const;
    /// The items that can be seen, below `root` if one is given, the frontmost first.
    static QList<QQuickItem*> SeenItems(QQuickItem* root = nullptr);
    /// The items that a press may reach, the frontmost first: the seen ones and those fully transparent, which Qt
    /// delivers presses to all the same.
    static QList<QQuickItem*> PressTakers(QQuickItem* root = nullptr);
    /// Runs frames until `condition` holds, or ends the test.
    void Expect(const std::function<bool()>& condition, const QString& what, Seconds limit = 10s);

    /// Scrolls the item into view, waits until it has stopped moving, and taps its centre, whatever lies over it.
    void Tap(QQuickItem* item);
    void Tap(const QString& text) { Tap(WithText(text)); }
    void TapField(const char* name) { Tap(Field(name)); }
    /// Points are in canvas units.
    void TapAt(QPointF point);
    void Press(QPointF point);
    void MoveTo(QPointF point);
    void Release();
    void Drag(QPointF from, QPointF to, Seconds duration = 300ms);
    void Drag(QQuickItem* from, QQuickItem* to) { Drag(CentreOf(from), CentreOf(to)); }
    void Type(const QString& text);
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    QPointF CentreOf(const QQuickItem* item) const;

    /// With KESTROVA_SHOTS=DIR, saves the window as DIR/<name>.png. It lets `settle` pass first, with or without.
    void Shot(const QString& name, Seconds settle = 600ms);
    /// Lets `span` pass, drawing whenever Qt asks to, and counts the frames.
    int FramesDrawnIn(Seconds span);
    /// From the next window on, draws as a phone's screen does whenever the window asks to, at most once in `period`
    /// of stepped time, so that what only drawing runs (the scene graph's nodes, the pictures taken from the pool)
    /// runs too. Without it, drawing is left to Shot().
    void DrawEvery(Seconds period) { _drawEvery = period; }

protected:
    /// Shows the stage's window. Drawing is left to Shot(), unless DrawEvery() asks for it, since it would only slow a
    /// test down; layout still runs.
    void OpenWindow();
    /// Whether something is about to get out of the way, so that a tap had better wait for it.
    virtual bool IsBusy() const { return false; }

private:
    void ScrollIntoView(QQuickItem* item);
    void WaitUntilStill(QQuickItem* item);
    void SendMouse(QEvent::Type type, QPointF point);

    QPointF _finger;
    bool _wantsFrame = false;
    std::optional<Seconds> _drawEvery;
    Seconds _nextDrawing{};
};

/// A PlayerRig with the engine's services and an empty stage.
class SceneRig : public PlayerRig
{
public:
    SceneRig();
    ~SceneRig() override;

    /// Creates `qml` on the screens' layer, with QtQuick and Kestrova.Engine imported.
    QQuickItem* Create(const QByteArray& qml);
};

} // namespace kestrova
