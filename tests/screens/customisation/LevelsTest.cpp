/*
 * Checks the level journey dialog, its debug showcase and the progress bar, mostly with ladders
 * made up in the test. Ladder builds the progress data, which is wrapped for the dialog or handed
 * to the bar, and the visible texts, marks and pictures are read back. Dialogs get their data
 * after creation and need a settle before their items can be read. The scores run upwards, and the
 * points decide which step is the current one.
 */
#include "engine/controls/Picture.h"
#include "engine/scene/Templates.h"
#include "foundation/language/Language.h"
#include "screens/customisation/Showcase.h"
#include "screens/customisation/levels/DialogLevelJourney.h"
#include "screens/customisation/levels/LevelSystemProgressBar.h"
#include "screens/customisation/levels/ProfileLevelInfo.h"
#include "support/journey/Journey.h"
#include "ui/panels/base/Canvases.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/UserProfile.h"

namespace kestrova {
namespace {

class Levels : public Journey
{
public:
    Levels() { LaunchSignedIn(); }

    // The steps take their tags from their scores, so each has its own text in both languages. The
    // scores are expected in rising order, and the caller may change single steps afterwards.
    static LevelProgressData Ladder(int points, std::vector<int> scores)
    {
        LevelProgressData progress{
            .GiftScore = 40, .TotalPoint = points, .CurrentTagTr = "Usta", .CurrentTagEng = "Master"};
        for (const int score : scores)
            progress.LevelProgressBarScoreDatas->push_back(
                {.Score = score, .TagTr = QString("Basamak %1").arg(score), .TagEng = QString("Step %1").arg(score)});
        return progress;
    }

