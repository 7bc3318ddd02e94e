#include "HomeRig.h"
#include "screens/home/fixtures/OuterLayerInnerPanelMatches.h"

#include <QScopeGuard>

#include <ctime>

namespace kestrova {

class FixtureStripTest : public HomeRig
{
public:
    static ReceiveDataWeeklyFixtures Match(const char* home, std::optional<DateTime> kickOff)
    {
        return {.homeTeamAbbreviation = home, .homeTeamScore = 2, .awayTeamAbbreviation = "OVA", .matchDate = kickOff};
    }

    /// The strip's rows, each as its texts, on a device in `zone`.
    QStringList RowsIn(const char* zone, const std::vector<ReceiveDataWeeklyFixtures>& matches)
    {
        const auto restore = qScopeGuard([earlier = qgetenv("TZ")] {
            earlier.isEmpty() ? qunsetenv("TZ") : qputenv("TZ", earlier);
            tzset();
        });
        qputenv("TZ", zone);
        tzset();

        auto* strip = Find<OuterLayerInnerPanelMatches>();
        strip->SetViews({Match("OLD", DateTime::FromUtc(2020, 1, 1)), Match("OLD", DateTime::FromUtc(2020, 1, 2))});
        Await(strip->SetViews(matches));
        Frames(3);

        QStringList rows;
        for (QQuickItem* row : Field("contentPanel", strip)->childItems()) {
            const auto* date = row->property("txtDate").value<Label*>();
            rows.append(date ? date->Text().replace('/', '.') : VisibleTexts(row).join(' '));
        }
        return rows;
    }
};

TEST_F(FixtureStripTest, GroupsMatchesByTheDevicesDayInKickOffOrder)
{
    LaunchSignedIn();
    const std::vector matches{Match("C", DateTime::FromUtc(2090, 3, 2, 0, 30)), Match("NONE", std::nullopt),
                              Match("B", DateTime::FromUtc(2090, 3, 1, 23)),
                              Match("A", DateTime::FromUtc(2020, 3, 1, 16))};

    EXPECT_EQ(RowsIn("<+03>-3", matches),
              QStringList({"01.03.2020", "A 2 - 0 OVA", "02.03.2090", "B - OVA", "C 03:30 OVA"}));
    EXPECT_EQ(RowsIn("UTC0", matches),
              QStringList({"01.03.2020", "A 2 - 0 OVA", "01.03.2090", "B 23:00 OVA", "02.03.2090", "C 00:30 OVA"}));
    EXPECT_EQ(RowsIn("<-05>5", matches),
              QStringList({"01.03.2020", "A 2 - 0 OVA", "01.03.2090", "B 18:00 OVA", "C 19:30 OVA"}));
}

} // namespace kestrova
