/*
 * Runs small interface helpers on a stage under stepped time: status icons that take turns, a
 * scroll bus, a picture crossfade and items sized from a reference. A test builds its items from a
 * QML string, lets time or frames pass through the rig, then reads the properties that came out.
 */
#include "engine/controls/Picture.h"
#include "protocol/records/SquadRecords.h"
#include "support/scene/SceneRig.h"
#include "ui/widgets/status/FootballerStatusHandler.h"
#include "ui/widgets/utility/Crossfade.h"
#include "ui/widgets/utility/ScrollBusController.h"

namespace kestrova {

class InterfaceUtilitiesTest : public SceneRig
{
public:
    // The import is put in front because QML takes imports only ahead of the root object. A test
    // may still begin its own text with another import, as the one on sizes does.
    QQuickItem* CreateWithUi(const QByteArray& qml) { return Create("import Kestrova.Ui\n" + qml); }
};

TEST_F(InterfaceUtilitiesTest, StatusIconsTakeTurnsAndASingleOneStandsStill)
{
    auto* handler = qobject_cast<FootballerStatusHandler*>(
        CreateWithUi("FootballerStatusHandlerTemplate { txtTotalPoint: points; Item { id: points } }"));
    const QQuickItem* points = Field("txtTotalPoint");
    bool protectedPoint = false;
    handler->TotalPointRequested.Subscribe(&owner, [&](bool isProtected) { protectedPoint = isProtected; });
    const auto facing = [this] {
        // An icon counts as facing only at a turn of exactly 0, so the checks below have to fall
        // between two flips.
        QList<int> types;
        for (const IconHierarchy* icon : FindAll<IconHierarchy>())
            if (icon->Turn() == 0)
                types.append(icon->GetIconType());
        return types;
    };

    ReceiveDataGetSquadPlayer player{
        .yellowCard = true, .isProtected = true, .PlayerStatus = SuspendedPlayerReasons::Injured};
    handler->Init(&player);
    // The checks fall 1.5, 4.5, 7.5, 10.5 and 13.5 s after Init(). The first icon is still there
    // at the second check, then every 3 s bring the next, and the last check sees the round begin
    // again.
    const std::pair<Seconds, IconHierarchy::IconType> turns[] = {{1.5s, IconHierarchy::Protected},
                                                                 {3s, IconHierarchy::Protected},
                                                                 {3s, IconHierarchy::Injured},
                                                                 {3s, IconHierarchy::YellowCard},
                                                                 {3s, IconHierarchy::Protected}};
    for (const auto& [wait, type] : turns) {
        Advance(wait);
        EXPECT_EQ(facing(), QList<int>{type});
        EXPECT_EQ(protectedPoint, type == IconHierarchy::Protected);
        EXPECT_EQ(points->opacity(), 1);
    }

    // 17.7 s after Init() the points are faded, so the next Init() has to bring them back to full
    // opacity.
    Advance(4.2s);
    EXPECT_LT(points->opacity(), 0.5);
    player = {.substitutionDirection = 1, .isProtected = true};
    handler->Init(&player);
    Advance(2.5s);
    EXPECT_EQ(facing(), (QList<int>{IconHierarchy::Protected, IconHierarchy::SubIn}));
    EXPECT_EQ(points->opacity(), 1);

    handler->Init(nullptr);
    EXPECT_EQ(Find<IconHierarchy>(), nullptr);
}

TEST_F(InterfaceUtilitiesTest, TheScrollBusCentresThePartWithAnId)
{
    auto* bus = qobject_cast<ScrollBusController*>(CreateWithUi(R"(ScrollBusController {
        scrollRect: view
        ScrollView { id: view; width: 500; height: 600
            Item { width: 500; height: 200 }
            Item { y: 800; width: 500; height: 200 }
            Item { y: 1800; width: 500; height: 200 } } })"));
    const auto* view = Find<ScrollView>();
    // The ids equal the parts' positions in the body, so id 1 is the part at y 800.
    for (int id = 0; id < 3; ++id)
        bus->AddScrollDataList({view->Body()->childItems().at(id), {id}});
    int arrivals = 0;
    bus->Arrived.Subscribe(&owner, [&] { ++arrivals; });

    // The view is 600 high over 2000 of content. Part 1 has its centre at 900, and 900 - 300 =
    // 600. Part 2 would need 1600 but stops at the end, 2000 - 600 = 1400; part 0 would need -200
    // and stops at 0. Id 9 belongs to no part, so the view stays at 600 and nothing arrives.
    for (const auto& [id, position] : {std::pair{1, 600}, {9, 600}, {2, 1400}, {0, 0}}) {
        bus->Redirect(id);
        Advance(1.1s);
        EXPECT_EQ(view->ScrollPosition(), position);
    }
    EXPECT_EQ(arrivals, 3);
}

TEST_F(InterfaceUtilitiesTest, ACrossfadeLeavesOnePictureEvenWhenItReplacesAnother)
{
    auto* picture = qobject_cast<Picture*>(Create(R"(Picture { width: 90; height: 90; art: "status_injured" })"));
    DOCrossfadeImage(picture, "status_sub_in", 2s);
    Advance(0.5s);
    // The second fade starts a quarter of the way into the first, and only the second is awaited:
    // the first must leave neither an extra picture nor a partial opacity behind.
    Await(DOCrossfadeImage(picture, "status_sub_out", 2s).GetTask());
    Step();
    EXPECT_EQ(FindAll<Picture>(), QList{picture});
    EXPECT_EQ(picture->Art(), "status_sub_out");
    EXPECT_EQ(picture->opacity(), 1);
    EXPECT_FALSE(DOCrossfadeImage(nullptr, "status_sub_in", 2s).IsActive());
}

TEST_F(InterfaceUtilitiesTest, SizesFollowTheirReferences)
{
    const QList<QQuickItem*> items = CreateWithUi(R"(import QtQuick.Layouts
    Item {
        Item { id: wide; implicitWidth: 350; implicitHeight: 150; Layout.minimumWidth: 40 }
        NestedContentSizeFitter { reference: wide; horizontalAllowance: 20; verticalAllowance: 20
            horizontalFit: NestedContentSizeFitter.LimitedPreferredSize
            verticalFit: NestedContentSizeFitter.LimitedPreferredSize }
        NestedContentSizeFitter { reference: wide; horizontalFit: NestedContentSizeFitter.MinSize }
        BackgroundScale { refImage: wide; width: 100; height: 100; removeValue: 10 }
        DistanceByScaler { x: 640; size: 400; min: 1; max: 0.6 }
    })")
                                         ->childItems();
    Frames(2);
    // The width is limited to 220 instead of 350 + 20 = 370, while the height passes as 150 + 20 =
    // 170.
    EXPECT_EQ(items[1]->size(), QSizeF(220, 170));
    // The width is the reference's Layout.minimumWidth; without a vertical fit the height stays 0.
    EXPECT_EQ(items[2]->size(), QSizeF(40, 0));
    // Both sides are 350 - 10; the reference's height of 150 plays no part.
    EXPECT_EQ(items[3]->size(), QSizeF(340, 340));
    // x 640 is 100 away from the canvas's middle at 540, a quarter of `size`, so the scale goes a
    // quarter of the way from 1 to 0.6: 1 - 0.25 * 0.4.
    EXPECT_DOUBLE_EQ(items[4]->scale(), 0.9);
}

} // namespace kestrova
