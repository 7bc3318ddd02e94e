/*
 * Checks how the footballer list asks for its pages and what it does with answers that are full,
 * short, late, refused, empty or unreadable. The tests open the list, provoke a request by
 * scrolling, filtering or reopening, and compare the requests sent with the cells shown. An answer
 * or a failure has to be set on the server before the action that asks for it.
 */
#include "ListJourney.h"
#include "screens/banners/ViewBannerSource.h"

namespace kestrova {
namespace {

class Paging : public ListJourney
{
public:
    // The cells that banners add to a long list. They stand at 3 and 8, so 50 footballers make 52
    // cells, while a list of two footballers has none.
    static constexpr int Banners = 2;

    void DragPastTheEnd()
    {
        // Stops 100 short of the end, so that the drag of 500 which follows carries the list over
        // it.
        Scroller().SetScrollPosition(Scroller().MaxPosition() - 100);
        Drag(QPointF(540, 1700), QPointF(540, 1200));
        Settle();
    }
};

TEST_F(Paging, AnEmptyDefenderCardAsksOnceAndAFullPageIsFollowedByTheNext)
{
    OpenSquadScreen();
    OpenList(Defender);
    Shot("list");
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].positionType, "Defender");
    EXPECT_EQ(Asked()[0].page, 1);
    EXPECT_EQ(Asked()[0].sortBy, "weeklyPrice");
    EXPECT_EQ(Asked()[0].RemainingBudget, 100'000'000);
    EXPECT_EQ(Scroller().Count(), 50 + Banners);
    EXPECT_TRUE(Scroller().CellAt<ViewBannerSource>(3));
    EXPECT_TRUE(Scroller().CellAt<ViewBannerSource>(8));

    server.Override<Opcodes::GetPlayerList>(Page(50));
    DragPastTheEnd();
    ASSERT_EQ(Asked().size(), 2u);
    EXPECT_EQ(Asked()[1].page, 2);
    EXPECT_EQ(Scroller().Count(), 100 + Banners);

    Scroller().SetNormalizedPosition(1);
    Settle();
    EXPECT_EQ(Asked().size(), 2u) << "a page has only just come";

    // After a second's pause the end of the list asks again. A page of 49 is one short of full,
    // which tells the list that nothing follows, so the last drag sends no fourth request and the
    // count stays at 100 + 49 footballers.
    Advance(1s);
    server.Override<Opcodes::GetPlayerList>(Page(49));
    DragPastTheEnd();
    Advance(2s);
    DragPastTheEnd();
    EXPECT_EQ(Asked().size(), 3u);
    EXPECT_EQ(Scroller().Count(), 149 + Banners);
}

TEST_F(Paging, AFailedPageIsAskedForAgainAndTheOpenDetailRowSurvivesIt)
{
    OpenSquadScreen();
    server.Override<Opcodes::GetPlayerList>(Page(50));
    OpenList(Midfielder);
    // The detail row opened here takes a cell of its own, the extra one in the count after the
    // retry.
    Tap(&Row(1));

    server.Fail(Opcodes::GetPlayerList, 1, devserver::Times::Once);
    Scroller().SetNormalizedPosition(1);
    Settle();
    server.Override<Opcodes::GetPlayerList>(Page(10));
    DragPastTheEnd();
    ASSERT_EQ(Asked().size(), 3u);
    // A failure does not move the page number on: both requests ask for page 2, and its ten
    // footballers are added once.
    EXPECT_EQ(Asked()[1].page, 2);
    EXPECT_EQ(Asked()[2].page, 2);
    EXPECT_EQ(Scroller().Count(), 60 + Banners + 1);

    // Back at the top, a second tap on the same row closes its detail, and the count falls by one.
    Scroller().SetScrollPosition(0);
    Tap(&Row(1));
    EXPECT_EQ(Scroller().Count(), 60 + Banners);
}

