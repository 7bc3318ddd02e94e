/*
 * Feeds Home's strip of fixtures with matches and reads back what its rows show. Kick-offs are
 * moments in UTC, while the date headings and times follow the device's zone, so the same matches
 * give different rows in different zones. Whether a match shows its time or its score depends on
 * the server's clock and on its word that the match has ended. Rows are read only after SetViews
 * or a return to Home has had time to finish.
 */
#include "HomeRig.h"
#include "core/FrameLoop.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "foundation/time/TimerCheck.h"
#include "screens/home/fixtures/FixtureDays.h"
#include "screens/home/fixtures/OuterLayerInnerPanelMatches.h"
#include "screens/home/fixtures/ViewFixture.h"

#include <QScopeGuard>

#include <ctime>

namespace kestrova {

class FixtureStripTest : public HomeRig
{
public:
    // The away score is left out and shows as 0, so a played match reads "2 - 0".
    static ReceiveDataWeeklyFixtures Match(const char* home, std::optional<DateTime> kickOff)
    {
        return {.homeTeamAbbreviation = home, .homeTeamScore = 2, .awayTeamAbbreviation = "OVA", .matchDate = kickOff};
    }

    /// The strip's rows, each as its texts, on a device in `zone`.
    QStringList RowsIn(const char* zone, const std::vector<ReceiveDataWeeklyFixtures>& matches)
    {
        // TZ belongs to the whole process, so the guard puts the earlier value back however the
        // function ends. The C library takes a change up at tzset, which is why it follows both
        // the change and its undoing.
        const auto restore = qScopeGuard([earlier = qgetenv("TZ")] {
            earlier.isEmpty() ? qunsetenv("TZ") : qputenv("TZ", earlier);
            tzset();
        });
        qputenv("TZ", zone);
        tzset();

        auto* strip = Find<OuterLayerInnerPanelMatches>();
        // Gives the strip older rows to replace. This call is not awaited, so the next one may
        // overtake it, and still no "OLD" may remain.
        strip->SetViews({Match("OLD", DateTime::FromUtc(2020, 1, 1)), Match("OLD", DateTime::FromUtc(2020, 1, 2))});
        Await(strip->SetViews(matches));
        Frames(3);

        QStringList rows;
        for (QQuickItem* row : Field("contentPanel", strip)->childItems()) {
            // Only a day's heading has txtDate. For a match the property is missing, the cast
            // gives null, and the row is read as its visible texts.
            const auto* date = row->property("txtDate").value<Label*>();
            // Makes the expected dates independent of whether the separator is a slash or a dot.
            rows.append(date ? date->Text().replace('/', '.') : VisibleTexts(row).join(' '));
        }
        return rows;
    }
};

TEST_F(FixtureStripTest, GroupsMatchesByTheDevicesDayInKickOffOrder)
{
    LaunchSignedIn();
    // The matches are out of order on purpose, and the one without a kick-off appears in none of
    // the expected lists.
    const std::vector matches{Match("C", DateTime::FromUtc(2090, 3, 2, 0, 30)), Match("NONE", std::nullopt),
                              Match("B", DateTime::FromUtc(2090, 3, 1, 23)),
                              Match("A", DateTime::FromUtc(2020, 3, 1, 16))};

    // TZ counts the offset westwards, so "-3" is three hours ahead of UTC. B moves from 23:00 on 1
    // March to 02:00 on the 2nd, where a dash stands for its time, and C at 03:30 shares its
    // heading.
    EXPECT_EQ(RowsIn("<+03>-3", matches),
              QStringList({"01.03.2020", "A 2 - 0 OVA", "02.03.2090", "B - OVA", "C 03:30 OVA"}));
    EXPECT_EQ(RowsIn("UTC0", matches),
              QStringList({"01.03.2020", "A 2 - 0 OVA", "01.03.2090", "B 23:00 OVA", "02.03.2090", "C 00:30 OVA"}));
    // Five hours behind UTC, C's 00:30 on 2 March becomes 19:30 on the 1st, so both matches of
    // 2090 stand under that day.
    EXPECT_EQ(RowsIn("<-05>5", matches),
              QStringList({"01.03.2020", "A 2 - 0 OVA", "01.03.2090", "B 18:00 OVA", "C 19:30 OVA"}));
}

TEST_F(FixtureStripTest, AfterAReturnTheStripShowsTheWeeksMatchesAsTheyStandNow)
{
    LaunchSignedIn();
    const auto shows = [](const ViewFixture* row, const char* part) {
        return row->property(part).value<QQuickItem*>()->isVisible();
    };
    const auto matchesShown = [this] {
        std::vector<ReceiveDataWeeklyFixtures> matches;
        for (const ViewFixture* row : FindAll<ViewFixture>())
            matches.push_back(row->Data());
        return matches;
    };
    const QList<ViewFixture*> rows = FindAll<ViewFixture>();
    // The second round below needs a match that has not begun, and a row that shows a time stands
    // for one.
    const auto next = std::ranges::find_if(rows, [&](const ViewFixture* row) { return shows(row, "timeContent"); });
    ASSERT_NE(next, rows.end()) << "a match still to be played";
    const DateTime kickOff = *(*next)->Data().matchDate;

    // The first round returns at once. The second lets the kick-off pass by a minute while another
    // screen covers Home: a match 7200 s away gives a wait of 7260 s, and its row has to show a
    // score on the return.
    for (const Seconds wait :
         {Seconds(0), Seconds(FrameLoop::Instance()->UtcNow().secsTo(kickOff.ToQDateTime()) + 60)}) {
        StandIn(PanelTypes::Fixtures);
        TapField("btnStrip");
        WaitForScreen(PanelTypes::Fixtures);
        Step(wait);
        GoBackToHome();
        Advance(1s);

        const auto& week = EnvironmentVariable::Instance()->CurrentWeeklyFixtures();
        EXPECT_EQ(GroupByLocalDay(matchesShown()).size(), GroupByLocalDay(*week->Fixtures).size());
        // The strip sorts by kick-off and the week's list need not, so the order is left out of
        // the comparison.
        EXPECT_TRUE(std::ranges::is_permutation(matchesShown(), *week->Fixtures));
        const DateTime now = DateTime::FromQDateTime(FrameLoop::Instance()->UtcNow());
        for (const ViewFixture* row : FindAll<ViewFixture>())
            EXPECT_EQ(shows(row, "scoreContent"), *row->Data().matchDate <= now)
                << qPrintable(row->Data().homeTeamAbbreviation.value_or(""));
    }
}

// With the device's clock six hours behind the server's, a match is to come, under way or played as the server has it.
TEST_F(FixtureStripTest, AMatchIsToComeOrPlayedByTheServersWordAndClock)
{
    LaunchSignedIn();
    const QDateTime device = FrameLoop::Instance()->UtcNow();
    // Six hours ahead, the server sees a kick-off that the device expects in three hours as three
    // hours past, and one expected in eight hours as still two away.
    TimerCheck::SetServerTime(device.addSecs(6 * 3600).toSecsSinceEpoch());
    struct Case
    {
        const char* home;
        int kickOffInHours;
        bool isEnded;
        bool showsScore;
    };
    const Case cases[] = {
        {"QLV", 3, false, true},  // under way by the server's clock, still ahead by the device's
        {"QEN", 3, true, true},   // reported ended
        {"QWD", 8, true, true},   // reported ended, whatever either clock says of its kick-off
        {"QNX", 8, false, false}, // still to come on both clocks
        {"QOL", -1, false, true},
    };
    std::vector<ReceiveDataWeeklyFixtures> matches;
    for (const Case& row : cases) {
        matches.push_back(Match(row.home, DateTime::FromQDateTime(device.addSecs(row.kickOffInHours * 3600))));
        matches.back().isEnded = row.isEnded;
    }
    Await(Find<OuterLayerInnerPanelMatches>()->SetViews(matches));
    Frames(3);

    const auto shows = [](const ViewFixture* row, const char* part) {
        return row->property(part).value<QQuickItem*>()->isVisible();
    };
    const QList<ViewFixture*> rows = FindAll<ViewFixture>();
    for (const Case& row : cases) {
        // The strip sets its own order, so each row is found by the home team's abbreviation and
        // not by its place.
        const auto shown = std::ranges::find(rows, QString(row.home), [](const ViewFixture* view) {
            return view->Data().homeTeamAbbreviation.value_or("");
        });
        ASSERT_NE(shown, rows.end()) << row.home;
        EXPECT_EQ(shows(*shown, "scoreContent"), row.showsScore) << row.home;
        // Time and score exclude each other: one of the two is visible, not both and not neither.
        EXPECT_EQ(shows(*shown, "timeContent"), !row.showsScore) << row.home;
    }
}

} // namespace kestrova
