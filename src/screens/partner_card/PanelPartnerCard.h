#pragma once

#include "core/Event.h"
#include "engine/controls/Controls.h"
#include "protocol/Catalogue.h"
#include "protocol/records/BudgetRecords.h"
#include "protocol/records/PartnerRecords.h"
#include "screens/partner_card/PartnerCardSteps.h"
#include "ui/panels/base/StandalonePanel.h"
#include "ui/panels/data/AccountPanelData.h"

namespace kestrova {

class ViRivoBudgetSliderView;

/// Where a registration stands on this screen: whether asking for a code now adds a card or removes it.
enum class PlateIntegrationState
{
    InitialEntry = 0,
    IntegrationFailed = 1,
    IntegrationSuccess = 2
};

/// Links the fuel card to the account by licence plate, shows the budget that the card has earned, counts this week's
/// fuel purchases, and removes the card. Registration and removal each end on the SMS-code screen.
class PanelPartnerCard : public StandalonePanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnBack)
    FIELD_LIST(PanelViRivoBaseView, views)
    FIELD(InputField, iFLicensePlate)
    FIELD(Button, btnPartnerCardIntegrationAdd)
    FIELD(Button, btnPartnerCardIntegrationCancel)
    FIELD(Button, btnCheckFuel)
    FIELD(Label, txtPlateNo)
    /// Why the code button waits for the plate that was typed.
    FIELD(Label, txtPlateHint)
    FIELD(Label, header1Text)
    FIELD(Label, header2Text)
    /// The registered layout's headings are larger.
    STATE(bool, registered, Registered, false)

public:
    /// Letters, digits and the Turkish letters between a leading and a trailing digit.
    static constexpr auto PATTERN = "^[0-9][a-zA-Z0-9ÇçĞğİıÖöŞşÜü]+[0-9]$";

    /// With true at every tap on the fuel check, so that its answer's popup shows at once.
    static inline Event<bool> BtnWeeklyFuelPurchaseInquiryClicked;

    bool NavbarEnabled() const override { return true; }
    PlateIntegrationState State() const { return _state; }
    ViRivoBudgetSliderView* Slider() const { return _viRivoBudgetSliderView; }
    const QList<PanelViRivoBaseView*>& Views() const { return views; }

protected:
    void Registration() override;
    void AfterInitialize() override;

private:
    void OnPlateChanged(const QString& text);
    void AskForRegistrationCode();
    Task<> AskForRemoval();
    Task<> AskForCode(CardAddRemoveState state);
    void CheckFuel();
    Task<> AskForBreakdown();
    void OnCodeRequested(const std::optional<bool>& sent, ErrorByte error);
    void ShowCodeRequestError(std::uint8_t error);
    void ShowCardInstructions();
    void OnEarnedBudget(const std::optional<ViRivoEarnedBudget>& data, ErrorByte error);
    void OnBreakdown(const std::optional<DataUserTeamDetailBudget>& data, ErrorByte error);
    void OnCardChanged(const OptionalText& card);
    void SetClickableStates();
    void ShowRegisteredLayout(EnterPlateView& plateView);
    void ShowSlider(EnterPlateView& plateView);
    void ShowUnregisteredLayout();

    PlateIntegrationState _state = PlateIntegrationState::InitialEntry;
    QString _cardNo;
    QString _plateNo;
    QPointer<ViRivoBudgetSliderView> _viRivoBudgetSliderView;
    qint64 maxBudget = 0;
    qint64 viRivoIntegrationBudget = 0;
    qint64 viRivoFuelBudget = 0;
    qint64 basePriceForOil = 0;
    qint64 basePrizeForOil = 0;
};

} // namespace kestrova
