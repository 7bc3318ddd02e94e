/*
 * Checks the coupon history file, the screen that lists past codes and the dialog that sends a new
 * one. Opening the screen fills the cards, writes the history under the player's id and clears the
 * new-coupon flag behind the menu's star. The tests therefore read the file and the flag after the
 * screen has settled, and compare the file with the cards. Sending is judged by the requests the
 * test server has counted.
 */
#include "SettingsJourney.h"
#include "game/coupons/CouponHistory.h"
#include "platform/Clipboard.h"
#include "platform/Files.h"
#include "screens/settings/coupons/DialogEnterPromoCode.h"
#include "screens/settings/coupons/PanelPastMyCodes.h"
#include "screens/settings/coupons/PastCodeBase.h"
#include "user/state/ServerSwitches.h"
#include "user/state/UserIdentity.h"

namespace kestrova {

namespace {

using CouponsTest = SettingsJourney;

// Decodes the file as UTF-8, because codes may hold letters outside ASCII.
QString HistoryOf(const Guid& user)
{
    return QString::fromUtf8(Files::Read(CouponHistory::Path(user)));
}

} // namespace

TEST(CouponHistoryTest, IsWrittenInItsOwnIndentedForm)
{
    EXPECT_EQ(CouponHistory::Format({QString("A1"), QString("B2")}),
              "{\n  \"list\": [\n    \"A1\",\n    \"B2\"\n  ]\n}");
    // A missing code is written as a bare null, so it keeps its place in the list. A quotation
    // mark is escaped, while Ş stays as it is.
    EXPECT_EQ(CouponHistory::Format({std::nullopt, QString("Ş\"1")}),
              "{\n  \"list\": [\n    null,\n    \"Ş\\\"1\"\n  ]\n}");
}

TEST_F(CouponsTest, TheHistoryShowsTheCouponsNotesThemAndClearsTheStar)
{
    const devserver::Player player = server.DemoPlayer();
    LaunchSignedIn(player);
    UserIdentity::Instance()->SetIsCountryAllowed(true);
    // The flag has to be seen set before the menu opens, or the star could be checked too early.
    Expect([] { return ServerSwitches::Instance()->IsNewCoupon(); }, "a new coupon");
    OpenMenu();
    EXPECT_TRUE(PartShown("objNewCouponStar"));
    TapField("btnEnterPromoCode");
    WaitFor<PanelPastMyCodes>();
    Settle();
    Shot("coupons", 2s);

    const QList<PastCodeBase*> cards = FindAll<PastCodeBase>();
    ASSERT_FALSE(cards.isEmpty());
    EXPECT_FALSE(ServerSwitches::Instance()->IsNewCoupon());
    const QString path = CouponHistory::Path(player.id);
    EXPECT_TRUE(path.endsWith("/PlayerCodeData" + player.id.ToString() + ".json")) << path.toStdString();
    const QString history = HistoryOf(player.id);
    EXPECT_TRUE(history.startsWith("{\n  \"list\": [\n    \"PINAR-")) << history.toStdString();
    // The cards beyond a screen below the first are made as the list comes to them, in their order.
    const qsizetype coupons = history.count('\n') - 3;
    // The count comes from the line breaks, of which three belong to the frame: two codes make
    // five breaks, and 5 - 3 = 2. An empty or short list could not show that cards are made late.
    ASSERT_GT(coupons, 4);
    EXPECT_LT(cards.size(), coupons);
    auto* list = qobject_cast<ScrollArea*>(Field("scroll"));
    // Cards made at the end can lengthen the list and bring the position back under 1, so the jump
    // is repeated. A list that stops growing ends the loop, and the assertion below then reports
    // the shortfall.
    while (FindAll<PastCodeBase>().size() < coupons && list->NormalizedPosition() < 1) {
        list->SetNormalizedPosition(1);
        Frames(2);
    }
    const QList<PastCodeBase*> all = FindAll<PastCodeBase>();
    ASSERT_EQ(all.size(), coupons);
    for (qsizetype index = 0; index < coupons; ++index)
        EXPECT_TRUE(history.contains(Format("    \"{0}\"", TextOf("codeText", all[index])))) << index;
    EXPECT_LT(history.indexOf(TextOf("codeText", all[0])), history.indexOf(TextOf("codeText", all.back())));
    // Back to the top, so that the first card's copy button is in view for the tap.
    list->SetNormalizedPosition(0);
    Frames(2);

    Tap(Field("copyCodeButton", cards.first()));
    Expect([this] { return Shows(Tr("TXT_PROFILE_ACCOUNT_NUMBER_COPY_TXT")); }, "the toast");
    EXPECT_EQ(Clipboard::Instance()->Text(), TextOf("codeText", cards.first()));

    TapField("btnBack");
    WaitForScreen(PanelTypes::Home);
    Settle();
    OpenMenu();
    EXPECT_FALSE(PartShown("objNewCouponStar"));
}

TEST_F(CouponsTest, WithoutCouponsNothingIsWritten)
{
    const devserver::Player player = server.NewPlayer();
    LaunchSignedIn(player);
    UserIdentity::Instance()->SetIsCountryAllowed(true);
    OpenFromMenu("btnEnterPromoCode", PanelTypes::PromoCode);
    EXPECT_TRUE(FindAll<PastCodeBase>().isEmpty());
    EXPECT_TRUE(Shows(Tr("TXT_PAST_CODES_EMPTY")));
    // With no coupons there must be no file at all, not one with an empty list.
    EXPECT_FALSE(QFile::exists(CouponHistory::Path(player.id)));
}

// The dialog is offered on the codes' own screen.
TEST_F(CouponsTest, APromoCodeIsSentAsTypedUnlessItIsBlank)
{
    LaunchSignedIn();
    UserIdentity::Instance()->SetIsCountryAllowed(true);
    OpenMenu();
    TapField("btnEnterPromoCode");
    WaitFor<PanelPastMyCodes>();
    TapField("btnEnterCode");
    WaitFor<DialogEnterPromoCode>();
    Settle();
    TapField("iFPrompt");
    // Three spaces count as blank, so the button sends nothing.
    Type("   ");
    TapField("btnYes");
    Settle();
    EXPECT_EQ(server.Count(Opcodes::SendPromotionCode), 0);

    Fill("iFPrompt", " nope ");
    TapField("btnYes");
    Answer("PROMOTION_CodeIsNotValidError");
    // The spaces around the code survive: the test for blankness does not trim what is sent. The
    // refusal also leaves the dialog open for another try.
    EXPECT_EQ(Text(Last<Opcodes::SendPromotionCode>().Code), " nope ");
    ASSERT_TRUE(Find<DialogEnterPromoCode>());

    Fill("iFPrompt", "KESTROVA");
    TapField("btnYes");
    Expect([this] { return Shows(Tr("TXT_DIALOG_SUCCESSFUL_TITLE")); }, "the success");
    Shot("promo-code-accepted");
    WaitUntilGone<DialogEnterPromoCode>();

    // Cancel leaves without sending.
    DialogEnterPromoCode::Show();
    Settle();
    TapField("btnNo");
    WaitUntilGone<DialogEnterPromoCode>();
    // The two requests are " nope " and "KESTROVA"; neither the blank entry nor the cancelled
    // dialog added one.
    EXPECT_EQ(server.Count(Opcodes::SendPromotionCode), 2);
}

} // namespace kestrova
