/*
 * Drives the ranking screen from a signed-in session against a test server, and compares what the
 * list, the headers and the own row show with the requests the server counted and with the
 * session's own state. A test brings the screen up through Open or by taps from Home, changes the
 * tab, week or season half through the screen's controls, and reads the list back through Shown.
 * The fixture records the teams that are opened, so a tapped row can be matched with its team.
 * Request counts add up until ClearRequests.
 */
#include "core/Culture.h"
#include "devserver/World.h"
#include "foundation/language/Language.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "screens/home/PanelHome.h"
#include "screens/rankings/PanelRanking.h"
#include "screens/settings/menu/PanelSideBar.h"
#include "support/journey/Journey.h"
#include "ui/dialogs/info/DialogArenaInfo.h"
#include "ui/panels/data/ProfilePanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "ui/panels/navigation/StandalonePanelService.h"
#include "user/details/ProfileColorList.h"
#include "user/state/ServerSwitches.h"
#include "user/state/SessionWeek.h"
#include "user/state/UserIdentity.h"
#include "user/state/UserProfile.h"

namespace kestrova {

class RankingTest : public Journey
{
public:
    RankingTest()
    {
        // The team details are another feature's screen, or the rig's stand-in for it.
        PanelService::PanelActivated.Subscribe(&owner, [this](PanelTypes type, MyUI*, const PanelData& data) {
            // The handler hears of other panels too, so the type is checked before the data is
            // read as a team's. Nothing clears the list during a test: the newest team is at the
            // back.
            if (type == PanelTypes::TeamDetails)
                teamsOpened.append(Require(data.As<PanelTeamDetailsProvider::Data>(), "the team").dataUserTeamDetails);
        });
    }

    PanelRanking* Screen() { return Find<PanelRanking>(); }
    NewInnerPanelRanking& List() { return Screen()->List(); }

    void Open(PanelTypes type)
    {
        Await(PanelService::OpenPanel(type));
        WaitFor<PanelRanking>();
        Settle();
        // The tabs ignore taps for a second after a switch. With that second spent here, a test
        // can tap a tab right after Open.
        Advance(1s);
        Settle();
    }

    /// The team names that the list shows, banners left out, and where the banners stand.
    QStringList Shown()
    {
        QStringList shown;
        // An entry is either a banner or a team's row. A banner is listed as the word "banner" at
        // its own index, so with three rows ahead of it indexOf gives 3. An empty result means
        // neither rows nor banners.
        for (const RankingEntry& entry : List().Entries())
            shown.append(std::holds_alternative<BannerTypes>(entry)
                             ? "banner"
                             : Text(std::get<ReceiveDataUserRankingDetails>(entry).teamName));
        return shown;
    }

    // The dropdown is keyed by the week's id as text, so the number is looked up first; it has to
    // be a week the session knows, since the result is dereferenced. Only Settle follows, so an
    // answer held back by SetDelay is still on its way when this returns.
    void ChooseWeek(int number)
    {
        Screen()->WeekHeader()->Dropdown()->Select(ToText(EnvironmentVariable::Instance()->GetWeek(number)->Id));
        Settle();
    }

    static bool Visible(QQuickItem* item) { return item && item->isVisible(); }

    QList<DataUserTeamDetails> teamsOpened;
};

TEST_F(RankingTest, AWeekIsAskedForOnceAndItsRowsOpenTheirTeams)
{
    LaunchSignedIn();
    Open(PanelTypes::WeeklyRanking);
    const auto asked = server.Requests<Opcodes::GetUserRankingDetails>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.back().RankingType, 3);
    EXPECT_EQ(asked.back().WeekId, EnvironmentVariable::Instance()->TryGetPenultimateWeek().Id);

    const QStringList shown = Shown();
    // Three rows fill 0 to 2, the banner takes 3, rows four to seven fill 4 to 7, and the second
    // banner takes 8. Twelve entries leave three more behind it, so neither banner is merely the
    // end of the list.
    ASSERT_GE(shown.size(), 12);
    EXPECT_EQ(shown.indexOf("banner"), 3) << "after the third row";
    EXPECT_EQ(shown.lastIndexOf("banner"), 8) << "and after the seventh";
    EXPECT_TRUE(Visible(Field("txtUserTeamRanking")));
    EXPECT_NE(TextOf("txtUserTeamName"), "");

