#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/PredictionRecords.h"
#include "ui/panels/base/InnerPanel.h"

namespace kestrova {

/// The summary of a week that is over or still to come: how many predictions were right, the rate, the number of
/// matches and the budget they earned. On the women's screen it also offers the league's budget, once.
class InnerPanelFootballerSeerDetail : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtTitleBudget)
    FIELD(Label, txtSuccessfulPredictionCount)
    FIELD(Label, txtOverallForecastSuccessCount)
    FIELD(Label, txtTotalNumber)
    FIELD(Label, txtEarnedBudgetCount)
    FIELD(Button, btnClaim)

public:
    struct Data
    {
        bool IsManLeague = true;
    };

    void Init(const Data& data);

protected:
    void Registration() override;

private:
    void OnList(const std::optional<DataOracleEstimationResponse>& answer, std::optional<std::uint8_t> error);
    void OnBudget(const std::optional<ReceiveDataSeerBudget>& budget, std::optional<std::uint8_t> error);
    Task<> Claim();
    void OnClaimed(const std::optional<std::uint32_t>& amount, std::optional<std::uint8_t> error);
    void ShowTitle();

    Data _data;
};

} // namespace kestrova
