/*
 * Fills the panel of one week's matches and the summary shown once they are decided. Init starts
 * the fetch and, for the current week, also the countdown and a watch on purchases. The answer
 * goes to CreateMatches, which deals it out to cards that already lie in matchesContent, and only
 * then is the panel made opaque. A bought extra match runs the same fetch again. OnHidden makes
 * the panel transparent and stops the countdown, so the next Init has to come before anything is
 * seen again.
 */
#include "screens/tournament/matches/InnerPanelTournamentMatches.h"

#include "core/Culture.h"
#include "foundation/language/Language.h"
#include "foundation/pictures/RemotePicture.h"
#include "foundation/time/TimerCheck.h"
#include "game/store/PurchaseManager.h"
#include "net/ServerFetchHelper.h"
#include "net/ServerManager.h"
#include "screens/banners/ViewBannerSource.h"
#include "screens/tournament/matches/ViewMatch.h"
#include "ui/panels/data/RewardPanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "ui/widgets/gestures/PanelSlideAction.h"
#include "user/UserManager.h"

namespace kestrova {

void InnerPanelTournamentMatchesBadgeInfo::Initialize()
{
    InnerPanel::Initialize();
    // Without an address the logo keeps whatever picture it has.
    if (!url.isEmpty())
        ShowRemotePicture(imgBadgeLogo, url, Days(90));
    txtDareBadge->SetText(Culture::ToUpper(Language::GetValue("TXT_BADGE_10")));
}

void InnerPanelTournamentMatchesBadgeInfo::Registration()
{
    InnerPanel::Registration();
    // Asked again for each week shown, maybe before the last answer: the answer drawn last wins.
    ServerManager::Instance()->RegisterHandler<Opcodes::GetBadgesOfUser>(
        this, &InnerPanelTournamentMatchesBadgeInfo::OnBadges);
    // The slider starts closed and its gesture disabled, until an answer shows that the badge is
    // held.
    ShowBadge(false);
}

// A match counts only when it has both a rival and a result, so an open slot is never a win. The
// winner comes from the points or from the side that the result names.
int InnerPanelTournamentMatchesBadgeInfo::Wins(const std::vector<DataTournamentMatch>& matches, const Guid& userId)
{
    const auto winner = [](const DataTournamentMatch& match) -> std::optional<Guid> {
        const bool scored = match.HomeUserPoint && match.AwayUserPoint;
        // Home is asked first, so a result naming "home" decides even at 40 to 60. Without both
        // points only the named side can decide.
        if ((scored && *match.HomeUserPoint > *match.AwayUserPoint) || ViewMatch::Names(match.Result, "home"))
            return match.HomeUserId;
        if ((scored && *match.AwayUserPoint > *match.HomeUserPoint) || ViewMatch::Names(match.Result, "away"))
            return match.AwayUserId;
        // A draw that names no side has no winner, and an empty optional never equals a user's id.
        return std::nullopt;
    };
    return int(std::ranges::count_if(matches, [&](const DataTournamentMatch& match) {
        return match.AwayUserId && match.Result && winner(match) == userId;
    }));
}

void InnerPanelTournamentMatchesBadgeInfo::Init(const DataTournamentDetails& data, const Guid& weekId)
{
    UserManager& user = *UserManager::Instance();
    ServerManager::Instance()->Send<Opcodes::GetBadgesOfUser>(std::tuple(user.UserId(), std::optional(weekId), false));
    // The total follows the joker and not the length of the list: a week with three matches still
    // reads 5.
    txtTotalMatch->SetText(data.HasJoker ? "6" : "5");
    txtNumberOfSuccessfullMatches->SetText(QString::number(Wins(Items(data.Matches), user.UserId())));
}

void InnerPanelTournamentMatchesBadgeInfo::OnBadges(const std::optional<ReceiveDataBadge>& badges, ErrorByte error)
{
    // A failed or empty answer leaves the badge as it was last drawn.
    if (error || !badges)
        return;
    // A badge that is listed with a count of 0 is not held.
    ShowBadge(std::ranges::any_of(
        Items(badges->Badges), [](const DataBadge& badge) { return badge.Id == DareBadge && badge.OwnedCount > 0; }));
}

void InnerPanelTournamentMatchesBadgeInfo::ShowBadge(bool shown)
{
    _badgeShown = shown;
    for (QQuickItem* part : std::initializer_list<QQuickItem*>{imgBadgeLogo, txtBadgeName, txtBadgeTitle, arrowImg})
        part->setVisible(shown);
    // The gesture is switched together with the parts, so a hidden badge can't be dragged out.
    panelSlideAction->setEnabled(shown);
    panelSlideAction->MoveSlider(shown);
}

void InnerPanelTournamentMatches::Registration()
{
    InnerPanel::Registration();
    legendMatchButton->Clicked.Subscribe(this, &InnerPanelTournamentMatches::OnLegendMatchClicked);
    canvasGroup->setOpacity(0);
}

// False as well when no current week is known or when it has no id.
bool InnerPanelTournamentMatches::IsCurrentWeek(const Guid& weekId) const
{
    const auto& current = UserManager::Instance()->GetCurrentWeek();
    return current && current->Id == weekId;
}

void InnerPanelTournamentMatches::Init(const Guid& weekId, bool hasBanner)
{
    SetActive(true);
    // Not awaited: the lines below set up the texts, countdown and banner without needing the
    // matches.
    GetTournamentMatches(weekId);
    const bool current = IsCurrentWeek(weekId);
    informationDescriptionText->SetActive(current);
    if (current) {
        // Init may run again while the panel stays open, and the check keeps a second handler from
        // being added. The purchase subscription below is guarded the same way.
        if (!_countdown.IsActive())
            _countdown = _timeManager.OnTournamentTimeUpdated.Subscribe(
                this, [this](std::chrono::seconds) { CheckInformationTexts(); });
        _timeManager.Initialize();
        // Once the text has been chosen there is nothing left to count, so a later Init leaves the
        // frame updates off.
        _counting = !isChecked;
        SetUpdating(_counting);
        if (!_purchases.IsActive())
            _purchases = PurchaseManager::Instance()->OnPurchaseCompletedAction.Subscribe(
                this, &InnerPanelTournamentMatches::OnPurchaseCompleted);
    }
    if (hasBanner)
        viewBannerSource->SetBannerTypes(BannerTypes::VSPanelMatchesBanner);
    viewBannerSource->SetActive(hasBanner);
    if (hasBanner)
        viewBannerSource->Init();
}

void InnerPanelTournamentMatches::OnUpdate(Seconds delta)
{
    InnerPanel::OnUpdate(delta);
    // The time manager's event, subscribed in Init, leads to CheckInformationTexts, which clears
    // this flag again.
    if (_counting)
        _timeManager.UpdateTournamentTime();
}

void InnerPanelTournamentMatches::OnHidden()
{
    InnerPanel::OnHidden();
    // Hides the old cards, so that the next opening doesn't show them before CreateMatches has
    // drawn the new answer.
    canvasGroup->setOpacity(0);
    StopCountdown();
}

// Undoes what Init set up for the current week. isChecked stays as it is, so the chosen text
// survives hiding.
void InnerPanelTournamentMatches::StopCountdown()
{
    _counting = false;
    SetUpdating(false);
    _timeManager.Cleanup();
    _countdown.Cancel();
    _purchases.Cancel();
}

// Chosen once in the tab's life, at the countdown's first step.
void InnerPanelTournamentMatches::CheckInformationTexts()
{
    if (isChecked)
        return;
    isChecked = true;
    // Later steps change nothing, so the frames need not ask any more.
    _counting = false;
    SetUpdating(false);
    const auto now = TimerCheck::ServerTime();
    const auto& deadline = UserManager::Instance()->EndPeriodOfSetSquad();
    // An unknown server time or deadline counts as closed, and so does the exact end: with a
    // deadline of 1000, a time of 990 leaves 10 and is open, while 1000 leaves 0 and is not.
    const bool open = now && deadline && deadline->ToUnixSeconds() - *now > 0;
    informationDescriptionText->SetTextKey(open ? "PANEL_TOURNAMENT_TIME_LEFT_DESC"
                                                : "PANEL_TOURNAMENT_WAITING_RESULT");
}

Task<> InnerPanelTournamentMatches::GetTournamentMatches(Guid weekId)
{
    // Stored before the wait because CreateMatches reads it for the legend button, the cards and
    // the badge summary.
    _selectedWeekId = weekId;
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::TournamentMatches>(weekId);
    // On failure the cards and the opacity stay untouched, so a panel that was still transparent
    // remains so.
    if (answer.HasError() || !answer.data)
        co_return Log::Warning("Failed to fetch tournament matches: {0}", answer.error);
    CreateMatches(*answer.data);
}

// The order of the children is the order of the slots, since CreateMatches pairs cards and matches
// by index. Children of other types are skipped.
QList<ViewMatch*> InnerPanelTournamentMatches::Matches() const
{
    QList<ViewMatch*> cards;
    for (QQuickItem* child : matchesContent->childItems())
        if (auto* card = qobject_cast<ViewMatch*>(child))
            cards.append(card);
    return cards;
}

// Takes the data by value because it fills in a missing list and cuts a long one before passing
// the data on.
void InnerPanelTournamentMatches::CreateMatches(DataTournamentDetails payloadData)
{
    const QList<ViewMatch*> cards = Matches();
    legendMatchButton->SetActive(!payloadData.HasJoker && IsCurrentWeek(_selectedWeekId));
    // The last card is kept for the extra match. With six cards this gives 6 - 1 + 0 = 5 slots
    // without the joker and 6 - 1 + 1 = 6 with it.
    const int slotCount = int(cards.size()) - LEGEND_MATCH_COUNT + (payloadData.HasJoker ? LEGEND_MATCH_COUNT : 0);
    if (!payloadData.Matches)
        payloadData.Matches.emplace();
    std::vector<DataTournamentMatch>& matches = *payloadData.Matches;
    // Matches beyond the slots are dropped here, so they count neither for allDecided nor for the
    // wins in the summary.
    if (int(matches.size()) > slotCount)
        matches.resize(slotCount);
    for (int index = 0; index < int(cards.size()); ++index) {
        ViewMatch* card = cards[index];
        // Emptied first, so that no match of an earlier week stays in a card. With three matches
        // and five slots, cards 0 to 2 are filled, 3 and 4 stay visible as empty slots, and card 5
        // is hidden.
        card->SetData(std::nullopt, _selectedWeekId);
        card->setVisible(index < slotCount);
        if (index < slotCount && index < int(matches.size()))
            card->SetData(matches[index], _selectedWeekId);
    }
    // The check for an empty list is needed because all_of is true on one, which would show the
    // summary for a week without matches.
    const bool allDecided = !matches.empty() && std::ranges::all_of(matches, [](const DataTournamentMatch& match) {
        return match.Result.has_value();
    });
    badgeInfoPanel->setVisible(allDecided);
    if (allDecided)
        badgeInfoPanel->Init(payloadData, _selectedWeekId);
    canvasGroup->setOpacity(1);
}

// Through the legend bundles when any is on sale, else in the store at the extra match.
void InnerPanelTournamentMatches::OnLegendMatchClicked()
{
    std::vector<DataBundle> offers;
    for (const DataBundle& bundle : Items(PurchaseManager::Instance()->DataBundleList()))
        if (bundle.CanSee && bundle.BundleType == BundleType::LegendOffer)
            offers.push_back(bundle);
    if (offers.empty())
        PanelService::OpenPanel(PanelTypes::ScrollStore,
                                PanelScrollStoreProvider::Data{ProductRefType::ExtraTournamentMatch});
    else
        PanelService::OpenPanel(PanelTypes::SpecialOffer, PanelSpecialOfferProvider::Data{offers});
}

// Other purchases leave the panel alone. The extra match fetches the current week anew, whichever
// week was selected, and the answer's HasJoker then opens the last slot and hides the legend
// button.
void InnerPanelTournamentMatches::OnPurchaseCompleted(const DataBuyStoreProduct& product)
{
    if (product.OwnedJokers && product.OwnedJokers->HasExtraTournamentMatch) {
        const auto& current = UserManager::Instance()->GetCurrentWeek();
        GetTournamentMatches(current ? current->Id.value_or(Guid()) : Guid());
    }
}

} // namespace kestrova
