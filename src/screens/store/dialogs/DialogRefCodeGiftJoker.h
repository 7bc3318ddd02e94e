#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/AccountRecords.h"
#include "protocol/records/JokerRecords.h"
#include "ui/dialogs/Dialog.h"

namespace kestrova {

/// A joker given for a referral: the player picks one of the products that the server offers and confirms it.
class DialogRefCodeGiftJoker : public Dialog
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnSelected)
    FIELD(Button, btnClose)
    FIELD(QQuickItem, objJokerSingle)
    FIELD(Button, btnSecondCaptain)
    FIELD(Button, btnFiveQuintet)
    FIELD(Button, btnGoldenSubstition)
    FIELD(QQuickItem, objJokerDouble)
    FIELD(Button, btnGoldenSubstitionSecondCaptain)
    FIELD(Button, btnSecondCaptainFiveQuintet)
    FIELD(Button, btnFiveQuintetnGoldenSubstition)
    FIELD(QQuickItem, objJokerTriple)
    /// Shown while the offer holds nothing that can be chosen.
    FIELD(QQuickItem, objNothing)

public:
    /// Shows the offered products that the catalogue knows. A gift without a record offers nothing.
    void SetData(const std::optional<DataGiftJoker>& data);
    ProductRefType JokerSelected() const { return _jokerSelected; }

protected:
    void Registration() override;

private:
    struct Option
    {
        Button* button;
        QQuickItem* group;
        ProductRefType type;
    };
    std::vector<Option> Options() const;
    void Choose(ProductRefType type);
    Task<> Confirm();

    std::optional<DataGiftJoker> _data;
    ProductRefType _jokerSelected{};
};

} // namespace kestrova
