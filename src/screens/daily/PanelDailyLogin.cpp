/*
 * Shows the sign-in streak from one server record and lets the player add to it with a rewarded
 * advert. SetData keeps the record, starts the event cards, waits for the tiles, and only then
 * reveals the back button and, if the record carries an id, the advert popup. A finished advert
 * leads to a reward request, whose answer raises the same running totals that the tiles filled and
 * moves the bar again. One cancellation source, renewed on show and cancelled on hide, covers the
 * cards' picture loads and the advert wait.
 */
#include "screens/daily/PanelDailyLogin.h"

#include "analytics/EventPublisher.h"
#include "analytics/stream/KinesisEventsObject.h"
#include "core/Async.h"
#include "core/Log.h"
#include "engine/tween/Tween.h"
#include "foundation/formatting/Formatting.h"
#include "foundation/language/Language.h"
#include "foundation/pictures/RemotePicture.h"
#include "foundation/views/UIManager.h"
#include "game/adverts/IronSourceManager.h"
#include "game/squad/BudgetService.h"
#include "net/ServerFetchHelper.h"
#include "screens/banners/ViewBannerSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/panels/data/CommonPanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "ui/panels/navigation/StandalonePanelService.h"
#include "user/state/ServerSwitches.h"
#include "user/state/SessionWeek.h"

