/*
 * Covers the stadium crowd panel: the stand with its spectators, the front row's moods and the
 * look given to each spectator. Panels are created straight from their templates on the dialog
 * canvas and come to life as the test clock advances. Whatever must be set beforehand, such as
 * batching or a spectator's index, is therefore set between creation and the first advance.
 */
#include "engine/scene/Items.h"
#include "engine/scene/Templates.h"
#include "screens/customisation/crowd/PanelStadiumCrowd.h"
#include "screens/customisation/crowd/SpectatorEditor.h"
#include "support/journey/Journey.h"
#include "ui/panels/base/Canvases.h"

namespace kestrova {
namespace {

class Crowd : public Journey
{
public:
    // The stand is drawn as a phone draws it, so that its batches' nodes and textures are made and dropped too.
    Crowd()
    {
        // Drawing is switched on before the launch, so frames are drawn from the start of the
        // session.
        DrawEvery(50ms);
        LaunchSignedIn();
    }

    /// The stand, started; unbatched it keeps its pictures.
    PanelStadiumCrowd& Open(bool batched = true)
    {
        auto* panel = Templates::Instance()->Create<PanelStadiumCrowd>(DialogCanvas::Instance());
        // The property is set before the clock moves, because the stand decides between batches
        // and pictures when it starts.
        FindBelow<GrandstandCreator>(panel).front()->setProperty("gpuInstancedMeshes", batched);
        Advance(100ms);
        return *panel;
    }

    // Keyed by name, so the order of the batches does not matter to a comparison; a name that came
    // twice would keep its last count.
    static std::map<QString, int> Counts(const std::vector<StandBatch>& batches)
    {
        std::map<QString, int> counts;
        for (const StandBatch& batch : batches)
            counts[batch.name] = batch.count;
        return counts;
    }
};

TEST_F(Crowd, TheStandBecomesOneBatchForEachKindOfPart)
{
    PanelStadiumCrowd& panel = Open();
    Shot("stadium-crowd");
    const GrandstandCreator& stand = *FindBelow<GrandstandCreator>(&panel).front();
    EXPECT_EQ(Counts(stand.Parts()), (std::map<QString, int>{{"Step", 6}, {"Seat", 84}, {"Rail", 1}}));
    EXPECT_EQ(stand.Parts().front().name, "Step");
    const auto spectators = Counts(stand.SpectatorKinds());
    EXPECT_EQ(spectators.size(), 2u);
    // Only the sum of the two variations is fixed, so the test leaves open how the 72 spectators
    // are split between them.
    EXPECT_EQ(spectators.at("Spectator Variation 1") + spectators.at("Spectator Variation 2"), 72);
    for (const StandBatch& kind : stand.SpectatorKinds()) {
        EXPECT_FALSE(kind.image.isNull());
        for (const double speed : kind.speeds) {
            EXPECT_GE(speed, 0.45);
            EXPECT_LE(speed, 1.2);
        }
    }
    // Once the batches are made, the stand must hold no child items, while unbatched it keeps
    // them.
    Advance(100ms);
    EXPECT_TRUE(stand.childItems().isEmpty());
}

TEST_F(Crowd, UnbatchedTheStandKeepsItsPictures)
{
    PanelStadiumCrowd& panel = Open(false);
    const GrandstandCreator& stand = *FindBelow<GrandstandCreator>(&panel).front();
    EXPECT_TRUE(stand.Parts().empty());
    // Every place of the stand, spectators with their looks, beside the five templates.
    EXPECT_EQ(stand.childItems().size(), int(GrandstandCreator::Layout().size()) + 5);
    EXPECT_EQ(GrandstandCreator::Layout().size(), 6u + 84u + 72u + 1u);
}

TEST_F(Crowd, TheFrontRowCheersAtAGoalAndDespairsAtAMiss)
{
    PanelStadiumCrowd& panel = Open();
    const SentimentHandler& fans = *FindBelow<SentimentHandler>(&panel).front();
    ASSERT_EQ(fans.Collected().size(), 10);
    // At rest the variations take turns along the row.
    for (int index = 0; index < 10; ++index)
        EXPECT_EQ(fans.Collected()[index]->Art(), index % 2 ? "crowd-cheer-2" : "crowd-cheer-1") << index;
    const QStringList cheering{"crowd-cheer-1", "crowd-cheer-2"};
    const QStringList despairing{"crowd-sad-1", "crowd-sad-2"};
    // Goal and miss alternate for ten rounds, so each mood is also reached from the other. A fan
    // may show either picture of its mood, hence the test for membership.
    for (int round = 0; round < 10; ++round) {
        Tap(Field("btnGoal", &panel));
        for (const Picture* fan : fans.Collected())
            EXPECT_TRUE(cheering.contains(fan->Art())) << fan->Art().toStdString();
        Tap(Field("btnMiss", &panel));
        for (const Picture* fan : fans.Collected())
            EXPECT_TRUE(despairing.contains(fan->Art())) << fan->Art().toStdString();
    }
}

TEST_F(Crowd, ASpectatorsLookIsItsOwnWithinTheSixteen)
{
    PanelStadiumCrowd& panel = Open();
    for (SpectatorEditor* editor : FindBelow<SpectatorEditor>(&panel)) {
        EXPECT_GE(editor->Index, 0);
        EXPECT_EQ(editor->Look(), editor->Index);
    }
    auto* chosen = Templates::Instance()->Create<PanelStadiumCrowd>(DialogCanvas::Instance());
    const auto editors = FindBelow<SpectatorEditor>(chosen);
    // The looks are numbered 0 to 15. Both indices are given before the second panel's first
    // advance; 20 is beyond the end and becomes 15, while 3 is in range and stays.
    editors.at(0)->InitSpectator(20);
    editors.at(1)->InitSpectator(3);
    Advance(100ms);
    EXPECT_EQ(editors.at(0)->Look(), 15);
    EXPECT_EQ(editors.at(1)->Look(), 3);
}

} // namespace
} // namespace kestrova
