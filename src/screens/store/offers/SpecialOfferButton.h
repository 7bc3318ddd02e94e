#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/StoreRecords.h"
#include "screens/store/items/SpecialOfferTimer.h"
#include "ui/panels/base/MyUI.h"

namespace kestrova {

/// Home's button to the running offers. It shows while one runs, counts down to the first end, asks the server
/// for the offers again at that moment, and takes the seasonal look while the remote configuration says so. With
/// each Home screen it also queues the offers' popup once.
class SpecialOfferButton : public MyUI
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, buttonOpen)
    FIELD(QQuickItem, defaultContent)
    FIELD(QQuickItem, ramadanContent)
    FIELD(SpecialOfferTimer, timer)
    OPTIONAL_FIELD(QQuickItem, vfx)
    /// The partner-card buttons stand aside for the offer button while it shows, and take the whole row otherwise.
    STATE(bool, partnerAside, PartnerAside, false)

public:
    /// How long the popup waits for the prices.
    static constexpr Seconds PriceWait = 5s;

    void SetCurrentContent(QQuickItem* content);
    void Dispose() { timer->StopTimer(); }
    void SetPartnerButtonPosition(bool visible) { SetPartnerAside(visible); }

protected:
    void Registration() override;

private:
    void OnButtonClicked();
    void OnBundles(const OptionalList<DataBundle>& bundles, std::optional<std::uint8_t> error);
    void ApplySeasonalLook();
    /// Counts towards the first end; false when there is none.
    bool StartTimerTowardsEarliestEnd();
    void SetButtonVisible(bool visible);
    Task<> ShowPopup();
    Task<> OpenPopup();
};

} // namespace kestrova
