#pragma once

#include "engine/controls/Controls.h"
#include "game/store/StoreViews.h"
#include "screens/store/offers/SpecialOfferView.h"
#include "ui/panels/base/InnerPanel.h"

#include <deque>

namespace kestrova {

/// Shows running offers over the current screen, one card after another, until none is left or one is bought.
class PanelSpecialOffer : public InnerPanel, public ISpecialOfferView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, buttonClose)
    /// The ground around the card, which closes it too.
    FIELD(Button, buttonBG)
    FIELD(QQuickItem, specialOfferParent)
    /// The card's entrance, from 0 to 1.
    STATE(double, entrance, Entrance, 0)

public:
    void Init(const OptionalList<DataBundle>& bundles);
    /// Closes the card on show and shows the next, or closes the panel.
    void NextBundle();
    SpecialOfferView* CurrentView() const { return _currentSpecialOfferView; }

protected:
    void Registration() override;

private:
    Task<> ShowCard(DataBundle bundle);
    void OnPurchased(const DataBuyStoreProduct&) { DeActivate(); }

    QPointer<SpecialOfferView> _currentSpecialOfferView;
    std::deque<DataBundle> _bundleQueue;
};

} // namespace kestrova
