/*
 * Opens the season recap with data that the test supplies, reads the pages' fields back, and
 * follows the share button to the picture on disk. Open hands the data to the test server and
 * returns the screen that shows it; pages are then fetched from that screen by property name, and
 * TextIn and Shown read single fields of a page. A page belongs to its screen, so a test that
 * opens a second recap fetches its pages again.
 */
#include "engine/scene/Stage.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "screens/recap/PanelRecap.h"
#include "support/journey/Journey.h"
#include "ui/dialogs/DialogOkay.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/ServerSwitches.h"

#include <QDir>
#include <QImage>
#include <QQuickWindow>
#include <QTemporaryDir>

namespace kestrova {

class RecapTest : public Journey
{
public:
    // The override answers one request and is then spent, so it has to be set before the panel
    // opens and again for each opening. The returned screen is of use until it is closed.
    PanelRecap* Open(const DataSeasonEndRecap& recap)
    {
        server.Override<Opcodes::GetRecapData>(recap, devserver::Times::Once);
        Await(PanelService::OpenPanel(PanelTypes::Recap));
        auto* screen = WaitFor<PanelRecap>();
        Settle();
        return screen;
    }

    static QString TextIn(QQuickItem* page, const char* field) { return page->property(field).value<Label*>()->Text(); }
    static bool Shown(QQuickItem* page, const char* field)
    {
        return page->property(field).value<QQuickItem*>()->isVisible();
    }
};

TEST_F(RecapTest, ThePagesShowTheSeasonInTheCulturesFigures)
{
    LaunchSignedIn();
    // The ranking and the login count exceed 999, so the grouping mark shows: 1234 becomes 1.234
    // in Turkish and 1,234 in English.
    const DataSeasonEndRecap recap{.SeasonInfo = "2026-27",
                                   .GeneralPoint = 2345,
                                   .GeneralRanking = 1234,
                                   .TopWeeklyPoint = 98,
                                   .TopWeeklyPointWeek = 12,
                                   .LoginCount = 4321,
                                   .MostChosenFormation = "4-3-3",
                                   .TotalOracleEstimateCount = 10,
                                   .TotalOracleEstimateCorrectCount = 7,
                                   .Username = "Boğaz Fırtınası",
                                   .IsCardGameActive = false};
    PanelRecap* screen = Open(recap);
    EXPECT_EQ(server.Count(Opcodes::GetRecapData), 1);
    QQuickItem* four = screen->property("viewRecapFour").value<QQuickItem*>();
    // Anything but "en", an unset variable included, counts as Turkish.
    const bool turkish = qEnvironmentVariable("KESTROVA_LANGUAGE") != "en";
    EXPECT_EQ(TextIn(four, "txtVsRank"), turkish ? "1.234" : "1,234");
    EXPECT_TRUE(Shown(four, "objectVs"));
    EXPECT_FALSE(Shown(four, "objectTheFirstThree"));
    EXPECT_EQ(TextIn(four, "txtVsTopWeeklyPointWeek"),
              Tr("TXT_PANEL_RECAP_VIEWFOUR_TOP_USER_POINT_WEEK").replace("{0}", "12"));
    EXPECT_EQ(TextIn(screen->property("viewRecapTwo").value<QQuickItem*>(), "txtViewSessionCount"),
              turkish ? "4.321" : "4,321");
    EXPECT_EQ(TextIn(screen->property("viewRecapSeven").value<QQuickItem*>(), "txtOracle"), "7/10");
    EXPECT_EQ(TextIn(screen->property("viewRecapEight").value<QQuickItem*>(), "txtFanLeagueRank"), "");
    EXPECT_FALSE(ServerSwitches::Instance()->IsCardGameActive());
    Settle();
    // The page is not merely hidden: the property holds no item at all. The podium rounds below
    // switch the card game on and expect one.
    EXPECT_FALSE(screen->property("viewRecapTen").value<QQuickItem*>()) << "no card game, no page for it";

    // The first three get a medal instead of a figure.
    for (const auto& [rank, medal] : {std::pair{2, "recap-medal-2"}, std::pair{3, "recap-medal-3"}}) {
        screen->DeActivate();
        DataSeasonEndRecap podium = recap;
        podium.GeneralRanking = rank;
        podium.IsCardGameActive = true;
        // Read anew from the new screen, as the earlier pointer belonged to the closed one.
        four = Open(podium)->property("viewRecapFour").value<QQuickItem*>();
        EXPECT_TRUE(Shown(four, "objectTheFirstThree")) << rank;
        EXPECT_FALSE(Shown(four, "objectVs")) << rank;
        EXPECT_EQ(four->property("imgThreeRank").value<Picture*>()->Art(), medal);
        screen = Find<PanelRecap>();
        EXPECT_TRUE(screen->property("viewRecapTen").value<QQuickItem*>());
    }
}

// Mid-season, before a place or a week with points: a dash for each, and neither the podium nor the place's glow; the
// last page, the one shared, names no place 0 either.
TEST_F(RecapTest, WithoutAPlaceOrABestWeekPageFourShowsDashes)
{
    LaunchSignedIn();
    // Only the season's name is given, so the place and the best week keep their defaults.
    PanelRecap* screen = Open({.SeasonInfo = "2026-27"});
    QQuickItem* four = screen->property("viewRecapFour").value<QQuickItem*>();
    EXPECT_EQ(TextIn(screen->property("viewRecapNine").value<QQuickItem*>(), "txtUserGeneralRank"), "–");
    Shot("recap-no-place");
    EXPECT_EQ(TextIn(four, "txtVsRank"), "–");
    EXPECT_EQ(TextIn(four, "txtVsTopWeeklyPointWeek"), "–");
    EXPECT_TRUE(Shown(four, "objectVs"));
    EXPECT_FALSE(Shown(four, "objVsVfx"));
    EXPECT_FALSE(Shown(four, "objectTheFirstThree"));
}

TEST_F(RecapTest, ShareSavesAPictureOfTheScreenAndSaysWhere)
{
    LaunchSignedIn();
    Open({.SeasonInfo = "2026-27", .GeneralRanking = 7, .ShareUrl = "http://127.0.0.1/pages/recap"});
    Shot("recap-first-page");
    const QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath("outside");
    Files::Replace(outside, "not the recap");
    for (int time = 1; time <= 2; ++time) {
        // The second time, the picture of the first is a link elsewhere, which is replaced rather than written through.
        if (time == 2) {
            // The old picture is removed first because a link is not made over an existing file.
            // Were the share to write through the link, the text in outside would change, which
            // the check after the loop would catch.
            QFile::remove(DataFolder::TemporaryCache() + "/shared img.png");
            QFile::link(outside, DataFolder::TemporaryCache() + "/shared img.png");
        }
        TapField("btnShare");
        auto* dialog = WaitFor<DialogOkay>();
        Settle();
        Shot("recap-shared");

        const QString written = DataFolder::TemporaryCache() + "/shared img.png";
        const QImage picture(written);
        ASSERT_FALSE(picture.isNull()) << time;
        // Compared with a fresh grab and not with the window's size, since a grab is measured in
        // device pixels.
        EXPECT_EQ(picture.size(), Stage::Instance()->Window()->grabWindow().size());
        const QStringList saved = QDir(DataFolder::File("Shared")).entryList({"Kestrova *.png"});
        ASSERT_FALSE(saved.isEmpty());
        // entryList sorts by name unless told otherwise, so last() is the name that sorts highest,
        // and the dialog has to show that one.
        EXPECT_TRUE(Shows(saved.last(), dialog)) << "the player is told where the picture went";
        dialog->DeActivate();
        WaitUntilGone<DialogOkay>();
        Advance(1s);
    }
    EXPECT_EQ(Files::Read(outside), "not the recap");
    TapField("btnSkip");
    WaitUntilGone<PanelRecap>();
}

} // namespace kestrova