    ChooseWeek(3);
    EXPECT_EQ(server.Count(Opcodes::GetUserRankingDetails), 2);
    const QStringList third = Shown();
    EXPECT_NE(third, shown);
    server.ClearRequests();
    ChooseWeek(EnvironmentVariable::Instance()->TryGetPenultimateWeek().No);
    EXPECT_EQ(server.Count(Opcodes::GetUserRankingDetails), 0) << "a week seen before comes from the cache";
    EXPECT_EQ(Shown(), shown);

    // Another user's row asks for his team; the own row needs nobody.
    const QList<ViewUserRankingDetail*> cells = FindAll<ViewUserRankingDetail>();
    // ViewUserRankingMyDetail derives from ViewUserRankingDetail, so FindAll returns the own row
    // among the others. The cast keeps it out, which matters if the own place is 1 as well.
    const auto first = std::ranges::find_if(cells, [](ViewUserRankingDetail* cell) {
        return !qobject_cast<ViewUserRankingMyDetail*>(cell) && cell->Data().userRanking == 1;
    });
    ASSERT_NE(first, cells.end());
    const std::optional<Guid> firstId = (*first)->Data().userId;
    Tap(*first);
    Settle();
    ASSERT_EQ(server.Requests<Opcodes::GetUserTeamDetails>().size(), 1u);
    EXPECT_EQ(server.Requests<Opcodes::GetUserTeamDetails>().back(), firstId);
    ASSERT_EQ(teamsOpened.size(), 1);
    EXPECT_EQ(teamsOpened.back().userId, firstId);

    LeaveScreen(PanelTypes::TeamDetails);
    WaitFor<PanelRanking>();
    Advance(1s);
    server.ClearRequests();
    Tap(Field("userRankingButton", Find<ViewUserRankingMyDetail>()));
    Expect([] { return StandalonePanelService::CurrentPanelType() == PanelTypes::TeamDetails; }, "the own team");
    EXPECT_EQ(server.Count(Opcodes::GetUserTeamDetails), 0);
    // The requests were cleared before this tap, but teamsOpened goes on counting: one team from
    // the first row, two with the own one.
    ASSERT_EQ(teamsOpened.size(), 2);
    EXPECT_EQ(teamsOpened.back().userId, UserIdentity::Instance()->UserId());
}

// Each tab shows its own banners, whatever the other tab is offered.
TEST_F(RankingTest, TheWeeklyListShowsTheWeeksBannersAndNotTheGeneralOnes)
{
    LaunchSignedIn();
    // Each round filters this copy of the full offer. Filtering what the round before left would
    // fail: the first round keeps only the general banners, so the second would find no weekly
    // ones to keep.
    const std::vector<DataBannerSource> offered = ServerSwitches::Instance()->DataBannerSource();
    const auto offerOnly = [&offered](std::initializer_list<BannerTypes> types) {
        std::vector<DataBannerSource> kept;
        std::ranges::copy_if(offered, std::back_inserter(kept), [types](const DataBannerSource& banner) {
            return std::ranges::find(types, banner.BannerType) != types.end();
        });
        ServerSwitches::Instance()->SetDataBannerSource(kept);
    };
    using enum BannerTypes;
    for (const bool weekly : {false, true}) {
        offerOnly(weekly ? std::initializer_list{WeeklyRankingFirstBanner, WeeklyRankingSecondBanner}
                         : std::initializer_list{GeneralRankingFirstBanner, GeneralRankingSecondBanner});
        Open(PanelTypes::WeeklyRanking);
        EXPECT_EQ(Shown().count("banner"), weekly ? 2 : 0) << weekly;
        // The old screen must be gone before the next round, or WaitFor in Open could find it
        // instead of the new one.
        Screen()->DeActivate();
        WaitUntilGone<PanelRanking>();
    }
}

