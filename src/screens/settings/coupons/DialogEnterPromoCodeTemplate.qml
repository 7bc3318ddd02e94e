import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Settings

DialogEnterPromoCode {
    iFPrompt: field

    YesNoFrame {
        TextField { id: field; icon: "confirmation_number"; placeholderKey: "TXT_PROMO_CODE_PLACEHOLDER"; maxLength: 32 }
    }
}
