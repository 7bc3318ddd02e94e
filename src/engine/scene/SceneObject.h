#pragma once

#include "core/Clock.h"
#include "core/Event.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Items.h"

#include <QQuickItem>

namespace kestrova {

/// An item with a lifecycle: created (when it is first visible), shown, started, updated, hidden, destroyed.
/// In a template, children pass each step before their parent. An error in a step is logged and ends that step.
class SceneObject : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    /// Which look of its class this object has. It is set before the template's bindings are evaluated.
    STATE(int, variant, Variant, 0)

public:
    explicit SceneObject(QQuickItem* parent = nullptr);

    void SetActive(bool active) { setVisible(active); }
    /// Destroys this object at the end of the frame.
    void Destroy() { kestrova::Destroy(this); }
    bool IsAwake() const { return _life == Life::Awake; }

    /// Whether touches reach this object and those below it. Their looks do not change.
    void SetInputEnabled(bool enabled) { setEnabled(enabled); }
    /// Spares a direct child of a layer when another scene loads.
    void KeepAcrossScenes() { _keptAcrossScenes = true; }
    bool IsKeptAcrossScenes() const { return _keptAcrossScenes; }

    /// Begins the lifecycle of the objects at and below `root`. Templates::Create() calls it; whatever QML makes on
    /// its own (a Repeater's items) begins in the next frame unless it is called earlier.
    static void BeginTree(QQuickItem* root);
    /// Hides and ends the objects at and below `root`, which is about to be deleted.
    static void EndTree(QQuickItem* root);

protected:
    virtual void OnCreate() {}
    virtual void OnShown() {}
    /// Once, in the frame after creation and before the first update, so that an opener can hand over data first.
    virtual void OnStart() {}
    /// Every frame while shown, after SetUpdating(true).
    virtual void OnUpdate(Seconds /*delta*/) {}
    virtual void OnLateUpdate(Seconds /*delta*/) {}
    virtual void OnHidden() {}
    /// Only for an object that was created.
    virtual void OnDestroy() {}
    virtual void OnQuit() {}

    void SetUpdating(bool updating);

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    enum class Life
    {
        Building,
        Asleep,
        Awake,
        Ended
    };

    void FollowVisibility();
    void Wake();
    void ScheduleStart();
    void End();

    Life _life = Life::Building;
    bool _waking = false;
    bool _shown = false;
    bool _started = false;
    bool _keptAcrossScenes = false;
    Subscription _update;
    Subscription _lateUpdate;
};

} // namespace kestrova
