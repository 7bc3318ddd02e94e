/*
 * Checks the small building blocks of the screens one at a time: time texts, name labels, pitch
 * rows, the object pool, the background, and pictures and views that follow the language. Most
 * tests make a widget from a scrap of QML, feed it data and read back geometry or text. Where a
 * result depends on animation or deferred deletion, the clock is advanced or a frame stepped
 * first.
 */
#include "WidgetRig.h"
#include "foundation/formatting/TimerExtensions.h"
#include "ui/widgets/animated/ChangeImage.h"
#include "ui/widgets/animated/LoadingAnimation.h"
#include "ui/widgets/badges/BadgeType.h"
#include "ui/widgets/badges/ViewDialogBadge.h"
#include "ui/widgets/pitch/PositionField.h"
#include "ui/widgets/text/PanelHomeNameAdjuster.h"
#include "ui/widgets/text/ScrollingTextController.h"
#include "ui/widgets/utility/ObjectPool.h"
#include "ui/widgets/views/ViewMyPastFreeKickCodes.h"
#include "ui/widgets/views/ViewStoreEmpty.h"
#include "user/UserManager.h"

namespace kestrova {

using SmallWidgetsTest = WidgetRig;

TEST_F(SmallWidgetsTest, ACountdownShowsItsTwoLargestUnits)
{
    // Smaller units are dropped, not rounded: 24 h 5 min loses its minutes, and 59 min 59.9 s
    // stays at 59 seconds instead of becoming an hour. A zero second unit is still written. A
    // negative span carries the sign on both units, so -61 s reads -1 and -1.
    const std::pair<Seconds, QString> cases[]{
        {24h + 5min, "1g 0sa"}, {1h, "1sa 0dk"}, {59min + 59.9s, "59dk 59sn"}, {0s, "0dk 0sn"}, {-61s, "-1dk -1sn"}};
    for (const auto& [span, text] : cases)
        EXPECT_EQ(GetTimerFormat(span), text);
    EXPECT_EQ(ToDateTime(0, DateTimeKind::Utc).time(), QTime(0, 0));
    // A number that is cast to the enum but names no kind is refused with an Error.
    EXPECT_THROW(ToDateTime(0, DateTimeKind(3)), Error);
}

TEST_F(SmallWidgetsTest, AMarqueeScrollsALongTextAndHoldsTheNextShortOneStillInTheMiddle)
{
    for (const char* mode : {"Restart", "Yoyo", "Continuous"}) {
        auto& marquee = Make<ScrollingTextController>(
            Format("ScrollingTextControllerTemplate { width: 200; animationType: ScrollingTextController.{0} }", mode)
                .toUtf8());
        const Label* label = FindBelow<Label>(&marquee).first();
        // The label's left edge as seen from the marquee: 0 is flush with the box, and a negative
        // value means that the text has moved out to the left.
        const auto left = [&] { return label->mapToItem(&marquee, {}).x(); };
        marquee.UpdateData("Abdurrahman Karaosmanoğlu");
        // The text rests at the start before it scrolls. At 0.9 s it has not moved, at 2 s it is
        // more than 20 pixels along.
        Advance(900ms);
        EXPECT_EQ(left(), 0);
        Advance(1100ms);
        EXPECT_LT(left(), -20);
        // Only a continuous one has a copy follow it, built while it scrolls.
        const QList<Label*> shown = FindBelow<Label>(&marquee);
        ASSERT_EQ(shown.size(), std::string_view(mode) == "Continuous" ? 2 : 1);
        // The copy starts one spacing after the end of the text, so the two follow each other at
        // an even distance.
        if (shown.size() == 2)
            EXPECT_EQ(shown[1]->x(), label->implicitWidth() + marquee.Spacing());

        // The same marquee is used again while it scrolls. The short name has to stop the
        // movement, remove the copy and centre the label, with equal room on both sides in the 200
        // wide box.
        marquee.UpdateData("Kaya");
        Advance(2s);
        EXPECT_DOUBLE_EQ(left(), (200 - label->implicitWidth()) / 2);
        EXPECT_EQ(FindBelow<Label>(&marquee).size(), 1);
    }
}

TEST_F(SmallWidgetsTest, AStillMarqueeShowsTheShortTextOfALongOneWhereItHasOne)
{
    auto& marquee = Make<ScrollingTextController>("ScrollingTextControllerTemplate { width: 200; still: true }");
    const struct
    {
        const char* text;
        const char* shortText;
        // The short text is used only if the full one does not fit and a short one exists. The
        // first name is too long and gives way, the second has no short text and stays whole, and
        // the third fits, so its short text is ignored.
        const char* shown;
    } cases[] = {{"Furkan Tezcanoğulları", "Tezcanoğulları", "Tezcanoğulları"},
                 {"Furkan Tezcanoğulları", "", "Furkan Tezcanoğulları"},
                 {"Ali Kaya", "Kaya", "Ali Kaya"}};
    for (const auto& name : cases) {
        marquee.UpdateData(QString::fromUtf8(name.text), QString::fromUtf8(name.shortText));
        Advance(100ms);
        EXPECT_EQ(marquee.Text(), QString::fromUtf8(name.shown)) << name.text;
    }
    // The width is changed before the update, since the choice between the two texts is made
    // against the box as it is then.
    marquee.setWidth(800);
    marquee.UpdateData(QString::fromUtf8("Furkan Tezcanoğulları"), "Tezcanoğulları");
    EXPECT_EQ(marquee.Text(), QString::fromUtf8("Furkan Tezcanoğulları")) << "a wider box takes the whole name";
}

TEST_F(SmallWidgetsTest, PitchRowsAreFoundBySlotAndSpaceTheirCards)
{
    auto& pitch = Make<QQuickItem>(R"(Item {
        PositionField { type: PositionField.Defender; width: 540; height: 200 }
        PositionField { type: PositionField.Substitude }
        PositionField { type: PositionField.GoldenSubstitute }
        PositionField { type: PositionField.Coach; visible: false } })");
    const QList<PositionField*> rows = FindAll<PositionField>();
    EXPECT_EQ(PositionField::FindParent(&pitch, 3, PositionType::Defender), rows[0]);
    // The slot outranks the position: number 12 is a substitute's, so the defender finds the
    // substitutes' row and not the row of defenders.
    EXPECT_EQ(PositionField::FindParent(&pitch, 12, PositionType::Defender), rows[1]);
    EXPECT_EQ(PositionField::FindParent(&pitch, 15, PositionType::None), rows[2]);
    // Without a slot the manager finds no row here, as the Coach row is hidden. Slot 0 without a
    // position is an error instead of an empty result.
    EXPECT_EQ(PositionField::FindParent(&pitch, {}, PositionType::Manager), nullptr);
    EXPECT_THROW(PositionField::FindParent(&pitch, 0, PositionType::None), Error);

