/*
 * Turns the scene object's life-cycle calls into set-up steps, events and a single clean-up, and
 * drops connection-bound registrations when the connection goes.
 */
#include "net/MyObject.h"

#include "net/ServerManager.h"

namespace kestrova {

MyObject::MyObject(QQuickItem* parent) : SceneObject(parent) {}

void MyObject::UnregisterOnDisconnect(Subscription registration)
{
    _connectionRegistrations.push_back(std::move(registration));
    // One subscription to the drop serves all registrations, so a second call only adds to the
    // list.
    if (_disconnected.IsActive())
        return;
    _disconnected = ServerManager::Disconnected.Subscribe(this, [this] {
        if (isVisible())
            EndConnectionRegistrations();
    });
}

void MyObject::OnCreate()
{
    Initialize();
    Registration();
}

void MyObject::OnShown()
{
    Activated.Raise();
}

void MyObject::OnStart()
{
    AfterInitialize();
}

void MyObject::OnHidden()
{
    DeActivated.Raise();
}

void MyObject::OnDestroy()
{
    UnregisterOnce();
    Destroyed.Raise();
}

void MyObject::OnQuit()
{
    UnregisterOnce();
}

void MyObject::EndConnectionRegistrations()
{
    for (const Subscription& registration : std::exchange(_connectionRegistrations, {}))
        registration.Cancel();
}

void MyObject::UnregisterOnce()
{
    // Quitting and destruction both come here; the flag is set before the clean-up runs, so the
    // second call does nothing.
    if (std::exchange(_unregistered, true))
        return;
    EndConnectionRegistrations();
    Guarded([this] { UnRegistration(); });
}

} // namespace kestrova
