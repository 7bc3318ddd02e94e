/*
 * Gives the store's cards their own drawing on top of the base card and, where needed, their own
 * meaning of a press. The SetView overrides call the base one first and then start their
 * coroutines without awaiting them, so drawing does not wait for the user to be known. A legend
 * card flips its title between the name and the time its SpecialOfferTimer has left. The free
 * joker card opens a question in place of a purchase, and the pass card switches between buying
 * and remaining rights as the server reports.
 */
#include "screens/store/items/PackStoreItems.h"

#include "game/store/PurchaseManager.h"

#include "analytics/EventPublisher.h"
#include "core/Async.h"
#include "engine/tween/Tween.h"
#include "foundation/formatting/TimerExtensions.h"
#include "foundation/language/Language.h"
#include "foundation/pictures/RemotePicture.h"
#include "foundation/sound/SFXManager.h"
#include "foundation/time/TimerCheck.h"
#include "net/ServerFetchHelper.h"
#include "protocol/ErrorCodes.h"
#include "screens/store/PanelStore.h"
#include "user/state/SessionWeek.h"
#include "user/state/TutorialFlags.h"
#include "user/state/UserJokers.h"

namespace kestrova {

void PackStoreItem::SetView()
{
    BaseStoreItem::SetView();
    SetContentViews();
    FollowTutorial();
}

void LegendStoreItem::SetView()
{
    BaseStoreItem::SetView();
    SetLegendView();
}

QString LegendStoreItem::Name() const
{
    const auto& contents = Items(Product().Contents);
    return contents.empty() ? QString() : Text(contents.front().Title);
}

Task<> LegendStoreItem::SetLegendView()
{
    legendTitle->SetText(Name());
    co_await FollowTutorial();
    const DataProduct& product = Product();
    if (!product.StoreBundle || !product.IsPurchaseActive) {
        specialOfferTimer->SetActive(false);
        co_return;
    }
    // An end time already past on the server's clock makes StartTimer call StopAnimation at once,
    // before the token source exists. The loop then finds an empty time and ends by itself.
    specialOfferTimer->StartTimer(product.StoreBundle->EndDate, [this] { StopAnimation(); });
    _animationCancellationTokenSource.emplace();
    co_await LoopChangeProductNameAnimation(_animationCancellationTokenSource->Token());
}

Task<> LegendStoreItem::LoopChangeProductNameAnimation(CancellationToken token)
{
    const QString name = Name();
    try {
        while (!token.IsCancelled()) {
            // Read once a round, so the title shows the time at which the round began. A round
            // lasts about 4 seconds: two turns and two waits of 1 second each.
            const QString left = specialOfferTimer->GetFormattedTimerText();
            if (left.isEmpty())
                break;
            co_await AnimateTextChange(left, token);
            co_await Delay(1s, token);
            co_await AnimateTextChange(name, token);
            co_await Delay(1s, token);
        }
    } catch (const OperationCanceled&) {
    }
    // A cancel can fall in the middle of a turn, say at flip 0.4 with the time on show, so the
    // name and the full face are put back on both ways out of the loop.
    legendTitle->SetText(name);
    SetFlip(1);
}

// `text` is taken by value because it has to outlive the first await.
Task<> LegendStoreItem::AnimateTextChange(QString text, CancellationToken token)
{
    const auto turn = [this](double value) { SetFlip(value); };
    // Starts from the present angle, so a turn can begin anywhere. The text changes at 0, where
    // the title is edge on and the swap cannot be seen.
    co_await Tween::Value(this, Flip(), 0, 500ms, turn).SetEase(QEasingCurve::InQuad).Finished(token);
    legendTitle->SetText(text);
    co_await Tween::Value(this, 0, 1, 500ms, turn).SetEase(QEasingCurve::OutQuad).Finished(token);
}

void LegendStoreItem::StopAnimation()
{
    if (_animationCancellationTokenSource)
        _animationCancellationTokenSource->Cancel();
    legendTitle->SetText(Name());
    PurchaseManager::Instance()->RefreshPurchaseManager();
}

Task<> LegendStoreItem::InitLegendTutorial()
{
    const auto turn = [this](double value) { SetPriceFlip(value); };
    co_await Tween::Value(this, PriceFlip(), 0, 500ms, turn).SetEase(QEasingCurve::InQuad).Finished({});
    SetPrice(Language::GetValue("TXT_PANEL_INNER_JOKER_INFO_FREE"));
    co_await Tween::Value(this, 0, 1, 500ms, turn).SetEase(QEasingCurve::OutQuad).Finished({});
}

void LegendStoreItem::EndLegendTutorial()
{
    SetPrice(PurchaseManager::PriceText(Product().Id));
    SetPriceFlip(1);
    const auto& discount = Product().Discount;
    OldPriceObject()->setVisible(discount && discount->DiscountRate);
}

bool FreeJokerStoreItem::IsFreeUsed()
{
    // Until the usages are known the joker counts as unused.
    const auto& usages = UserJokers::Instance()->DataJokerUsages();
    return usages && usages->IsFreeUsed;
}

void FreeJokerStoreItem::SetView()
{
    BaseStoreItem::SetView();
    SetContentViews();
    const bool used = IsFreeUsed();
    timerObj->setVisible(used);
    SetPrice(Language::GetValue(used ? "TXT_PANEL_INNER_JOKER_INFO_USED" : "TXT_PANEL_INNER_JOKER_INFO_FREE"));
    SetUpdating(true);
    RefreshCountdown();
    FollowFreeJoker();
}

Task<> FreeJokerStoreItem::FollowFreeJoker()
{
    SetButtonBuyInteractable(false);
    co_await WaitForUser();
    // Stays locked for a spent joker or while the tutorial flag is off. The later TutorialFinished
    // event looks at IsPurchaseActive alone, so OnButtonBuyClicked checks the use again.
    if (IsFreeUsed() || !TutorialFlags::Instance()->IsPanelStoreTutorial())
        SetButtonBuyInteractable(false);
    else
        SetButtonBuyInteractable(Product().IsPurchaseActive);
}

void FreeJokerStoreItem::OnUpdate(Seconds delta)
{
    _sinceRefresh += delta;
    if (_sinceRefresh >= 1s)
        RefreshCountdown();
}

void FreeJokerStoreItem::RefreshCountdown()
{
    _sinceRefresh = 0s;
    const auto& deadline = SessionWeek::Instance()->EndPeriodOfSetSquad();
    // The server's clock where it is known, so that a phone set wrong still shows the right wait.
    const qint64 now = TimerCheck::ServerTimeOrDevice();
    // A deadline at 1000 and a clock at 940 leave 60 seconds; at 1010 the difference is negative
    // and counts as 0, as does a missing deadline.
    const qint64 left = deadline ? std::max<qint64>(deadline->ToUnixSeconds() - now, 0) : 0;
    txtFreeJokerTimer->SetText(GetTimerFormat(Seconds(left)));
}

namespace {

// Free, so that the question opens even if the store has rebuilt its items meanwhile.
Task<> AskForFreeJokerQuestion()
{
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::GetQuestionAnswer>(1);
    PanelStore::ShowFreeJokerQuestion(answer.data, answer.error);
}

} // namespace

void FreeJokerStoreItem::OnButtonBuyClicked()
{
    if (IsFreeUsed()) {
        SetButtonBuyInteractable(false);
        return;
    }
    SFXManager::ButtonClickSoundAction();
    AskForFreeJokerQuestion();
    EventPublisher::NotifyObservers("joker");
}

void LegendOfferStoreItem::SetView()
{
    BaseStoreItem::SetView();
    SetContentViews();
    SetLegendOfferView();
    if (!Product().StoreBundle)
        timer->SetActive(false);
    else
        timer->StartTimer(Product().StoreBundle->EndDate);
}

Task<> LegendOfferStoreItem::SetLegendOfferView()
{
    if (Product().ImageUrl) {
        background->setOpacity(0);
        ShowRemotePicture(background, Product().ImageUrl, Days(30));
        // The guarded pointer turns late steps into nothing if the picture is gone before the fade
        // ends.
        Tween::Value(background, 0, 1, 100ms, [picture = QPointer(background)](double value) {
            if (picture)
                picture->setOpacity(value);
        });
    }
    co_await FollowTutorial();
}

void KPassStoreItem::SetData(const DataProduct& product, kestrova::PackType packType)
{
    // The base call runs SetView, which writes the store price, so the remaining-rights label has
    // to be set after it.
    BaseStoreItem::SetData(product, packType);
    const auto& contents = Items(product.Contents);
    if (!contents.empty())
        UserJokers::Instance()->SetKPassAmount(contents.front().Due);
    if (UserJokers::Instance()->TicketCount() > 0)
        SetPrice(Language::GetValue("TXT_REMAINING_RIGHT_JOKER_USE"));
}

void KPassStoreItem::Registration()
{
    BaseStoreItem::Registration();
    // One ticket or more makes a press do nothing until OnUserDue learns that the pass is not
    // bought.
    _buys = UserJokers::Instance()->TicketCount() < 1;
    // The server sends it unasked.
    ServerManager::Instance()->RegisterHandler<Opcodes::SetUserDue>(this, &KPassStoreItem::OnUserDue);
}

void KPassStoreItem::SetView()
{
    BaseStoreItem::SetView();
    SetContentViews();
    FollowTutorial();
}

void KPassStoreItem::OnButtonBuyClicked()
{
    if (_buys)
        BaseStoreItem::OnButtonBuyClicked();
}

// Settles from the server's message what a press does. NotBought opens buying again and shows the
// price; a due of the AD_TICKET type shows the remaining rights; anything else changes neither the
// label nor `_buys`.
void KPassStoreItem::OnUserDue(const std::optional<DataUserDue>& due, std::optional<std::uint8_t> error)
{
    SetButtonBuyInteractable(true);
    if (error == EnumNumber(UserDueErrorCodes::NotBought)) {
        UserJokers::Instance()->SetTicketAvailable(false);
        _buys = true;
        // The pass can be bought again, so the label says what it costs.
        SetPrice(PurchaseManager::PriceText(Product().Id));
        return;
    }
    if (!due || due->DueType != EnumNumber(DueConfigTypes::AD_TICKET))
        return;
    SetPrice(Language::GetValue("TXT_REMAINING_RIGHT_JOKER_USE"));
    // A count of 0 leaves `_buys` as it was; a count of 3 turns buying off.
    if (due->DueCount != 0)
        _buys = false;
}

} // namespace kestrova