TEST_F(RankingTest, ALateAnswerBelongsToTheChoiceThatAskedAndTheSearchToWhatIsChosen)
{
    LaunchSignedIn();
    Open(PanelTypes::WeeklyRanking);
    ChooseWeek(3);
    const QStringList third = Shown();

    // Week 3 is already cached and needs no answer, so only week 5 is slow. It is chosen, then
    // left for week 3 at once; its answer comes after 400 ms, within the second that passes below,
    // when week 3 is the choice again.
    server.SetDelay(Opcodes::GetUserRankingDetails, 400ms);
    ChooseWeek(5);
    ChooseWeek(3);
    Advance(1s);
    Settle();
    EXPECT_EQ(Shown(), third) << "week 5's answer came while week 3 was chosen";
    server.SetDelay(Opcodes::GetUserRankingDetails, 0ms);
    // The late answer must stay out of week 3's list, yet not be thrown away. Clearing here lets
    // the next count show whether choosing week 5 again has to ask once more.
    server.ClearRequests();
    ChooseWeek(5);
    EXPECT_EQ(server.Count(Opcodes::GetUserRankingDetails), 0) << "week 5's answer was kept for it";
    const QStringList fifth = Shown();
    EXPECT_NE(fifth, third);

    // A name of week 3's top that week 5 does not list is not found in week 5.
    QString onlyInThird;
    for (const QString& name : third)
        if (name != "banner" && !fifth.contains(name))
            onlyInThird = name;
    ASSERT_FALSE(onlyInThird.isEmpty());
    auto* search = List().property("iFSearchUsername").value<InputField*>();
    search->EditEnded.Raise(onlyInThird);
    EXPECT_TRUE(Shown().isEmpty());
    // The first entry is a team, as no banner stands before the third row. The result is compared
    // with a list of one, so a search also has to leave the banners out.
    const QString inFifth = fifth.at(0);
    search->EditEnded.Raise(inFifth);
    EXPECT_EQ(Shown(), QStringList({inFifth}));
    search->EditEnded.Raise("");
    EXPECT_EQ(Shown(), fifth);
}

// An empty list says that nobody is ranked; a search that finds nothing says so instead, and not the other.
struct EmptyLook
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must differ between the cases.
    const char* what;
    bool emptyList;
    const char* search;
    const char* says;
    const char* saysNot;
};

// GoogleTest finds this through the type's namespace and prints the case's name with it on a
// failure, where it would otherwise dump the struct's bytes.
void PrintTo(const EmptyLook& look, std::ostream* out)
{
    *out << look.what;
}

class RankingEmptyTest : public RankingTest, public testing::WithParamInterface<EmptyLook>
{};

TEST_P(RankingEmptyTest, SaysWhyNothingIsListed)
{
    const EmptyLook& row = GetParam();
    // Replaced before the sign-in, so that no filled answer can reach the session or a cache
    // first.
    if (row.emptyList)
        server.Override<Opcodes::GetUserRankingDetails>(std::vector<ReceiveDataUserRankingDetails>{});
    LaunchSignedIn();
    Open(PanelTypes::WeeklyRanking);
    if (*row.search)
        List().property("iFSearchUsername").value<InputField*>()->EditEnded.Raise(row.search);
    Settle();
    EXPECT_TRUE(Shown().isEmpty());
    EXPECT_TRUE(Shows(Tr(row.says))) << VisibleTexts().join(" | ").toStdString();
    EXPECT_FALSE(Shows(Tr(row.saysNot)));
}

// The empty first argument gives the suite no prefix, so a case runs as
// RankingEmptyTest.SaysWhyNothingIsListed/EmptyWeek.
INSTANTIATE_TEST_SUITE_P(, RankingEmptyTest,
                         testing::Values(EmptyLook{"EmptyWeek", true, "", "TXT_RANKING_EMPTY", "TXT_RANKING_NO_MATCH"},
                                         EmptyLook{"SearchOutsideTheList", false, "ZZ NOBODY ZZ",
                                                   "TXT_RANKING_NO_MATCH", "TXT_RANKING_EMPTY"}),
                         [](const testing::TestParamInfo<EmptyLook>& info) { return std::string(info.param.what); });