    // The spacing runs from one card's left edge to the next, so it includes the card's width of
    // 80. Five cards on the squad screen span 4 * 102.5 + 80 = 490 of the 540, which leaves 25 on
    // each side. The other rows depend on the card count and the screen in the same way.
    for (const auto [count, squadScreen, spacing] :
         {std::tuple(5, true, 102.5), {5, false, 95}, {3, true, 120}, {2, false, 100}}) {
        DestroyChildren(rows[0]);
        QList<QQuickItem*> cards;
        while (cards.size() < count) {
            cards.append(new QQuickItem(rows[0]));
            cards.last()->setSize({80, 100});
        }
        rows[0]->ArrangePlayers(squadScreen);
        EXPECT_DOUBLE_EQ(cards[1]->x() - cards[0]->x(), spacing);
        // The room left of the first card equals the room right of the last.
        EXPECT_DOUBLE_EQ(cards.first()->x(), 540 - 80 - cards.last()->x());
        Step();
    }
}

TEST_F(SmallWidgetsTest, APoolKeepsOneMoreThanItsSizeAndHandsOutTheOldestFirst)
{
    ObjectPool pool(2, [this](std::optional<int>) { return &Make<MyObject>("MyUI {}"); });
    // Four views are taken from a pool of size 2. When they come back it keeps three, one more
    // than its size, and destroys the fourth. QPointer turns null on deletion, which is how the
    // test sees it.
    const QList<QPointer<MyObject>> views{pool.Get(), pool.Get(), pool.Get(), pool.Get()};
    for (MyObject* view : views)
        pool.ReturnToPool(view);
    // A view may die while it lies in the pool. Get() then has to pass over it and hand out the
    // next oldest, views[1].
    views[0]->Destroy();
    Step();
    EXPECT_FALSE(views[3]);
    EXPECT_FALSE(views[1]->isVisible());
    EXPECT_EQ(pool.Get(), views[1]);
    Reparent(views[1], BaseCanvas::Instance());
    EXPECT_TRUE(views[1]->isVisible());
}

