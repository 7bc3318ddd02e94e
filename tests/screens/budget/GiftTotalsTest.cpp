/*
 * Pays the same player through one kind of gift after another in a single session and checks after
 * each that the client's maximum budget equals the server's. The fixture signs in a new player and
 * reads the server's figure straight from that player's account. Each table entry holds a name for
 * the failure message and a function that brings the gift, by a client request, a pushed message
 * or a direct grant. The gifts add up, so every round starts from the total that the last one
 * left.
 */
#include "devserver/Ids.h"
#include "devserver/World.h"
#include "devserver/rules/FuelCard.h"
#include "devserver/views/AccountViews.h"
#include "game/adverts/AdLimitService.h"
#include "game/squad/BudgetService.h"
#include "net/ServerManager.h"
#include "protocol/records/AccountRecords.h"
#include "screens/store/jokerbox/PanelJokerBox.h"
#include "support/journey/Journey.h"
#include "ui/panels/data/RewardPanelData.h"
#include "ui/panels/navigation/PanelService.h"

#include <functional>

namespace kestrova {

namespace {

struct GiftTotalsTest : Journey
{
    GiftTotalsTest() { LaunchSignedIn(player); }

    // The account is looked up on each call by the player's id, so the helpers work on the
    // server's live record.
    devserver::Account& Account() { return *server.State().accounts.WithId(player.id); }
    int Week() { return server.State().season.CurrentWeek(); }
    qint64 ServersTotal() { return Account().Budget(Week()); }

    void HoldCard(const devserver::KnownFuelCard& card)
    {
        Account().fuelCardNumber = QString::fromUtf8(card.number);
        Account().fuelCardPlate = QString::fromUtf8(card.plate);
    }

    // The box's ball holds half a million for this player and week.
    void OpenMoneyBox()
    {
        // The last two digits of the account number are chosen so that, added to the week, they
        // leave 4 when divided by 5. For week 7, 4 - 7 is -3, whose remainder is -3 in C++; adding
        // 5 and dividing again gives 2, so the number ends in "02", and 2 + 7 = 9 leaves 4.
        const int week = Week();
        const int last = ((4 - week) % 5 + 5) % 5;
        Account().number = Account().number.chopped(2) + QString("%1").arg(last, 2, 10, QChar('0'));
        // The number and the seen mark must be in place before the panel opens and the box is
        // drawn.
        Account().seen.insert(devserver::JokerBoxKey(week));
        Await(PanelService::OpenPanel(PanelTypes::JokerBox, PanelJokerBoxProvider::Data{.isFree = true}));
        auto* box = WaitFor<PanelJokerBox>();
        Tap(Field("btn", box));
        Expect([box] { return box->RewardType() == JokerRewardTypes::MoneyReward500K; }, "half a million");
    }

    // Made before the constructor's body runs, so the sign-in there already has its player; the
    // base class, with its server, is complete even earlier.
    devserver::Player player = server.NewPlayer();
};

// Every way that budget comes while the client runs leaves it with the server's figure, whether the client adds the
// gift itself or is told the new total.
TEST_F(GiftTotalsTest, EveryGiftLeavesTheServersTotal)
{
    const struct
    {
        const char* gift;
        std::function<void()> grant;
    } gifts[] = {
        {"the joker box", [this] { OpenMoneyBox(); }},
        {"an advert", [this] { Await(AdLimitService::Instance()->SetUserAdLimit()); }},
        {"the question's advert", [] { ServerManager::Instance()->Send<Opcodes::AddQuestionAdBudget>(); }},
        {"a code",
         [] {
             ServerManager::Instance()->Send<Opcodes::SendPromotionCode>(
                 DataSendPromotionCode{.Code = QString("KESTROVA")});
         }},
        {"a fuel check",
         [this] {
             HoldCard(devserver::KnownFuelCards[0]);
             ServerManager::Instance()->Send<Opcodes::GetEarnedPartnerCardBudget>();
         }},
        {"fill-ups that the partner reports",
         [this] {
             HoldCard(devserver::KnownFuelCards[2]);
             server.PushSample(Opcodes::InitialGetEarnedPartnerCardBudget);
         }},
        {"the first week's gift", [this] { server.PushSample(Opcodes::GetFirstWeekBudget); }},
        {"a survey",
         [] {
             ServerManager::Instance()->Send<Opcodes::AnswerSurvey>(
                 std::optional(devserver::IdOf(devserver::IdKind::Answer, 101)));
         }},
        {"the survey's advert", [this] { server.PushSample(Opcodes::AddSurveyAdBudget); }},
        {"the pass", [this] { server.Purchase(player.id, "kestrova.kpass"); }},
        {"a gift of the server", [this] { server.GrantBudget(player.id, 750'000); }},
    };
    for (const auto& [gift, grant] : gifts) {
        const qint64 before = ServersTotal();
        grant();
        // Some grants only send a request or push a message, so the figures are compared once
        // everything has arrived.
        Settle();
        // Without this check, a gift that paid nothing would pass, since both totals would simply
        // stay equal.
        EXPECT_GT(ServersTotal(), before) << gift << " pays";
        EXPECT_EQ(BudgetService::Instance()->GetMaxBudget(), ServersTotal()) << gift;
    }
}

} // namespace
} // namespace kestrova
