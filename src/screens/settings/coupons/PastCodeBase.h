#pragma once

#include "engine/controls/Controls.h"
#include "net/MyObject.h"
#include "protocol/records/CouponRecords.h"

namespace kestrova {

/// A coupon that the player has won, with its code to copy or use and its terms.
class PastCodeBase : public MyObject
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, codeText)
    FIELD(Label, codeTitleText)
    FIELD(Label, dateText)
    FIELD(Button, copyCodeButton)
    FIELD(Button, useCodeButton)
    FIELD(Button, termsOfUseButton)
    FIELD(Picture, bg)

public:
    void SetData(const DataFreeKickCoupon& coupon);
    QString CodeURL() const { return _codeUrl; }
    QString TermsOfUseURL() const { return _termsOfUseUrl; }

protected:
    void Registration() override;

private:
    void CopyCodeToClipboard();
    void CopyCodeAndOpenURL();
    void OpenTermsOfUseURL() { OpenURL(_termsOfUseUrl); }
    static void OpenURL(const QString& url);
    static void GetToastFeedback();

    QString _codeUrl;
    QString _termsOfUseUrl;
};

} // namespace kestrova
