#include "screens/partner_card/PanelPartnerCard.h"

#include "analytics/EventPublisher.h"
#include "analytics/EventsConstants.h"
#include "core/Culture.h"
#include "core/Log.h"
#include "foundation/language/Language.h"
#include "foundation/views/Factory.h"
#include "net/ServerFetchHelper.h"
#include "protocol/Refusals.h"
#include "screens/partner_card/PanelPartnerCardOTP.h"
#include "screens/partner_card/ViRivoBudgetSliderView.h"
#include "screens/popups/offers/DialogPanelViRivoWarning.h"
#include "screens/popups/offers/NewDialogViRivoEarnedBudgetasas.h"
#include "session/notifications/NotificationHelper.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/panels/data/AccountPanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/LegendStatus.h"
#include "user/state/SessionWeek.h"
#include "user/state/UserProfile.h"

#include <QRegularExpression>

namespace kestrova {

namespace {

constexpr auto FUEL_CARD_ERROR = "TXT_PANEL_BUDGET_MANAGMENT_FUEL_CARD_ERROR_{0}";
constexpr int ShortestPlate = 7;

UserAccountDetails& Account()
{
    return UserProfile::Instance()->AccountDetails();
}

// After the card instructions: the offer of notifications, so that the user hears when the card is ready.
Task<> OfferNotifications()
{
    co_await NotificationHelper::TryDialogPromptNotificationPermission(
        [] { return NotificationHelper::ForcePromptPermission(EventsConstants::NOTIFICATION_FUEL_CARD_ALLOW); });
}

} // namespace

void PanelPartnerCard::Registration()
{
    StandalonePanel::Registration();
    btnBack->Clicked.Subscribe(this, &PanelPartnerCard::DeActivate);
    iFLicensePlate->Changed.Subscribe(this, &PanelPartnerCard::OnPlateChanged);
    btnPartnerCardIntegrationAdd->Clicked.Subscribe(this, &PanelPartnerCard::AskForRegistrationCode);
    btnPartnerCardIntegrationCancel->Clicked.Subscribe(this, &PanelPartnerCard::AskForRemoval);
    btnCheckFuel->Clicked.Subscribe(this, &PanelPartnerCard::CheckFuel);
    Account().ViRivoIntegrationChanged.Subscribe(this, &PanelPartnerCard::OnCardChanged);
    for (PanelViRivoBaseView* view : views)
        view->ViewClicked.Subscribe(this, &PanelPartnerCard::SetClickableStates);

    // Also the answer to the code screen's request once a card is linked, which shows what the new card earned.
    ServerManager::Instance()->RegisterHandler<Opcodes::GetEarnedPartnerCardBudget>(this,
                                                                                    &PanelPartnerCard::OnEarnedBudget);
    OnPlateChanged(iFLicensePlate->Text());
}

void PanelPartnerCard::AfterInitialize()
{
    StandalonePanel::AfterInitialize();
    AskForBreakdown();
}

Task<> PanelPartnerCard::AskForBreakdown()
{
    const std::optional<Guid> week = SessionWeek::Instance()->CurrentWeekId();
    if (!week) {
        Log::Warning("The partner card has no current week to ask the budget of");
        co_return;
    }
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::GetWeeklyBudgetDetails>(week, {.whenAllowed = true});
    OnBreakdown(answer.data, answer.error);
}

// A plate that passes is shown trimmed and in capitals by the Turkish rules, whatever the app's language: the plate is
// Turkish, and an English keyboard has no İ to type. One that does not pass stays as typed.
void PanelPartnerCard::OnPlateChanged(const QString& text)
{
    static const QRegularExpression pattern(QString::fromUtf8(PATTERN));
    const QString trimmed = text.trimmed();
    const bool matches = pattern.match(trimmed).hasMatch();
    const bool fits = matches && iFLicensePlate->Text().size() >= ShortestPlate;
    btnPartnerCardIntegrationAdd->SetInteractable(fits && iFLicensePlate->Interactable());
    txtPlateHint->SetText(fits || trimmed.isEmpty() ? QString() : Language::GetValue("TXT_PARTNER_CARD_PLATE_HINT"));
    if (!matches)
        return;
    const QString plate = Culture::ToUpper(trimmed, QLocale(QLocale::Turkish, QLocale::Turkey));
    if (plate != iFLicensePlate->Text())
        iFLicensePlate->SetText(plate);
}

void PanelPartnerCard::AskForRegistrationCode()
{
    AskForCode(CardAddRemoveState::Add);
}

Task<> PanelPartnerCard::AskForRemoval()
{
    if (co_await Dialogs::Ask(DialogYesNoType::Partnercardcancellation))
        AskForCode(CardAddRemoveState::Remove);
}

Task<> PanelPartnerCard::AskForCode(CardAddRemoveState state)
{
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::GetViRivoOtp>(
        PanelPartnerCardOTP::CodeRequest(state, iFLicensePlate->Text()));
    OnCodeRequested(answer.data, answer.error);
}

void PanelPartnerCard::CheckFuel()
{
    BtnWeeklyFuelPurchaseInquiryClicked.Raise(true);
    ServerManager::Instance()->Send<Opcodes::GetEarnedPartnerCardBudget>();
}

void PanelPartnerCard::OnCodeRequested(const std::optional<bool>& sent, ErrorByte error)
{
    if (error == EnumNumber(ViRivoErrorCodes::CardNotFound)) {
        EventPublisher::NotifyObservers(EventsConstants::PLATE_TRY);
        SetClickableStates();
        return ShowCardInstructions();
    }
    if (error)
        return ShowCodeRequestError(*error);
    if (SaysNo(sent, error))
        Dialogs::ShowRefusal();
    if (!sent.value_or(false))
        return SetClickableStates();
    _cardNo = iFLicensePlate->Text();
    _plateNo = iFLicensePlate->Text();
    const CardAddRemoveState removeState =
        _state == PlateIntegrationState::IntegrationSuccess ? CardAddRemoveState::Remove : CardAddRemoveState::Add;
    PanelService::OpenPanel(PanelTypes::PartnerCardOtp,
                            PanelPartnerCardOtpProvider::Data{removeState, _cardNo, _plateNo});
}

void PanelPartnerCard::ShowCardInstructions()
{
    auto* dialog = PanelService::CreateDialog<DialogPanelViRivoWarning>(DialogOkayType::Default);
    if (!dialog)
        return;
    dialog->SetLegendCampaignActive(LegendStatus::Instance()->IsGiveLegendPlateActive());
    dialog->SetAutoClose(true);
    dialog->BtnOkClicked.Subscribe(dialog, [] { OfferNotifications(); });
}

void PanelPartnerCard::ShowCodeRequestError(std::uint8_t error)
{
    DialogOkay& dialog = Dialogs::Show(DialogOkayType::Warning, Language::GetValue("TXT_DIALOG_WARNING_TITLE"),
                                       Dialogs::RefusalText(EnumName(static_cast<ViRivoErrorCodes>(error))));
    if (error == EnumNumber(ViRivoErrorCodes::NoRightToRemoveVIRivo))
        dialog.BtnOkClicked.Subscribe(&dialog, [] { Account().SetHasRightToRemoveCard(false); });
    else if (error == EnumNumber(ViRivoErrorCodes::CardAlreadyDeleted))
        iFLicensePlate->SetText({});
}

void PanelPartnerCard::OnEarnedBudget(const std::optional<ViRivoEarnedBudget>& data, ErrorByte error)
{
    NewDialogViRivoEarnedBudgetasas::ShowEarnedBudget(data, error);
    if (!error && data)
        AskForBreakdown();
}

void PanelPartnerCard::OnBreakdown(const std::optional<DataUserTeamDetailBudget>& data, ErrorByte error)
{
    if (error || !data)
        return;
    const ViRivoIntegrationBudgetDetail detail =
        data->ViRivoIntegrationBudgetDetail.value_or(ViRivoIntegrationBudgetDetail());
    maxBudget = detail.MaxEarnableBudgetFromOil;
    viRivoIntegrationBudget = data->ViRivoRegistration;
    viRivoFuelBudget = data->ViRivo;
    basePriceForOil = detail.BasePriceForOil;
    basePrizeForOil = detail.BasePrizeForOil;
    SetClickableStates();
}

void PanelPartnerCard::OnCardChanged(const OptionalText& card)
{
    SetClickableStates();
    if (card)
        iFLicensePlate->SetText(_plateNo);
}

void PanelPartnerCard::SetClickableStates()
{
    EnterPlateView* plateView = nullptr;
    for (PanelViRivoBaseView* view : views)
        if ((plateView = qobject_cast<EnterPlateView*>(view)))
            break;
    if (plateView && plateView->IsCompleted())
        ShowRegisteredLayout(*plateView);
    else
        ShowUnregisteredLayout();
    // The looks may have locked or freed the plate input.
    OnPlateChanged(iFLicensePlate->Text());
}

void PanelPartnerCard::ShowRegisteredLayout(EnterPlateView& plateView)
{
    for (PanelViRivoBaseView* view : views)
        if (view != &plateView)
            view->SetActive(false);
    _state = PlateIntegrationState::IntegrationSuccess;
    txtPlateNo->SetText(Text(Account().ViRivoPlateNo()));
    for (PanelViRivoBaseView* view : views)
        if (qobject_cast<EnterPlateView*>(view))
            view->SetState(PanelViRivoViewStateType::Success);
    ShowSlider(plateView);
    SetRegistered(true);
    header1Text->SetText(Language::GetValue("TXT_PARTNER_CARD_PLATE_HEADER1"));
    header2Text->SetText(Language::GetValue("TXT_PARTNER_CARD_PLATE_HEADER2"));
}

void PanelPartnerCard::ShowSlider(EnterPlateView& plateView)
{
    if (!_viRivoBudgetSliderView)
        _viRivoBudgetSliderView = Factory::GetObject<ViRivoBudgetSliderView>(plateView.parentItem());
    if (!_viRivoBudgetSliderView)
        return;
    _viRivoBudgetSliderView->ShowEarnings(viRivoIntegrationBudget, viRivoFuelBudget,
                                          ViRivoIntegrationBudgetDetail{.MaxEarnableBudgetFromOil = quint32(maxBudget),
                                                                        .BasePriceForOil = int(basePriceForOil),
                                                                        .BasePrizeForOil = int(basePrizeForOil)});
}

void PanelPartnerCard::ShowUnregisteredLayout()
{
    SetRegistered(false);
    header1Text->SetText(Language::GetValue("TXT_PARTNER_CARD_NOPLATE_HEADER1"));
    header2Text->SetText(Language::GetValue("TXT_PARTNER_CARD_NOPLATE_HEADER2"));
    bool previousCompleted = true;
    for (PanelViRivoBaseView* view : views) {
        const bool completed = view->IsCompleted();
        view->SetState(DetermineState(completed, previousCompleted));
        previousCompleted = completed;
    }
}

} // namespace kestrova
