/*
 * Plays the free joker and the gifted jokers through the store's own screens, against a test
 * server that records requests and can push messages. The fixture signs a fresh player in, and its
 * helpers open the store at the free joker and pick an answer by whether it is right. The tests
 * tap their way on from there, then compare what the screens show with the requests the server
 * received and with the client's state in JokerService and UserJokers. Waits come before taps and
 * before checks that something is absent.
 */
#include "devserver/front/StoreControls.h"
#include "game/squad/JokerService.h"
#include "net/ServerManager.h"
#include "screens/daily/ChoiceButton.h"
#include "screens/store/PanelStore.h"
#include "screens/store/dialogs/DialogRefCodeGiftJoker.h"
#include "screens/store/items/PackStoreItems.h"
#include "screens/store/jokerbox/PanelJokerBox.h"
#include "screens/store/question/PanelQuestionFreeJoker.h"
#include "support/journey/Journey.h"
#include "ui/dialogs/DialogYesNo.h"
#include "ui/panels/data/RewardPanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/UserJokers.h"

namespace kestrova {

namespace {

struct FreeJokerTest : Journey
{
    FreeJokerTest() { LaunchSignedIn(player); }

    // Opens the free joker's own panel number but waits for PanelStore, because that number leads
    // to a place in the store. The result is null when the store holds no such item.
    FreeJokerStoreItem* OpenFreeJoker()
    {
        Await(PanelService::OpenPanel(PanelTypes::FreeJoker));
        WaitFor<PanelStore>();
        Settle();
        return Find<FreeJokerStoreItem>();
    }

    // The question must already have been asked for by a tap on the item's buy button. With
    // `right` false, this gives the first of the wrong answers; null means that no answer has the
    // wanted flag.
    ViewBtnAnswer* Answer(bool right)
    {
        WaitFor<PanelQuestionFreeJoker>();
        Settle();
        for (auto* answer : FindAll<ViewBtnAnswer>()) {
            if (answer->IsTrue() == right)
                return answer;
        }
        return nullptr;
    }

    static bool IsFreeUsed() { return UserJokers::Instance()->DataJokerUsages()->IsFreeUsed; }

