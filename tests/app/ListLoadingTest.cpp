#include "engine/scene/Stage.h"
#include "net/ServerManager.h"
#include "support/journey/Journey.h"
#include "ui/panels/navigation/PanelService.h"

#include <QQuickWindow>

namespace kestrova {
namespace {

// A list whose first page is on its way waits under the connection's overlay alone: no spinner of its own beside it,
// and no empty look.
struct LoadingList
{
    const char* name;
    PanelTypes screen;
    Opcodes firstPage;
    /// A new player's list, once it has come.
    bool emptyOnceLoaded = false;
    /// The tab to tap once the screen is up, if the list is not its first.
    const char* tabKey = nullptr;
};

class ListLoading : public Journey, public testing::WithParamInterface<LoadingList>
{
public:
    /// How many items of the kit's look `type` are on show, over the whole window.
    int Shown(const char* type) const
    {
        int shown = 0;
        for (QQuickItem* item : FindBelow<QQuickItem>(Stage::Instance()->Canvas()->window()->contentItem()))
            shown += item->isVisible() && QString(item->metaObject()->className()).startsWith(type);
        return shown;
    }
};

TEST_P(ListLoading, AFirstPageOnItsWaySpinsOnceAndIsNotShownAsEmpty)
{
    const LoadingList& list = GetParam();
    LaunchSignedIn(server.NewPlayer());
    if (list.tabKey) {
        Await(PanelService::OpenPanel(list.screen));
        Settle();
    }
    server.SetDelay(list.firstPage, 3s);
    if (list.tabKey)
        Tap(Tr(list.tabKey));
    else
        PanelService::OpenPanel(list.screen);
    Advance(1s);
    Frames(2);
    ASSERT_FALSE(ServerManager::Instance()->PendingOpcodes().empty()) << "the first page is still on its way";
    EXPECT_EQ(Shown("Spinner"), 1);
    EXPECT_EQ(Shown("EmptyState"), 0);

    Advance(3s);
    Settle();
    EXPECT_EQ(Shown("Spinner"), 0);
    EXPECT_EQ(Shown("EmptyState"), list.emptyOnceLoaded ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    , ListLoading,
    testing::Values(LoadingList{"Leagues", PanelTypes::Leagues, Opcodes::GetJoinedLeagueList, true},
                    LoadingList{"Rankings", PanelTypes::WeeklyRanking, Opcodes::GetUserRankingDetails},
                    LoadingList{"Tournament", PanelTypes::Tournament, Opcodes::GetTournamentLeaderboard, false,
                                "TXT_PANEL_TOURNAMENT_TAB_LEADERBOARD"}),
    [](const testing::TestParamInfo<LoadingList>& info) { return info.param.name; });

} // namespace
} // namespace kestrova
