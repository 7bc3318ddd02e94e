#pragma once

#include "core/Cancellation.h"
#include "protocol/records/BudgetRecords.h"
#include "screens/store/items/BaseStoreItem.h"
#include "screens/store/items/SpecialOfferTimer.h"

namespace kestrova {

/// An item of the store screen's packs. It cannot be bought until the store's tutorial is over.
class PackStoreItem : public BaseStoreItem
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void SetView() override;
};

/// For single and double packs: up to two contents.
class StandardStoreItem : public PackStoreItem
{
    Q_OBJECT
    QML_ELEMENT
};

/// A narrow item with its first content only.
class MonoStoreItem : public PackStoreItem
{
    Q_OBJECT
    QML_ELEMENT
};

/// Three contents side by side.
class TripleStoreItem : public PackStoreItem
{
    Q_OBJECT
    QML_ELEMENT
};

/// A legend membership. While it is on a running bundle its title flips between its name and the time left.
class LegendStoreItem : public BaseStoreItem
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, legendTitle)
    FIELD(SpecialOfferTimer, specialOfferTimer)
    /// How far the title has turned towards its edge: 1 faces the user, 0 is edge on.
    STATE(double, flip, Flip, 1)
    /// The same for the price.
    STATE(double, priceFlip, PriceFlip, 1)

public:
    /// The end of the bundle's countdown: the name stays and the catalogue is asked for anew.
    void StopAnimation();

    /// For the legend gift: the price turns over and shows that the membership is free.
    Task<> InitLegendTutorial();
    /// The price and the old price as they were.
    void EndLegendTutorial();

protected:
    void SetView() override;

private:
    Task<> SetLegendView();
    Task<> LoopChangeProductNameAnimation(CancellationToken token);
    Task<> AnimateTextChange(QString text, CancellationToken token);
    QString Name() const;

    std::optional<CancellationSource> _animationCancellationTokenSource;
};

/// The week's free joker: its button asks for the question that wins it, and once it is spent the item counts down
/// to the squad deadline, after which a new one comes.
class FreeJokerStoreItem : public BaseStoreItem
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtFreeJokerTimer)
    FIELD(QQuickItem, timerObj)

protected:
    void SetView() override;
    void OnButtonBuyClicked() override;
    void OnUpdate(Seconds delta) override;

private:
    static bool IsFreeUsed();
    Task<> FollowFreeJoker();
    void RefreshCountdown();

    Seconds _sinceRefresh{};
};

/// A membership deal of the sliding pages: the server's picture and the time the deal has left.
class LegendOfferStoreItem : public BaseStoreItem
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(SpecialOfferTimer, timer)

protected:
    void SetView() override;

private:
    Task<> SetLegendOfferView();
};

/// Sells the pass; while the user holds advert tickets it shows the remaining rights in place of a price.
class KPassStoreItem : public BaseStoreItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    void SetData(const DataProduct& product, kestrova::PackType packType) override;

protected:
    void Registration() override;
    void SetView() override;
    void OnButtonBuyClicked() override;

private:
    void OnUserDue(const std::optional<DataUserDue>& due, std::optional<std::uint8_t> error);

    /// While the user holds tickets the button opens nothing: it only buys once the server says the pass is not held.
    bool _buys = true;
};

} // namespace kestrova