    /// The journey of `progress`; per item whether it is current and whether completed.
    std::vector<std::pair<bool, bool>> MarksOf(const LevelProgressData& progress)
    {
        auto* journey = PanelService::CreateDialog<DialogLevelJourney>(0);
        journey->SetData(std::make_shared<LevelJourneyData>(progress));
        Settle();
        std::vector<std::pair<bool, bool>> marks;
        // Invisible items are passed over, so there is one pair of marks for each level on
        // display.
        for (LevelJourneyItem* item : FindAll<LevelJourneyItem>())
            if (item->isVisible())
                marks.emplace_back(item->TitleShadow(), item->Completed());
        // The dialog is destroyed and the scene settled before returning, or the items of this
        // journey would be found again by the next call.
        journey->Destroy();
        Settle();
        return marks;
    }
};

TEST_F(Levels, TheLastLevelReachedIsCurrentAndThoseBeforeItAreCompleted)
{
    using Marks = std::vector<std::pair<bool, bool>>;
    // With 300 points the step at 100 is completed, the one at 300 is current though just reached,
    // and the one at 600 has no mark. With 99 points no step is reached. With 9000 the top step
    // stays current and is not marked completed.
    EXPECT_EQ(MarksOf(Ladder(300, {100, 300, 600})), (Marks{{false, true}, {true, false}, {false, false}}));
    EXPECT_EQ(MarksOf(Ladder(99, {100, 300})), (Marks{{false, false}, {false, false}}));
    EXPECT_EQ(MarksOf(Ladder(9000, {100, 300})), (Marks{{false, true}, {true, false}}));
}

TEST_F(Levels, TheDebugOptionShowsASampleLadderInTheSessionsLanguage)
{
    CustomisationShowcase::OpenLevelJourney();
    WaitFor<DialogLevelJourney>();
    Settle();
    Shot("level-journey");
    // The showcase leaves its sample in the profile, and the first item on screen is compared with
    // the first entry there.
    ASSERT_TRUE(UserProfile::Instance()->LevelJourneyData());
    const auto items = FindAll<LevelJourneyItem>();
    const LevelJourneyEntity& first = UserProfile::Instance()->LevelJourneyData()->Entities().front();
    EXPECT_TRUE(Shows(Language::IsTurkish() ? first.TagTr : first.TagEng, items.front()));
    EXPECT_TRUE(Shows(QString::number(first.Score) + " P", items.front()));
    TapField("infoButton");
    EXPECT_NE(WaitFor<ProfileLevelInfo>(), nullptr);
}

// A ladder may be long: only the levels that the journey shows load their rewards, each at the size it shows it at.
TEST_F(Levels, OnlyTheLevelsShownLoadTheirRewardsAtTheirSizeAndAMissingOneShowsNone)
{
    server.OverrideWeb("/pictures/many/", SquarePng(512));
    LevelProgressData progress = Ladder(0, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120});
    // Every level gets an address of its own, so each reward loaded shows up as a separate request
    // on the server.
    for (int level = 0; level < int(progress.LevelProgressBarScoreDatas->size()); ++level)
        progress.LevelProgressBarScoreDatas->at(level).RewardUrl =
            server.WebAddress() + QString("/pictures/many/%1/icons/star-gold.svg").arg(level);
    // The second level points to a picture that the server does not have, and this address lies
    // outside the counted path.
    progress.LevelProgressBarScoreDatas->at(1).RewardUrl = server.WebAddress() + "/nothing.png";
    auto* journey = PanelService::CreateDialog<DialogLevelJourney>(0);
    journey->SetData(std::make_shared<LevelJourneyData>(progress));
    Settle();
    Shot("level-rewards");
    const auto items = FindAll<LevelJourneyItem>();
    // Of the twelve levels six have items. One of these has the missing picture, which leaves five
    // requests under the counted path.
    ASSERT_EQ(items.size(), 6);
    EXPECT_EQ(server.WebRequests("/pictures/many/").size(), 5u);
    for (int index = 0; index < int(items.size()); ++index) {
        const auto* reward = items[index]->property("rewardContainer").value<QQuickItem*>();
        const auto* picture = items[index]->property("rewardImage").value<Picture*>();
        // A reward without a picture hides its whole container; its picture is then not tested for
        // size.
        EXPECT_EQ(reward->isVisible(), index != 1) << index;
        if (index != 1)
            EXPECT_TRUE(DecodedAtShownSize(*picture)) << index;
    }
}

TEST_F(Levels, AnEmptyTagLeavesTheTitleEmpty)
{
    LevelProgressData progress = Ladder(0, {0});
    // Both languages are emptied, so the result does not depend on the session's language.
    progress.LevelProgressBarScoreDatas->front().TagTr = "";
    progress.LevelProgressBarScoreDatas->front().TagEng = "";
    auto* journey = PanelService::CreateDialog<DialogLevelJourney>(0);
    journey->SetData(std::make_shared<LevelJourneyData>(progress));
    Settle();
    EXPECT_EQ(TextOf("titleText", FindAll<LevelJourneyItem>().front()), "");
}

TEST_F(Levels, TheBarShowsPointsAgainstTheTopLevel)
{
    auto* bar = Templates::Instance()->Create<LevelSystemProgressBar>(DialogCanvas::Instance());
    bar->setProperty("isMe", false);
    bar->setWidth(984);
    // The top step is the measure, not the next one: 1500 of 2000 gives 0.75, although 1500 lies
    // between the second and the third step.
    bar->SetProgress(Ladder(1500, {500, 1000, 2000}));
    bar->FillData(true);
    // The slider is read only after this pause, when it has reached its value.
    Advance(300ms);
    EXPECT_EQ(TextOf("m_currentScoreLabel", bar), "1500P");
    EXPECT_EQ(TextOf("m_maximumScoreLabel", bar), "2000P");
    EXPECT_EQ(TextOf("m_giftLabel", bar), "40");
    EXPECT_EQ(TextOf("m_currentScoreTagLabel", bar), Language::IsTurkish() ? "Usta" : "Master");
    EXPECT_DOUBLE_EQ(qobject_cast<Progress*>(Field("slider", bar))->Value(), 0.75);

    // 2600 of 2000 would be 1.3, so the slider has to stop at 1. The same bar is filled a second
    // time, which also shows that new data replaces the old.
    bar->SetProgress(Ladder(2600, {500, 2000}));
    bar->FillData(true);
    Advance(300ms);
    EXPECT_DOUBLE_EQ(qobject_cast<Progress*>(Field("slider", bar))->Value(), 1);
    TapField("m_infoButton");
    EXPECT_NE(WaitFor<DialogLevelJourney>(), nullptr);
}

} // namespace
} // namespace kestrova
