/*
 * Walks the side menu: which entries it shows, where they lead and how it closes. Visibility
 * depends on whether the user's country is allowed, a shared state that the tests set on
 * UserIdentity after signing in. Screens are recognised by the current panel type, and the menu by
 * whether a PanelSideBar can still be found.
 */
#include "SettingsJourney.h"
#include "screens/settings/pages/InformationPages.h"
#include "user/state/UserIdentity.h"

namespace kestrova {

namespace {

using SideBarTest = SettingsJourney;

} // namespace

TEST_F(SideBarTest, EveryEntryOpensItsScreenAndClosesTheMenu)
{
    LaunchSignedIn();
    UserIdentity::Instance()->SetIsCountryAllowed(true);
    OpenMenu();
    Shot("side-menu");
    EXPECT_FALSE(PartShown("btnHelpShiftContact"));
    EXPECT_TRUE(PartShown("btnEnterPromoCode"));

    // The contact entry leads nowhere, and leaves the menu open.
    TapField("btnGetContactPanel");
    Settle();
    EXPECT_TRUE(Find<PanelSideBar>());
    TapField("btnClose");
    // The menu slides out before it goes, so the time of the slide has to pass first.
    Advance(PanelSideBar::SlideTime);
    WaitUntilGone<PanelSideBar>();

    for (const auto& [entry, type] : {std::pair{"btnGetAwardsPanel", PanelTypes::Rewards},
                                      {"btnGetFaqPanel", PanelTypes::FrequentlyAskedQuestions},
                                      {"btnGetGameRulesPanel", PanelTypes::GameRules},
                                      {"btnSettings", PanelTypes::Settings}}) {
        OpenFromMenu(entry, type);
        Shot(QString("side-menu-%1").arg(ToText(type)).toLower());
        // Settings is left by its close button, the other three screens by a back button. Each
        // round must end on Home, where the next one opens the menu.
        if (type == PanelTypes::Settings)
            TapField("btnClose");
        else
            TapField("btnBack");
        WaitForScreen(PanelTypes::Home);
        Settle();
    }
}

TEST_F(SideBarTest, ClosingWhileItSlidesInRemovesItAtOnce)
{
    LaunchSignedIn();
    TapField("settingsButton");
    WaitFor<PanelSideBar>();
    // Turns null when the menu is deleted, which is what the last check looks for.
    const QPointer<PanelSideBar> menu = Find<PanelSideBar>();
    // Click() works the button directly, so its place on the screen does not matter while the menu
    // is still moving.
    static_cast<Button*>(Field("btnClose"))->Click();
    Advance(50ms);
    EXPECT_FALSE(menu);
}

TEST_F(SideBarTest, AnUnknownCountryHidesTheRestrictedEntriesOnceItIsKnown)
{
    LaunchSignedIn();
    // The country has three states. While it is unknown the rewards entry stays visible; once it
    // is known to be refused, the open menu must drop that entry and the promo code without being
    // reopened.
    UserIdentity::Instance()->SetIsCountryAllowed(std::nullopt);
    OpenMenu();
    EXPECT_TRUE(PartShown("btnGetAwardsPanel"));
    UserIdentity::Instance()->SetIsCountryAllowed(false);
    Advance(100ms);
    EXPECT_FALSE(PartShown("btnEnterPromoCode"));
    EXPECT_FALSE(PartShown("btnGetAwardsPanel"));
    // The game rules do not depend on the country.
    EXPECT_TRUE(PartShown("btnGetGameRulesPanel"));
}

TEST_F(SideBarTest, TheCompetitionConditionsOpenByNumberAndCloseByTheirBackButton)
{
    LaunchSignedIn();
    PanelService::OpenPanel(PanelTypes::CompetitionCondition);
    WaitFor<PanelCompetitionCondition>();
    EXPECT_TRUE(Shows(Tr("TXT_CONDITIONS_WHO_TITLE")));
    Shot("competition-conditions");
    TapField("btnBack");
    WaitForScreen(PanelTypes::Home);
}

} // namespace kestrova