namespace kestrova {

namespace {

constexpr auto PictureLife = Days(90);
constexpr int Tiles = 7;

QString Money(qint64 amount)
{
    return FormatPrice(amount, true, false);
}

// A text that changes counts its way to the new amount.
void CountTo(Label* label, qint64 from, qint64 to)
{
    if (label->Text() == Money(to))
        return;
    // The cast drops the fraction on the way, so 499.9 shows as 499; the completion step writes
    // the exact target.
    Tween::Value(label, double(from), double(to), 0.5s, [label](double now) { label->SetText(Money(qint64(now))); })
        .SetEase(QEasingCurve::OutQuad)
        .OnComplete([label, to] { label->SetText(Money(to)); });
}

// Why the advert's reward did not come: the code's own words, or those of any refusal for a code without them and
// for an answer without its reward.
QString LoginAdError(ErrorByte error)
{
    if (!error)
        return Dialogs::RefusalText();
    switch (static_cast<DailyLoginAdErrorCodes>(*error)) {
    case DailyLoginAdErrorCodes::ServerError:
        return Language::GetValue("TXT_DIALOG_PANEL_DAILY_LOGIN_ERROR_SERVER_ERROR");
    case DailyLoginAdErrorCodes::NoActiveWeek:
        return Language::GetValue("TXT_DIALOG_PANEL_DAILY_LOGIN_ERROR_NO_ACTIVE_WEEK");
    case DailyLoginAdErrorCodes::AlreadyClaimed:
        return Language::GetValue("TXT_DIALOG_PANEL_DAILY_LOGIN_ERROR_ALREADY_CLAIMED");
    case DailyLoginAdErrorCodes::NoBudgetToClaim:
        return Language::GetValue("TXT_DIALOG_PANEL_DAILY_LOGIN_ERROR_NO_BUDGET_TO_CLAIM");
    }
    return Dialogs::RefusalText();
}

} // namespace

Task<> DailyLoginPrizes::SetClaimed(bool isClaimed)
{
    // Starts from the current look, so a tile already there fades nowhere but still jumps. The
    // jump grows from 1 s to 1.3 s and is back by 1.6 s, inside the two-second fade, which
    // therefore sets how long the caller waits.
    const double from = ClaimedLook();
    const Tween sequence =
        Tween::Sequence(this)
            .Append(Tween::Value(this, from, isClaimed ? 1 : 0, 2s, [this](double look) { SetClaimedLook(look); }))
            .Insert(1s, Tween::Scale(bgImage, 1.2, 0.3s).SetEase(QEasingCurve::OutQuad))
            .Insert(1.3s, Tween::Scale(bgImage, 1, 0.3s).SetEase(QEasingCurve::InQuad));
    co_await sequence.GetTask();
}

// Today's tile shows its prize once its animation has ended; the others at once.
Task<> DailyLoginPrizes::Update(bool isClaimed, bool isToday, QString prize, QString day)
{
    // The tile can be deleted during the two-second wait; the guarded pointer then turns null and
    // the labels are left alone.
    const QPointer self = this;
    if (isToday)
        co_await SetClaimed(isClaimed);
    else
        SetClaimedImmediately(isClaimed);
    if (self)
        ShowPrize(prize, day);
}

void DailyLoginPrizes::SetClaimedImmediately(bool isClaimed)
{
    SetClaimedLook(isClaimed ? 1 : 0);
}

void DailyLoginPrizes::ShowPrize(const QString& prize, const QString& day)
{
    dailyLoginPrize->SetText(prize);
    dayTitle->SetText(Language::GetValue("TXT_DIALOG_DAILYLOGIN_DAY_TITLE", day));
}

void ViewDailyOpeningEvent::Registration()
{
    BaseView::Registration();
    buttonEvent->Clicked.Subscribe(this, &ViewDailyOpeningEvent::OpenEvent);
}

void ViewDailyOpeningEvent::SetView(const DatDailyLoginPopupItem& item, CancellationToken token)
{
    eventTitle->SetText(Text(item.Title));
    eventContext->SetText(Text(item.Context));
    if (item.InfoText)
        eventInfoText->SetText(*item.InfoText);
    panelOpenType = static_cast<PanelTypes>(item.InGamePanelType);
    if (item.IconUrl)
        LoadPicture(*item.IconUrl, token);
}

Task<> ViewDailyOpeningEvent::LoadPicture(QString url, CancellationToken token)
{
    // Hidden while loading so that the new picture can fade in; if the load brings nothing, the
    // card returns to full opacity at once instead of staying invisible.
    eventBackgroundImage->setOpacity(0);
    if (co_await WithCancellation(ShowRemotePicture(eventBackgroundImage, url, PictureLife), token))
        Tween::Fade(eventBackgroundImage, 1, 0.5s).SetEase(QEasingCurve::OutQuad);
    else
        eventBackgroundImage->setOpacity(1);
}

// Once the card's screen has opened, the daily-login screen gives way to it.
Task<> ViewDailyOpeningEvent::OpenEvent()
{
    co_await PanelService::OpenPanel(panelOpenType);
    if (PanelDailyLogin* screen = StandalonePanelService::TryGetPanel<PanelDailyLogin>())
        screen->DeActivate();
}

void PanelDailyLogin::Registration()
{
    StandalonePanel::Registration();
    backButton->Clicked.Subscribe(this, &PanelDailyLogin::DeActivate);
    popupOkBtn->Clicked.Subscribe(this, [this] { collectedPopup->setVisible(false); });
    popupAdBtn->Clicked.Subscribe(this, &PanelDailyLogin::OnAdvertButton);
    bannerSource->OnBannerClicked.Subscribe(this, &PanelDailyLogin::DeActivate);
}

void PanelDailyLogin::OnShown()
{
    StandalonePanel::OnShown();
    // Moves the screen above its siblings. The check matters because an item cannot be stacked
    // after itself.
    if (QQuickItem* parent = parentItem(); parent && parent->childItems().last() != this)
        stackAfter(parent->childItems().last());
    // OnHidden leaves the source cancelled; without a new one OnAdvertButton would return at its
    // token check.
    cts.Renew();
}

void PanelDailyLogin::OnHidden()
{
    cts.Cancel();
    _isButtonClicked = false;
    StandalonePanel::OnHidden();
}

Task<> PanelDailyLogin::SetData(DataDailyLoginPopup popup)
{
    if (SessionWeek::Instance()->IsSeasonFinished()) {
        DeActivate();
        co_return;
    }
    backButton->setVisible(false);
    dailyLoginCanvasGroup->setOpacity(0);
    data = std::move(popup);
    ServerSwitches::Instance()->SetLoginRewardedData(data.DataFollowUp);
    popupAdText->SetText(Text(data.AdButtonText));
    popupTitle->SetText(Text(data.PopupTitle));
    popupDesc->SetText(Text(data.PopupDesc));
    // Not awaited, so a slow background picture does not hold back the streak.
    ShowItems(data.DatDailyLoginPopupItems);
    SetEmpty(!data.DataFollowUp);
    if (data.DataFollowUp)
        co_await ShowStreak(*data.DataFollowUp);
    // With a tile for today the wait above lasts about two seconds, so the back button appears
    // after about three; without a streak it appears after one.
    co_await Delay(1s);
    backButton->setVisible(true);
    Tween::Fade(dailyLoginCanvasGroup, 1, 1s);
    if (data.PopupId) {
        UIManager::CanvasRaycasterEnabledChanged(false);
        ShowAdvertPopup();
    }
    UIManager::CanvasRaycasterEnabledChanged(true);
}

Task<> PanelDailyLogin::ShowItems(OptionalList<DatDailyLoginPopupItem> items)
{
    if (!items || items->empty())
        co_return;
    // The first item is the header and the rest are cards. With four items and two cards, items 1
    // and 2 fill cards 0 and 1 and item 3 is dropped; a card without an item is not activated
    // here.
    const DatDailyLoginPopupItem& header = items->front();
    dailyLoginTitleText->SetText(Text(header.Title));
    for (std::size_t index = 1; index < items->size(); ++index) {
        if (index - 1 >= std::size_t(events.size()))
            break;
        events[qsizetype(index - 1)]->SetActive(true);
        events[qsizetype(index - 1)]->SetView((*items)[index], cts.Token());
    }
    if (!Text(header.IconUrl).isEmpty())
        co_await WithCancellation(ShowRemotePicture(dailyLoginBackgroundImage, header.IconUrl, PictureLife),
                                  cts.Token());
}

// The total is what the week's gifts add up to, so that a last day worth more than today counts in full; an advert's
// reward joins it with today's card.
Task<> PanelDailyLogin::ShowStreak(DataFollowUp streak)
{
    const std::vector<DataDailyLoginGift>& gifts = Items(streak.DataDailyLoginGiftList);
    std::vector<Task<>> updates;
    for (int index = 0; index < Tiles && index < dailyLoginPrizes.size(); ++index) {
        DailyLoginPrizes* tile = dailyLoginPrizes[index];
        tile->Index = index;
        if (std::size_t(index) >= gifts.size()) {
            Log::Warning("[PanelDailyLogin] There is no gift for day {0}.", index + 1);
            continue;
        }
        const DataDailyLoginGift& gift = gifts[std::size_t(index)];
        // The totals are added to and never reset here, so a second run on the same panel would
        // count the week twice. Gifts beyond the last tile are not reached and do not count.
        _totalBudget += gift.Prize;
        const bool claimed = gift.Status == DailyLoginStatusType::Claimed;
        if (claimed)
            _totalClaimedBudget += gift.Prize;
        // Tiles count from 0 and TodayIndex from 1: with TodayIndex 3, the tile at index 2 is
        // today's.
        updates.push_back(tile->Update(claimed, tile->Index + 1 == streak.TodayIndex,
                                       FormatPrice(std::uint32_t(gift.Prize)), QString::number(gift.Index)));
    }
    MoveSlider();
    for (Task<>& update : updates)
        co_await update;
}

// With no total the bar stays empty rather than dividing by nothing, and more than the total (unequal prizes, an
// advert's reward) fills it and no further.
void PanelDailyLogin::MoveSlider()
{
    const double width = sliderHandle->width();
    const double ratio =
        _totalBudget == 0 ? 0 : std::clamp(double(float(_totalClaimedBudget) / float(_totalBudget)), 0.0, 1.0);
    // The handle is shifted left by its unfilled part. At width 400 with 300 of 1200 claimed the
    // ratio is 0.25 and the handle goes to -300; a full bar ends at 0 and an empty one at -400.
    Tween::MoveX(sliderHandle, -(width - width * ratio), 0.5s);
    // The exchange hands over the amount last shown as the start and stores the new one. The first
    // call counts from 0; after a reward of 50, 300 counts on to 350.
    CountTo(claimedBudgetText, std::exchange(_shownClaimedBudget, _totalClaimedBudget), _totalClaimedBudget);
    CountTo(totalBudgetText, std::exchange(_shownTotalBudget, _totalBudget), _totalBudget);
    sliderHeaderText->SetText(Language::GetValue("TXT_DAILYLOGIN_SLIDER_HEADER_TEXT", Money(_totalBudget)));
}

void PanelDailyLogin::ShowAdvertPopup()
{
    if (data.AdButtonIconUrl)
        ShowRemotePicture(popupAdIcon, data.AdButtonIconUrl, PictureLife);
    ServerManager::Instance()->Send<Opcodes::SetDailyLoginPopup>(data.PopupId);
    collectedPopup->setVisible(true);
}

Task<> PanelDailyLogin::OnAdvertButton()
{
    data.PopupId.reset();
    // False when the record says so or once a reward has come; the popup is not hidden on this
    // path.
    if (!data.AdButtonInteractable) {
        PanelService::OpenPanel(PanelTypes::ToastFeedback,
                                PanelToastFeedbackProvider::Data{"TXT_PANEL_DAILY_LOGIN_TRY_TOMORROW"});
        co_return;
    }
    IronSourceManager::SetScreenName(AdScreenName::DailyLogin);
    const CancellationToken token = cts.Token();
    // Tests and sets the flag in one step, so a second tap during the advert goes no further. The
    // token comes first, so a cancelled one leaves the flag clear.
    if (token.IsCancelled() || std::exchange(_isButtonClicked, true))
        co_return;
    collectedPopup->setVisible(false);
    const RewardedAdPayload result = co_await IronSourceManager::Instance()->ShowRewardedAdAsync("follow_up", token);
    _isButtonClicked = false;
    if (result.HasError()) {
        Dialogs::Show(DialogOkayType::Warning, Language::GetValue("TXT_DIALOG_DAILYLOGIN_ERROR_TITLE"),
                      Language::GetValue("TXT_DIALOG_DAILYLOGIN_ERROR_DESC"));
        co_return;
    }
    Task<Answer<Opcodes::DailyLoginAdPopup>> reward = ServerFetchHelper::Fetch<Opcodes::DailyLoginAdPopup>();
    EventPublisher::NotifyObservers("watch_daily_ad");
    const auto answer = co_await reward;
    OnAdvertReward(answer.data, answer.error);
}

// A record without its streak still adds the reward; only the tile and the bar have nothing to show it on.
void PanelDailyLogin::OnAdvertReward(const std::optional<DataDailyLoginAdPopup>& reward, ErrorByte error)
{
    // Refused or granted, the answer cancels what still waits on the token; OnAdvertButton then
    // gets no further than its token check until OnShown renews the source.
    cts.Cancel();
    if (error || !reward) {
        Dialogs::Show(DialogOkayType::Warning, Language::GetValue("TXT_DIALOG_WARNING_TITLE"), LoginAdError(error));
        return;
    }
    data.AdButtonInteractable = false;
    const int today = data.DataFollowUp ? data.DataFollowUp->TodayIndex : 0;
    if (data.DataFollowUp) {
        const std::vector<DataDailyLoginGift>& gifts = Items(data.DataFollowUp->DataDailyLoginGiftList);
        // TodayIndex 3 gives tile 2. A zero day gives -1 and fails the range check, so neither
        // tile nor totals change.
        const int index = today - 1;
        if (index >= 0 && index < dailyLoginPrizes.size() && std::size_t(index) < gifts.size()) {
            // A gift of 100 and a reward of 50 show 150; the record itself keeps 100.
            dailyLoginPrizes[index]->ShowPrize(
                FormatPrice(std::uint32_t(gifts[std::size_t(index)].Prize + reward->RewardAmount)),
                QString::number(gifts[std::size_t(index)].Index));
            // Today's card now holds the reward too, and the week's total is what its cards add up to.
            _totalClaimedBudget += reward->RewardAmount;
            _totalBudget += reward->RewardAmount;
            MoveSlider();
        }
    }
    // The server's texts as they come, even empty ones.
    DialogOkay& dialog = Dialogs::Show(DialogOkayType::Default);
    dialog.SetTitle(Text(reward->Title));
    dialog.SetDescription(Text(reward->Description));
    Dialogs::LookLike(dialog, DialogOkayType::Adswatchdone);
    BudgetService& budget = *BudgetService::Instance();
    const qint64 maxBudget = budget.GetMaxBudget();
    KinesisEventsObject::Instance()->SendDiffEvent(
        {.itemAmount = reward->RewardAmount, .reason = "daily-login-ad", .reasonStep = today, .lastValue = maxBudget});
    // Set after the event, which reports the budget from before the reward: with 1000 and a reward
    // of 50 it sends 1000 as the last value, then the maximum becomes 1050.
    budget.SetMaxBudget(maxBudget + reward->RewardAmount);
}

} // namespace kestrova
