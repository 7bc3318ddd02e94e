/*
 * Lets a caller fill the prediction list from the week's match records with Init, empty it with
 * Clear and read its cards back.
 */
#pragma once

#include "protocol/records/PredictionRecords.h"
#include "screens/banners/ViewBannerSource.h"
#include "ui/panels/base/BaseView.h"

namespace kestrova {

class ViewEventsFootballSeerGeneral;

/// The week's matches as cards, under the league's banner.
class InnerPanelSeerList : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, scrollContent)
    FIELD(ViewBannerSource, banner)

public:
    void Init(const std::vector<DataOracleMatchEstimationDetails>& matches, bool isWeekActive, bool isMan);
    void Clear();
    const std::vector<QPointer<ViewEventsFootballSeerGeneral>>& Cards() const { return _cards; }

private:
    // A QPointer turns null when its card is destroyed, so test each entry before use.
    std::vector<QPointer<ViewEventsFootballSeerGeneral>> _cards;
};

} // namespace kestrova
