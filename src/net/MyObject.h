#pragma once

#include "engine/scene/SceneObject.h"

namespace kestrova {

/// The base of screens, dialogs, views and long-lived scene objects: set-up steps, and events for those who watch it.
/// Its handlers and subscriptions end with it. An override calls the base first.
class MyObject : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit MyObject(QQuickItem* parent = nullptr);

    int VariantID() const { return Variant(); }

    virtual void Activate() { SetActive(true); }
    virtual void DeActivate() { SetActive(false); }
    virtual void DestroyedObj() { Destroy(); }

    Event<> Activated;
    Event<> DeActivated;
    Event<> Destroyed;

protected:
    /// At creation: Initialize(), then Registration(), the place for server handlers and subscriptions.
    virtual void Initialize() {}
    virtual void Registration() {}
    /// Before the first frame, when the rest of the scene is awake and an opener has handed over its data.
    virtual void AfterInitialize() {}
    /// Once, at destruction or when the application quits: for whatever does not end with this object by itself.
    virtual void UnRegistration() {}

    /// Ties a registration to the connection: it ends at the first drop that finds this object shown.
    void UnregisterOnDisconnect(Subscription registration);

    void OnCreate() override;
    void OnShown() override;
    void OnStart() override;
    void OnHidden() override;
    void OnDestroy() override;
    void OnQuit() override;

private:
    void EndConnectionRegistrations();
    void UnregisterOnce();

    std::vector<Subscription> _connectionRegistrations;
    Subscription _disconnected;
    bool _unregistered = false;
};

} // namespace kestrova
