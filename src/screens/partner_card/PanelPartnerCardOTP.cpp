#include "screens/partner_card/PanelPartnerCardOTP.h"

#include "analytics/EventPublisher.h"
#include "analytics/EventsConstants.h"
#include "foundation/language/Language.h"
#include "game/squad/JokerService.h"
#include "game/store/PurchaseManager.h"
#include "net/ServerFetchHelper.h"
#include "protocol/Refusals.h"
#include "ui/dialogs/Dialogs.h"
#include "user/state/LegendStatus.h"
#include "user/state/SessionWeek.h"
#include "user/state/UserIdentity.h"
#include "user/state/UserProfile.h"

namespace kestrova {

namespace {

UserAccountDetails& CardAccount()
{
    return UserProfile::Instance()->AccountDetails();
}

} // namespace

void PanelPartnerCardOTP::Registration()
{
    StandalonePanel::Registration();
    btnBackToPrevPanel->Clicked.Subscribe(this, &PanelPartnerCardOTP::DeActivate);
    codeEntry->CodeSubmitted.Subscribe(this, &PanelPartnerCardOTP::Send);
    codeEntry->NewCodeRequested.Subscribe(this, &PanelPartnerCardOTP::AskForNewCode);
}

void PanelPartnerCardOTP::AfterInitialize()
{
    StandalonePanel::AfterInitialize();
    txtDescription->SetText(Language::GetValue("TXT_PANEL_GSM_OTP_DESCRIPTION_WITHOUT_COUNTRY_ID"));
    codeEntry->StartWindow(DATE_SECONDS);
}

GetViRivoOtpData PanelPartnerCardOTP::CodeRequest(CardAddRemoveState state, const QString& plate)
{
    if (state == CardAddRemoveState::Remove)
        return {.CardNo = CardAccount().ViRivoIntegration(),
                .PlateNo = CardAccount().ViRivoPlateNo(),
                .DeleteTransaction = true};
    return {.CardNo = QString(), .PlateNo = plate, .DeleteTransaction = false};
}

// Asking again sends a new code, for the one sent first may have expired; its countdown starts once it has gone.
Task<> PanelPartnerCardOTP::AskForNewCode()
{
    const auto answer =
        co_await ServerFetchHelper::Fetch<Opcodes::GetViRivoOtp>(CodeRequest(_data.removeState, _data.plateNo));
    OnNewCode(answer.data, answer.error);
}

void PanelPartnerCardOTP::OnNewCode(const std::optional<bool>& sent, ErrorByte error)
{
    if (error || !sent.value_or(false))
        return ShowRegisterErrorCodes(error.value_or(EnumNumber(ViRivoErrorCodes::CannotAccessViRivoService)));
    codeEntry->NewCodeSent();
}

Task<> PanelPartnerCardOTP::Send(QString code)
{
    if (_data.removeState == CardAddRemoveState::Add) {
        const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::RegisterViRivoNew>(
            ViRivoRegisterData{.CardNo = _data.cardNo, .PlateNo = _data.plateNo, .PinId = code});
        co_return OnRegistered(answer.data, answer.error);
    }
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::RemoveViRivo>(code);
    OnRemoved(RefusedAs(answer.data, answer.error, ViRivoErrorCodes::CannotRemove));
}

void PanelPartnerCardOTP::OnRegistered(const std::optional<ViRivoRegisterReturnData>& data, ErrorByte error)
{
    if (error || !data)
        return ShowRegisterErrorCodes(error.value_or(EnumNumber(ViRivoErrorCodes::CannotAccessViRivoService)));
    if (data->IsRewardedLegend)
        UpdateLegend(*data);
    CardAccount().SetViRivoPlateNo(_data.plateNo);
    // A second answer to the same screen repeats only the above.
    if (!std::exchange(_isFirstDialog, false))
        return;
    ReportRegistration(Text(data->ViRivoNo));
    ServerManager::Instance()->Send<Opcodes::GetEarnedPartnerCardBudget>();
    CardAccount().SetViRivoIntegration(data->ViRivoNo);
    DeActivate();
}

void PanelPartnerCardOTP::UpdateLegend(const ViRivoRegisterReturnData& data)
{
    LegendStatus::Instance()->SetVipWeeks(Items(data.VipWeeks));
    const std::optional<Guid> week = SessionWeek::Instance()->CurrentWeekId();
    LegendStatus::Instance()->SetLegendState(week && Items(data.VipWeeks).Contains(*week) ? LegendState::WorldClass
                                                                                          : LegendState::Default);
    PurchaseManager::Instance()->RefreshPurchaseManager();
    if (data.OwnedJokers)
        JokerService::Instance()->UpdateJokerList(data.OwnedJokers->OwnedJokersList());
    LegendStatus::Instance()->SetIsGiveLegendPlateActive(false);
}

void PanelPartnerCardOTP::ReportRegistration(const QString& cardNumber)
{
    const QString userId = UserIdentity::Instance()->UserId().ToString();
    EventPublisher::NotifyObservers(EventsConstants::NEW_VIRIVO, {{"UserId", userId}, {"CardNo", cardNumber}});
    const auto& week = SessionWeek::Instance()->GetCurrentWeek();
    const int number = week ? week->No : 0;
    EventPublisher::NotifyObservers(EventsConstants::PARTNER_CARD_SAVED, {{"week", number}});
    if (!_data.cardNo.isEmpty())
        EventPublisher::NotifyObservers(EventsConstants::CARD_SAVED, {{"week", number}});
    if (!_data.plateNo.isEmpty())
        EventPublisher::NotifyObservers(EventsConstants::PLATE_SAVED, {{"week", number}});
}

void PanelPartnerCardOTP::OnRemoved(ErrorByte error)
{
    if (error)
        return ShowRegisterErrorCodes(*error);
    EventPublisher::NotifyObservers(EventsConstants::REMOVE_VIRIVO,
                                    {{"UserId", UserIdentity::Instance()->UserId().ToString()},
                                     {"Integration", Text(CardAccount().ViRivoIntegration())}});
    Dialogs::LookLike(Dialogs::Show(DialogOkayType::Default, Language::GetValue("TXT_DIALOG_SUCCESSFUL_TITLE"),
                                    Language::GetValue("TXT_DIALOG_PARTNER_CARD_CANCEL")),
                      DialogOkayType::Done);
    CardAccount().SetViRivoIntegration(std::nullopt);
    CardAccount().SetViRivoPlateNo(std::nullopt);
    DeActivate();
}

void PanelPartnerCardOTP::ShowRegisterErrorCodes(std::uint8_t error)
{
    Dialogs::Show(DialogOkayType::Warning, Language::GetValue("TXT_DIALOG_WARNING_TITLE"),
                  Dialogs::RefusalText(EnumName(static_cast<ViRivoErrorCodes>(error))));
}

} // namespace kestrova