// The own team stands in a list that reaches its place, at the place of the own row: the rows with more points above
// it, those with fewer below, a tie beside it; and the search finds it there.
TEST_F(RankingTest, TheOwnTeamStandsInTheListAtItsPlaceAndTheSearchFindsIt)
{
    LaunchSignedIn();
    Open(PanelTypes::WeeklyRanking);
    // Gives a copy of the own row, since the entries it is read from change with the next week or
    // search. For a banner get_if gives null, and it is passed over; without the own row the
    // result is empty.
    const auto ownIn = [](const std::vector<RankingEntry>& entries) -> std::optional<ReceiveDataUserRankingDetails> {
        for (const RankingEntry& entry : entries) {
            const auto* row = std::get_if<ReceiveDataUserRankingDetails>(&entry);
            if (row && row->userId == UserIdentity::Instance()->UserId())
                return *row;
        }
        return std::nullopt;
    };
    // A week's list need not reach down to the own place, so the weeks are tried backwards from
    // the one the tab opened on. The walk ends at week 1 even if none did, which the assertion
    // after it reports.
    int week = EnvironmentVariable::Instance()->TryGetPenultimateWeek().No;
    while (!ownIn(List().Entries()) && week > 1)
        ChooseWeek(--week);
    const auto own = ownIn(List().Entries());
    ASSERT_TRUE(own) << "some week's list reaches the own place";
    Advance(1s);
    EXPECT_EQ(TextOf("txtUserTeamRanking"), ToText(own->userRanking)) << "the own row agrees with the list";
    for (const RankingEntry& entry : List().Entries()) {
        const auto* row = std::get_if<ReceiveDataUserRankingDetails>(&entry);
        if (!row)
            continue;
        // Gives only the sign, -1, 0 or 1, so places and points can be compared though their
        // distances differ. The points are passed the other way round because a smaller place
        // means more points: own place 5 with 60 points against place 8 with 50 gives side(5, 8) =
        // -1 and side(50, 60) = -1. Equal points need equal places, 0 and 0.
        const auto side = [](int a, int b) { return (a > b) - (a < b); };
        EXPECT_EQ(side(own->userRanking, row->userRanking), side(row->userPoint, own->userPoint))
            << "week " << week << ": " << Text(row->teamName).toStdString();
    }

    auto* search = List().property("iFSearchUsername").value<InputField*>();
    search->EditEnded.Raise(Text(own->teamName));
    const auto found = ownIn(List().Entries());
    ASSERT_TRUE(found) << Text(own->teamName).toStdString();
    // A filtered row keeps the place it has in the whole list and is not numbered anew from 1.
    EXPECT_EQ(found->userRanking, own->userRanking);
}

// At the second half's start Home's season place is still the first half's, beside its last week: Home's tiles and
// the menu open the overall ranking on that half, with the player at that place. The new half, chosen by hand, has
// nobody ranked yet, and the own row names no place 0.
TEST_F(RankingTest, AtTheSecondHalfsStartTheOverallRankingOpensOnTheHalfThatHomeShows)
{
    server.EndWeek();
    server.EndWeek();
    LaunchSignedIn();
    ASSERT_EQ(SessionWeek::Instance()->GeneralSeason()->No, 2) << "the session plays in the second half";
    const int place = UserProfile::Instance()->RankingDetails().SeasonRanking();
    ASSERT_GT(place, 0);
    EXPECT_EQ(TextOf("txtSeasonRanking"), ToText(place));
    // On this tab the request's WeekId carries the id of a season half, not of a week.
    const Guid firstHalf = EnvironmentVariable::Instance()->GeneralSeasons().front().Id.value();

    for (const bool fromMenu : {false, true}) {
        server.ClearRequests();
        if (fromMenu) {
            TapField("settingsButton");
            WaitFor<PanelSideBar>();
            Advance(PanelSideBar::SlideTime);
            Settle();
            TapField("btnGetLeaderboard");
        } else {
            TapField("btnGetGeneralRankingPanel");
        }
        WaitFor<PanelRanking>();
        Settle();
        Advance(1s);
        Settle();
        const char* from = fromMenu ? "from the menu" : "from Home's tile";
        ASSERT_TRUE(Screen()->SeasonHeader()->SelectedSeason()) << from;
        EXPECT_EQ(Screen()->SeasonHeader()->SelectedSeason()->No, 1) << from;
        // One request in each round: the reopened screen asks for the first half again, although
        // the round before had already loaded it.
        ASSERT_EQ(server.Requests<Opcodes::GetUserRankingDetails>().size(), 1u) << from;
        EXPECT_EQ(server.Requests<Opcodes::GetUserRankingDetails>().back().WeekId, firstHalf) << from;
        EXPECT_FALSE(Shown().isEmpty()) << from;
        EXPECT_EQ(TextOf("txtUserTeamRanking"), Culture::Grouped(place)) << from;
        if (fromMenu)
            break;
        Shot("rankings-second-half-start");

        Screen()->SeasonHeader()->Dropdown()->Select(ToText(SessionWeek::Instance()->GeneralSeason()->Id));
        Settle();
        Advance(1s);
        EXPECT_TRUE(Shown().isEmpty());
        EXPECT_TRUE(Shows(Tr("TXT_RANKING_EMPTY")));
        EXPECT_EQ(TextOf("txtUserTeamRanking"), "–") << "nobody is ranked in the new half";
        Shot("rankings-second-half-unranked");
        // The season and week headers each have a btnBack, so the lookup names the header that is
        // in use.
        Tap(Field("btnBack", Screen()->SeasonHeader()));
        Expect([] { return StandalonePanelService::CurrentPanelType() == PanelTypes::Home; }, "Home");
        WaitUntilGone<PanelRanking>();
        Settle();
    }
}

