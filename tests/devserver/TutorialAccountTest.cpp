/*
 * Checks what a player has at different stages of the tutorial: the finished flags in the initial
 * data, the name, the squad, and the marked crest and stadium. Players are made by signing up as a
 * guest, by the server's own helpers, by seeding or by the HTTP control, and are then examined
 * through the requests a client sends. Initial data is a pushed frame, so a test signs in or has
 * it pushed again before it reads the flags.
 */
#include "ServerRig.h"

#include "devserver/views/CustomisationViews.h"

namespace kestrova::devserver {

namespace {

using TutorialAccountTest = ServerRig;

// An empty list counts as having nothing marked.
bool AnyMarked(const OptionalList<DataEmblemList>& list)
{
    return std::ranges::any_of(Items(list), &DataEmblemList::IsSelected);
}

bool AnyMarked(const OptionalList<DataStadiumLogo>& list)
{
    return std::ranges::any_of(Items(list), &DataStadiumLogo::IsSelected);
}

TEST_F(TutorialAccountTest, ANewPlayerHasEveryTutorialAheadUntilReportingEachOne)
{
    Start({.tutorials = true});
    Ask<Opcodes::LoginAsGuest>({.DeviceId = "new phone"});
    const auto initial = Receive<Opcodes::GetInitialData>();
    DataSideTutorials tutorials = *initial->Tutorials;
    // The fold covers all the flags VisitKeys hands over, so a tutorial added there is checked
    // here without a change.
    tutorials.VisitKeys([](auto&... finished) { EXPECT_FALSE((finished || ...)); });
    EXPECT_FALSE(initial->isUsernameChanged);
    // The gift is in the budget from the start, before its announcement is read or marked.
    EXPECT_EQ(initial->weeklyBudget, Account::BaseBudget + NewUserGift);

    // The welcome's gift comes in the announcements, which nobody asked for, and its budget is the one granted.
    const std::vector<AnnouncementData> announcements = *Receive<Opcodes::ShowAnnouncement>();
    // Guards the indexing below, which would be undefined on an empty list.
    ASSERT_EQ(announcements.size(), 1U);
    EXPECT_EQ(announcements[0].TagType, TagType::NewUsers);
    EXPECT_EQ(announcements[0].ExtraBudget, NewUserGift);

    // Nothing is chosen yet, so the tutorial leads to the crest and the stadium.
    const DataEmblemListNew emblems = *Ask<Opcodes::GetArmaData>();
    EXPECT_FALSE(AnyMarked(emblems.Icons) || AnyMarked(emblems.Backgrounds));
    EXPECT_FALSE(AnyMarked(Ask<Opcodes::GetStadiumData>()->Logos));
    // IconId(1) is the id of the icon at index 1, so the entry [1] read back below must be the
    // marked one.
    EXPECT_EQ(Ask<Opcodes::SetArmaData>(DataSetUserEmblem{Offer::BackgroundId(2), Offer::IconId(1), "3", "4"}), true);
    EXPECT_TRUE(Items(Ask<Opcodes::GetArmaData>()->Icons)[1].IsSelected);

    EXPECT_EQ(Ask<Opcodes::TutorialIsOver>("Main"), (DataTutorialResponse{"Main", true}));
    // Without this the welcome would come again with the next sign-in, and the last check of the
    // test would fail.
    Ask<Opcodes::MarkAnnouncementAsShown>(announcements[0].Id);
    server->SignIn(initial->userId);
    const auto later = Receive<Opcodes::GetInitialData>();
    EXPECT_TRUE(later->Tutorials->isMainTutorialFinished);
    // Reporting Main finishes that tutorial alone.
    EXPECT_FALSE(later->Tutorials->isPanelStoreTutorialFinished);
    EXPECT_FALSE(Next(Opcodes::ShowAnnouncement));
}

TEST_F(TutorialAccountTest, PlayersOfTheTestsAndThoseSigningUpWithTutorialsOffHaveNone)
{
    SignIn(server->NewPlayer());
    server->PushSample(Opcodes::GetInitialData);
    DataSideTutorials tutorials = *Receive<Opcodes::GetInitialData>()->Tutorials;
    // The opposite of a new player's check: here one unfinished flag is enough to fail.
    tutorials.VisitKeys([](auto&... finished) { EXPECT_TRUE((finished && ...)); });
    EXPECT_TRUE(AnyMarked(Ask<Opcodes::GetArmaData>()->Icons));
    EXPECT_TRUE(AnyMarked(Ask<Opcodes::GetStadiumData>()->Logos));
}

TEST_F(TutorialAccountTest, EachResumePointHasWhatCameBeforeIt)
{
    // A resume point, and whether a player placed there has a saved squad, a changed name, a
    // marked crest and a marked stadium.
    struct Case
    {
        TutorialPoint point;
        bool squad, named, crest, stadium;
    };
    using enum TutorialPoint;
    // The points do not simply add up: Stadium has a squad and a name but no crest, and LooksOnly,
    // NameOnly and CrestOnly have no squad at all.
    for (const Case& point : {Case{Fresh, false, false, false, false}, Case{Saved, true, false, false, false},
                              Case{Named, true, true, false, false}, Case{Crest, true, true, true, false},
                              Case{Stadium, true, true, false, true}, Case{Tour, true, true, true, true},
                              Case{LooksOnly, false, true, true, true}, Case{NameOnly, false, true, false, false},
                              Case{CrestOnly, false, false, true, false}}) {
        // Names the point in a failure's message, as the checks below are the same lines for all
        // of them.
        SCOPED_TRACE(NameOf(point.point).toStdString());
        const Player player = server->NewTutorialPlayer(point.point);
        SignIn(player);
        server->PushSample(Opcodes::GetInitialData);
        const auto initial = Receive<Opcodes::GetInitialData>();
        EXPECT_FALSE(initial->Tutorials->isMainTutorialFinished);
        EXPECT_EQ(initial->isUsernameChanged, point.named);
        const auto squad = Ask<Opcodes::GetSquad>({player.id, initial->CurrentWeek->Id, 0});
        // No answer and an answer without players both count as having no squad.
        EXPECT_EQ(squad && !Items(squad->players).empty(), point.squad);
        EXPECT_EQ(AnyMarked(Ask<Opcodes::GetArmaData>()->Icons), point.crest);
        EXPECT_EQ(AnyMarked(Ask<Opcodes::GetStadiumData>()->Logos), point.stadium);
        // Frames left over from this player would otherwise be read as the next one's.
        inbox.clear();
    }
}

TEST_F(TutorialAccountTest, SeededAccountsAndTheControlSignInAtAResumePoint)
{
    // The test creates no account for this sign-in: the server seeds one for the point, with the
    // demo password.
    Ask<Opcodes::LoginWithEmailPassword>(
        {.email = TutorialAccountEmail(TutorialPoint::Named), .password = server->Settings().demoPassword});
    EXPECT_TRUE(Receive<Opcodes::GetInitialData>()->isUsernameChanged);

    EXPECT_EQ(Http("POST", "/control/account?email=ada@example.com&password=Secret1!&tutorial=crest").first, 200);
    // An unknown resume point is refused rather than replaced by a default.
    EXPECT_EQ(Http("POST", "/control/account?email=bo@example.com&password=Secret1!&tutorial=later").first, 400);
    // Drops the seeded account's frames, so that the initial data read below is the new account's.
    inbox.clear();
    Ask<Opcodes::LoginWithEmailPassword>({.email = "ada@example.com", .password = "Secret1!"});
    const auto initial = Receive<Opcodes::GetInitialData>();
    EXPECT_FALSE(initial->Tutorials->isMainTutorialFinished);
    EXPECT_TRUE(AnyMarked(Ask<Opcodes::GetArmaData>()->Icons));
    EXPECT_FALSE(AnyMarked(Ask<Opcodes::GetStadiumData>()->Logos));
}

TEST_F(TutorialAccountTest, TheTutorialsAutoCompleteIsMarkedAndFillsTheSquad)
{
    const Player player = server->NewTutorialPlayer();
    SignIn(player);
    SendDataSetSquad squad{.index = 0, .formationPresetId = 0, .IsTutorial = true};
    const auto filled = Ask<Opcodes::AutoFillSquad>(squad);
    EXPECT_FALSE(Items(filled->players).empty());
    // Looks at the request as the server recorded it, which shows that the mark survived the way
    // there.
    EXPECT_EQ(server->Requests<Opcodes::AutoFillSquad>().back().IsTutorial, true);
}

} // namespace

} // namespace kestrova::devserver
