#pragma once

#include "protocol/Catalogue.h"
#include "protocol/records/AccountRecords.h"
#include "ui/dialogs/DialogPrompt.h"

namespace kestrova {

/// Takes a promo code and redeems it; it stays open until the server has accepted one.
class DialogEnterPromoCode : public DialogPrompt
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// Shows it, in the look of its variant.
    static DialogEnterPromoCode& Show();

protected:
    void OnBtnYesClicked() override;

private:
    Task<> SendCode(QString code);
    void OnPromotionCodeResponse(const std::optional<DataPromotionCodeResponse>& data, ErrorByte error);
};

} // namespace kestrova