// Once the season is over Home shows its last week, with that week's place: the weekly tile, and the weekly tab of
// the ranking that the menu opens, start on that week, with the player at that place.
TEST_F(RankingTest, AtTheSeasonsEndTheWeeklyRankingOpensOnTheLastWeekThatHomeShows)
{
    // A squad in the last week alone: its place is then not the week before's, the foot of the field.
    while (server.CurrentWeek() < devserver::Season::WeekCount)
        server.EndWeek();
    // The order matters: the loop stops in the last week while it is still open, the squad is
    // saved for it, and only then is it ended.
    server.SaveSquad(server.DemoPlayer().id);
    server.EndWeek();
    LaunchSignedIn();
    ASSERT_TRUE(SessionWeek::Instance()->IsSeasonFinished());
    const ReceiveDataWeek last = EnvironmentVariable::Instance()->GetLastWeek();
    const int place = UserProfile::Instance()->RankingDetails().WeeklyRanking();
    ASSERT_GT(place, 0);
    EXPECT_EQ(TextOf("txtWeek"), Language::GetValue("TXT_PANEL_HOME_HEADER_LEFT_CORNER_WEEK_TITLE", last.No));
    EXPECT_EQ(TextOf("txtUserWeeklyRanking"), ToText(place));

    for (const bool fromMenu : {false, true}) {
        const char* from = fromMenu ? "from the menu" : "from Home's tile";
        server.ClearRequests();
        if (fromMenu) {
            TapField("settingsButton");
            WaitFor<PanelSideBar>();
            Advance(PanelSideBar::SlideTime);
            Settle();
            TapField("btnGetLeaderboard");
        } else {
            TapField("btnGetWeeklyRankingPanel");
        }
        WaitFor<PanelRanking>();
        Settle();
        Advance(1s);
        Settle();
        if (fromMenu) {
            // The menu opens the screen on the overall tab, which sends a request of its own.
            // Clearing here leaves only the weekly tab's request to be counted below.
            server.ClearRequests();
            TapField("btnWeeklyRanking");
            Settle();
            Advance(1s);
            Settle();
        }
        ASSERT_EQ(Screen()->State(), PanelRankingStates::Weekly) << from;
        ASSERT_TRUE(Screen()->WeekHeader()->SelectedWeek()) << from;
        EXPECT_EQ(Screen()->WeekHeader()->SelectedWeek()->No, last.No) << from;
        EXPECT_TRUE(Screen()->WeekHeader()->Dropdown()->ShownText().contains(QString::number(last.No))) << from;
        ASSERT_EQ(server.Requests<Opcodes::GetUserRankingDetails>().size(), 1u) << from;
        EXPECT_EQ(server.Requests<Opcodes::GetUserRankingDetails>().back().WeekId, last.Id) << from;
        EXPECT_FALSE(Shown().isEmpty()) << from;
        EXPECT_EQ(TextOf("txtUserTeamRanking"), Culture::Grouped(place)) << from;
        if (fromMenu)
            break;
        Shot("rankings-season-end-weekly");
        Tap(Field("btnBack", Screen()->WeekHeader()));
        Expect([] { return StandalonePanelService::CurrentPanelType() == PanelTypes::Home; }, "Home");
        WaitUntilGone<PanelRanking>();
        Settle();
    }
}

