#pragma once

#include "protocol/records/StoreRecords.h"
#include "ui/dialogs/DialogOkay.h"

namespace kestrova {

/// Explains one joker and offers to buy it, or leads to the store where it cannot be bought from here.
class DialogCreateTeamJokerInfo : public DialogOkay
{
    Q_OBJECT
    QML_ELEMENT
    STATE(QString, art, Art, QString())
    STATE(bool, shining, Shining, false)
    /// The button is there once the store is known to sell the joker.
    STATE(bool, hasProduct, HasProduct, false)

public:
    static DialogCreateTeamJokerInfo& Show(JokerRewardTypes type);

    /// Closes the dialog for a kind that it has nothing to say about.
    Task<> Init(JokerRewardTypes type);

protected:
    void Registration() override;

private:
    void DirectToStore();

    /// The store's id of the product, if the button buys it.
    std::optional<QString> _productToBuy;
};

} // namespace kestrova
