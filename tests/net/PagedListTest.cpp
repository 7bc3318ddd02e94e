#include "net/PagedList.h"

#include <gtest/gtest.h>

namespace kestrova {

TEST(PagedList, PagesFollowEachOtherUntilAShortOneAndAFailedOneIsAskedAgain)
{
    PagedList paging(50);
    ASSERT_TRUE(paging.BeginLoadMore());
    EXPECT_FALSE(paging.BeginLoadMore()) << "one page at a time";
    PagedList::Page first = paging.Ask();
    EXPECT_EQ(first.number, 1);
    EXPECT_TRUE(paging.Asking());
    ASSERT_TRUE(paging.Answered(first));
    paging.Arrived(50);
    paging.Loaded();
    EXPECT_FALSE(paging.Asking());

    ASSERT_TRUE(paging.BeginLoadMore());
    const PagedList::Page second = paging.Ask();
    EXPECT_EQ(second.number, 2);
    ASSERT_TRUE(paging.Answered(second));
    paging.Failed(second);
    EXPECT_FALSE(paging.Stopped());
    ASSERT_TRUE(paging.BeginLoadMore()) << "a failure ends the loading";
    const PagedList::Page again = paging.Ask();
    EXPECT_EQ(again.number, 2) << "the failed page again";
    ASSERT_TRUE(paging.Answered(again));
    paging.Arrived(49);
    paging.Loaded();
    EXPECT_TRUE(paging.Stopped());
    EXPECT_FALSE(paging.BeginLoadMore()) << "the short page was the last";
}

TEST(PagedList, AListOpenedAtRestartAsksForNothingBeforeItsFirstStart)
{
    PagedList paging(50, PagedList::Opening::AtRestart);
    EXPECT_TRUE(paging.Stopped());
    EXPECT_FALSE(paging.BeginLoadMore());
    paging.Restart();
    ASSERT_TRUE(paging.BeginLoadMore());
    EXPECT_EQ(paging.Ask().number, 1);
}

TEST(PagedList, ARestartMakesTheAnswersOnTheirWayStaleButKnowsThatTheyAreComing)
{
    PagedList paging(50);
    ASSERT_TRUE(paging.BeginLoadMore());
    const PagedList::Page old = paging.Ask();
    paging.Arrived(49);
    paging.Restart();
    EXPECT_FALSE(paging.Stopped());
    EXPECT_FALSE(paging.Loading());
    EXPECT_FALSE(paging.Asking()) << "nothing of the new list is on its way";
    EXPECT_TRUE(paging.AnyOnItsWay()) << "but the old answer is";

    const PagedList::Page fresh = paging.Ask();
    EXPECT_EQ(fresh.number, 1);
    EXPECT_NE(fresh, old);
    EXPECT_FALSE(paging.Answered(old)) << "stale";
    EXPECT_TRUE(paging.Asking());
    paging.Failed(old);
    EXPECT_EQ(paging.NextPage(), 2) << "a stale failure moves nothing";
    EXPECT_TRUE(paging.Answered(fresh));
    EXPECT_FALSE(paging.AnyOnItsWay());
    EXPECT_EQ(paging.Latest(), fresh);
}

TEST(PagedList, TheFirstPageOfARestartWaitsForTheAnswersOnTheirWay)
{
    PagedList paging(50);
    paging.Restart();
    EXPECT_TRUE(paging.FirstPageDue()) << "nothing on its way";
    EXPECT_FALSE(paging.FirstPageDue()) << "once for each restart";

    const PagedList::Page old = paging.Ask();
    paging.Restart();
    paging.Restart();
    EXPECT_FALSE(paging.FirstPageDue()) << "the old answer is still coming";
    EXPECT_FALSE(paging.Answered(old));
    EXPECT_TRUE(paging.FirstPageDue());
    EXPECT_FALSE(paging.FirstPageDue());

    paging.Restart();
    paging.Ask();
    EXPECT_FALSE(paging.FirstPageDue()) << "a page asked for answers the restart";
}

TEST(AnswerOrder, AnswersGoToTheOldestRequestAndNoneIsTakenFromNothing)
{
    AnswerOrder<int> asked;
    EXPECT_EQ(asked.Take(), std::nullopt);
    asked.Asked(3);
    asked.Asked(7);
    EXPECT_TRUE(asked.Contains(7));
    EXPECT_EQ(asked.Take(), 3);
    EXPECT_FALSE(asked.Contains(3));
    EXPECT_EQ(asked.Take(), 7);
    EXPECT_EQ(asked.Take(), std::nullopt);
}

} // namespace kestrova
