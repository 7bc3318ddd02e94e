/*
 * Tests the leagues that players make and join: the seeded ones, creating, searching, joining,
 * leaving, removing members and the standings. The first test builds a store of its own; the
 * others go through the server and look into its store where no message would show the result.
 * Tests of what is kept start the server again on the same folder and sign in again, using the
 * players and ids from before. Several tests count on seeded leagues by number, above all on
 * league 1, the partner's.
 */
#include "ServerRig.h"

#include "devserver/Ids.h"
#include "devserver/Time.h"
#include "protocol/ErrorCodes.h"
#include "protocol/records/LeagueRecords.h"

#include <QFile>

namespace kestrova::devserver {

namespace {

using LeagueTest = ServerRig;

TEST_F(LeagueTest, TheSeedHasEveryKindOfLeague)
{
    LeagueStore store({}, 1);
    int legend = 0;
    int locked = 0;
    for (int number = 1; number <= LeagueStore::SeededLeagues; ++number) {
        // The seeded leagues are numbered from 1 without a gap, so a missing number ends the test.
        const League* league = store.Find(IdOf(IdKind::League, number));
        ASSERT_TRUE(league);
        legend += league->legend;
        locked += !league->passwordHash.isEmpty();
        // An owner has to be among the members of his own league.
        EXPECT_TRUE(league->HasMember(league->owner));
    }
    // The test of the search needs more than one page of 50.
    EXPECT_GT(LeagueStore::SeededLeagues, 50);
    EXPECT_GE(legend, 3);
    EXPECT_GE(locked, 10);
    const League& partner = *store.Find(IdOf(IdKind::League, 1));
    EXPECT_GT(partner.members.size(), 100u);
    EXPECT_TRUE(partner.sponsored);
    EXPECT_FALSE(partner.leavable);
    // An empty text matches every name, and with true only the Legend leagues remain, so the size
    // must equal the count made above.
    EXPECT_EQ(store.Search("", true).size(), std::size_t(legend));
}

TEST_F(LeagueTest, ALeagueWithItsMembersSurvivesARestartAndItsPasswordIsKeptHashed)
{
    Start({.dataDir = folder.path()});
    const Player owner = server->NewPlayer();
    const Player guest = server->NewPlayer();
    SignIn(owner);
    // A name of nothing but spaces counts as missing.
    EXPECT_EQ(ErrorFor<Opcodes::CreateLeague>({.LeagueName = "  ", .LeagueDetail = ""}),
              int(LeagueErrorCodes::MissingData));
    const auto id = Ask<Opcodes::CreateLeague>(
        {.LeagueName = " Salı Akşamı ", .LeagueDetail = "Dostluk", .LeaguePassword = "gizli-şifre"});
    ASSERT_TRUE(id);
    // The name was sent with spaces around it and other capitals. It is still taken, so names are
    // compared trimmed and without regard to case.
    EXPECT_EQ(ErrorFor<Opcodes::CreateLeague>({.LeagueName = QString::fromUtf8("salı akşamı")}),
              int(LeagueErrorCodes::LeagueNameAlreadyExist));

    Start({.dataDir = folder.path()});
    // The guest first comes after the restart, so both the league and the hash of its password
    // must have been read back for his two tries to be told apart.
    SignIn(guest);
    EXPECT_EQ(ErrorFor<Opcodes::JoinLeague>({.LeagueId = *id, .LeaguePassword = "yanlış"}),
              int(LeagueErrorCodes::PasswordsNotMatch));
    EXPECT_TRUE(Ask<Opcodes::JoinLeague>({.LeagueId = *id, .LeaguePassword = "gizli-şifre"})->isJoined);
    // Even with the right password a member cannot join twice.
    EXPECT_EQ(ErrorFor<Opcodes::JoinLeague>({.LeagueId = *id, .LeaguePassword = "gizli-şifre"}),
              int(LeagueErrorCodes::UserAlreadyJoinedToSpecifiedLeague));

    // This further start shows that the guest's joining was kept as well: the owner and he make 2.
    Start({.dataDir = folder.path()});
    SignIn(owner);
    const auto joined = Ask<Opcodes::GetJoinedLeagueList>({.Page = 1});
    ASSERT_EQ(joined->size(), 1u);
    EXPECT_EQ(joined->front().LeagueName, QString::fromUtf8("Salı Akşamı"));
    EXPECT_EQ(joined->front().NumberOfTeamInLeague, 2u);
    EXPECT_TRUE(joined->front().HasPassword);
    EXPECT_EQ(joined->front().OwnerId, owner.id);
    // Made this week, it started when this week opened: not on a day still to come.
    const QDateTime started = joined->front().StartWeek.ToQDateTime();
    EXPECT_LE(started, Now());
    EXPECT_GT(started, Now().addDays(-7));

    // Reads the stored file itself, since no answer would show whether the password lies there in
    // plain text.
    QFile file(folder.filePath("leagues.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(QString::fromUtf8(file.readAll()).contains(QString::fromUtf8("gizli-şifre")));
}

TEST_F(LeagueTest, TheSearchGivesPagesOfFiftyByNameInAnyCase)
{
    SignIn(server->NewPlayer());
    const auto first = Ask<Opcodes::GetAllLeagueList>({.Page = 1});
    const auto second = Ask<Opcodes::GetAllLeagueList>({.Page = 2});
    EXPECT_EQ(first->size(), 50u);
    EXPECT_FALSE(second->empty());
    // The second page is the last one and is not full.
    EXPECT_LT(second->size(), 50u);
    const auto found = Ask<Opcodes::GetAllLeagueList>({.Page = 1, .Text = QString::fromUtf8("kadıköy")});
    ASSERT_FALSE(found->empty());
    for (const ReceiveDataJoinLeagueView& league : *found) {
        EXPECT_TRUE(league.LeagueName->startsWith(QString::fromUtf8("Kadıköy")));
        // The new player has joined nothing, so no row may claim him.
        EXPECT_FALSE(league.IsUserInLeague);
    }
    // A search without a match is an empty list, not an error.
    EXPECT_TRUE(Ask<Opcodes::GetAllLeagueList>({.Page = 1, .Text = "no such league"})->empty());
}

// The client sends the typed text in lower case, in the phone's language; the name is found however it was typed.
TEST_F(LeagueTest, TheSearchFindsANameTypedWithoutItsTurkishLetters)
{
    const Player player = server->NewPlayer();
    SignIn(player);
    // Put straight into the store, with a small first letter that no typed form may depend on.
    server->State().leagues.Create(QString::fromUtf8("çarşamba Ligi"), {}, {}, false, player.id);
    // The forms leave out the Turkish marks, use capitals, write ı for i, and put two spaces
    // between the words.
    for (const char* typed : {"carsamba", "ÇARŞAMBA", "carşamba lıgı", "çarşamba  ligi"}) {
        const auto found = Ask<Opcodes::GetAllLeagueList>({.Page = 1, .Text = QString::fromUtf8(typed)});
        ASSERT_TRUE(found) << typed;
        // Exactly one match: loose matching may not bring in other leagues.
        ASSERT_EQ(found->size(), 1u) << typed;
        EXPECT_EQ(found->front().LeagueName, QString::fromUtf8("çarşamba Ligi")) << typed;
    }
}

TEST_F(LeagueTest, StandingsComeInPagesByPointsAndTheFirstPageBringsTheOwnPlaceAlsoAfterAnError)
{
    const Player player = server->DemoPlayer();
    SignIn(player);
    const Guid partner = IdOf(IdKind::League, 1);
    std::vector<ReceiveDataLeagueDetailView> season;
    for (int page = 1; page <= 3; ++page) {
        const auto rows = Ask<Opcodes::GetLeagueParticipantList>({partner, Guid(), page});
        season.insert(season.end(), rows->begin(), rows->end());
        const auto own = Next(Opcodes::GetMyUserLeaguePointAndRanking);
        // Only the first page brings the player's own place; for pages 2 and 3 no such message may
        // come.
        EXPECT_EQ(own.has_value(), page == 1) << "page " << page;
    }
    // 141 members make pages of 50, 50 and 41.
    ASSERT_EQ(season.size(), 141u);
    for (std::size_t index = 1; index < season.size(); ++index) {
        EXPECT_GE(season[index - 1].UserPoint, season[index].UserPoint);
        // Neighbours share a rank exactly when they have equal points. With 90, 80 and 80 the last
        // two have the same rank and the first has another.
        EXPECT_EQ(season[index].UserRanking == season[index - 1].UserRanking,
                  season[index].UserPoint == season[index - 1].UserPoint);
    }
    const auto week = Ask<Opcodes::GetLeagueParticipantList>({partner, IdOf(IdKind::Week, 17), 1});
    const auto own = Decode<DataUserLeaguePointAndRanking>(Next(Opcodes::GetMyUserLeaguePointAndRanking)->payload);
    const auto mine = std::ranges::find(season, player.id, &ReceiveDataLeagueDetailView::Id);
    ASSERT_NE(mine, season.end());
    EXPECT_EQ(own.LeagueId, partner);
    EXPECT_GT(own.Rank, 0);
    EXPECT_LT(week->front().UserPoint, season.front().UserPoint) << "one week is less than a season";
    // A week's standings count the week's points as the profile gives them, and the season's its season total.
    const auto weeks = Ask<Opcodes::GetUserTeamSummaryWeeklyPointDetails>(player.id).value();
    // The weeks are counted from 0 here, so 16 is week 17. It must have badge points, or a total
    // that wrongly counted them would look right.
    ASSERT_GT(weeks.UserTeamSummaryWeeklyPointDetails->at(16).weeklyTotalBadgePoint, 0) << "badges show the fault";
    EXPECT_EQ(own.Point, weeks.UserTeamSummaryWeeklyPointDetails->at(16).weeklyTotalPoint);
    const auto inWeek = std::ranges::find(*week, player.id, &ReceiveDataLeagueDetailView::Id);
    // Only the first page of the week was asked for, and the player may stand further down. His
    // own place has been checked in any case.
    if (inWeek != week->end())
        EXPECT_EQ(inWeek->UserPoint, own.Point);

    // A league that does not exist still gets the second message after the error, with rank 0, so
    // that a client waiting for both is not left waiting.
    EXPECT_EQ(ErrorFor<Opcodes::GetLeagueParticipantList>({Guid::NewGuid(), Guid(), 1}),
              int(LeagueErrorCodes::NotExists));
    const auto none = Next(Opcodes::GetMyUserLeaguePointAndRanking);
    ASSERT_TRUE(none.has_value()) << "the loading wait ends";
    EXPECT_EQ(Decode<DataUserLeaguePointAndRanking>(none->payload).Rank, 0);
}

// The league that the popup after a save names is the one that the lists show: the same name, members and average.
TEST_F(LeagueTest, ALeagueAskedForByItsIdIsTheOneTheListsShow)
{
    SignIn(server->DemoPlayer());
    const auto joined = Ask<Opcodes::GetJoinedLeagueList>({.Page = 1});
    const auto partner = std::ranges::find(*joined, IdOf(IdKind::League, 1), &ReceiveDataMyLeagues::Id);
    // The demo player is a member of the partner's league, and the comparison needs that row.
    ASSERT_NE(partner, joined->end());
    const auto asked = Ask<Opcodes::GetSpecificLeague>(IdOf(IdKind::League, 1));
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->LeagueName, partner->LeagueName);
    EXPECT_EQ(asked->NumberOfTeamInLeague, partner->NumberOfTeamInLeague);
    EXPECT_EQ(asked->AveragePoint, partner->AveragePoint);
    EXPECT_TRUE(asked->IsUserInLeague);
    EXPECT_EQ(ErrorFor<Opcodes::GetSpecificLeague>(Guid::NewGuid()), int(LeagueErrorCodes::NotExists));
}

TEST_F(LeagueTest, LeavingAlwaysEndsWithTheChangeAndThePartnersLeagueCannotBeLeft)
{
    SignIn(server->DemoPlayer());
    // Being refused does not hold back the message that follows: each of the three tries here ends
    // with UserLeagueChanged.
    EXPECT_EQ(ErrorFor<Opcodes::LeaveLeague>(IdOf(IdKind::League, 1)), int(LeagueErrorCodes::ExclusiveLeagueExitError));
    EXPECT_TRUE(Next(Opcodes::UserLeagueChanged));
    // League 30 is seeded, but the player is not in it, and that is told as a league that does not
    // exist.
    EXPECT_EQ(ErrorFor<Opcodes::LeaveLeague>(IdOf(IdKind::League, 30)), int(LeagueErrorCodes::NotExists));
    EXPECT_TRUE(Next(Opcodes::UserLeagueChanged)) << "also to one who is no member";
    EXPECT_TRUE(*Ask<Opcodes::LeaveLeague>(IdOf(IdKind::League, 12)));
    EXPECT_TRUE(Next(Opcodes::UserLeagueChanged));
    // Only the league that he could leave is gone, and two remain.
    EXPECT_EQ(Ask<Opcodes::GetJoinedLeagueList>({.Page = 1})->size(), 2u);
}

TEST_F(LeagueTest, OnlyTheOwnerRemovesMembersAndSubscriptionsSurviveARestart)
{
    Start({.dataDir = folder.path()});
    const Player owner = server->NewPlayer();
    const Player member = server->NewPlayer();
    SignIn(owner);
    const Guid id = *Ask<Opcodes::CreateLeague>({.LeagueName = "Cuma Gecesi"});
    SignIn(member);
    ASSERT_TRUE(Ask<Opcodes::JoinLeague>({.LeagueId = id})->isJoined);
    EXPECT_TRUE(Ask<Opcodes::SubscribeToUserLeagueEvents>({.LeagueId = id, .IsSubscribeAction = true}));
    // One who is no owner gets NotExists even though the league is there and he belongs to it.
    EXPECT_EQ(ErrorFor<Opcodes::KickFromLeague>({.LeagueId = id, .UserIds = std::vector{owner.id}}),
              int(LeagueErrorCodes::NotExists));

    Start({.dataDir = folder.path()});
    // Looks into the store, because the subscription must have been read back from the folder.
    EXPECT_TRUE(server->State().leagues.Find(id)->subscribers.contains(member.id));
    SignIn(owner);
    EXPECT_EQ(ErrorFor<Opcodes::SubscribeToUserLeagueEvents>({.LeagueId = Guid::NewGuid(), .IsSubscribeAction = true}),
              int(LeagueErrorCodes::NotExists));
    // Here the asker does own the league, but naming only himself leaves nobody to remove, which
    // is a different error from the member's.
    EXPECT_EQ(ErrorFor<Opcodes::KickFromLeague>({.LeagueId = id, .UserIds = std::vector{owner.id}}),
              int(LeagueErrorCodes::MissingData))
        << "the owner stays";
    // The same member named twice is removed once, and the repeat does not spoil the request.
    EXPECT_TRUE(Ask<Opcodes::KickFromLeague>({.LeagueId = id, .UserIds = std::vector{member.id, member.id}}));
    EXPECT_FALSE(server->State().leagues.Find(id)->HasMember(member.id));
    EXPECT_FALSE(Next(Opcodes::UserKickedFromUserLeague)) << "the owner has the answer";
    EXPECT_TRUE(Ask<Opcodes::SubscribeToUserLeagueEvents>({.LeagueId = id, .IsSubscribeAction = true}))
        << "the answer says whether one is a member";
}

} // namespace

} // namespace kestrova::devserver
