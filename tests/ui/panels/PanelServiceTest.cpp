/*
 * Checks how panel opens are joined, announced, failed and logged, and how a link opens a panel.
 * The tests keep the returned tasks, let frames or a server answer pass, and compare the results
 * with the screens found, the PanelActivated announcements and the log. Providers come from the
 * rig's constructor or are bound by the test to a type that the rig leaves free. Log counts add up
 * over a whole test, so an earlier step is part of a later number.
 */
#include "platform/AppLinks.h"
#include "protocol/records/CustomisationRecords.h"
#include "ui/panels/PanelRig.h"
#include "ui/panels/links/DeepLinkManager.h"

namespace kestrova {

using PanelServiceTest = PanelRig;

TEST_F(PanelServiceTest, OpensOfOneFrameShareOnePanelThatShowsTheLastData)
{
    QStringList announced;
    PanelService::PanelActivated.Subscribe(
        &owner, [&](PanelTypes, MyUI*, const PanelData& data) { announced << data.As<Note>()->url; });
    const PanelTask first = PanelService::OpenPanel(PanelTypes::Leagues, Note{"A"});
    const PanelTask second = PanelService::OpenPanel(PanelTypes::Leagues, Note{"B"});
    const PanelTask third = PanelService::OpenPanel(PanelTypes::Leagues);
    // Opening builds nothing within the call itself, so all three calls are made before a screen
    // exists and can share one.
    EXPECT_FALSE(Find<SampleScreen>());

    EXPECT_EQ(Await(first), Await(second));
    EXPECT_EQ(first.Result(), Await(third));
    EXPECT_EQ(FindAll<SampleScreen>().size(), 1);
    // The second open's note wins over the first, and the third, which has no data, doesn't wipe
    // it. The announcement is made once and carries the first open's data.
    EXPECT_EQ(Current()->note, "B");
    EXPECT_EQ(announced, QStringList{"A"});
    // TestBody is the method that TEST_F puts the body in. The third open has no data, so its call
    // doesn't match this text and the count is 2.
    EXPECT_EQ(Logged("Opening panel Leagues with data from PanelServiceTest.cpp class, TestBody method"), 2);
}

TEST_F(PanelServiceTest, AFailedOpenLeavesNothingInFlightOrOnScreen)
{
    const auto gap = static_cast<PanelTypes>(9);
    Providers::Plain<SampleScreen>(PanelTypes::Quiz, [](SampleScreen&) { throw Error("unfit"); });

    EXPECT_EQ(FailureOf(PanelService::OpenPanel(gap)), "Invalid panel type: 9");
    EXPECT_TRUE(FailureOf(PanelService::OpenPanel(PanelTypes::CardGame)).contains("not implemented"));
    // Profile does have a provider, but one that needs a Note, so an open without data ends like
    // one for a type with no provider.
    EXPECT_TRUE(FailureOf(PanelService::OpenPanel(PanelTypes::Profile)).contains("not implemented"));
    // Leagues takes no data or a Note. Data of another kind is refused and not taken for an open
    // without data.
    EXPECT_EQ(FailureOf(PanelService::OpenPanel(PanelTypes::Leagues, PanelInfoDetailProvider::Data{})),
              "Invalid data type for PanelLeaguesProvider");
    const PanelTask opener = PanelService::OpenPanel(PanelTypes::Quiz);
    // This open joins the one still in flight, so both tasks must end with the error that the
    // callback threw.
    EXPECT_EQ(FailureOf(PanelService::OpenPanel(PanelTypes::Quiz)), "unfit");
    EXPECT_EQ(FailureOf(opener), "unfit");

    for (const PanelTypes type :
         {gap, PanelTypes::Default, PanelTypes::CardGame, PanelTypes::Leagues, PanelTypes::Quiz})
        EXPECT_FALSE(PanelService::IsOpening(type));
    EXPECT_FALSE(PanelService::IsRegistered(PanelTypes::CardGame));
    // The callback throws when the Quiz screen already exists, so this also proves that the
    // half-filled screen was removed.
    EXPECT_FALSE(Find<SampleScreen>());
}

TEST_F(PanelServiceTest, DefaultOpensNoPanelButIsAnnounced)
{
    std::vector<std::pair<PanelTypes, MyUI*>> announced;
    PanelService::PanelActivated.Subscribe(
        &owner, [&](PanelTypes type, MyUI* panel, const PanelData&) { announced.emplace_back(type, panel); });
    const PanelTask first = PanelService::OpenPanel(PanelTypes::Default);
    const PanelTask joined = PanelService::OpenPanel(PanelTypes::Default);

    EXPECT_EQ(Await(first), nullptr);
    EXPECT_EQ(Await(joined), nullptr);
    // Two joined opens give one announcement, and its panel is null. A null result counts as
    // success here, which is why no failure may be logged.
    EXPECT_EQ(announced, (std::vector<std::pair<PanelTypes, MyUI*>>{{PanelTypes::Default, nullptr}}));
    EXPECT_FALSE(PanelService::IsOpening(PanelTypes::Default));
    EXPECT_FALSE(Current());
    EXPECT_EQ(Logged("Failed to open panel"), 0);
    // A later open runs the provider again.
    EXPECT_EQ(Await(PanelService::OpenPanel(PanelTypes::Default)), nullptr);
    EXPECT_EQ(announced.size(), 2u);
}

TEST_F(PanelServiceTest, AFetchingProviderSurvivesAnErrorAndALostConnection)
{
    int filled = 0;
    Providers::Fetching<SampleScreen, Opcodes::GetStadiums>(PanelTypes::Stadium,
                                                            [&](SampleScreen&, const auto&) { ++filled; });
    SignIn();

    server.Fail(Opcodes::GetStadiums, 3, devserver::Times::Once);
    // The server refuses this request once with error 3, and the failure's whole message is that
    // number.
    EXPECT_EQ(FailureOf(PanelService::OpenPanel(PanelTypes::Stadium)), "3");

    server.Silence(Opcodes::GetStadiums, devserver::Times::Once);
    const PanelTask lost = PanelService::OpenPanel(PanelTypes::Stadium);
    // The count includes the refused request, so 2 means that the unanswered one has reached the
    // server. Dropping the connection earlier would test an open that had not asked yet.
    Expect([&] { return server.Count(Opcodes::GetStadiums) == 2; }, "the second request");
    DropConnection();
    // Checked without letting further frames pass: the lost connection itself must end the open,
    // or its caller would wait forever.
    EXPECT_TRUE(lost.IsDone() && !lost.Succeeded());

    server.Override<Opcodes::GetStadiums>(std::vector<ReceiveDataStadium>(1));
    SignIn();
    EXPECT_TRUE(Open(PanelTypes::Stadium));
    // The callback ran for the answered request alone, not for the refused or the lost one.
    EXPECT_EQ(filled, 1);
}

TEST_F(PanelServiceTest, AWaitingProviderOpensWhenReadyUnlessARestartCameFirst)
{
    bool ready = false;
    Providers::Waiting<SampleScreen>(
        PanelTypes::ArenaRanking, [&] { return ready; }, [](SampleScreen&) {});
    const PanelTask abandoned = PanelService::OpenPanel(PanelTypes::ArenaRanking);
    Frames(3);
    // Ends an open whose condition never came true. The same type must be free to open again
    // afterwards.
    PanelService::FailWaitingOpens();
    EXPECT_TRUE(abandoned.Failed());

    const PanelTask waiting = PanelService::OpenPanel(PanelTypes::ArenaRanking);
    Frames(3);
    EXPECT_FALSE(waiting.IsDone());
    ready = true;
    Await(waiting);
    // Once `ready` is true, the abandoned open must not wake up and build a second screen.
    EXPECT_EQ(FindAll<SampleScreen>().size(), 1);
}

TEST_F(PanelServiceTest, ALinkOpensItsPanelOnceAndEndsWhenThatIsLeft)
{
    // Raises the link, then takes the pending action and runs it at once. The returned task ends
    // when the visit to the linked panel is over.
    const auto follow = [](const QString& url) {
        AppLinks::Instance()->LinkReceived.Raise(url);
        return DeepLinkManager::Instance()->GetPendingDeepLink()();
    };
    for (const char* url : {"kestrova://panel_open/abc", "kestrova://panel_open/", "kestrova://panel_open/4/6",
                            "kestrova://panel_open//46", "kestrova://other/1", "no link", "https://example.test/a"})
        EXPECT_TRUE(follow(url).Succeeded()) << url;
    // Default opens no panel, so there is nothing to wait for.
    const Task<> toNothing = follow("kestrova://panel_open/0");
    Frames(2);
    EXPECT_TRUE(toNothing.Succeeded());
    EXPECT_FALSE(Current());
    // The text is matched as a part of the logged line, so the four are the paths abc, the empty
    // one, 4/6 and /46. The next check picks out 4/6 by its full path.
    EXPECT_EQ(Logged("Panel id for open panel should be integer: /"), 4);
    EXPECT_EQ(Logged("Panel id for open panel should be integer: /4/6"), 1);
    EXPECT_EQ(Logged("No strategy found for authority: other"), 1);
    EXPECT_EQ(urlOpener->opened, QStringList{"https://example.test/a"});
    // A number that opens nothing without a record: the link ends with the reason logged.
    ASSERT_FALSE(PanelService::ProviderOf(PanelTypes::Recap).open);
    const Task<> toNoScreen = follow(Format("kestrova://panel_open/{0}", static_cast<int>(PanelTypes::Recap)));
    Frames(2);
    EXPECT_TRUE(toNoScreen.Succeeded());
    EXPECT_EQ(Logged("DeepLink - Panel Recap did not open"), 1);
    // An open that a button lets go is logged once, by the panel service.
    PanelService::OpenPanel(PanelTypes::Recap);
    Frames(2);
    // One line comes from the link and one from the open whose task was let go. The link adds a
    // line of its own, and neither error may turn up again as unhandled.
    EXPECT_EQ(Logged("[PanelService] Failed to open panel Recap"), 2);
    EXPECT_EQ(Logged("Unhandled error"), 0);

    // This link is raised but not followed. The next one takes its place, and nothing is left
    // pending once that has been taken.
    AppLinks::Instance()->LinkReceived.Raise("kestrova://panel_open/15");
    const Task<> visit = follow("kestrova://panel_open/46");
    EXPECT_FALSE(DeepLinkManager::Instance()->HasPendingDeepLink());
    Frames(2);
    EXPECT_EQ(StandalonePanelService::CurrentPanelType(), PanelTypes::Home);
    // The task stays open while the linked Home panel is current and ends when opening Missions
    // leaves it.
    EXPECT_FALSE(visit.IsDone());
    Open(PanelTypes::Missions);
    EXPECT_TRUE(visit.Succeeded());
}

} // namespace kestrova
