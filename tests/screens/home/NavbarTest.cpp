/*
 * Drives the navigation bar from a signed-in start and compares three things after a tap: the
 * button that is lit, the panel that was opened and the events in the analytics journal. Lit moves
 * the clock on before it looks, so the tests can ask for the resting button straight after a tap.
 */
#include "HomeRig.h"
#include "support/platform/Journal.h"

namespace kestrova {

class NavbarTest : public HomeRig
{
public:
    /// The button that is lit, once the highlight has come to rest under it.
    NavbarButtonType Lit()
    {
        Advance(400ms);
        // Selected alone is not enough: the highlight must share the button's x. A highlight that
        // stopped elsewhere gives Default, which fails the caller's comparison.
        for (const NavbarButton* button : FindBelow<NavbarButton>(Navbar::Instance(), true))
            if (button->Btn()->Selected() && button->x() == Navbar::Instance()->GetCurrentSelection()->x())
                return button->Type();
        return NavbarButtonType::Default;
    }

    static int StoreOpens()
    {
        // Searches the entry's serialized text, quotes included, so a longer event name that
        // merely contains store_open is not counted.
        return int(std::ranges::count_if(Journal("app-analytics"), [](const auto& entry) {
            return entry.dump().find("\"store_open\"") != std::string::npos;
        }));
    }
};

TEST_F(NavbarTest, EachButtonOpensItsScreenOnceAndBackLeadsToHome)
{
    LaunchSignedIn();
    EXPECT_EQ(Lit(), NavbarButtonType::Home);

    const std::tuple<const char*, PanelTypes, NavbarButtonType> tabs[] = {
        {"TXT_NAVBAR_STORE", PanelTypes::Joker, NavbarButtonType::Store},
        {"TXT_NAVBAR_TOURNAMENT", PanelTypes::Tournament, NavbarButtonType::Tournament},
        {"TXT_NAVBAR_MISSIONS", PanelTypes::Missions, NavbarButtonType::Missions},
        {"TXT_NAVBAR_LEAGUES", PanelTypes::Leagues, NavbarButtonType::Leagues}};
    for (const auto& [key, screen, button] : tabs) {
        StandIn(screen, {button});
        Tap(Tr(key));
        EXPECT_EQ(Lit(), button);
        // A second tap on the tab that is already open must not open it again, so its count stays
        // at 1.
        Tap(Tr(key));
        Frames(3);
        EXPECT_EQ(opened.count(screen), 1) << key;
    }
    EXPECT_EQ(StoreOpens(), 1);

    GoBackToHome();
    EXPECT_EQ(Lit(), NavbarButtonType::Home);
}

TEST_F(NavbarTest, StaysOnHomeWhenAScreenDoesNotOpen)
{
    LaunchSignedIn();
    // An empty provider makes the opening fail. Both tabs must then leave the highlight and the
    // current panel on Home.
    PanelService::ProviderOf(PanelTypes::Joker) = {};
    PanelService::ProviderOf(PanelTypes::Leagues) = {};

    for (const char* key : {"TXT_NAVBAR_STORE", "TXT_NAVBAR_LEAGUES", "TXT_NAVBAR_STORE", "TXT_NAVBAR_HOME"}) {
        Tap(Tr(key));
        EXPECT_EQ(Lit(), NavbarButtonType::Home);
        EXPECT_EQ(StandalonePanelService::CurrentStandalonePanel(), Find<PanelHome>());
    }
    // The store comes twice in the list of keys, hence two failures, and neither may be logged as
    // a store visit.
    EXPECT_EQ(Logged("Failed to open panel Joker"), 2);
    EXPECT_EQ(StoreOpens(), 0);
}

TEST_F(NavbarTest, HidesForAnOverlayAndComesBackWithTheScreenUnderIt)
{
    LaunchSignedIn();
    StandIn(PanelTypes::DailyLogin, {.button = NavbarButtonType::Missions, .hasNavbar = false, .isOverlay = true});

    Await(PanelService::OpenPanel(PanelTypes::DailyLogin));
    EXPECT_FALSE(Find<Navbar>());
    // Lit reaches the bar through its instance, so it can read the selection while Find sees no
    // bar on screen.
    EXPECT_EQ(Lit(), NavbarButtonType::Missions);

    GoBackToHome();
    EXPECT_TRUE(Find<Navbar>());
    EXPECT_EQ(Lit(), NavbarButtonType::Home);
}

} // namespace kestrova
