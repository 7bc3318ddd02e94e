/*
 * Drives a development server through its ways of signing in, by phone, by e-mail and by stored
 * token, and checks what it pushes to the client afterwards. Ask sends a request and gives its
 * answer, ErrorFor gives the error code instead, and Receive and Next read pushed frames from the
 * inbox the rig fills. The tests of greetings, gifts and texts turn popups on before anyone signs
 * in, since the frames they look for come with the sign-in. Time is moved on with Step and EndWeek
 * rather than by waiting.
 */
#include "ServerRig.h"

#include "protocol/ErrorCodes.h"
#include "protocol/records/AnnouncementRecords.h"
#include "protocol/records/DailyLoginRecords.h"
#include "protocol/records/InitialDataRecords.h"
#include "protocol/records/LookupRecords.h"
#include "protocol/records/SignInRecords.h"

#include <QFile>

namespace kestrova::devserver {

namespace {

constexpr int Welcome = 3; // the category of the newcomers' announcement

using SignInTest = ServerRig;

// The phone goes through its states in order: unknown, registered but unverified, wrong code,
// expired code, verified. An error belongs to one state, so the steps cannot be reordered.
TEST_F(SignInTest, APhoneSignUpSurvivesARestartWithNoSecretInTheClear)
{
    Start({.dataDir = folder.path()});
    const DataLoginWithSms phone{.Number = "5551234567", .CountryId = Ask<Opcodes::GetCountryList>()->front().id};
    EXPECT_FALSE(Ask<Opcodes::CheckIfPhoneNumberExists>(phone));
    EXPECT_EQ(ErrorFor<Opcodes::LoginWithSms>(phone), int(LoginErrorCodes::NoUserWithGivenCredentials));
    Ask<Opcodes::RegisterWithSms>({phone, true});
    EXPECT_EQ(ErrorFor<Opcodes::LoginWithSms>(phone), int(LoginErrorCodes::PhoneIsNotVerified));
    EXPECT_EQ(ErrorFor<Opcodes::VerifyPhoneNumber>({phone, "0000"}), int(RegisterErrorCodes::CodeIsNotValid));
    // The 200 seconds outlast the code, so even the right one is refused, and as expired rather
    // than as invalid. Only the code of the resend below can finish the sign-up.
    Step(200s);
    EXPECT_EQ(ErrorFor<Opcodes::VerifyPhoneNumber>({phone, server->LastCode()}), int(RegisterErrorCodes::CodeExpired));
    Ask<Opcodes::ResendVerificationSms>(phone);

    const QString token = *Ask<Opcodes::VerifyPhoneNumber>({phone, server->LastCode()});
    // Stops the test here if a frame is missing, as front() on an empty inbox would be undefined.
    ASSERT_EQ(inbox.size(), 2u);
    EXPECT_EQ(inbox.front().opcode, Opcodes::Authentication);
    const Guid userId = Receive<Opcodes::GetInitialData>()->userId;
    // A name already in use is refused without closing the choice: the next one is taken, and its
    // Turkish letters must come back unchanged after the restart.
    EXPECT_EQ(ErrorFor<Opcodes::SetUsername>("boğaz fırtınası"), int(UsernameOperationsErrorCodes::Exists));
    Ask<Opcodes::SetUsername>("Şimşekler");
    // The squad has to be saved before the week ends, since the points checked after the restart
    // are those of the ended week.
    server->SaveSquad(userId);
    server->EndWeek();

    // Starting again on the same folder is the restart: the account, its token and the week can
    // only come from what the first server wrote there.
    Start({.dataDir = folder.path()});
    Ask<Opcodes::Authentication>({.udId = "device", .token = token});
    const auto data = Receive<Opcodes::GetInitialData>();
    EXPECT_EQ(data->userId, userId);
    EXPECT_EQ(data->username, "Şimşekler");
    EXPECT_EQ(data->CurrentWeek->No, 19);
    EXPECT_GT(data->weeklyUserPoint, 0);

    QFile file(folder.filePath("accounts.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString stored = file.readAll();
    // Looks through the file's whole text, so a secret stored under any key fails the test.
    EXPECT_FALSE(stored.contains(token) || stored.contains(server->Settings().demoPassword));
}

// The constructor must throw rather than begin with no accounts, because a later save would then
// replace a file that might still be repaired.
TEST_F(SignInTest, ADamagedAccountFileStopsTheServerAndIsKept)
{
    QFile file(folder.filePath("accounts.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\"acc");
    file.close();
    EXPECT_THROW(DevServer({.dataDir = folder.path()}), std::runtime_error);
    // The five bytes written above are all still there, so the failed start neither emptied nor
    // rewrote the file.
    EXPECT_EQ(file.size(), 5);
}

// The streak's gift, and its popup, come after a second week in a row with a squad, not after a player's first.
TEST_F(SignInTest, TheStreakGiftComesAfterASecondWeekInARow)
{
    server->SetPopups(true);
    const Player player = server->NewPlayer();
    // Both rounds take the same steps, so only the weeks behind the player differ: the first
    // sign-in adds nothing to the budget, the second adds StreakGift.
    for (const bool secondWeek : {false, true}) {
        server->SaveSquad(player.id);
        server->EndWeek();
        const int week = server->CurrentWeek();
        // Looks the account up anew at each call, for the same week, so that the difference of two
        // calls is what happened between them.
        const auto budget = [&] { return server->State().accounts.WithId(player.id)->Budget(week); };
        const std::int64_t before = budget();
        // Drops the frames of the round before and of the week's end, so that the count below sees
        // this sign-in's alone.
        inbox.clear();
        SignIn(player);
        EXPECT_EQ(Receive<Opcodes::WeeklyRankingInfo>()->Week, week - 1);
        Receive<Opcodes::NewBadges>();
        Ask<Opcodes::ServerTime>(); // all that the sign-in pushed has come by its answer
        EXPECT_EQ(std::ranges::count(inbox, Opcodes::InitialRewardPopups, &AnswerFrame::opcode), secondWeek ? 1 : 0)
            << "second week " << secondWeek;
        EXPECT_EQ(budget() - before, secondWeek ? Account::StreakGift : 0) << "second week " << secondWeek;
    }
}

// A day's card keeps the advert watched on it at every later opening of the calendar, as the budget keeps it: the
// cards collected add up to what the calendar paid.
TEST_F(SignInTest, TheCalendarsCardsKeepTheAdvertsOfTheirDays)
{
    server->SetPopups(true);
    const Player player = server->NewPlayer();
    // Adds up what the ledger says was paid for daily logins, the gift and the advert's part being
    // separate entries.
    const auto paid = [&] {
        std::int64_t sum = 0;
        for (const LedgerEntry& entry : server->State().accounts.WithId(player.id)->ledger)
            if (entry.source == BudgetSource::DailyLogin || entry.source == BudgetSource::DailyLoginAdvert)
                sum += entry.amount;
        return sum;
    };
    // The advert is watched on the first and third day but not on the second. A calendar that
    // applied the latest choice to all its cards would be wrong from the second day on.
    for (const bool advert : {true, false, true}) {
        SignIn(player);
        Ask<Opcodes::GetDailyLogin>();
        if (advert)
            Ask<Opcodes::DailyLoginAdPopup>();
        const DataFollowUp streak = Ask<Opcodes::DailyLoginMission>()->DataFollowUp.value();
        std::int64_t collected = 0;
        for (const DataDailyLoginGift& gift : streak.DataDailyLoginGiftList.value())
            collected += gift.Status == DailyLoginStatusType::Claimed ? gift.Prize : 0;
        EXPECT_EQ(collected, paid()) << "day " << streak.TodayIndex;
        // Moves on to the next day, so that the next round collects another card.
        Step(24h);
    }
}

TEST_F(SignInTest, AnEmailAccountNeedsItsPasswordAndItsConfirmation)
{
    EXPECT_EQ(ErrorFor<Opcodes::Authentication>({"device", "forged"}), int(AuthenticationErrorCodes::TokenIsNotValid));
    // The last argument leaves the address unconfirmed, which the right password runs into below.
    server->NewEmailPlayer("ada@example.com", "Secret1!", false);
    const ReceiveDataLogin form{"ada@example.com", "Secret1!"};
    // A wrong password gets the same error as an unknown user. That the address is unconfirmed is
    // told only to one who has the password.
    EXPECT_EQ(ErrorFor<Opcodes::LoginWithEmailPassword>({form.email, "Wrong1!"}),
              int(LoginErrorCodes::NoUserWithGivenCredentials));
    EXPECT_EQ(ErrorFor<Opcodes::LoginWithEmailPassword>(form), int(LoginErrorCodes::EmailIsNotVerified));

    Ask<Opcodes::ResendVerificationEmail>(form);
    // A wrong code is refused but does not use up the right one, which the next request still
    // confirms with.
    EXPECT_EQ(Http("GET", "/confirm-email?email=ada@example.com&code=0").first, 400);
    EXPECT_EQ(Http("GET", "/confirm-email?email=ada@example.com&code=" + server->LastCode()).first, 200);
    // Here -1 means no error: the form refused before now signs in.
    EXPECT_EQ(ErrorFor<Opcodes::LoginWithEmailPassword>(form), -1);
}

TEST_F(SignInTest, GreetingsComeOnceAndAnnouncementsUntilTheyAreSeen)
{
    server->SetPopups(true);
    const Player demo = server->DemoPlayer();
    SignIn(demo);
    EXPECT_EQ(Receive<Opcodes::WeeklyRankingInfo>()->Week, 17);
    EXPECT_TRUE(Next(Opcodes::NewBadges) && Next(Opcodes::InitialRewardPopups));

    SignIn(demo);
    const AnnouncementData announcement = Receive<Opcodes::ShowAnnouncement>()->front();
    EXPECT_NE(announcement.Category, Welcome) << "one who has played is no newcomer";
    const Guid first = announcement.Id;
    // Nothing marked the announcement as shown, so the same one must lead again; once it is
    // marked, another takes its place.
    SignIn(demo);
    EXPECT_EQ(Receive<Opcodes::ShowAnnouncement>()->front().Id, first);
    Ask<Opcodes::MarkAnnouncementAsShown>(first);
    SignIn(demo);
    EXPECT_NE(Receive<Opcodes::ShowAnnouncement>()->front().Id, first);
    // The three sign-ins since the first have brought no further ranking.
    EXPECT_FALSE(Next(Opcodes::WeeklyRankingInfo));

    const Player newcomer = server->NewPlayer();
    SignIn(newcomer);
    const AnnouncementData greeting = Receive<Opcodes::ShowAnnouncement>()->front();
    EXPECT_EQ(greeting.Category, Welcome);
    const Guid welcome = greeting.Id;
    Ask<Opcodes::MarkAnnouncementAsShown>(welcome);
    SignIn(newcomer);
    const AnnouncementData later = Receive<Opcodes::ShowAnnouncement>()->front();
    EXPECT_NE(later.Id, welcome);
    // That a new week is here is said in the first session of a week only, and again in the next week's.
    constexpr int NewWeek = 0;
    EXPECT_NE(later.Category, NewWeek) << "the week did not change";
    server->EndWeek();
    SignIn(newcomer);
    EXPECT_EQ(Receive<Opcodes::ShowAnnouncement>()->front().Category, NewWeek);
}

TEST_F(SignInTest, AGiftIsAnnouncedToThoseWhoHaveIt)
{
    constexpr int ProtectionGift = 5;
    constexpr int LegendGift = 6;
    server->SetPopups(true);
    const Player player = server->NewPlayer();
    const auto announced = [&](const Player& who) {
        SignIn(who);
        return Receive<Opcodes::ShowAnnouncement>()->front();
    };
    // The welcome is not marked as shown, so it waits behind the gifts and leads again once both
    // of them are marked.
    EXPECT_EQ(announced(player).Category, Welcome);

    server->GrantJoker(player.id, JokerRewardTypes::ProtectionCard);
    ASSERT_TRUE(server->Purchase(player.id, "kestrova.legend_weekly"));
    // The order is the server's and not that of the grants: the protection card was given first
    // but is announced second.
    for (const int gift : {LegendGift, ProtectionGift}) {
        const AnnouncementData announcement = announced(player);
        EXPECT_EQ(announcement.Category, gift);
        Ask<Opcodes::MarkAnnouncementAsShown>(announcement.Id);
    }
    EXPECT_EQ(announced(player).Category, Welcome);

    // Announced by hand, the protection gift gives the card.
    const Player other = server->NewPlayer();
    SignIn(other);
    EXPECT_EQ(Receive<Opcodes::ShowAnnouncement>()->front().Category, Welcome);
    // The announcement reaches a player already signed in, with no new sign-in. The sign-in after
    // it shows that the gift now goes ahead of the welcome, which is still unmarked.
    server->Announce({ProtectionGift});
    EXPECT_EQ(Receive<Opcodes::ShowAnnouncement>()->front().Category, ProtectionGift);
    EXPECT_EQ(announced(other).Category, ProtectionGift) << "the card is held now";
}

TEST_F(SignInTest, TheServersTextsFollowThePlayersLanguage)
{
    server->SetPopups(true);
    const Player player = server->NewPlayer();
    // The language is changed before the player authenticates, so the name and announcements
    // pushed by that sign-in are already written in it.
    const auto greeting = [&](AvailableLanguages language) {
        Ask<Opcodes::ChangeLanguage>(language);
        Ask<Opcodes::Authentication>({.udId = "device", .token = player.token});
        QStringList texts{Text(Receive<Opcodes::GetInitialData>()->username).section(' ', 0, 0)};
        const auto announcements = Receive<Opcodes::ShowAnnouncement>();
        for (const auto& announcement : announcements.value()) {
            // Keeps the first four words of a text that names a sum, such as "You get €100.00M
            // every". The lists compared below have two entries, so exactly one announcement may
            // name a sum.
            if (Text(announcement.Description).contains("€"))
                texts.append(Text(announcement.Description).section(' ', 0, 3));
        }
        return texts;
    };
    // The amount follows the language too, with a decimal comma in Turkish and a point in English.
    EXPECT_EQ(greeting(AvailableLanguages::Turkish), QStringList({"Takım", "Her hafta €100,00M bütçe"}));
    EXPECT_EQ(greeting(AvailableLanguages::English), QStringList({"Team", "You get €100.00M every"}));
}

} // namespace

} // namespace kestrova::devserver
