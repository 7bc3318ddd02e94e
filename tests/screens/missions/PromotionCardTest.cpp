/*
 * Drives the campaign card on the missions screen in a signed-in session and checks its folding,
 * the sending of a code and the dialogs that answer it. OpenCampaign finds the card,
 * OpenCampaignCode unfolds it as well, and Send submits a code and returns with the answer's
 * dialog still open. A test that goes on to use the card must close that dialog first, because the
 * send button stays locked until it is gone. The card's widgets are looked up as Qt properties by
 * name, so a renamed property shows up when the tests run and not when they compile.
 */
#include "screens/missions/PanelMissions.h"
#include "screens/missions/ViewMissionsBase.h"
#include "screens/settings/coupons/DialogEnterPromoCode.h"
#include "support/journey/Journey.h"
#include "support/platform/Journal.h"
#include "ui/dialogs/DialogOkay.h"
#include "ui/panels/navigation/PanelService.h"

namespace kestrova {

namespace {

struct PromotionCardTest : Journey
{
    // GoogleTest builds a new fixture for each test, so every body starts with a fresh launch that
    // is already signed in.
    PromotionCardTest() { LaunchSignedIn(); }

    // Settles twice: once for the panel before the card is looked for, and once after it is found,
    // so that callers measure a card at rest. Callers check the pointer before they use it.
    ViewMissionsCustomBase* OpenCampaign()
    {
        PanelService::OpenPanel(PanelTypes::Missions);
        WaitFor<PanelMissions>();
        Settle();
        auto* card = WaitFor<ViewMissionsCustomBase>();
        Settle();
        return card;
    }

    /// The campaign's card, folded open so that its code field shows.
    ViewMissionsCustomBase* OpenCampaignCode()
    {
        ViewMissionsCustomBase* card = &Require(OpenCampaign(), "The campaign card");
        Tap(card->BtnFirst());
        // Unfolding is animated and the card ignores clicks meanwhile, so the animation has to end
        // before the field and the button are used.
        Advance(1s);
        return card;
    }

