/*
 * Lets the user pick one closed ball and shows in it the reward the server grants. A pick sends
 * the purchase and locks the balls; the reward comes back through the handler set in Registration,
 * which opens the picked ball, drops the others and passes the reward to JokerService. The balls'
 * reports then bring up the button that leaves the panel. `_selectedBall` ties these steps
 * together: the pick sets it and the reward's arrival reads it. A refusal ends in a warning, and
 * closing that closes the panel.
 */
#include "screens/store/jokerbox/PanelJokerBox.h"

#include "analytics/EventPublisher.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tween.h"
#include "foundation/formatting/Formatting.h"
#include "foundation/language/Language.h"
#include "foundation/sound/SFXManager.h"
#include "game/squad/JokerService.h"
#include "net/ServerManager.h"
#include "screens/store/PanelStore.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/panels/navigation/PanelService.h"

namespace kestrova {

namespace {

using Reward = JokerRewardTypes;

/// How a reward is shown in its ball: its picture, and its name or amount.
struct SingleReward
{
    Reward key;
    const char* art;
    // Null for budget rewards, whose text is the amount itself.
    const char* textKey;
    // Stays 0 where the reward is not an amount; Presentation does not print it for such entries.
    qint64 amount = 0;
};

const SingleReward AvailableRewards[] = {
    {Reward::SecondCaptain, "joker-second-captain", "TXT_JOKER_BOX_REWARD_SECOND_CAPTAIN"},
    {Reward::GreatQuintet, "joker-great-quintet", "TXT_JOKER_BOX_REWARD_GREAT_QUINTET"},
    {Reward::GoldenSubstitute, "joker-golden-substitute", "TXT_JOKER_BOX_REWARD_GOLDEN_SUBSTITUTE"},
    {Reward::ExternalCode, "reward-gift", "TXT_JOKER_BOX_REWARD_CODE"},
    {Reward::Fuel250, "reward-points", "TXT_PANEL_REWARDED_FUEL_FREEJOKER", 250},
    {Reward::Fuel500, "reward-points", "TXT_PANEL_REWARDED_FUEL_FREEJOKER", 500},
    {Reward::Fuel750, "reward-points", "TXT_PANEL_REWARDED_FUEL_FREEJOKER", 750},
    {Reward::Fuel1000, "reward-points", "TXT_PANEL_REWARDED_FUEL_FREEJOKER", 1000},
    {Reward::MoneyReward250K, "reward-budget", nullptr, 250'000},
    {Reward::MoneyReward500K, "reward-budget", nullptr, 500'000},
    {Reward::MoneyReward750K, "reward-budget", nullptr, 750'000},
    {Reward::MoneyReward1M, "reward-budget", nullptr, 1'000'000},
    {Reward::MoneyReward2M, "reward-budget", nullptr, 2'000'000},
    {Reward::MoneyReward3M, "reward-budget", nullptr, 3'000'000},
    {Reward::MoneyReward4M, "reward-budget", nullptr, 4'000'000},
    {Reward::MoneyReward5M, "reward-budget", nullptr, 5'000'000},
    {Reward::MoneyReward6M, "reward-budget", nullptr, 6'000'000},
    {Reward::MoneyReward7M, "reward-budget", nullptr, 7'000'000},
    {Reward::MoneyReward8M, "reward-budget", nullptr, 8'000'000},
    {Reward::MoneyReward9M, "reward-budget", nullptr, 9'000'000},
    {Reward::MoneyReward10M, "reward-budget", nullptr, 10'000'000},
    {Reward::MoneyReward15M, "reward-budget", nullptr, 15'000'000},
    {Reward::MoneyReward20M, "reward-budget", nullptr, 20'000'000},
};

bool IsFuel(Reward reward)
{
    // Holds as long as Fuel250 to Fuel1000 stand in one run in the enum with no other reward
    // between them.
    return reward >= Reward::Fuel250 && reward <= Reward::Fuel1000;
}

/// The reward's look. One that the table lacks keeps its own type and shows a gift with no amount.
std::pair<QString, QString> Presentation(Reward reward)
{
    const auto* entry = std::ranges::find(AvailableRewards, reward, &SingleReward::key);
    if (entry == std::end(AvailableRewards))
        return {"reward-gift", Language::GetValue("TXT_JOKER_BOX_REWARD_OTHER")};
    // Fuel comes first because its text takes the amount as an argument: Fuel500 looks up its key
    // with 500. MoneyReward2M has no key and goes on to FormatPrice with 2,000,000.
    if (IsFuel(reward))
        return {entry->art, Language::GetValue(entry->textKey, entry->amount)};
    if (!entry->textKey)
        return {entry->art, FormatPrice(entry->amount)};
    return {entry->art, Language::GetValue(entry->textKey)};
}

} // namespace

TitleHeaderView::Data PanelJokerBox::TitleHeaderData()
{
    return {.title = Language::GetValue("TXT_PANEL_JOKER_BOX_HEADER"), .buttons = {.disableBackButton = true}};
}

void PanelJokerBox::Registration()
{
    StandalonePanel::Registration();
    // Comes back with the first ball's report, so it cannot be pressed before a reward has
    // arrived.
    btnGetYourReward->SetActive(false);
    btnGetYourReward->Clicked.Subscribe(this, &PanelJokerBox::OnGetYourReward);
    for (JokerBoxBall* ball : balls) {
        // The guarded pointer becomes null if the ball is destroyed, and OnBallPicked then ignores
        // the click.
        ball->ButtonObject()->Clicked.Subscribe(this, [this, ball = QPointer(ball)] { OnBallPicked(ball); });
        ball->AnimationStateChanged.Subscribe(this, &PanelJokerBox::OnAnimationReport);
    }
    // The reward of a purchase comes under its own message, not as the purchase's answer.
    ServerManager::Instance()->RegisterHandler<Opcodes::RequestJokerReward>(this, &PanelJokerBox::OnReward);
}

void PanelJokerBox::OnBallPicked(JokerBoxBall* ball)
{
    // One pick counts. `_selectedBall` is set before the request goes out, so a second click sends
    // no second purchase.
    if (!ball || _selectedBall)
        return;
    _selectedBall = ball;
    ServerManager::Instance()->Send<Opcodes::HandlePurchase>(
        {.ProductId = PanelStore::GetProduct(ProductRefType::Joker), .IsFree = IsFree()});
    // The balls stay locked: the box is opened once.
    for (JokerBoxBall* each : balls)
        each->ButtonObject()->SetInteractable(false);
}

void PanelJokerBox::OnReward(JokerRewardTypes reward, std::optional<std::uint8_t> error)
{
    if (error) {
        ShowError(*error);
        return;
    }
    _rewardType = reward;
    SetRevealed(true);
    for (JokerBoxBall* ball : balls) {
        if (ball == _selectedBall)
            ball->Open();
        else
            ball->Down();
    }
    Tween::Value(this, 0, 1, 900ms, [this](double value) { SetCharacterRise(value); }).SetEase(QEasingCurve::OutBack);
    EventPublisher::NotifyObservers(EnumName(reward));
    JokerService::Instance()->AddJoker(reward);
    ShowReward(reward);
}

void PanelJokerBox::ShowReward(JokerRewardTypes reward)
{
    // A reward can arrive with no ball picked, since the handler is not tied to a request.
    // JokerService still gets it, but there is no ball to show it in.
    if (!_selectedBall)
        return;
    auto* view = Templates::Instance()->Create<JokerBoxReward>(_selectedBall->RewardHolder());
    if (!view)
        throw Error("The joker box's reward has no template.");
    const auto [art, text] = Presentation(reward);
    view->Show(art, text);
}

void PanelJokerBox::OnAnimationReport()
{
    // Runs once for each ball that finishes: the dropped ones after 600 ms, the picked one after
    // 900 ms. Activating the button again changes nothing.
    SFXManager::SfxSoundAction(SfxSound::Firework);
    btnGetYourReward->SetActive(true);
}

void PanelJokerBox::OnGetYourReward()
{
    SFXManager::ButtonClickSoundAction();
    // A code opens the promo code panel before this one closes; other rewards just close it.
    if (_rewardType == JokerRewardTypes::ExternalCode)
        PanelService::OpenPanel(PanelTypes::PromoCode);
    DeActivate();
}

Task<> PanelJokerBox::ShowError(std::uint8_t error)
{
    // Error 3 looks up TXT_REQUEST_JOKER_ERROR_3. The cast makes sure that the one-byte value is
    // formatted as a number and not as a character.
    DialogOkay& dialog = Dialogs::Show(DialogOkayType::Warning, Language::GetValue("TXT_DIALOG_WARNING_TITLE"),
                                       Dialogs::RefusalText(Format("TXT_REQUEST_JOKER_ERROR_{0}", int(error))));
    dialog.SetAutoClose(true);
    // The balls stay locked, so the warning is the way out.
    co_await dialog.Closed();
    DeActivate();
}

} // namespace kestrova
