#include "net/MyObject.h"
#include "WireRig.h"

namespace kestrova {

class StepRecorder : public MyObject
{
public:
    explicit StepRecorder(QStringList& steps) : MyObject(Stage::Instance()->LayerItem(Layer::Screens)), _steps(steps)
    {
        Activated.Subscribe(this, [this] { _steps << "activated"; });
        DeActivated.Subscribe(this, [this] { _steps << "deactivated"; });
        Destroyed.Subscribe(this, [this] { _steps << "destroyed"; });
    }

    Subscription perConnection;

private:
    void Initialize() override { _steps << "initialize"; }
    void AfterInitialize() override { _steps << "after"; }
    void UnRegistration() override { _steps << "unregister"; }

    void Registration() override
    {
        _steps << "register";
        perConnection = ServerManager::Instance()->RegisterHandler<Opcodes::HealthCheck>(this, [] {});
        UnregisterOnDisconnect(perConnection);
    }

    QStringList& _steps;
};

class ObjectLifecycle : public WireRig
{
public:
    ObjectLifecycle() { SceneObject::BeginTree(object); }
    ~ObjectLifecycle() override { Stage::Instance()->Clear(); }

    QStringList steps;
    StepRecorder* object = new StepRecorder(steps);
};

TEST_F(ObjectLifecycle, RunsItsStepsInOrder)
{
    Step();
    object->DestroyedObj();
    Step();
    EXPECT_EQ(steps.join(' '), "initialize register activated after deactivated unregister destroyed");
}

TEST_F(ObjectLifecycle, UnregistersOnceWhenTheApplicationQuits)
{
    lifecycle.Quit();
    EXPECT_EQ(steps.last(), "unregister");
    object->DestroyedObj();
    Step();
    EXPECT_EQ(steps.count("unregister"), 1);
}

TEST_F(ObjectLifecycle, ADropEndsTheConnectionsRegistrationsOnlyWhileShown)
{
    object->DeActivate();
    server->DisconnectAndStopAsync();
    Step();
    EXPECT_TRUE(object->perConnection.IsActive());

    object->Activate();
    server->DisconnectAndStopAsync();
    Step();
    EXPECT_FALSE(object->perConnection.IsActive());
}

} // namespace kestrova