TEST_F(RankingTest, TheRunningArenaIsLockedAndTheTabsRestAfterASwitch)
{
    LaunchSignedIn();
    Open(PanelTypes::OverallRanking);
    EXPECT_EQ(server.Requests<Opcodes::GetUserRankingDetails>().back().RankingType, 1);
    EXPECT_TRUE(Visible(Screen()->SeasonHeader()));
    EXPECT_FALSE(Visible(Screen()->WeekHeader()));
    EXPECT_FALSE(Visible(Screen()->ArenaHeader()));

    TapField("btnArenaRanking");
    Settle();
    EXPECT_EQ(Screen()->State(), PanelRankingStates::Arena);
    EXPECT_TRUE(Visible(Screen()->ArenaHeader()));
    EXPECT_FALSE(Visible(Screen()->SeasonHeader()));
    EXPECT_EQ(server.Count(Opcodes::GetArenaById), 0) << "the running arena is not joined";
    // The list has two layouts that take turns: the locked one for a running arena that the player
    // has not joined, the standard one for rows.
    EXPECT_TRUE(Visible(List().property("lockedLayout").value<QQuickItem*>()));
    EXPECT_FALSE(Visible(List().property("standardLayout").value<QQuickItem*>()));
    auto* poster = List().property("arenaInfoImage").value<QQuickItem*>();
    EXPECT_FALSE(Visible(poster));
    Tap(Field("btnOk", WaitFor<DialogArenaInfo>()));
    WaitUntilGone<DialogArenaInfo>();
    EXPECT_TRUE(Visible(poster)) << "the arena's banner comes after the poster";

    // Ends the rest begun by the switch to the arena tab. The next two taps come without a pause,
    // so the first one counts and the second is dropped: the state is General, not Weekly.
    Advance(1s);
    TapField("btnGeneralRanking");
    TapField("btnWeeklyRanking");
    EXPECT_EQ(Screen()->State(), PanelRankingStates::General) << "the tabs rest for a second";
    Advance(1s);
    TapField("btnArenaRanking");
    Settle();
    Advance(1s);
    if (DialogArenaInfo* dialog = Find<DialogArenaInfo>())
        dialog->DeActivate();
    Settle();

    // A finished arena shows its ranking to all.
    const auto& arenas = EnvironmentVariable::Instance()->ArenaList();
    Screen()->ArenaHeader()->Dropdown()->Select(arenas.at(1).Id.ToString());
    Settle();
    // Nothing has cleared the requests since the test began, so exactly one also says that neither
    // visit to the running arena asked for it.
    ASSERT_EQ(server.Requests<Opcodes::GetArenaById>().size(), 1u);
    EXPECT_EQ(server.Requests<Opcodes::GetArenaById>().back(), arenas.at(1).Id);
    EXPECT_TRUE(Visible(List().property("standardLayout").value<QQuickItem*>()));
    EXPECT_FALSE(Shown().contains("banner"));
}

TEST_F(RankingTest, WithoutArenasTheArenaTabIsGoneAndTheGeneralRankingShows)
{
    LaunchSignedIn();
    const auto arenaTab = [this] { return Visible(Screen()->property("btnArenaRanking").value<QQuickItem*>()); };
    ServerSwitches::Instance()->SetIsArenaActive(false);
    Open(PanelTypes::WeeklyRanking);
    EXPECT_FALSE(arenaTab()) << "the session has no arenas";
    Screen()->DeActivate();
    Settle();

    // The session has already loaded its arenas, so the empty answer needs a restart to take
    // effect. Asking for the arena tab then has to fall back to the general one.
    server.Override<Opcodes::GetArena>(std::vector<ReceiveDataArena>{});
    Restart();
    Open(PanelTypes::ArenaRanking);
    EXPECT_EQ(Screen()->State(), PanelRankingStates::General);
    EXPECT_FALSE(arenaTab());
}

