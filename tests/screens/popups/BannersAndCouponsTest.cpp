/*
 * Checks how a banner cell finds, shows and hides its content, and how coupon codes are told apart
 * from those already stored. A cell is placed with a type and an optional id, looks up its
 * definition among the server's switches, and has to be initialised again after a change of
 * binding. The coupon test lays a history file on disk, starts a new manager and records what it
 * raises. Taps and opened banners are read back from the analytics journal.
 */
#include "PopupRig.h"
#include "foundation/http/CalvrethHttpClient.h"
#include "game/coupons/CouponManager.h"
#include "game/tutorial/TutorialManager.h"
#include "platform/Files.h"
#include "screens/banners/ViewBannerSource.h"
#include "session/GameManager.h"
#include "ui/panels/base/Canvases.h"
#include "user/state/ServerSwitches.h"
#include "user/state/UserIdentity.h"

namespace kestrova {

namespace {

class Banners : public PopupRig
{
protected:
    ViewBannerSource* Place(BannerTypes place, const QString& id = {})
    {
        // The cell gets a parent of its own, because a hidden cell may hide its parent too, and
        // that must not take the whole canvas along.
        auto* cell = Factory::GetObject<ViewBannerSource>(new QQuickItem(DialogCanvas::Instance()), 0);
        cell->setPosition({48, 600});
        cell->SetBannerTypes(place);
        cell->SetDynamicBannerId(id);
        Advance(100ms);
        return cell;
    }

    static int Reported(const std::string& name)
    {
        // Counts all matching entries in the journal, so an expected number includes the earlier
        // steps of the test.
        return int(
            std::ranges::count_if(Journal("app-analytics"), [&](const auto& entry) { return entry["name"] == name; }));
    }
};

using Coupons = PopupRig;

} // namespace

TEST_F(Banners, ACellFindsItsDefinitionAndFollowsItOutsideTheTutorial)
{
    LaunchSignedIn();
    const auto opens = CountOpens(PanelTypes::Quiz);
    const QString picture = server.WebAddress() + "/pictures/banners/squad-tr.svg";
    // Two definitions share the type. "a" has no address and leads to a panel, while "b" has one
    // and opens it.
    ServerSwitches::Instance()->SetDataBannerSource(
        {{.BannerType = BannerTypes::Store, .ImageUrl = picture, .ClickAction = 34, .DynamicBannerId = "a"},
         {.BannerType = BannerTypes::Store,
          .TargetUrl = "https://example.test/b",
          .ImageUrl = picture,
          .ClickAction = 34,
          .DynamicBannerId = "b"}});
    ViewBannerSource* cell = Place(BannerTypes::Store);
    int clicks = 0;
    cell->OnBannerClicked.Subscribe(cell, [&clicks] { ++clicks; });
    Shot("banner");
    EXPECT_EQ(Reported("Store__banner_open"), 1);

    TutorialManager::Instance()->SetGameState(GameState::Tutorial);
    // This tap falls within the tutorial and must do nothing, so it is missing from all the counts
    // below.
    Tap(cell);
    TutorialManager::Instance()->SetGameState(GameState::Game);
    Tap(cell);
    cell->SetDynamicBannerId("b");
    // The new id takes effect through Init, which binds the cell to the other definition.
    cell->Init();
    Tap(cell);
    Advance(100ms);
    EXPECT_EQ(*opens, 1);
    // Two taps took effect, one on each definition. Both are reported as BannerClicked, but the
    // event is raised for one of them.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(urlOpener->opened.size(), 1);
    EXPECT_EQ(Reported("BannerClicked"), 2);
}

TEST_F(Banners, ACellWithNothingToShowHidesUntilItIsBoundAgain)
{
    LaunchSignedIn();
    // The cells are placed while it is unknown whether the country is allowed, so the later answer
    // has to reach cells that already exist.
    UserIdentity::Instance()->SetIsCountryAllowed(std::nullopt);
    ViewBannerSource* store = Place(BannerTypes::Store);
    const ViewBannerSource* quiz = Place(BannerTypes::Quiz);
    UserIdentity::Instance()->SetIsCountryAllowed(false);
    Advance(100ms);
    // The store's banner takes its parent with it when it hides; the quiz banner hides only
    // itself.
    EXPECT_FALSE(store->parentItem()->isVisible());
    EXPECT_FALSE(quiz->isVisible());
    EXPECT_TRUE(quiz->parentItem()->isVisible());
    EXPECT_EQ(Reported("Store__banner_open"), 0);

    UserIdentity::Instance()->SetIsCountryAllowed(true);
    store->Init();
    EXPECT_TRUE(store->isVisible());
    // A private banner without a picture leaves nothing to show, even in an allowed country.
    store->SetPrivateBanner(DataBannerSource{.UseOutsourceBanner = true});
    store->Init();
    EXPECT_FALSE(store->isVisible());
}

TEST_F(Coupons, ACodeIsNewUntilTheHistoryHasStoredIt)
{
    LaunchSignedIn();
    // The history belongs to one user, so the path can be built only after the sign-in.
    const QString path = CalvrethHttpClient::FilePath() + UserIdentity::Instance()->UserId().ToString() + ".json";
    const std::vector<DataFreeKickCoupon> two{{.Code = "A"}, {.Code = "B"}};
    // Each row gives the stored file, the coupons the server answers with, and whether they count
    // as new. The third row holds both A and B among others, so nothing is new. In the fourth "b"
    // does not match "B", and a broken file counts as no history.
    const std::tuple<const char*, std::vector<DataFreeKickCoupon>, bool> cases[] = {
        {nullptr, {}, false},
        {nullptr, two, true},
        {R"({"list": ["B", "C", "A"]})", two, false},
        {R"({"list": ["A", "b"]})", two, true},
        {"{broken", two, true}};
    for (const auto& [file, coupons, isNew] : cases) {
        // A row without a file leaves the disk alone, so such rows must come before those that
        // write one.
        if (file)
            Files::Replace(path, file);
        server.Override<Opcodes::FreeKickGetCoupons>(DataFreeKickCoupons{coupons});
        CouponManager manager;
        std::vector<bool> raised;
        manager.OnNewCouponAvailable.Subscribe(&manager, [&raised](bool value) { raised.push_back(value); });
        manager.Initialize();
        Advance(200ms);
        // The later push must raise nothing more: the comparison below allows exactly one event,
        // even after the row whose first answer was empty.
        server.Push<Opcodes::FreeKickGetCoupons>(DataFreeKickCoupons{two});
        Advance(200ms);
        EXPECT_EQ(raised, std::vector{isNew}) << (file ? file : "no file");
    }
}

} // namespace kestrova