TEST_F(Paging, AnswersToAnEarlierFilterOrAnEarlierListAreDropped)
{
    OpenSquadScreen();
    OpenList(Defender);
    TapField("btnExpandFilters");
    // Half a second for an answer leaves time to change the filter or the list while one is on its
    // way.
    server.SetDelay(Opcodes::GetPlayerList, 500ms);

    // The loading overlay would hold a second tap back.
    Tap(Tr("TXT_PLAYER_SELECTION_PRICE_LOWEST"));
    server.Override<Opcodes::GetPlayerList>(Page(2));
    FootballerFilter::SendingData().filterByWeeklyPriceRange = "5-7.5";
    PanelPlayerSelection::Instance()->Reload();
    Advance(2s);
    Settle();
    EXPECT_EQ(Scroller().Count(), 2);

    // This reload still has some 400 ms to run when the list for a midfielder's slot opens, so its
    // answer arrives at a list that did not ask for it.
    PanelPlayerSelection::Instance()->Reload();
    Advance(100ms);
    server.Override<Opcodes::GetPlayerList>(Page(1));
    PanelService::OpenPanel(PanelTypes::FootballerSelect,
                            PanelFootballerSelectProvider::Data{std::make_shared<SquadPlayer>(
                                SquadPlayer::EmptySlot({Midfielder, PositionType::Midfielder}))});
    Advance(2s);
    Settle();
    EXPECT_EQ(Scroller().Count(), 1);
    // The new list takes the place of the open one instead of lying on top of it.
    EXPECT_EQ(FindBelow<PanelPlayerSelection>(Stage::Instance()->Canvas(), true).size(), 1);
}

TEST_F(Paging, ARefusedFirstPageAndAnEmptyOneSayWhatHappened)
{
    OpenSquadScreen();
    server.Fail(Opcodes::GetPlayerList, 1, devserver::Times::Once);
    OpenList(Defender);
    EXPECT_TRUE(Shows(Tr("ServerError")));

    TapField("ifSearch");
    Type("zzz");
    PressKey(Qt::Key_Return);
    Settle();
    Shot("list-empty");
    EXPECT_EQ(Asked().back().searchByFullName, "zzz");
    EXPECT_TRUE(Shows(Tr("TXT_PLAYER_SELECTION_EMPTY")));

    // The search text ends with the list. The three requests are the refused one, the search and
    // the one for the reopened list.
    CloseList();
    OpenList(Defender);
    EXPECT_EQ(Asked().back().searchByFullName, "");
    EXPECT_EQ(Asked().size(), 3u);
}

TEST_F(Paging, AnUnreadableAnswerDoesNotPutLaterOnesOutOfStep)
{
    OpenSquadScreen();
    // The opcode is right, but the body holds just an encoded `true` where the list expects
    // footballers.
    server.Replace(Opcodes::GetPlayerList, AnswerFrame{Opcodes::GetPlayerList, false, Encode(true)},
                   devserver::Times::Once);
    OpenList(Defender);
    EXPECT_TRUE(Shows(Tr("ServerError")));

    CloseList();
    OpenList(Defender);
    EXPECT_EQ(Scroller().Count(), 50 + Banners);
}

TEST_F(Paging, FiveThousandRowsNeedNoMoreCellsThanFifty)
{
    OpenSquadScreen();
    server.Override<Opcodes::GetPlayerList>(Page(250));
    OpenList(Midfielder);
    while (Scroller().Count() < 5000) {
        Scroller().SetNormalizedPosition(1);
        Settle();
        // Eleven steps of 100 ms make 1.1 s, enough for the pause that the list keeps after a
        // page. With 250 in a page, some twenty rounds reach 5000 cells.
        for (int step = 0; step < 11; ++step)
            Step(100ms);
    }
    Scroller().SetNormalizedPosition(0.5);
    Drag(QPointF(540, 2000), QPointF(540, 700), 100ms);
    Advance(2s);
    // The two extra cells allow for rows cut off at the edges: with ten rows in view, at most
    // twelve may exist, however many footballers are loaded.
    const double cellsInView = Scroller().ViewportSize() / Row(Scroller().CentreIndex()).height();
    EXPECT_LE(FindBelow<ViewFilteredPlayer>(&Scroller(), true).size(), cellsInView + 2);
}

} // namespace
} // namespace kestrova