    // Works on the card's own field and button and returns once a dialog is up. The wait at the
    // start matters: with an earlier dialog still closing, the last wait could be met by the old
    // answer and the test would read the wrong text.
    void Send(ViewMissionsCustomBase* card, const QString& code)
    {
        WaitUntilGone<DialogOkay>();
        qvariant_cast<InputField*>(card->property("ifText"))->SetText(code);
        qvariant_cast<Button*>(card->property("btnSendCode"))->Click();
        WaitFor<DialogOkay>();
        Settle();
    }
};

TEST_F(PromotionCardTest, TheCardFoldsOpenAndShutButNotDuringItsAnimation)
{
    ViewMissionsCustomBase* card = OpenCampaign();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->implicitHeight(), ViewMissionsCustomBase::ShutHeight);
    EXPECT_FALSE(qvariant_cast<QQuickItem*>(card->property("bottomContent"))->isEnabled());
    Tap(card->BtnFirst());
    EXPECT_TRUE(card->IsAnimating());
    // A click in the middle of the unfolding. If the card obeyed it, it would fold shut again and
    // IsExpanded would be false a second later.
    card->BtnFirst()->Click();
    Advance(1s);
    EXPECT_TRUE(card->IsExpanded());
    EXPECT_EQ(card->implicitHeight(), ViewMissionsCustomBase::OpenHeight);
    EXPECT_TRUE(qvariant_cast<QQuickItem*>(card->property("bottomContent"))->isEnabled());
    qvariant_cast<ScrollView*>(Find<PanelMissions>()->property("scroolbar"))->SetNormalizedPosition(1);
    Shot("mission-campaign");
    Tap(card->BtnFirst());
    Advance(1s);
    EXPECT_FALSE(card->IsExpanded());
    EXPECT_EQ(card->implicitHeight(), ViewMissionsCustomBase::ShutHeight);
}

// The server judges the code: another mission's shows its own title; the campaign's own shows the server's message.
TEST_F(PromotionCardTest, ACodeIsSentAsTypedAndItsAnswerSaysHowItWent)
{
    ViewMissionsCustomBase* card = OpenCampaignCode();
    Send(card, "KESTROVA");
    // The button is locked for as long as the answer is on screen, so one code cannot be sent
    // twice; closing the dialog unlocks it.
    EXPECT_FALSE(qvariant_cast<Button*>(card->property("btnSendCode"))->Interactable());
    EXPECT_EQ(server.Requests<Opcodes::SendPromotionCode>().back().MissionId, card->Data().Id);
    EXPECT_TRUE(Shows(Tr("PROMOTION_TITLE_MissionAndCodeNotMatched")));
    EXPECT_TRUE(Shows(Tr("PROMOTION_MissionAndCodeNotMatched")));
    EXPECT_EQ(qvariant_cast<InputField*>(card->property("ifText"))->Text(), QString());
    TapField("btnOk");
    WaitUntilGone<DialogOkay>();
    EXPECT_TRUE(qvariant_cast<Button*>(card->property("btnSendCode"))->Interactable());

    // Closing it otherwise than by OK, as the cross and the backdrop do, unlocks the button as well.
    Send(card, "pinar50");
    EXPECT_TRUE(Shows(Tr("TXT_DIALOG_SUCCESSFUL_TITLE")));
    Find<DialogOkay>()->DeActivate();
    WaitUntilGone<DialogOkay>();
    EXPECT_TRUE(qvariant_cast<Button*>(card->property("btnSendCode"))->Interactable());
    Send(card, "");
    EXPECT_EQ(server.Requests<Opcodes::SendPromotionCode>().back().Code, QString());
    EXPECT_TRUE(Shows(Tr("PROMOTION_CannotEmptyError")));
    EXPECT_TRUE(Shows(Tr("TXT_DIALOG_ERROR_TITLE")));
    Find<DialogOkay>()->DeActivate();
    WaitUntilGone<DialogOkay>();

    // A code that no campaign or promotion knows is not valid, rather than another mission's.
    Send(card, "NOSUCH1");
    EXPECT_TRUE(Shows(Tr("PROMOTION_CodeIsNotValidError")));
}

// The coupon dialog's code, sent over the missions screen, is answered to the dialog alone, even after the card's own.
TEST_F(PromotionCardTest, TheCouponDialogsAnswerDoesNotReachTheCard)
{
    ViewMissionsCustomBase* card = OpenCampaignCode();
    Send(card, "NOSUCH1");
    Find<DialogOkay>()->DeActivate();
    WaitUntilGone<DialogOkay>();
    // Counts the events named after this mission: a mission called X reports X_code_fail or
    // X_code_success. The name is read once, when the lambda is made.
    const auto reported = [name = Text(card->Data().Name).toStdString()](const std::string& suffix) {
        return std::ranges::count_if(Journal("app-analytics"), [&](const nlohmann::ordered_json& entry) {
            return entry["name"] == name + suffix;
        });
    };
    // The refused code above gives a baseline of one failure. It also proves that the journal is
    // read under the right name, without which the count of zero successes further down would mean
    // nothing.
    ASSERT_EQ(reported("_code_fail"), 1);
    // This text is never sent from the card. It is a marker: the card empties its field when its
    // own code is refused, so finding the text untouched at the end shows that the card did not
    // handle the dialog's answer.
    qvariant_cast<InputField*>(card->property("ifText"))->SetText("PINAR50");

    DialogEnterPromoCode::Show();
    WaitFor<DialogEnterPromoCode>();
    Settle();
    Fill("iFPrompt", "KESTROVA");
    TapField("btnYes");
    Expect([this] { return Shows(Tr("TXT_DIALOG_SUCCESSFUL_TITLE")); }, "the coupon's success");
    Settle();
    EXPECT_EQ(FindAll<DialogOkay>().size(), 1) << "the dialog's answer alone";
    EXPECT_EQ(qvariant_cast<InputField*>(card->property("ifText"))->Text(), QString("PINAR50"));
    EXPECT_EQ(reported("_code_success"), 0);
    EXPECT_EQ(reported("_code_fail"), 1);
    EXPECT_TRUE(qvariant_cast<Button*>(card->property("btnSendCode"))->Interactable());
}

} // namespace

} // namespace kestrova
