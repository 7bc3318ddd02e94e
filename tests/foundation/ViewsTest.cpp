/*
 * Checks what Factory returns, logs or throws when a view is asked for, and how UIManager gates
 * taps and clears web views. Templates are registered as text, so one type name can stand for a
 * missing, an unsuitable and a good view in turn.
 */
#include "ServicesRig.h"
#include "engine/controls/Button.h"
#include "foundation/views/Factory.h"
#include "foundation/views/UIManager.h"

namespace kestrova {

using ViewsTest = ServicesRig;

TEST_F(ViewsTest, TheFactoryGivesAViewOrLogsWhyNot)
{
    QQuickItem* parent = Create("Item {}");
    EXPECT_EQ(Factory::GetObject<SceneObject>(parent, 99), nullptr);
    EXPECT_EQ(Logged("Prefab not found. Type: SceneObject, VariantID: 99"), 1);

    // The template loads as QML, but its root is a plain Item and no SceneObject, so the result is
    // null.
    Templates::Instance()->Add("SceneObject", "import QtQuick\nItem { property int variant }");
    EXPECT_EQ(Factory::GetObject<SceneObject>(parent), nullptr);
    EXPECT_EQ(Logged("Prefab resource could not be loaded from path: SceneObject"), 1);

    Templates::Instance()->Add("SceneObject", "import Kestrova.Engine\nSceneObject {}");
    const SceneObject* view = Await(Factory::GetObjectAsync<SceneObject>(parent, 3));
    EXPECT_EQ(view->Variant(), 3);
    EXPECT_EQ(view->parentItem(), parent);

    // The parent is destroyed while the task is pending, which must end in a cancellation and not
    // in a view without a parent.
    const Task<SceneObject*> late = Factory::GetObjectAsync<SceneObject>(parent);
    Destroy(parent);
    EXPECT_THROW(Await(late), OperationCanceled);
}

TEST_F(ViewsTest, TheInterfaceRootSwitchesInputAndClosesWebViews)
{
    services.Add<UIManager>();
    auto* button = qobject_cast<Button*>(Create("Button { width: 200; height: 200 }"));
    int clicks = 0;
    button->Clicked.Subscribe(&owner, [&] { ++clicks; });
    // Resets the count as it reads it, so each call judges its own tap alone.
    const auto takesTaps = [&] {
        TapAt({100, 100});
        return std::exchange(clicks, 0) == 1;
    };

    UIManager::CanvasRaycasterEnabledChanged(false);
    // Enabling the canvas must not undo the raycaster's switch.
    UIManager::EnableMainCanvas();
    EXPECT_FALSE(takesTaps());
    UIManager::CanvasRaycasterEnabledChanged(true);
    EXPECT_TRUE(takesTaps());
    UIManager::EventSystemEnabledChange(false);
    EXPECT_FALSE(takesTaps());
    UIManager::EventSystemEnabledChange(true);
    EXPECT_TRUE(takesTaps());

    const QPointer open = Create("Item {}");
    QQuickItem* gone = Create("Item {}");
    UIManager::AddWebView(gone);
    UIManager::AddWebView(open);
    // Destroyed while still registered: clearing has to cope with it and still close the other.
    Destroy(gone);
    Step();
    UIManager::ClearWebViews();
    Step();
    EXPECT_FALSE(open);
}

} // namespace kestrova