TEST_F(SmallWidgetsTest, TheFirstBackgroundStaysAndFollowsTheLegendState)
{
    BackgroundManager* first = BackgroundManager::Instance();
    // The rig has already made one background, so this second one has to remove itself within the
    // next frame.
    AddBackground();
    Step();
    EXPECT_EQ(FindAll<BackgroundManager>(), QList{first});

    const auto* looks = Find<MainBackgroundController>();
    UserManager::Instance()->SetLegendState(LegendState::WorldClass);
    Shot("background-legend");
    first->ChangeBackgroundColor(BackgroundType::FreeKickBlue);
    Shot("background-free-kick");
    // The free-kick colour is added to the legend look and does not replace it. The request with
    // false below clears both at once.
    EXPECT_TRUE(looks->Legend() && looks->FreeKickBlue());
    PanelService::BackgroundRequested.Raise(false);
    EXPECT_FALSE(looks->Legend() || looks->FreeKickBlue());
}

TEST_F(SmallWidgetsTest, PicturesFollowTheLanguageAndTheClock)
{
    Make<ChangeImage>(
        R"(ChangeImage { image: p; turkishSprites: "logo"; englishSprites: "loading-0"; Picture { id: p } })");
    Step();
    EXPECT_EQ(Find<Picture>()->Art(), "logo");
    Speak(AvailableLanguages::English);
    EXPECT_EQ(Find<Picture>()->Art(), "loading-0");

    auto& once = Make<LoadingAnimation>("LoadingAnimationTemplate { speed: 1; loop: false }");
    Advance(1s);
    once.Play();
    Advance(100ms);
    EXPECT_EQ(Find<Picture>()->Art(), "loading-7");
}

TEST_F(SmallWidgetsTest, AnIconFollowsTheEndOfTheNameUnlessThatIsEmpty)
{
    Make<PanelHomeNameAdjuster>("PanelHomeNameAdjuster { label: n; icon: i; Title { id: n; x: 100; width: 900 } "
                                "Picture { id: i; width: 60 } }");
    Label* name = Find<Label>();
    name->SetText("Boğaz Fırtınası");
    // The name starts at 100 and the icon follows 10 after the end of its text. The text's own
    // width counts, not the 900 of the label's box.
    const double behindName = 110 + name->implicitWidth();
    EXPECT_DOUBLE_EQ(Find<Picture>()->x(), behindName);
    name->SetText({});
    // An empty name leaves the icon where the last name put it.
    EXPECT_DOUBLE_EQ(Find<Picture>()->x(), behindName);
}

TEST_F(SmallWidgetsTest, SmallViewsShowTheirRecords)
{
    auto& badge = Make<ViewDialogBadge>("ViewDialogBadgeTemplate { x: 84; y: 48 }");
    auto& coupon = Make<ViewMyPastFreeKickCodes>("ViewMyPastFreeKickCodesTemplate { x: 48; y: 1210; width: 984 }");
    // The index starts at 0 and the ranks at 1, so the four frames show ranks 1 to 4.
    Make<QQuickItem>(R"(Grid { x: 48; y: 1400; columns: 2; spacing: 24
        Repeater { model: 4; Item { id: row; required property int index; width: 480; height: 140
            RankingFrame { rank: row.index + 1; endIcon: true } } } })");
    Make<ViewStoreEmpty>("ViewStoreEmptyTemplate { x: 180; y: 1800 }");
    // 21:05:09 UTC is 00:05:09 on the next day in the rig's local time, which is why the coupon
    // must show 02.03.2026.
    coupon.SetData(
        {.Code = "KSTR-2026", .FreeKickTitle = "Sinema bileti", .ClaimedAt = DateTime::FromUtc(2026, 3, 1, 21, 5, 9)});
    InBothLanguages("small-views", [&] {
        // Only the badge is given its data again in each language; the coupon and the store view
        // are filled once and have to follow the switch themselves.
        badge.SetData(
            {.BadgeId = 6, .Url = Format("http://127.0.0.1:{0}/pictures/badges/shield-violet.svg", server.HttpPort())});
    });
    for (const char* text : {"Geçit yok", "“Savunmanın Bel Kemiği”", "02.03.2026", "00:05:09", "bulunduğun ülkede"})
        EXPECT_TRUE(Shows(text)) << text;
    EXPECT_EQ(BadgeColor(badge.BadgeColorIndex()), BadgeColor::Blue);

    // The event belongs to the class, so no badge is named here. The wait starts before the tap,
    // or the raise would be missed.
    const Task<> continued = NextRaise(&owner, ViewDialogBadge::BtnContinueClicked);
    TapField("btnContinue");
    EXPECT_TRUE(continued.IsDone());
}

} // namespace kestrova
