/*
 * Gives the budget screen's rows their content and behaviour, from a table that ties a mission
 * action to a budget field, picture, texts and events. A row finds its screen through its parents,
 * subscribes to the breakdown there, and passes what arrives through SetData to the virtual Apply,
 * which sets the amount, the earned look and the button. Subclasses that override Apply call the
 * base version first and then overwrite what differs for them. Order matters: a row needs its
 * parent at Registration and its kind before the first breakdown.
 */
#include "screens/budget/ViewBudgetManagment.h"

#include "analytics/EventPublisher.h"
#include "analytics/stream/KinesisEventsObject.h"
#include "foundation/formatting/Formatting.h"
#include "foundation/language/Language.h"
#include "foundation/pictures/RemotePicture.h"
#include "foundation/sound/SFXManager.h"
#include "game/budget/WomenLeagueClaim.h"
#include "game/squad/BudgetService.h"
#include "net/ServerManager.h"
#include "platform/BuildSettings.h"
#include "screens/adverts/DialogWatchAndWin.h"
#include "screens/budget/PanelBudgetManagment.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/SessionWeek.h"
#include "user/state/UserBudget.h"
#include "user/state/UserProfile.h"

namespace kestrova {

namespace {

using Budget = DataUserTeamDetailBudget;

// The rows in the order of their mission actions.
const BudgetEarnKind Kinds[] = {
    {PanelTypes::FanLeague, &Budget::FanLeague, "budget_management/tribune.png",
     "TXT_PANEL_BUDGET_MANAGEMENT_FAN_LEAGUE_TITLE", "TXT_PANEL_BUDGET_MANAGEMENT_FAN_LEAGUE_DESCRIPTION"},
    {PanelTypes::FootballSeerMan, &Budget::FootballSeer, "budget_management/oracle.png",
     "TXT_PANEL_BUDGET_MANAGEMENT_SEER_TITLE", "TXT_PANEL_BUDGET_MANAGEMENT_SEER_DESCRIPTION"},
    {PanelTypes::FootballSeerWoman, &Budget::WomenLeague, "budget_management/oracle.png",
     "TXT_PANEL_BUDGET_MANAGEMENT_WOMAN_SEER_TITLE", "TXT_PANEL_BUDGET_MANAGEMENT_WOMAN_SEER_DESCRIPTION"},
    {PanelTypes::ViRivo,
     &Budget::ViRivo,
     "budget_management/virivo.png",
     "TXT_PANEL_BUDGET_MANAGEMENT_FUEL_TITLE",
     "TXT_PANEL_BUDGET_MANAGEMENT_FUEL_DESCRIPTION",
     true,
     {"partner_card_open"}},
    {PanelTypes::WeeklyAds, &Budget::WatchAd, "budget_management/ads.png?v=1",
     "TXT_PANEL_BUDGET_MANAGEMENT_WATCH_EARN_TITLE", "TXT_PANEL_BUDGET_MANAGEMENT_WATCH_EARN_DESCRIPTION"},
    {PanelTypes::Quiz, &Budget::MiniCardGame, "budget_management/quiz.png", "TXT_PANEL_BUDGET_MANAGEMENT_QUIZ_TITLE",
     "TXT_PANEL_BUDGET_MANAGEMENT_QUIZ_DESCRIPTION"},
    {PanelTypes::FreeKick,
     nullptr,
     "budget_management/cup_marathon.png",
     "TXT_PANEL_BUDGET_MANAGEMENT_CUP_MARATHON_TITLE",
     "TXT_PANEL_BUDGET_MANAGEMENT_CUP_MARATHON_DESCRIPTION",
     false,
     {"fk_join", "fk_join_budget_managment"}},
};

// Joins the base and the path as they are, with no slash put between them.
QString ContentUrl(const char* path)
{
    return BuildSettings::Instance()->contentBaseUrl + QString::fromUtf8(path);
}

bool SeasonFinished()
{
    return SessionWeek::Instance()->IsSeasonFinished();
}

} // namespace

// Gives the first entry with this action, or null if the table has none. The pointer leads into
// the static table, so a row may keep it for as long as it lives.
const BudgetEarnKind* BudgetEarnKind::Of(PanelTypes action)
{
    const auto found = std::ranges::find(Kinds, action, &BudgetEarnKind::action);
    return found == std::end(Kinds) ? nullptr : &*found;
}

// Climbs the parents to the nearest budget screen. A row placed elsewhere gets null, and
// Registration then leaves out the subscription.
PanelBudgetManagment* ViewBudgetManagment::Screen() const
{
    for (QQuickItem* item = parentItem(); item; item = item->parentItem())
        if (auto* screen = qobject_cast<PanelBudgetManagment*>(item))
            return screen;
    return nullptr;
}

void ViewBudgetManagment::Registration()
{
    BaseView::Registration();
    // The lambda calls the virtual method, so a subclass's override handles the click without
    // subscribing again.
    btnWonBudget->Clicked.Subscribe(this, [this] { OnBtnWonBudgetClicked(); });
    if (PanelBudgetManagment* screen = Screen())
        screen->DataUserTeamDetailBudgetChanged.Subscribe(this, [this](const Budget& data) { SetData(data); });
}

// Its texts follow its kind; a picture that does not load leaves the template's.
void ViewBudgetManagment::SetKind(const BudgetEarnKind& kind)
{
    // Keeps only the address, so the kind has to outlive the row, as the entries of Kinds do.
    _kind = &kind;
    txtTitle->SetTextKey(QString::fromUtf8(kind.titleKey));
    txtDesc->SetTextKey(QString::fromUtf8(kind.descriptionKey));
    ShowRemotePicture(imgIcon, ContentUrl(kind.picture), Days(180));
}

void ViewBudgetManagment::SetTxtWonBudget(std::uint32_t value)
{
    txtWonBudget->SetText(Language::GetValue("TXT_VIEW_BUDGET_MANAGEMENT_BUDGET_ADDED_TITLE", FormatPrice(value)));
}

void ViewBudgetManagment::Apply(const Budget& data)
{
    // In the base class this lasts only until CheckButtonStatus writes !isCompleted. The advert
    // row's override does not touch the button, so there the season decides.
    btnWonBudget->SetInteractable(!SeasonFinished());
    CheckButtonStatus();
    // Without a kind, or with one that has no amount, such as FreeKick, the text and the look stay
    // as they are.
    if (!_kind || !_kind->amount)
        return;
    // Reads the field that the kind points to: for Quiz that is data.MiniCardGame, and a value of
    // 0 gives the not-earned look.
    const std::uint32_t amount = data.*(_kind->amount);
    SetTxtWonBudget(amount);
    SetActiveLayout(amount != 0);
    CheckButtonStatus();
}

void ViewBudgetManagment::MoveToBottom()
{
    QQuickItem* rows = parentItem();
    if (!rows)
        return;
    const QList<QQuickItem*> siblings = rows->childItems();
    // Only the order among siblings changes, and a row that is already last stays. With A and C
    // done in A, B, C and updated in that order, the rows become B, C, A and then B, A, C, so done
    // rows keep their mutual order.
    if (!siblings.isEmpty() && siblings.last() != this)
        stackAfter(siblings.last());
}

void ViewBudgetManagment::CheckButtonStatus()
{
    // A done fuel row stays where it is because its kind sets keepsPlace, yet its button is still
    // disabled below.
    if (isCompleted && !(_kind && _kind->keepsPlace))
        MoveToBottom();
    btnWonBudget->SetInteractable(!isCompleted);
}

void ViewBudgetManagment::OnBtnWonBudgetClicked()
{
    if (!_kind)
        return;
    PanelService::OpenPanel(_kind->action);
    // FreeKick sends two events and ViRivo one; the other kinds have an empty list and send none.
    for (const char* event : _kind->events)
        EventPublisher::NotifyObservers(QString::fromUtf8(event));
}

void ViewBudgetManagementWatchEarn::Registration()
{
    ViewBudgetManagment::Registration();
    btnWonBudget->SetTextKey("TXT_VIEW_BUDGET_MANAGEMENT_WATCH_EARN_BTN");
    btnWonBudget->SetInteractable(!SeasonFinished());
    // Updates the row between breakdowns. The earned look goes on whatever the amount is; the next
    // breakdown sets both again from WatchAd.
    UserBudget::Instance()->AdWatchBudgetChanged.Subscribe(this, [this](quint32 budget) {
        SetTxtWonBudget(budget);
        SetActiveLayout(true);
    });
}

void ViewBudgetManagementWatchEarn::Apply(const Budget& data)
{
    ViewBudgetManagment::Apply(data);
    btnWonBudget->SetInteractable(!SeasonFinished());
}

// A done advert mission only moves down: the advert limits decide whether another may be watched.
void ViewBudgetManagementWatchEarn::CheckButtonStatus()
{
    if (isCompleted)
        MoveToBottom();
}

// Replaces the base handling, so no panel is opened through the kind and none of its events are
// sent.
void ViewBudgetManagementWatchEarn::OnBtnWonBudgetClicked()
{
    WatchAdvert();
}

Task<> ViewBudgetManagementWatchEarn::WatchAdvert()
{
    SFXManager::ButtonClickSoundAction();
    // Read before the flow is given the label itself, so that the row's own title can be put back
    // afterwards.
    const QString title = txtTitle->Text();
    co_await DialogWatchAndWin::OpenFromButton("FromBudgetManagement", AdScreenName::BudgetManagement, btnWonBudget,
                                               txtTitle);
    txtTitle->SetText(title);
    // The flow was given the button too, so its state is set anew, from the season as it is by
    // then.
    btnWonBudget->SetInteractable(!SeasonFinished());
}

void ViewBudgetManagementWomanSeerEarn::Registration()
{
    ViewBudgetManagment::Registration();
    ShowRemotePicture(imgIcons, ContentUrl("budget_management/women_league.png"), Days(180));
    // Adds to the base subscription, so a click both plays the sound and opens the kind's panel.
    btnWonBudget->Clicked.Subscribe(this, [] { SFXManager::ButtonClickSoundAction(); });
    _btnClaim->Clicked.Subscribe(this, [] {
        SFXManager::ButtonClickSoundAction();
        ServerManager::Instance()->Send<Opcodes::ClaimWLOracleBudget>();
    });
    // The row handles every claim's answer while it exists, also one to the prediction summary's request.
    ServerManager::Instance()->RegisterHandler<Opcodes::ClaimWLOracleBudget>(
        this, &ViewBudgetManagementWomanSeerEarn::OnClaimed);
}

void ViewBudgetManagementWomanSeerEarn::OnStart()
{
    ViewBudgetManagment::OnStart();
    const std::optional<bool> claimed = UserBudget::Instance()->IsUserClaimedWLBudget();
    // Compared with false rather than negated, because the value may be unknown: an empty optional
    // does not equal false, so only a budget known to be unclaimed enables the button.
    _btnClaim->SetInteractable(!SeasonFinished() && claimed == false);
}

// The seer's amount first, then the women's league's over it: its earned look is whether the budget was claimed.
void ViewBudgetManagementWomanSeerEarn::Apply(const Budget& data)
{
    ViewBudgetManagment::Apply(data);
    SetTxtWonBudget(data.WomenLeague);
    // Unknown counts as not claimed. With 500 earned but unclaimed, the base call has turned the
    // earned look on and this turns it off again.
    SetActiveLayout(UserBudget::Instance()->IsUserClaimedWLBudget().value_or(false));
}

void ViewBudgetManagementWomanSeerEarn::OnClaimed(std::optional<std::uint32_t> amount, ErrorByte error)
{
    // On false the row stays as it is, claim button included. A true result has to mean that the
    // amount is present, since it is dereferenced next.
    if (!AnswerWomenLeagueClaim(amount, error))
        return;
    SetTxtWonBudget(*amount);
    SetActiveLayout(true);
    _btnClaim->SetInteractable(false);
}

void ViewBudgetManagmentFuelEarn::Registration()
{
    ViewBudgetManagment::Registration();
    // The answer is not handled in this row: the budget screen does that while it is shown, and
    // passes it to the earned-budget dialog.
    btnFuelEarnPurshase->Clicked.Subscribe(
        this, [] { ServerManager::Instance()->Send<Opcodes::GetEarnedPartnerCardBudget>(); });
}

void ViewBudgetManagmentFuelEarn::OnStart()
{
    ViewBudgetManagment::OnStart();
    // Without a linked card the button is disabled from the start, so the request above cannot be
    // sent from here.
    btnFuelEarnPurshase->SetInteractable(UserProfile::Instance()->AccountDetails().HasPartnerCard());
}

// What the card paid, its linking reward with the fill-ups, as its own page and the mission's slider count it.
void ViewBudgetManagmentFuelEarn::Apply(const Budget& data)
{
    ViewBudgetManagment::Apply(data);
    // Replaces what the base call set from ViRivo alone: with a registration reward of 100 and a
    // ViRivo of 0, the row goes from 0 and not earned to 100 and earned.
    const std::uint32_t paid = data.ViRivoRegistration + data.ViRivo;
    SetTxtWonBudget(paid);
    SetActiveLayout(paid != 0);
}

} // namespace kestrova