    // Built after the Journey base, which owns `server`, and before the constructor's body, which
    // signs this player in.
    devserver::Player player = server.NewPlayer();
};

TEST_F(FreeJokerTest, ARightAnswerOpensTheBoxAndTheStoreThenReadsUsed)
{
    FreeJokerStoreItem* item = OpenFreeJoker();
    ASSERT_TRUE(item);
    // The store scrolls to the free joker's pack, not to a pack that holds a content of the same number.
    const QQuickItem* list = PanelStore::Instance()->GetMiddleView();
    Expect(
        [item, list] {
            // Both bounds are strict, so the whole item has to be inside the list: with a list 800
            // high and an item 200 high, a top of 590 passes and one of 610 does not.
            const double top = item->mapToItem(list, {}).y();
            return top > 0 && top + item->height() < list->height();
        },
        "the free joker in view");
    EXPECT_EQ(item->Price(), Tr("TXT_PANEL_INNER_JOKER_INFO_FREE"));
    Tap(item->ButtonBuy());
    // Comparing the whole vector checks count and value together: a second question request would
    // fail here too.
    EXPECT_EQ(server.Requests<Opcodes::GetQuestionAnswer>(), std::vector{1});
    ViewBtnAnswer* right = Answer(true);
    ASSERT_TRUE(right);
    Shot("free-joker-question");
    Tap(right->ButtonOf());
    EXPECT_EQ(right->Marked(), ChoiceMark::Right);
    // The answer goes to the server by its id, not by its place among the buttons.
    EXPECT_EQ(server.Requests<Opcodes::SetQuestionAnswer>().back(), right->Data().id);

    auto* box = WaitFor<PanelJokerBox>();
    // The server's right answer brings the offer of an advert over the box.
    WaitFor<DialogYesNo>();
    // The dialog lies over the box, so it has to be gone before the box's button is tapped.
    TapField("btnNo");
    WaitUntilGone<DialogYesNo>();
    Settle();
    Shot("joker-box");
    Tap(Field("btn", box));
    Expect([this] { return server.Count(Opcodes::HandlePurchase) == 1; }, "the box opened");
    // Read only after the count has reached 1, as `back()` needs at least one recorded request.
    const DataHandlePurchase asked = server.Requests<Opcodes::HandlePurchase>().back();
    EXPECT_TRUE(asked.IsFree);
    EXPECT_EQ(asked.ProductId, PanelStore::GetProduct(ProductRefType::Joker));
    Expect([this, box] { return Field("btnGetYourReward", box)->isVisible(); }, "the reward");
    EXPECT_TRUE(ServerManager::Instance()->PendingOpcodes().empty()) << "the reward answers the box";
    // The kind of reward is read from the box, so the test holds whichever joker the server
    // grants.
    EXPECT_TRUE(JokerService::Instance()->HasJoker(box->RewardType()));
    EXPECT_TRUE(IsFreeUsed());
    Shot("joker-box-reward");

    // A second ball cannot be had, and the reward leads back to the store.
    Tap(Field("btn", box));
    Tap(Field("btnGetYourReward", box));
    Settle();
    // Still 1 after the second tap on `btn`, so that tap sent no purchase.
    EXPECT_EQ(server.Count(Opcodes::HandlePurchase), 1);
    Expect([this] { return Find<FreeJokerStoreItem>() != nullptr; }, "the store again");
    // Looked up again instead of using `item`: packs can be built anew once the free joker is
    // used, which would leave the old pointer dangling.
    EXPECT_EQ(Find<FreeJokerStoreItem>()->Price(), Tr("TXT_PANEL_INNER_JOKER_INFO_USED"));
    EXPECT_FALSE(Find<PanelQuestionFreeJoker>());
}

TEST_F(FreeJokerTest, AWrongAnswerSpendsTheJokerWithoutABox)
{
    Tap(OpenFreeJoker()->ButtonBuy());
    ViewBtnAnswer* wrong = Answer(false);
    ASSERT_TRUE(wrong);
    Tap(wrong->ButtonOf());
    EXPECT_EQ(wrong->Marked(), ChoiceMark::Wrong);
    // One try is all the player gets, so the right answer is locked along with the wrong ones.
    for (auto* answer : FindAll<ViewBtnAnswer>())
        EXPECT_FALSE(answer->ButtonOf()->Interactable());
    // The server's right answer brings the offer of an advert.
    WaitFor<DialogYesNo>();
    Settle();
    EXPECT_TRUE(IsFreeUsed());
    // Checked after the dialog has come and the screens have settled, so a box opened late by the
    // answer would be found.
    EXPECT_FALSE(Find<PanelJokerBox>());
}

TEST_F(FreeJokerTest, ABoxThatTheServerRefusesClosesWithItsWarning)
{
    // Opening the box directly skips the question, so the claim reaches the server with no answer
    // before it.
    Await(PanelService::OpenPanel(PanelTypes::JokerBox, PanelJokerBoxProvider::Data{.isFree = true}));
    auto* box = WaitFor<PanelJokerBox>();
    Tap(Field("btn", box));
    Expect([this] { return Shows(Tr("TXT_REQUEST_JOKER_ERROR_1")); }, "the warning");
    // A refusal must settle the request as a reward does, or the opcode would stay pending.
    EXPECT_TRUE(ServerManager::Instance()->PendingOpcodes().empty());
    TapField("btnOk");
    WaitUntilGone<PanelJokerBox>();
}

// The store is kept hidden between its opens; a gift pushed then is not offered over another screen.
TEST_F(FreeJokerTest, AStoreKeptBetweenOpensOffersNoGiftWhileItIsAway)
{
    Await(PanelService::OpenPanel(PanelTypes::Joker));
    WaitFor<PanelStore>();
    Settle();
    LeaveScreen(PanelTypes::Joker);
    const std::vector<OptionalText> products{QString("kestrova.joker_triple")};
    server.Push<Opcodes::GiftJokerRefNo>(DataGiftJoker{Guid::NewGuid(), products});
    // Gives the push time to arrive; without it the dialog would be missing whatever the store
    // did.
    Settle();
    EXPECT_FALSE(Find<DialogRefCodeGiftJoker>());
}

TEST_F(FreeJokerTest, AReferralGiftIsChosenAndItsJokersAreAdded)
{
    devserver::StoreControls gifts(server);
    EXPECT_EQ(gifts.GiftJoker(player.id, {"kestrova.second_captain"}), 0); // Only while the store is open.
    Await(PanelService::OpenPanel(PanelTypes::Joker));
    WaitFor<PanelStore>();
    Settle();
    // A push without its record offers nothing.
    server.Push(AnswerFrame{Opcodes::GiftJokerRefNo, false, QByteArray("\xC0", 1)});
    Settle();
    EXPECT_FALSE(Find<DialogRefCodeGiftJoker>());
    ASSERT_EQ(gifts.GiftJoker(player.id, {"kestrova.second_captain", "kestrova.joker_triple"}), 1);
    auto* dialog = WaitFor<DialogRefCodeGiftJoker>();
    Settle();
    Shot("gift-joker");
    // The triple needs no choice, and a tap replaces it.
    EXPECT_EQ(dialog->JokerSelected(), ProductRefType::JokerTriple);
    // Replaces the preselected triple, so the request checked below must carry the tapped product
    // and not the first selection.
    Tap(Field("btnSecondCaptain", dialog));
    EXPECT_EQ(dialog->JokerSelected(), ProductRefType::SecondCaptain);
    Tap(Field("btnSelected", dialog));
    Expect([] { return JokerService::Instance()->HasJoker(JokerRewardTypes::SecondCaptain); }, "the joker");
    EXPECT_EQ(server.Requests<Opcodes::GiftJokerSelected>().back().ProductId, QString("kestrova.second_captain"));
    auto* followUp = WaitFor<DialogYesNo>();
    EXPECT_EQ(followUp->Variant(), EnumNumber(DialogYesNoType::StoreShowSecondCaptain));
    TapField("btnNo");
    WaitUntilGone<DialogRefCodeGiftJoker>();

    // The triple is taken as it is offered.
    ASSERT_EQ(gifts.GiftJoker(player.id, {"kestrova.joker_triple"}), 1);
    // The first dialog is gone by now, so the pointer has to be taken again.
    dialog = WaitFor<DialogRefCodeGiftJoker>();
    Settle();
    Tap(Field("btnSelected", dialog));
    followUp = WaitFor<DialogYesNo>();
    EXPECT_EQ(followUp->Variant(), EnumNumber(DialogYesNoType::StoreShowJokerTriple));
    // The second captain is already held from the first gift; the other two are what this one has
    // to bring.
    for (const JokerRewardTypes joker :
         {JokerRewardTypes::GoldenSubstitutePlus, JokerRewardTypes::SecondCaptain, JokerRewardTypes::ProtectionCard})
        EXPECT_TRUE(JokerService::Instance()->HasJoker(joker)) << EnumNumber(joker);
    TapField("btnNo");
    WaitUntilGone<DialogRefCodeGiftJoker>();

    // An offer with nothing to choose can still be left.
    ASSERT_EQ(gifts.GiftJoker(player.id, {"kestrova.unknown"}), 1);
    dialog = WaitFor<DialogRefCodeGiftJoker>();
    // The server passes on a product the dialog has no choice for. Nothing gets selected, so the
    // confirm button stays locked and closing is the way out.
    EXPECT_FALSE(qobject_cast<Button*>(Field("btnSelected", dialog))->Interactable());
    Tap(Field("btnClose", dialog));
    WaitUntilGone<DialogRefCodeGiftJoker>();
}

} // namespace

} // namespace kestrova