TEST_F(RankingTest, ARowBoundAgainShowsTheDefaultEmblemAndDropsThePreviousUsersPicture)
{
    LaunchSignedIn();
    Open(PanelTypes::WeeklyRanking);
    const auto rows = FindAll<ViewUserRankingDetail>();
    const auto chosen = std::ranges::find_if(rows, [](ViewUserRankingDetail* cell) {
        const auto& emblem = cell->Data().EmblemInfo;
        return !qobject_cast<ViewUserRankingMyDetail*>(cell) && emblem && emblem->Icon && emblem->IconColor;
    });
    ASSERT_NE(chosen, rows.end()) << "some invented team has an emblem of its own";
    ViewUserRankingDetail* row = *chosen;
    auto* icon = row->property("imgArma").value<Picture*>();
    auto* plate = row->property("imgArmaBack").value<Picture*>();
    auto* shape = row->property("imgArmaFront").value<Picture*>();
    ASSERT_FALSE(icon->Image().isNull()) << "the emblem's icon has loaded";

    ReceiveDataUserRankingDetails withEmblem = row->Data();
    ReceiveDataUserRankingDetails without = withEmblem;
    without.EmblemInfo.reset();
    // The default look is no icon, the next-to-last colour on the plate and the last on the shape.
    // rbegin()[1] steps one back from the end, so of five colours it would be the fourth.
    const auto expectDefault = [&](const char* when) {
        EXPECT_TRUE(icon->Image().isNull()) << when;
        EXPECT_EQ(plate->Tint(), ProfileColorList::colors.rbegin()[1]) << when;
        EXPECT_EQ(shape->Tint(), ProfileColorList::colors.back()) << when;
    };
    row->SetData(without);
    expectDefault("bound to a user without an emblem");

    // A picture still on its way for the previous user must not land on the next one.
    withEmblem.EmblemInfo->Icon = *withEmblem.EmblemInfo->Icon + "?late";
    // The changed address is a new one to load, so the load is still running when the row is bound
    // away. The assertion checks this, as an icon that was there at once would leave no late
    // picture to test.
    row->SetData(withEmblem);
    ASSERT_TRUE(icon->Image().isNull()) << "the new address is still loading";
    row->SetData(without);
    Settle();
    Advance(1s);
    Settle();
    expectDefault("after the earlier load has ended");
}

TEST_F(RankingTest, AJourneyFromHomeThroughTheTabsTheSearchAndATeam)
{
    LaunchSignedIn();
    TapField("btnGetWeeklyRankingPanel");
    WaitFor<PanelRanking>();
    Settle();
    Advance(1s);
    Shot("rankings-weekly");
    for (const char* tab : {"btnGeneralRanking", "btnArenaRanking", "btnWeeklyRanking"}) {
        TapField(tab);
        Settle();
        if (DialogArenaInfo* dialog = Find<DialogArenaInfo>()) {
            Shot("rankings-arena-poster");
            Tap(Field("btnOk", dialog));
            WaitUntilGone<DialogArenaInfo>();
            Shot("rankings-arena-locked");
        }
        Advance(1s);
    }
    EXPECT_EQ(Screen()->State(), PanelRankingStates::Weekly);

    const QString wanted = Shown().at(1);
    TapField("iFSearchUsername");
    // Six letters may fit several teams, so the result is checked for containing the wanted one,
    // not for being it alone.
    Type(wanted.left(6));
    PressKey(Qt::Key_Return);
    Settle();
    Shot("rankings-search");
    ASSERT_FALSE(Shown().isEmpty());
    EXPECT_TRUE(Shown().contains(wanted));

    const auto rows = FindAll<ViewUserRankingDetail>();
    const auto row = std::ranges::find_if(rows, [&](ViewUserRankingDetail* cell) {
        return !qobject_cast<ViewUserRankingMyDetail*>(cell) && cell->Data().teamName == wanted;
    });
    ASSERT_NE(row, rows.end());
    Tap(*row);
    Expect([] { return StandalonePanelService::CurrentPanelType() == PanelTypes::TeamDetails; }, "the team");
    ASSERT_FALSE(teamsOpened.isEmpty());
    EXPECT_EQ(teamsOpened.back().teamName, wanted);
    LeaveScreen(PanelTypes::TeamDetails);
    WaitFor<PanelRanking>();
    Tap(Field("btnBack", Screen()->WeekHeader()));
    Expect([] { return StandalonePanelService::CurrentPanelType() == PanelTypes::Home; }, "Home");
    EXPECT_TRUE(Find<PanelHome>());
}

} // namespace kestrova
