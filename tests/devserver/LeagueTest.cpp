#include "ServerRig.h"

#include "devserver/Ids.h"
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
        const League* league = store.Find(IdOf(IdKind::League, number));
        ASSERT_TRUE(league);
        legend += league->legend;
        locked += !league->passwordHash.isEmpty();
        EXPECT_TRUE(league->HasMember(league->owner));
    }
    EXPECT_GT(LeagueStore::SeededLeagues, 50);
    EXPECT_GE(legend, 3);
    EXPECT_GE(locked, 10);
    const League& partner = *store.Find(IdOf(IdKind::League, 1));
    EXPECT_GT(partner.members.size(), 100u);
    EXPECT_TRUE(partner.sponsored);
    EXPECT_FALSE(partner.leavable);
    EXPECT_EQ(store.Search("", true).size(), std::size_t(legend));
}

TEST_F(LeagueTest, ALeagueWithItsMembersSurvivesARestartAndItsPasswordIsKeptHashed)
{
    Start({.dataDir = folder.path()});
    const Player owner = server->NewPlayer();
    const Player guest = server->NewPlayer();
    SignIn(owner);
    EXPECT_EQ(ErrorFor<Opcodes::CreateLeague>({.LeagueName = "  ", .LeagueDetail = ""}),
              int(LeagueErrorCodes::MissingData));
    const auto id = Ask<Opcodes::CreateLeague>(
        {.LeagueName = " Salı Akşamı ", .LeagueDetail = "Dostluk", .LeaguePassword = "gizli-şifre"});
    ASSERT_TRUE(id);
    EXPECT_EQ(ErrorFor<Opcodes::CreateLeague>({.LeagueName = QString::fromUtf8("salı akşamı")}),
              int(LeagueErrorCodes::LeagueNameAlreadyExist));

    Start({.dataDir = folder.path()});
    SignIn(guest);
    EXPECT_EQ(ErrorFor<Opcodes::JoinLeague>({.LeagueId = *id, .LeaguePassword = "yanlış"}),
              int(LeagueErrorCodes::PasswordsNotMatch));
    EXPECT_TRUE(Ask<Opcodes::JoinLeague>({.LeagueId = *id, .LeaguePassword = "gizli-şifre"})->isJoined);
    EXPECT_EQ(ErrorFor<Opcodes::JoinLeague>({.LeagueId = *id, .LeaguePassword = "gizli-şifre"}),
              int(LeagueErrorCodes::UserAlreadyJoinedToSpecifiedLeague));

    Start({.dataDir = folder.path()});
    SignIn(owner);
    const auto joined = Ask<Opcodes::GetJoinedLeagueList>({.Page = 1});
    ASSERT_EQ(joined->size(), 1u);
    EXPECT_EQ(joined->front().LeagueName, QString::fromUtf8("Salı Akşamı"));
    EXPECT_EQ(joined->front().NumberOfTeamInLeague, 2u);
    EXPECT_TRUE(joined->front().HasPassword);
    EXPECT_EQ(joined->front().OwnerId, owner.id);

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
    EXPECT_LT(second->size(), 50u);
    const auto found = Ask<Opcodes::GetAllLeagueList>({.Page = 1, .Text = QString::fromUtf8("kadıköy")});
    ASSERT_FALSE(found->empty());
    for (const ReceiveDataJoinLeagueView& league : *found) {
        EXPECT_TRUE(league.LeagueName->startsWith(QString::fromUtf8("Kadıköy")));
        EXPECT_FALSE(league.IsUserInLeague);
    }
    EXPECT_TRUE(Ask<Opcodes::GetAllLeagueList>({.Page = 1, .Text = "no such league"})->empty());
}

} // namespace

} // namespace kestrova::devserver
