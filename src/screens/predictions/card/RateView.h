#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/PredictionRecords.h"
#include "ui/panels/base/BaseView.h"

namespace kestrova {

/// A partner's three rates for a match, with its title and a button to the partner's page outside the game.
class RateView : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, homeRateText)
    FIELD(Label, awayRateText)
    FIELD(Label, drawRateText)
    FIELD(Label, buttonText)
    FIELD(Label, headerText)
    OPTIONAL_FIELD(Button, button)

public:
    void SetData(const std::optional<DataSeerMatchRates>& rates);
    const QString& ButtonUrl() const { return _buttonUrl; }

protected:
    void Registration() override;

private:
    QString _buttonUrl;
};

} // namespace kestrova
